// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>

#include "qt/DataFiles.h"
#include "screen/Board.h"

namespace nibble {

class Game;
struct GameSnapshot;

// The unfinished game in the game's folder: written at every rest where the
// game waits for the player, atomically, and read once at start. A file that
// cannot be used is never trusted and never deleted: it is moved aside and said
// once, and the game starts on the title.
class ResumeFile {
public:
    // Keeps the game in `folder`/`name`; an empty folder keeps nothing.
    ResumeFile(const QString& folder, FileNotices& notices,
               const QString& name = QStringLiteral("game.json"));
    // Whether a file is there to restore from.
    bool Exists() const;

    // At start: puts the saved unfinished game on the table and tells where the
    // keyboard focus was. False, with the game untouched, when there is none to
    // resume (no file, or one that cannot be used). A finished game comes back
    // as its end's table, "Re Start" waiting.
    bool RestoreInto(Game& game, ElementId* focus);
    // The game waits for the player: written when it changed since the last write.
    void Rested(const Game& game, ElementId focus);
    // The game's end is decided: kept at once, before the winner box is closed.
    void Ended(const Game& game);
    // The game was left for the title: there is nothing to resume any more.
    void Left();

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    QString Path() const { return path_; }

private:
    void Write(const GameSnapshot& snapshot, ElementId focus);
    QString path_;
    FileNotices& notices_;
    bool enabled_ = true;
    bool writable_ = true;  // false while an unusable file could not be moved aside
    std::string written_;   // what the file holds, as far as this program knows
};

}  // namespace nibble
