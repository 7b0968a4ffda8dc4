// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>

#include "model/Levels.h"
#include "screen/Board.h"

namespace nibble {

// The texts a screen reader reads are translated in this context; the game's
// own Japanese texts are the sources.
inline constexpr char kAccessibleContext[] = "TableAccessible";

// How a screen reader presents an element of the table: its role, or
// QAccessible::NoRole for an element that plays no part of its own (a count
// under a card is read with the card), and a name a player understands, read
// from what the table shows.
QAccessible::Role AccessibleRole(const Board& board, ElementId id);
// A computer's score names its level too, unless it is Classic.
QString AccessibleName(const Board& board, ElementId id, const SeatLevels& levels = kClassicTable);
// What a press of the element does, or what the player must do now, where
// that is not plain from the name.
QString AccessibleDescription(const Board& board, ElementId id);
// A card with its selection frame showing.
bool IsFramed(const Board& board, ElementId id);

// The name of a sweets kind or action card as a player says it, empty for a card back.
QString FaceName(Picture picture);
// A player as the spoken sentences name them: "あなた" for the human, else the name shown.
QString SpokenPlayer(const Board& board, int player);

}  // namespace nibble
