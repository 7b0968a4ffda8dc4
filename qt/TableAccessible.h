// SPDX-License-Identifier: MIT
#pragma once

#include "screen/Board.h"

namespace nibble {

class TableView;

// Makes Qt's accessibility framework present a TableView as the table it
// shows: one child a visible element that plays a part, with its role, name,
// states and the action "press". Safe to call more than once.
void InstallTableAccessible();

// Tell screen readers that the keyboard focus went to an element. What else
// changes on the table, the table's interface tells them each time the view
// has caught up with the Board (TableView::Synced).
void NotifyAccessibleFocus(TableView& view, ElementId id);

}  // namespace nibble
