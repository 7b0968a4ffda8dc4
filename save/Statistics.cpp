// SPDX-License-Identifier: MIT
#include "save/Statistics.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <variant>

#include "model/GameState.h"

namespace nibble {

using nlohmann::json;

namespace {

constexpr std::string_view kFormat = "nibblewick-statistics";
// Far beyond any lifetime of play, and far from overflowing a sum.
constexpr int64_t kMostGames = int64_t{1} << 40;

}  // namespace

void Statistics::Abandon() {
    GameTally& tally = Tally();
    ++tally.abandoned;
    tally.treatsCalled += current.treatsCalled;
    tally.cardsSnatched += current.cardsSnatched;
    tally.cardsLost += current.cardsLost;
    tally.currentStreak = 0;  // leaving a game never keeps a streak alive
    current = {};
}

void Statistics::StartGame() {
    if (current.playing) Abandon();
    current = {};
    current.playing = true;
    ++plain.started;
}

void Statistics::LeaveGame() {
    if (current.playing) Abandon();
}

void Statistics::MarkHelped() {
    if (!current.playing || current.helped) return;
    --plain.started;
    ++helped.started;
    current.helped = true;
}

void Statistics::TreatCalled(int caller) {
    if (current.playing && caller == 0) ++current.treatsCalled;
}

void Statistics::Snatched(int from, int to, int count) {
    if (!current.playing || count <= 0) return;
    if (to == 0) current.cardsSnatched += count;
    if (from == 0) current.cardsLost += count;
}

void Statistics::EndGame(const std::array<int16_t, 4>& scores) {
    if (!current.playing) return;  // its start was never seen, or it was left already
    GameTally& tally = Tally();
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
    recent.push_back({scores, current.helped});
    if (recent.size() > kRecentGames) recent.erase(recent.begin());
    current = {};
}

// ---- JSON ----

namespace {

json TallyJson(const GameTally& t) {
    return json{{"started", t.started},
                {"finished", t.finished},
                {"abandoned", t.abandoned},
                {"soleWins", t.soleWins},
                {"sharedWins", t.sharedWins},
                {"currentStreak", t.currentStreak},
                {"longestStreak", t.longestStreak},
                {"scoreSum", t.scoreSum},
                {"bestScore", t.bestScore},
                {"treatsCalled", t.treatsCalled},
                {"cardsSnatched", t.cardsSnatched},
                {"cardsLost", t.cardsLost},
                {"seatWins", t.seatWins}};
}

// Reads fields of one object, remembering the first fault.
class Fields {
public:
    Fields(const json& object, std::string where, std::string& refusal)
        : object_(object), where_(std::move(where)), refusal_(refusal) {
        if (!object_.is_object()) Refuse(where_ + " is not an object");
    }

    bool Ok() const { return refusal_.empty(); }
    void Refuse(const std::string& why) {
        if (refusal_.empty()) refusal_ = why;
    }

    const json* Field(const char* name) {
        if (!Ok()) return nullptr;
        const auto it = object_.find(name);
        if (it == object_.end()) {
            Refuse(where_ + "." + name + " is missing");
            return nullptr;
        }
        return &*it;
    }

    int64_t Count(const char* name, int64_t most = kMostGames) {
        const json* value = Field(name);
        return value == nullptr ? 0 : Number(*value, where_ + "." + name, most);
    }

    int64_t Number(const json& value, const std::string& what, int64_t most) {
        if (!value.is_number_integer()) {
            Refuse(what + " is not a whole number");
            return 0;
        }
        // Unsigned values beyond int64_t read as negative and are refused with them.
        const auto n = value.get<int64_t>();
        if (n < 0 || n > most) {
            Refuse(what + " is out of range");
            return 0;
        }
        return n;
    }

    bool Flag(const char* name) {
        const json* value = Field(name);
        if (value == nullptr) return false;
        if (!value->is_boolean()) {
            Refuse(where_ + "." + name + " is not true or false");
            return false;
        }
        return value->get<bool>();
    }

