// SPDX-License-Identifier: MIT
// nibblewick-arena: seeded headless games, the engine or the fixed player in the
// human's seat against the computers, and how often each seat wins.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/arena/Arena.h"

int main(int argc, char* argv[]) {
    std::string error;
    const auto options =
        nibble::arena::ParseArena(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr,
                     "nibblewick-arena: %s\nusage: nibblewick-arena [--games N] [--seed S] "
                     "[--you engine|fixed] [--playouts P | --budget-ms M] [--threads T] "
                     "[--opponents classic] [--progress G]\n",
                     error.c_str());
        return 2;
    }
    std::fputs(nibble::arena::Report(*options, nibble::arena::RunArena(*options)).c_str(), stdout);
    return 0;
}
