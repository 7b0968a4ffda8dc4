// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nibble {

// The status line of a phase as the game words it, with "%1" where the
// current player's name goes (or, in the treat phase's choice, the player's
// place among the four choosing, from 1); empty for a code with no line. The
// window translates these very words.
const char* StatusTemplate(int16_t code);

// The status line for a phase code; name is the current player's name.
std::string StatusText(int16_t code, std::string_view name, int pickCount);

}  // namespace nibble
