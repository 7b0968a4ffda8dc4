// SPDX-License-Identifier: MIT
#include "save/SavedGame.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/Clickable.h"
#include "screen/Board.h"

namespace nibble {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kFormat = "nibblewick-saved-game";

template <typename T, std::size_t N>
Json Numbers(const std::array<T, N>& values) {
    Json array = Json::array();
    for (T value : values) array.push_back(value);
    return array;
}

// A whole position is written as a whole number; any other as the float it is.
Json Position(float value) {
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
    if (random.kind == RandomState::Kind::Fixed)
        return Json{{"kind", "fixed"}, {"consumed", random.consumed}};
    return Json{{"kind", "twister"},
                {"next", random.twister.next},
                {"words", Numbers(random.twister.words)}};
}

// Reading: each step names what it could not use, and the first such reason is the refusal.
class Reader {
public:
    const std::string& Refusal() const { return refusal_; }
    bool Fail(std::string reason) {
        if (refusal_.empty()) refusal_ = std::move(reason);
        return false;
    }

    const Json* Member(const Json& object, const char* key) {
        if (!object.is_object()) {
            Fail(std::string("no object holds \"") + key + "\"");
            return nullptr;
        }
        const auto found = object.find(key);
        if (found == object.end()) {
            Fail(std::string("\"") + key + "\" is missing");
            return nullptr;
        }
        return &*found;
    }

    template <typename T>
    bool Whole(const Json& object, const char* key, int64_t lo, int64_t hi, T& out) {
        const Json* value = Member(object, key);
        if (value == nullptr) return false;
        return WholeValue(*value, key, lo, hi, out);
    }

    template <typename T>
    bool WholeValue(const Json& value, const std::string& what, int64_t lo, int64_t hi, T& out) {
        if (value.is_number_unsigned()) {
            const auto v = value.get<uint64_t>();
            if (v > static_cast<uint64_t>(hi)) return Fail(what + " is out of range");
            out = static_cast<T>(v);
            return true;
        }
        if (!value.is_number_integer()) return Fail(what + " is not a whole number");
        const auto v = value.get<int64_t>();
        if (v < lo || v > hi) return Fail(what + " is out of range");
        out = static_cast<T>(v);
        return true;
    }

