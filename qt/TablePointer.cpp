// SPDX-License-Identifier: MIT
#include <QMouseEvent>
#include <cmath>

#include "qt/TableView.h"
#include "screen/Twips.h"

namespace nibble {

// A click is a press and a release of the left button over the same element.

ElementId TableView::ElementUnder(QPointF pos) const {
    const int x = static_cast<int>(std::floor(pos.x()));
    const int y = static_cast<int>(std::floor(pos.y()));
    return board_.ElementAt(PixelCentreTwips(x), PixelCentreTwips(y));
}

ElementId TableView::SunkenButton() const {
    const bool held = pressed_ != kNoElement && pointerOnPressed_ &&
                      board_[pressed_].kind == ElementKind::Button && board_.IsShowing(pressed_);
    return held ? pressed_ : kNoElement;
}

void TableView::Press(QPointF pos) {
    RepaintElement(pressed_);
    pressed_ = ElementUnder(pos);
    pointerOnPressed_ = pressed_ != kNoElement;
    RepaintElement(pressed_);
}

void TableView::DropPress() {
    if (pressed_ == kNoElement) return;
    RepaintElement(pressed_);
    pressed_ = kNoElement;
    pointerOnPressed_ = false;
}

void TableView::SetHovered(ElementId id) {
    if (id == hovered_) return;
    RepaintElement(hovered_);
    hovered_ = id;
    RepaintElement(hovered_);
}

void TableView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Press(event->position());
}

void TableView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The second press of a double-click is a new press on a button, as on the
    // toolkit's own buttons, and nothing on a picture: the game has no double-click.
    const ElementId under = ElementUnder(event->position());
    if (under != kNoElement && board_[under].kind == ElementKind::Button)
        Press(event->position());
    else
        DropPress();
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
    const ElementId under = ElementUnder(event->position());
    SetHovered(under != kNoElement && board_[under].kind == ElementKind::Button ? under
                                                                                : kNoElement);
    if (pressed_ == kNoElement) return;
    if (!(event->buttons() & Qt::LeftButton)) {
        DropPress();  // released where this widget did not see it
        return;
    }
    const bool on = under == pressed_;
    if (on != pointerOnPressed_) {
        pointerOnPressed_ = on;
        RepaintElement(pressed_);
    }
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const ElementId pressed = pressed_;
    DropPress();  // raised before the game runs, which may open a modal box
    if (pressed == kNoElement) return;
    const QPointF pos = event->position();
    if (ElementUnder(pos) != pressed) return;  // dragged off before the release
    const ElementId before = FocusElement();
    focus_.Clicked(ChainNow(), pressed);
    ShowFocusMove(before);
    QueueSync();  // a focus the click took is placed again once the game rests
    // The game may run a whole sequence from here, handling further events inside
    // its waits (this very widget's included) before it returns.
    onClick_(PixelCentreTwips(static_cast<int>(std::floor(pos.x()))),
             PixelCentreTwips(static_cast<int>(std::floor(pos.y()))));
}

void TableView::leaveEvent(QEvent* event) {
    SetHovered(kNoElement);
    QWidget::leaveEvent(event);
}

}  // namespace nibble
