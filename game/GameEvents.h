// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "game/Narration.h"

namespace nibble {

// What a game tells whoever keeps a record of the player's games, such as the
// statistics. Each call comes after the game has acted and must not act on the
// game in return: the game plays and draws exactly as without a listener.
class GameEvents {
public:
    virtual ~GameEvents() = default;

    // A fact of the narration, told when the table shows it.
    virtual void Tell(const Fact& /*fact*/) {}

    // A new game is being dealt.
    virtual void GameStarted() {}
    // The title was asked for ("タイトル").
    virtual void TitleShown() {}
    // A treat phase called by the player in `caller`'s seat is being resolved.
    virtual void TreatResolving(int /*caller*/) {}
    // `count` cards went from player `from` to player `to` by a snatch.
    virtual void CardsSnatched(int /*from*/, int /*to*/, int /*count*/) {}
    // The keep cards are counted and the winners named: the final scores.
    virtual void GameEnded(const std::array<int16_t, 4>& /*scores*/) {}
    // The game waits for the player again after a click, with no sequence running.
    virtual void Rested() {}
};

}  // namespace nibble
