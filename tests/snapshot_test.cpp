// SPDX-License-Identifier: MIT
// A game at rest written down and built again plays on exactly as the original.
#include "game/Snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "tools/script/JsonState.h"
#include "tools/sim/Autoplayer.h"

namespace nibble {
namespace {

using MakeRandom = std::function<std::unique_ptr<RandomSource>()>;

// One game, its own clock and random source, clicked by the fixed player; each
// click is followed by the line the script driver prints for it.
struct Session {
    explicit Session(std::unique_ptr<RandomSource> random)
        : rng(std::move(random)), game(host, *rng), player(game) {
        player.RecordInto(&clicks);
        game.Form_Load();
    }
    // The click of script line `line`.
    std::string Step(std::size_t line) {
        player.Step();
        script::ScriptEvent event;
        event.text = clicks.back();
        event.line = static_cast<int>(line);
        const auto messages = host.TakeMessages();
        return script::StateLine(event, host.Now(), game.State(), game.Screen(), messages).dump();
    }

    VirtualHost host;
    std::unique_ptr<RandomSource> rng;
    Game game;
    Autoplayer player;
    std::vector<std::string> clicks;
};

// The uninterrupted run: the game at every rest, and what followed each click.
struct Run {
    std::vector<GameSnapshot> rests;  // before click i
    std::vector<int64_t> restTimes;
    std::vector<std::string> clicks;  // click i
    std::vector<std::string> lines;   // printed after click i
    std::vector<GameSnapshot> after;  // the game after click i
};

// A whole game from the first deal, "Re Start", and the next game's keep choice.
Run PlayUninterrupted(const MakeRandom& makeRandom) {
    Session s(makeRandom());
    const PointF start = s.game.Screen().Centre(s.game.Screen().cmdStart);
    s.game.ClickAt(start.x, start.y);
    Run run;
    while (!(s.game.Generation() == 2 && s.game.State().phase == PhaseYourTurn)) {
        EXPECT_TRUE(s.game.AtRest()) << "click " << run.clicks.size();
        GameSnapshot rest = s.game.Snapshot();
        if (const auto fault = CheckSnapshot(rest))
            ADD_FAILURE() << "rest " << run.rests.size() << ": " << *fault;
        run.rests.push_back(std::move(rest));
        run.restTimes.push_back(s.host.Now());
        run.lines.push_back(s.Step(run.lines.size() + 1));
        run.clicks.push_back(s.clicks.back());
        run.after.push_back(s.game.Snapshot());
        if (run.clicks.size() > 2000) {
            ADD_FAILURE() << "the game does not end";
            break;
        }
    }
    return run;
}

// From every rest: a new host and random source, the game restored, the same
// clicks; every click does and prints what it did in the uninterrupted run.
// Adds the phases of the rests to `phases`.
void ExpectEveryRestPlaysOnTheSame(const MakeRandom& makeRandom, std::set<int16_t>& phases) {
    const Run run = PlayUninterrupted(makeRandom);
    ASSERT_GT(run.rests.size(), 20u);
    for (const GameSnapshot& rest : run.rests) phases.insert(rest.state.phase);
    for (std::size_t from = 0; from < run.rests.size(); ++from) {
        Session s(makeRandom());
        // Seeded otherwise, or already drawn from: only the restored state may count.
        for (int i = 0; i < 5; ++i) s.rng->NextUniform();
        s.host.RunIdleUntil(run.restTimes[from]);
        ASSERT_TRUE(s.game.Restore(run.rests[from])) << "rest " << from;
        ASSERT_TRUE(s.game.AtRest()) << "rest " << from;
        ASSERT_EQ(s.game.Snapshot(), run.rests[from]) << "rest " << from;
        for (std::size_t i = from; i < run.clicks.size(); ++i) {
            const std::string line = s.Step(i + 1);
            ASSERT_EQ(s.clicks.back(), run.clicks[i]) << "rest " << from << ", click " << i;
            // Whole lines of a few kilobytes: only whether they differ is shown.
            ASSERT_TRUE(line == run.lines[i]) << "rest " << from << ", click " << i;
            ASSERT_TRUE(s.game.Snapshot() == run.after[i]) << "rest " << from << ", click " << i;
        }
    }
}

// The sources differ in kind; a snapshot of one restores into another of its kind.
TEST(GameSnapshots, PlayOnFromEveryRestOfSeededGames) {
    std::set<int16_t> phases;
    for (uint32_t seed : {1u, 2u, 2026u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        uint32_t made = 0;
        ExpectEveryRestPlaysOnTheSame(
            [&] {
                // The first source plays the seed; those restored into are seeded otherwise.
                return std::make_unique<SeededRandom>(made++ == 0 ? seed : seed + 7919u);
            },
            phases);
    }
    EXPECT_EQ(phases, (std::set<int16_t>{PhaseKeepChoice, PhaseYourTurn, PhaseYourChoice,
                                         PhaseFieldSelect, PhaseGameOver}));
}

TEST(GameSnapshots, PlayOnFromEveryRestOfAGameOnFixedValues) {
    SeededRandom values(11);
    std::vector<float> list(20000);
    for (float& u : list) u = values.NextUniform();
    std::set<int16_t> phases;
    ExpectEveryRestPlaysOnTheSame([&] { return std::make_unique<FixedRandom>(list); }, phases);
}

TEST(GameSnapshots, AreNotTakenWhileASequenceRunsOrTheTitleShows) {
    Session s(std::make_unique<SeededRandom>(5));
    EXPECT_FALSE(s.game.AtRest());  // the title
    const PointF start = s.game.Screen().Centre(s.game.Screen().cmdStart);
    s.game.ClickAt(start.x, start.y);
    EXPECT_TRUE(s.game.AtRest());
    s.game.Menu_Click(0);
    EXPECT_FALSE(s.game.AtRest());
    EXPECT_TRUE(CheckSnapshot(s.game.Snapshot()).has_value());
}

TEST(GameSnapshots, RestoreRefusesARandomStateOfAnotherKind) {
    Session seeded(std::make_unique<SeededRandom>(5));
    const PointF start = seeded.game.Screen().Centre(seeded.game.Screen().cmdStart);
    seeded.game.ClickAt(start.x, start.y);
    const GameSnapshot rest = seeded.game.Snapshot();
    Session fixed(std::make_unique<FixedRandom>(std::vector<float>{0.5f}));
    EXPECT_FALSE(fixed.game.Restore(rest));
    EXPECT_EQ(fixed.game.State().phase, PhaseIdle);  // nothing taken over
}

}  // namespace
}  // namespace nibble
