// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QtTest/QTest>

#include "game/Clickable.h"
#include "host/VirtualHost.h"
#include "model/Random.h"
#include "qt/Form1.h"
#include "screen/Twips.h"
#include "tools/sim/Autoplayer.h"

namespace nibble {

// The table's pixel under an element's centre, where a click on it lands.
inline QPoint CentrePixel(const Board& board, ElementId id) {
    const PointF c = board.Centre(id);
    return {PixelHolding(c.x), PixelHolding(c.y)};
}

// The game's window over a game on the virtual clock: a click runs its whole
// sequence before it returns, so each test sees the game at rest after every
// mouse or key event.
class WindowFixture : public ::testing::Test {
protected:
    WindowFixture() : rng_(7), game_(host_, rng_), window_(game_) {
        window_.show();
        window_.activateWindow();
        game_.Form_Load();
        (void)QTest::qWaitForWindowActive(&window_);
        Table().setFocus();
        Settle();
    }

    TableView& Table() { return window_.Table(); }
    const Board& B() const { return game_.Screen(); }
    const GameState& S() const { return game_.State(); }

    // Lets the table catch up with the Board, as it does between events.
    void Settle() { QCoreApplication::processEvents(); }

    QPoint Centre(ElementId id) const { return CentrePixel(B(), id); }
    void Click(ElementId id) {
        QTest::mouseClick(&Table(), Qt::LeftButton, {}, Centre(id));
        Settle();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&Table(), key, modifiers);
        Settle();
    }
    // Plays with the fixed policy until the game rests in this phase.
    void PlayUntil(int16_t phase) {
        if (B().IsShowing(B().picTitle)) Click(B().cmdStart);
        Autoplayer player(game_);
        for (int clicks = 0; clicks < 2000 && S().phase != phase; ++clicks) player.Step();
        ASSERT_EQ(S().phase, phase);
        Settle();
    }
    std::vector<ElementId> Clickable() const { return ClickableElements(S(), B()); }

    VirtualHost host_;
    SeededRandom rng_;
    Game game_;
    Form1 window_;
};

}  // namespace nibble
