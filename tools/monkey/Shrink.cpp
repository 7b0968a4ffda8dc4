// SPDX-License-Identifier: MIT
#include "tools/monkey/Shrink.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace nibble::monkey {

using script::Event;

std::vector<Event> Shrink(std::vector<Event> events,
                          const std::function<bool(const std::vector<Event>&)>& stillFails) {
    // Without events [from, from + count): the delays of the dropped events go
    // to the next kept one, so the events kept still come at about their time.
    const auto without = [](const std::vector<Event>& list, std::size_t from, std::size_t count) {
        std::vector<Event> kept(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(from));
        int64_t carried = 0;
        for (std::size_t i = from; i < from + count; ++i) carried += list[i].delayMs.value_or(0);
        for (std::size_t i = from + count; i < list.size(); ++i) {
            Event e = list[i];
            if (i == from + count && e.delayMs) *e.delayMs += carried;
            kept.push_back(e);
        }
        return kept;
    };
    std::size_t parts = 2;
    while (events.size() >= 2) {
        const std::size_t chunk = (events.size() + parts - 1) / parts;
        bool dropped = false;
        for (std::size_t from = 0; from < events.size(); from += chunk) {
            std::vector<Event> candidate =
                without(events, from, std::min(chunk, events.size() - from));
            if (stillFails(candidate)) {
                events = std::move(candidate);
                parts = std::max<std::size_t>(parts - 1, 2);
                dropped = true;
                break;
            }
        }
        if (dropped) continue;
        if (parts >= events.size()) break;  // no single event can go
        parts = std::min(events.size(), 2 * parts);
    }
    // Plainer timing where the fault allows: at rest rather than after a
    // delay, a shorter delay rather than a longer one.
    for (Event& e : events) {
        if (!e.delayMs) continue;
        const Event kept = e;
        bool simpler = false;
        for (std::optional<int64_t> delay :
             {std::optional<int64_t>{}, std::optional<int64_t>{*kept.delayMs / 2}}) {
            e.delayMs = delay;
            if (delay != kept.delayMs && stillFails(events)) {
                simpler = true;
                break;
            }
        }
        if (!simpler) e = kept;
    }
    return events;
}

}  // namespace nibble::monkey
