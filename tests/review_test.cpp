// SPDX-License-Identifier: MIT
#include "strategy/Review.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include "host/VirtualHost.h"
#include "rules/Scoring.h"
#include "save/RecordReplay.h"
#include "strategy/Moves.h"
#include "strategy/SeatEngine.h"
#include "tools/arena/Arena.h"

namespace nibble::strategy {
namespace {

// A whole game dealt from `deal`, played by a careless player who picks any open move.
GameRecord CarelessGame(uint32_t deal) {
    VirtualHost host;
    SeededRandom rng(deal);
    Game game(host, rng);
    game.SetUnwatched(true);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    std::mt19937 player(deal);
    GameRecord record;
    record.deal = deal;
    while (game.State().phase != PhaseGameOver) {
        const std::vector<Move> open = MovesOf(ViewOf(game));
        if (open.empty()) break;
        Move chosen = open[player() % open.size()];
        // Drawing mostly, so that the game runs its course.
        if (chosen.what == MoveKind::TreatMe && player() % 3 != 0) chosen = open.front();
        Apply(game, chosen);
        host.TakeMessages();
        record.moves.push_back(chosen);
    }
    std::array<int16_t, 4> scores{};
    for (int p = 0; p < kPlayers; ++p) scores[p] = ScoreOf(game.State().cardCount, p);
    record.scores = scores;
    return record;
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

}  // namespace
}  // namespace nibble::strategy
