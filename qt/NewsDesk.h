// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "game/Game.h"
#include "game/SpokenNews.h"

namespace nibble {

class GameLog;
class TableView;

// The window's ear for the narration: it turns each fact into the status
// line's words, the log's line and, for what a player needs at once, a short
// sentence a screen reader speaks. Speech goes out when the table next catches
// up with the Board, so a choice's defaults are in place when they are named.
// While a screen reader listens the table waits for the news: HoldMs says how
// long what was said still takes to speak at the reader's rate, and the game's
// next wait lasts that much longer.
class NewsDesk : public QObject, public GameEvents {
public:
    // `now` is the clock in milliseconds the hold is measured on.
    NewsDesk(Game& game, TableView& table, GameLog& log, std::function<double()> now);
    ~NewsDesk() override;

    void Tell(const Fact& fact) override;

    // The status line's text in the player's language, once the game has shown one.
    const QString& StatusText() const { return status_; }

    // Speaks `text` with the next news.
    void Say(const QString& text);
    // Says again what was said since the player last acted (or, with nothing
    // new, the last news).
    void SayAgain();
    // A game left unfinished came back: where it stands.
    void Resumed();
    // The human's click at (x, y) in twips, run by `click`: what it did to a
    // choice that the table alone would not say (a frame dropped for a fourth
    // Field kind, the Target chosen again) is said.
    void HumanClick(double x, double y, const std::function<void()>& click);

    // How much longer the table should stand for the news to be spoken.
    double HoldMs() const;
    // Speaking rates (characters a second) of the reader's voice at its default rate.
    static constexpr double kEnglishCharsPerSecond = 14.0;
    static constexpr double kJapaneseCharsPerSecond = 7.0;
    // The time a text takes to speak, with the reader's start-up.
    static double SpeakingMs(const QString& text);

    // Where speech goes: the screen reader (the default), or a test.
    using Speaker = std::function<void(const QString&)>;
    void SetSpeaker(Speaker speaker) { speaker_ = std::move(speaker); }
    // Whether the table waits for the news: by default while a screen reader listens.
    void SetHeld(std::function<bool()> held) { held_ = std::move(held); }
    // The clock the hold is measured on (a virtual one in tests).
    void SetClock(std::function<double()> now) { now_ = std::move(now); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Flush();
    void Log(const Fact& fact);
    void Queue(const Bulletin& bulletin);
    QString Words(const Bulletin& bulletin) const;

    Game& game_;
    TableView& table_;
    GameLog& log_;
    std::function<double()> now_;
    Speaker speaker_;
    std::function<bool()> held_;
    SpokenNews spoken_;
    QString status_;
    std::vector<Bulletin> pending_;  // said at the next catching up
    QStringList pendingTexts_;
    QStringList recent_;  // said since the player last acted
    bool acted_ = false;
    double speakingUntil_ = 0;
    int dealt_ = 0;
    bool inTreat_ = false;
};

}  // namespace nibble
