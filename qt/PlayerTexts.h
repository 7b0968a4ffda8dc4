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

// The translation context of the table's texts.
inline constexpr char kTableContext[] = "Table";
// The translation context of the information boxes.
inline constexpr char kMessageBoxContext[] = "MessageBox";

std::span<const FixedCaption> FixedCaptions();

// The text element `id` shows: its caption in the player's language; names and
// numbers stay as they are. The status line's words come from the game's news
// (StatusLine in NewsWording.h), not from here: this gives the game's own caption.
QString CaptionText(const Board& board, ElementId id);

// An information box's title or text in the player's language; the winner box
// names the winners as they are.
QString BoxText(std::string_view text);

}  // namespace nibble
