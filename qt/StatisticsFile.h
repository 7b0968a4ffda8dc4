// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "qt/DataFiles.h"
#include "save/Statistics.h"

namespace nibble {

// The player's statistics in the game's folder, kept up to date from the game's
// events: every change is written at once, atomically. A file that cannot be
// read is moved aside and said once; counting starts afresh.
class StatisticsFile {
public:
    // Reads `folder`/statistics.json; an empty folder keeps them in memory only.
    StatisticsFile(const QString& folder, FileNotices& notices);

    const Statistics& Data() const { return statistics_; }
    // Hand this to the game: it records and writes every change.
    GameEvents& Recorder() { return recorder_; }
    // The player took a hint or the computer's help in the game under way: it
    // counts among the helped games from now on.
    void MarkHelped();
    // Counting starts afresh, and the file says so at once.
    void Reset();
    // Writes the statistics now; false when they could not be written.
    bool Write();

    QString Path() const { return path_; }

private:
    QString path_;
    FileNotices& notices_;
    Statistics statistics_;
    StatisticsRecorder recorder_;
    bool writable_ = true;  // false while an unusable file could not be moved aside
};

}  // namespace nibble
