// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace nibble::script {

inline constexpr const char* kUsage =
    "usage: nibblewick-script [--uniform FILE | --seed N | --deal N] [--resume FILE] [--save FILE] "
    "[--narrate] [SCRIPT | --record FILE]";

// Clock: the game's own generator; Deal: the same, its first new game dealt from a chosen number.
enum class Chance : uint8_t { Clock, Seed, Uniform, Deal };

struct DriverOptions {
    Chance chance = Chance::Clock;
    uint32_t seed = 0;  // --seed, or the deal number of --deal
    std::string uniformFile;
    std::string scriptFile;  // empty or "-": standard input
    std::string resumeFile;  // a saved game to start from instead of the title; empty: none
    std::string saveFile;    // where the game at the script's end is saved; empty: nowhere
    std::string recordFile;  // a game record to replay instead of a script; empty: none
    bool narrate = false;    // print the narration's facts as they are told
};

struct CommandLine {
    DriverOptions options;
    std::optional<std::string> error;
};

// The arguments after the program's name.
CommandLine ParseCommandLine(std::span<const std::string> args);

}  // namespace nibble::script
