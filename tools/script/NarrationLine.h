// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/Narration.h"

namespace nibble::script {

// One fact of the narration as a plain line, such as "narrate turned Com1 kind 3
// pool 71" (the README lists every form). Words and numbers only, one space
// apart, no trailing newline.
std::string NarrationLine(const Fact& fact);

}  // namespace nibble::script
