// SPDX-License-Identifier: MIT
#include <algorithm>

#include "GameFixture.h"
#include "game/KeyboardFocus.h"
#include "tools/sim/Autoplayer.h"

namespace nibble::testing {
namespace {

// A game with the keyboard focus following it as the table does between events.
struct FocusedTable : Table<SeededRandom> {
    explicit FocusedTable(uint32_t seed) : Table(seed), focus(game.Screen()) { Follow(); }

    FocusChain Chain() const { return FocusChainNow(game.State(), game.Screen()); }
    void Follow() { focus.Follow(Chain()); }
    void Tab(int step = 1) { focus.MoveAlongChain(Chain(), step); }
    // Space or Enter: a click on the focused element, then the game at rest again.
    void Enter() {
        const ElementId focused = focus.Focused();
        ASSERT_NE(focused, kNoElement);
        focus.Clicked(Chain(), focused);
        ClickOn(focused);
        Follow();
    }

    KeyboardFocus focus;
};

TEST(KeyboardFocusTest, TheGamePutsTheFocusWhereAClickCanBeTakenBackOrIsTheTurnsOwnMove) {
    FocusedTable t(7);
    const Board& b = t.B();
    EXPECT_EQ(t.focus.Focused(), b.cmdStart);

    t.Enter();
    ASSERT_EQ(t.game.State().phase, PhaseKeepChoice);
    // A card to frame, not OK, whose click cannot be taken back.
    EXPECT_EQ(b[t.focus.Focused()].baseName, "picCard");

    while (t.focus.Focused() != b.cmdOk) t.Tab();
    t.Enter();
    ASSERT_EQ(t.game.State().phase, PhaseYourTurn);
    EXPECT_EQ(b.Caption(b.cmdOk), "Treat Me!");
    EXPECT_EQ(t.focus.Focused(), b.picPool);  // never on "Treat Me!" after OK
    t.Tab();
    EXPECT_EQ(t.focus.Focused(), b.cmdOk);  // one Tab away
    t.Tab(-1);

    // With the pool gone, the first Field kind.
    t.game.State().deckPos = kDeckSize;
    t.game.Screen().Hide(b.picPool);
    t.Follow();
    const std::vector<ElementId> chain = t.Chain().elements;
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(t.focus.Focused(), chain.front());
    EXPECT_EQ(b[t.focus.Focused()].baseName, "picCard");
}

// While the kept card flies to its place, nothing takes a click: the focus has
// nowhere to jump to before the turn opens on the pool.
TEST(KeyboardFocusTest, NothingTakesTheFocusWhileTheKeptCardFlies) {
    FocusedTable t(7);
    t.Enter();
    while (t.focus.Focused() != t.B().cmdOk) t.Tab();
    std::vector<ElementId> seen;
    int16_t phaseThen = PhaseIdle;
    t.timed.At(t.host.Now() + 100, [&] {
        phaseThen = t.game.State().phase;
        t.Follow();
        seen.push_back(t.focus.Focused());
    });
    t.Enter();
    EXPECT_EQ(phaseThen, PhaseKeepChoice);  // inside the flight
    EXPECT_EQ(seen, std::vector<ElementId>{kNoElement});
    EXPECT_EQ(t.focus.Focused(), t.B().picPool);
}

// Whole games: wherever the game rests, the focus is on an element that takes a
// click, and never on cmdOk while anything else takes one.
TEST(KeyboardFocusTest, FocusIsNeverPlacedOnOkWhenAnythingElseTakesAClick) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        FocusedTable t(seed);
        const Board& b = t.B();
        Autoplayer player(t.game);
        t.Enter();
        for (int steps = 0; steps < 600 && t.game.State().phase != PhaseGameOver; ++steps) {
            const FocusChain chain = t.Chain();
            if (chain.elements.empty()) {
                EXPECT_EQ(t.focus.Focused(), kNoElement);
            } else {
                EXPECT_TRUE(chain.Has(t.focus.Focused())) << "phase " << chain.phase;
                if (chain.elements.size() > 1) {
                    EXPECT_NE(t.focus.Focused(), b.cmdOk) << "phase " << chain.phase;
                }
            }
            ASSERT_TRUE(player.Step());
            t.Follow();
        }
        EXPECT_EQ(t.game.State().phase, PhaseGameOver) << "seed " << seed;
    }
}

