// SPDX-License-Identifier: MIT
#include "save/RecordReplay.h"

#include <algorithm>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "model/Random.h"
#include "rules/Scoring.h"

namespace nibble {

namespace {

std::string RestName(int16_t phase) {
    switch (phase) {
        case PhaseKeepChoice:
            return "the keep choice";
        case PhaseYourTurn:
            return "your turn";
        case PhaseFieldSelect:
            return "the choice of three Field kinds";
        case PhaseYourChoice:
            return "your Target and Action";
        case PhaseGameOver:
            return "the game's end";
        default:
            // Any other phase is named by its number.
            return "phase " + std::to_string(phase);
    }
}

std::string ScoresText(const std::array<int16_t, 4>& scores) {
    std::string text;
    for (int16_t s : scores) text += (text.empty() ? "" : " ") + std::to_string(s);
    return text;
}

}  // namespace

RecordReplay ReplayRecord(const GameRecord& record, const ReplayOptions& options) {
    RecordReplay replay;
    const auto refuse = [&](std::string why) {
        // A refused replay holds only its reason; rests, views and scores already gathered are
        // cleared.
        replay.rests.clear();
        replay.views.clear();
        replay.scores.reset();
        replay.refusal = std::move(why);
        return replay;
    };
    if (record.version != kRecordVersion)
        return refuse("the record is of another version (" + std::to_string(record.version) +
                      "; this game replays version " + std::to_string(kRecordVersion) + ")");
    // The reader already caps this, but a record built in code is checked here too.
    if (record.moves.size() > kRecordMostMoves)
        return refuse("the record holds more than " + std::to_string(kRecordMostMoves) + " moves");

    // Any Strong seat makes the replay need options.seats.
    const bool strong = std::ranges::find(record.levels, Level::Strong) != record.levels.end();
    if (strong && options.seats == nullptr)
        return refuse("the record's Strong computers need the engine to replay them");

    VirtualHost host;
    // The game's own source, dealing the record's number: the game knows its
    // deal as the table did (a Strong computer's thinking is seeded by it).
    ClockRandom rng;
    Game game(host, rng);
    // The deal is chosen before loading and the start click, so the first deal uses the record's
    // number.
    game.ChooseNextDeal(record.deal);
    // Watched, on the virtual clock: the rests show the table as the window would.
    game.SetEvents(options.listener);
    // The computers play at the record's levels, from its first deal on.
    game.SetLevels(record.levels);
    if (strong) game.SetSeatPlayer(options.seats);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);

    // Each move is checked before it is applied. The game must be at rest, not over, and the move
    // must be open in the current phase; the first failure refuses with the move's 1-based index
    // and word.
    for (std::size_t i = 0; i < record.moves.size(); ++i) {
        const Move& move = record.moves[i];
        const std::string where = "move " + std::to_string(i + 1) + " (\"" + MoveWord(move) + "\")";
        if (!game.AtRest())
            return refuse(where + " comes while the game does not wait for the player");
        if (game.State().phase == PhaseGameOver)
            return refuse(where + " comes after the game's end");
        if (!IsOpen(game, move))
            return refuse(where + " is not open at " + RestName(game.State().phase));
        // Rests are kept before each move and once more after the last, so a kept replay has one
        // rest more than the record has moves.
        if (options.keepRests) {
            replay.rests.push_back(game.Snapshot());
            replay.views.push_back(game.ToldView(0));
        }
        if (options.beforeEachMove) options.beforeEachMove();
        Apply(game, move);
        // Messages the virtual host gathered during the move are taken and dropped.
        host.TakeMessages();
    }
    if (!game.AtRest()) return refuse("the game does not wait for the player after the last move");
    const bool ended = game.State().phase == PhaseGameOver;
    if (ended) {
        std::array<int16_t, 4> scores{};
        // Scores are counted from the final card counts, seat by seat.
        for (int p = 0; p < kPlayers; ++p) scores[p] = ScoreOf(game.State().cardCount, p);
        replay.scores = scores;
    }
    // A finished record must end the game, an unfinished one must not, and a finished record's
    // scores must match those the replay reached.
    if (record.scores && !ended)
        return refuse("the game is not over after the record's " +
                      std::to_string(record.moves.size()) + " moves; it waits for " +
                      RestName(game.State().phase));
    if (!record.scores && ended)
        return refuse("the record is unfinished, yet the game ends with its moves");
    if (record.scores && *record.scores != *replay.scores)
        return refuse("the game ends with the scores " + ScoresText(*replay.scores) +
                      ", not the record's " + ScoresText(*record.scores));
    if (options.keepRests) {
        replay.rests.push_back(game.Snapshot());
        replay.views.push_back(game.ToldView(0));
    }
    return replay;
}

}  // namespace nibble
