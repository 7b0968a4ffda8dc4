// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Levels.h"
#include "strategy/Engine.h"

namespace nibble::arena {

// Who plays the human's seat: the engine, the fixed player, or the computers'
// own rules (as a Classic computer would in that seat, which makes the four
// seats equal players and shows what the seat order alone does).
enum class YouPlayer { Engine, Fixed, Classic };

// Play for me's settings on one thread.
inline strategy::EngineSettings ArenaEngine() {
    strategy::EngineSettings settings = strategy::AdviceSettings();
    settings.threads = 1;
    return settings;
}

struct ArenaOptions {
    int games = 100;
    uint32_t seed = 1;
    YouPlayer you = YouPlayer::Engine;
    // Every seat the engine plays. By default the human's seat decides as play
    // for me does: the hint's samples and seed, on one thread.
    strategy::EngineSettings engine = ArenaEngine();
    SeatLevels levels{};    // the computers' levels, Classic by default
    int progressEvery = 0;  // games between progress lines on stderr, 0 for none
    // Each game's record line goes to a file of its own in this folder, made with
    // its parents when it is not there; each game is then dealt from a number of
    // its own (DealOfArenaGame), so it has a record.
    std::string recordsDir;
    // Grade the decisions of the record in this file instead of playing games.
    std::string reviewFile;
};

// The number arena game `game` (from 0) is dealt from when records are written.
uint32_t DealOfArenaGame(uint32_t seed, int game);

// The review of the record in options.reviewFile: its lines, or why it could
// not be read or replayed (then `lines` is empty).
struct ArenaReview {
    std::string lines;
    std::string refusal;
};
ArenaReview RunReview(const ArenaOptions& options);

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
    // Why the records could not be written; the games stop at the first record lost.
    std::string recordsFault;
};

// Plays the games one after another from one seeded random source, as "Re Start" does.
ArenaResult RunArena(const ArenaOptions& options);

// The arena's lines: games, seed, who plays the human's seat, one line a seat, the timing.
std::string Report(const ArenaOptions& options, ArenaResult result);

}  // namespace nibble::arena
