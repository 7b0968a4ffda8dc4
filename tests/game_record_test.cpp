// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "game/Game.h"
#include "game/Snapshot.h"
#include "host/VirtualHost.h"
#include "model/Random.h"
#include "rules/Scoring.h"
#include "save/GameRecord.h"
#include "save/RecentGames.h"
#include "save/RecordReplay.h"
#include "save/SavedGame.h"
#include "strategy/FixedPolicy.h"
#include "strategy/SeatEngine.h"
#include "tools/script/ScriptRunner.h"

namespace nibble {
namespace {

// Every move there is, open or not.
std::vector<Move> EveryMove() {
    // Draw comes first and TreatMe second, so open.front() in PlayGame is Draw whenever Draw is
    // open. After them, each kind k adds its Keep, PlaceCard and two TargetAction moves, then
    // every FieldKinds set it leads.
    std::vector<Move> moves{{MoveKind::Draw}, {MoveKind::TreatMe}};
    for (int16_t k = 0; k < kKinds; ++k) {
        moves.push_back({MoveKind::Keep, k});
        moves.push_back({MoveKind::PlaceCard, k});
        moves.push_back({MoveKind::TargetAction, k, ActionField});
        moves.push_back({MoveKind::TargetAction, k, ActionSnatch});
        // Only strictly rising triples k < j < l are made, so each set of three kinds appears once
        // and in the order the record words use: "kinds024" reads as a move, while "kinds420" is
        // refused.
        for (int16_t j = k + 1; j < kKinds; ++j)
            for (int16_t l = j + 1; l < kKinds; ++l) {
                Move m{MoveKind::FieldKinds};
                m.kinds = {k, j, l};
                moves.push_back(m);
            }
    }
    return moves;
}

// Collects what the game tells.
struct Narration : GameEvents {
    // Facts are kept in the order told, so whole narrations can be compared between a played game
    // and its replay.
    std::vector<Fact> facts;
    void Tell(const Fact& fact) override { facts.push_back(fact); }
};

// A game dealt from `deal` and played by a random player of its own seed that
// draws more often than it calls, up to its end or `most` moves.
struct PlayedGame {
    // The scores are set only when the game reached PhaseGameOver; a record without them is
    // written as "unfinished".
    GameRecord record;  // the moves made, the end
    GameSnapshot end;
    std::vector<Fact> narration;
};

// `most` caps the moves taken, not the turns; PlayGame(2026, 5) stops after five moves and leaves
// an unfinished game.
PlayedGame PlayGame(uint32_t deal, std::size_t most = 1000) {
    VirtualHost host;
    // Dealt from its number, as the window deals.
    ClockRandom rng;
    Game game(host, rng);
    // The deal is chosen before Form_Load and the Start click, so the game dealt at Start comes
    // from `deal` and not from the clock.
    game.ChooseNextDeal(deal);
    Narration heard;
    game.SetEvents(&heard);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    // The player's generator is seeded with the deal, so a given deal is played by the same
    // sequence of random numbers each time.
    std::mt19937 player(deal);
    PlayedGame played;
    played.record.deal = deal;
    const std::vector<Move> every = EveryMove();
    // Every move is checked with IsOpen at each step, so the chosen move is always one the game
    // allows at that moment.
    while (game.State().phase != PhaseGameOver && played.record.moves.size() < most) {
        std::vector<Move> open;
        for (const Move& m : every)
            if (IsOpen(game, m)) open.push_back(m);
        // A game that is not over should always offer some move; the break also keeps the modulo
        // below from dividing by zero.
        EXPECT_FALSE(open.empty()) << "phase " << game.State().phase;
        if (open.empty()) break;
        Move chosen = open[player() % open.size()];
        // Drawing mostly, so that games run to the pool's end.
        if (chosen.what == MoveKind::TreatMe && player() % 4 != 0) chosen = open.front();
        Apply(game, chosen);
        host.TakeMessages();
        played.record.moves.push_back(chosen);
    }
    // ScoreOf takes the final cardCount and a seat; one score is worked out for each of the
    // kPlayers seats.
    if (game.State().phase == PhaseGameOver) {
        std::array<int16_t, 4> scores{};
        for (int p = 0; p < kPlayers; ++p) scores[p] = ScoreOf(game.State().cardCount, p);
        played.record.scores = scores;
    }
    // The end snapshot is taken whether or not the game ended, so an unfinished game's end is the
    // rest it stopped at.
    played.end = game.Snapshot();
    played.narration = heard.facts;
    return played;
}

// A record line is "nibblewick1", "deal" and its number, one word per move, then "scores" and four
// numbers or the word "unfinished".
TEST(GameRecordLine, IsOneLineOfWordsThatReadsBack) {
    GameRecord record;
    record.deal = 123456789;
    for (const char* word :
         {"keep2", "draw", "treat", "kinds024", "target2snatch", "place3", "target0field"})
        record.moves.push_back(*MoveFromWord(word));
    record.scores = std::array<int16_t, 4>{40, 31, 22, 18};
    const std::string line = RecordLine(record);
    EXPECT_EQ(line,
              "nibblewick1 deal 123456789 keep2 draw treat kinds024 target2snatch place3 "
              "target0field scores 40 31 22 18");
    // Leading blanks and a trailing "\r\n" are accepted, so a line copied with its line ending
    // still reads back to the same record.
    const RecordReading read = ReadRecordLine(" \t" + line + "\r\n");
    ASSERT_TRUE(read.record) << read.refusal;
    EXPECT_EQ(*read.record, record);

    record.scores.reset();
    EXPECT_TRUE(RecordLine(record).ends_with(" target0field unfinished")) << RecordLine(record);
    EXPECT_EQ(ReadRecordLine(RecordLine(record)).record, record);

    // Computers not all Classic are named after the deal number.
    record.levels = {Level::Classic, Level::Strong, Level::Classic, Level::Gentle};
    // Only three levels are written, for the seats after the first: {Classic, Strong, Classic,
    // Gentle} becomes "levels strong classic gentle", placed straight after the deal number.
    EXPECT_TRUE(RecordLine(record).starts_with(
        "nibblewick1 deal 123456789 levels strong classic gentle keep2 draw"))
        << RecordLine(record);
    EXPECT_EQ(ReadRecordLine(RecordLine(record)).record, record);
}

TEST(GameRecordLine, IsRefusedWithItsReason) {
    // Each reason only has to appear somewhere in the refusal. Words are counted from 1 with
    // "nibblewick1" as the first, so in "nibblewick1 deal 7 keep5" the move "keep5" is word 4.
    // "levels" after a move is read as a move word and refused as one.
    const struct {
        std::string_view line;
        std::string_view reason;
    } cases[] = {
        {"", "not a game record"},
        {"hello world", "not a game record"},
        {"nibblewick deal 1 unfinished", "no version"},
        {"nibblewick2 deal 1 unfinished", "another version (2;"},
        {"nibblewick1 1 unfinished", "\"deal\" and its number"},
        {"nibblewick1 deal", "deal number is missing"},
        {"nibblewick1 deal 4294967296 unfinished", "not a whole number 0..4294967295"},
        {"nibblewick1 deal -1 unfinished", "not a whole number 0..4294967295"},
        {"nibblewick1 deal 7 keep2 draw", "ends before"},
        {"nibblewick1 deal 7 keep5 unfinished", "word 4, \"keep5\", is no move"},
        {"nibblewick1 deal 7 kinds420 unfinished", "\"kinds420\", is no move"},
        {"nibblewick1 deal 7 keep2 scores 1 2 3", "four scores"},
        {"nibblewick1 deal 7 keep2 scores 1 2 3 101", "\"101\" is not a whole number 0..100"},
        {"nibblewick1 deal 7 keep2 scores 1 2 3 4 draw", "follows the end of the record: \"draw\""},
        {"nibblewick1 deal 7 levels classic hard gentle keep2 unfinished", "three levels"},
        {"nibblewick1 deal 7 levels strong unfinished", "three levels"},
        {"nibblewick1 deal 7 keep2 levels classic strong gentle unfinished",
         "\"levels\", is no move"},
    };
    for (const auto& c : cases) {
        const RecordReading read = ReadRecordLine(c.line);
        EXPECT_FALSE(read.record) << c.line;
        EXPECT_NE(read.refusal.find(c.reason), std::string::npos)
            << c.line << ": refused with \"" << read.refusal << "\"";
    }
}

// The record of a game replays to the same game: the same end, scores and narration.
TEST(GameRecordReplay, PlaysTheSameGameAgain) {
    // The deals include 4294967295, the largest number a deal may have.
    for (uint32_t deal : {1u, 2026u, 77777u, 4294967295u, 31337u, 9u}) {
        SCOPED_TRACE(deal);
        const PlayedGame played = PlayGame(deal);
        ASSERT_TRUE(played.record.scores) << "the game did not end";
        // The record goes through its text line and back before replay, so the test covers the
        // writer and reader as well as the replay.
        const RecordReading read = ReadRecordLine(RecordLine(played.record));
        ASSERT_TRUE(read.record) << read.refusal;
        Narration heard;
        const RecordReplay replay = ReplayRecord(*read.record, {.listener = &heard});
        ASSERT_EQ(replay.refusal, "");
        EXPECT_EQ(replay.scores, played.record.scores);
        // There is one rest before each move plus the end, so rests[0] is the dealt state and
        // rests.back() is the state after the last move.
        ASSERT_EQ(replay.rests.size(), played.record.moves.size() + 1);
        EXPECT_EQ(replay.rests.back(), played.end);
        EXPECT_EQ(heard.facts, played.narration);
        // CheckSnapshot gives nullopt for a rest that passes its checks; every rest of the replay
        // must pass.
        for (const GameSnapshot& rest : replay.rests) EXPECT_EQ(CheckSnapshot(rest), std::nullopt);
    }
}

// Each rest of a replay restores into a game that plays the rest of the record
// to the same end.
TEST(GameRecordReplay, RestsRestoreAndPlayOn) {
    const PlayedGame played = PlayGame(4242);
    const RecordReplay replay = ReplayRecord(played.record);
    ASSERT_EQ(replay.refusal, "");
    // The first rest, the middle one and size() - 2 are tried; rest `at` is the state before move
    // `at`, so size() - 2 leaves exactly the last move to play.
    for (std::size_t at : {std::size_t{0}, replay.rests.size() / 2, replay.rests.size() - 2}) {
        VirtualHost host;
        // The generator here is seeded with 0, not the played deal, so the same end can only come
        // from what the restored rest carries.
        SeededRandom rng(0);
        Game game(host, rng);
        game.Form_Load();
        ASSERT_TRUE(game.Restore(replay.rests[at]));
        for (std::size_t i = at; i < played.record.moves.size(); ++i) {
            ASSERT_TRUE(IsOpen(game, played.record.moves[i])) << i;
            Apply(game, played.record.moves[i]);
        }
        EXPECT_EQ(game.Snapshot(), played.end) << "from rest " << at;
    }
}

// nibblewick-script --record prints the end a record replays to, or why it cannot.
TEST(GameRecordReplay, ScriptDriverPrintsTheEnd) {
    const PlayedGame played = PlayGame(99);
    // The record goes through a temporary file named with the process id, so test runs in separate
    // processes do not share a file; the file is removed before the output is returned.
    const auto run = [](const std::string& text, std::string& out, std::string& err) {
        const auto path = std::filesystem::temp_directory_path() /
                          ("nibblewick-record-" + std::to_string(::getpid()) + ".txt");
        std::ofstream(path) << text;
        std::istringstream in;
        std::ostringstream o, e;
        const std::vector<std::string> args{"--record", path.string()};
        const int status = script::RunScriptDriver(args, in, o, e);
        std::filesystem::remove(path);
        out = o.str();
        err = e.str();
        return status;
    };
    std::string out, err;
    ASSERT_EQ(run(RecordLine(played.record) + "\n", out, err), script::kExitDone) << err;
    // The driver prints one JSON line whose "line" field holds the number of moves and whose phase
    // and cardCount are the game's end.
    const auto line = nlohmann::json::parse(out);
    EXPECT_EQ(line["event"], "record");
    EXPECT_EQ(line["line"], played.record.moves.size());
    EXPECT_EQ(line["phase"], PhaseGameOver);
    EXPECT_EQ(line["cardCount"], played.end.state.cardCount);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);

