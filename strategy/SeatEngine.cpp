// SPDX-License-Identifier: MIT
#include "strategy/SeatEngine.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "game/LaidTable.h"
#include "game/Snapshot.h"
#include "host/VirtualHost.h"
#include "rules/Scoring.h"
#include "strategy/RolloutPolicy.h"
#include "strategy/Sampling.h"

namespace nibble::strategy {
namespace {

// Scrambles a 64-bit value: a constant is added, then two rounds of xor with a right shift and a
// multiply, then a last xor-shift, so that a change in one input bit reaches many output bits.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

// Gives one 32-bit seed per sample and use. sample * 4 + use keeps the pairs apart while use stays
// below 4 (the uses here are 0, 1 and 2): sample 1, use 2 gives 6, and sample 2, use 0 gives 8.
// The view's seed is mixed on its own, xored with the mixed index, mixed again, and cut to its low
// 32 bits.
uint32_t SeedOf(uint64_t seed, int sample, int use) {
    return static_cast<uint32_t>(Mix(Mix(seed) ^ Mix(static_cast<uint64_t>(sample) * 4 + use)));
}

// Returns a RandomState whose twister starts from seed; its other members keep their defaults.
RandomState SeededState(uint32_t seed) {
    RandomState state;
    state.twister = Twister(seed).GetState();
    return state;
}

// Hands the game the move being tried, once; the seat plays by the rules after.
class TriedMove : public SeatPlayer {
public:
    // PlayOut sets this before the game plays on; while empty, the seat has no move to hand over.
    std::optional<SeatMove> move;
    void Think(const PlayerView& /*view*/) override {}
    std::optional<SeatMove> Answer(const std::function<void(double)>& /*waitMs*/) override {
        // Clears move as it returns it, so only the first ask gets the tried move and every later
        // ask gets none.
        return std::exchange(move, {});
    }
};

// A game of its own, unwatched, on a virtual host nobody clicks.
struct SeatWorker {
    VirtualHost host;
    SeededRandom rng{0};
    SeededRandom policyRng{0};
    // Built from host and rng, so those two must stay declared above game to be constructed before
    // it.
    Game game{host, rng};
    TriedMove tried;
    // Turns off watching and the telling of tables, and routes the seat's questions to tried.
    SeatWorker() {
        game.SetUnwatched(true);
        game.SetTablesTold(false);
        game.SetSeatPlayer(&tried);
    }
};

// One playout's result for the seat. sole is 1 for an outright win. shared is 1 for a tie with the
// best other seat. margin is the score gap to that seat.
struct Outcome {
    double sole = 0;
    double shared = 0;
    double margin = 0;
};

Outcome PlayOut(SeatWorker& w, int seat, const GameSnapshot& sample,
                const RandomState& policyChances, const SeatMove& move) {
    // A snapshot or policy state that will not restore yields the all-zero outcome, which adds
    // nothing to the move's value.
    if (!w.game.Restore(sample) || !w.policyRng.RestoreState(policyChances)) return {};
    w.tried.move = move;
    w.game.PlayOnFromComputerStep();
    // Drops the tried move if the game never asked for it, so it cannot carry into the next
    // playout on this worker.
    w.tried.move.reset();
    // From here every seat plays by the rollout policy; the cap of 100000 moves ends a game that
    // would otherwise not reach its end.
    for (int moves = 0; w.game.State().phase != PhaseGameOver && moves < 100000; ++moves)
        Play(w.game, RolloutMove(w.game, w.policyRng));
    // Empties the host's messages so they do not pile up across the many playouts run on one
    // worker.
    w.host.TakeMessages();
    const auto& rows = w.game.State().cardCount;
    const int mine = ScoreOf(rows, seat);
    // The best other score starts from 0. Example: 23 for the seat against 20, 18 and 15 gives
    // sole 1, shared 0, margin 3.
    int best = 0;
    for (int p = 0; p < kPlayers; ++p)
        if (p != seat) best = std::max<int>(best, ScoreOf(rows, p));
    return {mine > best ? 1.0 : 0.0, mine == best ? 1.0 : 0.0, static_cast<double>(mine - best)};
}

std::array<int16_t, kKinds> FieldOf(const PlayerView& v) {
    std::array<int16_t, kKinds> field{};
    for (int k = 0; k < kKinds; ++k) field[k] = v.rows[FieldCell(k)];
    return field;
}

}  // namespace

std::vector<SeatMove> SeatMovesOf(const PlayerView& v) {
    std::vector<SeatMove> moves;
    // The human's seat 0, and any seat whose step it is not, get no moves.
    if (v.seat == 0 || v.currentPlayer != v.seat) return moves;
    const auto field = FieldOf(v);
    std::vector<int16_t> shown;
    for (int16_t k = 0; k < kKinds; ++k)
        if (field[k] > 0) shown.push_back(k);
    if (v.phase == PhaseCpuTurn) {
        // The default move, first in the list, is the plain draw.
        moves.push_back({});
        // With one to three kinds shown, the single call keeps them all; with none shown, only the
        // draw is open.
        if (shown.size() <= 3 && !shown.empty()) {
            moves.push_back({.callsTreat = true, .kept = field});
        } else if (shown.size() > 3) {
            // Each set of three shown kinds is one call. Five shown kinds give 10 calls, and 11
            // moves counting the draw.
            const auto n = shown.size();
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = i + 1; j < n; ++j)
                    for (std::size_t l = j + 1; l < n; ++l) {
                        SeatMove call{.callsTreat = true};
                        for (std::size_t x : {i, j, l}) call.kept[shown[x]] = field[shown[x]];
                        moves.push_back(call);
                    }
        }
    } else if (v.phase == PhaseCpuChoosing) {
        // Two moves per shown kind, one per Action; three kinds give six moves.
        for (int16_t k : shown)
            for (int16_t a : {ActionField, ActionSnatch})
                moves.push_back({.target = k, .action = a});
    }
    return moves;
}

