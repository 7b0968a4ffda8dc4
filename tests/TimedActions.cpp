// SPDX-License-Identifier: MIT
#include "tests/TimedActions.h"

#include <algorithm>

namespace nibble {

void TimedActions::At(int64_t time, std::function<void()> action) {
    // upper_bound places a new action after all those already at the same time, so equal times run
    // in the order they were scheduled.
    const auto pos = std::upper_bound(actions_.begin(), actions_.end(), time,
                                      [](int64_t t, const auto& a) { return t < a.first; });
    actions_.insert(pos, {time, std::move(action)});
}

std::optional<int64_t> TimedActions::NextDue() const {
    if (actions_.empty()) return std::nullopt;
    return actions_.front().first;
}

void TimedActions::DeliverNext() {
    // The action is moved out and erased before it runs, so it may schedule more actions without
    // disturbing the list. The list must not be empty.
    auto action = std::move(actions_.front().second);
    actions_.erase(actions_.begin());
    action();
}

}  // namespace nibble
