// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/Snapshot.h"
#include "save/GameRecord.h"
#include "strategy/Engine.h"

namespace nibble::strategy {

// How much a decision cost, by the sole-win share it gave up.
enum class Band : uint8_t {
    Forced,      // only one move was open: nothing to grade
    Good,        // within the engine's own noise of the best
    Inaccuracy,  // a little more than the noise
    Mistake,
    Blunder,
};

// The word a band is printed with: "forced", "good", "inaccuracy", "mistake", "blunder".
const char* BandName(Band band);

// Where the bands start, in sole-win share lost, set from the engine's own
// noise at the hint's 200 samples: the engine's choice graded with another seed
// lost 0.055 or less in 95 of 100 decisions and never more than 0.135 (199
// decisions of six games). Below kInaccuracyFrom a loss is within the grader's
// own doubt; from kMistakeFrom it is beyond any the noise made; a blunder costs
// twice a mistake.
inline constexpr double kInaccuracyFrom = 0.06;
inline constexpr double kMistakeFrom = 0.14;
inline constexpr double kBlunderFrom = 0.28;

Band BandOf(double lost);

// One of the human's decisions, graded on what the human could see then.
struct GradedDecision {
    int number = 0;  // 1 for the first decision of the game
    int16_t phase = 0;
    Move made;
    Move best;             // the move with the highest share of sole wins
    double shareMade = 0;  // share of the sampled worlds won alone after the move made
    double shareBest = 0;  // after the best move, over the same worlds
    double lost = 0;       // shareBest - shareMade, never below 0
    Band band = Band::Good;
    int samples = 0;
};

// By default the review thinks as the hint and play for me do (AdviceSettings):
// a move the hint advised is graded as the best, with the hint's shares.
struct ReviewSettings {
    int samples = kAdviceSamples;  // sampled worlds a decision
    uint64_t seed = AdviceSettings().seed;
    int threads = 1;
};

// The record replayed, with the human's view at each decision: what a review grades.
struct ReviewPlan {
    std::vector<GameSnapshot> rests;  // before each move, then the end (RecordReplay's)
    std::vector<HumanView> views;     // the human's view at each rest, as told then
    std::vector<Move> moves;
    std::string refusal;  // why the record cannot be reviewed; empty when it can
};

ReviewPlan PlanReview(const GameRecord& record);

// How the engine thinks about a decision of a game: as the hint does, the seed
// mixed with the view's own number inside the engine, so each decision has its
// own worlds whatever order they are thought about in.
EngineSettings DecisionSettings(const ReviewSettings& settings);

// What rates the moves open at a rest: the engine's Decide, or a stand-in.
using Grader = std::function<Decision(const HumanView&, const EngineSettings&)>;

// Grades decision `index` (from 0) of the plan on the human's view then, as
// the hint decides. Deterministic for the plan, the index, the seed and the
// sample count, on any number of threads; safe to call on any thread, for any
// decisions at once.
GradedDecision GradeDecision(const ReviewPlan& plan, std::size_t index,
                             const ReviewSettings& settings, const Grader& grader = Decide);

struct Review {
    std::vector<GradedDecision> decisions;
    std::string refusal;
};

// Every decision of the record, graded in order.
Review ReviewRecord(const GameRecord& record, const ReviewSettings& settings);

double LostTotal(const std::vector<GradedDecision>& decisions);
int CountBand(const std::vector<GradedDecision>& decisions, Band band);

// The indices of the `most` decisions that cost the most, costliest first;
// decisions that cost nothing are left out, ties keep the game's order.
std::vector<std::size_t> Costliest(const std::vector<GradedDecision>& decisions,
                                   std::size_t most = 3);

// The review as lines:
//   decision N phase P move M best B share_made X share_best Y lost Z band NAME
//   ...
//   review decisions D lost_total T blunders K
std::string ReviewLines(const Review& review);

}  // namespace nibble::strategy
