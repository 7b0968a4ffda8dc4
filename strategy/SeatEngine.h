// SPDX-License-Identifier: MIT
#pragma once

#include <future>
#include <optional>
#include <vector>

#include "game/SeatPlayer.h"
#include "save/RecordReplay.h"
#include "strategy/Engine.h"
#include "strategy/HumanView.h"

// The engine in a computer's own seat: a Strong computer. It thinks as the hint
// does, on what its own seat has seen and nothing else.
namespace nibble::strategy {

// Every decision open to the computer in view.seat at its step: on its turn to
// draw, or to call "Treat Me!" keeping three of the Field kinds on show (all of
// them when three or fewer show); in a treat phase each Target on the Field
// with either Action.
std::vector<SeatMove> SeatMovesOf(const PlayerView& view);

struct SeatDecision {
    std::optional<SeatMove> best;  // none when no decision is open
    int samples = 0;
    std::vector<SeatMove> moves;
    std::vector<double> values;  // what the engine maximises, move by move
};

// Chooses the seat's move from its view only, with the view's own seed
// (ViewSeed): the same view decides the same in any game, so a replayed game
// plays the same. Each sample of what the seat
// cannot see (the others' keep cards, the pool's order, the plans and the
// choices laid face down) is played out by the game itself after every move,
// with the same sample and chances for each: the other computers by their
// rules, the human's seat as the hint's playouts play it.
SeatDecision DecideSeat(const PlayerView& view, const EngineSettings& settings);

// How a Strong computer thinks at the table: a fixed number of samples, so a
// game replays to the card, that an idle core plays in a few tens of
// milliseconds, well within the pauses of its treat-phase step.
EngineSettings StrongSeatSettings();

// Plays a game's Strong seats with DecideSeat. In the background (the window:
// the table's pauses run while it thinks, and the answer waits with the
// game's own waits if it is late) or at once (headless games).
class EngineSeats : public SeatPlayer {
public:
    explicit EngineSeats(EngineSettings settings, bool background = false)
        : settings_(settings), background_(background) {}
    void Think(const PlayerView& view) override;
    std::optional<SeatMove> Answer(const std::function<void(double)>& waitMs) override;

private:
    EngineSettings settings_;
    bool background_;
    std::optional<SeatMove> ready_;
    std::future<SeatDecision> later_;
};

// A game record replayed as it was played: its Strong computers thinking as
// the table's do (StrongSeatSettings), its other computers by their levels.
RecordReplay ReplayRecordAsPlayed(const GameRecord& record, ReplayOptions options = {});

}  // namespace nibble::strategy
