// SPDX-License-Identifier: MIT
#include "save/JsonReading.h"

#include <cmath>

namespace nibble {

bool JsonReader::Fail(std::string reason) {
    // The first reason wins and later ones are dropped. The result is always false, so callers can
    // write "return Fail(...)".
    if (refusal_.empty()) refusal_ = std::move(reason);
    return false;
}

std::optional<Json> JsonReader::Document(std::string_view text, const JsonDocumentKind& kind,
                                         int& version) {
    const std::string what(kind.what);
    // The size is checked before any parsing.
    if (text.size() > kind.maxBytes) {
        Fail("the file is too large to be a " + what);
        return std::nullopt;
    }
    bool tooDeep = false;
    // Values deeper than maxDepth are discarded by the parser. The flag records that this
    // happened, since the rest of the document may still parse whole.
    const Json::parser_callback_t depthLimit = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > kind.maxDepth) tooDeep = true;
        return depth <= kind.maxDepth;
    };
    // With exceptions off, a parse error gives a discarded value instead of throwing.
    Json json = Json::parse(text.begin(), text.end(), depthLimit, /*allow_exceptions=*/false);
    // Checked before is_discarded, so a too-deep file gets that reason.
    if (tooDeep) {
        Fail("the file nests deeper than a " + what);
        return std::nullopt;
    }
    if (json.is_discarded()) {
        Fail("the file is not whole JSON text (not JSON, broken or cut off)");
        return std::nullopt;
    }
    const std::string notOurs = "the file is not a " + what + " of Nibblewick";
    if (!json.is_object()) {
        Fail(notOurs + ": it is not an object");
        return std::nullopt;
    }
    const auto format = json.find("format");
    // "format" must be a string equal to the kind's format exactly.
    if (format == json.end() || !format->is_string() ||
        format->get_ref<const std::string&>() != kind.format) {
        Fail(notOurs);
        return std::nullopt;
    }
    const auto written = json.find("version");
    // The version must be an integer of at least 1; floats and strings are refused.
    if (written == json.end() || !written->is_number_integer() || written->get<int64_t>() < 1) {
        Fail("the " + what + " has no version this game knows");
        return std::nullopt;
    }
    // Unsigned versions beyond int64_t read as negative and are refused above.
    if (written->get<int64_t>() > kind.newestVersion) {
        Fail("the " + what + " was written by a newer version of the game (format " +
             std::to_string(written->get<int64_t>()) + ")");
        return std::nullopt;
    }
    // Fits in int, since it lies in 1..newestVersion.
    version = static_cast<int>(written->get<int64_t>());
    return json;
}

bool JsonReader::WholeNumber(const Json& value, const std::string& name, int64_t lo, int64_t hi,
                             int64_t& out) {
    // After an earlier fault nothing is read and out is left unchanged.
    if (!Ok()) return false;
    // The parser holds a non-negative integer as unsigned, so most values take this branch. A
    // negative hi refuses every one of them.
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (hi < 0 || v > static_cast<uint64_t>(hi) ||
            static_cast<int64_t>(v) < lo)  // hi >= 0 here, so v fits when it is not above hi
            return Fail(name + " is out of range");
        out = static_cast<int64_t>(v);
        return true;
    }
    // Floats, even 2.0, are refused rather than rounded.
    if (!value.is_number_integer()) return Fail(name + " is not a whole number");
    const auto v = value.get<int64_t>();
    if (v < lo || v > hi) return Fail(name + " is out of range");
    out = v;
    return true;
}

std::string CountWord(std::size_t n) {
    static constexpr const char* kWords[] = {"none", "one",   "two",   "three", "four", "five",
                                             "six",  "seven", "eight", "nine",  "ten"};
    // Words cover 0..10; from 11 up, digits are written, as in "25".
    return n < std::size(kWords) ? kWords[n] : std::to_string(n);
}

JsonFields::JsonFields(JsonReader& reader, const Json& object, std::string where)
    : reader_(reader), object_(object), where_(std::move(where)) {
    // After this refusal every member read returns nothing, because Ok() is false.
    if (!object_.is_object()) Fail((where_.empty() ? "the file" : where_) + " is not an object");
}

std::string JsonFields::Name(std::string_view key) const {
    // For example, where "games[2]" and key "when" give "games[2].when".
    return where_.empty() ? std::string(key) : where_ + "." + std::string(key);
}

const Json* JsonFields::Member(std::string_view key) {
    if (!Ok()) return nullptr;
    const auto found = object_.find(key);
    if (found == object_.end()) {
        Fail(Name(key) + " is missing");
        return nullptr;
    }
    return &*found;
}

const Json* JsonFields::Optional(std::string_view key) {
    if (!Ok()) return nullptr;
    const auto found = object_.find(key);
    // A null member is treated as absent, with no refusal.
    return found == object_.end() || found->is_null() ? nullptr : &*found;
}

bool JsonFields::Flag(std::string_view key, bool& out) {
    const Json* value = Member(key);
    if (value == nullptr) return false;
    if (!value->is_boolean()) return Fail(Name(key) + " is not true or false");
    out = value->get<bool>();
    return true;
}

bool JsonFields::Text(std::string_view key, std::string& out) {
    const Json* value = Member(key);
    if (value == nullptr) return false;
    if (!value->is_string()) return Fail(Name(key) + " is not a text");
    out = value->get<std::string>();
    return true;
}

bool JsonFields::Real(std::string_view key, double most, double& out) {
    const Json* value = Member(key);
    if (value == nullptr) return false;
    if (!value->is_number()) return Fail(Name(key) + " is not a number");
    const double v = value->get<double>();
    // most bounds the absolute value, so the range is -most..most.
    if (!std::isfinite(v) || std::abs(v) > most) return Fail(Name(key) + " is out of range");
    out = v;
    return true;
}

const Json* JsonFields::List(std::string_view key, std::size_t most) {
    const Json* value = Member(key);
    if (value == nullptr) return nullptr;
    // An over-long list gets the same refusal as a non-list, for example "games is not a list of
    // at most 100".
    if (!value->is_array() || value->size() > most) {
        Fail(Name(key) + " is not a list of at most " + CountWord(most));
        return nullptr;
    }
    return value;
}

}  // namespace nibble
