// SPDX-License-Identifier: MIT
#include "qt/Advisor.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QSignalSpy>

#include "WindowFixture.h"
#include "game/Snapshot.h"
#include "qt/HintWording.h"
#include "strategy/HumanView.h"

namespace nibble {
namespace {

using strategy::Decision;
using strategy::Move;
using strategy::MoveKind;

// The stage banner's right edge and the top of the panels and the Field heading, in pixels.
constexpr int kBannerRight = 230;
constexpr int kTableTop = 40;

// A few samples, so that the engine answers alike for the test and the window.
strategy::EngineSettings FewSamples() {
    strategy::EngineSettings settings;
    settings.seed = 11;
    settings.samples = 6;
    return settings;
}

// The window with the engine's help in a menu of its own.
class AdvisorTest : public WindowFixture {
protected:
    explicit AdvisorTest(strategy::EngineSettings engine = FewSamples())
        : advisor_(
              game_, window_, [this] { ++helped_; }, engine) {
        advisor_.AddMenuItems(window_.menuBar()->addMenu(QStringLiteral("ヘルプ")));
    }

    // Waits for the engine's answer, however it is taken.
    void WaitForAnswer() {
        QSignalSpy shown(&advisor_, &Advisor::HintShown);
        if (shown.count() == 0) shown.wait(5000);
        Settle();
    }
    Decision Expected() const { return strategy::Decide(strategy::ViewOf(game_), FewSamples()); }

