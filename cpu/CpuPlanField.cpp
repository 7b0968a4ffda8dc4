// SPDX-License-Identifier: MIT
#include <algorithm>

#include "cpu/CpuPlans.h"
#include "cpu/CpuSteps.h"
#include "rules/Scoring.h"

namespace nibble::cpu {

namespace {

int16_t FieldCount(const SeatView& view, int kind) { return view.cardCount[FieldCell(kind)]; }

// The game's shuffle counts in 16 bits and probes slot by slot, so a list past
// 32767 tickets (only reachable in an endless game) is shuffled over its first
// 32767 positions; the draws still reach every ticket.
void ShuffleTickets(TicketList& tickets, RandomSource& rng) {
    const auto shuffled = std::min(tickets.size(), static_cast<std::size_t>(kCountLimit));
    ShuffleArray(rng, tickets, static_cast<int16_t>(static_cast<int>(shuffled) - 1));
}

}  // namespace

TicketList FieldKindTickets(const SeatView& view) {
    const int p = view.currentPlayer;
    std::array<int, kKinds> weight{};
    int total = 0;
    for (int k = 0; k < kKinds; ++k) {
        const int onField = FieldCount(view, k);
        if (onField <= 0) continue;
        // More cards on the Field, and a bigger share of p's own score, weigh more.
        weight[k] = 2 * onField - 1 + KindShare(view.cardCount, p, k);
        total += std::max(weight[k], 0);
    }
    TicketList tickets;
    tickets.reserve(static_cast<std::size_t>(total));
    for (int k = 0; k < kKinds; ++k) AddTickets(tickets, k, weight[k]);
    return tickets;
}

std::array<int16_t, kKinds> CpuPlanField(const SeatView& view, RandomSource& rng) {
    std::array<int16_t, kKinds> plan{};
    int kindsShowing = 0;
    for (int k = 0; k < kKinds; ++k)
        if (FieldCount(view, k) > 0) ++kindsShowing;

    if (kindsShowing <= 3) {
        for (int k = 0; k < kKinds; ++k) plan[k] = std::max(FieldCount(view, k), int16_t{0});
        return plan;
    }

    TicketList tickets = FieldKindTickets(view);
    ShuffleTickets(tickets, rng);
    const auto keep = [&](int16_t kind) { plan[kind] = FieldCount(view, kind); };
    for (int pick = 0; pick < 3; ++pick) {
        const int16_t kind = DrawTicket(tickets, rng);
        if (plan[kind] == 0) {
            keep(kind);
            continue;
        }
        // A kind already kept: take the first kind not yet kept in the shuffled order.
        // Tickets of at least four kinds are in the list, so there always is one.
        const auto unkept = std::ranges::find_if(tickets, [&](int16_t k) { return plan[k] == 0; });
        if (unkept != tickets.end()) keep(*unkept);
    }
    return plan;
}

}  // namespace nibble::cpu
