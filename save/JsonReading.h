// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace nibble {

// Every file of the game is read as this JSON: members keep the order they were
// written in, so what is written back reads the same.
using Json = nlohmann::ordered_json;

// What one kind of document may be, before it is read at all.
struct JsonDocumentKind {
    std::string_view format;  // the "format" member it names itself by
    std::string_view what;    // for the player: "saved game", "statistics file"
    int newestVersion = 1;    // the newest "version" this game reads
    std::size_t maxBytes = 1 << 20;
    int maxDepth = 4;  // the top object is depth 1
};

// The one way the game's files are read. Trusts nothing: a reading keeps the
// first fault it finds as its refusal, a sentence for the player naming the
// member at fault by its path ("games.started is missing",
// "state.deckPos is out of range"), and every read after a fault changes nothing
// and returns false. Nothing in it throws but running out of memory, which
// ReadJsonDocument turns into a refusal too.
class JsonReader {
public:
    bool Ok() const { return refusal_.empty(); }
    const std::string& Refusal() const { return refusal_; }
    // Keeps `reason` unless a fault came first; always false.
    bool Fail(std::string reason);

    // The document's JSON, the version of its format it was written in, or a
    // refusal: too large, nested too deep, not whole JSON, another format, or a
    // version this game does not know.
    std::optional<Json> Document(std::string_view text, const JsonDocumentKind& kind, int& version);

    // A whole number lo..hi (an unsigned one too); `name` names it in a refusal.
    template <typename T>
    bool Whole(const Json& value, const std::string& name, int64_t lo, int64_t hi, T& out) {
        int64_t v = 0;
        if (!WholeNumber(value, name, lo, hi, v)) return false;
        out = static_cast<T>(v);
        return true;
    }

private:
    bool WholeNumber(const Json& value, const std::string& name, int64_t lo, int64_t hi,
                     int64_t& out);
    std::string refusal_;
};

// A count as a refusal says it: "three", "25".
std::string CountWord(std::size_t n);

// One JSON object being read by a JsonReader: its members are named
// "where.key" in a refusal ("key" alone at the top, where `where` is empty).
class JsonFields {
public:
    // Refuses at once when `object` is no object.
    JsonFields(JsonReader& reader, const Json& object, std::string where);

    bool Ok() const { return reader_.Ok(); }
    bool Fail(std::string reason) { return reader_.Fail(std::move(reason)); }
    std::string Name(std::string_view key) const;

    // The member, or nothing and "where.key is missing".
    const Json* Member(std::string_view key);
    // The member if it is there and not null, without a refusal when it is not.
    const Json* Optional(std::string_view key);

    template <typename T>
    bool Whole(std::string_view key, int64_t lo, int64_t hi, T& out) {
        const Json* value = Member(key);
        return value != nullptr && reader_.Whole(*value, Name(key), lo, hi, out);
    }

    // A list of exactly N whole numbers lo..hi.
    template <typename T, std::size_t N>
    bool Wholes(std::string_view key, int64_t lo, int64_t hi, std::array<T, N>& out) {
        const Json* value = Member(key);
        if (value == nullptr) return false;
        if (!value->is_array() || value->size() != N)
            return Fail(Name(key) + " is not a list of " + CountWord(N));
        for (std::size_t i = 0; i < N; ++i)
            if (!reader_.Whole((*value)[i], Name(key) + "[" + std::to_string(i) + "]", lo, hi,
                               out[i]))
                return false;
        return true;
    }

    bool Flag(std::string_view key, bool& out);
    bool Text(std::string_view key, std::string& out);
    // A finite number of at most `most` either side of 0.
    bool Real(std::string_view key, double most, double& out);
    // A list of at most `most` entries.
    const Json* List(std::string_view key, std::size_t most);

private:
    JsonReader& reader_;
    const Json& object_;
    std::string where_;
};

// Reads a whole document with `read`, which reads the checked JSON with the
// reader; any exception left (only running out of memory) becomes the refusal.
// Returns the reader's refusal, empty when the document was read.
template <typename Read>
std::string ReadJsonDocument(std::string_view text, const JsonDocumentKind& kind,
                             Read&& read) noexcept {
    JsonReader reader;
    try {
        int version = 0;
        if (const std::optional<Json> json = reader.Document(text, kind, version))
            read(reader, *json, version);
    } catch (const std::exception& e) {
        reader.Fail("the " + std::string(kind.what) + " cannot be read: " + e.what());
    }
    return reader.Refusal();
}

}  // namespace nibble
