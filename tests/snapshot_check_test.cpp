// SPDX-License-Identifier: MIT
// A snapshot that play could not have reached is refused, with its reason.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "game/Game.h"
#include "game/Snapshot.h"
#include "host/VirtualHost.h"
#include "tools/sim/Autoplayer.h"

namespace nibble {
namespace {

// A snapshot of each rest phase, from seeded games played by the fixed player;
// the Target and Action one after others have laid theirs face down.
const std::map<int16_t, GameSnapshot>& RestsByPhase() {
    // Built on the first call only. Seeds 1 to 39 are played through their first generation until
    // five phases are found, and try_emplace keeps the first snapshot of each phase. A YourChoice
    // rest counts only once pickCount is above 0.
    static const std::map<int16_t, GameSnapshot> rests = [] {
        std::map<int16_t, GameSnapshot> found;
        for (uint32_t seed = 1; found.size() < 5 && seed < 40; ++seed) {
            VirtualHost host;
            SeededRandom rng(seed);
            Game game(host, rng);
            Autoplayer player(game);
            game.Form_Load();
            const PointF start = game.Screen().Centre(game.Screen().cmdStart);
            game.ClickAt(start.x, start.y);
            // Play goes on only while Generation() returns 1, so every rest comes from the first
            // game of its seed.
            while (game.Generation() == 1) {
                const GameState& s = game.State();
                if (s.phase != PhaseYourChoice || s.pickCount > 0)
                    found.try_emplace(s.phase, game.Snapshot());
                player.Step();
            }
        }
        return found;
    }();
    return rests;
}

const GameSnapshot& Rest(int16_t phase) {
    const auto found = RestsByPhase().find(phase);
    EXPECT_NE(found, RestsByPhase().end()) << "no rest in phase " << phase;
    return found->second;
}

// A default Board gives each name and index its position in the snapshot's element list. Names
// without an index, such as picTitle, pass -1.
ElementLook& Look(GameSnapshot& s, std::string_view name, int index = -1) {
    static const Board layout;
    return s.elements[layout.Find(name, index)];
}

// All five rests must pass, so any fault found in the next test comes from its edit.
TEST(SnapshotChecks, PassEveryRestOfPlay) {
    ASSERT_EQ(RestsByPhase().size(), 5u);
    for (const auto& [phase, snapshot] : RestsByPhase()) {
        const auto fault = CheckSnapshot(snapshot);
        EXPECT_FALSE(fault.has_value()) << "phase " << phase << ": " << *fault;
    }
}

// The reason is matched as a substring of the fault text.
struct Edit {
    const char* what;
    int16_t phase;
    std::function<void(GameSnapshot&)> edit;
    const char* reason;  // a part of the reason given
};

TEST(SnapshotChecks, RefuseWhatPlayCouldNotReach) {
    // Each edit changes one thing in a copy of a reachable rest: state fields out of range, counts
    // that disagree with the deck or the deal, seat levels, the random state (all words zero, or
    // next past kWords), and element looks. A NaN top also counts as out of place.
    const Edit edits[] = {
        {"a phase that runs", PhaseYourTurn, [](auto& s) { s.state.phase = PhaseCpuTurn; },
         "does not wait"},
        {"the title asked for", PhaseYourTurn, [](auto& s) { s.state.abortFlag = -1; },
         "abortFlag"},
        {"a fifth player", PhaseYourTurn, [](auto& s) { s.state.currentPlayer = 4; },
         "currentPlayer"},
        {"a fifth chooser", PhaseYourChoice, [](auto& s) { s.state.pickCount = 4; }, "pickCount"},
        {"a pool past its end", PhaseYourTurn, [](auto& s) { s.state.deckPos = 101; }, "deckPos"},
        {"a sixth kind in the deck", PhaseYourTurn, [](auto& s) { s.state.deck[99] = 5; },
         "kind 5"},
        {"a deck of other kinds", PhaseYourTurn,
         [](auto& s) { s.state.deck[99] = static_cast<int16_t>((s.state.deck[99] + 1) % 5); },
         "the deck holds"},
        {"a negative count", PhaseYourTurn, [](auto& s) { s.state.cardCount[7] = -1; }, "holds -1"},
        {"a card from nowhere", PhaseYourTurn, [](auto& s) { ++s.state.cardCount[FieldCell(2)]; },
         "more cards than the deck gave"},
        {"two keep cards", PhaseYourTurn,
         [](auto& s) {
             // When Cell(2, 0) is marked, Cell(2, 1) is marked too; otherwise Cell(2, 0) is
             // marked, so player 2 ends with two keep cards either way.
             const int kept = s.state.keepMark[Cell(2, 0)] == 1 ? 0 : 1;
             s.state.keepMark[Cell(2, 1 - kept)] = 1;
         },
         "keeps 2"},
        {"a keep card on the Field", PhaseYourTurn, [](auto& s) { s.state.keepMark[22] = 1; },
         "keepMark of cell 22"},
        {"the human keeps before choosing", PhaseKeepChoice,
         [](auto& s) { s.state.keepMark[0] = 1; }, "keeps 1"},
        {"a Target of no kind", PhaseYourChoice, [](auto& s) { s.state.chosenTarget[2] = 5; },
         "Target of player 2"},
        {"a planned Target of no kind", PhaseYourTurn, [](auto& s) { s.state.cpuTarget[1] = -1; },
         "Target of player 1"},
        {"a third Action", PhaseYourChoice, [](auto& s) { s.state.chosenAction[1] = 2; },
         "Action of player 1"},
        {"the unused Target", PhaseYourTurn, [](auto& s) { s.state.chosenTarget[4] = 1; },
         "fifth Target"},
        {"four kinds planned", PhaseYourTurn,
         [](auto& s) {
             // Four of the five plan entries are set to 1.
             s.state.fieldPlan = {1, 1, 1, 1, 0};
         },
         "more than three"},
        {"another deal", PhaseKeepChoice,
         [](auto& s) {
             // One card moves from cell 0 (or from cell 1 when cell 0 is empty) to the next cell,
             // so the total is unchanged but the counts differ from the deal.
             const int from = s.state.cardCount[0] > 0 ? 0 : 1;
             --s.state.cardCount[from];
             ++s.state.cardCount[from + 1];
         },
         "other cards than the deal"},
        {"a plan before the first turn", PhaseKeepChoice, [](auto& s) { s.state.cpuAction[2] = 1; },
         "before the first turn"},
        {"an end with cards in the pool", PhaseGameOver, [](auto& s) { s.state.deckPos = 99; },
         "cards in the pool"},
        {"the human at a computer's level", PhaseYourTurn,
         [](auto& s) { s.levels[0] = Level::Strong; }, "the human's seat"},
        {"a level of no kind", PhaseYourTurn, [](auto& s) { s.levels[2] = static_cast<Level>(3); },
         "no known level"},
        {"a stuck twister", PhaseYourTurn, [](auto& s) { s.random.twister.words.fill(0); },
         "random state"},
        {"a twister past its block", PhaseYourTurn,
         [](auto& s) { s.random.twister.next = Twister::kWords + 1; }, "random state"},
        {"a missing element", PhaseYourTurn, [](auto& s) { s.elements.pop_back(); }, "elements"},
        {"the title over the table", PhaseYourTurn,
         [](auto& s) { Look(s, "picTitle").visible = true; }, "title"},
        {"a panel hidden", PhaseYourTurn, [](auto& s) { Look(s, "Picture3", 1).visible = false; },
         "Picture3(1) is hidden"},
        {"a card moved", PhaseYourTurn, [](auto& s) { Look(s, "picCard", 3).left += 15; },
         "out of its place"},
        {"a flying card far away", PhaseYourTurn,
         [](auto& s) { Look(s, "picBuf", 4).top = std::nanf(""); }, "out of its place"},
        {"another picture", PhaseYourTurn,
         [](auto& s) { Look(s, "picCard", 3).picture = Picture::Kind0; }, "another picture"},
        {"a banner as a flying card", PhaseYourTurn,
         [](auto& s) { Look(s, "picBuf", 4).picture = Picture::Banner1; }, "another picture"},
        {"an unknown picture", PhaseYourTurn,
         [](auto& s) { Look(s, "picRev", 1).picture = static_cast<Picture>(200); },
         "unknown picture"},
        {"a renamed player", PhaseYourChoice,
         [](auto& s) { Look(s, "lblName", 1).caption = "Com9"; }, "reads otherwise"},
        {"a count that is no number", PhaseYourTurn,
         [](auto& s) { Look(s, "lblPool").caption = "1e3"; }, "does not read a count"},
        {"a stale count", PhaseYourTurn,
         [](auto& s) {
             // Every label of a non-empty cell reads one more than its count in the state.
             for (int c = 0; c < kCells; ++c)
                 if (s.state.cardCount[c] > 0)
                     Look(s, "lblCard", c).caption = std::to_string(s.state.cardCount[c] + 1);
         },
         "reads"},
        {"another status line", PhaseYourTurn,
         [](auto& s) { Look(s, "lblFoot").caption = "ゲームが終了しました。"; }, "status line"},
        {"no button to go on", PhaseFieldSelect, [](auto& s) { Look(s, "cmdOk").visible = false; },
         "cmdOk"},
        {"two banners", PhaseYourTurn, [](auto& s) { Look(s, "picStatus", 3).visible = true; },
         "2 banners"},
        {"a computer's keep card open", PhaseYourTurn,
         [](auto& s) { Look(s, "picRev", 2).picture = Picture::Kind1; }, "lies open"},
        {"a choice face up", PhaseYourChoice,
         [](auto& s) {
             // Only the computers' Target pictures that show are turned to a kind picture.
             for (int p = 1; p < 4; ++p)
                 if (Look(s, "picTarget", p).visible)
                     Look(s, "picTarget", p).picture = Picture::Kind2;
         },
         "face up"},
    };
    // Rest returns a const reference, so each edit works on its own copy. An edit the check lets
    // pass is a failure, and its reason is not compared.
    for (const Edit& e : edits) {
        GameSnapshot snapshot = Rest(e.phase);
        e.edit(snapshot);
        const auto fault = CheckSnapshot(snapshot);
        if (!fault) {
            ADD_FAILURE() << e.what << ": passed";
            continue;
        }
        EXPECT_NE(fault->find(e.reason), std::string::npos) << e.what << ": " << *fault;
    }
}

}  // namespace
}  // namespace nibble
