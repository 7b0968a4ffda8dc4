// SPDX-License-Identifier: MIT
#include "qt/StatisticsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace nibble {

// An empty folder leaves `path_` empty, which keeps the statistics in memory: `ReadFile` and
// `Write` both do nothing then. Every change the recorder makes sets `changed_`, which
// `WriteIfChanged` checks.
StatisticsFile::StatisticsFile(const QString& folder, FileNotices& notices)
    : path_(folder.isEmpty() ? QString()
                             : QDir(folder).filePath(QStringLiteral("statistics.json"))),
      notices_(notices),
      recorder_(statistics_, [this] { changed_ = true; }) {}

// Facts told before the first read are kept in order instead of being counted against statistics
// that the file would then replace.
void StatisticsFile::Front::Tell(const Fact& fact) {
    if (file_.read_)
        file_.recorder_.Tell(fact);
    else
        file_.untold_.push_back(fact);
}

// `read_` is set first, so any later call returns at once, even when the file is missing or
// refused. The kept facts are replayed only after the file's counts are loaded, so they add to
// them.
void StatisticsFile::Read() {
    if (read_) return;
    read_ = true;
    ReadFile();
    for (const Fact& fact : untold_) recorder_.Tell(fact);
    untold_.clear();
}

// A missing file is not an error: counting simply starts from the empty statistics.
void StatisticsFile::ReadFile() {
    QByteArray bytes;
    if (path_.isEmpty() || !QFileInfo::exists(path_)) return;
    QString refusal;
    if (!ReadWhole(path_, &bytes)) {
        refusal = QStringLiteral("cannot be read");
    } else {
        StatisticsReading read = ReadStatistics(std::string_view(bytes.constData(), bytes.size()));
        if (read.statistics) {
            statistics_ = std::move(*read.statistics);
            return;
        }
        refusal = QString::fromStdString(read.refusal);
    }
    // A refused file is moved aside before any write; if that fails, `writable_` stays false and
    // `Write` never replaces it. The notice says once why the file was refused and where it went.
    const QString aside = MoveAside(path_);
    // What could not be moved aside is never written over.
    writable_ = !aside.isEmpty();
    notices_.Unusable(GameFile::Statistics, refusal, aside);
}

// Does nothing while no game is under way or it is already marked, so it writes only when the mark
// is new.
void StatisticsFile::MarkHelped() {
    Read();
    if (!statistics_.current.playing || statistics_.current.helped) return;
    statistics_.MarkHelped();
    Write();
}

void StatisticsFile::MarkPractice() {
    if (!statistics_.current.playing || statistics_.current.practice) return;
    statistics_.MarkPractice();
    Write();
}

void StatisticsFile::SetAside() {
    Read();
    statistics_.SetAside();
    Write();
}

void StatisticsFile::TakeUpSetAside() {
    Read();
    statistics_.TakeUpSetAside();
    Write();
}

void StatisticsFile::StartPractice() {
    statistics_.StartGame();
    statistics_.MarkPractice();
    Write();
}

void StatisticsFile::Reset() {
    Read();  // an unusable file is still moved aside, not written over
    statistics_.Reset();
    Write();
}

// `changed_` is cleared even when nothing can be written, so `WriteIfChanged` does not retry at
// every change; a failed atomic write is reported and gives false.
bool StatisticsFile::Write() {
    Read();
    changed_ = false;
    if (path_.isEmpty() || !writable_) return false;
    const QString why =
        WriteAtomically(path_, QByteArray::fromStdString(WriteStatistics(statistics_)));
    if (why.isEmpty()) return true;
    notices_.CannotSave(why);
    return false;
}

}  // namespace nibble
