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
    void GameStarted() override {
        for (GameEvents* l : listeners_) l->GameStarted();
    }
    void TitleShown() override {
        for (GameEvents* l : listeners_) l->TitleShown();
    }
    void TreatResolving(int caller) override {
        for (GameEvents* l : listeners_) l->TreatResolving(caller);
    }
    void CardsSnatched(int from, int to, int count) override {
        for (GameEvents* l : listeners_) l->CardsSnatched(from, to, count);
    }
    void GameEnded(const std::array<int16_t, 4>& scores) override {
        for (GameEvents* l : listeners_) l->GameEnded(scores);
    }
    void Rested() override {
        for (GameEvents* l : listeners_) l->Rested();
    }

private:
    std::vector<GameEvents*> listeners_;
};

}  // namespace nibble
