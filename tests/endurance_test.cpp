// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "cpu/CpuPlans.h"
#include "cpu/CpuSteps.h"
#include "cpu/SeatView.h"
#include "game/Game.h"
#include "host/VirtualHost.h"
#include "rules/Scoring.h"
#include "tools/sim/Invariants.h"

namespace nibble::testing {
namespace {

// Seeded values for the deal, then zeros: with zeros every new Field card is
// of the first candidate kind, kind 0, so one count climbs to its limit.
class ThenZeros : public RandomSource {
public:
    float NextUniform() override { return zeros ? 0.0f : seeded_.NextUniform(); }
    RandomState SaveState() const override { return seeded_.SaveState(); }
    bool RestoreState(const RandomState& state) override { return seeded_.RestoreState(state); }
    bool zeros = false;

private:
    SeededRandom seeded_{2024};
};

class Endurance : public ::testing::Test {
protected:
    Endurance() : game_(host_, rng_) { game_.Form_Load(); }

    void ClickOn(ElementId id) {
        const PointF centre = game_.Screen().Centre(id);
        game_.ClickAt(centre.x, centre.y);
    }
    // The turns of a game in which nobody calls "Treat Me!": the computers draw
    // and the human places a card of kind 0, as their handlers do.
    void PlayTurns(int turns) {
        GameState& s = game_.State();
        for (int turn = 0; turn < turns; ++turn) {
            s.currentPlayer = turn % kPlayers;
            if (s.currentPlayer == 0)
                game_.TakeFieldCard(static_cast<int16_t>(FieldCell(0)));
            else
                game_.DrawFromPool();
        }
    }

    VirtualHost host_;
    ThenZeros rng_;
    Game game_;
};

TEST_F(Endurance, FortyThousandTurnsWithoutTreatMe) {
    const Board& b = game_.Screen();
    GameState& s = game_.State();
    ClickOn(b.cmdStart);
    ClickOn(b.cmdOk);  // the keep card; the first pool card goes down
    ASSERT_EQ(s.phase, PhaseYourTurn);
    // The pool runs out turn by turn.
    while (s.deckPos < kDeckSize) {
        s.currentPlayer = (s.currentPlayer + 1) % kPlayers;
        game_.DrawFromPool();
    }
    const auto before = s.cardCount;
    ASSERT_GE(std::ranges::count_if(before.begin() + FieldCell(0), before.end(),
                                    [](int16_t n) { return n > 0; }),
              4);

    rng_.zeros = true;
    PlayTurns(40'000);

    // Kind 0 stopped at its limit; nothing else moved, nothing wrapped round.
    EXPECT_EQ(s.cardCount[FieldCell(0)], kCountLimit);
    EXPECT_EQ(b.Caption(b.lblCard[FieldCell(0)]), "32767");
    for (int c = 0; c < FieldCell(0); ++c) EXPECT_EQ(s.cardCount[c], before[c]) << "cell " << c;
    for (int c = FieldCell(1); c < kCells; ++c)
        EXPECT_EQ(s.cardCount[c], before[c]) << "cell " << c;
    for (int k = 0; k < kKinds; ++k) EXPECT_TRUE(b.IsVisible(b.picCard[FieldCell(k)]));

    // The computers think over the huge Field: every ticket is in the lists,
    // far past the 16-bit range, and their plans stay within the Field.
    SeededRandom thinking(77);
    for (int p = 1; p < kPlayers; ++p) {
        s.currentPlayer = p;
        const auto seen = [&] { return cpu::ViewOf(s, ScoreOf(s.cardCount, p)); };
        int expected = 0;
        for (int k = 0; k < kKinds; ++k)
            if (s.cardCount[FieldCell(k)] > 0)
                expected += 2 * s.cardCount[FieldCell(k)] - 1 + KindShare(s.cardCount, p, k);
        const cpu::TicketList tickets = cpu::FieldKindTickets(seen());
        EXPECT_EQ(static_cast<int>(tickets.size()), expected);
        EXPECT_GT(expected, 2 * 32767);

        s.fieldPlan = cpu::CpuPlanField(seen(), thinking);
        EXPECT_EQ(std::ranges::count_if(s.fieldPlan, [](int16_t v) { return v > 0; }), 3);
        for (int k = 0; k < kKinds; ++k) {
            if (s.fieldPlan[k] > 0) {
                EXPECT_EQ(s.fieldPlan[k], s.cardCount[FieldCell(k)]);
            }
        }
        const cpu::ChoicePlan plan = cpu::CpuPlanChoices(seen(), thinking);
        for (int q = 0; q < kPlayers; ++q) {
            EXPECT_GT(s.fieldPlan[plan.target[q]], 0) << "seat " << q;
            EXPECT_TRUE(plan.action[q] == ActionField || plan.action[q] == ActionSnatch);
        }
        const int16_t decision = cpu::CpuDecideTreat(seen(), thinking);
        EXPECT_TRUE(decision == 0 || decision == -1);
    }

    // Then a treat phase after all: the human takes the whole pile of kind 0
    // and the computers snatch from it; the game ends with the keep cards.
    s.fieldPlan = {kCountLimit, 0, 0, 0, 0};
    s.chosenTarget = {0, 0, 0, 0, 0};
    s.chosenAction = {ActionField, ActionSnatch, ActionSnatch, ActionSnatch};
    s.currentPlayer = 3;  // the resolution starts with the next player, the human
    Board& screen = game_.Screen();
    screen.Show(screen.picStatus[2]);  // the treat banner, as the choosing steps show it
    screen.Hide(screen.picStatus[1]);
    game_.ResolveTreat();
    EXPECT_EQ(s.phase, PhaseGameOver);
    for (int c = 0; c < kCells; ++c) {
        EXPECT_GE(s.cardCount[c], 0) << "cell " << c;
        EXPECT_LE(s.cardCount[c], kCountLimit) << "cell " << c;
    }
    EXPECT_GT(s.cardCount[Cell(0, 0)], 32000);
    for (int p = 0; p < kPlayers; ++p) {
        const int16_t score = ScoreOf(s.cardCount, p);
        EXPECT_GE(score, 0);
        EXPECT_EQ(b.Caption(b.lblPoint[p]), std::to_string(score));
    }
    EXPECT_EQ(b.Caption(b.lblPoint[0]), "32767");  // the score stops at the limit too
    const auto messages = host_.TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Winner：You!!");
    InvariantChecker checker(game_);
    for (const std::string& failure : checker.Check(/*atRest=*/true)) ADD_FAILURE() << failure;
}

}  // namespace
}  // namespace nibble::testing
