// SPDX-License-Identifier: MIT
#include "save/Statistics.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "model/GameState.h"
#include "save/JsonReading.h"

namespace nibble {

namespace {

// Format tag that ReadStatistics requires through kStatisticsFile.
constexpr std::string_view kFormat = "nibblewick-statistics";
// Far beyond any lifetime of play, and far from overflowing a sum.
constexpr int64_t kMostGames = int64_t{1} << 40;

}  // namespace

// Folds the game's running counts into the tally it was counted in, counts it abandoned and breaks
// the streak. Its score is never added, since only finished games have one. The game is then
// cleared, so it cannot be counted twice.
void Statistics::Abandon(GameUnderWay& game) {
    GameTally& tally = TallyOf(game);
    ++tally.abandoned;
    tally.treatsCalled += game.treatsCalled;
    tally.cardsSnatched += game.cardsSnatched;
    tally.cardsLost += game.cardsLost;
    tally.currentStreak = 0;  // leaving a game never keeps a streak alive
    game = {};
}

void Statistics::SetAside() {
    if (!current.playing) return;
    // Only one game can be set aside: an older one still there is abandoned into its own tally
    // before it is replaced.
    if (setAside.playing) Abandon(setAside);
    setAside = std::exchange(current, {});
}

void Statistics::TakeUpSetAside() {
    if (!setAside.playing) return;
    // The game under way is abandoned first, so the game taken up replaces it without losing its
    // counts.
    if (current.playing) Abandon();
    current = std::exchange(setAside, {});
}

void Statistics::StartGame(const SeatLevels& levels) {
    if (current.playing) Abandon();
    current = {};
    current.playing = true;
    // All-Classic games keep an empty levels string and count in plain or helped. Other games keep
    // the three letters of Com1 to Com3, which pick their table in levelTables.
    if (!AllClassic(levels)) {
        const auto letters = LevelLetters(levels);
        current.levels.assign(letters.data(), 3);
    }
    // Counted as started at once, in the tally chosen by levels alone: plain, or the levels'
    // table.
    ++Tally().started;
}

void Statistics::LeaveGame() {
    if (current.playing) Abandon();
}

void Statistics::MarkHelped() {
    if (!current.playing || current.helped) return;
    // Only a plain game moves its start from plain to helped. Practice games and level-table games
    // count helped and unhelped games together, so their start stays where it is.
    if (!current.practice && current.levels.empty()) {
        --plain.started;
        ++helped.started;
    }
    current.helped = true;
}

void Statistics::MarkPractice() {
    if (!current.playing || current.practice) return;
    // The start is taken from the tally chosen before practice is set; setting practice first
    // would decrement the practice tally itself.
    --Tally().started;
    ++practice.started;
    current.practice = true;
}

void Statistics::TreatCalled(int caller) {
    // Only the human's calls (seat 0) are counted.
    if (current.playing && caller == 0) ++current.treatsCalled;
}

void Statistics::Snatched(int from, int to, int count) {
    if (!current.playing || count <= 0) return;
    // A snatch between two computers changes neither count; a count of zero or less is ignored.
    if (to == 0) current.cardsSnatched += count;
    if (from == 0) current.cardsLost += count;
}

void Statistics::EndGame(const std::array<int16_t, 4>& scores) {
    if (!current.playing) return;  // its start was never seen, or it was left already
    GameTally& tally = Tally();
    // The player wins when seat 0 holds the best score. For example, scores {30,30,20,20} give
    // best 30 and two winners: sharedWins and the streak rise, and seatWins[0] counts Com1's
    // share.
    const int16_t best = *std::max_element(scores.begin(), scores.end());
    const auto winners = std::count(scores.begin(), scores.end(), best);
    ++tally.finished;
    tally.scoreSum += scores[0];
    tally.bestScore = std::max<int64_t>(tally.bestScore, scores[0]);
    tally.treatsCalled += current.treatsCalled;
    tally.cardsSnatched += current.cardsSnatched;
    tally.cardsLost += current.cardsLost;
    if (scores[0] == best) {
        ++(winners == 1 ? tally.soleWins : tally.sharedWins);
        ++tally.currentStreak;
        tally.longestStreak = std::max(tally.longestStreak, tally.currentStreak);
    } else {
        tally.currentStreak = 0;
    }
    for (int seat = 1; seat < 4; ++seat)
        if (scores[seat] == best) ++tally.seatWins[seat - 1];
    recent.push_back({scores, current.helped, current.practice, current.levels});
    // Keeps at most kRecentGames entries by dropping the oldest.
    if (recent.size() > kRecentGames) recent.erase(recent.begin());
    current = {};
}

void Statistics::Reset() {
    // Games under way survive the reset and are counted as started again in the fresh tallies.
    // This keeps finished + abandoned + under way within started, which ReadStatistics checks.
    const GameUnderWay playing = current;
    const GameUnderWay aside = setAside;
    *this = Statistics{};
    current = playing;
    setAside = aside;
    if (current.playing) ++Tally().started;
    if (setAside.playing) ++TallyOf(setAside).started;
}

// ---- JSON ----

namespace {

// Members are written in the order the statistics files have always had them.
Json TallyJson(const GameTally& t) {
    return Json{{"abandoned", t.abandoned},         {"bestScore", t.bestScore},
                {"cardsLost", t.cardsLost},         {"cardsSnatched", t.cardsSnatched},
                {"currentStreak", t.currentStreak}, {"finished", t.finished},
                {"longestStreak", t.longestStreak}, {"scoreSum", t.scoreSum},
                {"seatWins", t.seatWins},           {"sharedWins", t.sharedWins},
                {"soleWins", t.soleWins},           {"started", t.started},
                {"treatsCalled", t.treatsCalled}};
}

// Each field's failure is recorded in the reader, and the partial tally is returned anyway.
// Callers learn of a failure only through the reader.
GameTally ReadTally(JsonReader& r, const Json& object, const std::string& where) {
    JsonFields f(r, object, where);
    GameTally t;
    f.Whole("started", 0, kMostGames, t.started);
    f.Whole("finished", 0, kMostGames, t.finished);
    f.Whole("abandoned", 0, kMostGames, t.abandoned);
    f.Whole("soleWins", 0, kMostGames, t.soleWins);
    f.Whole("sharedWins", 0, kMostGames, t.sharedWins);
    f.Whole("currentStreak", 0, kMostGames, t.currentStreak);
    f.Whole("longestStreak", 0, kMostGames, t.longestStreak);
    f.Whole("scoreSum", 0, kMostGames * Statistics::kMostScore, t.scoreSum);
    f.Whole("bestScore", 0, Statistics::kMostScore, t.bestScore);
    f.Whole("treatsCalled", 0, kMostGames, t.treatsCalled);
    f.Whole("cardsSnatched", 0, kMostGames, t.cardsSnatched);
    f.Whole("cardsLost", 0, kMostGames, t.cardsLost);
    f.Wholes("seatWins", 0, kMostGames, t.seatWins);
    // The cross-checks run only on fields that all read, so their message never hides a field's
    // own reason. For example, started 5, finished 3 and abandoned 3 are refused because 6 games
    // ended.
    if (!f.Ok()) return t;

    // What games could have produced.
    if (t.finished + t.abandoned > t.started)
        f.Fail(where + ": more games ended than were started");
    else if (t.Wins() > t.finished)
        f.Fail(where + ": more wins than finished games");
    else if (t.longestStreak > t.Wins() || t.currentStreak > t.longestStreak)
        f.Fail(where + ": the winning streaks do not fit the wins");
    else if (t.scoreSum > t.finished * Statistics::kMostScore || t.bestScore > t.scoreSum)
        f.Fail(where + ": the scores do not fit the finished games");
    else if (std::any_of(t.seatWins.begin(), t.seatWins.end(),
                         [&](int64_t w) { return w > t.finished; }))
        f.Fail(where + ": a computer won more games than were finished");
    return t;
}

}  // namespace

namespace {

Json UnderWayJson(const GameUnderWay& game) {
    return {{"cardsLost", game.cardsLost},
            {"cardsSnatched", game.cardsSnatched},
            {"helped", game.helped},
            {"levels", game.levels},
            {"playing", game.playing},
            {"practice", game.practice},
            {"treatsCalled", game.treatsCalled}};
}

}  // namespace

// Recent games, the fixed tallies and one tally per table of levels are written, keyed by their
// letters.
std::string WriteStatistics(const Statistics& s) {
    Json recent = Json::array();
    for (const FinalScores& game : s.recent)
        recent.push_back(Json{{"helped", game.helped},
                              {"levels", game.levels},
                              {"scores", game.scores},
                              {"practice", game.practice}});
    Json levelTables = Json::object();
    for (const auto& [levels, tally] : s.levelTables) levelTables[levels] = TallyJson(tally);
    Json out{{"current", UnderWayJson(s.current)},
             {"format", kFormat},
             {"games", TallyJson(s.plain)},
             {"helpedGames", TallyJson(s.helped)},
             {"levelTables", levelTables},
             {"practiceGames", TallyJson(s.practice)},
             {"recent", recent},
             {"version", Statistics::kVersion}};
    // Only while there is one: files without a game set aside stay as they were.
    if (s.setAside.playing) out["setAside"] = UnderWayJson(s.setAside);
    // Written indented, one member per line.
    return out.dump(2) + "\n";
}

namespace {

// Statistics files are refused above 1 MiB or nested deeper than four levels.
constexpr JsonDocumentKind kStatisticsFile{.format = kFormat,
                                           .what = "statistics file",
                                           .newestVersion = Statistics::kVersion,
                                           .maxBytes = 1 << 20,
                                           .maxDepth = 4};

// A table of levels as the statistics name it: three letters, not all Classic.
bool IsLevelTable(const std::string& levels) {
    // An empty string stands for all-Classic computers. "CCC" is refused because all-Classic games
    // are always kept with the empty string, so no game could have produced it.
    return levels.empty() ||
           (levels.size() == 3 &&
            std::ranges::all_of(levels, [](char c) { return LevelOfLetter(c).has_value(); }) &&
            levels != "CCC");
}

// Version 1 knew no practice games: they read as none; versions before 3 knew
// no levels: every game was against the Classic computers.
void Read(JsonReader& r, const Json& root, int version, Statistics& s) {
    JsonFields top(r, root, "");
    const bool practiceKnown = version >= 2;
    const bool levelsKnown = version >= 3;
    // Missing required members are recorded as failures in the reader by top.Member and simply
    // skipped here.
    if (levelsKnown)
        if (const Json* tables = top.Member("levelTables")) {
            if (!tables->is_object()) {
                r.Fail("levelTables is not an object");
                return;
            }
            for (const auto& [levels, tally] : tables->items()) {
                // An empty key is refused here even though IsLevelTable accepts it, because an
                // empty key would name the all-Classic games, which are never a table.
                if (levels.empty() || !IsLevelTable(levels)) {
                    r.Fail("levelTables: no table of levels is named " + levels);
                    return;
                }
                s.levelTables[levels] = ReadTally(r, tally, "levelTables." + levels);
            }
        }
    if (const Json* games = top.Member("games")) s.plain = ReadTally(r, *games, "games");
    if (const Json* games = top.Member("helpedGames"))
        s.helped = ReadTally(r, *games, "helpedGames");
    if (practiceKnown)
        if (const Json* games = top.Member("practiceGames"))
            s.practice = ReadTally(r, *games, "practiceGames");
    // At most kRecentGames entries are accepted; each score must lie between 0 and kMostScore.
    if (const Json* recent = top.List("recent", Statistics::kRecentGames)) {
        for (const Json& game : *recent) {
            JsonFields g(r, game, "a recent game");
            FinalScores scores;
            g.Wholes("scores", 0, Statistics::kMostScore, scores.scores);
            g.Flag("helped", scores.helped);
            if (practiceKnown) g.Flag("practice", scores.practice);
            if (levelsKnown) g.Text("levels", scores.levels);
            if (g.Ok() && !IsLevelTable(scores.levels)) g.Fail("a recent game: unknown levels");
            if (!g.Ok()) return;
            s.recent.push_back(scores);
        }
    }
    // Current is required and setAside optional. A game not being played must equal a default
    // GameUnderWay, so leftover counts cannot hide in it.
    const auto readUnderWay = [&](const char* name, GameUnderWay& game, bool needed) {
        const Json* member = needed ? top.Member(name) : top.Optional(name);
        if (member == nullptr) return;
        const std::string where = name;
        JsonFields c(r, *member, name);
        c.Flag("playing", game.playing);
        c.Flag("helped", game.helped);
        if (practiceKnown) c.Flag("practice", game.practice);
        if (levelsKnown) c.Text("levels", game.levels);
        if (c.Ok() && !IsLevelTable(game.levels)) c.Fail(where + ": unknown levels");
        c.Whole("treatsCalled", 0, kMostGames, game.treatsCalled);
        c.Whole("cardsSnatched", 0, kMostGames, game.cardsSnatched);
        c.Whole("cardsLost", 0, kMostGames, game.cardsLost);
        if (c.Ok() && !game.playing && !(game == GameUnderWay{}))
            c.Fail(where + ": tallies of a game that is not being played");
    };
    readUnderWay("current", s.current, true);
    readUnderWay("setAside", s.setAside, false);
    if (!r.Ok()) return;
    // Every game under way was started, and in its own count.
    const GameTally none;
    // Chooses tallies the same way as Statistics::TallyOf but never inserts into the map. A table
    // missing from the file yields none, whose zero starts make any game under way in it fail.
    const auto tallyOf = [&](const GameUnderWay& game) {
        const auto table = s.levelTables.find(game.levels);
        return game.practice          ? &s.practice
               : !game.levels.empty() ? (table == s.levelTables.end() ? &none : &table->second)
               : game.helped          ? &s.helped
                                      : &s.plain;
    };
    for (const GameUnderWay* game : {&s.current, &s.setAside}) {
        if (!game->playing) continue;
        const GameTally* tally = tallyOf(*game);
        // Both games under way count against a tally they share. For example, plain with started
        // 3, finished 1, abandoned 1 and both games plain gives 1+1+2 = 4 > 3, which is refused.
        const int64_t underWay = (s.current.playing && tallyOf(s.current) == tally ? 1 : 0) +
                                 (s.setAside.playing && tallyOf(s.setAside) == tally ? 1 : 0);
        if (tally->finished + tally->abandoned + underWay > tally->started) {
            r.Fail(std::string(game == &s.current ? "current" : "setAside") +
                   ": a game under way that was never started");
            return;
        }
    }
    if (!r.Ok()) return;
    // Counts the recent entries that belong to one tally: practice entries for practice, and
    // all-Classic entries split by helped for the others. Entries of a levels table are not
    // compared.
    const auto tooMany = [&](const GameTally& tally, bool helped, bool practice) {
        return std::count_if(s.recent.begin(), s.recent.end(), [&](const FinalScores& g) {
                   return g.practice == practice && (practice || g.helped == helped) &&
                          (practice || g.levels.empty());
               }) > tally.finished;
    };
    if (tooMany(s.plain, false, false) || tooMany(s.helped, true, false) ||
        tooMany(s.practice, false, true))
        r.Fail("recent: more games than were finished");
}

}  // namespace

StatisticsReading ReadStatistics(std::string_view text) noexcept {
    Statistics s;
    std::string refusal = ReadJsonDocument(
        text, kStatisticsFile,
        [&](JsonReader& r, const Json& json, int version) { Read(r, json, version, s); });
    // A refused file yields no statistics at all, never a partial set.
    if (!refusal.empty()) return {std::nullopt, std::move(refusal)};
    return {std::move(s), {}};
}

// ---- the recorder ----

void StatisticsRecorder::Tell(const Fact& told) {
    // Each handled fact ends in Changed(); a fact with no effect returns before it, so the
    // callback fires only when the statistics may have changed.
    if (const auto* begun = std::get_if<fact::DealBegun>(&told)) {
        statistics_.StartGame(begun->levels);
    } else if (std::holds_alternative<fact::TitleShown>(told)) {
        // With no game under way, the title changes nothing and Changed() is not called.
        if (!statistics_.current.playing) return;
        statistics_.LeaveGame();
    } else if (const auto* status = std::get_if<fact::StatusShown>(&told)) {
        // The player's treat phase counts as it is resolved (the status names its
        // caller), so a call left for the title before then does not count.
        if (status->phase != PhaseTreating || status->player != 0) return;
        statistics_.TreatCalled(0);
    } else if (const auto* snatch = std::get_if<fact::CardsSnatched>(&told)) {
        // Snatches between computers are dropped here, before Snatched sees them.
        if (snatch->from != 0 && snatch->to != 0) return;
        statistics_.Snatched(snatch->from, snatch->to, snatch->count);
    } else if (const auto* ended = std::get_if<fact::GameEnded>(&told)) {
        statistics_.EndGame(ended->scores);
    } else {
        return;
    }
    Changed();
}

}  // namespace nibble
