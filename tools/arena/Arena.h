// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "strategy/Engine.h"

namespace nibble::arena {

struct ArenaOptions {
    int games = 100;
    uint32_t seed = 1;
    bool engineYou = true;  // the engine in the human's seat, else the fixed player
    strategy::EngineSettings engine;
    int progressEvery = 0;  // games between progress lines on stderr, 0 for none
};

// Reads the command line; nothing and a message on stderr's behalf when it is wrong.
std::optional<ArenaOptions> ParseArena(const std::vector<std::string>& args, std::string& error);

struct SeatTally {
    int sole = 0;
    int shared = 0;  // tied for the highest score
    int64_t score = 0;
};

struct ArenaResult {
    std::vector<SeatTally> seats = std::vector<SeatTally>(4);
    std::vector<double> decisionMs;  // every decision of the human's seat
};

// Plays the games one after another from one seeded random source, as "Re Start" does.
ArenaResult RunArena(const ArenaOptions& options);

// The arena's lines: games, seed, who plays the human's seat, one line a seat, the timing.
std::string Report(const ArenaOptions& options, ArenaResult result);

}  // namespace nibble::arena
