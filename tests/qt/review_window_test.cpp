// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <utility>
#include <vector>

#include "host/VirtualHost.h"
#include "model/Random.h"
#include "qt/Desktop.h"
#include "qt/Form1.h"
#include "qt/GameLog.h"
#include "qt/LookBack.h"
#include "qt/NewsWording.h"
#include "qt/ReviewWindow.h"
#include "qt/StatisticsDialog.h"
#include "save/RecordReplay.h"
#include "tools/sim/Autoplayer.h"

namespace nibble {
namespace {

// The window with its menus and the records, on a game dealt by number.
struct PracticeTable {
    explicit PracticeTable(const QString& folder)
        : game(host, rng),
          window(game),
          desktop(game, window, folder),
          back(game, window, desktop.Statistics(), folder, desktop.Notices()) {
        desktop.Notices().RecordOnly(true);
        desktop.AddMenus();
        back.AddMenu(desktop.HelpMenu());
        game.Form_Load();
    }
    void PlayToEnd() {
        Autoplayer player(game);
        while (game.State().phase != PhaseGameOver) player.Step();
    }
    // Starts a game and plays it to the human's normal turn `turns` times.
    void PlayToYourTurn(int turns) {
        game.Click(game.Screen().cmdStart);
        Autoplayer player(game);
        for (int seen = 0; seen < turns;) {
            player.Step();
            if (game.State().phase == PhaseYourTurn) ++seen;
        }
    }
    VirtualHost host;
    ClockRandom rng;
    Game game;
    Form1 window;
    Desktop desktop;
    LookBack back;
};

TEST(LookBack, AChosenDealIsPracticeAndKeptAsARecordThatReplays) {
    QTemporaryDir dir;
    PracticeTable t(dir.path());
    t.back.DealNumber(123456789);
    EXPECT_EQ(t.game.Deal().number, 123456789u);
    EXPECT_EQ(t.desktop.Statistics().Data().practice.started, 1);
    EXPECT_EQ(t.desktop.Statistics().Data().plain.started, 0);
    t.PlayToEnd();
    ASSERT_FALSE(t.back.Records().Data().games.empty());
    const KeptGame& kept = t.back.Records().Data().games.back();
    EXPECT_TRUE(kept.practice);
    EXPECT_EQ(kept.record.deal, 123456789u);
    EXPECT_TRUE(ReplayRecord(kept.record, {.keepRests = false}).refusal.empty());
    EXPECT_EQ(t.desktop.Statistics().Data().practice.finished, 1);
    // The statistics show practice in a column of its own.
    {
        StatisticsDialog dialog(t.desktop.Statistics(), &t.window);
        const QTableWidget& figures = dialog.Figures();
        const int last = figures.columnCount() - 1;
        EXPECT_EQ(figures.horizontalHeaderItem(last)->text(), QStringLiteral("練習"));
        EXPECT_EQ(figures.item(1, last)->text(), QStringLiteral("1"));  // finished
        EXPECT_EQ(figures.item(1, 1)->text(), QStringLiteral("0"));     // not among one's own
    }

    // The same deal again deals the same hands.
    const auto firstRows = ReplayRecord(kept.record).rests.front().state.cardCount;
    t.back.DealNumber(kept.record.deal);
    EXPECT_EQ(t.game.State().cardCount, firstRows);

    // Kept in the folder: a new window reads them back.
    PracticeTable again(dir.path());
    EXPECT_EQ(again.back.Records().Data().games.back().record, kept.record);

    const QDate today = QDate::currentDate();
    EXPECT_EQ(LookBack::TodaysDeal(),
              static_cast<uint32_t>(today.year() * 10000 + today.month() * 100 + today.day()));
}

// A game the clock dealt heads its log with the deal's fingerprint and tells the
// number only at its end, with the salt that checks it; its record keeps the
// number all along, and is not reviewed or copied before the end.
TEST(LookBack, AClockDealIsToldByItsFingerprintUntilItsEnd) {
    QTemporaryDir dir;
    PracticeTable t(dir.path());
    t.game.Click(t.game.Screen().cmdStart);
    const DealNumber deal = t.game.Deal();
    ASSERT_FALSE(deal.chosen);
    const QString number = QString::number(deal.number);
    QCoreApplication::processEvents();
    const QListWidget& log = t.window.Log().List();
    ASSERT_GT(log.count(), 0);
    EXPECT_EQ(log.item(0)->text().trimmed(),
              QStringLiteral("ディールの指紋 ") +
                  QString::fromStdString(FingerprintHex(DealFingerprint(deal.number, deal.salt))));
    ASSERT_TRUE(t.back.Records().Current());
    EXPECT_EQ(t.back.Records().Current()->deal, deal.number);
    QApplication::clipboard()->clear();
    t.back.CopyRecord();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());

