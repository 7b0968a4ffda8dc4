// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include "qt/TableView.h"
#include "screen/Twips.h"

namespace nibble {

inline QRect ToPixels(const RectF& twips) {
    const PixelRect r = WholePixels(twips);
    return {r.left, r.top, r.width, r.height};
}

// What the table's children have in common: a leaf of the table, with no
// object of its own, that lives as long as the table view does.
class TableLeaf : public QAccessibleInterface {
public:
    explicit TableLeaf(TableView* view) : view_(view) {}

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    // An area of the table, in the screen's pixels.
    QRect OnScreen(const RectF& twips) const {
        const QRect box = ToPixels(twips);
        return QRect(view_->mapToGlobal(box.topLeft()), box.size());
    }

protected:
    QPointer<TableView> view_;
};

}  // namespace nibble
