// SPDX-License-Identifier: MIT
#include "qt/SettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "qt/NewsWording.h"

namespace nibble {

// Builds every control from `settings` and keeps a copy in started_; Chosen() starts from that
// copy, and the language handler below compares against it. Each combo's item data holds an enum
// value cast to int, and Chosen() casts it back, so the order of the items only affects what is
// shown.
SettingsDialog::SettingsDialog(const GameSettings& settings, QWidget* parent)
    : QDialog(parent), started_(settings) {
    setWindowTitle(QCoreApplication::translate("Settings", "設定"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    speed_ = new QComboBox(this);
    speed_->addItem(QCoreApplication::translate("Settings", "ふつう"),
                    static_cast<int>(pacing::Speed::Normal));
    speed_->addItem(QCoreApplication::translate("Settings", "速い（待ち時間と動きが半分）"),
                    static_cast<int>(pacing::Speed::Fast));
    speed_->addItem(QCoreApplication::translate("Settings", "すぐ（カードは飛ばずにすぐ置かれる）"),
                    static_cast<int>(pacing::Speed::Instant));
    // findData picks the item whose data equals the stored value. If no item matches, it returns
    // -1 and the combo shows no selection; currentData() is then an invalid QVariant whose toInt()
    // gives 0.
    speed_->setCurrentIndex(speed_->findData(static_cast<int>(settings.speed)));
    form->addRow(QCoreApplication::translate("Settings", "ゲームの速さ(&S)："), speed_);

    language_ = new QComboBox(this);
    language_->addItem(QCoreApplication::translate("Settings", "デスクトップの言語"),
                       static_cast<int>(GameSettings::Language::Desktop));
    language_->addItem(QStringLiteral("日本語"),
                       static_cast<int>(GameSettings::Language::Japanese));
    language_->addItem(QStringLiteral("English"),
                       static_cast<int>(GameSettings::Language::English));
    language_->setCurrentIndex(language_->findData(static_cast<int>(settings.language)));
    form->addRow(QCoreApplication::translate("Settings", "言語(&L)："), language_);

    readerPace_ = new QComboBox(this);
    using Pace = GameSettings::ReaderPace;
    // The pairs hold untranslated source strings, marked with QT_TRANSLATE_NOOP so that the
    // translation tools collect them. Each one is translated only when added, under the same
    // "Settings" context.
    for (const auto& [name, pace] : {
             std::pair{QT_TRANSLATE_NOOP("Settings", "ふつう"), Pace::Default},
             std::pair{QT_TRANSLATE_NOOP("Settings", "ゆっくり"), Pace::Slow},
             std::pair{QT_TRANSLATE_NOOP("Settings", "速い（ふつうの1.5倍）"), Pace::Fast},
             std::pair{QT_TRANSLATE_NOOP("Settings", "とても速い（ふつうの2倍）"), Pace::VeryFast},
             std::pair{QT_TRANSLATE_NOOP("Settings", "読み上げを待たない"), Pace::NoWait},
         })
        readerPace_->addItem(QCoreApplication::translate("Settings", name), static_cast<int>(pace));
    readerPace_->setCurrentIndex(readerPace_->findData(static_cast<int>(settings.readerPace)));
    readerPace_->setToolTip(
        QCoreApplication::translate("Settings",
                                    "スクリーンリーダーが動いているあいだ、ゲームは知らせを読み上げ"
                                    "る速さに合わせて待ちます。"));
    form->addRow(QCoreApplication::translate("Settings", "スクリーンリーダーの速さ(&P)："),
                 readerPace_);

    resume_ = new QCheckBox(
        QCoreApplication::translate("Settings", "起動したとき、途中のゲームから続ける(&R)"), this);
    resume_->setChecked(settings.resume);
    form->addRow(resume_);
    // Runs after started_ is set in the initializer list, since AddSoundRows reads its sound and
    // volume. It places the sound rows in this form after the resume row.
    AddSoundRows(*form);

    // The computers' levels, seat by seat.
    auto* levels =
        new QGroupBox(QCoreApplication::translate("Settings", "コンピュータの強さ"), this);
    auto* levelForm = new QFormLayout(levels);
    // Indexed by seat - 1, like levels_. The loop below gives a row to each seat from 1 to
    // kPlayers - 1, and no row to seat 0.
    static constexpr std::array<const char*, 3> kSeatLabels{
        QT_TRANSLATE_NOOP("Settings", "Com1(&1)："), QT_TRANSLATE_NOOP("Settings", "Com2(&2)："),
        QT_TRANSLATE_NOOP("Settings", "Com3(&3)：")};
    for (int seat = 1; seat < kPlayers; ++seat) {
        auto* level = new QComboBox(levels);
        // Every row of kLevelTable becomes one item, with LevelText for its text and the level as
        // int for its data.
        for (const nibble::LevelRow& row : nibble::kLevelTable)
            level->addItem(LevelText(row.level), static_cast<int>(row.level));
        level->setCurrentIndex(level->findData(static_cast<int>(settings.levels[seat])));
        levelForm->addRow(QCoreApplication::translate("Settings", kSeatLabels[seat - 1]), level);
        // levels_ is filled in seat order, so Level(seat) and Chosen() find seat 1's combo at
        // index 0.
        levels_[static_cast<std::size_t>(seat - 1)] = level;
    }
    auto* levelNote =
        new QLabel(QCoreApplication::translate(
                       "Settings",
                       "クラシック：もとのルールどおり。やさしい：ときどき気まぐれ。"
                       "つよい：自分の席から見えるものだけで考える。次のゲームから変わります。"),
                   levels);
    levelNote->setWordWrap(true);
    levelForm->addRow(levelNote);
    layout->addWidget(levels);

    restartNote_ = new QLabel(
        QCoreApplication::translate("Settings", "言語は次に起動したときから変わります。"), this);
    restartNote_->setWordWrap(true);
    // Starts hidden because the language shown at first equals started_.language.
    restartNote_->setVisible(false);
    layout->addWidget(restartNote_);
    // Recomputes through Chosen() on each change. Picking the starting language again hides the
    // note and clears the accessible description, so the note reflects only a real change.
    connect(language_, &QComboBox::currentIndexChanged, this, [this] {
        const bool changed = Chosen().language != started_.language;
        restartNote_->setVisible(changed);
        // Said to a screen reader as well as shown.
        language_->setAccessibleDescription(changed ? restartNote_->text() : QString());
    });

    // Accepting or rejecting only closes the dialog with that result; nothing here stores the
    // choice, which Chosen() gathers.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("Settings", "OK"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("Settings", "キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Reads started_ rather than the constructor's argument, which is the same settings copied into
// the member.
void SettingsDialog::AddSoundRows(QFormLayout& form) {
    sound_ = new QCheckBox(QCoreApplication::translate("Settings", "効果音を鳴らす(&U)"), this);
    sound_->setChecked(started_.sound);
    form.addRow(sound_);
    volume_ = new QSlider(Qt::Horizontal, this);
    // 0 to 100, the percent SoundOutput::SetVolume takes. The arrow keys move the slider by 5 and
    // Page Up or Page Down by 10.
    volume_->setRange(0, 100);
    volume_->setSingleStep(5);
    volume_->setPageStep(10);
    volume_->setValue(started_.volume);
    // While the sound is off the slider is disabled; the toggled connection below keeps it in step
    // with the checkbox.
    volume_->setEnabled(started_.sound);
    volumeFigure_ = new QLabel(QString::number(started_.volume), this);
    // Reserves the width of "100" so that the figure's box stays the same width as the value goes
    // from 5 to 100, and the slider beside it does not shift.
    volumeFigure_->setMinimumWidth(
        volumeFigure_->fontMetrics().horizontalAdvance(QStringLiteral("100")));
    volumeFigure_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* row = new QHBoxLayout;
    row->addWidget(volume_);
    row->addWidget(volumeFigure_);
    // The label's key reaches the slider itself, beside its figure.
    auto* label = new QLabel(QCoreApplication::translate("Settings", "音量(&V)："), this);
    label->setBuddy(volume_);
    form.addRow(label, row);
    connect(sound_, &QCheckBox::toggled, volume_, &QWidget::setEnabled);
    // A sample plays at the new volume once the slider rests a moment, by key or mouse.
    auto* rest = new QTimer(this);
    rest->setSingleShot(true);
    rest->setInterval(250);
    // Each change updates the figure at once and restarts the 250 ms single-shot timer. Dragging
    // from 40 through to 60 therefore plays one sample, 250 ms after the last change.
    connect(volume_, &QSlider::valueChanged, this, [this, rest](int volume) {
        volumeFigure_->setText(QString::number(volume));
        rest->start();
    });
    connect(rest, &QTimer::timeout, this, [this] {
        // Plays only when a preview callback was set and the sound is checked, at the slider's
        // current value when the timer fires.
        if (preview_ && sound_->isChecked()) preview_(volume_->value());
    });
}

// Copies started_ first, so any field without a control here passes through unchanged.
GameSettings SettingsDialog::Chosen() const {
    GameSettings s = started_;
    s.speed = static_cast<pacing::Speed>(speed_->currentData().toInt());
    s.language = static_cast<GameSettings::Language>(language_->currentData().toInt());
    s.resume = resume_->isChecked();
    s.readerPace = static_cast<GameSettings::ReaderPace>(readerPace_->currentData().toInt());
    s.sound = sound_->isChecked();
    s.volume = volume_->value();
    // Writes seats 1 to kPlayers - 1 from levels_[seat - 1]; seat 0's level is kept as it was in
    // started_.
    for (int seat = 1; seat < kPlayers; ++seat)
        s.levels[seat] = static_cast<nibble::Level>(
            levels_[static_cast<std::size_t>(seat - 1)]->currentData().toInt());
    return s;
}

}  // namespace nibble
