// SPDX-License-Identifier: MIT
// The computers' levels: a Strong seat sees only what its seat has seen, every
// seat Classic plays the game unchanged, and the odds the engine weighs the
// computers' hidden cards and plans by are the computers' own rules' odds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <variant>

#include "cpu/CpuPlans.h"
#include "cpu/CpuSteps.h"
#include "cpu/KeepCard.h"
#include "game/Game.h"
#include "game/GameEvents.h"
#include "game/Snapshot.h"
#include "host/VirtualHost.h"
#include "rules/Scoring.h"
#include "strategy/Engine.h"
#include "strategy/FixedPolicy.h"
#include "strategy/HumanView.h"
#include "strategy/SeatEngine.h"
#include "tests/HiddenCards.h"
#include "tools/arena/Arena.h"

namespace nibble::strategy {
namespace {

void ExpectSameView(const PlayerView& a, const PlayerView& b) {
    EXPECT_EQ(a.seat, b.seat);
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

// A game restored from `game` as it stands with all that `seat` cannot see
// changed: a table of its own, made from what its rest shows that seat.
struct OtherTable {
    OtherTable(const Game& from, int seat) : game(host, rng) {
        GameSnapshot snapshot = from.Snapshot();
        snapshot.state = WithHiddenChanged(snapshot.state, seat);
        restored = this->game.Restore(snapshot);
    }
    VirtualHost host;
    SeededRandom rng{0};
    Game game;
    bool restored = false;
};

// Checks each seat's view, its seed and now and then its decision against a
// game that differs only in what the seat cannot see, each view from its own
// table; and that changing the hidden cards under a game leaves its views be.
struct FairnessCheck {
    EngineSettings settings{.seed = 5, .samples = 4, .budgetMs = 0, .threads = 1};
    int checks = 0;
    int decisions = 0;

    void Check(Game& game, int seat, const PlayerView& mine) {
        SCOPED_TRACE("seat " + std::to_string(seat) + " phase " + std::to_string(mine.phase) +
                     " deckPos " + std::to_string(mine.deckPos));
        const OtherTable other(game, seat);
        ASSERT_TRUE(other.restored);
        const PlayerView theirs = ViewOf(other.game, seat);
        ExpectSameView(mine, theirs);
        EXPECT_EQ(ViewSeed(mine, settings), ViewSeed(theirs, settings));
        // The game's own table does not look at the cards either.
        const GameState kept = game.State();
        game.State() = WithHiddenChanged(kept, seat);
        ExpectSameView(mine, ViewOf(game, seat));
        game.State() = kept;
        if (++checks % 5 != 1) return;
        ++decisions;
        if (seat == 0) {
            const Decision a = Decide(mine, settings);
            const Decision b = Decide(theirs, settings);
            EXPECT_EQ(a.best, b.best);
            ASSERT_EQ(a.moves.size(), b.moves.size());
            for (std::size_t m = 0; m < a.moves.size(); ++m)
                EXPECT_EQ(a.moves[m].soleWins, b.moves[m].soleWins);
        } else if (mine.phase == PhaseCpuTurn || mine.phase == PhaseCpuChoosing) {
            // The Strong seat's own way: the seat player, its seed from the view.
            EngineSeats a(settings);
            EngineSeats b(settings);
            a.Think(mine);
            b.Think(theirs);
            const auto noWait = [](double) {};
            EXPECT_EQ(a.Answer(noWait), b.Answer(noWait));
        }
    }
};

// Plays the Strong seats, checking the view each is handed when it begins to think.
class CheckingSeats : public SeatPlayer {
public:
    CheckingSeats(FairnessCheck& check, EngineSettings settings)
        : check_(check), seats_(settings) {}
    void Watch(Game* game) { game_ = game; }
    void Think(const PlayerView& view) override {
        check_.Check(*game_, view.seat, view);
        EXPECT_EQ(view.seat, game_->State().currentPlayer);
        seats_.Think(view);
    }
    std::optional<SeatMove> Answer(const std::function<void(double)>& waitMs) override {
        return seats_.Answer(waitMs);
    }

private:
    FairnessCheck& check_;
    EngineSeats seats_;
    Game* game_ = nullptr;
};

TEST(SeatViewTest, EverySeatDecidesOnlyOnWhatItHasSeen) {
    FairnessCheck check;
    CheckingSeats seats(check, check.settings);
    const std::array<SeatLevels, 3> tables = {
        kClassicTable, SeatLevels{Level::Classic, Level::Strong, Level::Strong, Level::Strong},
        SeatLevels{Level::Classic, Level::Gentle, Level::Strong, Level::Gentle}};
    for (const SeatLevels& levels : tables) {
        for (uint32_t seed : {31u, 5u, 12u}) {
            VirtualHost host;
            SeededRandom rng(seed);
            Game game(host, rng);
            seats.Watch(&game);
            game.SetLevels(levels);
            game.SetSeatPlayer(&seats);
            game.Form_Load();
            game.Click(game.Screen().cmdStart);
            // Every rest of the game, for every seat; the Strong seats at each of their decisions.
            while (game.State().phase != PhaseGameOver) {
                for (int seat = 0; seat < kPlayers; ++seat)
                    check.Check(game, seat, ViewOf(game, seat));
                Play(game, FixedMove(game));
            }
        }
    }
    EXPECT_GT(check.checks, 400);
    EXPECT_GT(check.decisions, 80);
}

// Every seat Classic: the same games to the card, whoever is ready to play a Strong seat.
TEST(LevelsTest, AllClassicPlaysTheGameUnchanged) {
    EngineSeats seats(EngineSettings{.seed = 1, .samples = 2});
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        std::array<GameState, 2> ends;
        for (int withSeats = 0; withSeats < 2; ++withSeats) {
            VirtualHost host;
            SeededRandom rng(seed);
            Game game(host, rng);
            game.SetUnwatched(true);
            if (withSeats == 1) {
                game.SetLevels(kClassicTable);
                game.SetSeatPlayer(&seats);
            }
            game.Form_Load();
            game.Click(game.Screen().cmdStart);
            PlayToEnd(game);
            ends[withSeats] = game.State();
        }
        EXPECT_EQ(ends[0].cardCount, ends[1].cardCount) << seed;
        EXPECT_EQ(ends[0].deck, ends[1].deck) << seed;
    }
}

// What the computers did over seeded games at one table of levels, the human
// playing the fixed policy: their calls of "Treat Me!" and their final scores.
struct LevelsTally : GameEvents {
    std::array<int, kPlayers> calls{};
    std::array<int, kPlayers> scores{};
    std::vector<std::array<int16_t, kCells>> ends;
    void Tell(const Fact& fact) override {
        if (const auto* called = std::get_if<fact::TreatCalled>(&fact)) ++calls[called->caller];
    }
    int ComputerCalls() const { return calls[1] + calls[2] + calls[3]; }
    int ComputerScores() const { return scores[1] + scores[2] + scores[3]; }
};

LevelsTally PlayAtLevels(const SeatLevels& levels, SeatPlayer* seats, uint32_t games) {
    LevelsTally tally;
    for (uint32_t seed = 1; seed <= games; ++seed) {
        VirtualHost host;
        SeededRandom rng(seed);
        Game game(host, rng);
        game.SetUnwatched(true);
        game.SetLevels(levels);
        game.SetSeatPlayer(seats);
        game.SetEvents(&tally);
        game.Form_Load();
        game.Click(game.Screen().cmdStart);
        PlayToEnd(game);
        for (int p = 0; p < kPlayers; ++p) tally.scores[p] += ScoreOf(game.State().cardCount, p);
        tally.ends.push_back(game.State().cardCount);
    }
    return tally;
}

// Gentle computers let most good Fields pass and choose their Target and Action
// less wisely: over the same seeded games they call far less often than the
// rules do, and end with fewer cards.
TEST(LevelsTest, GentleComputersCallLessAndScoreLessThanClassicOnes) {
    const LevelsTally classic = PlayAtLevels(kClassicTable, nullptr, 40);
    const LevelsTally gentle =
        PlayAtLevels({Level::Classic, Level::Gentle, Level::Gentle, Level::Gentle}, nullptr, 40);
    std::cout << "over 40 games, the computers' calls: classic " << classic.ComputerCalls()
              << ", gentle " << gentle.ComputerCalls() << "; their scores: classic "
              << classic.ComputerScores() << ", gentle " << gentle.ComputerScores() << "\n";
    EXPECT_GT(classic.ComputerCalls(), 40);
    EXPECT_LT(gentle.ComputerCalls(), classic.ComputerCalls() * 6 / 10);
    EXPECT_LT(gentle.ComputerScores(), classic.ComputerScores());
}

// Strong computers think with the engine: over the same seeded games they play
// other games than the rules would, and end with more cards.
TEST(LevelsTest, StrongComputersScoreMoreThanClassicOnes) {
    EngineSeats seats(EngineSettings{.seed = 3, .samples = 12});
    const LevelsTally classic = PlayAtLevels(kClassicTable, &seats, 8);
    const LevelsTally strong =
        PlayAtLevels({Level::Classic, Level::Strong, Level::Strong, Level::Strong}, &seats, 8);
    std::cout << "over 8 games, the computers' scores: classic " << classic.ComputerScores()
              << ", strong " << strong.ComputerScores() << "\n";
    for (std::size_t g = 0; g < classic.ends.size(); ++g)
        EXPECT_NE(classic.ends[g], strong.ends[g]) << "game " << g + 1;
    EXPECT_GT(strong.ComputerScores(), classic.ComputerScores());
}

TEST(LevelsTest, TheArenaPlaysEveryLevel) {
    std::string error;
    const auto options =
        arena::ParseArena({"--games", "2", "--seed", "4", "--you", "fixed", "--playouts", "2",
                           "--com1", "gentle", "--com3", "strong"},
                          error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->levels,
              (SeatLevels{Level::Classic, Level::Gentle, Level::Classic, Level::Strong}));
    const std::string report = arena::Report(*options, arena::RunArena(*options));
    EXPECT_NE(report.find("\nlevels Com1 gentle Com2 classic Com3 strong\n"), std::string::npos)
        << report;
    EXPECT_FALSE(arena::ParseArena({"--com2", "hard"}, error));
    EXPECT_FALSE(arena::ParseArena({"--com4", "strong"}, error));
}

// The chance of each outcome of `rule` over every value its random draws can
// take: draw i on a grid of grids[i] points, which gives every whole number of
// the range it is drawn from its exact share.
void Enumerate(const std::function<int(RandomSource&, std::size_t&)>& rule,
               const std::vector<int>& grids, std::vector<float> drawn, double weight,
               const std::function<void(int, std::size_t, double)>& outcome) {
    FixedRandom rng(drawn);
    std::size_t draws = 0;
    try {
        const int result = rule(rng, draws);
        outcome(result, rng.Consumed(), weight);
    } catch (const RandomExhausted&) {
        ASSERT_LT(drawn.size(), grids.size());
        const int grid = grids[drawn.size()];
        drawn.push_back(0);
        for (int j = 0; j < grid; ++j) {
            drawn.back() = static_cast<float>((j + 0.5) / grid);
            Enumerate(rule, grids, drawn, weight / grid, outcome);
        }
    }
}

// Every row of six dealt cards over the five kinds, each once.
std::vector<std::array<int16_t, kKinds>> EveryDealtRow() {
    std::vector<std::array<int16_t, kKinds>> rows;
    std::array<int16_t, kKinds> row{};
    std::function<void(int, int)> fill = [&](int kind, int left) {
        if (kind == kKinds - 1) {
            row[kind] = static_cast<int16_t>(left);
            rows.push_back(row);
            return;
        }
        for (int n = 0; n <= left; ++n) {
            row[kind] = static_cast<int16_t>(n);
            fill(kind + 1, left - n);
        }
    };
    fill(0, 6);
    return rows;
}

// The keep rule on every row a computer can be dealt: a kind held four times or
// more, and every tie (3-3, 2-2-2, 2-2) drawn at random.
TEST(ComputerOddsTest, TheEngineWeighsKeepCardsByTheRulesOwnOdds) {
    const auto rows = EveryDealtRow();
    ASSERT_EQ(rows.size(), 210u);
    std::array<int, 4> ties{};  // rows by how many kinds tie for the most
    for (const auto& dealt : rows) {
        std::array<double, kKinds> frequency{};
        Enumerate(
            [&](RandomSource& rng, std::size_t&) { return int{cpu::ChooseCpuKeep(dealt, rng)}; },
            {60}, {}, 1.0, [&](int kind, std::size_t, double w) { frequency[kind] += w; });
        const int16_t most = *std::max_element(dealt.begin(), dealt.end());
        ++ties[static_cast<std::size_t>(std::count(dealt.begin(), dealt.end(), most))];
        for (int k = 0; k < kKinds; ++k)
            EXPECT_NEAR(cpu::KeepChance(dealt, k), frequency[k], 1e-9)
                << "row " << ::testing::PrintToString(dealt) << " kind " << k;
    }
    EXPECT_GT(ties[2], 0);
    EXPECT_GT(ties[3], 0);
}

// The call rule, on Fields and plans of every kind, for each computer, with the
// score on show set around the forecast so that every outcome of the last gate
// (a margin of 0 to 3, 0 to 2 for Com3) is reached, and Com3's call at once on a
// rich Field.
TEST(ComputerOddsTest, TheEngineWeighsCallsByTheRulesOwnOdds) {
    SeededRandom pick(17);
    std::array<int, kPlayers> lastGate{};  // views of each computer whose last gate was in doubt
    int richFields = 0;
    for (int trial = 0; trial < 300; ++trial) {
        cpu::SeatView view;
        view.currentPlayer = 1 + trial % 3;
        for (int cell = 0; cell < 5 * kPlayers; ++cell)
            view.cardCount[cell] = RandomInt(pick, 0, 6);
        for (int k = 0; k < kKinds; ++k)
            view.fieldPlan[k] = RandomInt(pick, 0, 3) == 0 ? 0 : RandomInt(pick, 1, 9);
        for (int p = 0; p < kPlayers; ++p) {
            view.cpuTarget[p] = RandomInt(pick, 0, kKinds - 1);
            view.cpuAction[p] = RandomInt(pick, 0, 1);
        }
        // The gain over the score on show from -1 to 4: the last gate's every outcome.
        const int forecast = ScoreOf(cpu::SimulatedRows(view), view.currentPlayer);
        view.shownScore = static_cast<int16_t>(forecast - (trial / 3) % 6 + 1);
        double calls = 0;
        double passed = 0;  // the draws before the forecast passed
        Enumerate(
            [&](RandomSource& rng, std::size_t&) { return int{cpu::CpuDecideTreat(view, rng)}; },
            {27, 12, 12}, {}, 1.0,
            [&](int result, std::size_t draws, double w) {
                if (result == -1) calls += w;
                if (draws == 3 || (draws == 1 && result == -1)) passed += w;
                if (draws == 1 && result == -1) ++richFields;
            });
        EXPECT_NEAR(cpu::CallChance(view, false), calls, 1e-9) << trial;
        if (passed > 0) {
            EXPECT_NEAR(cpu::CallChance(view, true), calls / passed, 1e-9) << trial;
            const double last = cpu::CallChance(view, true);
            if (last > 0 && last < 1) ++lastGate[view.currentPlayer];
        }
    }
    for (int c = 1; c < kPlayers; ++c) EXPECT_GT(lastGate[c], 5) << "Com" << c;
    EXPECT_GT(richFields, 0);
}

}  // namespace
}  // namespace nibble::strategy
