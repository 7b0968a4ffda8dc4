// SPDX-License-Identifier: MIT
#pragma once

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "model/Levels.h"
#include "save/GameRecord.h"
#include "strategy/FixedPolicy.h"
#include "strategy/SeatEngine.h"

namespace nibble::bench {

// A whole game of deal `deal` played by the fixed player, as its record; the
// computers at `levels` (a Strong one thinks as the table's do).
inline GameRecord FixedGame(uint32_t deal, const SeatLevels& levels = kClassicTable) {
    VirtualHost host;
    ClockRandom rng;
    rng.ChooseNextDeal(deal);
    Game game(host, rng);
    game.SetUnwatched(true);
    strategy::EngineSeats seats(strategy::StrongSeatSettings());
    game.SetLevels(levels);
    game.SetSeatPlayer(&seats);
    GameRecord record;
    GameRecorder recorder([&](const GameRecord& kept) { record = kept; });
    game.SetEvents(&recorder);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    strategy::PlayToEnd(game);
    return record;
}

}  // namespace nibble::bench
