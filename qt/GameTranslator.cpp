// SPDX-License-Identifier: MIT
#include "qt/GameTranslator.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace nibble {

namespace {

// The %1 takes a language name such as "en_GB" or "en", and the ":/" prefix reads the file from
// the resources compiled into the program.
const QString kTranslations = QStringLiteral(":/i18n/nibblewick_%1.qm");

}  // namespace

// Takes the UI languages in their order and returns the first that has a translation file. Each is
// tried whole, then with its last "_" part cut off. For example, "en-GB" becomes "en_GB" and then
// "en". A "C", "POSIX" or Japanese entry met first returns empty, and so does a list where nothing
// matches.
QString GameTranslator::LanguageFor(const QStringList& uiLanguages) {
    for (const QString& uiLanguage : uiLanguages) {
        // "en-GB" is read as "en_GB", then as "en".
        QString name = uiLanguage;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (name == QLatin1String("C") || name == QLatin1String("POSIX") ||
            name.startsWith(QLatin1String("ja")))
            return {};
        for (;;) {
            if (QFile::exists(kTranslations.arg(name))) return name;
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            if (cut < 0) break;
            name.truncate(cut);
        }
    }
    return {};
}

GameTranslator::GameTranslator(const QString& chosen) {
    const QString language =
        LanguageFor(chosen.isEmpty() ? QLocale::system().uiLanguages() : QStringList{chosen});
    if (!language.isEmpty() && load(kTranslations.arg(language)))
        QCoreApplication::installTranslator(this);  // QTranslator removes itself when destroyed
    // With no game translation, Qt's own dialog texts are still loaded in Japanese, matching the
    // game's own texts.
    const QString qtLanguage = language.isEmpty() ? QStringLiteral("ja") : language;
    if (qt_.load(QStringLiteral("qtbase_") + qtLanguage,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

}  // namespace nibble
