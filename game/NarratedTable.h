// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "game/GameEvents.h"
#include "model/GameState.h"

namespace nibble {

// The table as a listener rebuilds it from the narration alone, from the deal
// on: every count a cell shows, the pool, the scores on show, the keep cards
// as far as they are known, the status and the treat phase's revealed choices.
// What the narration has not told (a computer's row before it turns up, its
// keep card before the game's end) stays unknown.
class NarratedTable : public GameEvents {
public:
    void Tell(const Fact& fact) override;

    // A deal has begun since the listener started.
    bool Dealt() const { return dealt_; }
    const fact::DealBegun& Deal() const { return deal_; }
    // Whether a row's counts are known: the human's and the Field's from the
    // deal on, a computer's once it has turned up.
    bool RowKnown(int row) const { return rowKnown_[row]; }
    // The count in a cell as the table shows it (0 for a cell not shown).
    int16_t Count(int cell) const { return counts_[cell]; }
    // The cards left in the pool.
    int16_t Pool() const { return pool_; }
    // The cards dealt so far to each player in this deal.
    int DealtTo(int player) const { return dealtTo_[player]; }
    const std::array<int16_t, 4>& Scores() const { return scores_; }
    // A player's keep card: its kind, or -1 while it is unknown or none was set aside.
    int16_t KeepKind(int player) const { return keepKinds_[player]; }
    const fact::StatusShown& Status() const { return status_; }
    // The treat phase being played: its caller (-1: none) and the choices revealed.
    int Caller() const { return caller_; }
    int16_t RevealedTarget(int player) const { return targets_[player]; }
    int16_t RevealedAction(int player) const { return actions_[player]; }
    // How many choices lie face down or revealed in this treat phase.
    int ChoicesLaid() const { return laid_; }
    // The game's end as told (all zero until it ends).
    bool Ended() const { return ended_; }
    const fact::GameEnded& End() const { return end_; }

private:
    void Move(int from, int to, int16_t count);

    bool dealt_ = false;
    fact::DealBegun deal_;
    std::array<bool, kFieldRow + 1> rowKnown_{};
    std::array<int16_t, kCells> counts_{};
    int16_t pool_ = 0;
    std::array<int, kPlayers> dealtTo_{};
    std::array<int16_t, kPlayers> scores_{};
    std::array<int16_t, kPlayers> keepKinds_{};
    fact::StatusShown status_;
    int caller_ = -1;
    int laid_ = 0;
    std::array<int16_t, kPlayers> targets_{};
    std::array<int16_t, kPlayers> actions_{};
    bool ended_ = false;
    fact::GameEnded end_;
};

}  // namespace nibble
