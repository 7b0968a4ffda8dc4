// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>

#include "tools/script/ScriptEvent.h"

namespace nibble {
class Board;
class Game;
}  // namespace nibble

namespace nibble::monkey {

// Chooses the monkey's events: when the next one comes, and, at the moment it
// is delivered, what it clicks.
class Chooser {
public:
    using Event = script::Event;

    Chooser(uint64_t seed, int64_t budget);

    bool Exhausted() const { return budget_ == 0; }

    // The timing of the next event: mostly a few milliseconds after the
    // previous one, so it lands inside the wait or motion that one started.
    Event NextTiming();

    // What the event clicks, chosen as it is delivered; pausedBeneath counts
    // the handlers waiting beneath it.
    void Decide(Event& e, const Game& game, int pausedBeneath);

private:
    double Unit() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    bool Chance(double p) { return Unit() < p; }
    int Below(int n) { return static_cast<int>(random_() % static_cast<uint64_t>(n)); }
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }

    // The click the phase asks for, so that games go on to their end.
    bool Sensible(Event& e, const Game& game);
    // Anything at all: a named element, a point inside any element (shown or
    // not), or any point of the window.
    void Noise(Event& e, const Board& b);

    std::mt19937_64 random_;
    int64_t budget_;
    double titleRate_ = 0;
    double sensibleRate_ = 0;
    bool startFollows_ = false;
    bool startNext_ = false;
};

}  // namespace nibble::monkey
