// SPDX-License-Identifier: MIT
// nibblewick-arena: seeded headless games, the engine or the fixed player in the
// human's seat against the computers, and how often each seat wins.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/arena/Arena.h"

// The program name is dropped before parsing. The exit code is 2 for a bad command line, 1 for a
// refused review or unwritten records, and 0 otherwise.
int main(int argc, char* argv[]) {
    std::string error;
    const auto options =
        nibble::arena::ParseArena(std::vector<std::string>(argv + 1, argv + argc), error);
    // The usage text goes to stderr after the parser's message.
    if (!options) {
        std::fprintf(stderr,
                     "nibblewick-arena: %s\nusage: nibblewick-arena [--games N] [--seed S] "
                     "[--you engine|fixed|classic] [--playouts P | --budget-ms M] [--threads T] "
                     "[--opponents classic|gentle|strong] [--com1 L] [--com2 L] [--com3 L] "
                     "[--progress G] [--records DIR]\n"
                     "       nibblewick-arena --review FILE [--playouts P] [--seed S] "
                     "[--threads T]\n",
                     error.c_str());
        return 2;
    }
    // A review file switches to review mode: no games are played and the play options have no
    // effect.
    if (!options->reviewFile.empty()) {
        const nibble::arena::ArenaReview review = nibble::arena::RunReview(*options);
        if (!review.refusal.empty()) {
            std::fprintf(stderr, "nibblewick-arena: the record is refused: %s\n",
                         review.refusal.c_str());
            return 1;
        }
        // The review lines go to stdout as they are.
        std::fputs(review.lines.c_str(), stdout);
        return 0;
    }
    const nibble::arena::ArenaResult result = nibble::arena::RunArena(*options);
    // Losing records prints only the fault, with no report, even when some games were played.
    if (!result.recordsFault.empty()) {
        std::fprintf(stderr, "nibblewick-arena: the records are not written: %s\n",
                     result.recordsFault.c_str());
        return 1;
    }
    // The report goes to stdout only after every game has been played.
    std::fputs(nibble::arena::Report(*options, result).c_str(), stdout);
    return 0;
}
