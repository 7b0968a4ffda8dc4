// SPDX-License-Identifier: MIT
#pragma once

#include "game/Narration.h"

namespace nibble {

// Who hears what a game tells: the narration, and when it comes to rest. Each
// call comes after the game has acted and must not act on the game in return:
// the game plays and draws exactly as without a listener.
class GameEvents {
public:
    virtual ~GameEvents() = default;

    // A fact of the narration told to the human's seat, when the table shows it.
    virtual void Tell(const Fact& /*fact*/) {}

    // A fact with the seats it is told to. By default a listener hears the
    // human's story: what seat 0 is told comes to Tell, the rest is not heard.
    virtual void Hear(const Fact& fact, Audience audience) {
        if (Hears(audience, 0)) Tell(fact);
    }

    // The game waits for the player again after a click, with no sequence running.
    virtual void Rested() {}
};

}  // namespace nibble
