// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <numeric>
#include <string_view>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "tests/TimedActions.h"

namespace nibble::testing {

// Delivers the events still scheduled, each after the game has come to rest.
inline void Settle(VirtualHost& host, TimedActions& timed) {
    while (!timed.Empty()) {
        host.RunIdleUntil(*timed.NextDue());
        timed.DeliverNext();
    }
}

// A game on the virtual clock with its own random source, clicked at the centre
// of an element as a mouse clicks.
template <typename Random>
struct Table {
    explicit Table(uint32_t seed) : rng(seed), game(host, rng) {
        host.SetInput(&timed);
        game.Form_Load();
    }
    void ClickOn(ElementId id) {
        const PointF centre = game.Screen().Centre(id);
        game.ClickAt(centre.x, centre.y);
    }
    const Board& B() const { return game.Screen(); }

    VirtualHost host;
    TimedActions timed;
    Random rng;
    Game game;
};

// A game on the virtual clock, clicked the way a mouse clicks: at the centre of
// an element's rectangle, through the Board's hit-testing.
class GameFixture : public ::testing::Test {
protected:
    explicit GameFixture(uint32_t seed = 7) : rng_(seed), game_(host_, rng_) {
        host_.SetInput(&timed_);
        game_.Form_Load();
    }

    void ClickOn(ElementId id) {
        const PointF centre = game_.Screen().Centre(id);
        game_.ClickAt(centre.x, centre.y);
    }
    void ClickOn(std::string_view name, int index = -1) {
        ClickOn(game_.Screen().Find(name, index));
    }
    // Schedules a click at an absolute virtual time, delivered inside whatever wait runs then.
    void ClickLater(int64_t at, std::string_view name, int index = -1) {
        const ElementId id = game_.Screen().Find(name, index);
        timed_.At(at, [this, id] { ClickOn(id); });
    }
    void MenuLater(int64_t at, int item) {
        timed_.At(at, [this, item] { game_.Menu_Click(item); });
    }

    void Settle() { testing::Settle(host_, timed_); }

    const GameState& S() const { return game_.State(); }
    GameState& MutableState() { return game_.State(); }
    Board& B() { return game_.Screen(); }
    int RowSum(int row) const {
        return std::accumulate(S().cardCount.begin() + 5 * row, S().cardCount.begin() + 5 * row + 5,
                               0);
    }
    bool Showing(ElementId id) const { return game_.Screen().IsVisible(id); }

    VirtualHost host_;
    TimedActions timed_;
    SeededRandom rng_;
    Game game_;
};

}  // namespace nibble::testing
