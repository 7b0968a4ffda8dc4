// SPDX-License-Identifier: MIT
#include "GameFixture.h"

namespace nibble::testing {
namespace {

// A table in play: the title hidden and every cell drawn from the counts.
class Rules : public GameFixture {
protected:
    // Puts the counts into the game's state and makes the board agree with them. Each cell's
    // caption becomes its count, and its picture, count label and x label are visible only for a
    // count above zero, so a cell holding 0 starts hidden. The title is hidden and every flying
    // picture put away, so each test starts from a table with nothing in flight.
    void Lay(const std::array<int16_t, 25>& counts) {
        MutableState().cardCount = counts;
        B().Hide(B().picTitle);
        for (int c = 0; c < 25; ++c) {
            B().SetCaption(B().lblCard[c], std::to_string(counts[c]));
            for (ElementId e : {B().picCard[c], B().lblCard[c], B().lblX[c]})
                B().SetVisible(e, counts[c] > 0);
        }
        for (ElementId buf : B().picBuf) B().Hide(buf);
    }
    // Reports whether a cell's picture is visible and also checks that its count label and x label
    // match it, naming the cell on a mismatch, so one call asserts that the three stay in step.
    bool CellShown(int c) {
        const bool shown = Showing(B().picCard[c]);
        EXPECT_EQ(Showing(B().lblCard[c]), shown) << c;
        EXPECT_EQ(Showing(B().lblX[c]), shown) << c;
        return shown;
    }
};

TEST_F(Rules, MoveCardsNeverTakesMoreThanTheSourceHolds) {
    std::array<int16_t, 25> counts{};
    counts[Cell(2, 3)] = 1;
    counts[Cell(0, 3)] = 2;
    counts[FieldCell(1)] = 4;
    Lay(counts);
    // Asks for 3 from a cell holding 1: only that 1 moves, so the destination goes from 2 to 3 and
    // the emptied source is hidden; one move advances the host clock by 600.
    game_.MoveCards(Cell(2, 3), Cell(0, 3), 3);
    EXPECT_EQ(S().cardCount[Cell(2, 3)], 0);
    EXPECT_EQ(S().cardCount[Cell(0, 3)], 3);
    EXPECT_FALSE(CellShown(Cell(2, 3)));
    EXPECT_EQ(B().Caption(B().lblCard[Cell(0, 3)]), "3");
    EXPECT_EQ(host_.Now(), 600);

    // All 4 move into an empty cell, which becomes visible, while the field cell they left is
    // hidden.
    game_.MoveCards(FieldCell(1), Cell(1, 1), 4);
    EXPECT_EQ(S().cardCount[Cell(1, 1)], 4);
    EXPECT_TRUE(CellShown(Cell(1, 1)));
    EXPECT_FALSE(CellShown(FieldCell(1)));
    // The one flying card stays on the destination until the eat effect clears it.
    EXPECT_TRUE(Showing(B().picBuf[0]));
    EXPECT_EQ(B().Left(B().picBuf[0]), B().Left(B().picCard[Cell(1, 1)]));
}

TEST_F(Rules, EatEffectFliesOnlyShownEmptyFieldCellsAndAlwaysTakesFortySteps) {
    std::array<int16_t, 25> counts{};
    counts[FieldCell(1)] = 2;
    counts[FieldCell(3)] = 5;
    Lay(counts);
    for (int k : {0, 2, 4})
        B().Show(B().picCard[FieldCell(k)]);  // shown at 0, as once the pool is empty
    // Checked at 200, halfway through the effect: flying pictures appear only for field cells 0, 2
    // and 4, which were shown while holding 0, and cell 0 is already hidden; cell 1, which holds
    // cards, gets no flying picture.
    timed_.At(200, [this] {
        for (int k : {0, 2, 4}) EXPECT_TRUE(Showing(B().picBuf[k]));
        EXPECT_FALSE(Showing(B().picBuf[1]));
        EXPECT_FALSE(CellShown(FieldCell(0)));
    });
    game_.PlayEatEffect();
    // The first call ends at 400; afterwards only the emptied cells are hidden, the cells holding
    // cards stay shown, and every flying picture is put away.
    EXPECT_EQ(host_.Now(), 400);
    for (int k : {0, 2, 4}) EXPECT_FALSE(CellShown(FieldCell(k)));
    EXPECT_TRUE(CellShown(FieldCell(1)));
    EXPECT_TRUE(CellShown(FieldCell(3)));
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(Showing(B().picBuf[k]));

    game_.PlayEatEffect();  // nothing to eat, still forty pauses
    EXPECT_EQ(host_.Now(), 800);
    // The two calls make 80 waits together, 40 each, so the number of pauses does not depend on
    // how many cells fly.
    EXPECT_EQ(host_.WaitCount(), 80);
}

TEST_F(Rules, TheLastPoolCardHidesThePoolBeforeItFlies) {
    Lay({});
    // Position 99 is the last card of the deck, and that card is of kind 2.
    MutableState().deckPos = 99;
    MutableState().deck[99] = 2;
    for (ElementId e : {B().picPool, B().lblPool, B().lblPoolX}) B().Show(e);
    // By 100 the pool's picture and both of its labels are hidden, so the point checked finds
    // picShefu instead.
    timed_.At(100, [this] {
        EXPECT_FALSE(Showing(B().picPool));
        EXPECT_FALSE(Showing(B().lblPool));
        EXPECT_FALSE(Showing(B().lblPoolX));
        EXPECT_EQ(B().ElementAt(4680 + 300, 4320 + 100), B().picShefu);
    });
    game_.DrawFromPool();
    // The draw leaves deckPos at 100 and the pool count at "0"; every field cell is shown, and
    // only the drawn kind's cell, 2, reads "1".
    EXPECT_EQ(S().deckPos, 100);
    EXPECT_EQ(B().Caption(B().lblPool), "0");
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(CellShown(FieldCell(k)));
        EXPECT_EQ(B().Caption(B().lblCard[FieldCell(k)]), k == 2 ? "1" : "0");
    }
}

TEST_F(Rules, AnEmptyPoolAddsTheChosenKindFromThePoolsPlace) {
    std::array<int16_t, 25> counts{};
    counts[FieldCell(4)] = kCountLimit;
    Lay(counts);
    MutableState().deckPos = 100;
    MutableState().currentPlayer = 2;
    // Every player holds nothing: every weight is 1, two entries a kind; 0.95 picks kind 4.
    FixedRandom fixed({0.95f});
    // A separate Game is built on a FixedRandom so the choice uses the one given value, and the
    // fixture's state is copied into it before the draw.
    Game game(host_, fixed);
    game.State() = S();
    game.DrawFromPool();
    EXPECT_EQ(game.State().cardCount[FieldCell(4)], kCountLimit);  // stops at the limit
    // Exactly one value is drawn for the choice, even though the chosen kind was already at the
    // limit.
    EXPECT_EQ(fixed.Consumed(), 1u);
}

// Com2 calls; the order is Com2, Com3, You, Com1. Field 4, 0, 3, 2, 0.
TEST_F(Rules, ResolvesTheWorkedExample) {
    std::array<int16_t, 25> counts{};
    counts[Cell(2, 0)] = 1;
    counts[Cell(3, 0)] = 2;
    counts[Cell(0, 0)] = 1;
    counts[FieldCell(0)] = 4;
    counts[FieldCell(2)] = 3;
    counts[FieldCell(3)] = 2;
    Lay(counts);
    GameState& s = MutableState();
    s.deckPos = 100;  // the game ends after this treat phase
    s.currentPlayer = 1;
    s.chosenTarget = {0, 2, 0, 0, 0};
    s.chosenAction = {ActionSnatch, ActionField, ActionField, ActionField};
    // Afterwards kind 0 reads You 5, Com2 2 and Com3 1, Com1 holds 3 of kind 2, and every field
    // cell is 0 and hidden.
    game_.ResolveTreat();
    EXPECT_EQ(S().cardCount[Cell(2, 0)], 2);
    EXPECT_EQ(S().cardCount[Cell(3, 0)], 1);
    EXPECT_EQ(S().cardCount[Cell(0, 0)], 5);
    EXPECT_EQ(S().cardCount[Cell(1, 2)], 3);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(S().cardCount[FieldCell(k)], 0);
        EXPECT_FALSE(CellShown(FieldCell(k)));
    }
    // Reveals 4 x 600, Com3's empty Target 600, four flights of 600, eat 400, scores 300, end 300.
    EXPECT_EQ(host_.Now(), 2400 + 600 + 2400 + 400 + 300 + 300);
    EXPECT_EQ(S().phase, PhaseGameOver);
    EXPECT_EQ(S().deckPos, 100);  // no draw at the end of the game
    // The end of the game brings up exactly one message, titled "Game End", and the OK button then
    // offers "Re Start".
    ASSERT_EQ(host_.Messages().size(), 1u);
    EXPECT_EQ(host_.Messages()[0].title, "Game End");
    EXPECT_EQ(B().Caption(B().cmdOk), "Re Start");
}

