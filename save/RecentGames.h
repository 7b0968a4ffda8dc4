// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/GameRecord.h"

namespace nibble {

// One game kept: its record, whether it was practice (a chosen deal, a replay or
// a retry), and when it ended or was left, as the window wrote it (local time,
// "2026-12-13T10:15:00"; empty when not known).
struct KeptGame {
    GameRecord record;
    bool practice = false;
    std::string when;
    bool operator==(const KeptGame&) const = default;
};

// The player's last games as their records, beside the statistics.
struct RecentGames {
    static constexpr int kVersion = 1;
    static constexpr std::size_t kMostGames = 100;
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

    std::vector<KeptGame> games;  // oldest first, at most kMostGames
    // The game on the table, so far, while it is played: a resumed game's
    // record goes on from it.
    std::optional<KeptGame> playing;

    // Keeps a game that ended or was left, dropping the oldest beyond kMostGames.
    void Keep(KeptGame game);
    bool operator==(const RecentGames&) const = default;
};

// The records as JSON: an object naming its format and version, each game with
// its record line (RecordLine).
std::string WriteRecentGames(const RecentGames& games);

struct RecentGamesReading {
    std::optional<RecentGames> games;
    std::string refusal;  // why it was refused; empty when read
};
// Reads what WriteRecentGames wrote. Anything else, a record line that does not
// read included, is refused with the reason. Never throws.
RecentGamesReading ReadRecentGames(std::string_view text) noexcept;

}  // namespace nibble
