// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

#include "qt/DataFiles.h"
#include "save/Statistics.h"

namespace nibble {

// The player's statistics in the game's folder, kept up to date from the game's
// events and written atomically: a game's start and end at once, what happens
// within a game when it next waits for the player, so that no write holds up
// a card in flight. A file that cannot be
// read is moved aside and said once; counting starts afresh.
class StatisticsFile {
public:
    // Keeps them in `folder`/statistics.json, read when they are first needed
    // (not while the window opens); an empty folder keeps them in memory only.
    StatisticsFile(const QString& folder, FileNotices& notices);

    // Reads the file now if it has not been read yet.
    void Read();

    const Statistics& Data() {
        Read();
        return statistics_;
    }
    // Hand this to the game: it records and writes every change. Facts told
    // before the file is read are kept and recorded once it is.
    GameEvents& Recorder() { return front_; }
    // The player took a hint or the computer's help in the game under way: it
    // counts among the helped games from now on.
    void MarkHelped();
    // The game under way is practice (a chosen deal, a replay or a retry).
    void MarkPractice();
    // The game under way is set aside for practice, and later taken up again.
    void SetAside();
    void TakeUpSetAside();
    // A practice game starts that was not dealt: a retry from a rest of a record.
    void StartPractice();
    // Counting starts afresh, the game under way kept, and the file says so at once.
    void Reset();
    // Writes the statistics now; false when they could not be written.
    bool Write();
    // Writes them if they changed since the last write.
    void WriteIfChanged() {
        if (changed_) Write();
    }

    QString Path() const { return path_; }

private:
    void ReadFile();

    QString path_;
    FileNotices& notices_;
    Statistics statistics_;
    StatisticsRecorder recorder_;
    class Front : public GameEvents {
    public:
        explicit Front(StatisticsFile& file) : file_(file) {}
        void Tell(const Fact& fact) override;

    private:
        StatisticsFile& file_;
    };
    Front front_{*this};
    std::vector<Fact> untold_;  // told before the file was read
    bool writable_ = true;      // false while an unusable file could not be moved aside
    bool changed_ = false;      // since the last write
    bool read_ = false;
};

}  // namespace nibble
