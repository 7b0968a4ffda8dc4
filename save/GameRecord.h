// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameEvents.h"
#include "game/Move.h"
#include "model/GameState.h"
#include "model/Levels.h"

namespace nibble {

// The version of the record's form this game writes and replays. A game that
// plays otherwise from the same deal and moves needs a new version.
inline constexpr int kRecordVersion = 1;
// More moves than any game of ours makes (about 30 in a game); a longer record
// is refused unread.
inline constexpr std::size_t kRecordMostMoves = 10000;
// Scores are counts of cards: at most the deck.
inline constexpr int16_t kRecordMostScore = 100;

// A game as its record: its deal number, the computers' levels and the human's
// decisions in order replay it to the card. The final scores are those the
// game ended with; nothing for a game that was left before its end.
struct GameRecord {
    int version = kRecordVersion;
    uint32_t deal = 0;
    std::vector<Move> moves;
    std::optional<std::array<int16_t, 4>> scores;
    SeatLevels levels{};  // all Classic unless the game was played otherwise
    bool operator==(const GameRecord&) const = default;
};

// The record as one line of words (no line break), for the clipboard and files:
//   nibblewick1 deal 123456789 keep2 draw treat kinds024 target2snatch ... scores 40 31 22 18
// "nibblewick" with the version, "deal" and the number, one word a move
// (MoveWord), then "scores" and the four final scores, You first; a game left
// before its end ends with "unfinished" instead. A game whose computers were
// not all Classic names their levels after the deal number:
//   nibblewick1 deal 123456789 levels classic strong gentle keep2 ...
std::string RecordLine(const GameRecord& record);

// A record read back, or why it cannot be used.
struct RecordReading {
    std::optional<GameRecord> record;
    std::string refusal;  // empty when read
};

// Reads a record line. Words may be parted by any run of spaces, tabs or line
// breaks, and may have them around. Another version, a word that names no move,
// a number out of range and anything after the end are refused with the reason.
// Never throws.
RecordReading ReadRecordLine(std::string_view text) noexcept;

// Keeps the record of each game from what the game tells: its deal, the human's
// decisions as the table shows them, and its end. A game with no deal number
// (one that draws from a fixed list, or from a generator seeded once for many
// games) has no record. `kept` hears every record that ends: at the game's end,
// or when a new game or the title leaves it unfinished. The narration tells a
// deal the clock gave by its fingerprint only; the record, the player's own
// file, takes its number from `sealedDeal` (the game's), and without it keeps
// no record of such a game.
class GameRecorder : public GameEvents {
public:
    explicit GameRecorder(std::function<void(const GameRecord&)> kept = {},
                          std::function<uint32_t()> sealedDeal = {})
        : kept_(std::move(kept)), sealedDeal_(std::move(sealedDeal)) {}

    void Tell(const Fact& fact) override;

    // The record of the game on the table so far; nothing when it has none.
    const std::optional<GameRecord>& Current() const { return current_; }
    // The game on the table was restored at a rest that `record` leads to
    // (resumed at start, or opened from a record), in `state`: its record goes
    // on from there.
    void Resume(std::optional<GameRecord> record, const GameState& state);

private:
    void Move(const nibble::Move& move);
    void Keep();

    std::function<void(const GameRecord&)> kept_;
    std::function<uint32_t()> sealedDeal_;
    std::optional<GameRecord> current_;
    // The rest phase the human was last asked to decide in, until the decision shows.
    int16_t asked_ = 0;
    std::array<int16_t, 5> field_{};  // the Field's counts as told
    int16_t target_ = -1;             // the human's Target revealed, until the Action is
};

}  // namespace nibble
