#include <cmath>

#include "cpu/CpuSteps.h"

namespace nibble::cpu {

void AddTickets(TicketList& tickets, int kind, int count) {
    if (count > 0)
        tickets.insert(tickets.end(), static_cast<std::size_t>(count), static_cast<int16_t>(kind));
}

int16_t DrawTicket(const TicketList& tickets, RandomSource& rng) {
    const std::size_t count = tickets.size();
    if (count <= static_cast<std::size_t>(kCountLimit)) {
        const int16_t position =
            RandomInt(rng, 0, static_cast<int16_t>(static_cast<int>(count) - 1));
        return count == 0 ? int16_t{0} : tickets[static_cast<std::size_t>(position)];
    }
    // Huge Field counts of an endless game can pass the 16-bit range of RandomInt:
    // the same formula over the whole list keeps every ticket's weight.
    const auto position = static_cast<std::size_t>(
        std::floor(static_cast<double>(count) * static_cast<double>(rng.NextUniform())));
    return tickets[position];
}

}  // namespace nibble::cpu
