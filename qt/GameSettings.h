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

    pacing::Speed speed = pacing::Speed::Normal;
    Language language = Language::Desktop;
    bool resume = true;   // open on the game left unfinished
    bool sound = true;    // the sound effects play
    int volume = 70;      // their loudness, 0 to 100
    SeatLevels levels{};  // how Com1, Com2 and Com3 play, from the next game on

    static GameSettings Load();
    void Store() const;
    // Where they are kept.
    static QString FileName();

    // The translation to load: "" for the desktop's languages, "ja" or "en".
    QString LanguageCode() const;

    bool operator==(const GameSettings&) const = default;
};

}  // namespace nibble
