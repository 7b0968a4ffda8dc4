// SPDX-License-Identifier: MIT
// The saved game's text: what is written reads back as the same game, and
// anything else is refused with its reason.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/Clickable.h"
#include "game/Game.h"
#include "host/VirtualHost.h"
#include "save/SavedGame.h"
#include "tools/sim/Autoplayer.h"

namespace nibble {
namespace {

// Every rest of a seeded game played by the fixed player, up to "Re Start".
std::vector<GameSnapshot> RestsOfAGame(uint32_t seed) {
    // Plays one seeded game with the Autoplayer, taking a snapshot before each of its steps, so
    // the list starts at the first rest after the start click and ends at the last rest before
    // Generation leaves 1.
    VirtualHost host;
    SeededRandom rng(seed);
    Game game(host, rng);
    Autoplayer player(game);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    std::vector<GameSnapshot> rests;
    while (game.Generation() == 1) {
        rests.push_back(game.Snapshot());
        player.Step();
    }
    return rests;
}

// Reads the text and checks that the reading holds either a snapshot or a refusal, never both or
// neither, then returns the refusal, which is empty on success.
std::string Refusal(std::string_view text) {
    const SavedGameReading reading = ReadSavedGame(text);
    EXPECT_EQ(reading.snapshot.has_value(), reading.refusal.empty());
    return reading.refusal;
}

TEST(SavedGames, ReadBackAsTheSameGameAtEveryRest) {
    for (const GameSnapshot& rest : RestsOfAGame(2026)) {
        // Each rest must survive writing and reading unchanged, and writing what was read must
        // give the very same text, so a game has only one written form.
        const std::string text = WriteSavedGame(rest);
        const SavedGameReading reading = ReadSavedGame(text);
        ASSERT_TRUE(reading.snapshot) << reading.refusal;
        ASSERT_TRUE(*reading.snapshot == rest) << "phase " << rest.state.phase;
        EXPECT_EQ(WriteSavedGame(*reading.snapshot), text);
    }
    // A fixed list of values keeps how many were used.
    GameSnapshot fixed = RestsOfAGame(9).front();
    // A FixedRandom state has no twister words, only its count of values used; 1234 must come back
    // as written.
    fixed.random = {.kind = RandomState::Kind::Fixed, .twister = {}, .consumed = 1234};
    const SavedGameReading reading = ReadSavedGame(WriteSavedGame(fixed));
    ASSERT_TRUE(reading.snapshot) << reading.refusal;
    EXPECT_EQ(reading.snapshot->random, fixed.random);
}

// The keyboard focus is kept on an element that takes a click in the game saved.
TEST(SavedGames, KeepTheKeyboardFocus) {
    std::set<int16_t> phases;
    for (const GameSnapshot& rest : RestsOfAGame(4)) {
        if (!phases.insert(rest.state.phase).second) continue;  // one rest of each phase
        // A board carrying the rest's element visibility, so ClickableElements sees what the saved
        // game shows in that phase.
        Board board;
        for (std::size_t i = 0; i < rest.elements.size(); ++i)
            board.SetVisible(static_cast<ElementId>(i), rest.elements[i].visible);
        const std::vector<ElementId> clickable = ClickableElements(rest.state, board);
        ASSERT_FALSE(clickable.empty());
        // The first and last clickable elements, each written as the focus, both read back as that
        // focus.
        for (ElementId focus : {clickable.front(), clickable.back()}) {
            const SavedGameReading reading = ReadSavedGame(WriteSavedGame(rest, focus));
            ASSERT_TRUE(reading.snapshot) << reading.refusal;
            EXPECT_EQ(reading.focus, focus);
        }
        // Written without a focus, the reading gives kNoElement; Picture1 given as the focus is
        // refused with a reason mentioning the keyboard focus.
        EXPECT_EQ(ReadSavedGame(WriteSavedGame(rest)).focus, kNoElement);
        EXPECT_NE(Refusal(WriteSavedGame(rest, board.Picture1)).find("keyboard focus"),
                  std::string::npos);
    }
}

TEST(SavedGames, AreRefusedWithTheirReason) {
    // The sixth rest of seed 4's game is the valid text that every case edits; at throws if the
    // game has fewer rests.
    const GameSnapshot rest = RestsOfAGame(4).at(5);
    const std::string good = WriteSavedGame(rest);
    // Replaces the first occurrence of from, failing the test if it is absent. Edits such as
    // turning "deckPos": into "deckPos":"1", "x": keep the document whole JSON, since the old
    // value moves to a new key x, so only the check under test can refuse it.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // The first entry of a list given another value.
    const auto firstOf = [&](std::string_view list, std::string_view value) {
        std::string text = good;
        const std::size_t open = text.find(std::string("\"") + std::string(list) + "\":[");
        EXPECT_NE(open, std::string::npos) << list;
        const std::size_t from = text.find('[', open) + 1;
        return text.replace(from, text.find(',', from) - from, value);
    };
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // Cases run from broken text through wrong shapes and ranges to well-formed games that play
    // could not reach; the edited deck value is 3 or 4, whichever differs from the real first
    // card, so that edit always changes the deck.
    const Case cases[] = {
        {"nothing", "", "not whole JSON"},
        {"garbage",
         "\x7f"
         "ELF\x02\x01",
         "not whole JSON"},
        {"cut off", good.substr(0, good.size() / 2), "not whole JSON"},
        {"another document", R"({"format":"other", "version":1})", "not a saved game"},
        {"a list", "[1, 2, 3]", "not a saved game"},
        {"deep nesting", std::string(5000, '[') + std::string(5000, ']'), "nests deeper"},
        {"too large", std::string(kSavedGameMaxBytes + 1, ' '), "too large"},
        {"a newer version", replaced("\"version\":1", "\"version\":2"), "newer version"},
        {"no version", replaced("\"version\":1", "\"version\":\"1\""), "no version"},
        {"version 0", replaced("\"version\":1", "\"version\":0"), "no version"},
        {"a missing part", replaced("\"random\"", "\"chance\""), "random is missing"},
        {"a count as text", replaced("\"deckPos\":", "\"deckPos\":\"1\", \"x\":"),
         "deckPos is not a whole number"},
        {"a fraction", replaced("\"deckPos\":", "\"deckPos\":0.5, \"x\":"),
         "deckPos is not a whole number"},
        {"a count past 16 bits", replaced("\"deckPos\":", "\"deckPos\":40000, \"x\":"),
         "deckPos is out of range"},
        {"a short list", replaced("\"cardCount\":[", "\"cardCount\":[1], \"x\":["),
         "not a list of 25"},
        {"a seat past the table", replaced("\"currentPlayer\":0", "\"currentPlayer\":7"),
         "currentPlayer is out of range"},
        {"an element out of order", replaced("\"name\":\"picTitle\"", "\"name\":\"cmdOk\""),
         "another element where picTitle"},
        {"an unknown picture", replaced("\"pic\":\"title\"", "\"pic\":\"portrait\""),
         "no known picture"},
        {"a flag as a number", replaced("\"visible\":false", "\"visible\":0"), "not true or false"},
        {"a place as text", replaced("\"left\":3000", "\"left\":\"3000\""), "not a number"},
        {"a place past a float", replaced("\"left\":3000", "\"left\":1e300"), "out of range"},
        {"another random source", replaced("\"kind\":\"twister\"", "\"kind\":\"dice\""),
         "no known kind"},
        {"a word past 32 bits", firstOf("words", "4294967296"), "words[0] is out of range"},
        {"a negative word", firstOf("words", "-1"), "words[0] is out of range"},
        {"the title over the table", replaced("\"visible\":false", "\"visible\":true"),
         "not one that play could reach: the title covers the table"},
        {"a longer deck", replaced("\"deck\":[", "\"deck\":[4,"), "not a list of 100"},
        {"a twister past its block", replaced("\"next\":", "\"next\":625,\"x\":"),
         "next is out of range"},
        {"an edited deck", firstOf("deck", rest.state.deck[0] == 4 ? "3" : "4"),
         "not one that play could reach: the deck holds"},
        {"an edited count", firstOf("cardCount", "19"), "not one that play could reach"},
        {"an unknown level", firstOf("levels", "\"hard\""), "levels[0] is no known level"},
        {"a level as a number", firstOf("levels", "2"), "levels[0] is no known level"},
        {"too few levels", replaced("\"levels\":[\"classic\",", "\"levels\":["),
         "levels is not a list of the three computers' levels"},
    };
    // A case passes when its reason appears anywhere in the refusal, so each reason is only a
    // fragment of the full message.
    for (const Case& c : cases) {
        const std::string refusal = Refusal(c.text);
        EXPECT_NE(refusal.find(c.reason), std::string::npos)
            << c.what << ": refused with \"" << refusal << "\"";
    }
}

}  // namespace
}  // namespace nibble