    template <typename T, std::size_t N>
    bool Wholes(const Json& object, const char* key, int64_t lo, int64_t hi,
                std::array<T, N>& out) {
        const Json* value = Member(object, key);
        if (value == nullptr) return false;
        if (!value->is_array() || value->size() != N)
            return Fail(std::string("\"") + key + "\" is not a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i)
            if (!WholeValue((*value)[i], std::string(key) + "[" + std::to_string(i) + "]", lo, hi,
                            out[i]))
                return false;
        return true;
    }

    bool Position(const Json& object, const char* key, const std::string& name, float& out) {
        const Json* value = Member(object, key);
        if (value == nullptr) return false;
        if (!value->is_number()) return Fail(name + "'s " + key + " is not a number");
        const double v = value->get<double>();
        // Finite and within a float; the game's check judges the place itself.
        if (!std::isfinite(v) || std::abs(v) > 1e30)
            return Fail(name + "'s " + key + " is out of range");
        out = static_cast<float>(v);
        return true;
    }

    bool State(const Json& json, GameState& s) {
        constexpr int64_t lo = INT16_MIN;
        constexpr int64_t hi = INT16_MAX;
        return Whole(json, "currentPlayer", 0, kPlayers - 1, s.currentPlayer) &&
               Whole(json, "pickCount", 0, kPlayers - 1, s.pickCount) &&
               Whole(json, "phase", lo, hi, s.phase) &&
               Wholes(json, "cardCount", lo, hi, s.cardCount) &&
               Wholes(json, "keepMark", lo, hi, s.keepMark) &&
               Wholes(json, "deck", lo, hi, s.deck) && Whole(json, "deckPos", lo, hi, s.deckPos) &&
               Wholes(json, "chosenTarget", lo, hi, s.chosenTarget) &&
               Wholes(json, "chosenAction", lo, hi, s.chosenAction) &&
               Whole(json, "abortFlag", lo, hi, s.abortFlag) &&
               Wholes(json, "fieldPlan", lo, hi, s.fieldPlan) &&
               Wholes(json, "cpuAction", lo, hi, s.cpuAction) &&
               Wholes(json, "cpuTarget", lo, hi, s.cpuTarget);
    }

    bool Table(const Json& json, std::vector<ElementLook>& looks) {
        const Board layout;
        const auto elements = layout.Elements();
        if (!json.is_array() || json.size() != elements.size())
            return Fail("the table does not list the " + std::to_string(elements.size()) +
                        " elements of the window");
        looks.resize(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const Json& entry = json[i];
            const std::string& name = elements[i].name;
            ElementLook& look = looks[i];
            const Json* named = Member(entry, "name");
            if (named == nullptr) return false;
            if (!named->is_string() || named->get_ref<const std::string&>() != name)
                return Fail("the table lists another element where " + name + " belongs");
            const Json* visible = Member(entry, "visible");
            const Json* pic = Member(entry, "pic");
            const Json* text = Member(entry, "text");
            if (visible == nullptr || pic == nullptr || text == nullptr) return false;
            if (!visible->is_boolean()) return Fail(name + "'s \"visible\" is not true or false");
            look.visible = visible->get<bool>();
            if (!pic->is_string() ||
                !PictureNamed(pic->get_ref<const std::string&>(), look.picture))
                return Fail(name + " shows no known picture");
            if (!text->is_string()) return Fail(name + "'s \"text\" is not a text");
            look.caption = text->get<std::string>();
            if (!Position(entry, "left", name, look.left) ||
                !Position(entry, "top", name, look.top))
                return false;
        }
        return true;
    }

    bool Random(const Json& json, RandomState& random) {
        const Json* kind = Member(json, "kind");
        if (kind == nullptr) return false;
        if (*kind == "fixed") {
            random.kind = RandomState::Kind::Fixed;
            return Whole(json, "consumed", 0, INT64_MAX, random.consumed);
        }
        if (*kind != "twister") return Fail("the random source is of no known kind");
        random.kind = RandomState::Kind::Twister;
        return Whole(json, "next", 0, Twister::kWords, random.twister.next) &&
               Wholes(json, "words", 0, UINT32_MAX, random.twister.words);
    }

private:
    static bool PictureNamed(const std::string& name, Picture& out) {
        for (int i = 0; i < kPictureCount; ++i) {
            const auto picture = static_cast<Picture>(i);
            if (PictureName(picture) == name) {
                out = picture;
                return true;
            }
        }
        return false;
    }

    std::string refusal_;
};

// The element of that name if it takes a click in the game saved, or kNoElement.
ElementId FocusNamed(const Json& name, const GameSnapshot& snapshot) {
    if (!name.is_string()) return kNoElement;
    Board board;
    for (std::size_t i = 0; i < snapshot.elements.size(); ++i) {
        const auto id = static_cast<ElementId>(i);
        board.SetVisible(id, snapshot.elements[i].visible);
    }
    for (ElementId id : ClickableElements(snapshot.state, board))
        if (board[id].name == name.get_ref<const std::string&>()) return id;
    return kNoElement;
}

// Nothing of ours nests deeper than a list inside an object inside the top.
constexpr int kMaxDepth = 4;

SavedGameReading Read(std::string_view text) {
    SavedGameReading reading;
    if (text.size() > kSavedGameMaxBytes) {
        reading.refusal = "the file is too large to be a saved game";
        return reading;
    }
    bool tooDeep = false;
    const Json::parser_callback_t depthLimit = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return depth <= kMaxDepth;
    };
    const Json json = Json::parse(text.begin(), text.end(), depthLimit, /*allow_exceptions=*/false);
    if (tooDeep) {
        reading.refusal = "the file nests deeper than a saved game";
        return reading;
    }
    if (json.is_discarded()) {
        reading.refusal = "the file is not whole JSON text (broken or cut off)";
        return reading;
    }
    Reader r;
    const Json* format = json.is_object() ? r.Member(json, "format") : nullptr;
    if (format == nullptr || *format != kFormat) {
        reading.refusal = "the file is not a saved game of Nibblewick";
        return reading;
    }
    const Json* version = r.Member(json, "version");
    if (version == nullptr || !version->is_number_integer() || version->get<int64_t>() < 1) {
        reading.refusal = "the saved game has no version this game knows";
        return reading;
    }
    if (version->get<int64_t>() > kSavedGameVersion) {
        reading.refusal = "the saved game was written by a newer version of the game (format " +
                          std::to_string(version->get<int64_t>()) + ")";
        return reading;
    }
    GameSnapshot snapshot;
    const Json* state = r.Member(json, "state");
    const Json* table = r.Member(json, "table");
    const Json* random = r.Member(json, "random");
    if (state == nullptr || table == nullptr || random == nullptr ||
        !r.State(*state, snapshot.state) || !r.Table(*table, snapshot.elements) ||
        !r.Random(*random, snapshot.random)) {
        reading.refusal = "the saved game cannot be read: " + r.Refusal();
        return reading;
    }
    // The deal number came later than the first saved games; without it the game has none.
    if (json.contains("deal")) {
        if (!r.Whole(json, "deal", 0, UINT32_MAX, snapshot.deal.number)) {
            reading.refusal = "the saved game cannot be read: " + r.Refusal();
            return reading;
        }
        snapshot.deal.numbered = true;
    }
    if (const auto fault = CheckSnapshot(snapshot)) {
        reading.refusal = "the saved game is not one that play could reach: " + *fault;
        return reading;
    }
    if (const auto found = json.find("focus"); found != json.end() && !found->is_null()) {
        reading.focus = FocusNamed(*found, snapshot);
        if (reading.focus == kNoElement) {
            reading.refusal = "the keyboard focus lies on nothing that takes a click";
            return reading;
        }
    }
    reading.snapshot = std::move(snapshot);
    return reading;
}

}  // namespace

std::string SavedGameToJson(const GameSnapshot& snapshot, ElementId focus) {
    const Board layout;
    Json json{{"format", kFormat},
              {"version", kSavedGameVersion},
              {"state", StateJson(snapshot.state)},
              {"table", TableJson(snapshot.elements, layout)},
              {"random", RandomJson(snapshot.random)}};
    if (snapshot.deal.numbered) json["deal"] = snapshot.deal.number;
    if (focus >= 0 && static_cast<std::size_t>(focus) < layout.Elements().size())
        json["focus"] = layout[focus].name;
    return json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

SavedGameReading SavedGameFromJson(std::string_view text) noexcept {
    try {
        return Read(text);
    } catch (const std::exception& e) {
        // Only running out of memory is left to end up here.
        SavedGameReading reading;
        reading.refusal = std::string("the saved game cannot be read: ") + e.what();
        return reading;
    }
}

}  // namespace nibble
