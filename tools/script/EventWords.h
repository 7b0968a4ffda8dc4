// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "tools/script/ScriptEvent.h"

namespace nibble::script {

struct EventArgument {
    const char* name;
    int highest;  // the lowest is always 0
};

// The word that starts a script line for one kind of event, and the numbers that follow it.
struct EventWord {
    std::string_view word;
    EventKind kind;
    int argumentCount;
    std::array<EventArgument, 2> arguments;
};

inline constexpr std::array<EventWord, 10> kEventWords = {{
    {"start", EventKind::Start, 0, {}},
    {"end", EventKind::End, 0, {}},
    {"ok", EventKind::Ok, 0, {}},
    {"pool", EventKind::Pool, 0, {}},
    {"card", EventKind::Card, 1, {{{"I", 24}}}},
    {"fieldframe", EventKind::FieldFrame, 1, {{{"K", 4}}}},
    {"action", EventKind::Action, 1, {{{"A", 1}}}},
    {"menu", EventKind::Menu, 1, {{{"I", 1}}}},
    {"close", EventKind::Close, 0, {}},
    {"click", EventKind::Click, 2, {{{"X", 791}, {"Y", 565}}}},
}};

// The entry of a word, or nullptr when no event starts with it.
constexpr const EventWord* FindEventWord(std::string_view word) {
    const auto found = std::ranges::find(kEventWords, word, &EventWord::word);
    return found == kEventWords.end() ? nullptr : &*found;
}

constexpr const EventWord& WordOf(EventKind kind) {
    return *std::ranges::find(kEventWords, kind, &EventWord::kind);
}

}  // namespace nibble::script