    // The scores are changed but the moves are not, so the replay reaches its end and finds scores
    // that differ from the record's.
    GameRecord wrong = played.record;
    (*wrong.scores)[3] += 1;
    EXPECT_EQ(run(RecordLine(wrong), out, err), script::kExitUsage);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("not the record's"), std::string::npos) << err;
}

TEST(GameRecordReplay, RefusesARecordThatCannotBePlayed) {
    const PlayedGame played = PlayGame(2026);
    ASSERT_TRUE(played.record.scores);
    // Each case edits its own copy of the played record, so the cases do not affect one another.
    const auto edited = [&](auto change) {
        GameRecord record = played.record;
        change(record);
        return record;
    };
    // The same deal and seed as `played`, but stopped after five moves, gives a record with no
    // scores.
    const PlayedGame left = PlayGame(2026, 5);
    const struct {
        const char* what;
        GameRecord record;
        std::string_view reason;
    } cases[] = {
        {"another version", edited([](GameRecord& r) { r.version = 2; }), "another version"},
        {"a draw before the keep card",
         edited([](GameRecord& r) { r.moves.insert(r.moves.begin(), Move{MoveKind::Draw}); }),
         "move 1 (\"draw\") is not open at the keep choice"},
        {"a keep card not held", edited([&](GameRecord& r) {
             // rests[0] is the dealt state; the first move becomes a Keep of a kind with no cards
             // there. When more than one kind has none, the last such kind is used.
             const GameState dealt = ReplayRecord(played.record).rests.at(0).state;
             for (int16_t k = 0; k < kKinds; ++k)
                 if (dealt.cardCount[k] == 0) r.moves[0] = {MoveKind::Keep, k};
         }),
         "is not open at the keep choice"},
        {"a card placed while the pool lasts", edited([](GameRecord& r) {
             // The second move becomes "place0", which the refusal says is not open at the
             // player's turn.
             r.moves[1] = {MoveKind::PlaceCard, 0};
         }),
         "move 2 (\"place0\") is not open at your turn"},
        {"a move after the end",
         edited([](GameRecord& r) { r.moves.push_back(Move{MoveKind::Draw}); }),
         "comes after the game's end"},
        {"moves missing", edited([](GameRecord& r) { r.moves.resize(r.moves.size() - 1); }),
         "not over after the record's"},
        {"other scores", edited([](GameRecord& r) { (*r.scores)[0] += 1; }), "not the record's"},
        {"an end left out", edited([](GameRecord& r) { r.scores.reset(); }),
         "unfinished, yet the game ends"},
    };
    // A refused record gives back no rests at all, not the rests up to the bad move.
    for (const auto& c : cases) {
        const RecordReplay replay = ReplayRecord(c.record);
        EXPECT_NE(replay.refusal.find(c.reason), std::string::npos)
            << c.what << ": refused with \"" << replay.refusal << "\"";
        EXPECT_TRUE(replay.rests.empty()) << c.what;
    }
    // A game left unfinished replays to the rest it was left at.
    ASSERT_FALSE(left.record.scores);
    // An unfinished record is replayed without a refusal; its last rest is the state the game was
    // left at.
    const RecordReplay replay = ReplayRecord(left.record);
    EXPECT_EQ(replay.refusal, "");
    EXPECT_EQ(replay.rests.back(), left.end);
}

}  // namespace
}  // namespace nibble

