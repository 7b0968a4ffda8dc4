// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "game/Game.h"
#include "game/SpokenNews.h"
#include "qt/LogWriter.h"

namespace nibble {

class GameLog;
class ScreenReaderStatus;
class TableView;

// The window's ear for the narration: it turns each fact into the status
// line's words, the log's line and, for what a player needs at once, a short
// sentence a screen reader speaks. Speech goes out when the table next catches
// up with the Board, so a choice's defaults are in place when they are named.
// While a screen reader runs the table waits for the news: HoldMs says how
// long what was said still takes to speak at the reader's default rate, and
// the game's next wait lasts that much longer. Without a reader the game keeps
// its own pace.
class NewsDesk : public QObject, public GameEvents {
public:
    // `now` is the clock in milliseconds the hold is measured on.
    NewsDesk(Game& game, TableView& table, GameLog& log, std::function<double()> now);
    ~NewsDesk() override;

    void Tell(const Fact& fact) override;

    // Speaks `text` with the next news.
    void Say(const QString& text);
    // Says the latest item of news again; pressed again with nothing between,
    // the one before, and so on back (before any news, the log's last group).
    void SayAgain();
    // Says the scores of all four as the table shows them, in order of place.
    void SayScores();
    // A game left unfinished came back: where it stands, said once the window
    // is active.
    void Resumed();
    // What writes the game's story into the log.
    LogWriter& Log() { return logWriter_; }
    // The human's click at (x, y) in twips, run by `click`: what it did to a
    // choice that the table alone would not say (a frame dropped for a fourth
    // Field kind, the Target chosen again) is said.
    void HumanClick(double x, double y, const std::function<void()>& click);

    // How much longer the table should stand for the news to be spoken.
    double HoldMs() const;
    // How far the table may run ahead of the reader: news still being spoken
    // when the player's turn comes delays its prompt by no more than this.
    static constexpr double kTableAheadMs = 2000;
    // The time one item of news takes to speak at the reader's default rate:
    // the reader's start-up and the words, at rates measured with the reader's
    // own voice.
    static double SpeakingMs(const QString& text);
    // The player pressed a key or clicked: a screen reader stops speaking, so
    // nothing is left to wait for, and N starts again from the latest news.
    void Acted();

    // Where speech goes: the screen reader (the default), or a test.
    using Speaker = std::function<void(const QString&)>;
    void SetSpeaker(Speaker speaker) { speaker_ = std::move(speaker); }
    // Whether the table waits for the news: by default while a screen reader runs
    // and Qt's bridge to it is on.
    void SetHeld(std::function<bool()> held) { held_ = std::move(held); }
    // How fast the reader speaks against its default rate (2: twice as fast);
    // 0 for a table that never waits for it.
    void SetReaderRate(double rate) { rate_ = rate; }
    double ReaderRate() const { return rate_; }
    // The time one item takes to speak at the reader's rate.
    double ItemMs(const QString& text) const;
    // Whether a screen reader runs: by default what the desktop says over AT-SPI.
    void SetReaderRuns(std::function<bool()> runs) { readerRuns_ = std::move(runs); }
    // The clock the hold is measured on (a virtual one in tests).
    void SetClock(std::function<double()> now) { now_ = std::move(now); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Flush();
    // The hold grows by what `item` takes to speak.
    void Count(const QString& item);
    void Queue(const Bulletin& bulletin);
    // A bulletin with what waited for it, said after its prompt.
    struct Item {
        Bulletin bulletin;
        std::vector<Bulletin> after;
    };
    QString Words(const Bulletin& bulletin, const QString& afterPrompt = {}) const;

    Game& game_;
    TableView& table_;
    GameLog& log_;
    std::function<double()> now_;
    Speaker speaker_;
    std::function<bool()> held_;
    std::function<bool()> readerRuns_;
    std::unique_ptr<ScreenReaderStatus> reader_;  // asked once a bridge is on
    SpokenNews spoken_;
    QString status_;
    std::vector<Item> pending_;       // said at the next catching up
    std::vector<Bulletin> heldBack_;  // said with the next prompt
    QStringList pendingTexts_;
    QStringList said_;                 // the items said this game, the latest last
    qsizetype againAt_ = -1;           // the item N said last, while N is pressed on and on
    std::array<int16_t, 4> scores_{};  // as the table shows them
    QString untilActive_;
    double rate_ = 1;  // a resumed game's situation, said once the window is active
    double speakingUntil_ = 0;
    LogWriter logWriter_;
};

}  // namespace nibble
