// SPDX-License-Identifier: MIT
#include "qt/ResumeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "game/Game.h"
#include "save/SavedGame.h"

namespace nibble {

ResumeFile::ResumeFile(const QString& folder, FileNotices& notices, const QString& name)
    : path_(folder.isEmpty() ? QString() : QDir(folder).filePath(name)), notices_(notices) {}

bool ResumeFile::Exists() const { return !path_.isEmpty() && QFileInfo::exists(path_); }

bool ResumeFile::RestoreInto(Game& game, ElementId* focus) {
    // When disabled, without a folder or without a file, the game is left as it was and nothing is
    // told.
    if (!enabled_ || path_.isEmpty() || !QFileInfo::exists(path_)) return false;
    QByteArray bytes;
    QString refusal;
    if (!ReadWhole(path_, &bytes)) {
        refusal = QStringLiteral("cannot be read");
    } else {
        const SavedGameReading read =
            ReadSavedGame(std::string_view(bytes.constData(), bytes.size()));
        if (read.snapshot) {
            if (game.Restore(*read.snapshot)) {
                *focus = read.focus;
                // written_ is set to the exact bytes read, so a first rest whose state is
                // unchanged writes nothing.
                written_ = bytes.toStdString();
                return true;
            }
            refusal = QStringLiteral("the game cannot be restored from it");
        } else {
            refusal = QString::fromStdString(read.refusal);
        }
    }
    // Failures in reading, parsing and restoring all end here: the file is moved aside and told
    // once, and false sends the game to the title.
    const QString aside = MoveAside(path_);
    // What could not be moved aside is never written over.
    writable_ = !aside.isEmpty();
    notices_.Unusable(GameFile::SavedGame, refusal, aside);
    return false;
}

void ResumeFile::Rested(const Game& game, ElementId focus) {
    // Writes nothing while disabled or while an unusable file could not be moved aside.
    if (!enabled_ || !writable_ || path_.isEmpty()) return;
    Write(game.Snapshot(), focus);
}

void ResumeFile::Ended(const Game& game) {
    if (!enabled_ || !writable_ || path_.isEmpty()) return;
    // An end named beneath the title belongs to a game the player has left.
    if (game.State().abortFlag != 0 || game.Screen().IsVisible(game.Screen().picTitle)) return;
    // The end is saved with the focus on cmdOk, so that a restored end waits on that button.
    Write(game.SnapshotOfEnd(), game.Screen().cmdOk);
}

void ResumeFile::Write(const GameSnapshot& snapshot, ElementId focus) {
    std::string json = WriteSavedGame(snapshot, focus);
    // An unchanged snapshot is not written again; written_ changes only after a successful write,
    // so a failed one is retried at the next rest.
    if (json == written_) return;
    const QString why = WriteAtomically(path_, QByteArray::fromStdString(json));
    if (!why.isEmpty()) {
        notices_.CannotSave(why);
        return;
    }
    written_ = std::move(json);
}

void ResumeFile::Left() {
    // Unlike the other writes, this does not check enabled_; it only removes a file this program
    // read or wrote, and written_ stays set when the removal fails.
    if (!writable_ || path_.isEmpty() || written_.empty()) return;
    // The player left the game for the title: the next start is on the title too.
    if (QFile::remove(path_)) written_.clear();
}

}  // namespace nibble
