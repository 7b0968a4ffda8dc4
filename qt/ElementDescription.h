// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>

#include "screen/Board.h"

namespace nibble {

// How a screen reader presents an element of the table: its role, or
// QAccessible::NoRole for an element that plays no part of its own (a count
// under a card is read with the card), and a name a player understands, read
// from what the table shows.
QAccessible::Role AccessibleRole(const Board& board, ElementId id);
QString AccessibleName(const Board& board, ElementId id);
// What a press of the element does, for the elements where that is not plain.
QString AccessibleDescription(const Board& board, ElementId id);
// A card with its selection frame showing.
bool IsFramed(const Board& board, ElementId id);

}  // namespace nibble
