// SPDX-License-Identifier: MIT
#include "qt/Desktop.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <variant>

#include "qt/Form1.h"
#include "qt/RulesWindow.h"
#include "qt/SettingsDialog.h"
#include "qt/StatisticsDialog.h"

namespace nibble {

// QKeySequence::Preferences is empty on desktops with no standard settings shortcut, and that
// emptiness is what selects Ctrl+, here.
QKeySequence SettingsShortcut() {
    // The desktop's own where it has one; Ctrl+, everywhere else, as written in the README.
    const QKeySequence own(QKeySequence::Preferences);
    return own.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Comma) : own;
}

// Members are built in declaration order: notices_ before statistics_ and resume_, which both
// receive it, and settings_ loaded before the body reads it.
Desktop::Desktop(Game& game, Form1& window, const QString& folder)
    : game_(game),
      window_(window),
      notices_(&window),
      settings_(GameSettings::Load()),
      statistics_(folder, notices_),
      resume_(folder, notices_) {
    resume_.SetEnabled(settings_.resume);
    window_.Listeners().Add(this);
    window_.Listeners().Add(&sound_);
    game_.SetSpeed(settings_.speed);
    sound_.SetOn(settings_.sound);
    sound_.SetVolume(settings_.volume);
    game_.SetLevels(settings_.levels);
    // The game is handed a pointer to the member strongSeats_, so it stays valid only while this
    // Desktop lives.
    game_.SetSeatPlayer(&strongSeats_);
    window_.News().SetReaderRate(settings_.ReaderRate());
}

// Returns false and leaves the window unchanged when RestoreInto fails. Otherwise focus, which
// starts as kNoElement, is filled in by RestoreInto, and the news, levels and table focus follow
// the restored game.
bool Desktop::Resume() {
    ElementId focus = kNoElement;
    if (!resume_.RestoreInto(game_, &focus)) return false;
    window_.News().Resumed();
    window_.ShowLevels(game_.Levels());
    window_.Table().FocusOn(focus);
    return true;
}

void Desktop::Tell(const Fact& fact) {
    // The end is kept before it is counted: a game counted is never played again.
    if (std::holds_alternative<fact::GameEnded>(fact)) resume_.Ended(game_);
    // Every fact reaches the statistics recorder, and a GameEnded reaches it only after the resume
    // file has taken the game's end.
    statistics_.Recorder().Tell(fact);
    // A game started or ended is written at once; the rest waits for the next rest.
    if (std::holds_alternative<fact::DealBegun>(fact) ||
        std::holds_alternative<fact::GameEnded>(fact)) {
        statistics_.Write();
    } else if (std::holds_alternative<fact::TitleShown>(fact)) {
        // On the title screen, pending statistics are written only if something changed, and the
        // saved game is told the player left the game.
        statistics_.WriteIfChanged();
        resume_.Left();
    }
}

// SyncWithBoard runs before FocusElement is read, so the focus kept with the unfinished game is
// the one the table actually shows at this rest.
void Desktop::Rested() {
    statistics_.WriteIfChanged();
    // The focus as the player will find it at this rest.
    window_.Table().SyncWithBoard();
    resume_.Rested(game_, window_.Table().FocusElement());
}

// Each lambda uses window_ as its context, so its connection ends with the window. They also
// capture this, so the Desktop must outlive the window's menus.
void Desktop::AddMenus() {
    QMenuBar* bar = window_.menuBar();
    QMenu* options = bar->addMenu(QCoreApplication::translate("Form1", "オプション(&O)"));
    options->addAction(QCoreApplication::translate("Form1", "成績(&S)…"), &window_,
                       [this] { OpenStatistics(); });
    QAction* settings = options->addAction(QCoreApplication::translate("Form1", "設定(&E)…"),
                                           &window_, [this] { OpenSettings(); });
    settings->setShortcut(SettingsShortcut());
    // With these menu roles, Qt can move the settings and about items into the application menu on
    // platforms that have one.
    settings->setMenuRole(QAction::PreferencesRole);
    soundAction_ = options->addAction(QCoreApplication::translate("Form1", "効果音(&M)"));
    soundAction_->setCheckable(true);
    soundAction_->setChecked(settings_.sound);
    soundAction_->setShortcut(QKeySequence(Qt::Key_M));
    QObject::connect(soundAction_, &QAction::triggered, &window_, [this] { ToggleSound(); });

    QMenu* help = bar->addMenu(QCoreApplication::translate("Form1", "ヘルプ(&H)"));
    help_ = help;
    QAction* rules = help->addAction(QCoreApplication::translate("Form1", "遊び方"), &window_,
                                     [this] { OpenRules(); });
    rules->setShortcut(QKeySequence::HelpContents);
    QAction* about = help->addAction(QCoreApplication::translate("Form1", "バージョン情報"),
                                     &window_, [this] { ShowAbout(&window_); });
    about->setMenuRole(QAction::AboutRole);
}

void Desktop::OpenStatistics() {
    StatisticsDialog dialog(statistics_, &window_);
    // extra_ is asked for a widget only when it is set and the dialog has a layout. The layout
    // reparents the widget to the dialog, which dies when this function returns.
    if (extra_ && dialog.layout() != nullptr) dialog.layout()->addWidget(extra_(&dialog));
    dialog.exec();
}

void Desktop::OpenSettings() {
    SettingsDialog dialog(settings_, &window_);
    // Each volume change in the dialog is applied live and plays a card sound. A cancelled dialog
    // restores the stored volume, and an accepted one applies every choice through ApplySettings.
    dialog.SetVolumePreview([this](int volume) {
        sound_.SetVolume(volume);
        sound_.Play(Sound::Card);
    });
    if (dialog.exec() == QDialog::Accepted)
        ApplySettings(dialog.Chosen());
    else
        sound_.SetVolume(settings_.volume);
}

// The settings are stored before they are applied. The sound item is updated with setChecked, and
// since its connection is on triggered, this does not call ToggleSound again.
void Desktop::ApplySettings(const GameSettings& settings) {
    settings_ = settings;
    settings_.Store();
    game_.SetSpeed(settings_.speed);    // from the next wait on
    game_.SetLevels(settings_.levels);  // from the next game on
    resume_.SetEnabled(settings_.resume);
    sound_.SetOn(settings_.sound);
    sound_.SetVolume(settings_.volume);
    window_.News().SetReaderRate(settings_.ReaderRate());
    if (soundAction_ != nullptr) soundAction_->setChecked(settings_.sound);
}

// The flip goes through ApplySettings, so it is stored and mirrored in the menu like any change
// made in the settings dialog.
void Desktop::ToggleSound() {
    GameSettings changed = settings_;
    changed.sound = !changed.sound;
    ApplySettings(changed);
}

// rules_ is a QPointer, so after the rules window is deleted the next call makes a new one.
// Otherwise the same window is shown again and brought to the front.
void Desktop::OpenRules() {
    if (rules_ == nullptr) rules_ = new RulesWindow(&window_);
    rules_->show();
    rules_->raise();
    rules_->activateWindow();
}

}  // namespace nibble
