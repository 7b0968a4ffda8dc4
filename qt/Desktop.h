// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <functional>

#include "game/Game.h"
#include "qt/DataFiles.h"
#include "qt/GameSettings.h"
#include "qt/ResumeFile.h"
#include "qt/SoundBoard.h"
#include "qt/StatisticsFile.h"
#include "strategy/SeatEngine.h"

namespace nibble {

class Form1;
class RulesWindow;

// The shortcut of "設定", on every desktop, themed or bare.
QKeySequence SettingsShortcut();

// What the program keeps around the game: the player's settings, statistics
// and unfinished game, their files, and the menus after "メニュー" that reach
// them and the rules, and the sound effects. It hears the game's events and
// passes them on.
class Desktop : public GameEvents {
public:
    // Reads the settings and statistics and hands the game its speed, the
    // computers' levels and its listener; `folder` is where the files live (empty: nowhere).
    Desktop(Game& game, Form1& window, const QString& folder);

    // Adds "オプション" and "ヘルプ" after the window's menus.
    void AddMenus();
    // "ヘルプ", once added.
    QMenu* HelpMenu() const { return help_; }
    // At start: opens on the unfinished game when there is one and the player
    // wants it; true when it did.
    bool Resume();

    void OpenStatistics();
    // What the statistics window shows below its figures besides (the games kept).
    void SetStatisticsExtra(std::function<QWidget*(QDialog*)> extra) { extra_ = std::move(extra); }
    void OpenSettings();
    void OpenRules();
    // The key M: the sound effects off, or on again; remembered.
    void ToggleSound();

    const GameSettings& Settings() const { return settings_; }
    void ApplySettings(const GameSettings& settings);
    StatisticsFile& Statistics() { return statistics_; }
    ResumeFile& SavedGame() { return resume_; }
    FileNotices& Notices() { return notices_; }
    SoundBoard& Sounds() { return sound_; }

    void Tell(const Fact& fact) override;
    void Rested() override;

private:
    Game& game_;
    Form1& window_;
    FileNotices notices_;
    GameSettings settings_;
    StatisticsFile statistics_;
    ResumeFile resume_;
    QPointer<RulesWindow> rules_;
    QPointer<QMenu> help_;
    QPointer<QAction> soundAction_;
    SoundBoard sound_;
    std::function<QWidget*(QDialog*)> extra_;
    // The Strong computers think beside the table, while their pauses run.
    strategy::EngineSeats strongSeats_{strategy::StrongSeatSettings(), true};
};

}  // namespace nibble
