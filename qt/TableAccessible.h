// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

#include "screen/Board.h"

namespace nibble {

class TableView;

// Makes Qt's accessibility framework present a TableView as the table it
// shows: one child a visible element that plays a part, with its role, name,
// states and the action "press". Installed where the application starts; safe
// to call more than once.
void InstallTableAccessible();

// Tells screen readers where the keyboard focus went; while `settled` says the
// game is running a sequence, the focus is told once it rests.
void ConnectTableAccessible(TableView& view, std::function<bool()> settled = {});

// Speaks `text` through the screen reader without a role word before it: as a
// new description of the table's element (or the table) that holds the
// reader's focus, which Orca presents as a message. False, saying nothing,
// where the reader's focus is not on the table.
bool SpeakNews(TableView& view, const QString& text);

// Tell screen readers that the keyboard focus went to an element, or that an
// element's name changed (the status line's, when it shows a new text).
void NotifyAccessibleFocus(TableView& view, ElementId id);

}  // namespace nibble
