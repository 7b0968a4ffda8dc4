// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nibble::script {

// No event is due later than this; it lies far beyond any game and keeps the clock from
// overflowing.
inline constexpr int64_t kLatestDueMs = int64_t{1} << 62;

// What the user does on one line of a script.
enum class EventKind : uint8_t {
    Start,       // cmdStart
    End,         // cmdEnd
    Ok,          // cmdOk
    Pool,        // picPool
    Card,        // picCard(first)
    FieldFrame,  // imgFieldSelect(first)
    Action,      // picActionArea(first)
    Menu,        // menu item first
    Close,       // the window's close box
    Click,       // pixel first, second of the client area
};

struct ScriptEvent {
    EventKind kind = EventKind::Start;
    int first = 0;
    int second = 0;
    // Milliseconds after the previous event was delivered; none: once the game is at rest.
    std::optional<int64_t> delayMs;
    std::string text;  // the line as written, without the white space around it
    int line = 0;
};

}  // namespace nibble::script
