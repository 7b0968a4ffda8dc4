// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextStream>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

#include "game/Snapshot.h"
#include "host/HeldHost.h"
#include "host/VirtualHost.h"
#include "model/Random.h"
#include "qt/Form1.h"
#include "qt/GameTranslator.h"
#include "rules/Scoring.h"
#include "tools/sim/Autoplayer.h"

namespace nibble {
namespace {

// Lets the window catch up with the Board every motion step inside the
// game's waits, as it does on the real clock.
class FramePump : public ScheduledInput {
public:
    explicit FramePump(VirtualHost& host, std::function<void()> frame = {})
        : host_(host), frame_(std::move(frame)) {}
    std::optional<int64_t> NextDue() const override { return std::max(next_, host_.Now()); }
    void DeliverNext() override {
        next_ = host_.Now() + 10;
        QCoreApplication::processEvents();
        if (frame_) frame_();
    }

private:
    VirtualHost& host_;
    std::function<void()> frame_;
    int64_t next_ = 0;
};

bool HumanRest(int16_t phase) {
    return phase == PhaseKeepChoice || phase == PhaseYourTurn || phase == PhaseFieldSelect ||
           phase == PhaseYourChoice || phase == PhaseGameOver;
}

// How long each item of the game's news takes to speak, as the reader's own
// voice says it: espeak-ng at the default rate of speech-dispatcher and Orca,
// measured by tools/speech/measure-speech.sh into speech-durations.tsv. (The
// news lies on a status bar, where the reader says no role word before it.)
class Yardstick {
public:
    Yardstick() {
        QFile file(QStringLiteral(NIBBLE_SPEECH_DURATIONS));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (line.startsWith(QLatin1Char('#'))) continue;
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() == 3) ms_[{fields[0], fields[2]}] = fields[1].toDouble();
        }
    }
    // The item's speaking time, or nothing when it was never measured.
    std::optional<double> ItemMs(const QString& language, const QString& text) const {
        const auto words = ms_.find({language, text});
        if (words == ms_.end()) return std::nullopt;
        return words->second;
    }
    bool Empty() const { return ms_.empty(); }

private:
    std::map<std::pair<QString, QString>, double> ms_;
};

struct Heard {
    double ms = 0;  // from the rest showing to its prompt's first word heard
    bool treat = false;
    QString said;
};

struct Listening {
    std::vector<Heard> heard;  // one for each rest whose news was spoken
    double tableMs = 0;        // the time the player waited for the table
    double gameMs = 0;         // the whole games, listening included
    // For each game, when the winner box showed after the reader finished
    // saying the end (before it: the box cut the end short), and how long the
    // end took to say.
    std::vector<std::pair<double, double>> boxAfterEndMs;
    QStringList unmeasured;
};

// The host beneath the table's hold, noting when a box shows.
class BoxWatch : public Host {
public:
    explicit BoxWatch(VirtualHost& inner) : inner_(inner) {}
    void WaitMs(double ms) override { inner_.WaitMs(ms); }
    void ShowInformation(const std::string& title, const std::string& text) override {
        shownAt = static_cast<double>(inner_.Now());
        inner_.ShowInformation(title, text);
    }
    [[noreturn]] void EndProgram() override {
        inner_.EndProgram();
        std::abort();
    }
    std::optional<double> shownAt;

private:
    VirtualHost& inner_;
};

