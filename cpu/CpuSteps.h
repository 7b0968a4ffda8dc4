// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cpu/SeatView.h"
#include "model/GameState.h"
#include "model/Random.h"

// The steps of the computer players' thinking, open to tests. Their weighted
// choices use ticket lists: each entry is one ticket for its sweets kind, and a
// kind is drawn by drawing a position.
namespace nibble::cpu {

using TicketList = std::vector<int16_t>;

void AddTickets(TicketList& tickets, int kind, int count);

// A ticket list that is only drawn from, never shuffled, kept as its runs of
// one kind: the same list without writing out every ticket.
class TicketRuns {
public:
    void Add(int kind, int count);  // as AddTickets
    std::size_t Size() const { return size_; }
    int16_t KindAt(std::size_t position) const;
    TicketList Expand() const;

private:
    struct Run {
        int16_t kind;
        int count;
    };
    // A seat's list has at most a run per kind from each of its two weightings
    // and two rank runs.
    std::array<Run, 2 * kKinds + 2> runs_{};
    int runCount_ = 0;
    std::size_t size_ = 0;
};

// Draws a position 0..size-1 and returns the kind there. An empty list still
// takes one random value and reads as kind 0.
int16_t DrawTicket(const TicketList& tickets, RandomSource& rng);
int16_t DrawTicket(const TicketRuns& tickets, RandomSource& rng);

// CpuPlanField's tickets before the shuffle, grouped by kind in ascending order.
TicketList FieldKindTickets(const SeatView& view);

// The five kinds ordered by their fieldPlan value.
struct KindOrder {
    std::array<int16_t, kKinds> kind{};
    std::array<int16_t, kKinds> value{};
};
KindOrder AscendingOrder(const std::array<int16_t, kKinds>& values);
KindOrder DescendingOrder(const std::array<int16_t, kKinds>& values);

// The Target tickets of the seat at `position` of the choosing order started by
// view.currentPlayer, once its Action is known.
TicketRuns SeatTicketRuns(const SeatView& view, const KindOrder& ascending,
                          const KindOrder& descending, int position, int16_t action);
TicketList SeatTickets(const SeatView& view, const KindOrder& ascending,
                       const KindOrder& descending, int position, int16_t action);

// The players' rows after the treat phase that view's plans forecast.
std::array<int16_t, 5 * kPlayers> SimulatedRows(const SeatView& view);

}  // namespace nibble::cpu
