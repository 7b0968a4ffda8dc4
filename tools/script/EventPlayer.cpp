// SPDX-License-Identifier: MIT
#include "tools/script/EventPlayer.h"

#include <algorithm>
#include <utility>

#include "game/Game.h"
#include "tools/script/ClickPoint.h"

namespace nibble::script {

EventPlayer::EventPlayer(VirtualHost& host, std::vector<Event> events, Delivery deliver)
    : host_(host), events_(std::move(events)), deliver_(std::move(deliver)) {
    // Registering as the host's input lets waits inside handlers ask NextDue and call DeliverNext,
    // so delayed events arrive mid-sequence; the destructor unregisters.
    host_.SetInput(this);
}

EventPlayer::~EventPlayer() { host_.SetInput(nullptr); }

void EventPlayer::Play() {
    while (next_ < events_.size()) {
        // Play only runs between top-level deliveries, so an event without a delay goes at once;
        // one with a delay first lets the host idle until it is due.
        if (const auto delay = events_[next_].delayMs) host_.RunIdleUntil(DueTime(*delay));
        DeliverNext();
    }
}

std::optional<int64_t> EventPlayer::NextDue() const {
    // An undelayed event reports no due time, so no wait ever delivers it; only Play does.
    if (next_ == events_.size() || !events_[next_].delayMs) return std::nullopt;
    return DueTime(*events_[next_].delayMs);
}

void EventPlayer::DeliverNext() {
    // next_ advances before delivery, so a wait inside this handler that calls DeliverNext takes
    // the following event rather than this one again.
    const std::size_t index = next_++;
    lastDelivered_ = host_.Now();
    deliver_(index);
}

int64_t EventPlayer::DueTime(int64_t delayMs) const {
    // Far-off delays stop at the latest due time instead of overflowing the clock.
    const int64_t room = std::max<int64_t>(kLatestDueMs - lastDelivered_, 0);
    return lastDelivered_ + std::min(delayMs, room);
}

void PerformEvent(Game& game, const Event& event) {
    switch (event.kind) {
        case EventKind::Menu:
            return game.Menu_Click(event.first);
        case EventKind::Close:
            return game.Form_QueryUnload();
        default: {
            // Every kind except Menu and Close has a click point, so the dereference holds here.
            const PointF point = *ClickPoint(event, game.Screen());
            return game.ClickAt(point.x, point.y);
        }
    }
}

}  // namespace nibble::script