    t.PlayToEnd();
    QCoreApplication::processEvents();
    const QString end = log.item(log.count() - 1)->text();
    EXPECT_TRUE(end.contains(number)) << end.toStdString();
    EXPECT_TRUE(end.contains(QString::fromStdString(SaltHex(deal.salt)))) << end.toStdString();
    for (int i = 0; number.size() >= 6 && i + 1 < log.count(); ++i)
        EXPECT_FALSE(log.item(i)->text().contains(number)) << log.item(i)->text().toStdString();
    t.back.CopyRecord();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("deal ") + number));
}

TEST(LookBack, RetryStartsAPracticeGameAtTheRestChosen) {
    QTemporaryDir dir;
    PracticeTable t(dir.path());
    t.game.Click(t.game.Screen().cmdStart);
    t.PlayToEnd();
    const GameRecord record = t.back.Records().Data().games.back().record;
    const RecordReplay replay = ReplayRecord(record);
    t.back.RetryAt(record, 5);
    EXPECT_EQ(t.game.State(), replay.rests[5].state);
    EXPECT_TRUE(t.game.AtRest());
    EXPECT_TRUE(t.desktop.Statistics().Data().current.practice);
    ASSERT_TRUE(t.back.Records().Current());
    EXPECT_EQ(t.back.Records().Current()->moves.size(), 5u);
}

// The recent games name the computers' levels where they were not all Classic.
TEST(LookBack, TheRecentGamesNameTheLevels) {
    QTemporaryDir dir;
    PracticeTable t(dir.path());
    const SeatLevels gentle{Level::Classic, Level::Gentle, Level::Gentle, Level::Classic};
    t.game.SetLevels(gentle);
    t.back.DealNumber(77);
    t.PlayToEnd();
    t.game.SetLevels(kClassicTable);
    t.back.DealNumber(78);
    t.PlayToEnd();
    const QStringList names = t.back.KeptGameNames();
    ASSERT_EQ(names.size(), 2);
    EXPECT_FALSE(names[0].contains(QStringLiteral("Com1"))) << names[0].toStdString();
    EXPECT_TRUE(names[1].endsWith(LevelsText(gentle))) << names[1].toStdString();
}

// A retry plays on against the computers of the game it came from, and the
// table tags them so, whatever the settings say for the next game.
TEST(LookBack, ARetryKeepsTheLevelsOnTheTable) {
    QTemporaryDir dir;
    PracticeTable t(dir.path());
    const SeatLevels gentle{Level::Classic, Level::Classic, Level::Gentle, Level::Classic};
    t.game.SetLevels(gentle);
    t.game.Click(t.game.Screen().cmdStart);
    t.PlayToEnd();
    const GameRecord record = t.back.Records().Data().games.back().record;
    t.game.SetLevels(kClassicTable);
    t.back.RetryAt(record, 4);
    EXPECT_EQ(t.window.Table().Levels(), gentle);
    EXPECT_FALSE(t.window.Table().LevelTagBox(2).isEmpty());
    EXPECT_TRUE(t.window.Table().LevelTagBox(1).isEmpty());
}

TEST(LookBack, ReadsTheDealNumberTypedInEitherWidth) {
    const std::vector<std::pair<QString, std::optional<uint32_t>>> typed = {
        {QStringLiteral("20261214"), 20261214u},
        {QStringLiteral(" ２０２６１２１４ "), 20261214u},
        {QStringLiteral("4294967295"), 4294967295u},
        {QStringLiteral("４２９４９６７２９６"), std::nullopt},
        {QStringLiteral("-1"), std::nullopt},
        {QStringLiteral("十二"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto& [text, number] : typed)
        EXPECT_EQ(LookBack::DealNumberTyped(text), number) << text.toStdString();
}

// Answers the next question box with `button`, noting that it was asked.
void AnswerNextBox(QMessageBox::StandardButton button, bool& asked) {
    asked = false;
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, button, &asked] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr || !box->isVisible()) continue;
            asked = true;
            box->button(button)->click();
            timer->deleteLater();
            timer->stop();
            return;
        }
    });
    timer->start(5);
}

