// SPDX-License-Identifier: MIT
#include "qt/AccessibleNotifier.h"

namespace nibble {

AccessibleNotifier::AccessibleNotifier(QAccessibleInterface* table, Send send)
    : table_(table), send_(std::move(send)) {
    // The first reading is the baseline, so the first Update reports only what changed since
    // construction.
    readings_ = Read(nullptr);
}

AccessibleNotifier::Readings AccessibleNotifier::Read(std::vector<QAccessible::Id>* order) const {
    Readings readings;
    for (int i = 0; i < table_->childCount(); ++i) {
        QAccessibleInterface* child = table_->child(i);
        // A missing child counts as absent, so one that was read before is reported removed.
        if (!child) continue;
        const QAccessible::Id id = QAccessible::uniqueId(child);
        const QAccessible::State state = child->state();
        readings[id] = {child->text(QAccessible::Name), child->text(QAccessible::Description),
                        static_cast<bool>(state.disabled), static_cast<bool>(state.selected)};
        // The ids are kept in child index order, because the map sorts by id. Update uses this
        // order to announce new children in table order.
        if (order) order->push_back(id);
    }
    return readings;
}

void AccessibleNotifier::SendEvent(QAccessible::Id id, QAccessible::Event type) {
    QAccessibleInterface* child = QAccessible::accessibleInterface(id);
    // An id that no longer gives an interface sends nothing.
    if (!child) return;
    QAccessibleEvent event(child, type);
    send_(&event);
}

void AccessibleNotifier::Update() {
    std::vector<QAccessible::Id> order;
    Readings now = Read(&order);

    // Children read last time but not now are hidden, then removed, before any new child is
    // announced.
    for (const auto& [id, before] : readings_) {
        if (now.count(id)) continue;
        SendEvent(id, QAccessible::ObjectHide);
        SendEvent(id, QAccessible::ObjectDestroyed);  // read as "removed from its parent"
    }
    for (const QAccessible::Id id : order) {
        // Always found, since order and now come from the same Read.
        const Reading& reading = now[id];
        const auto was = readings_.find(id);
        if (was == readings_.end()) {
            SendEvent(id, QAccessible::ObjectCreated);
            SendEvent(id, QAccessible::ObjectShow);
            continue;
        }
        const Reading& before = was->second;
        if (reading.name != before.name) SendEvent(id, QAccessible::NameChanged);
        if (reading.description != before.description)
            SendEvent(id, QAccessible::DescriptionChanged);
        if (reading.disabled != before.disabled) {
            // The event carries only the disabled flag, naming which state changed. The reader
            // reads its new value.
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(QAccessible::accessibleInterface(id), changed);
            send_(&event);
        }
        if (reading.selected != before.selected)
            SendEvent(id,
                      reading.selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    }
    // This reading becomes the baseline for the next Update.
    readings_ = std::move(now);
}

}  // namespace nibble
