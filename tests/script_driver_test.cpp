// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "tools/script/JsonState.h"
#include "tools/script/NarrationLine.h"
#include "tools/script/ScriptRunner.h"
#include "tools/sim/Autoplayer.h"

namespace nibble::script {
namespace {

// Everything one driver run gives back: the exit status, left at -1 until the run returns, the
// output split into lines parsed as JSON, and both streams as text.
struct DriverRun {
    int status = -1;
    std::vector<Json> lines;
    std::string out;
    std::string err;
};

// Runs the driver with the script as its input. Every output line is parsed as JSON, so the runs
// that print plain narration lines call RunScriptDriver directly instead.
DriverRun Play(const std::string& script, std::vector<std::string> args = {}) {
    std::istringstream in(script);
    std::ostringstream out, err;
    DriverRun run;
    run.status = RunScriptDriver(args, in, out, err);
    run.out = out.str();
    run.err = err.str();
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) run.lines.push_back(Json::parse(line));
    return run;
}

// A file in the test's temporary folder (--uniform values, a saved game), removed afterwards.
class TempFile {
public:
    explicit TempFile(const std::string& contents) {
        // The counter numbers the files made in this process and the process id separates
        // concurrent test processes, so no two live TempFiles share a path.
        static int made = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("nibblewick-uniform-" + std::to_string(::getpid()) + "-" + std::to_string(++made) +
                 ".txt");
        // The stream is a temporary, closed at the end of the statement, so the contents are on
        // disk before the path is handed out.
        std::ofstream(path_) << contents;
    }
    ~TempFile() { std::filesystem::remove(path_); }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// Values spread over [0, 1) by a fixed rule, enough for many games.
std::string ManyValues(int count) {
    // Each value comes from a 32-bit recurrence that wraps on overflow, reduced to a whole number
    // below 1000000 and divided by 1000000, so it lies in [0, 0.999999] and prints with exactly
    // six decimals; every eighth value ends a line.
    std::ostringstream values;
    values << std::fixed << std::setprecision(6);
    uint32_t x = 12345;
    for (int i = 0; i < count; ++i) {
        x = x * 1103515245u + 12345u;
        values << ((x >> 8) % 1000000) / 1000000.0 << (i % 8 == 7 ? '\n' : ' ');
    }
    return values.str();
}

TEST(ScriptDriver, ShowsTheTitleScreenAfterTheWindowOpens) {
    const DriverRun run = Play("# nothing to click\n\nclick 0 0\n", {"--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 1u);
    const Json& line = run.lines[0];
    EXPECT_EQ(line["event"], "click 0 0");
    EXPECT_EQ(line["line"], 3);
    EXPECT_EQ(line["t"], 0);
    EXPECT_EQ(line["phase"], 0);
    EXPECT_EQ(line["status"], "");
    EXPECT_EQ(line["messages"], Json::array());
    EXPECT_FALSE(line.contains("ended"));
    const Json& elements = line["elements"];
    // picTitle prints only pic, left and top: an empty picture at 0, 0.
    EXPECT_EQ(elements["picTitle"].dump(), R"({"pic":"","left":0,"top":0})");
    EXPECT_EQ(elements["Picture1"]["pic"], "title");
    EXPECT_EQ(elements["cmdStart"]["text"], "ゲームスタート");
    EXPECT_EQ(elements["cmdEnd"]["text"], "終　了");
    EXPECT_EQ(elements.begin().key(), "Picture1");
}

TEST(ScriptDriver, TitleMenuRaisesTheAbortFlag) {
    const DriverRun run = Play("menu 0\n", {"--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 1u);
    // On the title, menu 0 sets abortFlag to -1 and leaves the title up in phase 0.
    EXPECT_EQ(run.lines[0]["abortFlag"], -1);
    EXPECT_EQ(run.lines[0]["phase"], 0);
    EXPECT_TRUE(run.lines[0]["elements"].contains("picTitle"));
}

// The title's buttons are hit at their centres and at the middle of each pixel.
TEST(ScriptDriver, EndingTheProgramPrintsItsLineAndStopsTheScript) {
    const std::pair<const char*, bool> cases[] = {
        {"end", true},
        {"close", true},
        {"menu 1", true},
        {"action 0", true},
        {"action 1", true},
        {"card 3", false},
        {"click 312 432", true},
        {"click 311 432", false},
        {"click 488 472", true},
        {"click 489 472", false},
        {"click 312 431", false},
        {"click 312 473", false},
    };
    // Each event is followed by menu 0. An event that ends the program prints one line carrying
    // "ended":true as its last field, and the menu never runs; any other event lets the menu print
    // a second line.
    for (const auto& [event, ends] : cases) {
        SCOPED_TRACE(event);
        const DriverRun run = Play(std::string(event) + "\nmenu 0\n", {"--seed", "1"});
        EXPECT_EQ(run.status, 0) << run.err;
        ASSERT_FALSE(run.lines.empty());
        EXPECT_EQ(run.lines[0]["event"], event);
        EXPECT_EQ(run.lines.size(), ends ? 1u : 2u);
        EXPECT_EQ(run.lines[0].value("ended", false), ends);
        if (ends) {
            EXPECT_TRUE(run.out.ends_with(",\"ended\":true}\n"));
        }
    }
}

TEST(ScriptDriver, MalformedLineStopsTheScriptAfterTheEventsBeforeIt) {
    const DriverRun run = Play("menu 0\n\ncard 25\nend\n", {"--seed", "1"});
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0]["event"], "menu 0");
    EXPECT_EQ(run.err, "line 3: \"card\" I 25 is out of range 0..24\n");
}

TEST(ScriptDriver, UsageErrorsRunNothing) {
    // The first file's second line holds a value the driver refuses; good holds one plain value,
    // used in the case that gives both --seed and --uniform.
    const TempFile bad("0.5 0.25\n0.75 0.99999999\n");
    const TempFile good("0.5\n");
    // Each case is refused before the script starts: status 2, no output, and a message naming the
    // bad argument; 4294967296 is one past the largest 32-bit unsigned value.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--uniform", bad.Path()}, "line 2: \"0.99999999\""},
        {{"--uniform", "/nonexistent/values.txt"}, "/nonexistent/values.txt"},
        {{"--uniform"}, "--uniform needs a value"},
        {{"--seed", "x1"}, "--seed \"x1\""},
        {{"--seed", "4294967296"}, "--seed \"4294967296\""},
        {{"--seed", "1", "--uniform", good.Path()}, "only one of --uniform and --seed"},
        {{"--verbose"}, "unknown option \"--verbose\""},
        {{"a.txt", "b.txt"}, "more than one script"},
        {{"/nonexistent/script.txt"}, "/nonexistent/script.txt"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        const DriverRun run = Play("end\n", args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

TEST(ScriptDriver, RunningOutOfUniformValuesExitsWithStatus3) {
    const TempFile values("0.5 0.25 0.125\n0.75 0.375\n");
    // The five values run out during start, so even its line is never printed, and the run exits
    // with status 3, counting the values used.
    const DriverRun run = Play("start\nend\n", {"--uniform", values.Path()});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, "uniform values exhausted after 5\n");
}

TEST(ScriptDriver, OneUniformFilePlaysTheSameTwice) {
    const TempFile values(ManyValues(20000));
    const std::string script =
        "start\ncard 0\ncard 1\ncard 2\ncard 3\ncard 4\nok\npool\npool\nok\nfieldframe 0\n"
        "fieldframe 1\nfieldframe 2\nok\naction 1\nok\n+40 pool\npool\nok\n";
    // Two runs from the same values file print identical output and errors, one line for each of
    // the 19 script lines.
    const DriverRun first = Play(script, {"--uniform", values.Path()});
    const DriverRun second = Play(script, {"--uniform", values.Path()});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.lines.size(), 19u);
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(first.err, second.err);
}

TEST(ScriptDriver, DelayedEventArrivesInsideTheRunningWait) {
    // The +100 event falls due 100 after start, while the deal is still waiting, so its line
    // prints first at t 100. Start's own line follows, no earlier than 100, back at the title in
    // phase 0.
    const DriverRun run = Play("start\n+100 menu 0\n", {"--seed", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    // The title request returns first, inside the deal; the deal then stops.
    EXPECT_EQ(run.lines[0]["event"], "+100 menu 0");
    EXPECT_EQ(run.lines[0]["line"], 2);
    EXPECT_EQ(run.lines[0]["t"], 100);
    EXPECT_EQ(run.lines[1]["event"], "start");
    EXPECT_GE(run.lines[1]["t"].get<int64_t>(), 100);
    EXPECT_EQ(run.lines[1]["phase"], 0);
    EXPECT_TRUE(run.lines[1]["elements"].contains("picTitle"));
}

TEST(ScriptDriver, DelayedEventAtRestRunsTheClockOnToIt) {
    // At rest, a delay runs the clock forward from the previous event: +250 reaches 250, +0 stays
    // at 250 and +1 gives 251.
    const DriverRun run =
        Play("click 0 0\n+250 click 0 0\n+0 click 0 0\n+1 menu 0\n", {"--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_EQ(run.lines[0]["t"], 0);
    EXPECT_EQ(run.lines[1]["t"], 250);
    EXPECT_EQ(run.lines[2]["t"], 250);
    EXPECT_EQ(run.lines[3]["t"], 251);

    // Delays beyond any game stop at the latest time the clock takes.
    const DriverRun far = Play(
        "+99999999999999999999 click 0 0\n+4611686018427387904 menu 0\nstart\n", {"--seed", "1"});
    ASSERT_EQ(far.status, 0) << far.err;
    ASSERT_EQ(far.lines.size(), 3u);
    EXPECT_EQ(far.lines[0]["t"], kLatestDueMs);
    EXPECT_EQ(far.lines[1]["t"], kLatestDueMs);
    EXPECT_EQ(far.lines[2]["phase"], 2);
}

std::string ReadFile(const std::string& path) {
    // Reads the whole file as bytes; a file that cannot be opened gives an empty string, which the
    // save checks rely on.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The script of the fixed player's clicks: a whole game from "start", "Re Start" and the
// next game's first turn.
std::vector<std::string> FixedPlayersScript(RandomSource& rng) {
    VirtualHost host;
    Game game(host, rng);
    Autoplayer player(game);
    // The list begins with start because the test clicks cmdStart itself rather than through the
    // player; the loop then plays on until the second game reaches the player's turn.
    std::vector<std::string> script{"start"};
    player.RecordInto(&script);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    while (!(game.Generation() == 2 && game.State().phase == PhaseYourTurn)) player.Step();
    return script;
}

// Keeps every line's position but replaces the lines outside [from, to) with comments, so events
// keep the script line numbers they have in the whole script: lines a, b, c with from 1 and to 3
// give "# played before", b, c.
std::string Joined(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i >= from && i < to ? lines[i] : "# played before") + "\n";
    return text;
}

// A script played in two halves, the first saved at its end and the second resumed from
// it, prints what the whole script prints: the same lines of the second half, line
// numbers and all, on a clock that starts again at 0 where the first half ended.
void ExpectSplitPlaysAsTheWhole(const std::vector<std::string>& lines,
                                const std::vector<std::string>& chance) {
    const DriverRun whole = Play(Joined(lines, 0, lines.size()), chance);
    ASSERT_EQ(whole.status, 0) << whole.err;
    ASSERT_EQ(whole.lines.size(), lines.size());
    // One save file serves every split, each first half writing over the last.
    const TempFile saved("");
    for (std::size_t split = 1; split < lines.size(); split += 11) {
        SCOPED_TRACE("split before line " + std::to_string(split + 1));
        std::vector<std::string> args = chance;
        args.insert(args.end(), {"--save", saved.Path()});
        const DriverRun first = Play(Joined(lines, 0, split), args);
        ASSERT_EQ(first.status, 0) << first.err;
        ASSERT_EQ(first.lines.size(), split);
        // The first half, run with --save, must print exactly what the whole script printed up to
        // the split.
        for (std::size_t i = 0; i < split; ++i) ASSERT_EQ(first.lines[i], whole.lines[i]);
        args = chance;
        args.insert(args.end(), {"--resume", saved.Path()});
        const DriverRun second = Play(Joined(lines, split, lines.size()), args);
        ASSERT_EQ(second.status, 0) << second.err;
        ASSERT_EQ(second.lines.size(), lines.size() - split);
        // The resumed clock starts at 0, so each second-half time is shifted by the first half's
        // last time before the whole lines are compared as text.
        const int64_t resumedAt = first.lines.back()["t"];
        for (std::size_t i = 0; i < second.lines.size(); ++i) {
            Json line = second.lines[i];
            line["t"] = line["t"].get<int64_t>() + resumedAt;
            ASSERT_EQ(line.dump(), whole.lines[split + i].dump()) << "line " << split + i + 1;
        }
    }
}

TEST(ScriptDriver, ScriptSplitBySaveAndResumePrintsAsTheWhole) {
    SeededRandom seeded(2026);
    ExpectSplitPlaysAsTheWhole(FixedPlayersScript(seeded), {"--seed", "2026"});

    const TempFile values(ManyValues(40000));
    // The FixedRandom reads the same values file as --uniform, so the recorded clicks fit the
    // values the driver will draw.
    std::istringstream in(ReadFile(values.Path()));
    std::vector<float> list;
    for (float u; in >> u;) list.push_back(u);
    FixedRandom fixed(list);
    ExpectSplitPlaysAsTheWhole(FixedPlayersScript(fixed), {"--uniform", values.Path()});
}

TEST(ScriptDriver, SavesAndResumesOnlyWhatCanGoOn) {
    const TempFile saved("");
    const TempFile values(ManyValues(2000));
    // JSON cut off after its opening fields, to be refused as not whole JSON.
    const TempFile garbage("{\"format\":\"nibblewick-saved-game\",\"version\":1,");
    // Nothing is saved where the game does not wait for the player.
    const std::pair<std::string, const char*> unsaved[] = {
        {"start\nmenu 0\n", "does not wait for the player at the end of the script (phase 0)"},
        {"", "(phase 0)"},
        {"start\nclose\n", "the script ended the program"},
    };
    // Each of these scripts is refused at save time with status 2 and leaves the save file empty:
    // back at the title after menu 0, with no events at all, and after close.
    for (const auto& [script, message] : unsaved) {
        SCOPED_TRACE(script);
        const DriverRun run = Play(script, {"--seed", "1", "--save", saved.Path()});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_TRUE(ReadFile(saved.Path()).empty());
    }

    // Two good saves, one made with a seed and one with --uniform, for the resume cases; a save
    // made with one kind of chance must be resumed with the same kind.
    ASSERT_EQ(Play("start\n", {"--seed", "1", "--save", saved.Path()}).status, 0);
    const TempFile fixedSave("");
    ASSERT_EQ(Play("start\n", {"--uniform", values.Path(), "--save", fixedSave.Path()}).status, 0);
    const std::pair<std::vector<std::string>, const char*> refused[] = {
        {{"--resume", garbage.Path()}, "not whole JSON"},
        {{"--resume", "/nonexistent/game.json"}, "cannot read /nonexistent/game.json"},
        {{"--resume", saved.Path(), "--uniform", values.Path()}, "resume it without --uniform"},
        {{"--resume", fixedSave.Path()}, "resume it with --uniform"},
        {{"--resume", saved.Path(), "--resume", saved.Path()}, "--resume may be given once"},
        {{"--save"}, "--save needs a file"},
        {{"--seed", "1", "--save", "/nonexistent/game.json"}, "cannot write /nonexistent"},
    };
    for (const auto& [args, message] : refused) {
        SCOPED_TRACE(message);
        const DriverRun run = Play("start\n", args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

// --narrate adds one plain line a fact and leaves every other line as it was.
TEST(ScriptDriver, NarrationLinesGoBesideTheUnchangedState) {
    const std::string script = "start\n+250 menu 0\nstart\nend\n";
    // Each run consumes its own input stream, while a single error stream serves both.
    std::istringstream plainIn(script), narratedIn(script);
    std::ostringstream plain, narrated, err;
    const std::vector<std::string> seeded = {"--seed", "7"};
    const std::vector<std::string> told = {"--seed", "7", "--narrate"};
    ASSERT_EQ(RunScriptDriver(seeded, plainIn, plain, err), 0) << err.str();
    ASSERT_EQ(RunScriptDriver(told, narratedIn, narrated, err), 0) << err.str();
    std::string others, facts;
    std::istringstream lines(narrated.str());
    for (std::string line; std::getline(lines, line);)
        (line.starts_with("narrate ") ? facts : others) += line + '\n';
    EXPECT_EQ(others, plain.str());
    for (const char* line : {"narrate dealt You\n", "narrate title\n", "narrate deal none\n"})
        EXPECT_NE(facts.find(line), std::string::npos) << line << " in\n" << facts;
}

// A chosen deal tells the same fingerprint every time: its salt comes from its number.
TEST(ScriptDriver, ChosenDealNarratesTheSameEveryTime) {
    // The chosen deal number is given without a seed, and both runs must print the same output.
    const std::vector<std::string> args = {"--deal", "12345", "--narrate"};
    std::string runs[2];
    for (std::string& run : runs) {
        std::istringstream in("start\n");
        std::ostringstream out, err;
        ASSERT_EQ(RunScriptDriver(args, in, out, err), 0) << err.str();
        run = out.str();
    }
    EXPECT_EQ(runs[0], runs[1]);
    // The expected fingerprint is computed from deal 12345 and the salt derived from that same
    // number, then printed as hex.
    const std::string line = "narrate deal 12345 chosen fingerprint " +
                             FingerprintHex(DealFingerprint(12345, ChosenDealSalt(12345))) + "\n";
    EXPECT_NE(runs[0].find(line), std::string::npos) << runs[0];
}

TEST(NarrationLine, TellsEachFactInItsWords) {
    fact::GameEnded end{.dealNumber = 42,
                        .numbered = true,
                        .keepKinds = {0, 1, 2, 3},
                        .scores = {30, 20, 25, 30},
                        .winners = {true, false, false, true},
                        .levels = {},
                        .salt = *SaltFromHex("00112233445566778899aabbccddeeff")};
    // levels holds four entries, but the printed line names only Com1 to Com3, so the first entry
    // never appears.
    fact::GameEnded leveled = end;
    leveled.levels = {Level::Classic, Level::Classic, Level::Strong, Level::Gentle};
    // Worked forms: an unnumbered end prints deal none, zero keeps and scores, and no salt; a
    // numbered deal that is not chosen prints sealed; fingerprints print as 16 hex digits, so 0xab
    // becomes 00000000000000ab; kind -1 prints hidden.
    const std::pair<Fact, std::string> cases[] = {
        {end,
         "narrate end deal 42 salt 00112233445566778899aabbccddeeff keep 0 1 2 3 scores 30 20 "
         "25 30 winners You Com3"},
        {leveled,
         "narrate end deal 42 salt 00112233445566778899aabbccddeeff keep 0 1 2 3 scores 30 20 "
         "25 30 winners You Com3 levels Com1 classic Com2 strong Com3 gentle"},
        {fact::GameEnded{.dealNumber = 0, .numbered = false},
         "narrate end deal none keep 0 0 0 0 "
         "scores 0 0 0 0 winners"},
        {fact::DealBegun{.dealNumber = 0, .numbered = true, .fingerprint = 0xd31c571a71c2d345},
         "narrate deal sealed fingerprint d31c571a71c2d345"},
        {fact::DealBegun{
             .dealNumber = 7, .numbered = true, .levels = {}, .chosen = true, .fingerprint = 0xab},
         "narrate deal 7 chosen fingerprint 00000000000000ab"},
        {fact::DealBegun{.dealNumber = 0, .numbered = false}, "narrate deal none"},
        {fact::CardsSnatched{.from = 1, .to = 0, .kind = 3, .count = 2},
         "narrate snatched from Com1 to You kind 3 count 2"},
        {fact::CardTurned{.player = 2, .kind = 4, .fromPool = true, .poolLeft = 58},
         "narrate turned Com2 kind 4 pool 58"},
        {fact::KeepSetAside{.player = 3, .kind = -1}, "narrate keep Com3 hidden"},
    };
    // Each fact must give its whole line exactly, not merely contain it.
    for (const auto& [told, line] : cases) EXPECT_EQ(NarrationLine(told), line);
}

}  // namespace
}  // namespace nibble::script
