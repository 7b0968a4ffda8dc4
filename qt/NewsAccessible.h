// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>
#include <array>
#include <cstddef>

#include "qt/TableLeaf.h"

namespace nibble {

// The table's news, read out as it appears: notifications whose names are the
// latest news, in turn, on the news strip (`strip`).
class NewsAccessible : public TableLeaf {
public:
    NewsAccessible(TableView* view, const QString* text, const QAccessible::Id* strip)
        : TableLeaf(view), text_(text), strip_(strip) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::accessibleInterface(*strip_);
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && view_ ? *text_ : QString();
    }
    // It lies on the status strip, where the status line is.
    QRect rect() const override {
        return view_ ? OnScreen(view_->Screen().WindowRect(view_->Screen().lblFoot)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invalid = view_.isNull();
        return s;
    }

private:
    const QString* text_;
    const QAccessible::Id* strip_;
};

// The news strip, the table's last child: a status bar on the status line that
// holds the news. A screen reader says a notification on a status bar without
// its role word ("notification", "通知"), which would open every item of news
// and, in a Japanese voice, take two seconds.
template <std::size_t N>
class NewsStrip : public TableLeaf {
public:
    NewsStrip(TableView* view, const std::array<QAccessible::Id, N>* news)
        : TableLeaf(view), news_(news) {}

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= static_cast<int>(N)) return nullptr;
        return QAccessible::accessibleInterface((*news_)[static_cast<std::size_t>(index)]);
    }
    int childCount() const override { return static_cast<int>(N); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < N; ++i)
            if (child == QAccessible::accessibleInterface((*news_)[i])) return static_cast<int>(i);
        return -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override {
        return view_ ? OnScreen(view_->Screen().WindowRect(view_->Screen().lblFoot)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invalid = view_.isNull();
        return s;
    }

private:
    const std::array<QAccessible::Id, N>* news_;
};

}  // namespace nibble
