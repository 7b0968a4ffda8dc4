// SPDX-License-Identifier: MIT
#include "tools/script/JsonState.h"

#include <cmath>
#include <string_view>

#include "screen/Picture.h"

namespace nibble::script {

namespace {

// Elements are told apart by name prefix only; anything not matching is written as a picture.
bool IsTextElement(std::string_view name) {
    return name.starts_with("lbl") || name.starts_with("Label") || name.starts_with("cmd");
}

// A whole position prints without a decimal point, so it is written as an integer.
Json Position(float value) {
    // 12.0f is written as the integer 12, while 12.5f stays a float; the magnitude bound keeps the
    // cast inside the int64_t range.
    if (std::trunc(value) == value && std::abs(value) < 1e15f) return static_cast<int64_t>(value);
    return value;
}

template <typename T, std::size_t N>
Json Numbers(const std::array<T, N>& values) {
    Json array = Json::array();
    // Each value is widened to int64_t so the array holds integers, whatever the element type.
    for (T value : values) array.push_back(static_cast<int64_t>(value));
    return array;
}

}  // namespace

Json ElementJson(const Element& element) {
    Json json = Json::object();
    // Labels and buttons report only their caption, pictures only their image name and position.
    if (IsTextElement(element.name)) {
        json["text"] = element.caption;
    } else {
        json["pic"] = std::string(PictureName(element.picture));
        json["left"] = Position(element.left);
        json["top"] = Position(element.top);
    }
    return json;
}

Json VisibleElementsJson(const Board& board) {
    Json elements = Json::object();
    // Only the element's own flag is tested, so an element under a hidden parent can still appear;
    // the ordered map keeps the Board's order.
    for (const Element& element : board.Elements())
        if (element.visible) elements[element.name] = ElementJson(element);
    return elements;
}

Json StateLine(const ScriptEvent& event, int64_t timeMs, const GameState& state, const Board& board,
               std::span<const VirtualHost::Message> messages) {
    // Keys are written in a fixed order, which the ordered map keeps in the printed line.
    Json line = Json::object();
    line["event"] = event.text;
    line["line"] = event.line;
    line["t"] = timeMs;
    line["phase"] = state.phase;
    line["currentPlayer"] = state.currentPlayer;
    line["pickCount"] = state.pickCount;
    line["deckPos"] = state.deckPos;
    line["abortFlag"] = state.abortFlag;
    line["cardCount"] = Numbers(state.cardCount);
    line["keepMark"] = Numbers(state.keepMark);
    line["deck"] = Numbers(state.deck);
    line["chosenTarget"] = Numbers(state.chosenTarget);
    line["chosenAction"] = Numbers(state.chosenAction);
    line["fieldPlan"] = Numbers(state.fieldPlan);
    line["cpuTarget"] = Numbers(state.cpuTarget);
    line["cpuAction"] = Numbers(state.cpuAction);
    // The status text is the caption of lblFoot.
    line["status"] = board.Caption(board.lblFoot);
    Json shown = Json::array();
    // Each message passed in becomes a title and text object, in the order given.
    for (const VirtualHost::Message& message : messages)
        shown.push_back(Json{{"title", message.title}, {"text", message.text}});
    line["messages"] = std::move(shown);
    line["elements"] = VisibleElementsJson(board);
    return line;
}

}  // namespace nibble::script
