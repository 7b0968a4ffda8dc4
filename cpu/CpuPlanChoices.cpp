// SPDX-License-Identifier: MIT
#include <functional>
#include <utility>

#include "cpu/CpuPlans.h"
#include "cpu/CpuSteps.h"
#include "rules/Scoring.h"

namespace nibble::cpu {

namespace {

// An exchange sort: entry i is swapped with each later entry j that is out of
// order. Equal values are never swapped; where they end up follows from the loops.
template <class OutOfOrder>
KindOrder SortKinds(const std::array<int16_t, kKinds>& values, OutOfOrder outOfOrder) {
    KindOrder order;
    for (int i = 0; i < kKinds; ++i) {
        order.kind[i] = static_cast<int16_t>(i);
        order.value[i] = values[i];
    }
    for (int i = 0; i < kKinds - 1; ++i)
        for (int j = i + 1; j < kKinds; ++j)
            if (outOfOrder(order.value[i], order.value[j])) {
                std::swap(order.kind[i], order.kind[j]);
                std::swap(order.value[i], order.value[j]);
            }
    return order;
}

// `count` tickets for the first kind in play at or below `from` in the order.
void AddToFirstInPlay(TicketRuns& tickets, const KindOrder& order, int from, int count) {
    for (int x = from; x >= 0; --x)
        if (order.value[x] > 0) {
            tickets.Add(order.kind[x], count);
            return;
        }
}

// Seat i leans towards the kind at place i of the order, and less towards place i + 1.
void AddRankTickets(TicketRuns& tickets, const KindOrder& order, int position) {
    AddToFirstInPlay(tickets, order, position, 10);
    AddToFirstInPlay(tickets, order, position + 1, 4);
}

// The later a seat chooses, the more earlier choices there are to snatch from:
// seat i snatches on 3 x i of the bag's ten entries.
int16_t DrawAction(int position, RandomSource& rng) {
    std::array<int16_t, 10> bag{};
    for (int j = 0; j < 10; ++j) bag[j] = j < 3 * position ? ActionSnatch : ActionField;
    return bag[RandomInt(rng, 0, 9)];
}

}  // namespace

KindOrder AscendingOrder(const std::array<int16_t, kKinds>& values) {
    return SortKinds(values, std::greater<>{});
}

KindOrder DescendingOrder(const std::array<int16_t, kKinds>& values) {
    return SortKinds(values, std::less<>{});
}

TicketRuns SeatTicketRuns(const SeatView& view, const KindOrder& ascending,
                          const KindOrder& descending, int position, int16_t action) {
    const int p = (view.currentPlayer + position) % kPlayers;
    const auto& plan = view.fieldPlan;
    const auto& rows = view.cardCount;
    TicketRuns tickets;
    for (int k = 0; k < kKinds; ++k)
        if (plan[k] > 0) tickets.Add(k, 2 * plan[k] - 1);

    if (action == ActionField) {
        // Kinds where p leads: p's share of that kind's score.
        for (int k = 0; k < kKinds; ++k)
            if (plan[k] > 0) tickets.Add(k, KindShare(rows, p, k));
        AddRankTickets(tickets, descending, position);
    } else {
        // Cards held by players who hold more than p, counted over this kind and
        // every lower kind in play: the totals run on from kind to kind.
        int atOrBelowP = 0;
        int all = 0;
        for (int k = 0; k < kKinds; ++k) {
            if (plan[k] <= 0) continue;
            atOrBelowP += KindShare(rows, p, k);
            for (int q = 0; q < kPlayers; ++q) all += rows[Cell(q, k)];
            tickets.Add(k, all - atOrBelowP + 1);
        }
        AddRankTickets(tickets, ascending, position);
    }
    return tickets;
}

TicketList SeatTickets(const SeatView& view, const KindOrder& ascending,
                       const KindOrder& descending, int position, int16_t action) {
    return SeatTicketRuns(view, ascending, descending, position, action).Expand();
}

ChoicePlan CpuPlanChoices(const SeatView& view, RandomSource& rng) {
    const KindOrder ascending = AscendingOrder(view.fieldPlan);
    const KindOrder descending = DescendingOrder(view.fieldPlan);
    ChoicePlan choices;
    for (int position = 0; position < kPlayers; ++position) {
        const int p = (view.currentPlayer + position) % kPlayers;
        choices.action[p] = DrawAction(position, rng);
        choices.target[p] = DrawTicket(
            SeatTicketRuns(view, ascending, descending, position, choices.action[p]), rng);
    }
    return choices;
}

}  // namespace nibble::cpu
