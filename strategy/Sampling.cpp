// SPDX-License-Identifier: MIT
#include "strategy/Sampling.h"

#include <algorithm>
#include <vector>

#include "cpu/CpuPlans.h"
#include "cpu/CpuSteps.h"
#include "cpu/KeepCard.h"
#include "rules/Scoring.h"

namespace nibble::strategy {

namespace {

constexpr int kCardsPerKind = 20;

// A uniform order of the hidden cards: the engine's sample, not the game's shuffle.
void Shuffle(std::vector<int16_t>& cards, RandomSource& rng) {
    for (std::size_t i = cards.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(static_cast<double>(i) * rng.NextUniform());
        std::swap(cards[i - 1], cards[std::min(j, i - 1)]);
    }
}

std::vector<int16_t> CardsOf(const std::array<int, kKinds>& counts) {
    std::vector<int16_t> cards;
    for (int k = 0; k < kKinds; ++k) cards.insert(cards.end(), counts[k], static_cast<int16_t>(k));
    return cards;
}

// During the keep choice: the computers' deals and the pool from the 94 unseen cards,
// and the computers' keep cards by their own rule.
void SampleDeals(const HumanView& v, GameState& s, RandomSource& rng) {
    std::array<int, kKinds> unseen{};
    for (int k = 0; k < kKinds; ++k) unseen[k] = kCardsPerKind - v.seen[k];
    std::vector<int16_t> cards = CardsOf(unseen);
    Shuffle(cards, rng);
    for (int k = 0, i = 0; k < kKinds; ++k)
        for (int n = 0; n < v.rows[k]; ++n) s.deck[i++] = static_cast<int16_t>(k);
    std::copy(cards.begin(), cards.end(), s.deck.begin() + 6);
    for (int i = 6; i < kDealtCards; ++i) ++s.cardCount[Cell(i / 6, s.deck[i])];
    for (int p = 1; p < kPlayers; ++p) {
        const int16_t k =
            cpu::ChooseCpuKeep(std::span(s.cardCount).subspan(Cell(p, 0), kKinds), rng);
        --s.cardCount[Cell(p, k)];
        s.keepMark[Cell(p, k)] = 1;
    }
}

// After the keep choice: the three keep cards, drawn jointly by how likely each
// triple is (the cards left unseen, and each computer's rule given its shown row),
// then the pool from the rest.
void SampleKeepsAndPool(const HumanView& v, GameState& s, RandomSource& rng) {
    std::array<int, kKinds> unseen{};
    for (int k = 0; k < kKinds; ++k) unseen[k] = std::max(0, kCardsPerKind - v.seen[k]);
    // The three other seats, in seat order; the human's keep is weighed by the
    // computers' rule too, as the likeliest way to keep.
    std::array<int, 3> others{};
    for (int p = 0, n = 0; p < kPlayers; ++p)
        if (p != v.seat) others[n++] = p;
    std::array<std::array<double, kKinds>, 3> chance{};
    for (int o = 0; o < 3; ++o) {
        std::array<int16_t, kKinds> dealt{};
        for (int k = 0; k < kKinds; ++k) dealt[k] = v.revealedRows[Cell(others[o], k)];
        for (int k = 0; k < kKinds; ++k) {
            ++dealt[k];
            chance[o][k] = cpu::KeepChance(dealt, k);
            --dealt[k];
        }
    }
    std::array<double, 125> weight{};
    double total = 0;
    for (int t = 0; t < 125; ++t) {
        std::array<int, kKinds> left = unseen;
        double w = 1;
        for (int o = 0, rest = t; o < 3; ++o, rest /= kKinds) {
            const int k = rest % kKinds;
            w *= chance[o][k] * std::max(left[k], 0);
            --left[k];
        }
        weight[t] = w;
        total += w;
    }
    int triple = 0;
    double u = static_cast<double>(rng.NextUniform()) * total;
    for (; triple < 124; ++triple) {
        if (u < weight[triple]) break;
        u -= weight[triple];
    }
    while (triple > 0 && weight[triple] == 0) --triple;  // rounding past the last weight
    for (int o = 0, rest = triple; o < 3; ++o, rest /= kKinds) {
        const int k = rest % kKinds;
        s.keepMark[Cell(others[o], k)] = 1;
        unseen[k] = std::max(0, unseen[k] - 1);
    }
    std::vector<int16_t> pool = CardsOf(unseen);
    Shuffle(pool, rng);
    pool.resize(static_cast<std::size_t>(kDeckSize - v.deckPos), 0);
    std::copy(pool.begin(), pool.end(), s.deck.begin() + v.deckPos);
}

cpu::SeatView SeatOf(const HumanView& v, int seat, const std::array<int16_t, kKinds>& fieldPlan) {
    cpu::SeatView seat_view;
    seat_view.currentPlayer = seat;
    seat_view.cardCount = v.rows;
    seat_view.fieldPlan = fieldPlan;
    seat_view.shownScore = v.shownScore[seat];
    return seat_view;
}

void UsePlan(GameState& s, const std::array<int16_t, kKinds>& fieldPlan,
             const cpu::ChoicePlan& plan) {
    s.fieldPlan = fieldPlan;
    s.cpuTarget = plan.target;
    s.cpuAction = plan.action;
}

// The plans the computers follow in this treat phase, or would follow if the human called.
void SamplePlans(const HumanView& v, GameState& s, RandomSource& rng) {
    constexpr int kAttempts = 64;
    switch (v.plans) {
        case PlanSource::Cleared:
            return;
        case PlanSource::RevealedChoices:
            s.cpuTarget = v.revealedTarget;
            s.cpuAction = v.revealedAction;
            return;
        case PlanSource::ThisCall: {
            cpu::SeatView seat = SeatOf(v, v.planner, v.planField);
            cpu::ChoicePlan plan;
            // A computer's call tells something of its plans: the likelier it was to
            // call with a plan, the likelier that plan.
            for (int attempt = 0; attempt < kAttempts; ++attempt) {
                plan = cpu::CpuPlanChoices(seat, rng);
                // The human's call and the seat's own tell nothing of the plans.
                if (v.planner == 0 || v.planner == v.seat) break;
                seat.cpuTarget = plan.target;
                seat.cpuAction = plan.action;
                if (rng.NextUniform() < cpu::CallChance(seat, true)) break;
            }
            UsePlan(s, v.planField, plan);
            if (v.phase == PhaseYourChoice || v.phase == PhaseCpuChoosing)
                for (int i = 0; i < v.pickCount; ++i) {
                    const int p = (v.planner + i) % kPlayers;
                    s.chosenTarget[p] = plan.target[p];
                    s.chosenAction[p] = plan.action[p];
                }
            return;
        }
        case PlanSource::ComputerTurn: {
            // Com3 planned over the Field before its draw, and then drew: the
            // likelier a plan would have made it call, the less likely that plan.
            cpu::SeatView seat = SeatOf(v, 3, v.planField);
            for (int k = 0; k < kKinds; ++k) seat.cardCount[FieldCell(k)] = v.planField[k];
            std::array<int16_t, kKinds> fieldPlan{};
            cpu::ChoicePlan plan;
            for (int attempt = 0; attempt < kAttempts; ++attempt) {
                fieldPlan = cpu::CpuPlanField(seat, rng);
                seat.fieldPlan = fieldPlan;
                plan = cpu::CpuPlanChoices(seat, rng);
                seat.cpuTarget = plan.target;
                seat.cpuAction = plan.action;
                if (rng.NextUniform() >= cpu::CallChance(seat, false)) break;
            }
            UsePlan(s, fieldPlan, plan);
            return;
        }
    }
}

}  // namespace

GameState SampleHidden(const HumanView& v, RandomSource& rng) {
    GameState s;
    s.phase = v.phase;
    s.currentPlayer = v.currentPlayer;
    s.pickCount = v.pickCount;
    s.deckPos = v.deckPos;
    s.cardCount = v.rows;
    s.chosenTarget[v.seat] = v.ownTarget;
    s.chosenAction[v.seat] = v.ownAction;
    if (v.ownKeep >= 0) s.keepMark[Cell(v.seat, v.ownKeep)] = 1;
    if (!v.computerRowsShown)
        SampleDeals(v, s, rng);
    else
        SampleKeepsAndPool(v, s, rng);
    SamplePlans(v, s, rng);
    return s;
}

}  // namespace nibble::strategy
