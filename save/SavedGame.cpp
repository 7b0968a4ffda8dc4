// SPDX-License-Identifier: MIT
#include "save/SavedGame.h"

#include <cmath>

#include "game/Clickable.h"
#include "save/JsonReading.h"
#include "screen/Board.h"

namespace nibble {

namespace {

// Format tag written into every saved game and passed to ReadJsonDocument through kSavedGame, so a
// file of another kind is told apart from a saved game.
constexpr std::string_view kFormat = "nibblewick-saved-game";

// Turns a fixed-size array of numbers into a JSON list in the same order, for the state's arrays
// and the random words.
template <typename T, std::size_t N>
Json Numbers(const std::array<T, N>& values) {
    Json array = Json::array();
    for (T value : values) array.push_back(value);
    return array;
}

// A whole position is written as a whole number; any other as the float it is.
Json Position(float value) {
    // The 1e9 bound keeps the int64_t cast far inside its range. For example, 12.0f is written as
    // 12 and 12.5f as 12.5. An infinite value passes trunc but fails the bound, and NaN fails the
    // equality, so both stay doubles.
    if (std::trunc(value) == value && std::abs(value) < 1e9f) return static_cast<int64_t>(value);
    return static_cast<double>(value);
}

Json StateJson(const GameState& s) {
    return Json{{"currentPlayer", s.currentPlayer},
                {"pickCount", s.pickCount},
                {"phase", s.phase},
                {"cardCount", Numbers(s.cardCount)},
                {"keepMark", Numbers(s.keepMark)},
                {"deck", Numbers(s.deck)},
                {"deckPos", s.deckPos},
                {"chosenTarget", Numbers(s.chosenTarget)},
                {"chosenAction", Numbers(s.chosenAction)},
                {"abortFlag", s.abortFlag},
                {"fieldPlan", Numbers(s.fieldPlan)},
                {"cpuAction", Numbers(s.cpuAction)},
                {"cpuTarget", Numbers(s.cpuTarget)}};
}

// Each look is written with the board's element name at the same index, so a reader can check that
// the table lines up. A look beyond the board's elements gets an empty name.
Json TableJson(const std::vector<ElementLook>& looks, const Board& layout) {
    Json table = Json::array();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const ElementLook& look = looks[i];
        const std::string name =
            i < layout.Elements().size() ? layout.Elements()[i].name : std::string();
        table.push_back(Json{{"name", name},
                             {"visible", look.visible},
                             {"pic", std::string(PictureName(look.picture))},
                             {"left", Position(look.left)},
                             {"top", Position(look.top)},
                             {"text", look.caption}});
    }
    return table;
}

Json RandomJson(const RandomState& random) {
    // A fixed source needs only how many values it has handed out; a twister needs its whole word
    // array and the index of the next word.
    if (random.kind == RandomState::Kind::Fixed)
        return Json{{"kind", "fixed"}, {"consumed", random.consumed}};
    return Json{{"kind", "twister"},
                {"next", random.twister.next},
                {"words", Numbers(random.twister.words)}};
}

// The computers' levels by name, Com1 first.
Json LevelsJson(const SeatLevels& levels) {
    Json names = Json::array();
    // Seat 0 is the human, so only seats 1 to kPlayers-1 are written, as level names.
    for (int p = 1; p < kPlayers; ++p)
        names.push_back(std::string(LevelName(levels[static_cast<std::size_t>(p)])));
    return names;
}

// The saved game's parts, read with the one reader of the game's files.
bool ReadState(JsonFields f, GameState& s) {
    constexpr int64_t lo = INT16_MIN;
    constexpr int64_t hi = INT16_MAX;
    // The && chain stops at the first field that fails, leaving that field's reason in the reader.
    // The two seat indices must name a seat, from 0 to kPlayers-1. Every other field is held only
    // to the int16_t range, because CheckSnapshot judges the values later.
    return f.Whole("currentPlayer", 0, kPlayers - 1, s.currentPlayer) &&
           f.Whole("pickCount", 0, kPlayers - 1, s.pickCount) &&
           f.Whole("phase", lo, hi, s.phase) && f.Wholes("cardCount", lo, hi, s.cardCount) &&
           f.Wholes("keepMark", lo, hi, s.keepMark) && f.Wholes("deck", lo, hi, s.deck) &&
           f.Whole("deckPos", lo, hi, s.deckPos) &&
           f.Wholes("chosenTarget", lo, hi, s.chosenTarget) &&
           f.Wholes("chosenAction", lo, hi, s.chosenAction) &&
           f.Whole("abortFlag", lo, hi, s.abortFlag) &&
           f.Wholes("fieldPlan", lo, hi, s.fieldPlan) &&
           f.Wholes("cpuAction", lo, hi, s.cpuAction) && f.Wholes("cpuTarget", lo, hi, s.cpuTarget);
}

bool PictureNamed(const std::string& name, Picture& out) {
    // Linear search over every Picture value for the one whose name matches. An unknown name
    // leaves out unchanged and returns false.
    for (int i = 0; i < kPictureCount; ++i) {
        const auto picture = static_cast<Picture>(i);
        if (PictureName(picture) == name) {
            out = picture;
            return true;
        }
    }
    return false;
}

bool ReadTable(JsonReader& r, const Json& json, std::vector<ElementLook>& looks) {
    // A default Board supplies the window's elements in their fixed order. The table must list
    // exactly these elements, one look per element, at the same index.
    const Board layout;
    const auto elements = layout.Elements();
    if (!json.is_array() || json.size() != elements.size())
        return r.Fail("the table does not list the " + std::to_string(elements.size()) +
                      " elements of the window");
    looks.resize(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const std::string& name = elements[i].name;
        JsonFields f(r, json[i], name);
        ElementLook& look = looks[i];
        std::string named, pic;
        double left = 0, top = 0;
        if (!f.Text("name", named)) return false;
        // A table with the right count but its elements reordered or renamed is refused here, not
        // read into the wrong elements.
        if (named != name)
            return f.Fail("the table lists another element where " + name + " belongs");
        if (!f.Flag("visible", look.visible) || !f.Text("pic", pic) ||
            !f.Text("text", look.caption))
            return false;
        if (!PictureNamed(pic, look.picture)) return f.Fail(name + " shows no known picture");
        // Finite and within a float; the game's check judges the place itself.
        if (!f.Real("left", 1e30, left) || !f.Real("top", 1e30, top)) return false;
        // Bounded by 1e30, well under the float maximum, so the narrowing cast stays finite.
        look.left = static_cast<float>(left);
        look.top = static_cast<float>(top);
    }
    return true;
}

bool ReadRandom(JsonFields f, RandomState& random) {
    std::string kind;
    if (!f.Text("kind", kind)) return false;
    if (kind == "fixed") {
        random.kind = RandomState::Kind::Fixed;
        // Consumed may be any non-negative int64_t.
        return f.Whole("consumed", 0, INT64_MAX, random.consumed);
    }
    if (kind != "twister") return f.Fail("the random source is of no known kind");
    random.kind = RandomState::Kind::Twister;
    // Next may equal Twister::kWords, one past the last word; words take the full uint32_t range.
    return f.Whole("next", 0, Twister::kWords, random.twister.next) &&
           f.Wholes("words", 0, UINT32_MAX, random.twister.words);
}

bool ReadLevels(JsonReader& r, const Json& json, SeatLevels& levels) {
    if (!json.is_array() || json.size() != kPlayers - 1)
        return r.Fail("levels is not a list of the " + CountWord(kPlayers - 1) +
                      " computers' levels");
    // List entry p-1 holds seat p's level, so Com1 is first. Seat 0's entry in levels is never
    // touched.
    for (int p = 1; p < kPlayers; ++p) {
        const Json& name = json[static_cast<std::size_t>(p - 1)];
        const auto level =
            name.is_string() ? LevelNamed(name.get_ref<const std::string&>()) : std::nullopt;
        if (!level) return r.Fail("levels[" + std::to_string(p - 1) + "] is no known level");
        levels[static_cast<std::size_t>(p)] = *level;
    }
    return true;
}

// The element of that name if it takes a click in the game saved, or kNoElement.
ElementId FocusNamed(const Json& name, const GameSnapshot& snapshot) {
    if (!name.is_string()) return kNoElement;
    // A fresh board is given the saved visibility. ClickableElements can then judge what takes a
    // click in that saved game, not in the default layout.
    Board board;
    for (std::size_t i = 0; i < snapshot.elements.size(); ++i) {
        const auto id = static_cast<ElementId>(i);
        board.SetVisible(id, snapshot.elements[i].visible);
    }
    for (ElementId id : ClickableElements(snapshot.state, board))
        if (board[id].name == name.get_ref<const std::string&>()) return id;
    return kNoElement;
}

constexpr JsonDocumentKind kSavedGame{.format = kFormat,
                                      .what = "saved game",
                                      .newestVersion = kSavedGameVersion,
                                      .maxBytes = kSavedGameMaxBytes,
                                      // Nothing of ours nests deeper than a list inside an
                                      // object inside the top.
                                      .maxDepth = 4};

// Reads the saved-game members into a local snapshot. Only after every part reads, CheckSnapshot
// passes and any focus resolves is the snapshot moved into reading. An early return leaves
// reading.snapshot empty.
void Read(JsonReader& r, const Json& json, SavedGameReading& reading) {
    JsonFields top(r, json, "");
    GameSnapshot snapshot;
    const Json* state = top.Member("state");
    const Json* table = top.Member("table");
    const Json* random = top.Member("random");
    // The deal number came later than the first saved games; without it the game has none.
    const Json* deal = top.Optional("deal");
    // So did the levels; a game saved without them was played against the Classic computers.
    const Json* levels = top.Optional("levels");
    if (state == nullptr || table == nullptr || random == nullptr ||
        !ReadState(JsonFields(r, *state, "state"), snapshot.state) ||
        !ReadTable(r, *table, snapshot.elements) ||
        !ReadRandom(JsonFields(r, *random, "random"), snapshot.random) ||
        (deal != nullptr && !top.Whole("deal", 0, UINT32_MAX, snapshot.deal.number)) ||
        (levels != nullptr && !ReadLevels(r, *levels, snapshot.levels))) {
        // The reader is replaced by a fresh one before failing again, so the reported refusal is
        // the wrapped message carrying the first reason.
        const std::string why = r.Refusal();
        r = JsonReader();
        r.Fail("the saved game cannot be read: " + why);
        return;
    }
    // A game with a deal number is marked as numbered even when salt and chosen are absent. Those
    // two are read only under a deal; without one they are ignored.
    snapshot.deal.numbered = deal != nullptr;
    // The salt and whether the player chose the deal came later still: a game
    // without them ends telling a salt of zeros.
    if (deal != nullptr) {
        std::string salt;
        if (top.Optional("salt") != nullptr) {
            // A salt that is not text fails inside top.Text, which has already recorded the
            // reason.
            if (!top.Text("salt", salt)) return;
            const auto read = SaltFromHex(salt);
            if (!read) {
                r.Fail("salt is not 32 hex digits");
                return;
            }
            snapshot.deal.salt = *read;
        }
        if (top.Optional("chosen") != nullptr && !top.Flag("chosen", snapshot.deal.chosen)) return;
    }
    // Whether the position could be reached by play is judged here, after every field has passed
    // its own range check.
    if (const auto fault = CheckSnapshot(snapshot)) {
        r.Fail("the saved game is not one that play could reach: " + *fault);
        return;
    }
    // Focus is resolved only after the snapshot passes its check, because which elements take a
    // click depends on its state.
    if (const Json* focus = top.Optional("focus")) {
        reading.focus = FocusNamed(*focus, snapshot);
        if (reading.focus == kNoElement) {
            r.Fail("the keyboard focus lies on nothing that takes a click");
            return;
        }
    }
    reading.snapshot = std::move(snapshot);
}

}  // namespace

