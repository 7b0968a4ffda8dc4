// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

#include "tools/script/ScriptEvent.h"

namespace nibble::monkey {

// The smallest list found by dropping events (delta debugging) for which
// stillFails holds; events must fail to begin with.
std::vector<script::Event> Shrink(
    std::vector<script::Event> events,
    const std::function<bool(const std::vector<script::Event>&)>& stillFails);

}  // namespace nibble::monkey
