// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

namespace nibble::script {

// A word made of decimal digits only: no sign, no point, no exponent.
inline bool IsPlainWhole(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value of a plain whole word; a value too large for 64 bits reads as the largest one,
// which every range check rejects.
inline uint64_t WholeValue(std::string_view word) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error == std::errc::result_out_of_range) return std::numeric_limits<uint64_t>::max();
    return value;
}

}  // namespace nibble::script
