// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QMessageBox;

namespace nibble {

// The width a window needs for its whole title in a desktop's title bar: the
// title in a bold face a little larger than the window's own, with room for
// the bar's buttons on both sides of a centred title.
int TitleBarWidth(const QString& title);

// Widens a box, when it shows, to TitleBarWidth of its title, so that a short
// text does not leave its title cut.
void KeepTitleWhole(QMessageBox& box);

}  // namespace nibble
