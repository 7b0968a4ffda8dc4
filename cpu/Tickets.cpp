// SPDX-License-Identifier: MIT
#include <cmath>

#include "cpu/CpuSteps.h"

namespace nibble::cpu {

void AddTickets(TicketList& tickets, int kind, int count) {
    if (count > 0)
        tickets.insert(tickets.end(), static_cast<std::size_t>(count), static_cast<int16_t>(kind));
}

void TicketRuns::Add(int kind, int count) {
    if (count <= 0) return;
    runs_[runCount_++] = {static_cast<int16_t>(kind), count};
    size_ += static_cast<std::size_t>(count);
}

int16_t TicketRuns::KindAt(std::size_t position) const {
    for (int i = 0; i < runCount_; ++i) {
        const auto count = static_cast<std::size_t>(runs_[i].count);
        if (position < count) return runs_[i].kind;
        position -= count;
    }
    return 0;
}

TicketList TicketRuns::Expand() const {
    TicketList tickets;
    tickets.reserve(size_);
    for (int i = 0; i < runCount_; ++i) AddTickets(tickets, runs_[i].kind, runs_[i].count);
    return tickets;
}

namespace {

// The position drawn from a list of `count` tickets; an empty list still takes
// its random value, and the position is then of no use.
std::size_t DrawPosition(std::size_t count, RandomSource& rng) {
    if (count <= static_cast<std::size_t>(kCountLimit))
        return static_cast<std::size_t>(
            RandomInt(rng, 0, static_cast<int16_t>(static_cast<int>(count) - 1)));
    // Huge Field counts of an endless game can pass the 16-bit range of RandomInt:
    // the same formula over the whole list keeps every ticket's weight.
    return static_cast<std::size_t>(
        std::floor(static_cast<double>(count) * static_cast<double>(rng.NextUniform())));
}

}  // namespace

int16_t DrawTicket(const TicketList& tickets, RandomSource& rng) {
    const std::size_t position = DrawPosition(tickets.size(), rng);
    return tickets.empty() ? int16_t{0} : tickets[position];
}

int16_t DrawTicket(const TicketRuns& tickets, RandomSource& rng) {
    const std::size_t position = DrawPosition(tickets.Size(), rng);
    return tickets.Size() == 0 ? int16_t{0} : tickets.KindAt(position);
}

}  // namespace nibble::cpu
