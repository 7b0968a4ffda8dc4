// SPDX-License-Identifier: MIT
// Whole games without a screen: the game on the virtual host, every human
// decision made by the fixed player, one game after another; once as a watched
// game clicked through the Board, once unwatched as the engine's playouts run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "strategy/Engine.h"
#include "strategy/FixedPolicy.h"
#include "tools/sim/Autoplayer.h"

namespace {

// Clicks from "Re Start" to the next game's end: one complete game.
void PlayOneGame(nibble::Game& game, nibble::Autoplayer& player, nibble::VirtualHost& host) {
    do {
        player.Step();
    } while (game.State().phase != nibble::PhaseGameOver);
    host.TakeMessages();  // the winner box
}

// A digest of where a game ended: the same seed gives the same games, so a
// change that keeps the game's behaviour keeps this number.
uint64_t Digest(uint64_t digest, const nibble::GameState& s) {
    for (int16_t count : s.cardCount)
        digest = digest * 1099511628211u ^ static_cast<uint16_t>(count);
    for (int16_t mark : s.keepMark) digest = digest * 1099511628211u ^ static_cast<uint16_t>(mark);
    return digest;
}

// Opens the window and plays the first game of the seed to its end.
void PlayFirstGame(nibble::Game& game, nibble::Autoplayer& player, nibble::VirtualHost& host) {
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    while (game.State().phase != nibble::PhaseGameOver) player.Step();
    host.TakeMessages();
}

uint64_t gamesDigest = 0;           // of the first thousand games of seed 2026
uint64_t unwatchedGamesDigest = 0;  // the same games, unwatched

void BM_WholeGames(benchmark::State& state) {
    nibble::VirtualHost host;
    nibble::SeededRandom rng(2026);
    nibble::Game game(host, rng);
    nibble::Autoplayer player(game);
    PlayFirstGame(game, player, host);

    int64_t games = 0;
    for (auto _ : state) {
        PlayOneGame(game, player, host);
        ++games;
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["waits/game"] =
        static_cast<double>(host.WaitCount()) / static_cast<double>(games + 1);
}

// The first thousand games of seed 2026, the same in every run.
void BM_FirstThousandGames(benchmark::State& state) {
    for (auto _ : state) {
        nibble::VirtualHost host;
        nibble::SeededRandom rng(2026);
        nibble::Game game(host, rng);
        nibble::Autoplayer player(game);
        PlayFirstGame(game, player, host);
        uint64_t digest = 14695981039346656037u;
        for (int g = 0; g < 1000; ++g) {
            PlayOneGame(game, player, host);
            digest = Digest(digest, game.State());
        }
        gamesDigest = digest;
    }
}

// Unwatched: motions jump to their end, waits pass no time, clicks go straight
// to their elements. The same games, so the same digest.
void BM_WholeGamesUnwatched(benchmark::State& state) {
    nibble::VirtualHost host;
    nibble::SeededRandom rng(2026);
    nibble::Game game(host, rng);
    game.SetUnwatched(true);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    nibble::strategy::PlayToEnd(game);
    int64_t games = 0;
    for (auto _ : state) {
        game.Click(game.Screen().cmdOk);  // "Re Start"
        nibble::strategy::PlayToEnd(game);
        host.TakeMessages();
        ++games;
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}

void BM_FirstThousandGamesUnwatched(benchmark::State& state) {
    for (auto _ : state) {
        nibble::VirtualHost host;
        nibble::SeededRandom rng(2026);
        nibble::Game game(host, rng);
        game.SetUnwatched(true);
        game.Form_Load();
        game.Click(game.Screen().cmdStart);
        nibble::strategy::PlayToEnd(game);
        host.TakeMessages();
        uint64_t digest = 14695981039346656037u;
        for (int g = 0; g < 1000; ++g) {
            game.Click(game.Screen().cmdOk);
            nibble::strategy::PlayToEnd(game);
            host.TakeMessages();
            digest = Digest(digest, game.State());
        }
        unwatchedGamesDigest = digest;
    }
}

// The human's view at the first `count` rests of the fixed player's games of
// `seed`, one game after another, so every kind of decision is timed.
std::vector<nibble::strategy::HumanView> RestsOfGames(uint32_t seed, std::size_t count) {
    nibble::VirtualHost host;
    nibble::SeededRandom rng(seed);
    nibble::Game game(host, rng);
    game.SetUnwatched(true);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    std::vector<nibble::strategy::HumanView> rests;
    while (rests.size() < count) {
        if (game.State().phase == nibble::PhaseGameOver) game.Click(game.Screen().cmdOk);
        rests.push_back(nibble::strategy::ViewOf(game));
        nibble::strategy::Play(game, nibble::strategy::FixedMove(game));
    }
    return rests;
}

// The engine thinking at a rest of a game: every sample played out after every
// move, on one thread. Counts whole playouts (a sample and a move) per second.
void BM_EnginePlayouts(benchmark::State& state) {
    const std::vector<nibble::strategy::HumanView> rests = RestsOfGames(2026, 60);
    nibble::strategy::EngineSettings settings;
    settings.samples = 20;
    int64_t playouts = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto decision = nibble::strategy::Decide(rests[next], settings);
        playouts += static_cast<int64_t>(decision.samples) *
                    static_cast<int64_t>(decision.moves.size() > 1 ? decision.moves.size() : 0);
        next = (next + 1) % rests.size();
    }
    state.counters["playouts/s"] =
        benchmark::Counter(static_cast<double>(playouts), benchmark::Counter::kIsRate);
}

// The hint's own thinking (the samples the hint, play for me and the review
// decide with) at every rest of a few seeded games, one decision at a time:
// the median, the slowest tenth and the slowest, in milliseconds, on one
// thread (`threads` 1) and on as many as the hint takes.
void BM_HintDecisions(benchmark::State& state) {
    const std::vector<nibble::strategy::HumanView> rests = RestsOfGames(77, 120);
    nibble::strategy::EngineSettings settings = nibble::strategy::AdviceSettings();
    if (state.range(0) == 1) settings.threads = 1;
    std::vector<double> ms;
    for (auto _ : state) {
        for (const auto& view : rests) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(nibble::strategy::Decide(view, settings));
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["threads"] = settings.threads;
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    state.counters["worst_ms"] = ms.back();
}

// Google Benchmark's table, without colours, keeping the figure for the closing line.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(OO_Tabular) {}
    double gamesPerSecond = 0;
    double unwatchedGamesPerSecond = 0;
    double playoutsPerSecond = 0;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (auto it = run.counters.find("playouts/s"); it != run.counters.end())
                playoutsPerSecond = it->second.value;
            if (auto it = run.counters.find("games/s"); it != run.counters.end()) {
                if (run.benchmark_name().find("Unwatched") != std::string::npos)
                    unwatchedGamesPerSecond = it->second.value;
                else
                    gamesPerSecond = it->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(BM_WholeGames)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(BM_FirstThousandGames)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WholeGamesUnwatched)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(BM_FirstThousandGamesUnwatched)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EnginePlayouts)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_HintDecisions)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("digest of the first 1000 games of seed 2026: %016llx\n",
                static_cast<unsigned long long>(gamesDigest));
    std::printf("digest of the same games unwatched: %016llx\n",
                static_cast<unsigned long long>(unwatchedGamesDigest));
    std::printf("engine_games_per_s %.0f games/s\n", reporter.unwatchedGamesPerSecond);
    std::printf("engine_watched_games_per_s %.0f games/s\n", reporter.gamesPerSecond);
    std::printf("engine_playouts_per_s %.0f playouts/s\n", reporter.playoutsPerSecond);
    benchmark::Shutdown();
    return 0;
}
