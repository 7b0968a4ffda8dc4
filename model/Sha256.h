// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace nibble {

// SHA-256 of `bytes`, as sha256sum and every other tool compute it.
std::array<uint8_t, 32> Sha256(std::string_view bytes);

}  // namespace nibble
