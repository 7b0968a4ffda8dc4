// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/GameState.h"
#include "model/Levels.h"
#include "model/Random.h"
#include "screen/Picture.h"

namespace nibble {

// What play changes of one element of the window; everything else about it
// is fixed by the layout.
struct ElementLook {
    bool visible = true;
    Picture picture = Picture::None;
    float left = 0, top = 0;
    std::string caption;
    bool operator==(const ElementLook&) const = default;
};

// A game that waits for the player, as plain data: the state, the table as it
// shows (every element of the Board, in its order), the random source's state,
// the number the game was dealt from and the computers' levels it was dealt
// with. A Game restored from it plays on exactly as the original would.
struct GameSnapshot {
    GameState state;
    std::vector<ElementLook> elements;
    RandomState random;
    DealNumber deal;
    SeatLevels levels{};
    bool operator==(const GameSnapshot&) const = default;
};

// Why the snapshot is not one of a game at rest that play could have reached,
// or nothing when it is. A snapshot that passes is safe to restore.
std::optional<std::string> CheckSnapshot(const GameSnapshot& snapshot);

}  // namespace nibble
