// SPDX-License-Identifier: MIT
#include "save/Statistics.h"

#include <gtest/gtest.h>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "tools/sim/Autoplayer.h"

namespace nibble::testing {
namespace {

using Scores = std::array<int16_t, 4>;

// The player's wins, losses and streaks, game after game.
TEST(Statistics, CountsWinsStreaksAndScores) {
    Statistics s;
    const auto play = [&s](Scores scores) {
        s.StartGame();
        s.EndGame(scores);
    };
    play({30, 20, 10, 5});  // a sole win
    play({25, 25, 10, 5});  // shared with Com1
    play({10, 40, 40, 5});  // lost to Com1 and Com2
    play({50, 1, 2, 3});
    const GameTally& t = s.plain;
    EXPECT_EQ(t.started, 4);
    EXPECT_EQ(t.finished, 4);
    EXPECT_EQ(t.soleWins, 2);
    EXPECT_EQ(t.sharedWins, 1);
    EXPECT_EQ(t.currentStreak, 1);
    EXPECT_EQ(t.longestStreak, 2);
    EXPECT_EQ(t.bestScore, 50);
    EXPECT_EQ(t.AverageScoreHundredths(), 2875);
    EXPECT_EQ(t.seatWins, (std::array<int64_t, 3>{2, 1, 0}));
    ASSERT_EQ(s.recent.size(), 4u);
    EXPECT_EQ(s.recent[1].scores, (Scores{25, 25, 10, 5}));
}

// A new game or the title over an unfinished game abandons it and ends the
// streak; its treat phases and snatches still count, the computers' do not.
TEST(Statistics, AbandonsUnfinishedGames) {
    Statistics s;
    s.StartGame();
    s.EndGame({9, 1, 1, 1});
    s.StartGame();
    s.TreatCalled(0);
    s.TreatCalled(2);
    s.Snatched(1, 0, 3);
    s.Snatched(0, 2, 2);
    s.Snatched(1, 3, 5);
    s.StartGame();  // over the unfinished one
    s.LeaveGame();
    s.LeaveGame();  // the title again changes nothing
    EXPECT_EQ(s.plain.started, 3);
    EXPECT_EQ(s.plain.abandoned, 2);
    EXPECT_EQ(s.plain.currentStreak, 0);
    EXPECT_EQ(s.plain.longestStreak, 1);
    EXPECT_EQ(s.plain.treatsCalled, 1);
    EXPECT_EQ(s.plain.cardsSnatched, 3);
    EXPECT_EQ(s.plain.cardsLost, 2);
    EXPECT_FALSE(s.current.playing);
}

TEST(Statistics, CountsHelpedGamesApart) {
    Statistics s;
    s.StartGame();
    s.EndGame({9, 1, 1, 1});
    s.StartGame();
    s.MarkHelped();
    s.MarkHelped();
    s.EndGame({20, 1, 1, 1});
    EXPECT_EQ(s.plain.started, 1);
    EXPECT_EQ(s.plain.bestScore, 9);
    EXPECT_EQ(s.helped.started, 1);
    EXPECT_EQ(s.helped.soleWins, 1);
    EXPECT_TRUE(s.recent.back().helped);
}

// Practice (a chosen deal, a replay, a retry) counts apart from both, helped or not.
TEST(Statistics, CountsPracticeApart) {
    Statistics s;
    s.StartGame();
    s.MarkPractice();
    s.MarkHelped();
    s.EndGame({20, 1, 1, 1});
    s.StartGame();
    s.MarkHelped();
    s.MarkPractice();
    s.StartGame();  // the helped practice game is left for a new one
    EXPECT_EQ(s.plain.started, 1);
    EXPECT_EQ(s.helped.started, 0);
    EXPECT_EQ(s.practice.started, 2);
    EXPECT_EQ(s.practice.finished, 1);
    EXPECT_EQ(s.practice.abandoned, 1);
    EXPECT_EQ(s.practice.soleWins, 1);
    EXPECT_TRUE(s.recent.back().practice);
    const StatisticsReading read = ReadStatistics(WriteStatistics(s));
    ASSERT_TRUE(read.statistics) << read.refusal;
    EXPECT_EQ(*read.statistics, s);
}

// A reset clears the past, not the game under way: finished after the reset, it
// counts, in its own tally, with what happened in it before the reset.
TEST(Statistics, ResetKeepsTheGameUnderWay) {
    for (const bool helped : {false, true}) {
        Statistics s;
        s.StartGame();
        s.EndGame({30, 1, 1, 1});
        s.StartGame();
        if (helped) s.MarkHelped();
        s.TreatCalled(0);
        s.Reset();
        EXPECT_TRUE(s.recent.empty());
        EXPECT_TRUE(ReadStatistics(WriteStatistics(s)).statistics);  // kept over a restart
        s.Snatched(2, 0, 2);
        s.EndGame({12, 3, 4, 5});
        const GameTally& t = helped ? s.helped : s.plain;
        const GameTally& other = helped ? s.plain : s.helped;
        EXPECT_EQ(t.started, 1);
        EXPECT_EQ(t.finished, 1);
        EXPECT_EQ(t.soleWins, 1);
        EXPECT_EQ(t.bestScore, 12);
        EXPECT_EQ(t.treatsCalled, 1);
        EXPECT_EQ(t.cardsSnatched, 2);
        EXPECT_EQ(other, GameTally{});
        ASSERT_EQ(s.recent.size(), 1u);
        EXPECT_EQ(s.recent[0].helped, helped);
        // Between games a reset leaves nothing at all.
        s.Reset();
        EXPECT_EQ(s, Statistics{});
        EXPECT_TRUE(ReadStatistics(WriteStatistics(s)).statistics);
    }
}

// Whole games on the virtual clock: the statistics follow the game, and a game
// with them plays exactly as one without.
TEST(Statistics, FollowAWholeGameWithoutChangingIt) {
    const auto play = [](GameEvents* events) {
        VirtualHost host;
        SeededRandom rng(11);
        Game game(host, rng);
        game.SetEvents(events);
        game.Form_Load();
        game.Click(game.Screen().cmdStart);
        Autoplayer player(game);
        std::vector<std::string> script;
        player.RecordInto(&script);
        while (game.State().phase != PhaseGameOver) player.Step();
        const Board& b = game.Screen();
        Scores scores{};
        for (int p = 0; p < 4; ++p)
            scores[p] = static_cast<int16_t>(std::stoi(b.Caption(b.lblPoint[p])));
        return std::pair(script, scores);
    };
    Statistics s;
    int changes = 0;
    StatisticsRecorder recorder(s, [&changes] { ++changes; });
    const auto [withStatistics, scores] = play(&recorder);
    const auto [without, scoresWithout] = play(nullptr);
    EXPECT_EQ(withStatistics, without);
    EXPECT_EQ(scores, scoresWithout);
    EXPECT_EQ(s.plain.started, 1);
    EXPECT_EQ(s.plain.finished, 1);
    ASSERT_EQ(s.recent.size(), 1u);
    EXPECT_EQ(s.recent[0].scores, scores);
    EXPECT_GE(changes, 2);
}

Statistics Sample() {
    Statistics s;
    s.StartGame();
    s.Snatched(2, 0, 3);
    s.TreatCalled(0);
    s.EndGame({30, 20, 10, 5});
    s.StartGame();
    s.MarkHelped();
    s.EndGame({10, 20, 20, 5});
    s.StartGame();
    s.TreatCalled(0);
    return s;
}

// A game set aside for practice is neither finished nor left: taken up again
// it counts once, with what happened in it before; kept over a restart. A
// second game set aside leaves the first.
TEST(Statistics, AGameSetAsideForPracticeCountsOnceWhenTakenUp) {
    Statistics s;
    s.StartGame();
    s.TreatCalled(0);
    s.SetAside();
    EXPECT_FALSE(s.current.playing);
    s.StartGame();
    s.MarkPractice();
    s.EndGame({20, 1, 1, 1});
    const StatisticsReading read = ReadStatistics(WriteStatistics(s));
    ASSERT_TRUE(read.statistics) << read.refusal;
    EXPECT_EQ(*read.statistics, s);
    s.TakeUpSetAside();
    s.EndGame({10, 20, 1, 1});
    EXPECT_EQ(s.plain.started, 1);
    EXPECT_EQ(s.plain.finished, 1);
    EXPECT_EQ(s.plain.abandoned, 0);
    EXPECT_EQ(s.plain.treatsCalled, 1);
    EXPECT_EQ(s.practice.started, 1);
    EXPECT_EQ(s.practice.finished, 1);
    EXPECT_FALSE(s.setAside.playing);

    s.StartGame();
    s.SetAside();
    s.StartGame();
    s.SetAside();
    EXPECT_EQ(s.plain.abandoned, 1);
    EXPECT_TRUE(s.setAside.playing);
    // Two games under way in one count need two starts.
    s.StartGame();
    std::string text = WriteStatistics(s);
    ASSERT_TRUE(ReadStatistics(text).statistics);
    const std::string started = "\"started\": 4";
    ASSERT_NE(text.find(started), std::string::npos) << text;
    text.replace(text.find(started), started.size(), "\"started\": 3");
    EXPECT_FALSE(ReadStatistics(text).statistics);
}

TEST(StatisticsJson, ReadsWhatItWrites) {
    const Statistics s = Sample();
    const StatisticsReading read = ReadStatistics(WriteStatistics(s));
    ASSERT_TRUE(read.statistics) << read.refusal;
    EXPECT_EQ(*read.statistics, s);
}

// Replaces the first occurrence of `from` in the sample's JSON.
std::string Edited(std::string_view from, std::string_view to) {
    std::string text = WriteStatistics(Sample());
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A file of the first version, which knew no practice games, still reads.
TEST(StatisticsJson, ReadsTheFirstVersion) {
    const std::string tally =
        R"({"abandoned": 0, "bestScore": 30, "cardsLost": 0, "cardsSnatched": 3,
            "currentStreak": 1, "finished": 1, "longestStreak": 1, "scoreSum": 30,
            "seatWins": [0, 0, 0], "sharedWins": 0, "soleWins": 1, "started": 2,
            "treatsCalled": 1})";
    const std::string none =
        R"({"abandoned": 0, "bestScore": 0, "cardsLost": 0, "cardsSnatched": 0,
            "currentStreak": 0, "finished": 0, "longestStreak": 0, "scoreSum": 0,
            "seatWins": [0, 0, 0], "sharedWins": 0, "soleWins": 0, "started": 0,
            "treatsCalled": 0})";
    const std::string first = R"({"current": {"cardsLost": 0, "cardsSnatched": 0, "helped": false,
        "playing": true, "treatsCalled": 0}, "format": "nibblewick-statistics", "games": )" +
                              tally + R"(, "helpedGames": )" + none +
                              R"(, "recent": [{"helped": false, "scores": [30, 20, 10, 5]}],
        "version": 1})";
    const StatisticsReading read = ReadStatistics(first);
    ASSERT_TRUE(read.statistics) << read.refusal;
    EXPECT_EQ(read.statistics->plain.soleWins, 1);
    EXPECT_EQ(read.statistics->practice, GameTally{});
    EXPECT_TRUE(read.statistics->current.playing);
    EXPECT_FALSE(read.statistics->recent.at(0).practice);
}

