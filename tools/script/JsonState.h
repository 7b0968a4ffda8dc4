// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "host/VirtualHost.h"
#include "model/GameState.h"
#include "screen/Board.h"
#include "tools/script/ScriptEvent.h"

namespace nibble::script {

// Keys keep the order they are written in, and positions are single-precision values,
// so a fractional one prints as the shortest decimal of the float the screen holds.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// "pic", "left" and "top" of a picture element; "text" of a label or a button.
Json ElementJson(const Element& element);

// Every element whose own visible flag is set, keyed by name, in the Board's order.
Json VisibleElementsJson(const Board& board);

// The line printed when the handler of a script event returns.
Json StateLine(const ScriptEvent& event, int64_t timeMs, const GameState& state, const Board& board,
               std::span<const VirtualHost::Message> messages);

}  // namespace nibble::script
