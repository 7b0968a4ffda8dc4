// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace nibble {

// Checks what must hold for a game after every event. It remembers the card
// total between calls, so one checker follows one Game.
class InvariantChecker {
public:
    explicit InvariantChecker(const Game& game);

    // Failures found after an event; atRest says no handler is running.
    std::vector<std::string> Check(bool atRest);

private:
    // The table of a game that waits for the human: what it shows agrees with
    // the state and leaves the human a way on.
    void CheckWaitingTable(std::vector<std::string>& failures) const;

    // What may change of each element besides its flag and caption.
    enum class Freedom : uint8_t { None, Picture, PictureAndPlace };

    const Game& game_;
    Board layout_;  // every element where the window first shows it
    std::vector<Freedom> freedom_;
    int generation_ = -1;
    int lastTotal_ = 0;
    bool started_ = false;
};

// The state and the screen at one moment, to compare with a later one.
struct TableSnapshot {
    GameState state;
    std::vector<Element> elements;
};

TableSnapshot SnapshotOf(const Game& game);

// What differs between the snapshot and the game now, one line per difference.
std::vector<std::string> ChangesSince(const TableSnapshot& before, const Game& game);

}  // namespace nibble
