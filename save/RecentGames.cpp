// SPDX-License-Identifier: MIT
#include "save/RecentGames.h"

#include "save/JsonReading.h"

namespace nibble {

namespace {

constexpr std::string_view kFormat = "nibblewick-game-records";
// The most bytes the "when" text may have.
constexpr std::size_t kMostWhen = 64;

// Depth 3 allows the top object, the games list and one game object.
constexpr JsonDocumentKind kRecordsFile{.format = kFormat,
                                        .what = "game records file",
                                        .newestVersion = RecentGames::kVersion,
                                        .maxBytes = RecentGames::kMaxBytes,
                                        .maxDepth = 3};

Json GameJson(const KeptGame& game) {
    return Json{
        {"record", RecordLine(game.record)}, {"practice", game.practice}, {"when", game.when}};
}

std::optional<KeptGame> ReadGame(JsonReader& r, const Json& json, const std::string& where) {
    JsonFields f(r, json, where);
    KeptGame game;
    std::string line;
    // Reading stops at the first member missing or of the wrong type.
    if (!f.Text("record", line) || !f.Flag("practice", game.practice) || !f.Text("when", game.when))
        return std::nullopt;
    if (game.when.size() > kMostWhen) {
        f.Fail(f.Name("when") + " is too long");
        return std::nullopt;
    }
    // A record line that does not read refuses the whole file, and its reason is nested in the
    // message.
    RecordReading reading = ReadRecordLine(line);
    if (!reading.record) {
        f.Fail(f.Name("record") + " does not read: " + reading.refusal);
        return std::nullopt;
    }
    game.record = std::move(*reading.record);
    return game;
}

void Read(JsonReader& r, const Json& json, RecentGames& out) {
    JsonFields top(r, json, "");
    if (const Json* games = top.List("games", RecentGames::kMostGames)) {
        for (std::size_t i = 0; i < games->size(); ++i) {
            auto game = ReadGame(r, (*games)[i], "games[" + std::to_string(i) + "]");
            // The first bad game stops reading. The games read before it are dropped with the rest
            // when ReadRecentGames sees the refusal.
            if (!game) return;
            out.games.push_back(std::move(*game));
        }
    }
    // "playing" must be present (Member refuses it when missing) but may be null, meaning no game
    // is on the table.
    if (const Json* playing = top.Member("playing"); playing != nullptr && !playing->is_null()) {
        auto game = ReadGame(r, *playing, "playing");
        if (!game) return;
        // The game on the table must be unfinished; a record with scores here is refused.
        if (game->record.scores) {
            r.Fail("playing is a game that has ended");
            return;
        }
        out.playing = std::move(game);
    }
}

}  // namespace

void RecentGames::Keep(KeptGame game) {
    games.push_back(std::move(game));
    // Only one game is added at a time, so erasing the oldest keeps the list at kMostGames.
    if (games.size() > kMostGames) games.erase(games.begin());
}

std::string WriteRecentGames(const RecentGames& recent) {
    Json games = Json::array();
    for (const KeptGame& game : recent.games) games.push_back(GameJson(game));
    const Json out{{"format", kFormat},
                   {"version", RecentGames::kVersion},
                   {"games", games},
                   {"playing", recent.playing ? GameJson(*recent.playing) : Json()}};
    // Indents by one space and ends with a line break.
    return out.dump(1) + "\n";
}

RecentGamesReading ReadRecentGames(std::string_view text) noexcept {
    RecentGames games;
    std::string refusal = ReadJsonDocument(
        text, kRecordsFile, [&](JsonReader& r, const Json& json, int) { Read(r, json, games); });
    // On a refusal no games are returned, not even those read before the fault.
    if (!refusal.empty()) return {std::nullopt, std::move(refusal)};
    return {std::move(games), {}};
}

}  // namespace nibble