    const json& Object() const { return object_; }

private:
    const json& object_;
    std::string where_;
    std::string& refusal_;
};

GameTally ReadTally(const json& object, const std::string& where, std::string& refusal) {
    Fields f(object, where, refusal);
    GameTally t;
    t.started = f.Count("started");
    t.finished = f.Count("finished");
    t.abandoned = f.Count("abandoned");
    t.soleWins = f.Count("soleWins");
    t.sharedWins = f.Count("sharedWins");
    t.currentStreak = f.Count("currentStreak");
    t.longestStreak = f.Count("longestStreak");
    t.scoreSum = f.Count("scoreSum", kMostGames * Statistics::kMostScore);
    t.bestScore = f.Count("bestScore", Statistics::kMostScore);
    t.treatsCalled = f.Count("treatsCalled");
    t.cardsSnatched = f.Count("cardsSnatched");
    t.cardsLost = f.Count("cardsLost");
    if (const json* seats = f.Field("seatWins")) {
        if (!seats->is_array() || seats->size() != 3) {
            f.Refuse(where + ".seatWins is not a list of three");
        } else {
            for (int i = 0; i < 3; ++i)
                t.seatWins[i] = f.Number((*seats)[i], where + ".seatWins", kMostGames);
        }
    }
    if (!f.Ok()) return t;

    // What games could have produced.
    if (t.finished + t.abandoned > t.started)
        f.Refuse(where + ": more games ended than were started");
    else if (t.Wins() > t.finished)
        f.Refuse(where + ": more wins than finished games");
    else if (t.longestStreak > t.Wins() || t.currentStreak > t.longestStreak)
        f.Refuse(where + ": the winning streaks do not fit the wins");
    else if (t.scoreSum > t.finished * Statistics::kMostScore || t.bestScore > t.scoreSum)
        f.Refuse(where + ": the scores do not fit the finished games");
    else if (std::any_of(t.seatWins.begin(), t.seatWins.end(),
                         [&](int64_t w) { return w > t.finished; }))
        f.Refuse(where + ": a computer won more games than were finished");
    return t;
}

}  // namespace

std::string WriteStatistics(const Statistics& s) {
    json recent = json::array();
    for (const FinalScores& game : s.recent)
        recent.push_back(json{{"scores", game.scores}, {"helped", game.helped}});
    const json out{{"format", kFormat},
                   {"version", Statistics::kVersion},
                   {"games", TallyJson(s.plain)},
                   {"helpedGames", TallyJson(s.helped)},
                   {"recent", recent},
                   {"current",
                    {{"playing", s.current.playing},
                     {"helped", s.current.helped},
                     {"treatsCalled", s.current.treatsCalled},
                     {"cardsSnatched", s.current.cardsSnatched},
                     {"cardsLost", s.current.cardsLost}}}};
    return out.dump(2) + "\n";
}

StatisticsRead ReadStatistics(std::string_view text) {
    StatisticsRead result;
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return {std::nullopt, "not JSON"};
    std::string refusal;
    Fields top(root, "statistics", refusal);
    if (const json* format = top.Field("format");
        format != nullptr && (!format->is_string() || format->get<std::string>() != kFormat))
        top.Refuse("not a statistics file");
    const int64_t version = top.Count("version", 1'000'000);
    if (top.Ok() && version != Statistics::kVersion)
        top.Refuse(version > Statistics::kVersion ? "written by a newer version of the game"
                                                  : "an unknown version");
    Statistics s;
    if (const json* games = top.Field("games")) s.plain = ReadTally(*games, "games", refusal);
    if (const json* games = top.Field("helpedGames"))
        s.helped = ReadTally(*games, "helpedGames", refusal);
    if (const json* recent = top.Field("recent")) {
        if (!recent->is_array() || recent->size() > Statistics::kRecentGames) {
            top.Refuse("recent is not a list of at most " +
                       std::to_string(Statistics::kRecentGames) + " games");
        } else {
            for (const json& game : *recent) {
                Fields g(game, "recent game", refusal);
                FinalScores scores;
                if (const json* list = g.Field("scores")) {
                    if (!list->is_array() || list->size() != 4) {
                        g.Refuse("a recent game's scores are not four");
                    } else {
                        for (int i = 0; i < 4; ++i)
                            scores.scores[i] = static_cast<int16_t>(
                                g.Number((*list)[i], "a recent score", Statistics::kMostScore));
                    }
                }
                scores.helped = g.Flag("helped");
                if (!g.Ok()) break;
                s.recent.push_back(scores);
            }
        }
    }
    if (const json* current = top.Field("current")) {
        Fields c(*current, "current", refusal);
        s.current.playing = c.Flag("playing");
        s.current.helped = c.Flag("helped");
        s.current.treatsCalled = c.Count("treatsCalled");
        s.current.cardsSnatched = c.Count("cardsSnatched");
        s.current.cardsLost = c.Count("cardsLost");
        if (c.Ok() && !s.current.playing && !(s.current == GameUnderWay{}))
            c.Refuse("current: tallies of a game that is not being played");
        if (c.Ok() && s.current.playing) {
            const GameTally& tally = s.current.helped ? s.helped : s.plain;
            if (tally.finished + tally.abandoned >= tally.started)
                c.Refuse("current: a game under way that was never started");
        }
    }
    if (!refusal.empty()) return {std::nullopt, refusal};
    const auto finished = [&](bool helpedGames) {
        return std::count_if(s.recent.begin(), s.recent.end(),
                             [&](const FinalScores& g) { return g.helped == helpedGames; });
    };
    if (finished(false) > s.plain.finished || finished(true) > s.helped.finished)
        return {std::nullopt, "recent: more games than were finished"};
    result.statistics = std::move(s);
    return result;
}

// ---- the recorder ----

void StatisticsRecorder::Tell(const Fact& told) {
    if (std::holds_alternative<fact::DealBegun>(told)) {
        statistics_.StartGame();
    } else if (std::holds_alternative<fact::TitleShown>(told)) {
        if (!statistics_.current.playing) return;
        statistics_.LeaveGame();
    } else if (const auto* status = std::get_if<fact::StatusShown>(&told)) {
        // The player's treat phase counts as it is resolved (the status names its
        // caller), so a call left for the title before then does not count.
        if (status->phase != PhaseTreating || status->player != 0) return;
        statistics_.TreatCalled(0);
    } else if (const auto* snatch = std::get_if<fact::CardsSnatched>(&told)) {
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
