// SPDX-License-Identifier: MIT
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nibble::script {

// The values of a --uniform file, or why the file cannot be used.
struct UniformValues {
    std::vector<float> values;
    std::optional<std::string> error;  // names the file, the line and the word
};

// Reads decimal numbers separated by white space, each 0 <= u < 1 also once it is
// rounded to single precision.
UniformValues ParseUniformValues(std::istream& in, std::string_view fileName);

}  // namespace nibble::script
