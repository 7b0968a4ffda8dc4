// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nibble {

// "Winner：" and every player with the highest score, in seat order, joined by " & ".
std::string WinnerText(const std::array<int16_t, 4>& scores,
                       const std::array<std::string_view, 4>& names);

}  // namespace nibble
