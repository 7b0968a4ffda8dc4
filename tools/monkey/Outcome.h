// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/GameState.h"

namespace nibble {
class Game;
}

namespace nibble::monkey {

// An extra property to check after every event: empty when it holds.
using ExtraCheck = std::function<std::string(const Game&)>;

struct Stats {
    int64_t events = 0;
    int64_t eventsInsideWaits = 0;  // delivered while a handler was paused
    int64_t deepestNesting = 0;     // handlers paused beneath one another
    int64_t sessions = 0;
    int64_t gamesStarted = 0;
    int64_t gamesEnded = 0;         // winner boxes shown
    int64_t titlesMidSequence = 0;  // "タイトル" while a handler was paused
    // Mid-sequence titles by the phase they stopped: the deal, a computer's
    // turn, a choosing step, a resolution, the keep opening, others.
    std::array<int64_t, 6> titlesByStage{};
    int64_t newGamesOverOldSequences = 0;  // a new game started while an old sequence waited
    // Events by the phase they found, in the order of kPhaseCodes.
    std::array<int64_t, kPhaseCodes.size()> eventsByPhase{};
    int64_t virtualMs = 0;
};

// The result of playing one script from a fresh window.
struct Outcome {
    std::optional<std::string> failure;  // the first failed check
    std::size_t delivered = 0;           // events delivered up to the failure or the end
    bool programEnded = false;           // an event ended the program (and the script)
    GameState state;                     // the state when it stopped
    int64_t virtualMs = 0;
    Stats stats;
};

}  // namespace nibble::monkey
