// SPDX-License-Identifier: MIT
#include "host/VirtualHost.h"

#include <algorithm>
#include <cmath>

namespace nibble {

void VirtualHost::RunIdleUntil(int64_t t) { now_ = std::max(now_, t); }

void VirtualHost::WaitMs(double ms) {
    // A NaN or non-positive wait returns without counting a wait or delivering anything.
    if (!(ms > 0)) return;
    ++waits_;
    // The end rounds up to whole milliseconds: a 2.5 ms wait from 10 ends at 13.
    const int64_t end = now_ + static_cast<int64_t>(std::ceil(ms));
    while (input_ != nullptr) {
        const std::optional<int64_t> due = input_->NextDue();
        // Events due at or after the end wait for a later wait. The clock jumps forward to each
        // due time before its delivery.
        if (!due || *due >= end) break;
        now_ = std::max(now_, *due);
        input_->DeliverNext();
    }
    // A delivered event may have waited itself and moved the clock past end, so the clock never
    // goes back.
    now_ = std::max(now_, end);
}

void VirtualHost::ShowInformation(const std::string& title, const std::string& text) {
    messages_.push_back({title, text});
}

void VirtualHost::EndProgram() { throw ProgramEnded(); }

std::vector<VirtualHost::Message> VirtualHost::TakeMessages() {
    std::vector<Message> taken;
    taken.swap(messages_);
    return taken;
}

}  // namespace nibble
