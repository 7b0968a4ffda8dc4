// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <functional>

#include "qt/GameSettings.h"

class QComboBox;
class QCheckBox;
class QLabel;

namespace nibble {

// The player's settings: game speed, language and resuming on start. The
// speed applies at once; the language when the game starts again, which the
// dialog says.
class SettingsDialog : public QDialog {
public:
    SettingsDialog(const GameSettings& settings, QWidget* parent);

    GameSettings Chosen() const;

    QComboBox& Speed() { return *speed_; }
    QComboBox& Language() { return *language_; }
    QCheckBox& Resume() { return *resume_; }

private:
    GameSettings started_;
    QComboBox* speed_ = nullptr;
    QComboBox* language_ = nullptr;
    QCheckBox* resume_ = nullptr;
    QLabel* restartNote_ = nullptr;
};

}  // namespace nibble
