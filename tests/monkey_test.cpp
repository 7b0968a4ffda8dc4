// SPDX-License-Identifier: MIT
#include "tools/monkey/Monkey.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/Game.h"
#include "tools/script/ScriptRunner.h"

namespace nibble::testing {
namespace {

using monkey::Event;
using Kind = monkey::EventKind;

// Random clicks at random moments, game after game: every invariant holds
// after every event. Four runs of different seeds make the 200,000 events
// that every `make test` plays, also under the sanitizers.
class MonkeyRun : public ::testing::TestWithParam<uint64_t> {};

TEST_P(MonkeyRun, EveryCheckHoldsAfterEveryEvent) {
    monkey::Options options;
    options.seed = GetParam();
    options.events = 50'000;
    const monkey::Result result = monkey::Run(options);
    if (result.repro) FAIL() << monkey::Describe(*result.repro);

    // The run went where it should: into waits, through whole games, and
    // through new games started over sequences still waiting.
    const monkey::Stats& s = result.stats;
    EXPECT_EQ(s.events, options.events);
    EXPECT_GT(s.eventsInsideWaits, s.events / 2);
    EXPECT_GE(s.gamesEnded, 20);
    EXPECT_GE(s.titlesMidSequence, 20);
    EXPECT_GE(s.newGamesOverOldSequences, 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, ::testing::Values(1u, 2u, 3u, 4u));

TEST(MonkeyScript, EventsAreScriptLines) {
    const std::vector<std::pair<Event, std::string>> cases = {
        {{Kind::Start, 0, 0, std::nullopt}, "start"},
        {{Kind::Pool, 0, 0, 120}, "+120 pool"},
        {{Kind::Card, 3, 0, std::nullopt}, "card 3"},
        {{Kind::FieldFrame, 4, 0, 0}, "+0 fieldframe 4"},
        {{Kind::Action, 1, 0, 7}, "+7 action 1"},
        {{Kind::Menu, 0, 0, 15}, "+15 menu 0"},
        {{Kind::Click, 791, 565, std::nullopt}, "click 791 565"},
        {{Kind::Ok, 0, 0, std::nullopt}, "ok"},
        {{Kind::End, 0, 0, std::nullopt}, "end"},
        {{Kind::Close, 0, 0, 3}, "+3 close"},
    };
    std::string script = "# a comment\n\n";
    std::vector<Event> events;
    for (const auto& [event, line] : cases) {
        EXPECT_EQ(monkey::ScriptLine(event), line);
        script += "  " + line + " \r\n";
        events.push_back(event);
    }
    EXPECT_EQ(monkey::ParseScript(script), events);
    EXPECT_EQ(monkey::ParseScript(monkey::ScriptText(events)), events);
}

TEST(MonkeyScript, MalformedLinesAreRefused) {
    for (const char* line : {"card 25", "click 792 0", "click 0 566", "menu 2", "+x pool", "+5",
                             "+-5 ok", "jump", "card", "pool 1", "card -1", "card 3.0"}) {
        EXPECT_THROW(monkey::ParseScript(line), std::invalid_argument) << line;
    }
}

// The events a window recorded, played again from a fresh window, end in the
// same state at the same virtual time: a repro script is faithful.
TEST(MonkeyScript, ARecordedWindowReplaysTheSame) {
    for (uint64_t seed : {11u, 12u, 13u}) {
        const monkey::Recording recording = monkey::Record(seed, 1'500);
        ASSERT_FALSE(recording.outcome.failure) << *recording.outcome.failure;
        const monkey::Outcome again = monkey::Replay(recording.gameSeed, recording.events);
        EXPECT_EQ(again.delivered, recording.events.size());
        EXPECT_EQ(again.virtualMs, recording.outcome.virtualMs);
        const GameState& a = again.state;
        const GameState& b = recording.outcome.state;
        EXPECT_EQ(a.phase, b.phase);
        EXPECT_EQ(a.cardCount, b.cardCount);
        EXPECT_EQ(a.deck, b.deck);
        EXPECT_EQ(a.deckPos, b.deckPos);
        EXPECT_EQ(a.keepMark, b.keepMark);
        EXPECT_EQ(again.stats.gamesStarted, recording.outcome.stats.gamesStarted);
        EXPECT_EQ(again.stats.gamesEnded, recording.outcome.stats.gamesEnded);
    }
}

// nibblewick-script plays a recording to the same end: a repro means to the
// driver what it meant to the monkey.
TEST(MonkeyScript, TheScriptDriverPlaysARecordingToTheSameEnd) {
    const monkey::Recording recording = monkey::Record(21, 2'000);
    ASSERT_FALSE(recording.outcome.failure) << *recording.outcome.failure;
    std::istringstream in(monkey::ScriptText(recording.events));
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> args = {"--seed", std::to_string(recording.gameSeed)};
    EXPECT_EQ(script::RunScriptDriver(args, in, out, err), script::kExitDone) << err.str();

    std::istringstream lines(out.str());
    std::string line;
    std::string last;
    std::size_t printed = 0;
    while (std::getline(lines, line)) {
        last = line;
        ++printed;
    }
    EXPECT_EQ(printed, recording.events.size());
    const nlohmann::json end = nlohmann::json::parse(last);
    const GameState& s = recording.outcome.state;
    EXPECT_EQ(end["t"], recording.outcome.virtualMs);
    EXPECT_EQ(end["phase"], s.phase);
    EXPECT_EQ(end["deckPos"], s.deckPos);
    EXPECT_EQ(end["cardCount"], s.cardCount);
    EXPECT_EQ(end["keepMark"], s.keepMark);
}

TEST(MonkeyShrink, KeepsOnlyTheEventsTheFaultNeeds) {
    // Many events; the "fault" needs a title and, later, a start.
    std::vector<Event> events;
    for (int i = 0; i < 300; ++i) events.push_back({Kind::Card, i % 25, 0, i % 40});
    events[70] = {Kind::Menu, 0, 0, 12};
    events[201] = {Kind::Start, 0, 0, 3};
    int tries = 0;
    const auto fails = [&](const std::vector<Event>& list) {
        ++tries;
        bool title = false;
        for (const Event& e : list) {
            if (e.kind == Kind::Menu) title = true;
            if (e.kind == Kind::Start && title) return true;
        }
        return false;
    };
    const std::vector<Event> shrunk = monkey::Shrink(events, fails);
    EXPECT_EQ(shrunk, (std::vector<Event>{{Kind::Menu, 0, 0, std::nullopt},
                                          {Kind::Start, 0, 0, std::nullopt}}));
    EXPECT_LT(tries, 200);
}

// A planted fault: the monkey must find it, shrink it, and hand back a script
// that reproduces it.
TEST(MonkeyShrink, APlantedFaultComesBackAsAShortScript) {
    monkey::Options options;
    options.seed = 5;
    options.events = 50'000;
    options.extra = [](const Game& game) -> std::string {
        const Board& b = game.Screen();
        // The title asked for while a card flies.
        const bool fault =
            game.Generation() > 0 && b.IsVisible(b.picTitle) && b.IsVisible(b.picBuf[0]);
        return fault ? "title over a flying card" : "";
    };
    const monkey::Result result = monkey::Run(options);
    ASSERT_TRUE(result.repro);
    const monkey::Repro& repro = *result.repro;
    EXPECT_EQ(repro.failure, "title over a flying card");
    EXPECT_LT(repro.script.size(), repro.recorded);
    EXPECT_EQ(repro.script.back(), (Event{Kind::Menu, 0, 0, repro.script.back().delayMs}));

    const std::string text = monkey::ScriptText(repro.script);
    const monkey::Outcome replayed = monkey::Replay(repro.gameSeed, text, options.extra);
    EXPECT_EQ(replayed.failure, "title over a flying card");
    EXPECT_EQ(replayed.delivered, repro.script.size());
    const std::string described = monkey::Describe(repro);
    EXPECT_NE(described.find("nibblewick-script --seed " + std::to_string(repro.gameSeed)),
              std::string::npos);
    EXPECT_NE(described.find(text), std::string::npos);
}

}  // namespace
}  // namespace nibble::testing
