// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace nibble {

// The folder the game keeps its files in (the saved game, the statistics),
// created when missing. Empty when there is none to be had.
QString DataFolder();

// Writes `bytes` to `path` so that the file is either the old one or the new
// one whatever happens meanwhile: written beside it, flushed, then renamed over
// it. Returns an empty string, or why it could not be written.
QString WriteAtomically(const QString& path, const QByteArray& bytes);

// Reads a whole file; false when it does not exist or cannot be read.
bool ReadWhole(const QString& path, QByteArray* bytes);

// Moves a file the game cannot use out of the way, keeping it: "statistics.json"
// becomes "statistics-unusable-20261213-041500.json". Returns the new path, or an
// empty string when it could not be moved.
QString MoveAside(const QString& path);

// The game's files, as the player knows them.
enum class GameFile { SavedGame, Statistics, GameRecords };

// The boxes that tell the player about the game's files, in the player's words
// and saying what happens next; the technical reason waits under "details".
class FileNotices {
public:
    explicit FileNotices(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    // The game cannot save in its folder: said once for the life of the program.
    void CannotSave(const QString& reason);
    // A file could not be used and was moved aside (or could not even be moved).
    void Unusable(GameFile file, const QString& reason, const QString& movedTo);

    // For tests: boxes are recorded instead of shown, each as its texts joined.
    void RecordOnly(bool record) { recordOnly_ = record; }
    const QStringList& Said() const { return said_; }

private:
    // `text` the news, `next` what happens now, `details` the technical reason.
    void Say(const QString& text, const QString& next, const QString& details);
    QPointer<QWidget> parent_;
    bool cannotSaveSaid_ = false;
    bool recordOnly_ = false;
    QStringList said_;
};

}  // namespace nibble
