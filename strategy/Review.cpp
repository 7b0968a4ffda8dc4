// SPDX-License-Identifier: MIT
#include "strategy/Review.h"

#include <algorithm>
#include <cstdio>

#include "host/VirtualHost.h"
#include "save/RecordReplay.h"
#include "strategy/SeatEngine.h"

namespace nibble::strategy {

// Values outside the enum print as "good".
const char* BandName(Band band) {
    switch (band) {
        case Band::Forced:
            return "forced";
        case Band::Good:
            return "good";
        case Band::Inaccuracy:
            return "inaccuracy";
        case Band::Mistake:
            return "mistake";
        case Band::Blunder:
            return "blunder";
    }
    return "good";
}

// Checked from the largest threshold down, and each bound is inclusive: 0.28 is a blunder, 0.15 a
// mistake, 0.05 good. Forced never comes from here; only GradeDecision sets it.
Band BandOf(double lost) {
    if (lost >= kBlunderFrom) return Band::Blunder;
    if (lost >= kMistakeFrom) return Band::Mistake;
    if (lost >= kInaccuracyFrom) return Band::Inaccuracy;
    return Band::Good;
}

// A refused replay yields a plan with only the refusal set, so a review of it grades nothing.
ReviewPlan PlanReview(const GameRecord& record) {
    ReviewPlan plan;
    RecordReplay replay = ReplayRecordAsPlayed(record);
    if (!replay.refusal.empty()) {
        plan.refusal = std::move(replay.refusal);
        return plan;
    }
    plan.rests = std::move(replay.rests);
    plan.views = std::move(replay.views);
    plan.moves = record.moves;
    return plan;
}

// budgetMs keeps its default; with samples above 0 the engine ignores the clock, which makes
// grading repeatable.
EngineSettings DecisionSettings(const ReviewSettings& settings) {
    EngineSettings engine;
    engine.seed = settings.seed;
    engine.samples = settings.samples;
    engine.threads = settings.threads;
    return engine;
}

// best starts as the move made, and the shares and lost stay 0 when the decision turns out forced.
GradedDecision GradeDecision(const ReviewPlan& plan, std::size_t index,
                             const ReviewSettings& settings, const Grader& grader) {
    GradedDecision g;
    g.number = static_cast<int>(index) + 1;
    g.made = g.best = plan.moves[index];
    const GameSnapshot& rest = plan.rests[index];
    g.phase = rest.state.phase;
    const Decision d = grader(plan.views[index], DecisionSettings(settings));
    g.samples = d.samples;
    // With fewer than two rated moves there is no choice to grade.
    if (d.moves.size() < 2) {
        g.band = Band::Forced;
        return g;
    }
    // Looks up the move actually made among the engine's rated moves.
    const auto made = std::find_if(d.moves.begin(), d.moves.end(),
                                   [&](const RatedMove& r) { return r.move == g.made; });
    // The move that wins alone most often; the move made when none does better,
    // else the first in the engine's order.
    const RatedMove* best = made != d.moves.end() ? &*made : &d.moves.front();
    // Only a strictly higher share replaces the start, so a tie with the move made grades it as
    // best.
    for (const RatedMove& r : d.moves)
        if (r.soleWins > best->soleWins) best = &r;
    g.best = best->move;
    g.shareBest = best->soleWins;
    // A made move the engine did not rate counts as winning alone in no sampled world.
    g.shareMade = made != d.moves.end() ? made->soleWins : 0.0;
    // Example: best 0.42 and made 0.30 lose 0.12, an inaccuracy.
    g.lost = std::max(0.0, g.shareBest - g.shareMade);
    g.band = BandOf(g.lost);
    return g;
}

Review ReviewRecord(const GameRecord& record, const ReviewSettings& settings) {
    Review review;
    const ReviewPlan plan = PlanReview(record);
    review.refusal = plan.refusal;
    // A refused plan ends the loop at once; otherwise each move is graded in order, with Decide as
    // grader.
    for (std::size_t i = 0; i < plan.moves.size() && review.refusal.empty(); ++i)
        review.decisions.push_back(GradeDecision(plan, i, settings));
    return review;
}

double LostTotal(const std::vector<GradedDecision>& decisions) {
    double total = 0;
    for (const GradedDecision& g : decisions) total += g.lost;
    return total;
}

int CountBand(const std::vector<GradedDecision>& decisions, Band band) {
    return static_cast<int>(std::count_if(decisions.begin(), decisions.end(),
                                          [&](const GradedDecision& g) { return g.band == band; }));
}

// Only decisions that lost something enter; the stable sort keeps the game's order among equal
// losses. Losses {0.1, 0, 0.3, 0.1} with most 2 give indices 2, 0.
std::vector<std::size_t> Costliest(const std::vector<GradedDecision>& decisions, std::size_t most) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < decisions.size(); ++i)
        if (decisions[i].lost > 0) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return decisions[a].lost > decisions[b].lost;
    });
    if (order.size() > most) order.resize(most);
    return order;
}

std::string ReviewLines(const Review& review) {
    std::string out;
    // snprintf cuts any longer line to fit the 256 bytes.
    char line[256];
    for (const GradedDecision& g : review.decisions) {
        std::snprintf(line, sizeof line,
                      "decision %d phase %d move %s best %s share_made %.3f share_best %.3f "
                      "lost %.3f band %s\n",
                      g.number, g.phase, MoveWord(g.made).c_str(), MoveWord(g.best).c_str(),
                      g.shareMade, g.shareBest, g.lost, BandName(g.band));
        out += line;
    }
    // The summary line is written even when no decision was graded.
    std::snprintf(line, sizeof line, "review decisions %zu lost_total %.3f blunders %d\n",
                  review.decisions.size(), LostTotal(review.decisions),
                  CountBand(review.decisions, Band::Blunder));
    out += line;
    return out;
}

}  // namespace nibble::strategy
