// SPDX-License-Identifier: MIT
#include "strategy/Engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "game/LaidTable.h"
#include "game/Snapshot.h"
#include "host/VirtualHost.h"
#include "model/SplitMix.h"
#include "rules/Scoring.h"
#include "strategy/FixedPolicy.h"
#include "strategy/RolloutPolicy.h"
#include "strategy/Sampling.h"

namespace nibble::strategy {
namespace {

// A seeded random source's state, as a snapshot carries it.
RandomState SeededState(uint32_t seed) {
    RandomState state;
    state.twister = Twister(seed).GetState();
    return state;
}

uint32_t SeedOf(uint64_t seed, int sample, int use) {
    return static_cast<uint32_t>(
        SplitMix(SplitMix(seed) ^ SplitMix(static_cast<uint64_t>(sample) * 4 + use)));
}

struct Outcome {
    float sole = 0;
    float shared = 0;
    float margin = 0;  // the human's score less the best other score
};

// A game of its own for each worker: unwatched, on a virtual host nobody clicks.
struct Worker {
    VirtualHost host;
    SeededRandom rng{0};        // the game's chances, restored with each sample
    SeededRandom policyRng{0};  // the human seat's own
    Game game{host, rng};
    Worker() {
        game.SetUnwatched(true);
        game.SetTablesTold(false);
    }
};

// The sample restored as a game at rest, the move made, and the game played to its end.
Outcome PlayOut(Worker& w, const GameSnapshot& sample, const RandomState& policyChances,
                const Move& move) {
    if (!w.game.Restore(sample) || !w.policyRng.RestoreState(policyChances)) return {};
    Apply(w.game, move);
    // A long game after the pool ran out still ends at the next treat phase.
    for (int moves = 0; w.game.State().phase != PhaseGameOver && moves < 100000; ++moves)
        Play(w.game, RolloutMove(w.game, w.policyRng));
    w.host.TakeMessages();
    const auto& rows = w.game.State().cardCount;
    const int mine = ScoreOf(rows, 0);
    int best = 0;
    for (int p = 1; p < kPlayers; ++p) best = std::max<int>(best, ScoreOf(rows, p));
    return {mine > best ? 1.0f : 0.0f, mine == best ? 1.0f : 0.0f, static_cast<float>(mine - best)};
}

// Sample i: one draw of the hidden cards, played out after every move with the same chances.
void RunSample(Worker& w, const HumanView& view, const std::vector<Move>& moves, uint64_t seed,
               int i, GameSnapshot& sample, Outcome* out) {
    SeededRandom sampleRng(SeedOf(seed, i, 0));
    sample.state = SampleHidden(view, sampleRng);
    sample.random = SeededState(SeedOf(seed, i, 1));
    const RandomState policyChances = SeededState(SeedOf(seed, i, 2));
    for (std::size_t m = 0; m < moves.size(); ++m)
        out[m] = PlayOut(w, sample, policyChances, moves[m]);
}

}  // namespace

uint64_t ViewSeed(const PlayerView& view, const EngineSettings& settings) {
    return SplitMix(settings.seed ^ ViewHash(view));
}

EngineSettings AdviceSettings() {
    EngineSettings settings;
    settings.samples = kAdviceSamples;
    // The player waits for the hint: every core helps, and the figures stay
    // the same on any number of threads.
    settings.threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    return settings;
}

Decision Decide(const HumanView& view, const EngineSettings& settings) {
    Decision d;
    const std::vector<Move> moves = MovesOf(view);
    if (moves.empty()) return d;
    d.best = d.alternative = moves.front();
    for (const Move& m : moves) d.moves.push_back({m});
    if (moves.size() == 1) return d;

    using Clock = std::chrono::steady_clock;
    const bool budgeted = settings.samples <= 0;
    const auto deadline =
        Clock::now() + std::chrono::microseconds(static_cast<int64_t>(settings.budgetMs * 1000));
    // Samples are handed out by index; each worker keeps the outcomes of the
    // samples it played beside their indices, and the sums below run in index
    // order whatever thread played them.
    constexpr int kMaxBudgetSamples = 1 << 16;
    const int cap = budgeted ? kMaxBudgetSamples : settings.samples;
    constexpr int kLeastSamples = 4;
    struct Played {
        std::vector<int> samples;
        std::vector<Outcome> outcomes;  // moves.size() for each sample, in its order
    };
    const int threads = std::max(1, settings.threads);
    std::vector<Played> played(static_cast<std::size_t>(threads));
    std::atomic<int> next{0};
    // The table as the human sees it, the same in every sample.
    GameSnapshot table;
    table.elements = LaidTable(view);
    const uint64_t seed = ViewSeed(view, settings);
    const auto work = [&](Played& mine) {
        Worker w;
        GameSnapshot sample = table;
        for (;;) {
            const int i = next.fetch_add(1);
            if (i >= cap) return;
            if (budgeted && i >= kLeastSamples && Clock::now() >= deadline) return;
            mine.outcomes.resize(mine.outcomes.size() + moves.size());
            RunSample(w, view, moves, seed, i, sample,
                      &mine.outcomes[mine.outcomes.size() - moves.size()]);
            mine.samples.push_back(i);
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) helpers.emplace_back(work, std::ref(played[t]));
    work(played[0]);
    for (std::thread& t : helpers) t.join();

    // Out of budget, a thread may leave an index it took unplayed: the samples
    // counted are those before the first one not played.
    std::vector<const Outcome*> byIndex(static_cast<std::size_t>(std::min(next.load(), cap)));
    for (const Played& p : played)
        for (std::size_t j = 0; j < p.samples.size(); ++j)
            byIndex[static_cast<std::size_t>(p.samples[j])] = &p.outcomes[j * moves.size()];
    int n = 0;
    while (n < static_cast<int>(byIndex.size()) && byIndex[static_cast<std::size_t>(n)] != nullptr)
        ++n;
    d.samples = n;
    for (int i = 0; i < n; ++i)
        for (std::size_t m = 0; m < moves.size(); ++m) {
            const Outcome& o = byIndex[static_cast<std::size_t>(i)][m];
            d.moves[m].soleWins += o.sole;
            d.moves[m].sharedWins += o.shared - o.sole;
            d.moves[m].value += std::clamp(o.margin, -10.0f, 10.0f);
        }
    for (RatedMove& r : d.moves) {
        r.soleWins /= n;
        r.sharedWins /= n;
        // A shared win is worth a little: better than losing, far from winning alone.
        // The margin, a little, tells close moves apart with fewer samples.
        constexpr double marginWeight = 0.01;
        r.value = r.soleWins + 0.25 * r.sharedWins + marginWeight * r.value / n;
    }
    std::vector<std::size_t> order(moves.size());
    for (std::size_t m = 0; m < order.size(); ++m) order[m] = m;
    // Ranked by the share of games won alone, the figure the hint shows, so the
    // move it suggests never reads worse than the one it names beside it; moves
    // that won alone equally often are told apart by the shared wins and margins.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const RatedMove& x = d.moves[a];
        const RatedMove& y = d.moves[b];
        if (x.soleWins != y.soleWins) return x.soleWins > y.soleWins;
        return x.value > y.value;
    });
    d.best = d.moves[order[0]].move;
    d.bestWins = d.moves[order[0]].soleWins;
    d.alternative = d.moves[order[1]].move;
    d.alternativeWins = d.moves[order[1]].soleWins;
    return d;
}

std::future<Decision> DecideInBackground(HumanView view, EngineSettings settings,
                                         std::function<void()> ready) {
    return std::async(std::launch::async,
                      [view = std::move(view), settings, ready = std::move(ready)] {
                          Decision decision = Decide(view, settings);
                          if (ready) ready();
                          return decision;
                      });
}

}  // namespace nibble::strategy
