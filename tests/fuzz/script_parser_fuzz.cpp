// SPDX-License-Identifier: MIT
// Every input is given both to the script parser and to the --uniform reader. Each must
// read it or reject it with its line named; anything else stops the fuzzer: a crash, a
// hang, a sanitizer report, or a broken promise checked here.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/script/ScriptParser.h"
#include "tools/script/UniformValues.h"

namespace {

using nibble::script::ParsedScript;
using nibble::script::UniformValues;

[[noreturn]] void Fail(const std::string& what, std::string_view input) {
    std::fprintf(stderr, "%s\ninput (%zu bytes): \"%.*s\"\n", what.c_str(), input.size(),
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

ParsedScript Parse(std::string_view text) {
    std::istringstream in{std::string(text)};
    return nibble::script::ParseScript(in);
}

// The lines std::getline reads: a last line without its newline counts too.
int LineCount(std::string_view text) {
    int count = 0;
    for (char c : text) count += c == '\n';
    if (!text.empty() && text.back() != '\n') ++count;
    return count;
}

// Where line `number` (from 1) begins.
std::size_t LineStart(std::string_view text, int number) {
    std::size_t at = 0;
    for (int line = 1; line < number; ++line) at = text.find('\n', at) + 1;
    return at;
}

// A rejected script names one of its lines; the lines before it read cleanly into the
// events given, and that line alone is rejected too.
void CheckScript(std::string_view text) {
    const ParsedScript script = Parse(text);
    if (!script.error) return;
    const int line = script.error->line;
    if (line < 1 || line > LineCount(text))
        Fail("the script is rejected at line " + std::to_string(line) + " of " +
                 std::to_string(LineCount(text)),
             text);
    if (script.error->message.empty()) Fail("the script is rejected without a reason", text);

    const std::size_t start = LineStart(text, line);
    const ParsedScript before = Parse(text.substr(0, start));
    if (before.error || before.events.size() != script.events.size())
        Fail("the lines before the rejected line " + std::to_string(line) + " read otherwise",
             text);
    const std::string_view rejected = text.substr(start, text.find('\n', start) - start);
    const ParsedScript alone = Parse(rejected);
    if (!alone.error || alone.error->line != 1)
        Fail("line " + std::to_string(line) + " is rejected only within the script", text);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::size_t WordCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        count += !IsSpace(text[at]) && (at == 0 || IsSpace(text[at - 1]));
    return count;
}

// Read values are one a word, each 0 <= u < 1; a rejection names the file and a line of it.
void CheckUniform(std::string_view text) {
    std::istringstream in{std::string(text)};
    const UniformValues uniform = nibble::script::ParseUniformValues(in, "values.txt");
    if (!uniform.error) {
        if (uniform.values.size() != WordCount(text))
            Fail(std::to_string(uniform.values.size()) + " values read from " +
                     std::to_string(WordCount(text)) + " words",
                 text);
        for (float u : uniform.values)
            if (!(u >= 0.0f && u < 1.0f)) Fail("the value " + std::to_string(u) + " is read", text);
        return;
    }
    const std::string& message = *uniform.error;
    const std::string_view named = "values.txt line ";
    if (message.compare(0, named.size(), named) != 0)
        Fail("the rejection names no file and line: " + message, text);
    const long line = std::strtol(message.c_str() + named.size(), nullptr, 10);
    int lines = 1;
    for (char c : text) lines += c == '\n';
    if (line < 1 || line > lines)
        Fail("the rejection names line " + std::to_string(line) + " of " + std::to_string(lines),
             text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckScript(text);
    CheckUniform(text);
    return 0;
}
