// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace nibble {

// A simple fixed policy for the human's seat, clicking as a player would: it
// keeps the default card, draws unless three or more kinds lie on the Field
// with a rich one among them, keeps the three largest kinds, takes the default
// Target and Action, and starts again after a game.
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
