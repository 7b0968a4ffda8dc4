// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace nibble {

// The fixed player of strategy/FixedPolicy.h in the human's seat, clicking as a
// player would, through the Board's hit-testing.
class Autoplayer {
public:
    explicit Autoplayer(Game& game) : game_(game) {}

    // One click for the phase the game rests in. False at the title screen.
    bool Step();

    // Records every click as a line of the script driver ("ok", "card 21").
    void RecordInto(std::vector<std::string>* script) { script_ = script; }

private:
    void ClickOn(ElementId id);
    Game& game_;
    std::vector<std::string>* script_ = nullptr;
};

}  // namespace nibble
