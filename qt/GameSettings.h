// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "model/Levels.h"
#include "model/Pacing.h"

namespace nibble {

// The player's settings, kept with QSettings. Each defaults to the game as it
// plays without them.
struct GameSettings {
    enum class Language { Desktop = 0, Japanese = 1, English = 2 };
    // How fast the player's screen reader speaks, for the table to wait while
    // it says the news; or no waiting at all.
    enum class ReaderPace { NoWait = 0, Slow = 1, Default = 2, Fast = 3, VeryFast = 4 };

    pacing::Speed speed = pacing::Speed::Normal;
    Language language = Language::Desktop;
    bool resume = true;   // open on the game left unfinished
    bool sound = true;    // the sound effects play
    int volume = 70;      // their loudness, 0 to 100
    SeatLevels levels{};  // how Com1, Com2 and Com3 play, from the next game on
    ReaderPace readerPace = ReaderPace::Default;

    static GameSettings Load();
    void Store() const;
    // Where they are kept.
    static QString FileName();

    // The translation to load: "" for the desktop's languages, "ja" or "en".
    QString LanguageCode() const;
    // The reader's speech against its default rate (2 for twice as fast); 0
    // when the table does not wait for it.
    double ReaderRate() const;

    bool operator==(const GameSettings&) const = default;
};

}  // namespace nibble
