// SPDX-License-Identifier: MIT
#include <QKeyEvent>

#include "qt/TableView.h"

namespace nibble {

// The keyboard focus: only on elements that take a click now. KeyboardFocus
// decides where it goes; the table draws it and tells screen readers.

void TableView::ShowFocusMove(ElementId before) {
    const ElementId now = FocusElement();
    if (now == before) return;
    RepaintElement(before);
    RepaintElement(now);
    if (now != kNoElement && hasFocus()) emit FocusMoved(now);
}

void TableView::QueueSync() {
    if (syncQueued_) return;
    syncQueued_ = true;
    QMetaObject::invokeMethod(this, &TableView::SyncWithBoard, Qt::QueuedConnection);
}

void TableView::SyncWithBoard() {
    syncQueued_ = false;
    if (pressed_ != kNoElement && !board_.IsShowing(pressed_)) DropPress();
    if (hovered_ != kNoElement && !board_.IsShowing(hovered_)) SetHovered(kNoElement);

    const ElementId before = FocusElement();
    focus_.Follow(ChainNow());
    // Screen readers hear what appeared before they hear the focus move onto it.
    emit Synced();
    ShowFocusMove(before);
}

void TableView::ClickElement(ElementId id) {
    const PointF centre = board_.Centre(id);
    onClick_(centre.x, centre.y);
}

void TableView::FocusOn(ElementId id) {
    SyncWithBoard();
    const ElementId before = FocusElement();
    focus_.Place(ChainNow(), id);
    ShowFocusMove(before);
}

bool TableView::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab go round the table's own elements.
    SyncWithBoard();
    const ElementId before = FocusElement();
    focus_.MoveAlongChain(ChainNow(), next ? 1 : -1);
    ShowFocusMove(before);
    return true;
}

void TableView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) {
        event->ignore();
        return;
    }
    const auto moveTowards = [this](int dx, int dy) {
        SyncWithBoard();
        const ElementId before = FocusElement();
        focus_.MoveTowards(ChainNow(), dx, dy);
        ShowFocusMove(before);
    };
    switch (event->key()) {
        case Qt::Key_Left:
            return moveTowards(-1, 0);
        case Qt::Key_Right:
            return moveTowards(1, 0);
        case Qt::Key_Up:
            return moveTowards(0, -1);
        case Qt::Key_Down:
            return moveTowards(0, 1);
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            if (event->isAutoRepeat()) return;  // one click a keystroke
            SyncWithBoard();
            const ElementId focused = FocusElement();
            if (focused == kNoElement) return;
            focus_.Clicked(ChainNow(), focused);
            ShowFocusMove(focused);
            QueueSync();  // a focus the click took is placed again once the game rests
            ClickElement(focused);
            return;
        }
        default:
            event->ignore();
    }
}

void TableView::focusInEvent(QFocusEvent* event) {
    SyncWithBoard();
    RepaintElement(FocusElement());
    QWidget::focusInEvent(event);
    // Qt tells screen readers that the table itself took the focus right after
    // this event; the element holding it is told once that is out, so that a
    // screen reader ends on the element.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && FocusElement() != kNoElement) emit FocusMoved(FocusElement());
        },
        Qt::QueuedConnection);
}

void TableView::focusOutEvent(QFocusEvent* event) {
    RepaintElement(FocusElement());
    QWidget::focusOutEvent(event);
}

}  // namespace nibble
