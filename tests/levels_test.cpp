// SPDX-License-Identifier: MIT
// The computers' levels: a Strong seat sees only what its seat has seen, every
// seat Classic plays the game unchanged, and the odds the engine weighs the
// computers' hidden cards and plans by are the computers' own rules' odds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "cpu/CpuPlans.h"
#include "cpu/KeepCard.h"
#include "game/Game.h"
#include "game/Snapshot.h"
#include "host/VirtualHost.h"
#include "strategy/Engine.h"
#include "strategy/FixedPolicy.h"
#include "strategy/HumanView.h"
#include "strategy/SeatEngine.h"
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

// Seat q's keep card becomes a pool card of another kind, its deal changed to match.
void SwapKeep(GameState& s, int q) {
    for (int a = 0; a < kKinds; ++a) {
        if (s.keepMark[Cell(q, a)] == 0) continue;
        for (int j = s.deckPos; j < kDeckSize; ++j) {
            const int16_t b = s.deck[j];
            for (int i = 6 * q; i < 6 * q + 6 && b != a; ++i) {
                if (s.deck[i] != a) continue;
                s.deck[i] = b;
                s.deck[j] = static_cast<int16_t>(a);
                s.keepMark[Cell(q, a)] = 0;
                s.keepMark[Cell(q, b)] = 1;
                return;
            }
        }
    }
}

// The same game with all that `seat` cannot see changed: the pool's order, the
// others' keep cards, the plans, and the choices the others laid face down in
// this treat phase.
GameState WithHiddenChanged(GameState s, int seat) {
    std::reverse(s.deck.begin() + s.deckPos, s.deck.end());
    for (int q = 0; q < kPlayers; ++q)
        if (q != seat) SwapKeep(s, q);
    for (int p = 0; p < kPlayers; ++p) {
        s.cpuTarget[p] = static_cast<int16_t>((s.cpuTarget[p] + 1) % kKinds);
        s.cpuAction[p] = static_cast<int16_t>(1 - s.cpuAction[p]);
    }
    // The human's seat reads its own kept kinds from the plan; a computer's plan is hidden.
    if (seat != 0) s.fieldPlan = {3, 0, 1, 0, 2};
    if (s.phase == PhaseCpuChoosing || s.phase == PhaseYourChoice) {
        const int caller = (s.currentPlayer - s.pickCount + kPlayers) % kPlayers;
        for (int i = 0; i < s.pickCount; ++i) {
            const int q = (caller + i) % kPlayers;
            if (q == seat) continue;
            s.chosenTarget[q] = static_cast<int16_t>((s.chosenTarget[q] + 2) % kKinds);
            s.chosenAction[q] = static_cast<int16_t>(1 - s.chosenAction[q]);
        }
    }
    return s;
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
            EXPECT_EQ(Decide(mine, settings).best, Decide(theirs, settings).best);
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

TEST(ComputerOddsTest, TheEngineWeighsByTheRulesOwnOdds) {
    SeededRandom pick(17);
    // The keep rule, on rows with every kind of tie.
    for (int trial = 0; trial < 60; ++trial) {
        std::array<int16_t, kKinds> dealt{};
        for (int c = 0; c < 6; ++c) ++dealt[RandomInt(pick, 0, kKinds - 1)];
        std::array<double, kKinds> frequency{};
        Enumerate(
            [&](RandomSource& rng, std::size_t&) { return int{cpu::ChooseCpuKeep(dealt, rng)}; },
            {60}, {}, 1.0, [&](int kind, std::size_t, double w) { frequency[kind] += w; });
        for (int k = 0; k < kKinds; ++k)
            EXPECT_NEAR(cpu::KeepChance(dealt, k), frequency[k], 1e-9) << trial << " kind " << k;
    }
    // The call rule, on Fields and plans of every kind, for each computer.
    for (int trial = 0; trial < 150; ++trial) {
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
        view.shownScore = RandomInt(pick, 5, 40);
        double calls = 0;
        double passed = 0;  // the draws before the forecast passed
        Enumerate(
            [&](RandomSource& rng, std::size_t&) { return int{cpu::CpuDecideTreat(view, rng)}; },
            {27, 12, 12}, {}, 1.0,
            [&](int result, std::size_t draws, double w) {
                if (result == -1) calls += w;
                if (draws == 3 || (draws == 1 && result == -1)) passed += w;
            });
        EXPECT_NEAR(cpu::CallChance(view, false), calls, 1e-9) << trial;
        if (passed > 0) {
            EXPECT_NEAR(cpu::CallChance(view, true), calls / passed, 1e-9) << trial;
        }
    }
}

}  // namespace
}  // namespace nibble::strategy
