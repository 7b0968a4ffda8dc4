// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "tools/script/ScriptParser.h"
#include "tools/script/UniformValues.h"

namespace nibble::script {
namespace {

// One row per accepted line: expected kind, both integer arguments (0 when the event takes none),
// and the delay, which is present only when the line opens with "+" and digits.
struct EventCase {
    const char* line;
    EventKind kind;
    int first;
    int second;
    std::optional<int64_t> delayMs;
};

TEST(ScriptLine, ReadsEveryEventWithItsArgumentsAndDelay) {
    // Leading zeros ("007"), tabs, repeated spaces and a trailing carriage return are all
    // accepted, and "+0" gives a delay of zero, which differs from no delay.
    const EventCase cases[] = {
        {"start", EventKind::Start, 0, 0, std::nullopt},
        {"end", EventKind::End, 0, 0, std::nullopt},
        {"ok", EventKind::Ok, 0, 0, std::nullopt},
        {"pool", EventKind::Pool, 0, 0, std::nullopt},
        {"card 24", EventKind::Card, 24, 0, std::nullopt},
        {"fieldframe 4", EventKind::FieldFrame, 4, 0, std::nullopt},
        {"action 1", EventKind::Action, 1, 0, std::nullopt},
        {"menu 1", EventKind::Menu, 1, 0, std::nullopt},
        {"close", EventKind::Close, 0, 0, std::nullopt},
        {"click 791 565", EventKind::Click, 791, 565, std::nullopt},
        {"click 0 0", EventKind::Click, 0, 0, std::nullopt},
        {"+0 ok", EventKind::Ok, 0, 0, 0},
        {"  +250\tcard   007 \r", EventKind::Card, 7, 0, 250},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.line);
        // The line number passed in is copied unchanged into every event.
        auto parsed = ParseScriptLine(c.line, 9);
        ASSERT_TRUE(std::holds_alternative<ScriptEvent>(parsed));
        const auto& event = std::get<ScriptEvent>(parsed);
        EXPECT_EQ(event.kind, c.kind);
        EXPECT_EQ(event.first, c.first);
        EXPECT_EQ(event.second, c.second);
        EXPECT_EQ(event.delayMs, c.delayMs);
        EXPECT_EQ(event.line, 9);
    }
}

// Only outer whitespace is trimmed; the spacing inside the line stays as written.
TEST(ScriptLine, KeepsTheLineAsWrittenWithoutSurroundingSpace) {
    const auto parsed = ParseScriptLine("\t +100  menu 0  ", 1);
    EXPECT_EQ(std::get<ScriptEvent>(parsed).text, "+100  menu 0");
}

// A line whose first non-space character is '#' is skipped, even when an event name follows the
// '#'.
TEST(ScriptLine, SkipsBlankAndCommentLines) {
    for (const char* line : {"", "   \t", "# a comment", "   #start", "#"})
        EXPECT_TRUE(std::holds_alternative<SkippedLine>(ParseScriptLine(line, 1))) << line;
}

// Each message need only be a substring of the error. The ranges are card 0..24, fieldframe 0..4,
// action and menu 0..1, click X 0..791 and Y 0..565. Event names are case-sensitive, signs and
// points in arguments are refused, and a number too long for an int is reported as out of range.
// After a delay, '#' is read as an event name, not as a comment.
TEST(ScriptLine, NamesWhatIsWrongWithAMalformedLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "unknown event \"jump\""},
        {"Start", "unknown event"},
        {"start 1", "takes no arguments, not 1"},
        {"card", "takes 1 argument, not 0"},
        {"click 3", "takes 2 arguments, not 1"},
        {"card -1", "is not a whole decimal number"},
        {"card 3.0", "is not a whole decimal number"},
        {"card +3", "is not a whole decimal number"},
        {"card 25", "out of range 0..24"},
        {"card 99999999999999999999999", "out of range 0..24"},
        {"fieldframe 5", "out of range 0..4"},
        {"action 2", "out of range 0..1"},
        {"menu 2", "out of range 0..1"},
        {"click 792 0", "X 792 is out of range 0..791"},
        {"click 0 566", "Y 566 is out of range 0..565"},
        {"+ start", "is not \"+\" followed by digits"},
        {"+1.5 start", "is not \"+\" followed by digits"},
        {"+-5 start", "is not \"+\" followed by digits"},
        {"+10start", "is not \"+\" followed by digits"},
        {"+100", "no event follows"},
        {"+100 # later", "unknown event \"#\""},
    };
    for (const auto& [line, message] : cases) {
        const auto parsed = ParseScriptLine(line, 1);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << line;
        EXPECT_NE(std::get<std::string>(parsed).find(message), std::string::npos)
            << line << " gave: " << std::get<std::string>(parsed);
    }
}

TEST(Script, StopsAtTheFirstMalformedLineAndCountsEveryLine) {
    std::istringstream in("# opening\n\nstart\n+300 menu 0\ncard 30\nend\n");
    const ParsedScript script = ParseScript(in);
    ASSERT_EQ(script.events.size(), 2u);
    EXPECT_EQ(script.events[0].line, 3);
    EXPECT_EQ(script.events[1].line, 4);
    EXPECT_EQ(script.events[1].text, "+300 menu 0");
    ASSERT_TRUE(script.error);
    EXPECT_EQ(script.error->line, 5);
}

// Words are read across lines and any whitespace, including forms such as ".25", "0." and "-0".
// 0.99999997 lies below the midpoint between 1 - 2^-24 and 1, so it rounds down to 0.99999994, the
// largest float below one.
TEST(UniformFile, ReadsValuesAsSinglePrecision) {
    std::istringstream in("0 0.5\n\t0.1  .25 0.\n0.99999997\n-0\n");
    const UniformValues uniform = ParseUniformValues(in, "u.txt");
    ASSERT_FALSE(uniform.error) << *uniform.error;
    const std::vector<float> expected = {0.0f, 0.5f, 0.1f, 0.25f, 0.0f, 0.99999994f, 0.0f};
    EXPECT_EQ(uniform.values, expected);
}

// Values that parse but fall outside [0, 1) are told apart from values that only round to 1:
// 0.99999998 lies above that midpoint and becomes 1.0f. Exponents, signs, hex and stray characters
// are not plain decimals.
TEST(UniformFile, RejectsWordsThatAreNoValueBelowOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "\"1\" is outside [0, 1)"},
        {"1.0", "is outside [0, 1)"},
        {"12345678901234567890123456789012345678901234567890", "is outside [0, 1)"},
        {"-0.25", "is outside [0, 1)"},
        {"0.99999999", "\"0.99999999\" becomes 1 in single precision"},
        {"0.99999998", "becomes 1 in single precision"},
        {"abc", "\"abc\" is not a plain decimal number"},
        {"1e-3", "is not a plain decimal number"},
        {"+0.5", "is not a plain decimal number"},
        {"0.5,", "is not a plain decimal number"},
        {"0x0.8", "is not a plain decimal number"},
        {".", "is not a plain decimal number"},
        {"0.1.2", "is not a plain decimal number"},
    };
    for (const auto& [word, message] : cases) {
        std::istringstream in(std::string("0.5 0.25\n\n0.125 ") + word + " 0.5\n");
        const UniformValues uniform = ParseUniformValues(in, "values.txt");
        ASSERT_TRUE(uniform.error) << word;
        EXPECT_EQ(uniform.error->rfind("values.txt line 3: ", 0), 0u) << *uniform.error;
        EXPECT_NE(uniform.error->find(message), std::string::npos) << *uniform.error;
    }
}

}  // namespace
}  // namespace nibble::script
