// SPDX-License-Identifier: MIT
#include "qt/StatisticsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace nibble {

StatisticsFile::StatisticsFile(const QString& folder, FileNotices& notices)
    : path_(folder.isEmpty() ? QString()
                             : QDir(folder).filePath(QStringLiteral("statistics.json"))),
      notices_(notices),
      recorder_(statistics_, [this] { changed_ = true; }) {
    QByteArray bytes;
    if (path_.isEmpty() || !QFileInfo::exists(path_)) return;
    QString refusal;
    if (!ReadWhole(path_, &bytes)) {
        refusal = QStringLiteral("cannot be read");
    } else {
        StatisticsRead read = ReadStatistics(std::string_view(bytes.constData(), bytes.size()));
        if (read.statistics) {
            statistics_ = std::move(*read.statistics);
            return;
        }
        refusal = QString::fromStdString(read.refusal);
    }
    const QString aside = MoveAside(path_);
    // What could not be moved aside is never written over.
    writable_ = !aside.isEmpty();
    notices_.Unusable(GameFile::Statistics, refusal, aside);
}

void StatisticsFile::MarkHelped() {
    if (!statistics_.current.playing || statistics_.current.helped) return;
    statistics_.MarkHelped();
    Write();
}

void StatisticsFile::MarkPractice() {
    if (!statistics_.current.playing || statistics_.current.practice) return;
    statistics_.MarkPractice();
    Write();
}

void StatisticsFile::StartPractice() {
    statistics_.StartGame();
    statistics_.MarkPractice();
    Write();
}

void StatisticsFile::Reset() {
    statistics_.Reset();
    Write();
}

bool StatisticsFile::Write() {
    changed_ = false;
    if (path_.isEmpty() || !writable_) return false;
    const QString why =
        WriteAtomically(path_, QByteArray::fromStdString(WriteStatistics(statistics_)));
    if (why.isEmpty()) return true;
    notices_.CannotSave(why);
    return false;
}

}  // namespace nibble
