// SPDX-License-Identifier: MIT
#include "strategy/DealAsEngine.h"

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "model/Random.h"
#include "rules/Scoring.h"
#include "strategy/HumanView.h"
#include "strategy/SeatEngine.h"

namespace nibble::strategy {

EngineGame PlayDealAsEngine(uint32_t deal, const SeatLevels& levels, const ReviewSettings& settings,
                            const std::atomic<bool>& stop,
                            const std::function<void(int decisions)>& made) {
    VirtualHost host;
    ClockRandom rng;
    Game game(host, rng);
    // The deal is chosen before the game loads and its start button is clicked.
    game.ChooseNextDeal(deal);
    game.SetUnwatched(true);
    // Against the same computers as the game reviewed.
    EngineSeats seats(StrongSeatSettings());
    game.SetLevels(levels);
    game.SetSeatPlayer(&seats);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    EngineGame result;
    result.record.deal = deal;
    result.record.levels = levels;
    // Each turn the engine decides from the human's view, its best move is applied and recorded,
    // and made hears the running count, 1 after the first move.
    while (game.State().phase != PhaseGameOver && !stop) {
        const Decision d = Decide(ViewOf(game), DecisionSettings(settings));
        // With no move to make, the loop ends as a stop would.
        if (d.moves.empty()) break;
        Apply(game, d.best);
        host.TakeMessages();
        result.record.moves.push_back(d.best);
        if (made) made(static_cast<int>(result.record.moves.size()));
    }
    // Scores are taken whether or not the game finished; only a finished game writes them into its
    // record, so a stopped one leaves the record's scores untouched.
    for (int p = 0; p < kPlayers; ++p) result.scores[p] = ScoreOf(game.State().cardCount, p);
    if (game.State().phase == PhaseGameOver) result.record.scores = result.scores;
    return result;
}

}  // namespace nibble::strategy
