// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/GameEvents.h"

namespace nibble {

// Hands each of the game's events to every listener of the window, in the
// order they were added: the news and the log, then the files around the game.
class GameListeners : public GameEvents {
public:
    void Add(GameEvents* listener) { listeners_.push_back(listener); }

    void Tell(const Fact& fact) override {
        for (GameEvents* l : listeners_) l->Tell(fact);
    }
    void Rested() override {
        for (GameEvents* l : listeners_) l->Rested();
    }

private:
    std::vector<GameEvents*> listeners_;
};

}  // namespace nibble
