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

// One line of a script: what the user does, and when.
struct Event {
    EventKind kind = EventKind::Start;
    int first = 0;   // the index of card, fieldframe, action and menu; X of click
    int second = 0;  // Y of click
    // Milliseconds after the previous event was delivered; none: once the game is at rest.
    std::optional<int64_t> delayMs;

    bool operator==(const Event&) const = default;
};

// An event as read from a script file, with where it was written, which the driver prints.
struct ScriptEvent : Event {
    std::string text;  // the line as written, without the white space around it
    int line = 0;

    bool operator==(const ScriptEvent&) const = default;
};

}  // namespace nibble::script
