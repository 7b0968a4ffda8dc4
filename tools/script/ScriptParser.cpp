// SPDX-License-Identifier: MIT
#include "tools/script/ScriptParser.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "tools/script/EventWords.h"
#include "tools/script/PlainNumber.h"

namespace nibble::script {

namespace {

// The same six characters that ParseUniformValues treats as white space.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Splits on runs of white space and never yields an empty word. For example, "  click  791 565 "
// gives "click", "791", "565".
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsSpace(text[at])) ++at;
        const std::size_t begin = at;
        while (at < text.size() && !IsSpace(text[at])) ++at;
        if (at > begin) words.push_back(text.substr(begin, at - begin));
    }
    return words;
}

std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

// Gives 0 → "no arguments", 1 → "1 argument", 2 → "2 arguments".
std::string CountWord(int count) {
    switch (count) {
        case 0:
            return "no arguments";
        case 1:
            return "1 argument";
        default:
            return std::to_string(count) + " arguments";
    }
}

}  // namespace

// Trims the line and skips blank or '#' lines. It then reads an optional "+N" delay, looks up the
// event word, checks the argument count and checks each argument against its highest value. Any
// failure returns the message instead of an event.
std::variant<ScriptEvent, SkippedLine, std::string> ParseScriptLine(std::string_view line,
                                                                    int number) {
    const std::string_view text = Trimmed(line);
    // Past this check the text has a non-space character, so words holds at least one word.
    if (text.empty() || text.front() == '#') return SkippedLine{};

    std::vector<std::string_view> words = Words(text);
    ScriptEvent event;
    event.text = std::string(text);
    event.line = number;

    // A lone "+" leaves digits empty, which IsPlainWhole refuses.
    if (words.front().front() == '+') {
        const std::string_view digits = words.front().substr(1);
        if (!IsPlainWhole(digits))
            return "the prefix " + Quoted(words.front()) + " is not \"+\" followed by digits";
        // The delay is capped at kLatestDueMs. An overflowing "+99999999999999999999" reads as the
        // largest 64-bit value and becomes 2^62.
        event.delayMs = static_cast<int64_t>(std::min<uint64_t>(WholeValue(digits), kLatestDueMs));
        words.erase(words.begin());
        // A line such as "+120" on its own names no event.
        if (words.empty()) return "no event follows the prefix " + Quoted(text);
    }

    const std::string_view word = words.front();
    const EventWord* known = FindEventWord(word);
    if (known == nullptr) return "unknown event " + Quoted(word);
    event.kind = known->kind;

    // Counts the arguments after the prefix has been removed.
    const int given = static_cast<int>(words.size()) - 1;
    if (given != known->argumentCount)
        return Quoted(word) + " takes " + CountWord(known->argumentCount) + ", not " +
               std::to_string(given);

    // Zeroed, so an event with fewer than two arguments gets 0 in first and second.
    std::array<int, 2> values{};
    for (int i = 0; i < given; ++i) {
        const std::string_view argument = words[static_cast<std::size_t>(i) + 1];
        const EventArgument& expected = known->arguments[static_cast<std::size_t>(i)];
        if (!IsPlainWhole(argument))
            return Quoted(word) + " " + expected.name + " " + Quoted(argument) +
                   " is not a whole decimal number";
        const uint64_t value = WholeValue(argument);
        // Checked before the cast to int. An overflowing argument reads as the largest 64-bit
        // value and is refused here.
        if (value > static_cast<uint64_t>(expected.highest))
            return Quoted(word) + " " + expected.name + " " + std::string(argument) +
                   " is out of range 0.." + std::to_string(expected.highest);
        values[static_cast<std::size_t>(i)] = static_cast<int>(value);
    }
    event.first = values[0];
    event.second = values[1];
    return event;
}

// Line numbers start at 1, and skipped lines still count. Parsing stops at the first malformed
// line and keeps the events before it. A failed read simply ends the script.
ParsedScript ParseScript(std::istream& in) {
    ParsedScript script;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        auto parsed = ParseScriptLine(line, number);
        if (auto* event = std::get_if<ScriptEvent>(&parsed)) {
            script.events.push_back(std::move(*event));
        } else if (auto* message = std::get_if<std::string>(&parsed)) {
            script.error = ScriptError{number, std::move(*message)};
            break;
        }
    }
    return script;
}

}  // namespace nibble::script
