#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/GameState.h"
#include "core/Random.h"

// The steps of the computer players' thinking, open to tests. Their weighted
// choices use ticket lists: each entry is one ticket for its sweets kind, and a
// kind is drawn by drawing a position.
namespace nibble::cpu {

using TicketList = std::vector<int16_t>;

void AddTickets(TicketList& tickets, int kind, int count);

// Draws a position 0..size-1 and returns the kind there. An empty list still
// takes one random value and reads as kind 0.
int16_t DrawTicket(const TicketList& tickets, RandomSource& rng);

// CpuPlanField's tickets before the shuffle, grouped by kind in ascending order.
TicketList FieldKindTickets(const GameState& state);

// The five kinds ordered by their fieldPlan value.
struct KindOrder {
    std::array<int16_t, kKinds> kind{};
    std::array<int16_t, kKinds> value{};
};
KindOrder AscendingOrder(const std::array<int16_t, kKinds>& values);
KindOrder DescendingOrder(const std::array<int16_t, kKinds>& values);

// The Target tickets of the seat at `position` of the choosing order started by
// state.currentPlayer, once its Action is known.
TicketList SeatTickets(const GameState& state, const KindOrder& ascending,
                       const KindOrder& descending, int position, int16_t action);

// The players' rows after the treat phase that state's plans forecast.
std::array<int16_t, 5 * kPlayers> SimulatedRows(const GameState& state);

}  // namespace nibble::cpu
