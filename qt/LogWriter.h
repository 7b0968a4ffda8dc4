// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

#include "game/Game.h"

namespace nibble {

class GameLog;

// Writes the game's story into the log, fact by fact: a heading for each turn
// and treat phase, a line for everything else worth reading back.
class LogWriter : public GameEvents {
public:
    explicit LogWriter(GameLog& log) : log_(log) {}

    void Tell(const Fact& fact) override;

    // A game left unfinished came back, dealt as `deal`: until its story is
    // rebuilt, the log says where it stands.
    void Resumed(const DealNumber& deal, const SeatLevels& levels, const QString& statusLine);

    // The story of the game resumed or retried, told again from `history` (the
    // facts of its record replayed, up to the rest it came back at), before what
    // was written since it came back. A deal the clock gave keeps its number
    // hidden, as it was when dealt. Ignored once another game has begun.
    void Rebuild(const std::vector<Fact>& history, const DealNumber& deal, int game);

    // The game the log tells: it changes with every deal and the title.
    int Game() const { return game_; }

private:
    GameLog& log_;
    int dealt_ = 0;       // the player's cards dealt, told as one line
    int game_ = 0;        // counts the games told
    int resumedTo_ = -1;  // where the lines after a resume begin; -1 when not resumed
};

// The deal as the log heads it: a chosen deal's number, a clock deal's fingerprint.
fact::DealBegun DealAsTold(const DealNumber& deal, const SeatLevels& levels);

}  // namespace nibble
