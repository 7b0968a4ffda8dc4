// SPDX-License-Identifier: MIT
#include "game/Clickable.h"

#include <algorithm>
#include <set>

#include "GameFixture.h"
#include "tools/script/JsonState.h"
#include "tools/sim/Autoplayer.h"

namespace nibble::testing {
namespace {

bool Listed(const std::vector<ElementId>& list, ElementId id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// All a click could change: the state the game keeps and everything on screen.
std::string Snapshot(const Game& game) {
    const GameState& s = game.State();
    script::Json json = script::VisibleElementsJson(game.Screen());
    json["state"] = {s.phase,    s.currentPlayer, s.pickCount,    s.deckPos,   s.cardCount,
                     s.keepMark, s.chosenTarget,  s.chosenAction, s.fieldPlan, s.abortFlag};
    return json.dump();
}

// Whole games by a fixed policy: wherever the game rests, each listed element
// shows and takes the click at its centre (itself or its frame), and a click
// on any other element on show changes nothing at all.
TEST(ClickableElementsTest, ListsExactlyWhatAClickActsOnWhereverTheGameRests) {
    for (uint32_t seed : {2026u}) {
        Table<SeededRandom> table(seed);
        Game& game = table.game;
        const Board& b = game.Screen();
        Autoplayer player(game);
        std::set<int> phasesSeen;
        table.ClickOn(b.cmdStart);
        for (int clicks = 0; clicks < 400 && game.State().phase != PhaseGameOver; ++clicks) {
            const std::vector<ElementId> listed = ClickableElements(game.State(), b);
            phasesSeen.insert(game.State().phase);
            for (ElementId id : listed) {
                ASSERT_TRUE(b.IsShowing(id)) << b[id].name;
                const PointF c = b.Centre(id);
                const ElementId hit = b.ElementAt(c.x, c.y);
                EXPECT_TRUE(hit == id || (hit != kNoElement && b[hit].parent == id))
                    << b[id].name << " is under " << (hit == kNoElement ? "nothing" : b[hit].name);
            }
            const std::string before = Snapshot(game);
            std::set<ElementId> tried;
            for (auto id = static_cast<ElementId>(0);
                 id < static_cast<ElementId>(b.Elements().size()); ++id) {
                const PointF c = b.Centre(id);
                const ElementId hit = b.ElementAt(c.x, c.y);
                // Labels and containers have no handler; pictures and buttons are tried.
                if (hit == kNoElement || b[hit].kind == ElementKind::Label ||
                    b[hit].kind == ElementKind::Container || Listed(listed, hit) ||
                    Listed(listed, b[hit].parent) || !tried.insert(hit).second)
                    continue;
                Game trial = game;
                trial.ClickAt(c.x, c.y);
                EXPECT_EQ(Snapshot(trial), before)
                    << "a click on " << b[hit].name << " acted in phase " << game.State().phase;
            }
            ASSERT_TRUE(player.Step());
        }
        EXPECT_EQ(game.State().phase, PhaseGameOver);
        EXPECT_TRUE(phasesSeen.contains(PhaseKeepChoice) && phasesSeen.contains(PhaseYourTurn) &&
                    phasesSeen.contains(PhaseYourChoice))
            << "seed " << seed;
    }
}

TEST(ClickableElementsTest, ListsInReadingOrderPerPhase) {
    Table<SeededRandom> table(7);
    Game& game = table.game;
    const Board& b = game.Screen();
    EXPECT_EQ(ClickableElements(game.State(), b), (std::vector<ElementId>{b.cmdStart, b.cmdEnd}));

    table.ClickOn(b.cmdStart);
    ASSERT_EQ(game.State().phase, PhaseKeepChoice);
    std::vector<ElementId> keep;
    for (int k = 0; k < kKinds; ++k)
        if (game.State().cardCount[k] > 0) keep.push_back(b.picCard[k]);
    keep.push_back(b.cmdOk);
    EXPECT_EQ(ClickableElements(game.State(), b), keep);

    table.ClickOn(b.cmdOk);
    ASSERT_EQ(game.State().phase, PhaseYourTurn);
    EXPECT_EQ(ClickableElements(game.State(), b), (std::vector<ElementId>{b.picPool, b.cmdOk}));

    // Down to the pool's last card, the Field cards take clicks too, row by row.
    game.State().deckPos = kDeckSize - 1;
    std::vector<ElementId> lastCard;
    for (int k = 0; k < kKinds; ++k)
        if (b.IsShowing(b.picCard[FieldCell(k)])) lastCard.push_back(b.picCard[FieldCell(k)]);
    lastCard.push_back(b.picPool);
    lastCard.push_back(b.cmdOk);
    std::stable_sort(lastCard.begin(), lastCard.end(), [&b](ElementId x, ElementId y) {
        return b.WindowRect(x).top < b.WindowRect(y).top;
    });
    EXPECT_EQ(ClickableElements(game.State(), b), lastCard);

    // While a computer plays, nothing takes a click, cmdOk included.
    game.State().phase = PhaseCpuTurn;
    EXPECT_TRUE(ClickableElements(game.State(), b).empty());

    game.Menu_Click(0);
    EXPECT_EQ(ClickableElements(game.State(), b), (std::vector<ElementId>{b.cmdStart, b.cmdEnd}));
}

}  // namespace
}  // namespace nibble::testing
