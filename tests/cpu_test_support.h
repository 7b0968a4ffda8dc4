// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "cpu/CpuSteps.h"
#include "cpu/SeatView.h"
#include "model/GameState.h"
#include "model/Random.h"
#include "rules/Scoring.h"

namespace nibble::cpu::test {

using Kinds = std::array<int16_t, kKinds>;
using RunList = std::vector<std::pair<int, int>>;  // (kind, tickets)

// The uniform value that makes RandomInt(lo, hi) return `value`.
inline float DrawOf(int value, int lo, int hi) {
    return (static_cast<float>(value - lo) + 0.5f) / static_cast<float>(hi - lo + 1);
}

// What the seat in state.currentPlayer sees, its label showing its row's score.
inline SeatView Seen(const GameState& state) {
    return ViewOf(state, ScoreOf(state.cardCount, state.currentPlayer));
}

// A ticket list written as runs of one kind.
inline TicketList Runs(const RunList& runs) {
    TicketList tickets;
    for (const auto& [kind, count] : runs) AddTickets(tickets, kind, count);
    return tickets;
}

// Values of a seeded generator, for a fixed list whose use can be counted.
inline std::vector<float> SeededValues(uint32_t seed, std::size_t n) {
    SeededRandom rng(seed);
    std::vector<float> values(n);
    for (float& u : values) u = rng.NextUniform();
    return values;
}

}  // namespace nibble::cpu::test
