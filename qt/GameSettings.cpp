// SPDX-License-Identifier: MIT
#include "qt/GameSettings.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>

namespace nibble {

namespace {

// The keys in the settings file; Load and Store both use them, so a renamed key loses the value
// stored under the old one.
const QString kSpeed = QStringLiteral("game/speed");
const QString kLanguage = QStringLiteral("window/language");
const QString kResume = QStringLiteral("game/resume");
const QString kSound = QStringLiteral("sound/on");
const QString kVolume = QStringLiteral("sound/volume");
const QString kLevels = QStringLiteral("game/levels");
const QString kReaderPace = QStringLiteral("reader/pace");

}  // namespace

// The same organization and application names as Load and Store, so this is the path of the file
// they read and write.
QString GameSettings::FileName() {
    return QSettings(QStringLiteral("Nibblewick"), QStringLiteral("Nibblewick")).fileName();
}

GameSettings GameSettings::Load() {
    // Named outright, so that the settings are found whatever names the application has.
    const QSettings stored(QStringLiteral("Nibblewick"), QStringLiteral("Nibblewick"));
    GameSettings s;
    // Values out of range (an edited file) fall back to the default.
    const int speed = stored.value(kSpeed, 0).toInt();
    // Only 0 to 2 is taken; a stored 5 leaves the default speed.
    if (speed >= 0 && speed <= 2) s.speed = static_cast<pacing::Speed>(speed);
    const QString language = stored.value(kLanguage).toString();
    // Any other text, including none, leaves the default language.
    if (language == QLatin1String("ja")) s.language = Language::Japanese;
    if (language == QLatin1String("en")) s.language = Language::English;
    s.resume = stored.value(kResume, true).toBool();
    s.sound = stored.value(kSound, s.sound).toBool();
    // A stored 150 becomes 100 and -5 becomes 0.
    s.volume = std::clamp(stored.value(kVolume, s.volume).toInt(), 0, 100);
    const int pace = stored.value(kReaderPace, static_cast<int>(s.readerPace)).toInt();
    // Only 0 to 4 is taken; anything else keeps the default pace.
    if (pace >= 0 && pace <= 4) s.readerPace = static_cast<ReaderPace>(pace);
    // "classic,strong,gentle": Com1's level first; an unknown name stays Classic.
    // An ini file read by hand may hold the names as a list rather than one text.
    QStringList levels = stored.value(kLevels).toStringList();
    // One stored text such as "classic,strong,gentle" splits into three names. A list of several
    // names is used as it stands.
    if (levels.size() == 1) levels = levels.front().split(QLatin1Char(','));
    // Seat p takes name p - 1, and seat 0 is never set. With fewer names than seats, the later
    // seats keep their defaults; extra names are ignored.
    for (int p = 1; p < kPlayers && p <= levels.size(); ++p)
        s.levels[p] = LevelNamed(levels[p - 1].toStdString()).value_or(Level::Classic);
    return s;
}

void GameSettings::Store() const {
    QSettings stored(QStringLiteral("Nibblewick"), QStringLiteral("Nibblewick"));
    stored.setValue(kSpeed, static_cast<int>(speed));
    stored.setValue(kLanguage, LanguageCode());
    stored.setValue(kResume, resume);
    stored.setValue(kSound, sound);
    stored.setValue(kVolume, volume);
    stored.setValue(kReaderPace, static_cast<int>(readerPace));
    QStringList names;
    // Seats 1 onward are written as one comma-joined text, the form Load splits.
    for (int p = 1; p < kPlayers; ++p)
        names.append(QString::fromLatin1(LevelName(levels[p]).data(),
                                         static_cast<qsizetype>(LevelName(levels[p]).size())));
    stored.setValue(kLevels, names.join(QLatin1Char(',')));
    // Writes the file now rather than when the object goes away.
    stored.sync();
}

QString GameSettings::LanguageCode() const {
    switch (language) {
        case Language::Japanese:
            return QStringLiteral("ja");
        case Language::English:
            return QStringLiteral("en");
        case Language::Desktop:
            break;
    }
    // An empty code is what Store writes for Desktop. Load matches neither "ja" nor "en" then, so
    // the language stays at its default.
    return {};
}

double GameSettings::ReaderRate() const {
    switch (readerPace) {
        case ReaderPace::NoWait:
            return 0;
        case ReaderPace::Slow:
            return 0.75;
        case ReaderPace::Default:
            return 1;
        case ReaderPace::Fast:
            return 1.5;
        case ReaderPace::VeryFast:
            return 2;
    }
    // Reached only for a value outside the enum's cases; it reads at the Default rate of 1.
    return 1;
}

}  // namespace nibble
