// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace nibble {

// Keeps a screen reader's picture of the table true. A reader caches what it
// has read; after each change of the table this compares what can be read of
// the table's children with what could be read before, and sends the events
// that make a cache read again: children added and removed, shown and hidden,
// names, descriptions, enabled and selected states. Qt 6.4 has no
// announcement event, so news is spoken through a notification that becomes
// showing, which screen readers speak as it appears.
class AccessibleNotifier {
public:
    using Send = std::function<void(QAccessibleEvent*)>;

    // `table` is the table's interface; `announcement` the notification among its children.
    AccessibleNotifier(QAccessibleInterface* table, QAccessibleInterface* announcement, Send send);

    // The latest news, which the notification reads out.
    const QString& Announcement() const { return announcement_; }

    // Compares the table with the last call and tells the reader, then speaks `news` if any.
    void Update(const QStringList& news);

private:
    struct Reading {
        QString name, description;
        bool disabled = false, selected = false;
    };
    using Readings = std::map<QAccessible::Id, Reading>;

    Readings Read(std::vector<QAccessible::Id>* order) const;
    void SendEvent(QAccessible::Id id, QAccessible::Event type);

    QAccessibleInterface* table_;
    QAccessibleInterface* announcementChild_;
    Send send_;
    QString announcement_;
    Readings readings_;
};

}  // namespace nibble