SeatDecision DecideSeat(const PlayerView& view, const EngineSettings& settings) {
    SeatDecision d;
    d.moves = SeatMovesOf(view);
    // No decision is open, so best stays empty.
    if (d.moves.empty()) return d;
    d.best = d.moves.front();
    d.values.assign(d.moves.size(), 0.0);
    // A single open move needs no sampling; it is returned with value 0 and zero samples.
    if (d.moves.size() == 1) return d;

    using Clock = std::chrono::steady_clock;
    // A samples count of zero or less switches to the time budget, which still runs at least
    // kLeastSamples samples.
    const bool budgeted = settings.samples <= 0;
    const auto deadline =
        Clock::now() + std::chrono::microseconds(static_cast<int64_t>(settings.budgetMs * 1000));
    constexpr int kLeastSamples = 4;
    SeatWorker w;
    GameSnapshot sample;
    // The seat that thinks is the samples' one Strong seat, so that it alone
    // takes the move being tried.
    sample.levels[static_cast<std::size_t>(view.seat)] = Level::Strong;
    sample.elements = LaidTable(view);
    // The seed comes from the view alone, so the same view draws the same samples and makes the
    // same choice.
    const uint64_t seed = ViewSeed(view, settings);
    std::vector<double> sole(d.moves.size(), 0.0);
    int n = 0;
    for (;; ++n) {
        if (!budgeted && n >= settings.samples) break;
        if (budgeted && n >= kLeastSamples && Clock::now() >= deadline) break;
        // Uses 0, 1 and 2 seed the hidden cards, the game's own random state, and the rollout
        // policy's chances.
        SeededRandom sampleRng(SeedOf(seed, n, 0));
        sample.state = SampleHidden(view, sampleRng);
        sample.random = SeededState(SeedOf(seed, n, 1));
        const RandomState policyChances = SeededState(SeedOf(seed, n, 2));
        // Every move plays from the same sample with the same chances, so the values differ only
        // by the move tried.
        for (std::size_t m = 0; m < d.moves.size(); ++m) {
            // Worked values: a sole win by 3 adds 1 + 0.25 × (0 − 1) + 0.03 = 0.78, a tie adds
            // 0.25, and a loss by 4 adds −0.04. Margins beyond ±10 count as ±10.
            const Outcome o = PlayOut(w, view.seat, sample, policyChances, d.moves[m]);
            // As the hint weighs them: a shared win a little, the margin less.
            d.values[m] +=
                o.sole + 0.25 * (o.shared - o.sole) + 0.01 * std::clamp(o.margin, -10.0, 10.0);
        }
    }
    // The values are sums over n samples, not means; the choice is the same either way.
    d.samples = n;
    // max_element returns the first of equal values, so a tie goes to the earlier move in
    // SeatMovesOf order, which puts the draw first on a turn.
    const auto best = std::max_element(d.values.begin(), d.values.end());
    d.best = d.moves[static_cast<std::size_t>(best - d.values.begin())];
    return d;
}

EngineSettings StrongSeatSettings() {
    EngineSettings settings;
    // A positive fixed count means DecideSeat never takes the budgeted path, so budgetMs plays no
    // part here.
    settings.samples = 100;
    settings.threads = 1;
    return settings;
}

void EngineSeats::Think(const PlayerView& view) {
    if (background_) {
        // The lambda holds copies of view and settings, so the worker thread reads nothing the
        // caller may change or free.
        later_ = std::async(std::launch::async,
                            [view, settings = settings_] { return DecideSeat(view, settings); });
        return;
    }
    // Without background, decides on the calling thread; Answer then hands ready_ over once.
    ready_ = DecideSeat(view, settings_).best;
}

std::optional<SeatMove> EngineSeats::Answer(const std::function<void(double)>& waitMs) {
    // With no pending future, returns ready_ and clears it, so a second Answer without a new Think
    // gets none.
    if (!later_.valid()) return std::exchange(ready_, {});
    // The table's own pauses have run; a late answer is waited for as the game waits.
    constexpr double kPollMs = 10;
    while (later_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) waitMs(kPollMs);
    // get() leaves later_ invalid, so the next Answer takes the ready_ path unless Think has
    // started another future.
    return later_.get().best;
}

RecordReplay ReplayRecordAsPlayed(const GameRecord& record, ReplayOptions options) {
    // seats lives only for this call; options.seats points at it while ReplayRecord runs.
    EngineSeats seats(StrongSeatSettings());
    options.seats = &seats;
    return ReplayRecord(record, options);
}

}  // namespace nibble::strategy
