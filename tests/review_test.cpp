// SPDX-License-Identifier: MIT
#include "strategy/Review.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <sstream>

#include "host/VirtualHost.h"
#include "rules/Scoring.h"
#include "save/RecordReplay.h"
#include "strategy/DealAsEngine.h"
#include "strategy/Moves.h"
#include "strategy/SeatEngine.h"
#include "tools/arena/Arena.h"

namespace nibble::strategy {
namespace {

// A whole game dealt from `deal`, played by a careless player who picks any open
// move; the moves of `opening` first, when given.
GameRecord CarelessGame(uint32_t deal, const std::vector<Move>& opening = {},
                        uint32_t player_seed = 0) {
    VirtualHost host;
    SeededRandom rng(deal);
    Game game(host, rng);
    game.SetUnwatched(true);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    std::mt19937 player(player_seed == 0 ? deal : player_seed);
    GameRecord record;
    record.deal = deal;
    while (game.State().phase != PhaseGameOver) {
        const std::vector<Move> open = MovesOf(ViewOf(game));
        if (open.empty()) break;
        Move chosen = open[player() % open.size()];
        // Drawing mostly, so that the game runs its course.
        if (chosen.what == MoveKind::TreatMe && player() % 3 != 0) chosen = open.front();
        if (record.moves.size() < opening.size()) chosen = opening[record.moves.size()];
        Apply(game, chosen);
        host.TakeMessages();
        record.moves.push_back(chosen);
    }
    std::array<int16_t, 4> scores{};
    for (int p = 0; p < kPlayers; ++p) scores[p] = ScoreOf(game.State().cardCount, p);
    record.scores = scores;
    return record;
}

// What a grader was asked: the view's every count and the engine's settings.
std::vector<int64_t> AskedOf(const HumanView& v, const EngineSettings& e) {
    std::vector<int64_t> asked{static_cast<int64_t>(e.seed),
                               e.samples,
                               v.phase,
                               v.currentPlayer,
                               v.pickCount,
                               v.ownKeep,
                               v.ownTarget,
                               v.ownAction,
                               v.deckPos,
                               static_cast<int64_t>(v.plans),
                               v.planner};
    const auto add = [&](const auto& counts) {
        asked.insert(asked.end(), counts.begin(), counts.end());
    };
    add(v.rows);
    add(v.revealedRows);
    add(v.seen);
    add(v.planField);
    add(v.shownScore);
    add(v.revealedTarget);
    add(v.revealedAction);
    return asked;
}

// A grader that rates the moves open at the rest in the engine's order, each
// 0.10 of sole wins below the one before, and notes what it was asked.
struct StubGrader {
    std::vector<int64_t> asked;
    Decision operator()(const HumanView& view, const EngineSettings& settings) {
        asked = AskedOf(view, settings);
        Decision d;
        d.samples = settings.samples;
        const std::vector<Move> open = MovesOf(view);
        for (std::size_t i = 0; i < open.size(); ++i)
            d.moves.push_back({.move = open[i], .soleWins = 0.9 - 0.10 * static_cast<double>(i)});
        if (!d.moves.empty()) d.best = d.moves.front().move;
        return d;
    }
};

// The grade of a move is its place among the moves the grader rated: the best
// is good, each place below it loses 0.10 of sole wins, and only a rest with a
// single open move is forced.
TEST(Review, GradesTheMoveMadeAgainstTheGradersBest) {
    const GameRecord record = CarelessGame(11);
    const ReviewPlan plan = PlanReview(record);
    ASSERT_TRUE(plan.refusal.empty()) << plan.refusal;
    const std::array<Band, 4> byPlace{Band::Good, Band::Inaccuracy, Band::Mistake, Band::Blunder};
    std::array<int, 5> bands{};
    for (std::size_t i = 0; i < plan.moves.size(); ++i) {
        StubGrader stub;
        const GradedDecision g = GradeDecision(
            plan, i, ReviewSettings{.samples = 7, .seed = 2, .threads = 1}, std::ref(stub));
        const std::vector<Move> open = MovesOf(plan.views[i]);
        ++bands[static_cast<std::size_t>(g.band)];
        EXPECT_EQ(g.made, plan.moves[i]);
        if (open.size() < 2) {
            EXPECT_EQ(g.band, Band::Forced) << i;
            continue;
        }
        const auto place = static_cast<std::size_t>(std::ranges::find(open, g.made) - open.begin());
        ASSERT_LT(place, open.size()) << i;
        EXPECT_EQ(g.best, open.front()) << i;
        EXPECT_DOUBLE_EQ(g.shareBest, 0.9);
        EXPECT_NEAR(g.lost, 0.10 * static_cast<double>(place), 1e-12) << i;
        EXPECT_EQ(g.band, byPlace[std::min<std::size_t>(place, 3)]) << i << " place " << place;
        EXPECT_EQ(g.samples, 7);
    }
    // The careless player's moves fall in the good band and the worst several times.
    EXPECT_GT(bands[static_cast<std::size_t>(Band::Good)], 2);
    EXPECT_GT(bands[static_cast<std::size_t>(Band::Blunder)], 2);
}

// The human's view of a game restored at a rest, as its own table tells it.
HumanView ViewAtRest(const GameSnapshot& rest) {
    VirtualHost host;
    SeededRandom rng(0);
    Game game(host, rng);
    game.SetUnwatched(true);
    if (!game.Restore(rest)) return {};
    return ViewOf(game);
}

// A hidden card changed at the rest: the pool's order reversed and Com1's keep
// card swapped for a card of another kind from the pool.
GameSnapshot WithHiddenCardsChanged(GameSnapshot rest) {
    GameState& s = rest.state;
    std::reverse(s.deck.begin() + s.deckPos, s.deck.end());
    for (int a = 0; a < kKinds; ++a) {
        if (s.keepMark[Cell(1, a)] == 0) continue;
        for (int j = s.deckPos; j < kDeckSize; ++j) {
            const int16_t b = s.deck[j];
            for (int i = 6; i < 12 && b != a; ++i) {
                if (s.deck[i] != a) continue;
                s.deck[i] = b;
                s.deck[j] = static_cast<int16_t>(a);
                s.keepMark[Cell(1, a)] = 0;
                s.keepMark[Cell(1, b)] = 1;
                return rest;
            }
        }
    }
    return rest;
}

// A grade is made on what the player could see at the decision: it stays the
// same, and the grader is asked the same, when the game goes on otherwise after
// the decision (other moves, another end) or when the cards the player could not
// see were others.
TEST(Review, AGradeReadsNeitherTheFutureNorTheHiddenCards) {
    const GameRecord record = CarelessGame(2026);
    const ReviewPlan plan = PlanReview(record);
    ASSERT_TRUE(plan.refusal.empty()) << plan.refusal;
    const ReviewSettings settings{.samples = 12, .seed = 4, .threads = 1};
    int compared = 0;
    for (std::size_t i = 1; i + 4 < plan.moves.size(); i += 3) {
        SCOPED_TRACE("decision " + std::to_string(i + 1));
        // The same moves up to this decision, then another player's.
        const std::vector<Move> opening(record.moves.begin(),
                                        record.moves.begin() + static_cast<std::ptrdiff_t>(i + 1));
        const GameRecord other = CarelessGame(2026, opening, 99 + static_cast<uint32_t>(i));
        const ReviewPlan otherPlan = PlanReview(other);
        ASSERT_TRUE(otherPlan.refusal.empty()) << otherPlan.refusal;
        ReviewPlan hidden = plan;
        hidden.rests[i] = WithHiddenCardsChanged(plan.rests[i]);
        ASSERT_NE(hidden.rests[i], plan.rests[i]);
        hidden.views[i] = ViewAtRest(hidden.rests[i]);

        std::array<StubGrader, 3> stubs;
        const GradedDecision g = GradeDecision(plan, i, settings, std::ref(stubs[0]));
        GradeDecision(otherPlan, i, settings, std::ref(stubs[1]));
        GradeDecision(hidden, i, settings, std::ref(stubs[2]));
        EXPECT_EQ(stubs[0].asked, stubs[1].asked) << "after the decision";
        EXPECT_EQ(stubs[0].asked, stubs[2].asked) << "hidden cards";
        if (g.band == Band::Forced) continue;
        // And the engine's own grades, to the last digit.
        const GradedDecision real = GradeDecision(plan, i, settings);
        for (const ReviewPlan* changed : {&otherPlan, static_cast<const ReviewPlan*>(&hidden)}) {
            const GradedDecision again = GradeDecision(*changed, i, settings);
            EXPECT_EQ(again.best, real.best);
            EXPECT_EQ(again.shareMade, real.shareMade);
            EXPECT_EQ(again.shareBest, real.shareBest);
        }
        ++compared;
    }
    EXPECT_GT(compared, 3);
}

// A plainly bad move, the one the engine rates far below the best at a rest
// where the moves differ most, is graded a mistake or a blunder by the review.
TEST(Review, APlainlyBadMoveGetsABadBand) {
    VirtualHost host;
    SeededRandom rng(8);
    Game game(host, rng);
    game.SetUnwatched(true);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    GameRecord record;
    record.deal = 8;
    const EngineSettings scan{.seed = 77, .samples = 100, .budgetMs = 0, .threads = 1};
    std::optional<std::size_t> bad;
    while (game.State().phase != PhaseGameOver) {
        const Decision d = Decide(ViewOf(game), scan);
        ASSERT_FALSE(d.moves.empty());
        Move chosen = d.best;
        const auto worst = std::ranges::min_element(d.moves, {}, &RatedMove::soleWins);
        if (!bad && d.bestWins - worst->soleWins >= 0.35) {
            chosen = worst->move;
            bad = record.moves.size();
        }
        Apply(game, chosen);
        host.TakeMessages();
        record.moves.push_back(chosen);
    }
    std::array<int16_t, 4> scores{};
    for (int p = 0; p < kPlayers; ++p) scores[p] = ScoreOf(game.State().cardCount, p);
    record.scores = scores;
    ASSERT_TRUE(bad) << "no rest where the moves differ much";
    const ReviewPlan plan = PlanReview(record);
    ASSERT_TRUE(plan.refusal.empty()) << plan.refusal;
    const GradedDecision g =
        GradeDecision(plan, *bad, ReviewSettings{.samples = 100, .seed = 1, .threads = 1});
    EXPECT_GE(g.lost, kMistakeFrom) << MoveWord(g.made) << " against " << MoveWord(g.best);
    EXPECT_TRUE(g.band == Band::Mistake || g.band == Band::Blunder) << BandName(g.band);
}

// "Could I have won?": the engine plays the deal in the player's seat against
// computers at the record's levels, a game whose record replays to the scores it
// gives; each of its moves is the one the review would grade best at the same
// sample count, so the review of its game finds no decision lost.
TEST(Review, TheEngineOnTheSameDealPlaysTheGameTheReviewGradesBest) {
    const std::atomic<bool> running{false};
    const ReviewSettings settings{.samples = 10, .seed = 6, .threads = 1};
    for (const SeatLevels& levels : {kClassicTable, SeatLevels{Level::Classic, Level::Gentle,
                                                               Level::Strong, Level::Classic}}) {
        const EngineGame engine = PlayDealAsEngine(4242, levels, settings, running);
        const GameRecord& record = engine.record;
        EXPECT_EQ(record.deal, 4242u);
        EXPECT_EQ(record.levels, levels);
        ASSERT_TRUE(record.scores);
        EXPECT_EQ(*record.scores, engine.scores);
        EXPECT_GT(record.moves.size(), 15u);
        const RecordReplay replay = ReplayRecordAsPlayed(record, {.keepRests = false});
        ASSERT_TRUE(replay.refusal.empty()) << replay.refusal;
        EXPECT_EQ(replay.scores, record.scores);
        const Review review = ReviewRecord(record, settings);
        ASSERT_TRUE(review.refusal.empty()) << review.refusal;
        EXPECT_EQ(LostTotal(review.decisions), 0.0) << ReviewLines(review);
        EXPECT_LT(CountBand(review.decisions, Band::Forced),
                  static_cast<int>(review.decisions.size()));
    }
    // Stopped before it starts, it plays nothing.
    const std::atomic<bool> stopped{true};
    EXPECT_TRUE(PlayDealAsEngine(4242, kClassicTable, settings, stopped).record.moves.empty());
}

// A whole game dealt from `deal` against `levels`, every move the hint's.
struct HintedGame {
    GameRecord record;
    std::vector<Decision> hints;  // the hint at each decision
};
HintedGame PlayTheHints(uint32_t deal, const SeatLevels& levels, const EngineSettings& hint) {
    VirtualHost host;
    SeededRandom rng(deal);
    Game game(host, rng);
    EngineSeats seats(StrongSeatSettings());
    game.SetUnwatched(true);
    game.SetLevels(levels);
    game.SetSeatPlayer(&seats);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    HintedGame played;
    played.record.deal = deal;
    played.record.levels = levels;
    while (game.State().phase != PhaseGameOver) {
        const Decision d = Decide(ViewOf(game), hint);
        if (d.moves.empty()) break;
        Apply(game, d.best);
        host.TakeMessages();
        played.record.moves.push_back(d.best);
        played.hints.push_back(d);
    }
    std::array<int16_t, 4> scores{};
    for (int p = 0; p < kPlayers; ++p) scores[p] = ScoreOf(game.State().cardCount, p);
    played.record.scores = scores;
    return played;
}

// The hint, play for me and the review think alike: a move the hint advised is
// graded the best, with the hint's own share, at every decision of the game.
TEST(Review, GradesTheHintsMoveTheBestWithTheHintsShares) {
    EXPECT_EQ(ReviewSettings{}.samples, AdviceSettings().samples);
    EXPECT_EQ(ReviewSettings{}.seed, AdviceSettings().seed);
    EngineSettings hint = AdviceSettings();
    hint.samples = 12;  // the same agreement at any count, for a short test
    const ReviewSettings review{.samples = hint.samples, .seed = hint.seed, .threads = 1};
    for (const auto& [deal, levels] :
         {std::pair{5u, kClassicTable}, std::pair{31u, SeatLevels{Level::Classic, Level::Strong,
                                                                  Level::Gentle, Level::Strong}}}) {
        const HintedGame played = PlayTheHints(deal, levels, hint);
        const Review graded = ReviewRecord(played.record, review);
        ASSERT_TRUE(graded.refusal.empty()) << graded.refusal;
        ASSERT_EQ(graded.decisions.size(), played.hints.size());
        int compared = 0;
        for (std::size_t i = 0; i < played.hints.size(); ++i) {
            const GradedDecision& g = graded.decisions[i];
            const Decision& h = played.hints[i];
            if (h.moves.size() < 2) continue;
            ++compared;
            EXPECT_EQ(g.best, h.best) << "decision " << g.number;
            EXPECT_EQ(g.shareBest, h.bestWins) << "decision " << g.number;
            EXPECT_EQ(g.shareMade, h.bestWins) << "decision " << g.number;
            EXPECT_EQ(g.lost, 0.0) << "decision " << g.number;
        }
        EXPECT_GT(compared, 10) << deal;
    }
}

TEST(Review, GradesEveryDecisionTheSameOnAnyNumberOfThreads) {
    for (uint32_t deal : {11u, 2026u}) {
        const GameRecord record = CarelessGame(deal);
        ReviewSettings one{.samples = 24, .seed = 5, .threads = 1};
        ReviewSettings two = one;
        two.threads = 2;
        const Review a = ReviewRecord(record, one);
        ASSERT_TRUE(a.refusal.empty()) << a.refusal;
        EXPECT_EQ(ReviewLines(a), ReviewLines(ReviewRecord(record, two)));
        ASSERT_EQ(a.decisions.size(), record.moves.size());
        for (const GradedDecision& g : a.decisions) {
            EXPECT_EQ(g.made, record.moves[static_cast<std::size_t>(g.number - 1)]);
            if (g.band == Band::Forced) continue;
            EXPECT_EQ(g.samples, 24);
            EXPECT_GE(g.shareBest, g.shareMade);
            EXPECT_DOUBLE_EQ(g.lost, g.shareBest - g.shareMade);
            EXPECT_EQ(g.band, BandOf(g.lost));
            EXPECT_EQ(g.made == g.best, g.lost == 0) << g.number;
        }
    }
}

// Grading one decision alone, in any order, gives what the whole review gave:
// each decision sees its own worlds, so the window may grade them on many threads.
TEST(Review, ADecisionGradedAloneGradesAsInTheWholeReview) {
    const GameRecord record = CarelessGame(77);
    const ReviewSettings settings{.samples = 16, .seed = 9, .threads = 1};
    const Review whole = ReviewRecord(record, settings);
    const ReviewPlan plan = PlanReview(record);
    ASSERT_TRUE(plan.refusal.empty());
    for (std::size_t i = plan.moves.size(); i-- > 0;) {
        const GradedDecision g = GradeDecision(plan, i, settings);
        EXPECT_EQ(g.shareMade, whole.decisions[i].shareMade);
        EXPECT_EQ(g.best, whole.decisions[i].best);
    }
}

TEST(Review, TheCostliestComeFirstAndTheBandsFollowTheLoss) {
    std::vector<GradedDecision> d(5);
    const double lost[] = {0.0, 0.2, 0.05, 0.2, 0.1};
    for (std::size_t i = 0; i < d.size(); ++i) d[i].lost = lost[i];
    EXPECT_EQ(Costliest(d), (std::vector<std::size_t>{1, 3, 4}));
    EXPECT_EQ(Costliest(d, 10), (std::vector<std::size_t>{1, 3, 4, 2}));
    EXPECT_EQ(BandOf(0), Band::Good);
    EXPECT_EQ(BandOf(kInaccuracyFrom), Band::Inaccuracy);
    EXPECT_EQ(BandOf(kMistakeFrom), Band::Mistake);
    EXPECT_EQ(BandOf(kBlunderFrom), Band::Blunder);
}

TEST(Review, TheArenaWritesRecordsAndReviewsThemLineByLine) {
    const auto dir = std::filesystem::temp_directory_path() / "nibblewick-review-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    arena::ArenaOptions options;
    options.games = 2;
    options.seed = 3;
    options.you = arena::YouPlayer::Fixed;
    options.recordsDir = dir.string();
    arena::RunArena(options);
    const auto first = dir / "game-00001.txt";
    ASSERT_TRUE(std::filesystem::exists(dir / "game-00002.txt"));
    std::stringstream text;
    text << std::ifstream(first).rdbuf();
    const RecordReading read = ReadRecordLine(text.str());
    ASSERT_TRUE(read.record) << read.refusal;
    EXPECT_EQ(read.record->deal, arena::DealOfArenaGame(3, 0));

    arena::ArenaOptions review;
    review.reviewFile = first.string();
    review.engine.samples = 8;
    const arena::ArenaReview out = arena::RunReview(review);
    ASSERT_TRUE(out.refusal.empty()) << out.refusal;
    std::istringstream lines(out.lines);
    std::string line;
    const std::regex decision(
        R"(decision \d+ phase \d+ move [a-z0-9]+ best [a-z0-9]+ share_made [01]\.\d{3} )"
        R"(share_best [01]\.\d{3} lost [01]\.\d{3} band (forced|good|inaccuracy|mistake|blunder))");
    std::size_t count = 0;
    while (std::getline(lines, line) && line.starts_with("decision ")) {
        EXPECT_TRUE(std::regex_match(line, decision)) << line;
        ++count;
    }
    EXPECT_EQ(count, read.record->moves.size());
    EXPECT_TRUE(std::regex_match(
        line, std::regex(R"(review decisions \d+ lost_total \d+\.\d{3} blunders \d+)")))
        << line;

    std::ofstream(dir / "broken.txt") << "nibblewick1 deal 5 keep9\n";
    review.reviewFile = (dir / "broken.txt").string();
    EXPECT_FALSE(arena::RunReview(review).refusal.empty());
    std::filesystem::remove_all(dir);
}

// The arena's engine decides as play for me does: the review of its games at
// the same samples finds every decision the best, with nothing lost.
TEST(Review, TheArenasEngineLosesNothingInTheReviewAtItsOwnSamples) {
    const auto dir = std::filesystem::temp_directory_path() / "nibblewick-arena-engine-test";
    std::filesystem::remove_all(dir);
    std::string error;
    const auto options =
        arena::ParseArena({"--games", "2", "--seed", "5", "--you", "engine", "--playouts", "8",
                           "--com2", "strong", "--records", dir.string()},
                          error);
    ASSERT_TRUE(options) << error;
    ASSERT_TRUE(arena::RunArena(*options).recordsFault.empty());
    for (const char* name : {"game-00001.txt", "game-00002.txt"}) {
        std::stringstream text;
        text << std::ifstream(dir / name).rdbuf();
        const RecordReading read = ReadRecordLine(text.str());
        ASSERT_TRUE(read.record) << read.refusal;
        const Review review = ReviewRecord(*read.record, ReviewSettings{.samples = 8});
        ASSERT_TRUE(review.refusal.empty()) << review.refusal;
        ASSERT_GT(review.decisions.size(), 10u);
        EXPECT_EQ(LostTotal(review.decisions), 0.0) << name;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace nibble::strategy