// Plays seeded whole games in `language` with the fixed policy, the table
// waiting for the news or not, as a patient player listening to a reader:
// items are spoken one after another for as long as the yardstick says, and
// the player acts once everything said has been heard.
Listening Listen(const Yardstick& yardstick, const QString& language, bool held,
                 std::initializer_list<uint32_t> seeds) {
    std::optional<GameTranslator> english;
    if (language == QLatin1String("en")) english.emplace(QStringLiteral("en"));
    Listening result;
    const QByteArray textsFile = qgetenv("NIBBLE_SPEECH_TEXTS");
    QFile texts(QString::fromLocal8Bit(textsFile));
    if (!textsFile.isEmpty()) (void)texts.open(QIODevice::Append | QIODevice::Text);
    for (const uint32_t seed : seeds) {
        VirtualHost host;
        BoxWatch boxes(host);
        HeldHost heldHost(boxes);
        SeededRandom rng(seed);
        Game game(heldHost, rng);
        Form1 window(game);
        NewsDesk& news = window.News();
        news.SetClock([&host] { return static_cast<double>(host.Now()); });
        news.SetHeld([held] { return held; });
        heldHost.SetHold([&news] { return news.HoldMs(); }, NewsDesk::kTableAheadMs);
        // When the status line first shows the rest the player comes to: the
        // button may rest a moment longer before it takes a press.
        std::optional<double> shown;
        int16_t actedIn = PhasePreparing;
        bool left = false;  // the table's own phases came between
        FramePump pump(host, [&] {
            const int16_t phase = game.State().phase;
            left = left || !HumanRest(phase);
            if (!shown && HumanRest(phase) && (left || phase != actedIn))
                shown = static_cast<double>(host.Now());
        });
        host.SetInput(&pump);

        double readerFree = 0;  // when the reader has said everything so far
        std::optional<double> itemStart;
        QString itemText;
        bool treat = false;
        news.SetSpeaker([&](const QString& text) {
            const double now = static_cast<double>(host.Now());
            if (texts.isOpen())
                texts.write((language + QLatin1Char('\t') + text + QLatin1Char('\n')).toUtf8());
            std::optional<double> ms = yardstick.ItemMs(language, text);
            if (!ms) {
                result.unmeasured << text;
                ms = 0;
            }
            itemStart = std::max(now, readerFree);
            itemText = text;
            readerFree = *itemStart + *ms;
            if (text.contains(
                    QCoreApplication::translate("News", "%1のTreat Me!：").arg(QString())) ||
                text.contains(QCoreApplication::translate("News", "あなたのTreat Me!：")))
                treat = true;
        });
        game.Form_Load();
        game.Click(game.Screen().cmdStart);
        Autoplayer player(game);
        double input = static_cast<double>(host.Now());
        while (true) {
            QCoreApplication::processEvents();  // the rest's own news goes out
            const double rest = shown.value_or(static_cast<double>(host.Now()));
            result.tableMs += rest - input;
            if (itemStart && *itemStart >= input)
                result.heard.push_back({*itemStart - rest, treat, itemText});
            if (game.State().phase == PhaseGameOver) break;
            // The player listens to the end, then acts.
            while (readerFree > static_cast<double>(host.Now()))
                host.WaitMs(readerFree - static_cast<double>(host.Now()));
            news.Acted();
            itemStart.reset();
            shown.reset();
            actedIn = game.State().phase;
            left = false;
            treat = false;
            input = static_cast<double>(host.Now());
            if (!player.Step()) break;
        }
        host.SetInput(nullptr);
        result.gameMs += static_cast<double>(host.Now());
        if (boxes.shownAt && itemStart)
            result.boxAfterEndMs.emplace_back(*boxes.shownAt - readerFree, readerFree - *itemStart);
    }
    return result;
}

double Median(std::vector<Heard> heard) {
    std::nth_element(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(heard.size() / 2),
                     heard.end(), [](const Heard& a, const Heard& b) { return a.ms < b.ms; });
    return heard[heard.size() / 2].ms;
}

// Seeded whole games played in both languages with the table waiting for
// the news and without, heard with the reader's own voice.
struct Played {
    QString language;
    Listening held, unheld;
};
std::vector<Played> PlayBothLanguages() {
    const Yardstick yardstick;
    EXPECT_FALSE(yardstick.Empty()) << NIBBLE_SPEECH_DURATIONS;
    std::vector<Played> played;
    for (const QString& language : {QStringLiteral("ja"), QStringLiteral("en")}) {
        Played games{language, Listen(yardstick, language, true, {3, 11, 2026}),
                     Listen(yardstick, language, false, {3, 11, 2026})};
        QStringList unmeasured = games.held.unmeasured + games.unheld.unmeasured;
        unmeasured.removeDuplicates();
        if (!unmeasured.isEmpty()) {
            ADD_FAILURE() << unmeasured.size() << " news texts were never measured (run "
                          << "tools/speech/measure-speech.sh BUILD_DIR), the first: "
                          << unmeasured.first().toStdString();
            continue;
        }
        played.push_back(std::move(games));
    }
    return played;
}

double Most(const std::vector<Heard>& heard) {
    return std::max_element(heard.begin(), heard.end(),
                            [](const Heard& a, const Heard& b) { return a.ms < b.ms; })
        ->ms;
}

