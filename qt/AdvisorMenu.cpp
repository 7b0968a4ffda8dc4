// SPDX-License-Identifier: MIT
#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "qt/Advisor.h"

namespace nibble {

// Both actions go before the menu's current first item, so they end up at its top in the order
// hint, then play-for-me. On an empty menu, value(0) gives null, insertAction then appends, and no
// separator is added.
void Advisor::AddMenuItems(QMenu* menu) {
    const auto tr = [](const char* source) { return QCoreApplication::translate("Hint", source); };
    QAction* first = menu->actions().value(0);
    hintAction_ = new QAction(tr(QT_TRANSLATE_NOOP("Hint", "ヒント")), menu);
    hintAction_->setShortcut(QKeySequence(Qt::Key_H));
    connect(hintAction_, &QAction::triggered, this, &Advisor::Hint);
    playAction_ = new QAction(tr(QT_TRANSLATE_NOOP("Hint", "おまかせプレイ")), menu);
    playAction_->setCheckable(true);
    playAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // Connected to toggled, not triggered, so SetPlayForMe gets the new checked state whether the
    // player clicks the item or code calls setChecked on it.
    connect(playAction_, &QAction::toggled, this, &Advisor::SetPlayForMe);
    menu->insertAction(first, hintAction_);
    menu->insertAction(first, playAction_);
    if (first != nullptr) menu->insertSeparator(first);
}

}  // namespace nibble
