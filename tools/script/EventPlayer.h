// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "host/VirtualHost.h"
#include "tools/script/ScriptEvent.h"

namespace nibble {
class Game;
}

namespace nibble::script {

// Plays events as the input of a virtual host, each at its time: an event with a delay is
// due that many virtual milliseconds after the previous one was delivered, and arrives
// inside whatever wait runs then; one without a delay waits until the game is at rest.
class EventPlayer final : public ScheduledInput {
public:
    // Delivers the event of that index: performs it (PerformEvent), with whatever the
    // player's owner does around it.
    using Delivery = std::function<void(std::size_t index)>;

    EventPlayer(VirtualHost& host, std::vector<Event> events, Delivery deliver);
    EventPlayer(const EventPlayer&) = delete;
    EventPlayer& operator=(const EventPlayer&) = delete;
    ~EventPlayer() override;

    // Delivers the events in order until none is left, an event without a delay once the
    // game is at rest; events added meanwhile are played too. What a delivery throws
    // (ProgramEnded among others) passes through.
    void Play();

    void Add(const Event& event) { events_.push_back(event); }
    // The events; one not yet delivered may still be changed.
    std::span<const Event> Events() const { return events_; }
    Event& operator[](std::size_t index) { return events_[index]; }
    std::size_t DeliveredCount() const { return next_; }

    std::optional<int64_t> NextDue() const override;
    void DeliverNext() override;

private:
    int64_t DueTime(int64_t delayMs) const;

    VirtualHost& host_;
    std::vector<Event> events_;
    Delivery deliver_;
    std::size_t next_ = 0;
    int64_t lastDelivered_ = 0;
};

// What an event does to the game: a click at its point, routed as a real click is, the
// menu item it chooses, or closing the window.
void PerformEvent(Game& game, const Event& event);

}  // namespace nibble::script
