// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QRegularExpression>
#include <QtTest/QTest>
#include <algorithm>
#include <iostream>
#include <vector>

#include "host/HeldHost.h"
#include "host/VirtualHost.h"
#include "model/Random.h"
#include "qt/Form1.h"
#include "tools/sim/Autoplayer.h"

namespace nibble {
namespace {

// Lets the window catch up with the Board every motion step inside the
// game's waits, as it does on the real clock.
class FramePump : public ScheduledInput {
public:
    explicit FramePump(VirtualHost& host) : host_(host) {}
    std::optional<int64_t> NextDue() const override { return std::max(next_, host_.Now()); }
    void DeliverNext() override {
        next_ = host_.Now() + 10;
        QCoreApplication::processEvents();
    }

private:
    VirtualHost& host_;
    int64_t next_ = 0;
};

// What a listener hears between two of the human's inputs, played as a screen
// reader plays it: one utterance after another at the stated rate, the queue
// dropped at the human's input.
struct Stretch {
    double input = 0;                              // the human's input that began it
    double rest = 0;                               // the next input opened
    bool treat = false;                            // a treat phase was summed up in it
    std::vector<std::pair<double, QString>> said;  // when, what

    // When the last utterance, the news of the rest itself, starts being heard.
    double LastHeardAt() const {
        double free = input;
        double last = input;
        for (const auto& [at, text] : said) {
            last = std::max(at, free);
            free = last + NewsDesk::SpeakingMs(text);
        }
        return last;
    }
};

struct Lag {
    double ms = 0;
    bool treat = false;
    QString said;
};

// Plays seeded whole games with the fixed policy, the table waiting for the
// news or not, and gives for each rest how long after it showed its news is heard.
std::vector<Lag> Lags(bool held, std::initializer_list<uint32_t> seeds) {
    std::vector<Lag> lags;
    for (const uint32_t seed : seeds) {
        VirtualHost host;
        HeldHost heldHost(host);
        SeededRandom rng(seed);
        Game game(heldHost, rng);
        Form1 window(game);
        NewsDesk& news = window.News();
        news.SetClock([&host] { return static_cast<double>(host.Now()); });
        news.SetHeld([held] { return held; });
        heldHost.SetHold([&news] { return news.HoldMs(); });
        FramePump pump(host);
        host.SetInput(&pump);

        std::vector<Stretch> stretches(1);
        news.SetSpeaker([&](const QString& text) {
            stretches.back().said.emplace_back(static_cast<double>(host.Now()), text);
            if (text.contains(QStringLiteral("のTreat Me!："))) stretches.back().treat = true;
        });
        game.Form_Load();
        game.Click(game.Screen().cmdStart);
        Autoplayer player(game);
        while (game.State().phase != PhaseGameOver) {
            QCoreApplication::processEvents();  // the rest's own news goes out
            stretches.back().rest = static_cast<double>(host.Now());
            stretches.push_back(
                {.input = static_cast<double>(host.Now()), .rest = 0, .treat = false, .said = {}});
            if (!player.Step()) break;
        }
        QCoreApplication::processEvents();
        stretches.back().rest = static_cast<double>(host.Now());
        host.SetInput(nullptr);
        for (const Stretch& s : stretches)
            if (!s.said.empty())
                lags.push_back({s.LastHeardAt() - s.rest, s.treat, s.said.back().second});
    }
    return lags;
}

double Median(std::vector<Lag> lags) {
    std::nth_element(lags.begin(), lags.begin() + static_cast<std::ptrdiff_t>(lags.size() / 2),
                     lags.end(), [](const Lag& a, const Lag& b) { return a.ms < b.ms; });
    return lags[lags.size() / 2].ms;
}

// Over seeded whole games, what is spoken unprompted between two of the
// human's inputs fits the time the table takes for it at the stated rate
// (NewsDesk::kJapaneseCharsPerSecond and kEnglishCharsPerSecond): while a
// screen reader listens the table waits for the news, so the news of each rest
// is heard within 2 s of showing, and within 4 s after a treat phase.
TEST(SpeechBudget, UnpromptedNewsFitsTheTime) {
    const std::vector<Lag> held = Lags(true, {3, 11, 2026});
    ASSERT_GT(held.size(), 30u);
    for (const Lag& lag : held)
        EXPECT_LE(lag.ms, lag.treat ? 4000 : 2000) << lag.said.toStdString();
    EXPECT_LE(Median(held), 2000);
    // The same games with a table that does not wait, for comparison.
    const std::vector<Lag> unheld = Lags(false, {3, 11, 2026});
    const auto most = [](const std::vector<Lag>& lags) {
        return std::max_element(lags.begin(), lags.end(),
                                [](const Lag& a, const Lag& b) { return a.ms < b.ms; })
            ->ms;
    };
    std::cout << "news heard after its rest showed: waiting table median " << Median(held)
              << " ms, most " << most(held) << " ms; table that does not wait median "
              << Median(unheld) << " ms, most " << most(unheld) << " ms\n";
}

// The log opens beside the table with the key L, never over it: the table keeps
// its size and place and the keyboard; the log holds the game's facts grouped
// under the deal, each turn and each treat phase, newest at the bottom.
TEST(GameLogTest, StandsBesideTheTable) {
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

}  // namespace
}  // namespace nibble
