// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/GameState.h"

namespace nibble {

class Game;

// A computer seat's own decision: on its turn, to call "Treat Me!" keeping
// some Field kinds or to draw; in a treat phase, its Target and Action.
struct SeatMove {
    bool callsTreat = false;
    std::array<int16_t, kKinds> kept{};  // the Field kinds a call keeps, with their counts
    int16_t target = 0;
    int16_t action = ActionField;
    bool operator==(const SeatMove&) const = default;
};

// Plays the Strong computer seats. The game asks it to think at the start of
// the seat's decision and takes the answer when the seat's own pauses have run,
// so that thinking costs the table no time of its own.
class SeatPlayer {
public:
    virtual ~SeatPlayer() = default;
    // The seat in game.State().currentPlayer begins to think.
    virtual void Think(const Game& game) = 0;
    // Its decision, or none to play by the computers' own rules. It may wait with
    // game.WaitMs until the thinking is done.
    virtual std::optional<SeatMove> Answer(Game& game) = 0;
};

}  // namespace nibble
