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

// Speaks `text` through the screen reader: the table's news, a notification
// that shows it. (Orca 43 speaks a notification with its role word before it;
// with Qt 6.4 it speaks neither a new name nor a new description of what has
// its focus, as Qt sends those without their text.) False without a table.
bool SpeakNews(TableView& view, const QString& text);

// Tell screen readers that the keyboard focus went to an element, or that an
// element's name changed (the status line's, when it shows a new text).
void NotifyAccessibleFocus(TableView& view, ElementId id);

}  // namespace nibble
