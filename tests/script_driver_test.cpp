// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "tools/script/JsonState.h"
#include "tools/script/ScriptRunner.h"

namespace nibble::script {
namespace {

struct DriverRun {
    int status = -1;
    std::vector<Json> lines;
    std::string out;
    std::string err;
};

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

// A --uniform file in the test's temporary folder, removed afterwards.
class UniformFile {
public:
    explicit UniformFile(const std::string& contents) {
        static int made = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("nibblewick-uniform-" + std::to_string(::getpid()) + "-" + std::to_string(++made) +
                 ".txt");
        std::ofstream(path_) << contents;
    }
    ~UniformFile() { std::filesystem::remove(path_); }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// Values spread over [0, 1) by a fixed rule, enough for many games.
std::string ManyValues(int count) {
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
    const UniformFile bad("0.5 0.25\n0.75 0.99999999\n");
    const UniformFile good("0.5\n");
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
    const UniformFile values("0.5 0.25 0.125\n0.75 0.375\n");
    const DriverRun run = Play("start\nend\n", {"--uniform", values.Path()});
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, "uniform values exhausted after 5\n");
}

TEST(ScriptDriver, OneUniformFilePlaysTheSameTwice) {
    const UniformFile values(ManyValues(20000));
    const std::string script =
        "start\ncard 0\ncard 1\ncard 2\ncard 3\ncard 4\nok\npool\npool\nok\nfieldframe 0\n"
        "fieldframe 1\nfieldframe 2\nok\naction 1\nok\n+40 pool\npool\nok\n";
    const DriverRun first = Play(script, {"--uniform", values.Path()});
    const DriverRun second = Play(script, {"--uniform", values.Path()});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.lines.size(), 19u);
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(first.err, second.err);
}

TEST(ScriptDriver, DelayedEventArrivesInsideTheRunningWait) {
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

}  // namespace
}  // namespace nibble::script
