// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/script/JsonState.h"

namespace nibble::script {
namespace {

// Each case moves the same flying card and dumps it. The expected texts show whole floats such as
// 4320.0f written without a decimal point, and the float nearest 4200 + 1/3 written as 4200.3335,
// the shortest decimal that gives back that float.
TEST(ScriptOutput, PositionsAreTheExactFloatWithoutPointWhenWhole) {
    Board board;
    const std::pair<std::pair<float, float>, const char*> cases[] = {
        {{1080.5f, 4320.0f}, R"({"pic":"action0","left":1080.5,"top":4320})"},
        {{1234.56f, -120.0f}, R"({"pic":"action0","left":1234.56,"top":-120})"},
        {{4200.0f + 1.0f / 3.0f, 0.1f}, R"({"pic":"action0","left":4200.3335,"top":0.1})"},
    };
    for (const auto& [at, expected] : cases) {
        // SetPosition overwrites the last case's position, and the picture name stays "action0",
        // so only left and top change between the expected texts.
        board.SetPosition(board.picBuf[0], at.first, at.second);
        EXPECT_EQ(ElementJson(board[board.picBuf[0]]).dump(), expected);
    }
}

// A const default Board checks the starting layout: picture elements dump pic, left and top, and
// caption elements dump only their text.
TEST(ScriptOutput, PicturesGiveTheirPictureAndTextElementsTheirCaption) {
    const Board board;
    // An element with no picture still gets a "pic" key, holding an empty string, next to its
    // position.
    EXPECT_EQ(ElementJson(board[board.picTitle]).dump(), R"({"pic":"","left":0,"top":0})");
    EXPECT_EQ(ElementJson(board[board.Picture2]).dump(), R"({"pic":"","left":-120,"top":8160})");
    EXPECT_EQ(ElementJson(board[board.imgFieldSelect[2]]).dump(),
              R"({"pic":"frame","left":0,"top":0})");
    EXPECT_EQ(ElementJson(board[board.cmdEnd]).dump(), R"({"text":"終　了"})");
    EXPECT_EQ(ElementJson(board[board.lblCard[3]]).dump(), R"({"text":"99"})");
    EXPECT_EQ(ElementJson(board[board.Find("Label5", 34)]).dump(), R"({"text":"pt :"})");
}

// Hiding a container does not hide what lies on it; each element is listed by its own visible
// flag.
TEST(ScriptOutput, ListsElementsByTheirOwnFlagInScreenOrder) {
    Board board;
    board.Hide(board.picTitle);
    board.Hide(board.picCard[20]);
    const Json elements = VisibleElementsJson(board);
    EXPECT_FALSE(elements.contains("picTitle"));
    EXPECT_FALSE(elements.contains("picCard(20)"));
    // The frame and the title's children keep their own flags under a hidden container.
    EXPECT_TRUE(elements.contains("imgFieldSelect(0)"));
    EXPECT_TRUE(elements.contains("cmdStart"));

    std::vector<std::string> keys;
    // The key order must equal the board's order of visible elements, so the output object keeps
    // insertion order rather than sorting its keys.
    for (const auto& item : elements.items()) keys.push_back(item.key());
    std::vector<std::string> shown;
    for (const Element& e : board.Elements())
        if (e.visible) shown.push_back(e.name);
    EXPECT_EQ(keys, shown);
}

TEST(ScriptOutput, StateLineWritesEveryKeyInOrder) {
    Board board;
    board.SetCaption(board.lblFoot, "あなたのターンです。");
    GameState state;
    state.phase = PhaseYourTurn;
    // chosenTarget dumps five entries, so the value set at index 4 shows last.
    state.chosenTarget[4] = 3;
    ScriptEvent event;
    event.text = "+5 pool";
    event.line = 12;
    const std::vector<VirtualHost::Message> messages = {{"Nibblewick", "You win!"}};
    const Json line = StateLine(event, 5230, state, board, messages);

    std::vector<std::string> keys;
    for (const auto& item : line.items()) keys.push_back(item.key());
    const std::vector<std::string> expected = {
        "event",        "line",      "t",         "phase",     "currentPlayer", "pickCount",
        "deckPos",      "abortFlag", "cardCount", "keepMark",  "deck",          "chosenTarget",
        "chosenAction", "fieldPlan", "cpuTarget", "cpuAction", "status",        "messages",
        "elements"};
    EXPECT_EQ(keys, expected);
    // rfind at position 0 is a prefix test; PhaseYourTurn is written as the number 4.
    EXPECT_EQ(line.dump().rfind(R"({"event":"+5 pool","line":12,"t":5230,"phase":4,)", 0), 0u);
    EXPECT_EQ(line["deck"].size(), 100u);
    EXPECT_EQ(line["chosenTarget"].dump(), "[0,0,0,0,3]");
    // The status value is the lblFoot caption set above.
    EXPECT_EQ(line["status"], "あなたのターンです。");
    EXPECT_EQ(line["messages"].dump(), R"([{"title":"Nibblewick","text":"You win!"}])");
}

}  // namespace
}  // namespace nibble::script