    Advisor advisor_;
    int helped_ = 0;
};

// At each kind of the player's decision, H frames the engine's move, puts the
// focus on it, says why, and counts the game as helped; the Board is untouched.
TEST_F(AdvisorTest, HintFramesTheMoveFocusesItAndSaysWhy) {
    for (const int16_t phase : {PhaseKeepChoice, PhaseYourTurn, PhaseYourChoice}) {
        SCOPED_TRACE(phase);
        PlayUntil(phase);
        const Decision expected = Expected();
        const GameSnapshot before = game_.Snapshot();
        ASSERT_TRUE(strategy::AwaitsDecision(game_));
        QSignalSpy shown(&advisor_, &Advisor::HintShown);
        Key(Qt::Key_H);
        ASSERT_TRUE(shown.count() > 0 || shown.wait(5000));
        const strategy::Suggestion s = strategy::SuggestionOf(B(), expected.best);
        EXPECT_EQ(Table().HintFrames(), s.framed);
        EXPECT_EQ(Table().FocusElement(), s.focus);
        EXPECT_TRUE(advisor_.Line().isVisible());
        EXPECT_EQ(advisor_.Line().text(), Advisor::Reason(expected));
        EXPECT_TRUE(game_.Snapshot() == before);
        EXPECT_GE(helped_, 1);
        // The move made, the rest is over and the hint with it.
        Apply(game_, expected.best);
        Settle();
        EXPECT_TRUE(Table().HintFrames().empty());
        EXPECT_FALSE(advisor_.Line().isVisible());
    }
}

// The line in the game's own words, with the shares of games won alone rounded.
TEST_F(AdvisorTest, LineNamesTheMoveAndTheOtherChoice) {
    Decision d;
    d.best = {MoveKind::Draw};
    d.alternative = {MoveKind::TreatMe};
    d.bestWins = 0.414;
    d.alternativeWins = 0.326;
    d.moves = {{d.best}, {d.alternative}};
    EXPECT_EQ(Advisor::Reason(d),
              QStringLiteral(
                  "山から引く：試した対局の41\u00a0%であなたの勝ち。今Treat Me!なら33\u00a0%"));
    d.best = {MoveKind::TargetAction, 3, ActionSnatch};
    d.alternative = {MoveKind::FieldKinds, 0, ActionField, {0, 2, 4}};
    EXPECT_EQ(Advisor::Reason(d),
              QStringLiteral("マカロンをジンジャーマンで：試した対局の41\u00a0%"
                             "であなたの勝ち。ペロペロキャンディ・チョコレート・"
                             "キューブゼリーを残すなら33\u00a0%"));
    // Shares that round alike are told apart by their tenths.
    d.best = {MoveKind::TreatMe};
    d.alternative = {MoveKind::Draw};
    d.bestWins = 0.1812;
    d.alternativeWins = 0.1777;
    EXPECT_EQ(Advisor::Reason(d),
              QStringLiteral(
                  "Treat Me!：試した対局の18.1\u00a0%であなたの勝ち。山から引くなら17.8\u00a0%"));
    d.moves.resize(1);
    d.best = {MoveKind::Keep, 1};
    EXPECT_EQ(Advisor::Reason(d), QStringLiteral("三色だんごをキープ：ほかに選べる手はありません"));
}

// Where the player has nothing to decide, H says so briefly instead of staying
// silent, and the line goes once the game moves on.
TEST_F(AdvisorTest, SaysWhenThereIsNothingToAdvise) {
    PlayUntil(PhaseGameOver);
    Key(Qt::Key_H);
    EXPECT_TRUE(advisor_.Line().isVisible());
    EXPECT_EQ(advisor_.Line().text(), hint::NothingToAdvise(true));
    EXPECT_TRUE(Table().HintFrames().empty());
    EXPECT_EQ(helped_, 0);
    game_.Menu_Click(0);
    Settle();
    Click(B().cmdStart);
    EXPECT_FALSE(advisor_.Line().isVisible());
}

// The longest line, three kinds against three, stays in the band above the
// table's texts, readable.
TEST_F(AdvisorTest, LongestLineStaysInTheBand) {
    PlayUntil(PhaseYourTurn);
    Decision d;
    d.best = {MoveKind::FieldKinds, 0, ActionField, {0, 1, 4}};
    d.alternative = {MoveKind::FieldKinds, 0, ActionField, {0, 2, 4}};
    d.moves = {{d.best}, {d.alternative}};
    advisor_.ShowReasonForTest(d);
    const QLabel& line = advisor_.Line();
    const QRect band(Table().mapTo(&window_, QPoint(kBannerRight, 0)),
                     Table().mapTo(&window_, QPoint(kWindowWidthPixels - 1, kTableTop - 1)));
    EXPECT_TRUE(band.contains(line.geometry()))
        << line.geometry().x() << "," << line.geometry().y();
    EXPECT_GE(line.font().pixelSize(), 12);
    EXPECT_LE(line.heightForWidth(line.width()), line.height());
}

// Screen readers hear the line: spoken as the table's news, and told by the
// line itself as it shows.
TEST_F(AdvisorTest, ScreenReadersHearTheLine) {
    PlayUntil(PhaseYourTurn);
    const QString reason = Advisor::Reason(Expected());
    QStringList spoken;
    bool lineTold = false;
    Table().SetAnnouncer([&](QAccessibleEvent* e) {
        QAccessibleInterface* source = e->accessibleInterface();
        if (e->type() == QAccessible::ObjectShow && source != nullptr &&
            source->role() == QAccessible::Notification)
            spoken << source->text(QAccessible::Name);
        if (e->object() == &advisor_.Line() && e->type() == QAccessible::NameChanged)
            lineTold = true;
    });
    advisor_.Hint();
    WaitForAnswer();
    EXPECT_TRUE(spoken.contains(reason)) << spoken.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(lineTold);
}

// An answer that comes back after the game left the rest it was asked at is
// dropped: after a move (the next turn, the same phase), and in a new game.
TEST_F(AdvisorTest, StaleAnswerIsDropped) {
    struct Case {
        const char* name;
        int16_t phase;
        std::function<void(Game&)> leave;
    };
    const std::vector<Case> cases = {
        {"a move", PhaseYourTurn, [](Game& g) { g.Click(g.Screen().picPool); }},
        {"a new game", PhaseKeepChoice,
         [](Game& g) {
             g.Menu_Click(0);
             g.Click(g.Screen().cmdStart);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayUntil(c.phase);
        helped_ = 0;
        QSignalSpy shown(&advisor_, &Advisor::HintShown);
        advisor_.Hint();  // the engine thinks; its answer waits in the queue
        const strategy::RestMark asked = strategy::RestMarkOf(game_);
        c.leave(game_);
        EXPECT_TRUE(strategy::AwaitsDecision(game_));
        EXPECT_FALSE(strategy::RestMarkOf(game_) == asked);
        EXPECT_FALSE(shown.count() > 0 || shown.wait(1000));
        EXPECT_TRUE(Table().HintFrames().empty());
        EXPECT_FALSE(advisor_.Line().isVisible());
        EXPECT_EQ(helped_, 0);
    }
}

// Play for me makes the player's moves until a key or a click stops it; that
// key or click makes no move of its own.
TEST_F(AdvisorTest, PlayForMeStopsOnAKeyOrAClick) {
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "key" : "click");
        Click(B().cmdStart);
        helped_ = 0;
        Key(Qt::Key_D, Qt::ControlModifier);
        ASSERT_TRUE(advisor_.PlayingForMe());
        EXPECT_TRUE(advisor_.PlayAction()->isChecked());
        // The engine keeps, draws or calls, turn after turn.
        QTRY_VERIFY_WITH_TIMEOUT(S().deckPos >= 33 && strategy::AwaitsDecision(game_), 20000);
        EXPECT_GE(helped_, 1);
        const GameSnapshot stopped = game_.Snapshot();
        if (byKey)
            Key(Qt::Key_Space);  // would draw, were it not stopping the play
        else
            Click(B().picPool);
        EXPECT_FALSE(advisor_.PlayingForMe());
        EXPECT_FALSE(advisor_.PlayAction()->isChecked());
        QTest::qWait(300);
        Settle();
        EXPECT_TRUE(game_.Snapshot() == stopped);
        game_.Menu_Click(0);
        Settle();
    }
}

// The window's own settings: the hint shows soon after the key, the engine
// thinking on its workers while the window goes on.
class AdvisorAsTheWindowThinks : public AdvisorTest {
protected:
    AdvisorAsTheWindowThinks() : AdvisorTest(strategy::AdviceSettings()) {}
};

TEST_F(AdvisorAsTheWindowThinks, HintShowsSoonAfterTheKey) {
    PlayUntil(PhaseYourChoice);  // the most moves to weigh: every Target with both Actions
    QSignalSpy shown(&advisor_, &Advisor::HintShown);
    QElapsedTimer clock;
    clock.start();
    Key(Qt::Key_H);
    ASSERT_TRUE(shown.count() > 0 || shown.wait(5000));
    const qint64 ms = clock.elapsed();
    std::printf("hint shown %lld ms after the key\n", static_cast<long long>(ms));
    RecordProperty("hint_ms", static_cast<int>(ms));
    // 150 ms on a quiet machine; the bound leaves room for a busy one, and for
    // a build without optimization or under the sanitizers, which thinks an
    // order of magnitude slower.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
    constexpr qint64 kBoundMs = 10000;
#else
    constexpr qint64 kBoundMs = 1000;
#endif
    EXPECT_LT(ms, kBoundMs);
}

}  // namespace
}  // namespace nibble
