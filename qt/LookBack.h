// SPDX-License-Identifier: MIT
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "qt/BackgroundWork.h"
#include "qt/RecordsFile.h"
#include "qt/ResumeFile.h"

class QDialog;
class QMenu;
class QWidget;

namespace nibble {

class Form1;
class StatisticsFile;
class ReviewWindow;

// Looking back at games: deals by number (chosen, the same again, today's),
// the game record on the clipboard or from a file, and the review of a game.
// A game dealt from a chosen number, a replay or a retry counts as practice.
class LookBack : public QObject, public GameEvents {
public:
    LookBack(Game& game, Form1& window, StatisticsFile& statistics, const QString& folder,
             FileNotices& notices);
    ~LookBack() override;

    // Adds the menu "練習" before `before` ("ヘルプ"), or last.
    void AddMenu(QMenu* before);

    // The game was resumed at start: its record goes on, and the log's story
    // of it is rebuilt from the record behind the table.
    void Resumed();
    // The log's story rebuilt (tests wait for it).
    bool StoryRebuilt() const { return !storyRebuilding_.isRunning(); }

    RecordsFile& Records() { return records_; }

    // A new game dealt from `number`, counted as practice.
    void DealNumber(uint32_t number);
    // The number of today's deal: the local date written as YYYYMMDD, the same
    // for every player that day.
    static uint32_t TodaysDeal();

    void AskDealNumber();
    // The deal number the player typed, in ASCII or full-width digits; none when
    // it is not a number from 0 to 4294967295.
    static std::optional<uint32_t> DealNumberTyped(const QString& text);
    void CopyRecord();
    void PasteRecord();
    void OpenRecordFile();
    // Opens `text` as a record: refused with the reason, or reviewed.
    void OpenRecord(const QString& text);
    // The review of `record`, in a window of its own.
    void Review(const GameRecord& record);
    // Lets the player choose one of the games kept and reviews it.
    void ChooseKeptGame();
    // The games kept as a list, newest first, with "Review" for the one chosen,
    // for the statistics window `dialog`.
    QWidget* KeptGamesList(QDialog* dialog);
    QStringList KeptGameNames() const;
    // A new game at `rest` of the record, counted as practice.
    void RetryAt(const GameRecord& record, std::size_t moves);
    // The game set aside for practice comes back to the table where it stood.
    void TakeUpSetAside();
    bool HasSetAside() const { return aside_.Exists(); }

    void Tell(const Fact& fact) override;
    void Rested() override { records_.Rested(); }

private:
    // Asks before a practice game replaces the game under way, and sets that
    // game aside when it can be taken up again: a game not itself practice, at rest.
    bool PracticeAgreed();
    // The log's story of the game on the table, rebuilt from `record` behind the table.
    void RebuildStory(const GameRecord& record);
    // Tells the player why a record cannot be opened.
    void Refuse(const std::string& refusal);
    // The record to review or copy: the game on the table's once its deal is no
    // secret (a chosen deal), else the last game kept, so that neither gives
    // away a deal the clock gave before its end.
    std::optional<GameRecord> Told() const;

    Game& game_;
    Form1& window_;
    StatisticsFile& statistics_;
    RecordsFile records_;
    ResumeFile aside_;     // the game set aside for practice
    QString asideRecord_;  // its record so far, as a record line
    QPointer<ReviewWindow> review_;
    BackgroundWork work_;
    QFutureWatcher<std::vector<Fact>> storyRebuilding_;
};

}  // namespace nibble