// Over seeded whole games in both languages, timed with the reader's own voice
// rather than the game's estimate: while a screen reader runs the table waits
// for the news, so the prompt of each rest ("Your turn", "Your choice") is
// heard within 2 s of its status line showing at the median and within 4 s
// after a treat phase (and at every other rest too).
TEST(SpeechBudget, NewsIsHeardInTimeAtTheReadersRate) {
    for (const Played& games : PlayBothLanguages()) {
        SCOPED_TRACE(games.language.toStdString());
        const Listening& held = games.held;
        ASSERT_GT(held.heard.size(), 30u);
        for (const Heard& heard : held.heard) EXPECT_LE(heard.ms, 4000) << heard.said.toStdString();
        EXPECT_LE(Median(held.heard), 2000);
        std::cout << games.language.toStdString()
                  << ": prompt heard after its status line showed: median " << Median(held.heard)
                  << " ms, most " << Most(held.heard) << " ms (a table that does not wait: median "
                  << Median(games.unheld.heard) << " ms, most " << Most(games.unheld.heard)
                  << " ms); the player waited for the table " << held.tableMs / 1000
                  << " s against " << games.unheld.tableMs / 1000
                  << " s; whole games listened to the end " << games.held.gameMs / 1000
                  << " s against " << games.unheld.gameMs / 1000 << " s\n";
    }
}

// The waiting costs little: the player waits for the table (from acting to the
// next status line) at most 1.5 times as long as with no reader, as the news of
// the computers' play is said after the player's next prompt rather than held
// for. Only the winner box waits: it comes once the end has been said, and
// soon after (the game's estimate allows for speech in real time running some
// 10 to 20 % over its recording).
TEST(SpeechBudget, WaitingCostsAtMostHalfAgain) {
    for (const Played& games : PlayBothLanguages()) {
        SCOPED_TRACE(games.language.toStdString());
        EXPECT_LE(games.held.tableMs, 1.5 * games.unheld.tableMs);
        ASSERT_EQ(games.held.boxAfterEndMs.size(), 3u);
        for (const auto& [late, endMs] : games.held.boxAfterEndMs) {
            EXPECT_GE(late, 0) << "the box cut the end short";
            EXPECT_LE(late, 0.35 * endMs) << "the box waited long after the end was said";
            std::cout << games.language.toStdString() << ": the end said in " << endMs / 1000
                      << " s, the box " << late / 1000 << " s after\n";
        }
    }
}

// The time a seeded whole game takes on the table, played at once at every
// rest, with the accessibility bridge on or off and a screen reader running or not.
double GameMs(bool bridge, bool reader) {
    VirtualHost host;
    HeldHost heldHost(host);
    SeededRandom rng(11);
    Game game(heldHost, rng);
    Form1 window(game);
    NewsDesk& news = window.News();
    news.SetClock([&host] { return static_cast<double>(host.Now()); });
    if (bridge) window.Table().SetAnnouncer([](QAccessibleEvent*) {});
    news.SetReaderRuns([reader] { return reader; });
    heldHost.SetHold([&news] { return news.HoldMs(); }, NewsDesk::kTableAheadMs);
    FramePump pump(host);
    host.SetInput(&pump);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    Autoplayer player(game);
    while (game.State().phase != PhaseGameOver && player.Step()) QCoreApplication::processEvents();
    host.SetInput(nullptr);
    return static_cast<double>(host.Now());
}

// The table waits for the news only while a screen reader runs: with the
// desktop's accessibility on and no reader, a game keeps exactly the pace it
// has without accessibility.
TEST(SpeechBudget, NoReaderNoWait) {
    const double plain = GameMs(false, false);
    EXPECT_EQ(GameMs(true, false), plain);
    EXPECT_EQ(GameMs(false, true), plain);
    EXPECT_GT(GameMs(true, true), plain);
}

// The table waits for the news at the pace the player's reader speaks: twice
// as fast, about half as long; with the waiting turned off, not at all.
TEST(SpeechBudget, TheHoldFollowsTheReadersPace) {
    VirtualHost host;
    SeededRandom rng(7);
    Game game(host, rng);
    Form1 window(game);
    NewsDesk& news = window.News();
    news.SetClock([&host] { return static_cast<double>(host.Now()); });
    news.SetHeld([] { return true; });
    news.SetSpeaker([](const QString&) {});
    const QString item =
        QStringLiteral("Your turn. You drew chocolate, Com1 macaron, Com2 lollipop.");
    const auto holdAt = [&](double rate) {
        news.SetReaderRate(rate);
        news.Acted();
        news.Say(item);
        QCoreApplication::processEvents();
        return news.HoldMs();
    };
    const double usual = holdAt(1);
    EXPECT_NEAR(usual, NewsDesk::SpeakingMs(item), 1);
    EXPECT_NEAR(holdAt(2) - 300, (usual - 300) / 2, 1);
    EXPECT_NEAR(holdAt(0.75) - 300, (usual - 300) / 0.75, 1);
    EXPECT_EQ(holdAt(0), 0);
}

