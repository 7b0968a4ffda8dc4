// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "game/PlayerView.h"
#include "model/GameState.h"

namespace nibble {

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
    // The seat in turn begins to think, on its own view and nothing else.
    virtual void Think(const PlayerView& view) = 0;
    // Its decision, or none to play by the computers' own rules. It may wait
    // with `waitMs`, the game's own wait, until the thinking is done.
    virtual std::optional<SeatMove> Answer(const std::function<void(double)>& waitMs) = 0;
};

}  // namespace nibble
