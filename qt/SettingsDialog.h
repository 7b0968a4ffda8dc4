// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <utility>

#include "qt/GameSettings.h"

class QComboBox;
class QCheckBox;
class QLabel;
class QSlider;
class QFormLayout;

namespace nibble {

// The player's settings: game speed, language, resuming on start and the
// sound effects with their volume, and the computers' levels. The speed applies at once,
// the levels from the next game; the language when the game starts again, which the
// dialog says.
class SettingsDialog : public QDialog {
public:
    SettingsDialog(const GameSettings& settings, QWidget* parent);

    GameSettings Chosen() const;

    QComboBox& Speed() { return *speed_; }
    QComboBox& Language() { return *language_; }
    QCheckBox& Resume() { return *resume_; }
    QComboBox& ReaderPace() { return *readerPace_; }
    QCheckBox& Sound() { return *sound_; }
    QSlider& Volume() { return *volume_; }
    // The volume as a number beside its slider.
    QLabel& VolumeFigure() { return *volumeFigure_; }
    // Called with the volume a moment after the slider stops moving, to play
    // a sample at it.
    void SetVolumePreview(std::function<void(int)> preview) { preview_ = std::move(preview); }
    // The level of the computer in `seat` (1..3).
    QComboBox& Level(int seat) { return *levels_[static_cast<std::size_t>(seat - 1)]; }

private:
    void AddSoundRows(QFormLayout& form);

    GameSettings started_;
    QComboBox* speed_ = nullptr;
    QComboBox* language_ = nullptr;
    QCheckBox* resume_ = nullptr;
    QComboBox* readerPace_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QSlider* volume_ = nullptr;
    QLabel* volumeFigure_ = nullptr;
    std::function<void(int)> preview_;
    std::array<QComboBox*, 3> levels_{};
    QLabel* restartNote_ = nullptr;
};

}  // namespace nibble
