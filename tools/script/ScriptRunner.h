// SPDX-License-Identifier: MIT
#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace nibble::script {

inline constexpr int kExitDone = 0;       // the script ran to its end, or ended the program
inline constexpr int kExitUsage = 2;      // a bad command line, --uniform file or script line
inline constexpr int kExitExhausted = 3;  // the --uniform values ran out

// Plays a script on the virtual clock and prints one JSON line per event. args are the
// words after the program's name; in is read when the script is standard input.
int RunScriptDriver(std::span<const std::string> args, std::istream& in, std::ostream& out,
                    std::ostream& err);

}  // namespace nibble::script
