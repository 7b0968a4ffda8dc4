// SPDX-License-Identifier: MIT
#pragma once

#include "game/Game.h"

namespace nibble {

// Marks one of the human's moves as running for as long as its handler runs.
// A newer game starts with nothing running, so the guard of a stale sequence
// leaves the new game's marks alone.
struct Game::MoveGuard {
    MoveGuard(Game& game, bool Running::*flag)
        : game_(game), flag_(flag), generation_(game.generation_) {
        game_.running_.*flag_ = true;
    }
    ~MoveGuard() {
        if (game_.generation_ == generation_) game_.running_.*flag_ = false;
    }
    MoveGuard(const MoveGuard&) = delete;
    MoveGuard& operator=(const MoveGuard&) = delete;

private:
    Game& game_;
    bool Running::*flag_;
    int generation_;
};

}  // namespace nibble