// Builds the JSON object for a saved game. Deal, salt and chosen appear only for a numbered deal,
// and chosen only when true, while levels are always written.
std::string WriteSavedGame(const GameSnapshot& snapshot, ElementId focus) {
    const Board layout;
    Json json{{"format", kFormat},
              {"version", kSavedGameVersion},
              {"state", StateJson(snapshot.state)},
              {"table", TableJson(snapshot.elements, layout)},
              {"random", RandomJson(snapshot.random)}};
    if (snapshot.deal.numbered) {
        json["deal"] = snapshot.deal.number;
        json["salt"] = SaltHex(snapshot.deal.salt);
        if (snapshot.deal.chosen) json["chosen"] = true;
    }
    json["levels"] = LevelsJson(snapshot.levels);
    // A focus outside the board's elements is left out, so reading the text back gives kNoElement.
    if (focus >= 0 && static_cast<std::size_t>(focus) < layout.Elements().size())
        json["focus"] = layout[focus].name;
    // Dumps on one line; the replace handler puts replacement characters in place of invalid UTF-8
    // in captions rather than throwing.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

SavedGameReading ReadSavedGame(std::string_view text) noexcept {
    SavedGameReading reading;
    reading.refusal = ReadJsonDocument(
        text, kSavedGame, [&](JsonReader& r, const Json& json, int) { Read(r, json, reading); });
    // On refusal the whole reading is rebuilt, so nothing Read filled in before failing is
    // returned alongside the reason.
    if (!reading.refusal.empty()) reading = {.snapshot = {}, .refusal = reading.refusal};
    return reading;
}

}  // namespace nibble
