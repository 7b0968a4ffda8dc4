// SPDX-License-Identifier: MIT
#include "qt/RecordsFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <variant>

namespace nibble {

// The recorder hands each finished game record to Kept, which adds it to games_ and writes the
// file; sealedDeal is passed on to the recorder unchanged.
RecordsFile::RecordsFile(const QString& folder, FileNotices& notices,
                         std::function<uint32_t()> sealedDeal)
    : path_(folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("records.json"))),
      notices_(notices),
      recorder_([this](const GameRecord& record) { Kept(record); }, std::move(sealedDeal)) {
    // With no folder, or no file yet, games_ stays empty and writable_ stays true, so the first
    // Write creates the file.
    if (path_.isEmpty() || !QFileInfo::exists(path_)) return;
    QByteArray bytes;
    QString refusal;
    if (!ReadWhole(path_, &bytes)) {
        refusal = QStringLiteral("cannot be read");
    } else {
        RecentGamesReading read =
            ReadRecentGames(std::string_view(bytes.constData(), bytes.size()));
        // A file that parses replaces games_ whole and returns before anything is moved aside or
        // told.
        if (read.games) {
            games_ = std::move(*read.games);
            return;
        }
        refusal = QString::fromStdString(read.refusal);
    }
    // Read failures and parse refusals both land here; when the move aside fails, writable_ goes
    // false so Write never overwrites the bytes left in place.
    const QString aside = MoveAside(path_);
    writable_ = !aside.isEmpty();
    notices_.Unusable(GameFile::GameRecords, refusal, aside);
}

// The recorder's record of the game on the table comes first; otherwise the last entry of
// games_.games stands in.
std::optional<GameRecord> RecordsFile::Latest() const {
    if (recorder_.Current()) return recorder_.Current();
    if (!games_.games.empty()) return games_.games.back().record;
    return std::nullopt;
}

// Only a file that held a game under way has a record to continue; its practice flag comes back
// with it.
void RecordsFile::Resumed(const GameState& state) {
    if (!games_.playing) return;
    practice_ = games_.playing->practice;
    recorder_.Resume(games_.playing->record, state);
}

std::optional<GameRecord> RecordsFile::SetAside(const GameState& state) {
    std::optional<GameRecord> record = recorder_.Current();
    // Resuming from nothing empties the recorder, so the next Rested finds no current record and
    // writes the game under way as gone.
    recorder_.Resume(std::nullopt, state);
    return record;
}

void RecordsFile::RestoredAt(const GameRecord& record, const GameState& state, bool practice) {
    practice_ = practice;
    GameRecord sofar = record;
    // Dropping the scores makes the restored record read as unfinished again, even when it was
    // taken from a finished game.
    sofar.scores.reset();
    recorder_.Resume(sofar, state);
}

// The recorder hears the fact first; the practice mark chosen by NextIsPractice applies only from
// the next DealBegun and is then spent.
void RecordsFile::Tell(const Fact& fact) {
    recorder_.Tell(fact);
    if (std::holds_alternative<fact::DealBegun>(fact)) {
        practice_ = nextPractice_;
        nextPractice_ = false;
    }
}

void RecordsFile::Rested() {
    std::optional<KeptGame> playing;
    if (recorder_.Current()) playing = KeptGame{*recorder_.Current(), practice_, {}};
    // Writing only on a change keeps rests that leave the game under way unchanged from rewriting
    // the file.
    if (playing == games_.playing) return;
    games_.playing = std::move(playing);
    Write();
}

// Once the record is kept, the game is no longer under way, so playing is cleared before the
// single write.
void RecordsFile::Kept(const GameRecord& record) {
    const QString when = QDateTime::currentDateTime().toString(Qt::ISODate);
    games_.Keep({record, practice_, when.toStdString()});
    games_.playing.reset();
    Write();
}

void RecordsFile::Write() {
    if (path_.isEmpty() || !writable_) return;
    const QString why = WriteAtomically(path_, QByteArray::fromStdString(WriteRecentGames(games_)));
    // A failed write is only told; games_ keeps everything in memory, and the next Write tries
    // again.
    if (!why.isEmpty()) notices_.CannotSave(why);
}

}  // namespace nibble