QAction* MenuAction(Form1& window, const QString& text) {
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == text) return action;
    ADD_FAILURE() << "no menu item " << text.toStdString();
    static QAction none;
    return &none;
}

// Every practice game that would replace a game under way asks first: "No"
// leaves the game as it stood, "Yes" starts the practice game.
TEST(LookBack, PracticeAsksBeforeLeavingAGameUnderWay) {
    using Practice = std::function<void(PracticeTable&, const GameRecord&)>;
    const std::vector<std::pair<const char*, Practice>> practices = {
        {"a deal by number", [](PracticeTable& t, const GameRecord&) { t.back.DealNumber(4242); }},
        {"the same deal again",
         [](PracticeTable& t, const GameRecord&) {
             MenuAction(t.window, QStringLiteral("同じ配りでもう一度(&A)"))->trigger();
         }},
        {"today's deal",
         [](PracticeTable& t, const GameRecord&) {
             MenuAction(t.window, QStringLiteral("今日の配り(&T)"))->trigger();
         }},
        {"a retry from the review",
         [](PracticeTable& t, const GameRecord& record) { t.back.RetryAt(record, 3); }},
    };
    for (const auto& [name, practice] : practices) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        PracticeTable t(dir.path());
        t.game.Click(t.game.Screen().cmdStart);
        t.PlayToEnd();
        const GameRecord record = t.back.Records().Data().games.back().record;
        t.game.Click(t.game.Screen().cmdOk);  // "Re Start": a game under way
        Autoplayer player(t.game);
        for (int step = 0; step < 4; ++step) player.Step();
        const GameSnapshot underWay = t.game.Snapshot();
        const int practiced = t.desktop.Statistics().Data().practice.started;

        bool asked = false;
        AnswerNextBox(QMessageBox::No, asked);
        practice(t, record);
        EXPECT_TRUE(asked);
        EXPECT_TRUE(t.game.Snapshot() == underWay);
        EXPECT_EQ(t.desktop.Statistics().Data().practice.started, practiced);
        EXPECT_FALSE(t.desktop.Statistics().Data().current.practice);

        AnswerNextBox(QMessageBox::Yes, asked);
        practice(t, record);
        EXPECT_TRUE(asked);
        EXPECT_FALSE(t.game.Snapshot() == underWay);
        EXPECT_TRUE(t.desktop.Statistics().Data().current.practice);
    }
}

// A game under way set aside for practice comes back where it stood, from the
// menu, even after the program was closed in between; in the statistics it is
// neither left nor counted twice, and its record goes on.
TEST(LookBack, AGameSetAsideForPracticeComesBackWhereItStood) {
    QTemporaryDir dir;
    PracticeTable t(dir.path());
    t.PlayToYourTurn(3);
    const GameSnapshot underWay = t.game.Snapshot();
    ASSERT_TRUE(t.back.Records().Current());
    const GameRecord soFar = *t.back.Records().Current();
    const auto statistics = [&] { return t.desktop.Statistics().Data(); };
    EXPECT_FALSE(t.back.HasSetAside());

    bool asked = false;
    AnswerNextBox(QMessageBox::Yes, asked);
    t.back.DealNumber(4242);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(t.back.HasSetAside());
    EXPECT_TRUE(statistics().current.practice);
    EXPECT_TRUE(statistics().setAside.playing);
    EXPECT_EQ(statistics().plain.abandoned, 0);
    EXPECT_TRUE(PracticeTable(dir.path()).back.HasSetAside());  // kept over a restart
    Autoplayer player(t.game);
    for (int step = 0; step < 5; ++step) player.Step();

    AnswerNextBox(QMessageBox::Yes, asked);
    MenuAction(t.window, QStringLiteral("取っておいたゲームに戻る(&B)"))->trigger();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(t.game.Snapshot() == underWay);
    EXPECT_FALSE(t.back.HasSetAside());
    EXPECT_EQ(statistics().practice.abandoned, 1);
    EXPECT_FALSE(statistics().current.practice);
    EXPECT_FALSE(statistics().setAside.playing);
    ASSERT_TRUE(t.back.Records().Current());
    EXPECT_EQ(t.back.Records().Current()->moves, soFar.moves);

    t.PlayToEnd();
    EXPECT_EQ(statistics().plain.started, 1);
    EXPECT_EQ(statistics().plain.finished, 1);
    EXPECT_EQ(statistics().plain.abandoned, 0);
    EXPECT_FALSE(t.back.Records().Data().games.back().practice);
    EXPECT_TRUE(ReplayRecord(t.back.Records().Data().games.back().record, {.keepRests = false})
                    .refusal.empty());
}

