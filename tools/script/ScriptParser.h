// SPDX-License-Identifier: MIT
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/script/ScriptEvent.h"

namespace nibble::script {

struct ScriptError {
    int line = 0;
    std::string message;
};

// A blank line or a comment.
struct SkippedLine {};

// One line of a script: an event, nothing, or the reason it is malformed.
std::variant<ScriptEvent, SkippedLine, std::string> ParseScriptLine(std::string_view line,
                                                                    int number);

// The events of a script up to its first malformed line, and that line's error.
struct ParsedScript {
    std::vector<ScriptEvent> events;
    std::optional<ScriptError> error;
};
ParsedScript ParseScript(std::istream& in);

}  // namespace nibble::script
