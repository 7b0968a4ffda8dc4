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
// names, descriptions, enabled and selected states.
class AccessibleNotifier {
public:
    using Send = std::function<void(QAccessibleEvent*)>;

    // `table` is the table's interface.
    AccessibleNotifier(QAccessibleInterface* table, Send send);

    // Compares the table with the last call and tells the reader what changed.
    void Update();

private:
    struct Reading {
        QString name, description;
        bool disabled = false, selected = false;
    };
    using Readings = std::map<QAccessible::Id, Reading>;

    Readings Read(std::vector<QAccessible::Id>* order) const;
    void SendEvent(QAccessible::Id id, QAccessible::Event type);

    QAccessibleInterface* table_;
    Send send_;
    Readings readings_;
};

}  // namespace nibble
