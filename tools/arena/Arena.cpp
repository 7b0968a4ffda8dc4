// SPDX-License-Identifier: MIT
#include "tools/arena/Arena.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "host/VirtualHost.h"
#include "rules/Scoring.h"
#include "save/GameRecord.h"
#include "strategy/FixedPolicy.h"
#include "strategy/Review.h"
#include "strategy/RolloutPolicy.h"
#include "strategy/SeatEngine.h"

namespace nibble::arena {

namespace {

// The whole text must be an integer in [lo, hi]: "12x" fails because used stops short of the end.
// std::stoll throws on non-numbers and on values beyond long long, and both are caught as false.
bool ReadInt(const std::string& text, long long lo, long long hi, long long& value) {
    try {
        std::size_t used = 0;
        value = std::stoll(text, &used);
        return used == text.size() && value >= lo && value <= hi;
    } catch (const std::exception&) {
        return false;
    }
}

// Nearest-rank quantile that sorts the caller's vector in place, taking index ceil(q*n)-1. For
// n=20 and q=0.95 that is ceil(19)-1=18, the 19th smallest; for n=5 and q=0.5 it is ceil(2.5)-1=2,
// the middle one. An empty vector gives 0.
double Quantile(std::vector<double>& values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

// Names accepted by --you; any other text gives nullopt, and the option is refused.
std::optional<YouPlayer> YouPlayerNamed(std::string_view name) {
    if (name == "engine") return YouPlayer::Engine;
    if (name == "fixed") return YouPlayer::Fixed;
    if (name == "classic") return YouPlayer::Classic;
    return std::nullopt;
}

// Inverse of YouPlayerNamed; Engine falls out of the switch to "engine".
std::string_view YouPlayerName(YouPlayer you) {
    switch (you) {
        case YouPlayer::Fixed:
            return "fixed";
        case YouPlayer::Classic:
            return "classic";
        case YouPlayer::Engine:
            break;
    }
    return "engine";
}

}  // namespace

// Every option takes exactly one value and pairs are read in order, so a repeated option keeps its
// last value. An unknown name or a value that fails its check gives "cannot use NAME VALUE".
std::optional<ArenaOptions> ParseArena(const std::vector<std::string>& args, std::string& error) {
    ArenaOptions o;
    bool playoutsGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // A name left without a value at the end of the arguments is refused.
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        long long n = 0;
        if (name == "--games" && ReadInt(value, 1, 10000000, n)) {
            o.games = static_cast<int>(n);
        } else if (name == "--seed" && ReadInt(value, 0, 4294967295LL, n)) {
            o.seed = static_cast<uint32_t>(n);
        } else if (name == "--you" && YouPlayerNamed(value)) {
            o.you = *YouPlayerNamed(value);
        } else if (name == "--playouts" && ReadInt(value, 1, 1000000, n)) {
            o.engine.samples = static_cast<int>(n);
            playoutsGiven = true;
        } else if (name == "--budget-ms" && ReadInt(value, 1, 600000, n)) {
            o.engine.budgetMs = static_cast<double>(n);
            if (!playoutsGiven) o.engine.samples = 0;
        } else if (name == "--threads" && ReadInt(value, 1, 256, n)) {
            o.engine.threads = static_cast<int>(n);
        } else if (name == "--progress" && ReadInt(value, 0, 10000000, n)) {
            o.progressEvery = static_cast<int>(n);
        } else if (name == "--records" && !value.empty()) {
            o.recordsDir = value;
        } else if (name == "--review" && !value.empty()) {
            o.reviewFile = value;
        } else if (name == "--opponents" && LevelNamed(value)) {
            for (int p = 1; p < kPlayers; ++p) o.levels[p] = *LevelNamed(value);
        } else if ((name == "--com1" || name == "--com2" || name == "--com3") &&
                   LevelNamed(value)) {
            // The seat comes from the last character of the name: "--com2" sets levels[2].
            o.levels[name.back() - '0'] = *LevelNamed(value);
        } else {
            error = "cannot use " + name + " " + value;
            return std::nullopt;
        }
    }
    return o;
}

// Puts the seed in the high 32 bits and the game number in the low 32, then xor-shift and multiply
// rounds fold all 64 bits into the 32-bit result, so each (seed, game) pair gets its own number.
uint32_t DealOfArenaGame(uint32_t seed, int game) {
    uint64_t x =
        (static_cast<uint64_t>(seed) << 32 | static_cast<uint32_t>(game)) + 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return static_cast<uint32_t>(x ^ (x >> 31));
}

ArenaResult RunArena(const ArenaOptions& o) {
    ArenaResult result;
    VirtualHost host;
    const bool recording = !o.recordsDir.empty();
    // Without records, one generator seeded once deals every game, as always;
    // with them, each game is dealt from its own number.
    std::unique_ptr<RandomSource> rng;
    // When recording, each deal is chosen through ChooseNextDeal, and the game's own generator is
    // a ClockRandom.
    if (recording)
        rng = std::make_unique<ClockRandom>();
    else
        rng = std::make_unique<SeededRandom>(o.seed);
    // Errors from create_directories only add to the message; success is judged by is_directory
    // afterwards, so a folder that already exists passes.
    if (recording) {
        std::error_code error;
        std::filesystem::create_directories(o.recordsDir, error);
        if (!std::filesystem::is_directory(o.recordsDir)) {
            result.recordsFault = "cannot make the folder " + o.recordsDir +
                                  (error ? ": " + error.message() : std::string());
            return result;
        }
    }
    Game game(host, *rng);
    game.SetUnwatched(true);
    int kept = 0;
    // Each record reaching the recorder is written to its own file, numbered from 1 in order. The
    // first write failure is kept in recordsFault, and the game loop stops before the next game.
    GameRecorder recorder([&](const GameRecord& record) {
        char name[32];
        // With %05d the seventh record goes to "/game-00007.txt".
        std::snprintf(name, sizeof name, "/game-%05d.txt", ++kept);
        std::ofstream file(o.recordsDir + name);
        file << RecordLine(record) << '\n';
        file.close();
        if (!file && result.recordsFault.empty())
            result.recordsFault = "cannot write " + o.recordsDir + name;
    });
    if (recording) game.SetEvents(&recorder);
    game.SetLevels(o.levels);
    std::optional<strategy::EngineSeats> strongSeats;
    // The human's seat by the computers' rules draws its chances apart from the game's.
    SeededRandom classicYou(o.seed ^ 0x9e3779b9u);
    // One Game plays every game: the first starts with cmdStart, and each later one with cmdOk
    // from the game-over screen.
    game.Form_Load();
    for (int g = 0; g < o.games && result.recordsFault.empty(); ++g) {
        // The Strong seats think with the engine's settings, seeded game by game;
        // when the games are recorded, as the table's Strong computers do, so
        // that each record replays to the same game.
        strategy::EngineSettings seatSettings = o.engine;
        // The seed takes bits 40 and up, and the game number bits 16 and up. For seed 1 and game 3
        // the result is 0x10000030000.
        seatSettings.seed =
            (static_cast<uint64_t>(o.seed) << 40) ^ (static_cast<uint64_t>(g) << 16);
        // When recording, StrongSeatSettings replaces the engine settings and the seed just made.
        if (recording) seatSettings = strategy::StrongSeatSettings();
        strongSeats.emplace(seatSettings);
        game.SetSeatPlayer(&*strongSeats);
        // The deal is chosen before the click that starts the game.
        if (recording) game.ChooseNextDeal(DealOfArenaGame(o.seed, g));
        game.Click(g == 0 ? game.Screen().cmdStart : game.Screen().cmdOk);
        int decision = 0;
        // Each pass makes one move for the human's seat. Fixed and Classic moves are not timed, so
        // decisionMs holds engine decisions only.
        while (game.State().phase != PhaseGameOver) {
            if (o.you == YouPlayer::Fixed) {
                strategy::Play(game, strategy::FixedMove(game));
                continue;
            }
            if (o.you == YouPlayer::Classic) {
                strategy::Play(game, strategy::RolloutMove(game, classicYou));
                continue;
            }
            const auto start = std::chrono::steady_clock::now();
            // With a fixed number of samples the engine decides as play for me
            // does, its seed made from the view alone, so that the review of the
            // game at the same samples finds every decision its best. A time
            // budget gives each decision a seed of its own.
            strategy::EngineSettings settings = o.engine;
            // Only in budget mode (samples <= 0) does the seed change per decision, with the
            // decision counter in the low bits. With fixed samples the seed in o.engine stays as
            // given.
            if (settings.samples <= 0)
                settings.seed = (static_cast<uint64_t>(o.seed) << 40) ^
                                (static_cast<uint64_t>(g) << 16) ^ static_cast<uint64_t>(decision);
            ++decision;
            // The time recorded covers both ViewOf and Decide.
            const strategy::Decision d = strategy::Decide(strategy::ViewOf(game), settings);
            result.decisionMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            // When the engine returns no moves, the fixed player's move is played instead.
            if (d.moves.empty())
                strategy::Play(game, strategy::FixedMove(game));
            else
                Apply(game, d.best);
        }
        host.TakeMessages();
        const auto& rows = game.State().cardCount;
        std::array<int, kPlayers> scores{};
        // Scores come from the final cardCount rows.
        for (int p = 0; p < kPlayers; ++p) scores[p] = ScoreOf(rows, p);
        const int best = *std::max_element(scores.begin(), scores.end());
        const auto winners = std::count(scores.begin(), scores.end(), best);
        for (int p = 0; p < kPlayers; ++p) {
            SeatTally& t = result.seats[p];
            t.score += scores[p];
            // sole is counted only when exactly one seat has the top score; otherwise every tied
            // seat gets shared. For scores 10, 12, 12, 5, seats 1 and 2 each get shared and no
            // seat gets sole.
            if (scores[p] == best) ++(winners == 1 ? t.sole : t.shared);
        }
        // Every progressEvery games a full report for the games so far goes to stderr.
        if (o.progressEvery > 0 && (g + 1) % o.progressEvery == 0) {
            // The report so far, as if the run had asked for these games only.
            ArenaOptions sofar = o;
            sofar.games = g + 1;
            std::fputs(Report(sofar, result).c_str(), stderr);
        }
    }
    return result;
}

ArenaReview RunReview(const ArenaOptions& o) {
    ArenaReview out;
    std::ifstream file(o.reviewFile);
    if (!file) {
        out.refusal = "cannot read " + o.reviewFile;
        return out;
    }
    std::stringstream text;
    // The whole file is read as text and parsed as one record line.
    text << file.rdbuf();
    const RecordReading read = ReadRecordLine(text.str());
    if (!read.record) {
        out.refusal = read.refusal;
        return out;
    }
    strategy::ReviewSettings settings;
    // A --playouts value overrides the review's default samples; with none given, ReviewSettings
    // keeps its own. The seed is taken straight from --seed.
    if (o.engine.samples > 0) settings.samples = o.engine.samples;
    settings.seed = o.seed;
    settings.threads = o.engine.threads;
    const strategy::Review review = strategy::ReviewRecord(*read.record, settings);
    if (!review.refusal.empty())
        out.refusal = review.refusal;
    else
        out.lines = strategy::ReviewLines(review);
    return out;
}

// The result is taken by value because Quantile sorts decisionMs in place.
std::string Report(const ArenaOptions& o, ArenaResult r) {
    static constexpr const char* kSeats[4] = {"You", "Com1", "Com2", "Com3"};
    std::string out;
    char line[160];
    std::snprintf(line, sizeof line, "games %d\nseed %u\nyou %s\n", o.games, o.seed,
                  std::string(YouPlayerName(o.you)).c_str());
    out += line;
    // The levels line appears only when some computer is not Classic.
    if (!AllClassic(o.levels)) {
        out += "levels";
        for (int p = 1; p < kPlayers; ++p)
            out += std::string(" ") + kSeats[p] + " " + std::string(LevelName(o.levels[p]));
        out += "\n";
    }
    // Rates are divided by o.games, which is why progress reports pass g+1 in place of the
    // requested count.
    const double n = o.games;
    for (int p = 0; p < kPlayers; ++p) {
        const SeatTally& t = r.seats[p];
        const double sole = t.sole / n;
        // Normal-approximation 95% half-width for the sole-win rate. For sole 0.25 and n 100:
        // sqrt(0.25*0.75/100) ≈ 0.0433, and ×1.96 ≈ 0.085.
        const double ci = 1.96 * std::sqrt(sole * (1 - sole) / n);
        std::snprintf(line, sizeof line,
                      "seat %s sole %.3f shared %.3f ci95 %.3f mean_score %.1f\n", kSeats[p], sole,
                      t.shared / n, ci, static_cast<double>(t.score) / n);
        out += line;
    }
    // With no engine decisions, both timings print as 0.0.
    std::snprintf(line, sizeof line, "decision_ms median %.1f p95 %.1f\n",
                  Quantile(r.decisionMs, 0.5), Quantile(r.decisionMs, 0.95));
    out += line;
    return out;
}

}  // namespace nibble::arena