// On a small screen the log narrows so that the window with it fits, down to
// a width it still reads at.
TEST(GameLogTest, NarrowsToFitASmallScreen) {
    const int table = kWindowWidthPixels;
    EXPECT_EQ(GameLog::WidthBeside(table + 10, 1920), GameLog::kWidth);
    EXPECT_EQ(GameLog::WidthBeside(table + 10, table + 10 + GameLog::kWidth), GameLog::kWidth);
    EXPECT_EQ(GameLog::WidthBeside(table + 10, 1024), 1024 - table - 10);
    EXPECT_EQ(GameLog::WidthBeside(table + 10, 800), GameLog::kNarrowest);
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
    EXPECT_GE(window.Log().width(), GameLog::kNarrowest);
    EXPECT_GE(window.width(), width + window.Log().width());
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
    // The deal, then the computers setting their keep cards aside; the first
    // card on the Field drawn by no one.
    const qsizetype dealt = all.indexOf(QStringLiteral("各プレイヤーに6枚ずつ配りました。"));
    const qsizetype keptAside =
        all.indexOf(QRegularExpression(QStringLiteral(".+裏向きでキープしました。")));
    ASSERT_GE(dealt, 0);
    EXPECT_LT(dealt, keptAside);
    EXPECT_EQ(all.filter(QRegularExpression(QStringLiteral("^最初のカードは.+です。$"))).size(), 1);
    EXPECT_EQ(window.Log().LastGroup().value(0), QStringLiteral("あなたのターンです。"));
    // The newest line is in view, and the keyboard stayed at the table.
    const QRect last = lines.visualItemRect(lines.item(lines.count() - 1));
    EXPECT_TRUE(lines.viewport()->rect().contains(last.bottomLeft()));
    EXPECT_TRUE(window.Table().hasFocus());

    QTest::keyClick(&window.Table(), Qt::Key_L);
    EXPECT_FALSE(window.Log().isVisible());
    EXPECT_EQ(window.Table().geometry(), table);
}

// N says the latest item again, and pressed on, the ones before it; any other
// key starts again from the latest. Shift+N says everyone's score in order.
TEST(NewsAgainTest, NGoesBackThroughTheNewsAndShiftNSaysTheScores) {
    VirtualHost host;
    SeededRandom rng(7);
    Game game(host, rng);
    Form1 window(game);
    QStringList said;
    window.News().SetSpeaker([&said](const QString& text) { said << text; });
    window.show();
    (void)QTest::qWaitForWindowActive(&window);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    Autoplayer player(game);
    bool treated = false;
    for (int steps = 0; steps < 500 && !(treated && game.State().phase == PhaseYourTurn); ++steps) {
        treated = treated || game.State().phase == PhaseYourChoice;
        ASSERT_TRUE(player.Step());
        QCoreApplication::processEvents();
    }
    ASSERT_GT(said.size(), 3);
    const QStringList news = said;
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&window.Table(), key, modifiers);
        QCoreApplication::processEvents();
        return said.last();
    };
    window.Table().setFocus();
    EXPECT_EQ(press(Qt::Key_N), news.last());
    EXPECT_EQ(press(Qt::Key_N), news[news.size() - 2]);
    EXPECT_EQ(press(Qt::Key_N), news[news.size() - 3]);
    press(Qt::Key_Tab);
    EXPECT_EQ(press(Qt::Key_N), news.last());

    const QString scores = press(Qt::Key_N, Qt::ShiftModifier);
    EXPECT_TRUE(scores.startsWith(QStringLiteral("順位："))) << scores.toStdString();
    for (int p = 0; p < kPlayers; ++p) {
        const int score = ScoreOf(game.State().cardCount, p);
        EXPECT_TRUE(scores.contains(QString::number(score) + QStringLiteral("点")))
            << scores.toStdString();
    }
    EXPECT_EQ(press(Qt::Key_N), news.last());
}

// A resumed game's situation is said once its window is active, when a
// screen reader speaks for it, not while the window is still opening.
TEST(NewsAgainTest, AResumedGameIsToldOnceItsWindowIsActive) {
    VirtualHost host;
    SeededRandom rng(7);
    Game game(host, rng);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    Autoplayer player(game);
    while (game.State().phase != PhaseYourTurn) ASSERT_TRUE(player.Step());
    const GameSnapshot rest = game.Snapshot();

    VirtualHost again;
    SeededRandom rng2(1);
    Game resumed(again, rng2);
    Form1 window(resumed);
    QStringList said;
    window.News().SetSpeaker([&said](const QString& text) { said << text; });
    resumed.Form_Load();
    ASSERT_TRUE(resumed.Restore(rest));
    window.News().Resumed();
    QCoreApplication::processEvents();
    EXPECT_TRUE(said.isEmpty());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("あなたのターンです。"))) << said[0].toStdString();
}

}  // namespace
}  // namespace nibble
