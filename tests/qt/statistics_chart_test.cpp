// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>

#include "qt/StatisticsChart.h"
#include "save/Statistics.h"

namespace nibble {
namespace {

// A practice game's points are rings, white inside; every other game's points
// are filled with the seat's colour. A reader hears which games were practice.
TEST(ScoreChart, PracticeGamesAreToldApart) {
    Statistics s;
    const bool practice[] = {false, true, false, true};
    for (bool p : practice) {
        // Each seat keeps to its own height, so that no line crosses another's points.
        FinalScores game;
        game.scores = {10, 30, 50, 70};
        game.practice = p;
        s.recent.push_back(game);
    }
    ScoreChart chart(s, nullptr);
    chart.resize(chart.sizeHint());
    const QImage drawn = chart.grab().toImage();
    for (int seat = 0; seat < 4; ++seat)
        for (int game = 0; game < 4; ++game) {
            const QPoint at = chart.PointOf(seat, game).toPoint();
            const QColor colour = drawn.pixelColor(at);
            SCOPED_TRACE(testing::Message() << "seat " << seat << ", game " << game);
            if (practice[game])
                EXPECT_EQ(colour, QColor(Qt::white));
            else
                EXPECT_NE(colour, QColor(Qt::white));
        }
    const QString said = chart.accessibleDescription();
    EXPECT_EQ(said.count(QStringLiteral("（練習）")), 2) << said.toStdString();
    EXPECT_TRUE(said.startsWith(QStringLiteral("あなた: 10, 10（練習）, 10, 10（練習）")))
        << said.toStdString();
}

}  // namespace
}  // namespace nibble
