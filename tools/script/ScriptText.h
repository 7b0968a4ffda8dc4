// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>

#include "tools/script/ScriptEvent.h"

namespace nibble::script {

// An event as the script line that reads back as it: "+120 pool", "click 791 565".
std::string ScriptLine(const Event& event);
// Events as a script, one line each.
std::string ScriptText(std::span<const Event> events);

}  // namespace nibble::script