// A record that cannot be used is refused in the player's words, the reader's
// own reason kept for the details.
TEST(LookBack, ARecordRefusedSaysSoPlainlyWithTheReasonInTheDetails) {
    QTemporaryDir dir;
    PracticeTable t(dir.path());
    QString text;
    QString details;
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr || !box->isVisible()) continue;
            text = box->text();
            details = box->detailedText();
            box->accept();
            timer->deleteLater();
            timer->stop();
            return;
        }
    });
    timer->start(5);
    t.back.OpenRecord(QStringLiteral("nibblewick1 deal 5 keep9"));
    EXPECT_EQ(text, QStringLiteral("このリプレイ記録は使えません。"));
    EXPECT_FALSE(details.isEmpty());
    EXPECT_TRUE(details.contains(QStringLiteral("keep9"))) << details.toStdString();
}

// The log's lines as the player reads them, headings marked.
QStringList LogLines(Form1& window) {
    QStringList lines;
    for (const GameLog::Entry& entry : window.Log().EntriesFrom(0))
        lines << (entry.heading ? QStringLiteral("# ") : QString()) + entry.text;
    return lines;
}

// A game resumed, or retried from its record, keeps the whole story in its
// log, told as it was told while it was played (a clock deal by its
// fingerprint), with a line where it came back.
TEST(LookBack, TheLogKeepsTheGamesStoryAcrossAResumeAndARetry) {
    QTemporaryDir dir;
    QStringList told;
    std::size_t movesThen = 0;
    {
        PracticeTable t(dir.path());
        t.PlayToYourTurn(6);
        told = LogLines(t.window);
        ASSERT_TRUE(t.back.Records().Current());
        movesThen = t.back.Records().Current()->moves.size();
    }
    const QString cameBack = QStringLiteral("前回の続き");
    PracticeTable again(dir.path());
    ASSERT_TRUE(again.desktop.Resume());
    again.back.Resumed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.back.StoryRebuilt(); }, 60000));
    QCoreApplication::processEvents();
    EXPECT_EQ(LogLines(again.window), told + QStringList{cameBack});

    again.PlayToEnd();
    const GameRecord record = again.back.Records().Data().games.back().record;
    again.back.RetryAt(record, movesThen);
    // The retried game is practice: its number is no secret, and heads the log
    // with a line that says so.
    const QStringList retried = LogLines(again.window);
    ASSERT_GE(retried.size(), 2);
    EXPECT_TRUE(retried.front().contains(QString::number(record.deal)))
        << retried.front().toStdString();
    EXPECT_EQ(retried.mid(2), told.mid(1) + QStringList{cameBack});
}

// A whole game of the fixed player on deal `deal`, as its record.
GameRecord PlayedRecord(uint32_t deal) {
    VirtualHost host;
    ClockRandom rng;
    rng.ChooseNextDeal(deal);
    Game game(host, rng);
    GameRecord record;
    GameRecorder recorder([&](const GameRecord& kept) { record = kept; });
    game.SetEvents(&recorder);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    Autoplayer player(game);
    while (game.State().phase != PhaseGameOver) player.Step();
    return record;
}

