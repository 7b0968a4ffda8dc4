// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "game/GameEvents.h"
#include "game/PlayerView.h"
#include "model/GameState.h"
#include "screen/Board.h"

namespace nibble {

// The table as told to one seat: kept from the facts told to that seat and
// nothing else, it gives the seat's view at any moment. The game keeps one for
// each seat; what the seat was not told stays out of it.
class ToldTable : public GameEvents {
public:
    explicit ToldTable(int seat = 0) : seat_(seat) {}

    void Tell(const Fact& fact) override;

    // What the seat knows now.
    PlayerView View() const;

    // The table a restored game's seat was told, made again from the rest as
    // the seat's table shows it: its own deal, the rows as revealed after the
    // keep choice, the cards turned onto the Field, the scores on show and
    // the choices revealed, never a hidden card, plan or face-down choice.
    static ToldTable AtRest(const GameState& state, const Board& board, int seat);

private:
    int16_t& Field(int kind) { return rows_[FieldCell(kind)]; }
    std::array<int16_t, kKinds> FieldRow() const;
    void Move(int from, int to, int16_t count);

    int seat_ = 0;
    int16_t phase_ = PhaseIdle;
    int player_ = 0;  // the player the status line names
    std::array<int16_t, kCells> rows_{};
    int16_t deckPos_ = 0;
    bool ownDealSeen_ = false;
    int16_t ownKeep_ = -1;
    std::array<int16_t, kKinds> seen_{};
    std::array<int16_t, 5 * kPlayers> revealedRows_{};
    std::array<int16_t, kPlayers> scores_{};
    int caller_ = -1;        // this treat phase's, -1 outside one
    int laid_ = 0;           // choices laid in this treat phase
    bool humanCut_ = false;  // the human chose the Field kinds this treat phase kept
    // A computer has had its turn since the last treat phase, and the Field
    // Com3's last turn began with.
    bool computerTurn_ = false;
    std::array<int16_t, kKinds> com3Field_{};
    // The choices revealed last, each player's.
    std::array<int16_t, kPlayers> targets_{};
    std::array<int16_t, kPlayers> actions_{};
};

}  // namespace nibble
