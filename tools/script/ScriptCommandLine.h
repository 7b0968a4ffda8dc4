// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace nibble::script {

inline constexpr const char* kUsage =
    "usage: nibblewick-script [--uniform FILE | --seed N] [SCRIPT]";

enum class Chance : uint8_t { Clock, Seed, Uniform };

struct DriverOptions {
    Chance chance = Chance::Clock;
    uint32_t seed = 0;
    std::string uniformFile;
    std::string scriptFile;  // empty or "-": standard input
};

struct CommandLine {
    DriverOptions options;
    std::optional<std::string> error;
};

// The arguments after the program's name.
CommandLine ParseCommandLine(std::span<const std::string> args);

}  // namespace nibble::script
