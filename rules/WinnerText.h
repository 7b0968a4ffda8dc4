// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nibble {

// Who has the highest score (scores are never below 0): one flag a seat.
std::array<bool, 4> Winners(const std::array<int16_t, 4>& scores);

// "Winner：" and every player with the highest score, in seat order, joined by " & ".
std::string WinnerText(const std::array<int16_t, 4>& scores,
                       const std::array<std::string_view, 4>& names);

}  // namespace nibble
