// SPDX-License-Identifier: MIT
#pragma once

#include "screen/Board.h"

namespace nibble {

class TableView;

// Makes Qt's accessibility framework present a TableView as the table it
// shows: one child a visible element that plays a part, with its role, name,
// states and the action "press". Installed where the application starts; safe
// to call more than once.
void InstallTableAccessible();

// Passes the table's news (where the keyboard focus went, the status line's new
// text) on to screen readers.
void ConnectTableAccessible(TableView& view);

// Tell screen readers that the keyboard focus went to an element, or that an
// element's name changed (the status line's, when it shows a new text).
void NotifyAccessibleFocus(TableView& view, ElementId id);

}  // namespace nibble
