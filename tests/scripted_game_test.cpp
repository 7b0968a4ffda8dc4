// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "tools/script/ScriptRunner.h"
#include "tools/sim/Autoplayer.h"

namespace nibble {
namespace {

// Two whole games through nibblewick-script with a fixed --uniform file: the
// clicks are those a fixed policy makes, found by playing the same values once.
class ScriptedGames : public ::testing::Test {
protected:
    // Plays once to make the script and the value file. 200000 uniforms from seed 2026 feed a
    // FixedRandom, and the Autoplayer's clicks are recorded after "start" until two steps have
    // ended in the game-over phase or 5000 lines are reached.
    void SetUp() override {
        SeededRandom source(2026);
        std::vector<float> values(200000);
        for (float& u : values) u = source.NextUniform();
        VirtualHost host;
        FixedRandom fixed(values);
        Game game(host, fixed);
        game.Form_Load();
        Autoplayer player(game);
        std::vector<std::string> lines = {"start"};
        // The start click is made directly, before recording begins; the script's "start" line
        // stands for it.
        const PointF start = game.Screen().Centre(game.Screen().cmdStart);
        game.ClickAt(start.x, start.y);
        player.RecordInto(&lines);
        int over = 0;
        while (over < 2 && lines.size() < 5000) {
            player.Step();
            if (game.State().phase == PhaseGameOver) ++over;
        }
        // This extra step is recorded too, so the script ends in the third deal, as the test
        // expects.
        player.Step();  // "Re Start" once more
        for (const std::string& line : lines) script_ += line + "\n";

        // Exactly the values the games used: one draw more or less and the driver fails.
        uniformPath_ = std::filesystem::temp_directory_path() / "nibblewick-scripted-games.txt";
        std::ofstream file(uniformPath_);
        file << std::fixed;
        file.precision(24);  // multiples of 2^-24 are exact in 24 decimals
        // Only the Consumed() count is written, so the driver's source holds exactly the values
        // this play drew.
        for (std::size_t i = 0; i < fixed.Consumed(); ++i) file << values[i] << '\n';
    }
    void TearDown() override { std::filesystem::remove(uniformPath_); }

    std::filesystem::path uniformPath_;
    std::string script_;
};

// Each output line is a JSON object. The test checks its phase step against the allowed pairs,
// that one status banner shows, that the card total never grows within a deal, and the winner
// message at game over.
TEST_F(ScriptedGames, FollowTheRulesFromStartToRestart) {
    const std::vector<std::string> args = {"--uniform", uniformPath_.string()};
    std::istringstream in(script_);
    std::ostringstream out, err;
    ASSERT_EQ(script::RunScriptDriver(args, in, out, err), 0) << err.str();

    // Pairs of previous and current phase; previous starts at 0, so the first line must be phase
    // 2.
    const std::set<std::pair<int, int>> allowed = {
        {0, 2},  {2, 4}, {4, 4}, {4, 6},  {4, 10}, {10, 10},
        {10, 6}, {6, 4}, {6, 6}, {6, 90}, {90, 2},
    };
    std::istringstream lines(out.str());
    std::string text;
    int previous = 0;
    int lastTotal = 100;
    int gamesOver = 0;
    while (std::getline(lines, text)) {
        const auto line = nlohmann::json::parse(text);
        const int phase = line["phase"];
        EXPECT_TRUE(allowed.contains({previous, phase})) << previous << " -> " << phase;
        previous = phase;

        const auto& elements = line["elements"];
        int banners = 0;
        for (int i = 0; i < 4; ++i)
            banners += elements.contains("picStatus(" + std::to_string(i) + ")");
        EXPECT_EQ(banners, 1) << line["event"];

        const int deckPos = line["deckPos"];
        // Cards left in the pool, plus counts and keep marks. For example, deckPos 40, counts 30
        // and 4 marks give 60 + 30 + 4 = 94, and no later line of that deal may exceed 94. A keep
        // choice starts a new deal and resets the bound to 100.
        int total = 100 - deckPos;
        for (int c : line["cardCount"]) total += c;
        for (int k : line["keepMark"]) total += k;
        if (phase == PhaseKeepChoice) lastTotal = 100;
        // Lines with deckPos of 100 or more are not checked and leave the bound as it was.
        if (deckPos < 100) {
            EXPECT_LE(total, lastTotal) << "cards appeared at " << line["event"];
            lastTotal = total;
        }

        if (phase == PhaseGameOver) {
            ++gamesOver;
            ASSERT_EQ(line["messages"].size(), 1u);
            // Every player with the best score is named, in seat order, joined by " & ".
            std::array<int, 4> scores{};
            int best = 0;
            for (int p = 0; p < 4; ++p) {
                scores[p] = std::stoi(
                    elements["lblPoint(" + std::to_string(p) + ")"]["text"].get<std::string>());
                best = std::max(best, scores[p]);
            }
            std::string names;
            for (int p = 0; p < 4; ++p) {
                if (scores[p] != best) continue;
                if (!names.empty()) names += " & ";
                names += elements["lblName(" + std::to_string(p) + ")"]["text"].get<std::string>();
            }
            EXPECT_EQ(line["messages"][0]["title"], "Game End");
            EXPECT_EQ(line["messages"][0]["text"], "Winner：" + names + "!!");
            EXPECT_EQ(elements["cmdOk"]["text"], "Re Start");
        }
    }
    EXPECT_EQ(gamesOver, 2);
    EXPECT_EQ(previous, PhaseKeepChoice);  // the third deal waits for a keep card
}

}  // namespace
}  // namespace nibble
