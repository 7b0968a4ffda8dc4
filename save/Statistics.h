// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameEvents.h"
#include "model/Levels.h"

namespace nibble {

// The tallies of one kind of game: those played alone, those in which a hint or
// the computer's help was used, or practice. Counts are the player's (seat 0).
struct GameTally {
    int64_t started = 0;
    int64_t finished = 0;
    int64_t abandoned = 0;  // a new game or the title over an unfinished one
    int64_t soleWins = 0;
    int64_t sharedWins = 0;
    int64_t currentStreak = 0;  // games won in a row, up to the last one finished
    int64_t longestStreak = 0;
    int64_t scoreSum = 0;  // of the final scores of finished games
    int64_t bestScore = 0;
    int64_t treatsCalled = 0;
    int64_t cardsSnatched = 0;          // from the others
    int64_t cardsLost = 0;              // to the others' snatches
    std::array<int64_t, 3> seatWins{};  // each computer seat's wins, shared ones included

    int64_t Wins() const { return soleWins + sharedWins; }
    // The average final score in hundredths, so that the record stays integral.
    int64_t AverageScoreHundredths() const { return finished == 0 ? 0 : scoreSum * 100 / finished; }
    bool operator==(const GameTally&) const = default;
};

// The four final scores of one finished game.
struct FinalScores {
    std::array<int16_t, 4> scores{};
    bool helped = false;
    bool practice = false;
    std::string levels;  // the table of levels ("SCG"), empty for every computer Classic
    bool operator==(const FinalScores&) const = default;
};

// The game being played, until it is finished or abandoned.
struct GameUnderWay {
    bool playing = false;
    bool helped = false;
    bool practice = false;
    std::string levels;  // as in FinalScores
    int64_t treatsCalled = 0;
    int64_t cardsSnatched = 0;
    int64_t cardsLost = 0;
    bool operator==(const GameUnderWay&) const = default;
};

// Everything the game remembers of the player's games.
struct Statistics {
    // Version 2 counts practice games apart; version 1 files read as having none.
    // Version 3 counts the games against other levels than Classic apart.
    static constexpr int kVersion = 3;
    static constexpr std::size_t kRecentGames = 30;  // final scores kept for the chart
    static constexpr int64_t kMostScore = 100;       // every card of the deck, at most

    GameTally plain;   // games played without help
    GameTally helped;  // games in which a hint or the computer's help was used
    // Games dealt from a number the player chose, replays of a record and
    // retries: practice, whether helped or not.
    GameTally practice;
    // Games not practised against other computers than the Classic ones, helped or
    // not, by their table of levels: Com1's, Com2's and Com3's letter ("SCG").
    std::map<std::string, GameTally> levelTables;
    std::vector<FinalScores> recent;  // oldest first, at most kRecentGames
    GameUnderWay current;
    // A game set aside for a practice game, neither finished nor left: it goes on
    // where it stood when taken up again.
    GameUnderWay setAside;

    // The game's events, in the player's terms.
    void StartGame(const SeatLevels& levels = kClassicTable);
    void LeaveGame();  // the title over the game: abandoned unless it had ended
    // The game under way is set aside, uncounted; one set aside before it is left.
    void SetAside();
    // The game set aside comes back as the game under way (the one under way left).
    void TakeUpSetAside();
    void MarkHelped();    // a hint or the computer's help was used in this game
    void MarkPractice();  // this game is practice: a chosen deal, a replay or a retry
    void TreatCalled(int caller);
    void Snatched(int from, int to, int count);
    void EndGame(const std::array<int16_t, 4>& scores);
    // Clears the past, not the game being played: it stays started, and counts
    // when it is finished or left.
    void Reset();

    bool operator==(const Statistics&) const = default;

private:
    GameTally& Tally() { return TallyOf(current); }
    GameTally& TallyOf(const GameUnderWay& game) {
        if (game.practice) return practice;
        if (!game.levels.empty()) return levelTables[game.levels];
        return game.helped ? helped : plain;
    }
    void Abandon() { Abandon(current); }
    void Abandon(GameUnderWay& game);
};

// The statistics as JSON: an object naming its format and version.
std::string WriteStatistics(const Statistics& statistics);

// Reads what WriteStatistics wrote, of this version or an older one. Anything
// else (not JSON, another format, a newer version, a field missing or of the
// wrong kind, counts that games could not have produced) is refused with the
// reason. Never throws.
struct StatisticsReading {
    std::optional<Statistics> statistics;
    std::string refusal;  // why it was refused; empty when read
};
StatisticsReading ReadStatistics(std::string_view json) noexcept;

// Keeps statistics up to date from a game's events, and says when they changed.
class StatisticsRecorder : public GameEvents {
public:
    StatisticsRecorder(Statistics& statistics, std::function<void()> changed)
        : statistics_(statistics), changed_(std::move(changed)) {}

    void Tell(const Fact& fact) override;

private:
    void Changed() {
        if (changed_) changed_();
    }
    Statistics& statistics_;
    std::function<void()> changed_;
};

}  // namespace nibble
