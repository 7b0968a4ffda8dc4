// SPDX-License-Identifier: MIT
// nibblewick-monkey: random clicks on the virtual host for as long as asked,
// the game's invariants checked after every event.
//
//   nibblewick-monkey [--events N] [--seed S]
//
// Prints the figures of the run; on a failure, the shortest script found that
// reproduces it, and exits with status 1.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/monkey/Monkey.h"

namespace {

constexpr std::string_view kUsage = "usage: nibblewick-monkey [--events N] [--seed S]";

// Accepts only 1 to 19 decimal digits, so a sign, a space or an empty value is refused, and the
// largest 19-digit value still fits in uint64_t without overflow; "007" reads as 7.
bool ReadWhole(std::string_view text, uint64_t& value) {
    if (text.empty() || text.size() > 19) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = 10 * value + static_cast<uint64_t>(c - '0');
    }
    return true;
}

void PrintFigures(const nibble::monkey::Stats& s, double seconds) {
    const auto& stage = s.titlesByStage;
    // Virtual time is kept in milliseconds and divided by 3.6e6 to print hours, so 7,200,000 ms
    // shows as 2.0 h.
    std::printf(
        "events %lld (inside waits %lld, deepest nesting %lld) in %.1f s\n"
        "windows %lld, games started %lld, games played to the end %lld, virtual time %.1f h\n"
        "titles mid-sequence %lld (deal %lld, computer turn %lld, choosing %lld, resolution %lld, "
        "keep opening %lld, human's move %lld)\n"
        "new games started while an old sequence waited %lld\n",
        static_cast<long long>(s.events), static_cast<long long>(s.eventsInsideWaits),
        static_cast<long long>(s.deepestNesting), seconds, static_cast<long long>(s.sessions),
        static_cast<long long>(s.gamesStarted), static_cast<long long>(s.gamesEnded),
        static_cast<double>(s.virtualMs) / 3.6e6, static_cast<long long>(s.titlesMidSequence),
        static_cast<long long>(stage[0]), static_cast<long long>(stage[1]),
        static_cast<long long>(stage[2]), static_cast<long long>(stage[3]),
        static_cast<long long>(stage[4]), static_cast<long long>(stage[5]),
        static_cast<long long>(s.newGamesOverOldSequences));
    // eventsByPhase is kept in kPhaseCodes order, so index i is printed beside the phase code at
    // the same index.
    std::printf("events by the phase they found:");
    for (std::size_t i = 0; i < s.eventsByPhase.size(); ++i)
        std::printf(" %d:%lld", nibble::kPhaseCodes[i], static_cast<long long>(s.eventsByPhase[i]));
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    nibble::monkey::Options options;
    // The command line's default run is a million events, ten times the default that Options
    // itself holds.
    options.events = 1'000'000;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        uint64_t value = 0;
        // A flag with no following value, a value that is not all digits, or any other argument
        // prints the usage and exits with status 2; a repeated flag keeps its last value.
        if ((arg == "--events" || arg == "--seed") && i + 1 < argc &&
            ReadWhole(argv[i + 1], value)) {
            if (arg == "--events")
                options.events = static_cast<int64_t>(value);
            else
                options.seed = value;
            // Skips the value just consumed so it is not read as a flag.
            ++i;
        } else {
            std::cerr << kUsage << '\n';
            return 2;
        }
    }

    // Wall-clock time, used only for the printed seconds; the game itself runs on the virtual
    // host's clock.
    const auto started = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    int64_t reported = 0;
    options.progress = [&](const nibble::monkey::Stats& s) {
        // Reports at most once per 100,000 events since the last report: from 0, a session ending
        // at 99,000 prints nothing, and one ending at 101,500 prints and sets reported to 101,500.
        if (s.events - reported < 100'000) return;
        reported = s.events;
        // Progress goes to stderr, so stdout carries only the command line, the figures and any
        // failing script.
        std::fprintf(stderr, "%lld events, %lld games to the end, %.0f s\n",
                     static_cast<long long>(s.events), static_cast<long long>(s.gamesEnded),
                     seconds());
    };

    // Echoes the flags in effect, including defaults, so the run can be repeated exactly.
    std::printf("nibblewick-monkey --events %lld --seed %llu\n",
                static_cast<long long>(options.events),
                static_cast<unsigned long long>(options.seed));
    const nibble::monkey::Result result = nibble::monkey::Run(options);
    PrintFigures(result.stats, seconds());
    // A failure prints the shrunk repro and exits with 1; otherwise the exit status is 0.
    if (result.repro) {
        std::printf("FAILED\n%s", nibble::monkey::Describe(*result.repro).c_str());
        return 1;
    }
    std::printf("every check held\n");
    return 0;
}
