// SPDX-License-Identifier: MIT
// "Play for me": the engine's moves made at the computers' pace until the
// player clicks or presses a key.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "model/Pacing.h"
#include "qt/Advisor.h"
#include "qt/Form1.h"
#include "qt/HintWording.h"
#include "qt/NewsWording.h"

namespace nibble {

namespace {

bool ModifierOnly(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock ||
           key == Qt::Key_NumLock || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

}  // namespace

void Advisor::SetPlayForMe(bool on) {
    if (on == playing_) return;
    playing_ = on;
    if (playAction_ != nullptr) playAction_->setChecked(on);
    window_.News().Say(PlayForMeSentence(on));
    if (on) {
        qApp->installEventFilter(this);
        if (!hintShown_) line_.Show(hint::PlayingText());
        // Starts at this rest, or at the next one the game comes to.
        QMetaObject::invokeMethod(this, &Advisor::Synced, Qt::QueuedConnection);
    } else {
        qApp->removeEventFilter(this);
        if (!hintShown_) line_.Hide();
    }
}

void Advisor::PlayMove(const strategy::RestMark& mark, const strategy::Decision& decision) {
    moving_ = true;
    helped_();
    // The move shows for as long as a computer's choice does, then is made,
    // unless a new game began in the pause.
    window_.Table().SetHintFrames(strategy::SuggestionOf(game_.Screen(), decision.best).framed);
    const bool still = game_.Pause(pacing::kPauseMs);
    ClearHint();
    if (still && playing_ && strategy::AwaitsDecision(game_) && strategy::RestMarkOf(game_) == mark)
        Apply(game_, decision.best);
    moving_ = false;
    // The table may have caught up while the move ran: look at the rest it ended in.
    QMetaObject::invokeMethod(this, &Advisor::Synced, Qt::QueuedConnection);
}

bool Advisor::eventFilter(QObject* watched, QEvent* event) {
    if (!playing_ || !watched->isWidgetType()) return false;  // the widget's own copy follows
    bool stops = false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            stops = true;
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            stops = !key->isAutoRepeat() && !ModifierOnly(key->key());
            break;
        }
        default:
            break;
    }
    if (!stops) return false;
    SetPlayForMe(false);
    // The click or key that stops the play makes no move on the table; the menus
    // and boxes take theirs.
    return watched == &window_.Table();
}

}  // namespace nibble
