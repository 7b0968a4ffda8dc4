// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "qt/DataFiles.h"
#include "save/GameRecord.h"
#include "save/RecentGames.h"

namespace nibble {

// The records of the player's last games in the game's folder, kept from what
// the game tells and written atomically: a game's record when it ends or is
// left, and the game under way at each rest, so that a resumed game's record
// goes on. A file that cannot be read is moved aside and said once.
class RecordsFile : public GameEvents {
public:
    // Reads `folder`/records.json; an empty folder keeps them in memory only.
    // `sealedDeal` gives the number of the deal on the table, which the game
    // tells only at its end.
    RecordsFile(const QString& folder, FileNotices& notices, std::function<uint32_t()> sealedDeal);

    const RecentGames& Data() const { return games_; }
    // The record of the game on the table so far; nothing when it has none.
    const std::optional<GameRecord>& Current() const { return recorder_.Current(); }
    // The record of the game on the table, or else of the last game kept.
    std::optional<GameRecord> Latest() const;

    // The next game dealt is practice: a chosen deal, a replay or a retry.
    void NextIsPractice() { nextPractice_ = true; }
    bool Practice() const { return practice_; }

    // The game on the table was resumed at start: its record goes on from the
    // one kept while it was played.
    void Resumed(const GameState& state);
    // The game on the table is set aside: its record so far, no longer kept as
    // the game on the table (nor as a game left).
    std::optional<GameRecord> SetAside(const GameState& state);
    // The game on the table was restored at a rest `record` leads to.
    void RestoredAt(const GameRecord& record, const GameState& state, bool practice);

    void Tell(const Fact& fact) override;
    void Rested() override;

private:
    void Kept(const GameRecord& record);
    void Write();

    QString path_;
    FileNotices& notices_;
    RecentGames games_;
    GameRecorder recorder_;
    bool nextPractice_ = false;
    bool practice_ = false;
    bool writable_ = true;
};

}  // namespace nibble
