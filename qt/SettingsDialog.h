// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <functional>

#include "qt/GameSettings.h"

class QComboBox;
class QCheckBox;
class QLabel;
class QSlider;
class QFormLayout;

namespace nibble {

// The player's settings: game speed, language, resuming on start and the
// sound effects with their volume. The
// speed applies at once; the language when the game starts again, which the
// dialog says.
class SettingsDialog : public QDialog {
public:
    SettingsDialog(const GameSettings& settings, QWidget* parent);

    GameSettings Chosen() const;

    QComboBox& Speed() { return *speed_; }
    QComboBox& Language() { return *language_; }
    QCheckBox& Resume() { return *resume_; }
    QCheckBox& Sound() { return *sound_; }
    QSlider& Volume() { return *volume_; }

private:
    void AddSoundRows(QFormLayout& form);

    GameSettings started_;
    QComboBox* speed_ = nullptr;
    QComboBox* language_ = nullptr;
    QCheckBox* resume_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QSlider* volume_ = nullptr;
    QLabel* restartNote_ = nullptr;
};

}  // namespace nibble
