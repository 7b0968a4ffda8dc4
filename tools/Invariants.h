#pragma once

#include <string>
#include <vector>

#include "core/Game.h"

namespace nibble {

// Checks what must hold for a game after every event. It remembers the card
// total between calls, so one checker follows one Game.
class InvariantChecker {
public:
    explicit InvariantChecker(const Game& game) : game_(game) {}

    // Failures found after an event; atRest says no handler is running.
    std::vector<std::string> Check(bool atRest);

private:
    const Game& game_;
    int generation_ = -1;
    int lastTotal_ = 0;
    bool started_ = false;
};

}  // namespace nibble
