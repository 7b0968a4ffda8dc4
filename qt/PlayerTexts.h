// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <span>
#include <string_view>

#include "screen/Board.h"

namespace nibble {

// The texts the player reads, in the player's language. The game keeps its own
// Japanese texts on the Board and in its boxes; these functions give what the
// window shows for them through the installed translation, and the Japanese
// texts themselves where no translation is installed.

// A fixed caption that translates, with an element that shows it.
struct FixedCaption {
    std::string_view element;  // the element's name, e.g. "cmdStart" or "Label5(20)"
    const char* source;        // the game's own caption
};

// What the status line takes besides its sentence.
enum class StatusArgument { None, PlayerName, ChoiceNumber };

// One phase's status line, as a whole sentence with its argument as %1.
struct StatusSentence {
    int16_t phase;
    StatusArgument argument;
    const char* source;
};

// The translation context of the table's texts.
inline constexpr char kTableContext[] = "Table";
// The translation context of the information boxes.
inline constexpr char kMessageBoxContext[] = "MessageBox";

std::span<const FixedCaption> FixedCaptions();
std::span<const StatusSentence> StatusSentences();

// The text element `id` shows: its caption in the player's language. The status
// line is read back into its phase, player and choice number and said again as
// a whole sentence; names and numbers stay as they are.
QString CaptionText(const Board& board, ElementId id);

// An information box's title or text in the player's language; the winner box
// names the winners as they are.
QString BoxText(std::string_view text);

}  // namespace nibble
