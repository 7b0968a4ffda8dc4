// SPDX-License-Identifier: MIT
#include <set>

#include "GameFixture.h"
#include "host/HeldHost.h"
#include "tools/sim/Autoplayer.h"
#include "tools/sim/Invariants.h"

namespace nibble::testing {
namespace {

// Whole games played by a fixed policy; the invariants hold after every click
// and every game ends with a winner box that matches the final scores.
class WholeGames : public ::testing::TestWithParam<uint32_t> {};

TEST_P(WholeGames, PlayToTheEndAndStartAgain) {
    VirtualHost host;
    SeededRandom rng(GetParam());
    Game game(host, rng);
    game.Form_Load();
    Autoplayer player(game);
    InvariantChecker checker(game);
    const Board& b = game.Screen();
    const RectF start = b.WindowRect(b.cmdStart);
    game.ClickAt(start.left + 1, start.top + 1);

    // The phases the game rests in, one click after another.
    const std::set<std::pair<int, int>> allowed = {
        {2, 4},  {4, 4}, {4, 6}, {4, 10}, {4, 90}, {10, 10},
        {10, 6}, {6, 4}, {6, 6}, {6, 90}, {90, 2},
    };
    int gamesOver = 0;
    for (int clicks = 0; clicks < 5000 && gamesOver < 2; ++clicks) {
        const int before = game.State().phase;
        ASSERT_TRUE(player.Step());
        EXPECT_TRUE(allowed.contains({before, game.State().phase}))
            << before << " -> " << game.State().phase;
        for (const std::string& failure : checker.Check(/*atRest=*/true)) ADD_FAILURE() << failure;
        if (game.State().phase == PhaseGameOver) {
            ++gamesOver;
            const auto messages = host.TakeMessages();
            ASSERT_EQ(messages.size(), 1u);
            std::array<int16_t, 4> scores{};
            int16_t best = 0;
            for (int p = 0; p < 4; ++p) {
                scores[p] = static_cast<int16_t>(std::stoi(b.Caption(b.lblPoint[p])));
                best = std::max(best, scores[p]);
            }
            for (int p = 0; p < 4; ++p) {
                if (scores[p] == best) {
                    EXPECT_NE(messages[0].text.find(b.Caption(b.lblName[p])), std::string::npos);
                }
            }
            EXPECT_EQ(b.Caption(b.cmdOk), "Re Start");
            EXPECT_TRUE(b.IsVisible(b.picStatus[3]));
            EXPECT_EQ(game.State().deckPos, 100);
        }
    }
    EXPECT_EQ(gamesOver, 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGames, ::testing::Values(1u, 2u, 3u, 42u, 2026u));

// While the table stands for the news before the winner's box, the player goes
// to the title and starts a new game: the old game's box never shows over the
// new one, which goes on as any new game does.
TEST(HeldEnd, ANewGameBegunBeforeTheWinnersBoxDropsTheBox) {
    VirtualHost host;
    HeldHost held(host);
    SeededRandom rng(7);
    Game game(held, rng);
    bool restarted = false;
    held.SetHold([&]() -> double {
        if (game.State().phase != PhaseGameOver || restarted) return 0;
        restarted = true;
        game.Menu_Click(0);
        game.Click(game.Screen().cmdStart);
        return 0;
    });
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    Autoplayer player(game);
    while (!restarted) ASSERT_TRUE(player.Step());
    for (const auto& message : host.TakeMessages()) EXPECT_NE(message.title, "Game End");
    EXPECT_EQ(game.State().phase, PhaseKeepChoice);
    EXPECT_EQ(game.Screen().Caption(game.Screen().lblFoot), "キープするカードを選択してください。");
}

}  // namespace
}  // namespace nibble::testing
