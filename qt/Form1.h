// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <optional>

#include "game/Game.h"
#include "qt/GameListeners.h"
#include "qt/GameLog.h"
#include "qt/NewsDesk.h"
#include "qt/TableView.h"

namespace nibble {

class Form1;

// Names the computers' levels in the window's title and on the table from the
// deal on, for a game not played against Classic computers alone.
class LevelsInTitle : public GameEvents {
public:
    explicit LevelsInTitle(Form1& window) : window_(window) {}
    void Tell(const Fact& fact) override;

private:
    Form1& window_;
};

// The game's one window: the menu "メニュー" over a fixed 792 x 566 table.
class Form1 : public QMainWindow {
public:
    explicit Form1(Game& game, QWidget* parent = nullptr);

    TableView& Table() { return table_; }
    // Everyone who hears the game's events: the news first, then whoever adds itself.
    GameListeners& Listeners() { return listeners_; }
    NewsDesk& News() { return news_; }
    GameLog& Log() { return log_; }
    // Shows or hides the log beside the table, and remembers it.
    void ShowLog(bool shown);
    // The title names the computers' levels unless they are all Classic, and
    // the table tags each computer not at Classic beside its name.
    void ShowLevels(const SeatLevels& levels);
    // The menu of the log and the news again (the keys L and N work without it),
    // after the game's own menu.
    void AddViewMenu();
    // A practice game would replace the game under way: the player is asked
    // first, as for the title; true at once when no game is under way. With
    // `setAside` the game under way is kept to be taken up after practice.
    bool PracticeAgreed(bool setAside = false);
    // Going back to the game set aside would leave the game under way: asked first.
    bool BackAgreed();
    // A game has begun and neither ended nor been left for the title.
    bool GameUnderWay() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // "タイトル" during a game asks first: the game left cannot be taken up again.
    bool TitleAgreed();
    // Asks `question` about leaving the game under way, if one is; `what`
    // says what becomes of it.
    bool LeaveAgreed(const QString& question, const QString& what);

    Game& game_;
    TableView table_;  // the central widget; a member, so the window never deletes it
    GameListeners listeners_;
    LevelsInTitle levelsInTitle_{*this};
    GameLog log_;
    NewsDesk news_;
    QAction* logAction_ = nullptr;
    QAction* againAction_ = nullptr;
    QAction* scoresAction_ = nullptr;
    bool placed_ = false;
    std::optional<QPoint> movedFrom_;  // where the window stood before the log moved it
};

}  // namespace nibble
