// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/Snapshot.h"

namespace nibble {

// The version of the saved game's form that this game writes, and the newest it reads.
inline constexpr int kSavedGameVersion = 1;

// Texts longer than this are no saved game of ours; they are refused unread.
inline constexpr std::size_t kSavedGameMaxBytes = 1 << 20;

// The game at rest as versioned JSON text.
std::string SavedGameToJson(const GameSnapshot& snapshot);

// A saved game read back: the game, or why the text cannot be used.
struct SavedGameReading {
    std::optional<GameSnapshot> snapshot;  // set only when it passes CheckSnapshot
    std::string refusal;                   // empty when read
};

// Reads what SavedGameToJson wrote. Trusts nothing: garbage, a cut-off text, a
// newer or unknown version and a game that play could not have reached are
// refused with the reason. Never throws.
SavedGameReading SavedGameFromJson(std::string_view text) noexcept;

}  // namespace nibble
