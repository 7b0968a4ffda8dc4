// SPDX-License-Identifier: MIT
#include "qt/Form1.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QtTest/QTest>
#include <functional>

#include "host/VirtualHost.h"
#include "model/Random.h"
#include "qt/NewsWording.h"
#include "qt/QtHost.h"

namespace nibble {
namespace {

// Built on a VirtualHost with seed 1 and without Form_Load, the window must already have its fixed
// size, title, icon and single menu.
TEST(Form1Test, FixedTableUnderOneMenu) {
    VirtualHost host;
    SeededRandom rng(1);
    Game game(host, rng);
    Form1 window(game);
    window.show();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Nibblewick"));
    // The table area is fixed at 792 by 566 pixels; equal minimum and maximum sizes and no
    // maximize button keep it from being resized.
    EXPECT_EQ(window.centralWidget()->size(), QSize(792, 566));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window.windowIcon().isNull());

    const QList<QAction*> menus = window.menuBar()->actions();
    // Only the game's own menu is here; the Desktop tests expect two more after it once Desktop
    // adds its menus.
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("メニュー(&M)"));
    const QList<QAction*> items = menus[0]->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("タイトル"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("終了"));
}

// Every way out ends the program at once with status 0, on the real host.
// The title names the computers' levels from the deal on, unless all three are
// Classic, and forgets them at the title screen.
TEST(Form1Test, TheTitleNamesTheComputersLevelsUnlessAllClassic) {
    VirtualHost host;
    SeededRandom rng(3);
    Game game(host, rng);
    Form1 window(game);
    // Not all seats are Classic, so the title must name the levels once the deal starts.
    const SeatLevels gentle{Level::Classic, Level::Gentle, Level::Classic, Level::Gentle};
    game.SetLevels(gentle);
    game.Form_Load();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Nibblewick"));
    game.Click(game.Screen().cmdStart);
    // The levels appear only after cmdStart; right after Form_Load the title is still plain.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Nibblewick — ") + LevelsText(gentle));
    EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("Com2")));
    // Going back to the title with Menu_Click(0) clears the levels, and the next start with all
    // seats Classic leaves the title plain.
    game.SetLevels(kClassicTable);
    game.Menu_Click(0);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Nibblewick"));
    game.Click(game.Screen().cmdStart);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Nibblewick"));
}

TEST(Form1DeathTest, EveryWayOutEndsTheProgram) {
    // The threadsafe style runs each death test in a freshly started copy of the test binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::function<void(Form1&)> waysOut[] = {
        [](Form1& w) {
            // The point 400, 452 in table pixels lands on the title's end button.
            QTest::mouseClick(&w.Table(), Qt::LeftButton, {}, {400, 452});
        },  // "終　了"
        [](Form1& w) { w.menuBar()->actions()[0]->menu()->actions()[1]->trigger(); },  // "終了"
        [](Form1& w) { w.close(); },
    };
    for (const auto& wayOut : waysOut) {
        // Each way out runs in a child process on a real QtHost; reaching std::exit(1) means the
        // program did not end, so only exit status 0 passes.
        EXPECT_EXIT(
            {
                QtHost host;
                ClockRandom rng;
                Game game(host, rng);
                Form1 window(game);
                window.show();
                game.Form_Load();
                wayOut(window);
                std::exit(1);  // still running: the way out failed
            },
            testing::ExitedWithCode(0), "");
    }
}

}  // namespace
}  // namespace nibble
