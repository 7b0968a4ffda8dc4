// SPDX-License-Identifier: MIT
#include "qt/Form1.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest/QTest>
#include <functional>

#include "host/VirtualHost.h"
#include "model/Random.h"
#include "qt/QtHost.h"
#include "tools/sim/Autoplayer.h"

namespace nibble {
namespace {

TEST(Form1Test, FixedTableUnderOneMenu) {
    VirtualHost host;
    SeededRandom rng(1);
    Game game(host, rng);
    Form1 window(game);
    window.show();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Nibblewick"));
    EXPECT_EQ(window.centralWidget()->size(), QSize(792, 566));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window.windowIcon().isNull());

    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("メニュー"));
    const QList<QAction*> items = menus[0]->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("タイトル"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("終了"));
}

// The log opens beside the table with the key L, never over it: the table keeps
// its size and place and the keyboard; the log holds the game's facts grouped
// under the deal, each turn and each treat phase, newest at the bottom.
TEST(Form1Test, LogStandsBesideTheTable) {
    VirtualHost host;
    SeededRandom rng(7);
    Game game(host, rng);
    Form1 window(game);
    window.ShowLog(false);
    window.show();
    game.Form_Load();
    QCoreApplication::processEvents();
    const QRect table = window.Table().geometry();
    const int width = window.width();

    window.Table().setFocus();
    QTest::keyClick(&window.Table(), Qt::Key_L);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.Log().isVisible());
    EXPECT_EQ(window.Table().geometry(), table);
    EXPECT_GE(window.width(), width + GameLog::kWidth);
    EXPECT_FALSE(window.Log().geometry().intersects(window.Table().geometry()));

    game.Click(game.Screen().cmdStart);
    Autoplayer player(game);
    bool treated = false;
    for (int steps = 0; steps < 500 && !(treated && game.State().phase == PhaseYourTurn); ++steps) {
        treated = treated || game.State().phase == PhaseYourChoice;
        ASSERT_TRUE(player.Step());
    }
    QCoreApplication::processEvents();
    const QListWidget& lines = window.Log().List();
    ASSERT_GT(lines.count(), 10);
    EXPECT_EQ(lines.item(0)->text(), QStringLiteral("新しいゲーム"));  // a generator seeded once
    QStringList all;
    for (int i = 0; i < lines.count(); ++i) all << lines.item(i)->text().trimmed();
    EXPECT_TRUE(
        all.filter(QRegularExpression(QStringLiteral("がTreat Me!を呼びました。$"))).size() > 0);
    EXPECT_TRUE(all.filter(QRegularExpression(QStringLiteral("^得点："))).size() > 0);
    EXPECT_EQ(window.Log().LastGroup().value(0), QStringLiteral("あなたのターンです。"));
    // The newest line is in view, and the keyboard stayed at the table.
    const QRect last = lines.visualItemRect(lines.item(lines.count() - 1));
    EXPECT_TRUE(lines.viewport()->rect().contains(last.bottomLeft()));
    EXPECT_TRUE(window.Table().hasFocus());

    QTest::keyClick(&window.Table(), Qt::Key_L);
    EXPECT_FALSE(window.Log().isVisible());
    EXPECT_EQ(window.Table().geometry(), table);
}

// Every way out ends the program at once with status 0, on the real host.
TEST(Form1DeathTest, EveryWayOutEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::function<void(Form1&)> waysOut[] = {
        [](Form1& w) {
            QTest::mouseClick(&w.Table(), Qt::LeftButton, {}, {400, 452});
        },  // "終　了"
        [](Form1& w) { w.menuBar()->actions()[0]->menu()->actions()[1]->trigger(); },  // "終了"
        [](Form1& w) { w.close(); },
    };
    for (const auto& wayOut : waysOut) {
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
