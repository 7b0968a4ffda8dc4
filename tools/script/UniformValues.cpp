// SPDX-License-Identifier: MIT
#include "tools/script/UniformValues.h"

#include <charconv>
#include <iterator>

namespace nibble::script {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one decimal point among or after them, optionally behind a minus sign.
bool IsPlainDecimal(std::string_view word) {
    if (!word.empty() && word.front() == '-') word.remove_prefix(1);
    bool digit = false;
    bool point = false;
    for (char c : word) {
        if (IsDigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

bool HasNonZeroDigit(std::string_view word) {
    return word.find_first_of("123456789") != std::string_view::npos;
}

// A value of at least 1 has a digit other than 0 before its point.
bool IsOneOrMore(std::string_view word) { return HasNonZeroDigit(word.substr(0, word.find('.'))); }

// Why the word is no uniform value, or nothing when value holds it.
std::optional<std::string> ReadValue(std::string_view word, float& value) {
    if (!IsPlainDecimal(word)) return "is not a plain decimal number";
    if (word.front() == '-') {
        if (HasNonZeroDigit(word)) return "is outside [0, 1)";
        value = 0.0f;
        return std::nullopt;
    }
    if (IsOneOrMore(word)) return "is outside [0, 1)";
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Only an underflow is left out of range here: the value is too small for any float.
    if (error == std::errc::result_out_of_range) value = 0.0f;
    if (value >= 1.0f) return "becomes 1 in single precision";
    return std::nullopt;
}

}  // namespace

UniformValues ParseUniformValues(std::istream& in, std::string_view fileName) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    UniformValues result;
    int line = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '\n') ++line;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') {
            ++at;
            continue;
        }
        const std::size_t end = text.find_first_of(" \t\r\n\v\f", at);
        const std::string_view word = std::string_view(text).substr(
            at, end == std::string::npos ? std::string::npos : end - at);
        float value = 0.0f;
        if (const auto problem = ReadValue(word, value)) {
            result.error = std::string(fileName) + " line " + std::to_string(line) + ": \"" +
                           std::string(word) + "\" " + *problem;
            return result;
        }
        result.values.push_back(value);
        at += word.size();
    }
    return result;
}

}  // namespace nibble::script
