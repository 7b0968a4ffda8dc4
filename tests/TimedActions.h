// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "host/VirtualHost.h"

namespace nibble {

// A simple ScheduledInput for tests: actions at absolute virtual times.
class TimedActions : public ScheduledInput {
public:
    void At(int64_t time, std::function<void()> action);
    std::optional<int64_t> NextDue() const override;
    void DeliverNext() override;
    bool Empty() const { return actions_.empty(); }

private:
    std::vector<std::pair<int64_t, std::function<void()>>> actions_;  // sorted by time
};

}  // namespace nibble
