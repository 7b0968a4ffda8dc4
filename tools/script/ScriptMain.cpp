// SPDX-License-Identifier: MIT
// nibblewick-script: plays the game from a script of clicks on a virtual clock.
#include <iostream>
#include <string>
#include <vector>

#include "tools/script/ScriptRunner.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return nibble::script::RunScriptDriver(args, std::cin, std::cout, std::cerr);
}
