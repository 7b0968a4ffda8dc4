// SPDX-License-Identifier: MIT
#include "GameFixture.h"

namespace nibble::testing {
namespace {

// Gives every new game the same values, as a fresh start would get them.
class RepeatingRandom : public SeededRandom {
public:
    explicit RepeatingRandom(uint32_t seed) : SeededRandom(seed), seed_(seed) {}
    DealNumber ReseedFromClock() override {
        engine_.Seed(seed_);
        return {.number = seed_, .numbered = true};
    }

private:
    uint32_t seed_;
};

void ExpectSameTable(const Game& a, const Game& b) {
    const GameState& s = a.State();
    const GameState& t = b.State();
    EXPECT_EQ(s.phase, t.phase);
    EXPECT_EQ(s.cardCount, t.cardCount);
    EXPECT_EQ(s.keepMark, t.keepMark);
    EXPECT_EQ(s.deck, t.deck);
    EXPECT_EQ(s.deckPos, t.deckPos);
    EXPECT_EQ(s.abortFlag, t.abortFlag);
    const auto ea = a.Screen().Elements();
    const auto eb = b.Screen().Elements();
    for (std::size_t i = 0; i < ea.size(); ++i) {
        // What is hidden may still remember the old game; what shows must not.
        EXPECT_EQ(ea[i].visible, eb[i].visible) << ea[i].name;
        if (!a.Screen().IsShowing(static_cast<ElementId>(i))) continue;
        EXPECT_EQ(ea[i].picture, eb[i].picture) << ea[i].name;
        EXPECT_EQ(ea[i].caption, eb[i].caption) << ea[i].name;
        EXPECT_EQ(ea[i].left, eb[i].left) << ea[i].name;
        EXPECT_EQ(ea[i].top, eb[i].top) << ea[i].name;
    }
}

class Abandoned : public ::testing::TestWithParam<int64_t> {};

// The title is chosen while a card flies or the deal runs, and a new game is
// started before the old wait is over: the old sequence must not touch it.
TEST_P(Abandoned, NewGameStartedInsideAnOldWaitIsAFreshGame) {
    Table<RepeatingRandom> played(11);
    played.ClickOn(played.B().cmdStart);
    played.ClickOn(played.B().cmdOk);
    const int64_t t = played.host.Now() + GetParam();
    played.timed.At(t, [&] { played.game.Menu_Click(0); });
    played.timed.At(t + 5, [&] { played.ClickOn(played.B().cmdStart); });
    played.ClickOn(played.B().picPool);
    Settle(played.host, played.timed);

    Table<RepeatingRandom> fresh(11);
    fresh.ClickOn(fresh.B().cmdStart);
    ExpectSameTable(played.game, fresh.game);
}

// During the draw's flight, and during the computers' turns after it.
INSTANTIATE_TEST_SUITE_P(Moments, Abandoned, ::testing::Values(100, 395, 700, 1500));

TEST(AbandonedDeal, TitleDuringTheDealThenStartDealsAFullGame) {
    Table<RepeatingRandom> table(5);
    table.timed.At(1234, [&] { table.game.Menu_Click(0); });
    table.timed.At(1300, [&] { table.ClickOn(table.B().cmdStart); });
    table.ClickOn(table.B().cmdStart);
    // The deal stopped at the title; the start click comes with the game at rest.
    EXPECT_EQ(table.game.State().phase, PhaseIdle);
    Settle(table.host, table.timed);
    EXPECT_EQ(table.game.State().phase, PhaseKeepChoice);
    EXPECT_EQ(table.game.State().deckPos, 24);
    EXPECT_FALSE(table.B().IsVisible(table.B().picTitle));
}

class HumanMoves : public GameFixture {
protected:
    void StartFirstTurn() {
        ClickOn(B().cmdStart);
        ClickOn(B().cmdOk);
    }
};

TEST_F(HumanMoves, ASecondDrawDuringTheFirstStartsNothing) {
    StartFirstTurn();
    const int16_t before = S().deckPos;
    for (int64_t dt : {50, 120, 390}) ClickLater(host_.Now() + dt, "picPool");
    ClickOn(B().picPool);
    EXPECT_EQ(S().phase, PhaseYourTurn);
    // The human's draw and the three computers' draws, nothing more.
    EXPECT_EQ(S().deckPos, before + 4);
    EXPECT_TRUE(timed_.Empty());
}

TEST_F(HumanMoves, InputDuringTheEatenKindsFlightIsIgnored) {
    StartFirstTurn();
    // Five kinds on the Field, the human's turn.
    GameState& s = MutableState();
    for (int k = 0; k < 5; ++k) {
        s.cardCount[FieldCell(k)] = static_cast<int16_t>(k + 1);
        B().SetCaption(B().lblCard[FieldCell(k)], std::to_string(k + 1));
        for (ElementId e :
             {B().picCard[FieldCell(k)], B().lblCard[FieldCell(k)], B().lblX[FieldCell(k)]})
            B().Show(e);
    }
    ClickOn(B().cmdOk);  // "Treat Me!"
    ASSERT_EQ(S().phase, PhaseFieldSelect);
    for (int k : {0, 2, 4}) ClickOn("picCard", FieldCell(k));
    const int64_t t = host_.Now();
    ClickLater(t + 100, "cmdOk");
    ClickLater(t + 150, "picCard", FieldCell(0));
    ClickLater(t + 200, "picCard", FieldCell(1));
    ClickOn(B().cmdOk);
    EXPECT_EQ(S().phase, PhaseYourChoice);
    EXPECT_TRUE(host_.Messages().empty());
    int frames = 0;
    for (ElementId frame : B().imgFieldSelect) frames += Showing(frame);
    EXPECT_EQ(frames, 1);  // the Target frame alone
    EXPECT_TRUE(Showing(B().imgFieldSelect[0]));
    EXPECT_EQ(S().fieldPlan, (std::array<int16_t, 5>{1, 0, 3, 0, 5}));
}

TEST_F(HumanMoves, TheThreeKindsNeedExactlyThreeFrames) {
    StartFirstTurn();
    GameState& s = MutableState();
    for (int k = 0; k < 4; ++k) {
        s.cardCount[FieldCell(k)] = 2;
        for (ElementId e :
             {B().picCard[FieldCell(k)], B().lblCard[FieldCell(k)], B().lblX[FieldCell(k)]})
            B().Show(e);
    }
    ClickOn(B().cmdOk);
    ASSERT_EQ(S().phase, PhaseFieldSelect);
    EXPECT_EQ(B().Caption(B().lblFoot), "フィールドのお菓子を３種類選択してください。");
    EXPECT_TRUE(Showing(B().picStatus[1]));
    ClickOn(B().cmdOk);
    ASSERT_EQ(host_.Messages().size(), 1u);
    EXPECT_EQ(host_.Messages()[0].title, "Select Field");
    EXPECT_EQ(host_.Messages()[0].text, "フィールドを３つ選択してください。");
    // Frames on 0, 1, 2, then a click on 3 keeps 0, 1 and 3; a framed card loses its frame.
    for (int k : {0, 1, 2, 3}) ClickOn("picCard", FieldCell(k));
    std::array<bool, 5> framed{};
    for (int k = 0; k < 5; ++k) framed[k] = Showing(B().imgFieldSelect[k]);
    EXPECT_EQ(framed, (std::array<bool, 5>{true, true, false, true, false}));
    ClickOn("picCard", FieldCell(1));
    EXPECT_FALSE(Showing(B().imgFieldSelect[1]));
    ClickOn(B().cmdOk);
    EXPECT_EQ(host_.Messages().size(), 2u);
    EXPECT_EQ(S().phase, PhaseFieldSelect);
}

}  // namespace
}  // namespace nibble::testing
