// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <vector>

#include "strategy/HumanView.h"
#include "strategy/Moves.h"

namespace nibble::strategy {

// How the engine thinks. With `samples` > 0 it is deterministic: the same view,
// seed and sample count give the same decision on any number of threads. With
// `samples` = 0 it samples until `budgetMs` have passed (the arena's way).
struct EngineSettings {
    uint64_t seed = 1;     // mixed with the view's own number (ViewSeed)
    int samples = 0;       // hidden-card samples, each played out once per move
    double budgetMs = 80;  // used when samples is 0: the window's default
    int threads = 1;       // worker threads, each on games of its own
};

// The seed the engine samples with: made from the view alone and the
// settings' seed, never from the deal, so the same view gives the same figures
// wherever it is seen.
uint64_t ViewSeed(const PlayerView& view, const EngineSettings& settings);

// The samples the hint, play for me and the review decide with: the same view
// gives the same move and the same shares in all three, on up to four threads.
// One idle core decides the widest choice (ten moves) within the hint's 150 ms.
inline constexpr int kAdviceSamples = 200;
EngineSettings AdviceSettings();

// A move with how it fared over the sampled games.
struct RatedMove {
    Move move;
    double soleWins = 0;    // share of the sampled games the human won alone
    double sharedWins = 0;  // share won together with others
    double value = 0;       // breaks ties of soleWins: shared wins and score margins
};

// The engine's choice, and why: the best move and the runner-up with the
// share of sampled games the human wins alone after each, and every move rated.
// Moves are ranked by that share, so the best never won less often than the
// runner-up.
struct Decision {
    Move best;
    Move alternative;
    double bestWins = 0;
    double alternativeWins = 0;
    int samples = 0;  // samples played out per move
    std::vector<RatedMove> moves;
};

// Chooses the human's move at a rest, from the human's view only. Each sample
// of the hidden cards is played out by the game itself after every move (the
// same sample and the same chances for each move), the computers playing by
// their own rules and the human by the fixed player. Safe to call on any thread:
// it touches nothing but the view and its own games.
Decision Decide(const HumanView& view, const EngineSettings& settings);

// The window's way: the view is copied (ViewOf on the game's thread, a few
// microseconds), the thinking runs on a thread of its own, and the game's
// thread goes on pumping events and animating. `ready`, when given, is called on
// the thinking thread as the decision is made, for the window to post itself a
// note; future.get() then waits at most for the hand-over. The window drops a
// decision if the game has moved on.
std::future<Decision> DecideInBackground(HumanView view, EngineSettings settings,
                                         std::function<void()> ready = {});

}  // namespace nibble::strategy
