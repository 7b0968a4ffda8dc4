// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>

#include "game/Game.h"
#include "qt/TableView.h"

namespace nibble {

// The game's one window: the menu "メニュー" over a fixed 792 x 566 table.
class Form1 : public QMainWindow {
public:
    explicit Form1(Game& game, QWidget* parent = nullptr);

    TableView& Table() { return table_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Game& game_;
    TableView table_;  // the central widget; a member, so the window never deletes it
    bool placed_ = false;
};

}  // namespace nibble
