// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nibble {

// The status line for a phase code; name is the current player's name.
std::string StatusText(int16_t code, std::string_view name, int pickCount);

}  // namespace nibble