TEST_F(Rules, SnatchEdgeCases) {
    // One resolution per case: each player's kind-0 count before and after, each player's action
    // and target, and how many kind-0 cards lie on the Field.
    struct Case {
        const char* what;
        std::array<int16_t, 4> kind0;   // counts of kind 0, You..Com3, before
        std::array<int16_t, 4> action;  // You is the caller; order You, Com1, Com2, Com3
        std::array<int16_t, 4> target;
        std::array<int16_t, 4> expected;
        int16_t field0;
    };
    const Case cases[] = {
        {"all four take the Field: the caller gets it all",
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         {3, 0, 0, 0},
         3},
        {"equal counts snatch one", {0, 2, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}, {0, 2, 0, 0}, 0},
        {"equal counts snatch one from a Field taker",
         {2, 2, 0, 0},
         {0, 1, 0, 0},
         {0, 0, 1, 1},
         {1, 3, 0, 0},
         0},
        {"a victim holding one gives only one",
         {1, 0, 0, 0},
         {0, 1, 0, 0},
         {0, 0, 1, 1},
         {0, 1, 0, 0},
         0},
        {"two victims, the earlier first, then with the new count",
         {2, 2, 0, 0},
         {0, 0, 1, 0},
         {0, 0, 0, 1},
         {0, 1, 3, 0},
         0},
        {"no victim, nothing taken", {0, 0, 0, 4}, {0, 0, 0, 1}, {1, 1, 1, 0}, {0, 0, 0, 4}, 0},
    };
    // In "two victims" the expected counts follow the case name: Com2 first gains You's 2 cards,
    // then, now holding 2 like Com1, takes only 1, ending You 0, Com1 1, Com2 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<int16_t, 25> counts{};
        for (int p = 0; p < 4; ++p) counts[Cell(p, 0)] = c.kind0[p];
        counts[FieldCell(0)] = c.field0;
        counts[FieldCell(1)] = 1;
        // Each case lays its own counts, so the previous case's results do not carry over into the
        // cells checked.
        Lay(counts);
        GameState& s = MutableState();
        // deckPos 100 ends the game after resolving, so no draw changes the counts under test.
        s.deckPos = 100;
        s.currentPlayer = 3;  // the last chooser before the caller, You
        for (int p = 0; p < 4; ++p) {
            s.chosenTarget[p] = c.target[p];
            s.chosenAction[p] = c.action[p];
        }
        game_.ResolveTreat();
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(S().cardCount[Cell(p, 0)], c.expected[p]) << "player " << p;
    }
}

}  // namespace
}  // namespace nibble::testing
