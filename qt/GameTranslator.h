// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QTranslator>

namespace nibble {

// The translation of the game's texts for the player's languages, compiled into
// the program. The game's own texts are Japanese: a player who reads Japanese
// before any language with a translation, and a player whose languages have
// none, reads them as they are.
class GameTranslator : public QTranslator {
public:
    // Loads the translation for the system's UI languages, or for the player's
    // choice ("ja" or "en") when there is one, and installs it in the
    // application, which must exist.
    explicit GameTranslator(const QString& chosen = {});

    // The translation's language for a list of UI languages ("en-GB", "ja", ...),
    // empty when the game's own Japanese texts are the ones to show.
    static QString LanguageFor(const QStringList& uiLanguages);

private:
    // Qt's own texts (Yes, No, Show Details...) in the same language, from the
    // translations the system's Qt ships, where it has them.
    QTranslator qt_;
};

}  // namespace nibble
