// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "tools/sim/Autoplayer.h"

namespace nibble::testing {
namespace {

// The whole table and state as text, so that two runs compare in one line.
std::string Picture(const Game& game) {
    std::ostringstream out;
    const GameState& s = game.State();
    out << s.phase << ' ' << s.currentPlayer << ' ' << s.pickCount << ' ' << s.deckPos << ' '
        << s.abortFlag << '|';
    for (int16_t n : s.cardCount) out << n << ',';
    for (int16_t n : s.keepMark) out << n << ',';
    for (int16_t n : s.chosenTarget) out << n << ',';
    for (int16_t n : s.chosenAction) out << n << ',';
    for (const Element& e : game.Screen().Elements())
        out << '\n'
            << e.name << ' ' << e.visible << ' ' << e.left << ' ' << e.top << ' '
            << static_cast<int>(e.picture) << ' ' << e.caption;
    return out.str();
}

struct SpeedRun {
    std::vector<std::string> pictures;  // after every click
    std::vector<std::string> messages;
    int64_t time = 0;
};

// Two games of one seed played by the fixed policy at a speed.
SpeedRun PlayAt(pacing::Speed speed, uint32_t seed) {
    VirtualHost host;
    SeededRandom rng(seed);
    Game game(host, rng);
    game.SetSpeed(speed);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    Autoplayer player(game);
    SpeedRun run;
    int gamesOver = 0;
    for (int clicks = 0; clicks < 5000 && gamesOver < 2; ++clicks) {
        player.Step();
        run.pictures.push_back(Picture(game));
        if (game.State().phase == PhaseGameOver) ++gamesOver;
    }
    for (const auto& m : host.Messages()) run.messages.push_back(m.title + ": " + m.text);
    run.time = host.Now();
    return run;
}

// Fast and instant speed change only how long the game takes: every click
// leaves the same table and state as at the normal speed, and the same boxes.
TEST(GameSpeed, ChangesTheTimeOnly) {
    for (uint32_t seed : {3u, 2026u}) {
        const SpeedRun normal = PlayAt(pacing::Speed::Normal, seed);
        for (pacing::Speed speed : {pacing::Speed::Fast, pacing::Speed::Instant}) {
            const SpeedRun run = PlayAt(speed, seed);
            ASSERT_EQ(run.pictures.size(), normal.pictures.size());
            for (std::size_t i = 0; i < run.pictures.size(); ++i)
                ASSERT_EQ(run.pictures[i], normal.pictures[i]) << "after click " << i;
            EXPECT_EQ(run.messages, normal.messages);
            EXPECT_LE(run.time, normal.time / 2 + 1);
        }
    }
}

TEST(GameSpeed, PacesEachWait) {
    using pacing::PacedMs;
    using pacing::Speed;
    EXPECT_EQ(PacedMs(Speed::Normal, 10), 10);
    EXPECT_EQ(PacedMs(Speed::Normal, 300), 300);
    EXPECT_EQ(PacedMs(Speed::Fast, 10), 5);
    EXPECT_EQ(PacedMs(Speed::Fast, 600), 300);
    EXPECT_EQ(PacedMs(Speed::Instant, 10), 0);  // no motion steps
    EXPECT_EQ(PacedMs(Speed::Instant, 300), 150);
}

// At instant speed a flight lands at once, except after a title request, when
// the card stays where it was, as a flight stops at its next step.
TEST(GameSpeed, InstantFlightLandsAtOnce) {
    VirtualHost host;
    SeededRandom rng(1);
    Game game(host, rng);
    game.SetSpeed(pacing::Speed::Instant);
    Board& b = game.Screen();
    const ElementId card = b.picBuf[0];
    game.MovePicture(card, 1000.5, 2000.25, pacing::kFlySteps);
    EXPECT_EQ(b.Left(card), 1000.5f);
    EXPECT_EQ(b.Top(card), 2000.25f);
    EXPECT_EQ(host.Now(), 0);
    game.State().abortFlag = -1;
    game.MovePicture(card, 0, 0, pacing::kFlySteps);
    EXPECT_EQ(b.Left(card), 1000.5f);
}

}  // namespace
}  // namespace nibble::testing
