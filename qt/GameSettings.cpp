// SPDX-License-Identifier: MIT
#include "qt/GameSettings.h"

#include <QSettings>
#include <algorithm>

namespace nibble {

namespace {

const QString kSpeed = QStringLiteral("game/speed");
const QString kLanguage = QStringLiteral("window/language");
const QString kResume = QStringLiteral("game/resume");
const QString kSound = QStringLiteral("sound/on");
const QString kVolume = QStringLiteral("sound/volume");

}  // namespace

QString GameSettings::FileName() {
    return QSettings(QStringLiteral("Nibblewick"), QStringLiteral("Nibblewick")).fileName();
}

GameSettings GameSettings::Load() {
    // Named outright, so that the settings are found whatever names the application has.
    const QSettings stored(QStringLiteral("Nibblewick"), QStringLiteral("Nibblewick"));
    GameSettings s;
    // Values out of range (an edited file) fall back to the default.
    const int speed = stored.value(kSpeed, 0).toInt();
    if (speed >= 0 && speed <= 2) s.speed = static_cast<pacing::Speed>(speed);
    const QString language = stored.value(kLanguage).toString();
    if (language == QLatin1String("ja")) s.language = Language::Japanese;
    if (language == QLatin1String("en")) s.language = Language::English;
    s.resume = stored.value(kResume, true).toBool();
    s.sound = stored.value(kSound, s.sound).toBool();
    s.volume = std::clamp(stored.value(kVolume, s.volume).toInt(), 0, 100);
    return s;
}

void GameSettings::Store() const {
    QSettings stored(QStringLiteral("Nibblewick"), QStringLiteral("Nibblewick"));
    stored.setValue(kSpeed, static_cast<int>(speed));
    stored.setValue(kLanguage, LanguageCode());
    stored.setValue(kResume, resume);
    stored.setValue(kSound, sound);
    stored.setValue(kVolume, volume);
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
    return {};
}

}  // namespace nibble