namespace nibble {
namespace {

// The ended game is kept with practice false and a time; the unfinished one with practice true and
// an empty time. The later change to `left` does not reach the kept copy, because Keep was given a
// KeptGame built from a copy of it.
RecentGames SampleGames() {
    RecentGames recent;
    GameRecord ended;
    ended.deal = 7;
    ended.moves = {{MoveKind::Keep, 2}, {MoveKind::Draw}, {MoveKind::TreatMe}};
    ended.scores = std::array<int16_t, 4>{40, 31, 22, 7};
    recent.Keep({ended, false, "2026-12-13T10:15:00"});
    GameRecord left;
    left.deal = 4294967295u;
    recent.Keep({left, true, ""});
    left.moves = {{MoveKind::Keep, 0}};
    recent.playing = KeptGame{left, false, "2026-12-13T10:20:00"};
    return recent;
}

// Records are stored as their record lines inside JSON strings, as the search for the ended game's
// line shows.
TEST(RecentGamesJson, ReadsWhatItWritesAndKeepsTheLastHundred) {
    RecentGames recent = SampleGames();
    const RecentGamesReading read = ReadRecentGames(WriteRecentGames(recent));
    ASSERT_TRUE(read.games) << read.refusal;
    EXPECT_EQ(*read.games, recent);
    EXPECT_NE(
        WriteRecentGames(recent).find("\"nibblewick1 deal 7 keep2 draw treat scores 40 31 22 7\""),
        std::string::npos);

    // Two sample games plus 200 more make 202 kept. Only the last RecentGames::kMostGames stay, so
    // the front is deal 200 and deals 100 to 199 and both samples are dropped.
    for (uint32_t deal = 100; deal < 300; ++deal) {
        GameRecord record;
        record.deal = deal;
        recent.Keep({record, false, ""});
    }
    ASSERT_EQ(recent.games.size(), RecentGames::kMostGames);
    EXPECT_EQ(recent.games.front().record.deal, 200u);
    EXPECT_EQ(ReadRecentGames(WriteRecentGames(recent)).games, recent);
}

TEST(RecentGamesJson, RefusesWhatTheGameDidNotWrite) {
    const std::string whole = WriteRecentGames(SampleGames());
    // Only the first match is replaced; a pattern that is not in the text fails the test and
    // leaves the text as written.
    const auto edited = [&](std::string_view from, std::string_view to) {
        std::string text = whole;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    // 101 games, one more than the list may hold; every entry is valid in itself, so only the
    // count can cause the refusal.
    std::string hundredAndOne = R"({"format": "nibblewick-game-records", "version": 1, "games": [)";
    for (int i = 0; i <= 100; ++i)
        hundredAndOne +=
            std::string(i ? "," : "") +
            R"({"record": "nibblewick1 deal 1 unfinished", "practice": false, "when": ""})";
    hundredAndOne += R"(], "playing": null})";
    const struct {
        std::string text;
        std::string_view reason;
    } cases[] = {
        {"", "not whole JSON"},
        {whole.substr(0, whole.size() - 9), "not whole JSON"},
        {"[]", "not an object"},
        {edited("nibblewick-game-records", "nibblewick-statistics"), "not a game records file"},
        {edited("\"version\": 1", "\"version\": 2"), "newer version"},
        {edited("\"version\": 1", "\"version\": \"1\""), "no version"},
        {edited("nibblewick1 deal 7", "nibblewick2 deal 7"), "games[0].record does not read"},
        {edited("keep2 draw", "keep2 drew"), "\"drew\", is no move"},
        {edited("\"practice\": false", "\"practice\": 0"),
         "games[0].practice is not true or false"},
        {edited("\"when\": \"\"", "\"when\": 1"), "games[1].when is not a text"},
        {edited("\"playing\": {", "\"x\": {"), "playing is missing"},
        {edited("deal 4294967295 keep0 unfinished", "deal 4294967295 keep0 scores 1 2 3 4"),
         "playing is a game that has ended"},
        {hundredAndOne, "games is not a list of at most 100"},
        {std::string(RecentGames::kMaxBytes + 1, ' '), "too large"},
    };
    // Every case must be refused, and its refusal must contain the expected reason.
    for (const auto& c : cases) {
        const RecentGamesReading read = ReadRecentGames(c.text);
        EXPECT_FALSE(read.games) << c.text.substr(0, 200);
        EXPECT_NE(read.refusal.find(c.reason), std::string::npos)
            << "refused for \"" << read.refusal << "\", not \"" << c.reason << "\"";
    }
}

// A game against Gentle and Strong computers, dealt by "Re Start" after
// another, replays from its record to the same end; only with the engine's
// seats to play its Strong computer.
TEST(GameRecordReplay, GamesAgainstOtherLevelsReplayAsPlayed) {
    VirtualHost host;
    ClockRandom rng;
    Game game(host, rng);
    std::vector<GameRecord> kept;
    // The recorder passes each game's record to this callback; after two played deals, two records
    // are expected.
    GameRecorder recorder([&](const GameRecord& record) { kept.push_back(record); });
    game.SetEvents(&recorder);
    game.SetLevels({Level::Classic, Level::Gentle, Level::Strong, Level::Classic});
    // The engine seats play the seat set to Strong.
    strategy::EngineSeats seats(strategy::StrongSeatSettings());
    game.SetSeatPlayer(&seats);
    game.Form_Load();
    for (uint32_t deal : {11u, 12u}) {
        game.ChooseNextDeal(deal);
        // The first deal starts with cmdStart; after a game has ended and been recorded, the next
        // one is dealt with cmdOk.
        game.Click(kept.empty() ? game.Screen().cmdStart : game.Screen().cmdOk);
        strategy::PlayToEnd(game);
        host.TakeMessages();
    }
    ASSERT_EQ(kept.size(), 2u);
    // The game after "Re Start", which the table's leftovers of the first could sway.
    {
        const GameRecord& record = kept.back();
        SCOPED_TRACE(RecordLine(record));
        const RecordReading read = ReadRecordLine(RecordLine(record));
        ASSERT_TRUE(read.record) << read.refusal;
        const RecordReplay replay =
            strategy::ReplayRecordAsPlayed(*read.record, {.keepRests = false});
        EXPECT_EQ(replay.refusal, "");
        EXPECT_EQ(replay.scores, record.scores);
        // A plain replay refuses a record with Strong computers, so only the engine's replay can
        // play this game.
        EXPECT_NE(ReplayRecord(*read.record).refusal.find("Strong computers need the engine"),
                  std::string::npos);
    }
}

// A game keeps the levels it was dealt with. Resumed from its saved game, or
// retried from a rest of its record, after the levels were changed for the next
// games, it plays on at its own: the record's moves lead to the record's end,
// and the end tells the levels the record keeps.
TEST(GameRecordReplay, AGameRestoredAfterTheLevelsChangedPlaysOnAtItsOwn) {
    const SeatLevels levels{Level::Classic, Level::Gentle, Level::Strong, Level::Gentle};
    strategy::EngineSeats seats(strategy::StrongSeatSettings());
    GameRecord record;
    {
        VirtualHost host;
        ClockRandom rng;
        Game game(host, rng);
        // Each ended game overwrites `record`, so it holds the record of the last game that ended.
        GameRecorder recorder([&](const GameRecord& kept) { record = kept; });
        game.SetEvents(&recorder);
        game.SetLevels(levels);
        game.SetSeatPlayer(&seats);
        game.ChooseNextDeal(31337);
        game.Form_Load();
        game.Click(game.Screen().cmdStart);
        strategy::PlayToEnd(game);
        host.TakeMessages();
    }
    ASSERT_TRUE(record.scores);
    ASSERT_EQ(record.levels, levels);
    const RecordReplay replay = strategy::ReplayRecordAsPlayed(record);
    ASSERT_EQ(replay.refusal, "");

    // Each rest's saved game reads back with its levels; one saved before
    // levels were kept reads as a game against the Classic computers.
    const auto resumed = [](const GameSnapshot& rest) {
        const SavedGameReading read = ReadSavedGame(WriteSavedGame(rest));
        EXPECT_TRUE(read.snapshot) << read.refusal;
        return read.snapshot.value_or(GameSnapshot{});
    };
    // The levels member is removed from the first rest's saved game, which gives a file without
    // levels. It must read with kClassicTable. The member lists the three levels after the first
    // seat's.
    std::string old = WriteSavedGame(replay.rests.front());
    const std::string levelsMember = R"(,"levels":["gentle","strong","gentle"])";
    const auto at = old.find(levelsMember);
    ASSERT_NE(at, std::string::npos) << old.substr(old.size() - 200);
    const SavedGameReading oldRead = ReadSavedGame(old.erase(at, levelsMember.size()));
    ASSERT_TRUE(oldRead.snapshot) << oldRead.refusal;
    EXPECT_EQ(oldRead.snapshot->levels, kClassicTable);

    struct Way {
        const char* what;
        std::function<GameSnapshot(const GameSnapshot&)> rest;
        std::size_t from;
        SeatLevels changedTo;
    };
    // "resumed" goes through a saved game from rest 1 with a Classic table set. "retried" restores
    // the middle rest as it is, with other levels set.
    const Way ways[] = {
        {"resumed", resumed, 1, kClassicTable},
        {"retried", [](const GameSnapshot& rest) { return rest; }, replay.rests.size() / 2,
         SeatLevels{Level::Classic, Level::Strong, Level::Gentle, Level::Strong}},
    };
    for (const Way& way : ways) {
        const std::size_t from = way.from;
        SCOPED_TRACE(std::string(way.what) + " at rest " + std::to_string(from));
        VirtualHost host;
        ClockRandom rng;
        Game game(host, rng);
        Narration heard;
        game.SetEvents(&heard);
        // The new levels are set before Restore, so the check after it shows the restored game
        // goes back to the record's levels.
        game.SetLevels(way.changedTo);
        game.SetSeatPlayer(&seats);
        game.Form_Load();
        ASSERT_TRUE(game.Restore(way.rest(replay.rests[from])));
        EXPECT_EQ(game.Levels(), levels);
        for (std::size_t i = from; i < record.moves.size(); ++i) {
            ASSERT_TRUE(IsOpen(game, record.moves[i])) << "move " << i;
            Apply(game, record.moves[i]);
            host.TakeMessages();
        }
        EXPECT_EQ(game.Snapshot(), replay.rests.back());
        // The first GameEnded fact told after the restore must carry the record's levels, not the
        // ones set before it.
        const auto ended = std::find_if(heard.facts.begin(), heard.facts.end(), [](auto& f) {
            return std::holds_alternative<fact::GameEnded>(f);
        });
        ASSERT_NE(ended, heard.facts.end());
        EXPECT_EQ(std::get<fact::GameEnded>(*ended).levels, levels);
    }
}

}  // namespace
}  // namespace nibble