class KeyboardFocusChainTest : public ::testing::Test {
protected:
    KeyboardFocusChainTest() : focus_(board_) {
        board_.Hide(board_.picTitle);
        for (int k = 0; k < kKinds; ++k) field_.push_back(board_.picCard[FieldCell(k)]);
    }
    FocusChain Chain(std::vector<ElementId> elements) const {
        return {PhaseFieldSelect, std::move(elements)};
    }
    FocusChain Field() const {
        std::vector<ElementId> chain = field_;
        chain.push_back(board_.cmdOk);
        std::stable_sort(chain.begin(), chain.end(), [this](ElementId a, ElementId b) {
            return board_.WindowRect(a).top < board_.WindowRect(b).top;
        });
        return Chain(chain);
    }

    Board board_;
    KeyboardFocus focus_;
    std::vector<ElementId> field_;
};

TEST_F(KeyboardFocusChainTest, TabGoesRoundTheChainBothWays) {
    const FocusChain chain = Field();
    focus_.Follow(chain);
    ASSERT_EQ(focus_.Focused(), field_[0]);
    const auto n = chain.elements.size();
    for (std::size_t i = 1; i <= 2 * n; ++i) {
        focus_.MoveAlongChain(chain, 1);
        EXPECT_EQ(focus_.Focused(), chain.elements[i % n]);
    }
    focus_.MoveAlongChain(chain, -1);
    EXPECT_EQ(focus_.Focused(), chain.elements[n - 1]);
}

TEST_F(KeyboardFocusChainTest, ArrowsGoToTheNearestElementThatWayOrStay) {
    const FocusChain chain = Field();
    focus_.Follow(chain);
    focus_.MoveTowards(chain, -1, 0);  // nothing left of the first Field card
    EXPECT_EQ(focus_.Focused(), field_[0]);
    focus_.MoveTowards(chain, 1, 0);
    EXPECT_EQ(focus_.Focused(), field_[1]);
    focus_.MoveTowards(chain, 0, 1);
    EXPECT_GT(board_.Centre(focus_.Focused()).y, board_.Centre(field_[1]).y);
    focus_.MoveTowards(chain, 0, -1);
    EXPECT_EQ(focus_.Focused(), field_[1]);
}

TEST_F(KeyboardFocusChainTest, FocusReturnsToThePlayersChoiceWhenItTakesAClickAgain) {
    const FocusChain chain = Field();
    focus_.Follow(chain);
    focus_.MoveAlongChain(chain, 1);
    focus_.MoveAlongChain(chain, 1);
    const ElementId chosen = focus_.Focused();

    std::vector<ElementId> without = chain.elements;
    std::erase(without, chosen);
    focus_.Follow(Chain(without));
    EXPECT_EQ(focus_.Focused(), field_[0]);  // the safe default meanwhile
    std::vector<ElementId> back = chain.elements;
    std::erase(back, field_[0]);
    focus_.Follow(Chain(back));
    EXPECT_EQ(focus_.Focused(), chosen);

    // In another phase the choice is made: the focus starts afresh.
    focus_.Follow({PhaseYourChoice, chain.elements});
    EXPECT_EQ(focus_.Focused(), field_[0]);
    focus_.Follow({PhaseYourChoice, {}});
    EXPECT_EQ(focus_.Focused(), kNoElement);
}

TEST_F(KeyboardFocusChainTest, AClickOnAFrameFocusesItsCardAndAClickOnOkLeavesIt) {
    const FocusChain chain = Field();
    focus_.Follow(chain);
    focus_.Clicked(chain, board_.imgFieldSelect[3]);
    EXPECT_EQ(focus_.Focused(), field_[3]);
    focus_.Clicked(chain, board_.picCard[0]);  // a card that does not take a click now
    EXPECT_EQ(focus_.Focused(), field_[3]);
    focus_.Clicked(chain, board_.cmdOk);
    EXPECT_EQ(focus_.Focused(), kNoElement);
    focus_.Follow(chain);
    EXPECT_EQ(focus_.Focused(), field_[0]);
}

}  // namespace
}  // namespace nibble::testing
