// SPDX-License-Identifier: MIT
#include "GameFixture.h"
#include "cpu/KeepCard.h"

namespace nibble::testing {
namespace {

using NewGame = GameFixture;

TEST_F(NewGame, DealsSixEachAndWaitsForTheKeepChoice) {
    ClickOn(B().cmdStart);
    EXPECT_EQ(S().phase, PhaseKeepChoice);
    // The expected clock reading works out to 4 × 80 × 10 + 300 = 3500 on the virtual host, so the
    // deal's whole animation has run before the click returns.
    EXPECT_EQ(host_.Now(), 4 * (40 + 5 * 8) * 10 + 300);
    // 24 is four seats of six cards; the computers already show five each because each set aside
    // one, marked once in its own five-cell slice of keepMark.
    EXPECT_EQ(S().deckPos, 24);
    EXPECT_EQ(RowSum(0), 6);
    for (int p = 1; p < 4; ++p) {
        EXPECT_EQ(RowSum(p), 5);
        EXPECT_EQ(
            std::accumulate(S().keepMark.begin() + 5 * p, S().keepMark.begin() + 5 * p + 5, 0), 1);
    }
    EXPECT_EQ(RowSum(4), 0);
    EXPECT_FALSE(Showing(B().picTitle));
    EXPECT_FALSE(Showing(B().lblPool));
    EXPECT_EQ(B().Caption(B().lblFoot), "キープするカードを選択してください。");
    EXPECT_EQ(B().Caption(B().cmdOk), "OK");
    // The keep frame sits on the lowest kind held; kinds not held show nothing.
    int framed = -1;
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Showing(B().picCard[k]), S().cardCount[k] > 0);
        EXPECT_EQ(Showing(B().lblX[k]), S().cardCount[k] > 0);
        if (Showing(B().imgKeepSelect[k])) framed = k;
    }
    ASSERT_GE(framed, 0);
    // Every kind below the framed one must be unheld, which pins the frame to the lowest held
    // kind.
    for (int k = 0; k < framed; ++k) EXPECT_EQ(S().cardCount[k], 0);
    // The computers' fans stay face down where the deal left them.
    EXPECT_TRUE(Showing(B().picBuf[23]));
    // Buffer 23 is seat 3's sixth card (6 × 3 + 6 − 1), still placed 1000 right of that seat's
    // first cell.
    EXPECT_EQ(B().Left(B().picBuf[23]), B().Left(B().picCard[15]) + 1000);
}

TEST_F(NewGame, OkKeepsTheFramedCardAndOpensTheFirstTurn) {
    ClickOn(B().cmdStart);
    const GameState dealt = S();
    int kept = 0;
    while (!Showing(B().imgKeepSelect[kept])) ++kept;
    ClickOn(B().cmdOk);
    EXPECT_EQ(S().phase, PhaseYourTurn);
    EXPECT_EQ(RowSum(0), 5);
    EXPECT_EQ(S().cardCount[kept], dealt.cardCount[kept] - 1);
    EXPECT_EQ(S().keepMark[kept], 1);
    EXPECT_EQ(RowSum(4), 1);
    // One more card leaves the deck for the field after the keep, so the pool caption drops to 75
    // at deckPos 25.
    EXPECT_EQ(S().deckPos, 25);
    EXPECT_EQ(B().Caption(B().lblPool), "75");
    EXPECT_TRUE(Showing(B().lblPool));
    EXPECT_EQ(B().Caption(B().lblFoot), "あなたのターンです。");
    EXPECT_EQ(B().Caption(B().cmdOk), "Treat Me!");
    EXPECT_TRUE(Showing(B().picStatus[1]));
    EXPECT_FALSE(Showing(B().picStatus[0]));
    EXPECT_EQ(B().PictureOf(B().picRev[0]), B().PictureOf(B().picCard[kept]));
    for (int p = 1; p < 4; ++p) EXPECT_TRUE(Showing(B().picRev[p]));
}

TEST_F(NewGame, ClicksOnTheHandWhileTheKeptCardFliesChangeNothing) {
    ClickOn(B().cmdStart);
    int held = 4;
    while (S().cardCount[held] == 0 || Showing(B().imgKeepSelect[held])) --held;
    // Scheduled 100 after OK starts, this click lands while the kept card is still moving.
    ClickLater(host_.Now() + 100, "picCard", held);
    ClickOn(B().cmdOk);
    EXPECT_EQ(S().phase, PhaseYourTurn);
    for (ElementId frame : B().imgKeepSelect) EXPECT_FALSE(Showing(frame));
    EXPECT_EQ(S().keepMark[held], 0);
}

TEST_F(NewGame, RestartClearsTheOldTableFirst) {
    ClickOn(B().cmdStart);
    ClickOn(B().cmdOk);
    // Forcing the game-over phase makes the next OK act as a restart.
    MutableState().phase = PhaseGameOver;  // as at the end of a game
    B().Show(B().picStatus[3]);
    // Runs 50 into the restart, before the new deal, to see the old table already cleared.
    timed_.At(host_.Now() + 50, [this] {
        for (int p = 0; p < 4; ++p) EXPECT_EQ(B().Caption(B().lblPoint[p]), "0");
        for (int c = 0; c < 25; ++c) EXPECT_FALSE(Showing(B().picCard[c]));
        EXPECT_TRUE(Showing(B().picStatus[0]));
        EXPECT_FALSE(Showing(B().picStatus[3]));
        EXPECT_EQ(S().phase, PhasePreparing);
    });
    ClickOn(B().cmdOk);
    EXPECT_EQ(S().phase, PhaseKeepChoice);
    EXPECT_EQ(S().deckPos, 24);
}

TEST(CpuKeep, TakesTheMostHeldKindAndDrawsOnlyAmongSmallTies) {
    struct Case {
        std::array<int16_t, 5> row;
        float u;
        int16_t expected;
        std::size_t draws;
    };
    const Case cases[] = {
        {{2, 2, 2, 0, 0}, 0.0f, 0, 1}, {{2, 2, 2, 0, 0}, 0.5f, 1, 1}, {{2, 2, 2, 0, 0}, 0.9f, 2, 1},
        {{4, 1, 1, 0, 0}, 0.9f, 0, 0}, {{0, 1, 1, 1, 3}, 0.9f, 4, 1}, {{0, 0, 0, 0, 6}, 0.9f, 4, 0},
    };
    for (const Case& c : cases) {
        FixedRandom rng({c.u});
        EXPECT_EQ(cpu::ChooseCpuKeep(c.row, rng), c.expected);
        EXPECT_EQ(rng.Consumed(), c.draws);
    }
}

}  // namespace
}  // namespace nibble::testing