TEST(StatisticsJson, RefusesWhatGamesCouldNotHaveWritten) {
    const std::string whole = WriteStatistics(Sample());
    const struct {
        std::string text;
        std::string_view reason;
    } cases[] = {
        {"", "not JSON"},
        {whole.substr(0, whole.size() / 2), "not JSON"},
        {"[1, 2]", "not an object"},
        {Edited("nibblewick-statistics", "nibblewick-save"), "not a statistics file"},
        {Edited("\"version\": 3", "\"version\": 4"), "newer version"},
        {Edited("\"started\"", "\"begun\""), "games.started is missing"},
        {Edited("\"finished\": 1", "\"finished\": -1"), "out of range"},
        {Edited("\"finished\": 1", "\"finished\": 1.5"), "not a whole number"},
        {Edited("\"finished\": 1", "\"finished\": 18446744073709551615"), "out of range"},
        {Edited("\"started\": 2", "\"started\": 0"), "more games ended than were started"},
        {Edited("\"soleWins\": 1", "\"soleWins\": 2"), "more wins than finished games"},
        {Edited("\"longestStreak\": 1", "\"longestStreak\": 0"), "streaks"},
        {Edited("\"bestScore\": 30", "\"bestScore\": 31"), "scores do not fit"},
        {Edited("\"seatWins\": [", "\"seatWins\": [2, "), "list of three"},
        {Edited("\"playing\": true", "\"playing\": 1"), "not true or false"},
        {Edited("\"helped\": false,\n      \"levels\"", "\"helped\": true,\n      \"levels\""),
         "recent: more games than were finished"},
    };
    for (const auto& c : cases) {
        const StatisticsReading read = ReadStatistics(c.text);
        EXPECT_FALSE(read.statistics) << c.text;
        EXPECT_NE(read.refusal.find(c.reason), std::string::npos)
            << "refused for \"" << read.refusal << "\", not \"" << c.reason << "\"";
    }
}

}  // namespace
}  // namespace nibble::testing
