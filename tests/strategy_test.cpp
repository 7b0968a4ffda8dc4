// SPDX-License-Identifier: MIT
// The engine: it sees only what the human sees, it decides the same on any
// number of threads, unwatched games play exactly as watched ones, and the arena
// prints its lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <type_traits>

#include "game/Game.h"
#include "game/Snapshot.h"
#include "host/VirtualHost.h"
#include "strategy/Engine.h"
#include "strategy/FixedPolicy.h"
#include "strategy/HumanView.h"
#include "tools/arena/Arena.h"
#include "tools/sim/Autoplayer.h"

namespace nibble::strategy {
namespace {

struct Table {
    explicit Table(uint32_t seed) : rng(seed), game(host, rng) {
        game.Form_Load();
        game.Click(game.Screen().cmdStart);
    }
    VirtualHost host;
    SeededRandom rng;
    Game game;
};

void ExpectSameView(const HumanView& a, const HumanView& b) {
    EXPECT_EQ(a.phase, b.phase);
    EXPECT_EQ(a.currentPlayer, b.currentPlayer);
    EXPECT_EQ(a.pickCount, b.pickCount);
    EXPECT_EQ(a.rows, b.rows);
    EXPECT_EQ(a.computerRowsShown, b.computerRowsShown);
    EXPECT_EQ(a.ownKeep, b.ownKeep);
    EXPECT_EQ(a.ownTarget, b.ownTarget);
    EXPECT_EQ(a.ownAction, b.ownAction);
    EXPECT_EQ(a.deckPos, b.deckPos);
    EXPECT_EQ(a.seen, b.seen);
    EXPECT_EQ(a.revealedRows, b.revealedRows);
    EXPECT_EQ(a.shownScore, b.shownScore);
    EXPECT_EQ(a.plans, b.plans);
    EXPECT_EQ(a.planner, b.planner);
    EXPECT_EQ(a.planField, b.planField);
    EXPECT_EQ(a.revealedTarget, b.revealedTarget);
    EXPECT_EQ(a.revealedAction, b.revealedAction);
}

void ExpectSameDecision(const Decision& a, const Decision& b) {
    EXPECT_EQ(a.best, b.best);
    EXPECT_EQ(a.alternative, b.alternative);
    EXPECT_EQ(a.samples, b.samples);
    ASSERT_EQ(a.moves.size(), b.moves.size());
    for (std::size_t m = 0; m < a.moves.size(); ++m) {
        EXPECT_EQ(a.moves[m].soleWins, b.moves[m].soleWins);
        EXPECT_EQ(a.moves[m].sharedWins, b.moves[m].sharedWins);
    }
}

// Com1's keep card becomes a pool card of another kind, its deal changed to match.
void SwapComOneKeep(GameState& s) {
    for (int a = 0; a < kKinds; ++a) {
        if (s.keepMark[Cell(1, a)] == 0) continue;
        for (int j = s.deckPos; j < kDeckSize; ++j) {
            const int16_t b = s.deck[j];
            for (int i = 6; i < 12 && b != a; ++i) {
                if (s.deck[i] != a) continue;
                s.deck[i] = b;
                s.deck[j] = static_cast<int16_t>(a);
                s.keepMark[Cell(1, a)] = 0;
                s.keepMark[Cell(1, b)] = 1;
                return;
            }
        }
    }
}

// The same game with what the human cannot see changed: the pool's order, a
// computer's keep card and the computers' plans.
GameState WithOtherHiddenCards(GameState s) {
    std::reverse(s.deck.begin() + s.deckPos, s.deck.end());
    SwapComOneKeep(s);
    for (int p = 1; p < kPlayers; ++p) {
        s.cpuTarget[p] = static_cast<int16_t>((s.cpuTarget[p] + 1) % kKinds);
        s.cpuAction[p] = static_cast<int16_t>(1 - s.cpuAction[p]);
    }
    return s;
}

TEST(HumanViewTest, HoldsNothingTheHumanCannotSee) {
    // The type: no deck, no keep marks, no plans of the computers.
    static_assert(!std::is_base_of_v<GameState, HumanView>);
    static_assert(sizeof(HumanView::rows) == sizeof(GameState::cardCount));
    EngineSettings settings;
    settings.samples = 6;
    settings.seed = 9;
    // Rests of one game: the keep choice, the first turns and a treat phase.
    Table table(31);
    for (int rest = 0; rest < 40 && table.game.State().phase != PhaseGameOver; ++rest) {
        if (table.game.State().phase != PhaseKeepChoice) {
            // Another game at this rest, its table made from what its rest shows.
            Table other(31);
            GameSnapshot snapshot = table.game.Snapshot();
            snapshot.state = WithOtherHiddenCards(snapshot.state);
            ASSERT_TRUE(other.game.Restore(snapshot));
            const HumanView mine = ViewOf(table.game);
            const HumanView theirs = ViewOf(other.game);
            ExpectSameView(mine, theirs);
            if (rest % 8 == 1) ExpectSameDecision(Decide(mine, settings), Decide(theirs, settings));
        }
        Play(table.game, FixedMove(table.game));
    }
}

TEST(EngineTest, DecidesTheSameOnAnyNumberOfThreads) {
    Table table(5);
    for (int rest = 0; rest < 12; ++rest) Play(table.game, FixedMove(table.game));
    const HumanView view = ViewOf(table.game);
    EngineSettings settings;
    settings.samples = 10;
    settings.seed = 77;
    const Decision one = Decide(view, settings);
    EXPECT_EQ(one.samples, 10);
    EXPECT_GE(one.moves.size(), 2u);
    for (int threads : {2, 3}) {
        settings.threads = threads;
        ExpectSameDecision(one, Decide(view, settings));
    }
    // Off the game's thread, on a copy of the view, while the game goes on.
    auto later = DecideInBackground(view, settings);
    Play(table.game, FixedMove(table.game));
    ExpectSameDecision(one, later.get());
}

TEST(EngineTest, ChoosesAMoveTheGameTakes) {
    Table table(12);
    EngineSettings settings;
    settings.samples = 4;
    int decisions = 0;
    while (table.game.State().phase != PhaseGameOver) {
        const Decision d = Decide(ViewOf(table.game), settings);
        ASSERT_FALSE(d.moves.empty()) << "phase " << table.game.State().phase;
        const GameState before = table.game.State();
        Apply(table.game, d.best);
        // Every move ends the rest: the game goes on to another one.
        const GameState& after = table.game.State();
        EXPECT_TRUE(after.phase != before.phase || after.deckPos != before.deckPos ||
                    after.cardCount != before.cardCount)
            << Describe(d.best);
        ++decisions;
    }
    EXPECT_GT(decisions, 10);
}

// The hint names the best move and the runner-up with the share of sampled games
// won alone after each: the suggested move never reads worse than the other one
// named, nor than any move left unnamed, at any rest of a few games.
TEST(EngineTest, SuggestedMoveNeverReadsWorseThanTheRunnerUp) {
    EngineSettings settings;
    settings.samples = 80;
    int compared = 0;
    for (const uint32_t seed : {3u, 8u}) {
        Table table(seed);
        while (table.game.State().phase != PhaseGameOver) {
            const Decision d = Decide(ViewOf(table.game), settings);
            if (d.moves.size() > 1) {
                const auto rated = [&](const Move& m) {
                    return std::ranges::find(d.moves, m, &RatedMove::move)->soleWins;
                };
                EXPECT_EQ(d.bestWins, rated(d.best));
                EXPECT_EQ(d.alternativeWins, rated(d.alternative));
                EXPECT_NE(d.best, d.alternative);
                for (const RatedMove& r : d.moves) {
                    EXPECT_GE(d.bestWins, r.soleWins)
                        << Describe(d.best) << " / " << Describe(r.move);
                    if (r.move != d.best) {
                        EXPECT_GE(d.alternativeWins, r.soleWins);
                    }
                }
                ++compared;
            }
            Apply(table.game, d.best);
        }
    }
    EXPECT_GT(compared, 20);
}

// Unwatched games skip the flights and waits only: the same seed ends every game
// on the same table as a watched game clicked through the Board.
TEST(UnwatchedGameTest, EndsEveryGameAsAWatchedGame) {
    Table watched(2026);
    Table unwatched(2026);
    unwatched.game.SetUnwatched(true);
    Autoplayer player(watched.game);
    const int64_t dealt = unwatched.host.Now();  // the first deal was still watched
    for (int g = 0; g < 30; ++g) {
        if (g > 0) {
            player.Step();
            unwatched.game.Click(unwatched.game.Screen().cmdOk);
        }
        while (watched.game.State().phase != PhaseGameOver) player.Step();
        PlayToEnd(unwatched.game);
        ASSERT_EQ(watched.game.State().cardCount, unwatched.game.State().cardCount) << "game " << g;
        ASSERT_EQ(watched.game.State().keepMark, unwatched.game.State().keepMark);
        EXPECT_EQ(watched.host.TakeMessages()[0].text, unwatched.host.TakeMessages()[0].text);
    }
    EXPECT_EQ(unwatched.host.Now(), dealt);  // no time passed since
}

TEST(ArenaTest, PrintsItsLines) {
    std::string error;
    const auto options = arena::ParseArena(
        {"--games", "2", "--seed", "3", "--you", "engine", "--playouts", "2", "--threads", "2"},
        error);
    ASSERT_TRUE(options) << error;
    const std::string report = arena::Report(*options, arena::RunArena(*options));
    const std::regex seat(
        "seat (You|Com1|Com2|Com3) sole [01]\\.\\d{3} shared [01]\\.\\d{3} ci95 \\d\\.\\d{3} "
        "mean_score \\d+\\.\\d");
    std::istringstream lines(report);
    std::vector<std::string> line;
    for (std::string l; std::getline(lines, l);) line.push_back(l);
    ASSERT_EQ(line.size(), 8u) << report;
    EXPECT_EQ(line[0], "games 2");
    EXPECT_EQ(line[1], "seed 3");
    EXPECT_EQ(line[2], "you engine");
    for (int i = 3; i < 7; ++i) EXPECT_TRUE(std::regex_match(line[i], seat)) << line[i];
    EXPECT_TRUE(
        std::regex_match(line[7], std::regex("decision_ms median \\d+\\.\\d p95 \\d+\\.\\d")))
        << line[7];

    // The computers' own rules in the human's seat play whole games, the same for a seed.
    const auto classic =
        arena::ParseArena({"--games", "20", "--seed", "3", "--you", "classic"}, error);
    ASSERT_TRUE(classic) << error;
    const std::string classicReport = arena::Report(*classic, arena::RunArena(*classic));
    EXPECT_NE(classicReport.find("\nyou classic\n"), std::string::npos) << classicReport;
    EXPECT_EQ(classicReport, arena::Report(*classic, arena::RunArena(*classic)));

    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--games", "0"},
                                                  {"--you", "someone"},
                                                  {"--seed"},
                                                  {"--opponents", "others"}})
        EXPECT_FALSE(arena::ParseArena(wrong, error)) << wrong[0];
}

}  // namespace
}  // namespace nibble::strategy