TEST(ReviewWindow, GradesEveryDecisionAndShowsTheCostliestOneKeyAway) {
    const GameRecord record = PlayedRecord(2026);
    ASSERT_FALSE(record.moves.empty());

    std::optional<std::size_t> retried;
    QPointer<ReviewWindow> w =
        new ReviewWindow(record, [&](const GameRecord&, std::size_t at) { retried = at; }, nullptr,
                         {.samples = 8, .seed = 1, .threads = 1});
    w->show();
    // The window shows at once; its steps follow once the record has replayed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Replayed(); }, 60000));
    EXPECT_EQ(w->Steps().count(), static_cast<int>(record.moves.size()) + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Graded(); }, 60000));
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < record.moves.size(); ++i) {
        ASSERT_TRUE(w->Grades()[i]);
        EXPECT_EQ(w->Grades()[i]->made, record.moves[i]);
    }
    // The first costliest decision is a button with Alt+1 that selects it.
    std::vector<strategy::GradedDecision> all;
    for (const auto& g : w->Grades()) all.push_back(*g);
    const auto order = strategy::Costliest(all);
    if (!order.empty()) {
        QPushButton* first = nullptr;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->shortcut() == QKeySequence(Qt::ALT | Qt::Key_1)) first = b;
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->hasFocus() || !w->isActiveWindow());
        first->click();
        EXPECT_EQ(w->Steps().currentRow(), static_cast<int>(order.front()));
    }
    w->Steps().setCurrentRow(3);
    auto* retry = w->findChild<QPushButton*>(QString(), Qt::FindChildrenRecursively);
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text().contains(QStringLiteral("やり直す")) || b->text().contains("Retry"))
            retry = b;
    ASSERT_NE(retry, nullptr);
    retry->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(retried, 3u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

// Hindsight turns the computers' keep cards face up on the table itself, and
// only while it is asked for.
TEST(ReviewWindow, HindsightShowsTheHiddenKeepCardsOnTheTable) {
    const GameRecord record = PlayedRecord(2026);
    QPointer<ReviewWindow> w =
        new ReviewWindow(record, {}, nullptr, {.samples = 8, .seed = 1, .threads = 1});
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Replayed(); }, 60000));
    const int afterKeeps = 1;  // the player's keep choice made: every computer keeps one
    w->Steps().setCurrentRow(afterKeeps);
    const Board& b = w->Table();
    const auto faceDown = [&] {
        int down = 0;
        for (int p = 1; p < kPlayers; ++p)
            if (b.IsVisible(b.picRev[static_cast<std::size_t>(p)]) &&
                b.PictureOf(b.picRev[static_cast<std::size_t>(p)]) == Picture::Back)
                ++down;
        return down;
    };
    EXPECT_EQ(faceDown(), kPlayers - 1);
    auto* hindsight = w->findChild<QCheckBox*>();
    ASSERT_NE(hindsight, nullptr);
    hindsight->setChecked(true);
    EXPECT_EQ(faceDown(), 0);
    for (int p = 1; p < kPlayers; ++p)
        EXPECT_GE(KindOfPicture(b.PictureOf(b.picRev[static_cast<std::size_t>(p)])), 0);
    hindsight->setChecked(false);
    EXPECT_EQ(faceDown(), kPlayers - 1);
    delete w;
}

// "Could I have won?" pressed again stops the engine, which says so instead of
// a score.
TEST(ReviewWindow, CouldIHaveWonCanBeStopped) {
    const GameRecord record = PlayedRecord(2026);
    QPointer<ReviewWindow> w =
        new ReviewWindow(record, {}, nullptr, {.samples = 400, .seed = 1, .threads = 1});
    w->show();
    w->CouldIHaveWon();
    EXPECT_TRUE(w->CouldIHaveWonRunning());
    w->CouldIHaveWon();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->CouldIHaveWonRunning(); }, 60000));
    QCoreApplication::processEvents();
    bool stopped = false;
    for (QLabel* label : w->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("やめました。")) stopped = true;
    EXPECT_TRUE(stopped);
    delete w;
}

// A record that reads but does not replay closes the window and says why.
TEST(ReviewWindow, ARecordThatDoesNotReplayClosesTheWindowAndSaysWhy) {
    GameRecord record = PlayedRecord(2026);
    record.moves.push_back(record.moves.back());  // a move after the game's end
    std::string reason;
    QPointer<ReviewWindow> w =
        new ReviewWindow(record, {}, nullptr, {.samples = 8, .seed = 1, .threads = 1},
                         [&](const std::string& why) { reason = why; });
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reason.empty(); }, 60000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

}  // namespace
}  // namespace nibble
