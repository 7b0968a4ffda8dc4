// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "game/Game.h"
#include "game/NarratedTable.h"
#include "game/ShownScore.h"
#include "game/Snapshot.h"
#include "host/VirtualHost.h"
#include "rules/StatusText.h"
#include "save/SavedGame.h"
#include "strategy/FixedPolicy.h"
#include "tools/sim/Autoplayer.h"

namespace nibble::testing {
namespace {

// Rebuilds the table from the narration alone and, at every fact, checks that
// the table already shows what the fact says and that nothing hidden was told.
class TableWitness : public GameEvents {
public:
    explicit TableWitness(const Game& game) : game_(game) {}

    void Tell(const Fact& fact) override {
        facts_.push_back(fact);
        table_.Tell(fact);
        if (!table_.Dealt()) return;  // before the first deal the table shows the layout
        CheckFact(fact);
        CheckCounts("after fact " + std::to_string(facts_.size() - 1));
    }

    // At a rest the narration accounts for every count on show, the pool and the scores.
    void CheckRest() {
        const GameState& s = game_.State();
        const Board& b = game_.Screen();
        CheckCounts("at a rest");
        for (int row = 0; row <= kFieldRow; ++row) {
            if (!table_.RowKnown(row)) continue;
            for (int k = 0; k < kKinds; ++k)
                EXPECT_EQ(table_.Count(Cell(row, k)), s.cardCount[Cell(row, k)])
                    << "cell " << Cell(row, k) << " at phase " << s.phase;
        }
        if (s.phase != PhaseKeepChoice) {
            for (int row = 1; row < kPlayers; ++row) EXPECT_TRUE(table_.RowKnown(row)) << row;
        }
        EXPECT_EQ(table_.Pool(), kDeckSize - s.deckPos);
        if (b.IsVisible(b.lblPool)) {
            EXPECT_EQ(b.Caption(b.lblPool), std::to_string(table_.Pool()));
        }
        for (int p = 0; p < kPlayers; ++p) EXPECT_EQ(table_.Scores()[p], ShownScore(b, p)) << p;
        EXPECT_EQ(table_.Status().phase, s.phase);
        ++rests_;
    }

    const std::vector<Fact>& Facts() const { return facts_; }
    const NarratedTable& Table() const { return table_; }
    int Rests() const { return rests_; }

private:
    // Every count the narration knows is the count its cell shows.
    void CheckCounts(const std::string& when) {
        const Board& b = game_.Screen();
        for (int row = 0; row <= kFieldRow; ++row) {
            if (!table_.RowKnown(row)) continue;
            for (int k = 0; k < kKinds; ++k) {
                const int cell = Cell(row, k);
                if (b.IsVisible(b.picCard[cell]))
                    EXPECT_EQ(b.Caption(b.lblCard[cell]), std::to_string(table_.Count(cell)))
                        << "cell " << cell << ' ' << when;
                else
                    EXPECT_EQ(table_.Count(cell), 0) << "hidden cell " << cell << ' ' << when;
            }
        }
        // The scores on show are told right after the deal begins.
        if (std::holds_alternative<fact::DealBegun>(facts_.back())) return;
        for (int p = 0; p < kPlayers; ++p)
            EXPECT_EQ(table_.Scores()[p], ShownScore(b, p)) << "score " << p << ' ' << when;
    }

    void CheckFact(const Fact& fact) {
        const GameState& s = game_.State();
        const Board& b = game_.Screen();
        const std::string where = "fact " + std::to_string(facts_.size() - 1);
        if (const auto* dealt = std::get_if<fact::CardDealt>(&fact)) {
            EXPECT_TRUE(
                b.IsVisible(b.picBuf[6 * dealt->player + table_.DealtTo(dealt->player) - 1]))
                << where;
        } else if (const auto* keep = std::get_if<fact::KeepSetAside>(&fact)) {
            if (keep->player != 0) {
                EXPECT_EQ(keep->kind, -1) << "a computer's keep card told face down, " << where;
            } else {
                EXPECT_TRUE(b.IsVisible(b.picBuf[0])) << where;
                EXPECT_EQ(b.PictureOf(b.picBuf[0]), KindPicture(keep->kind)) << where;
            }
        } else if (const auto* turned = std::get_if<fact::CardTurned>(&fact)) {
            EXPECT_TRUE(b.IsVisible(b.picCard[FieldCell(turned->kind)])) << where;
            EXPECT_EQ(b.Caption(b.lblPool), std::to_string(turned->poolLeft)) << where;
        } else if (const auto* laid = std::get_if<fact::ChoiceLaid>(&fact)) {
            for (ElementId e : {b.picTarget[laid->player], b.picAction[laid->player]}) {
                EXPECT_TRUE(b.IsVisible(e)) << where;
                EXPECT_EQ(b.PictureOf(e), Picture::Back) << "a choice told face up, " << where;
            }
        } else if (const auto* target = std::get_if<fact::TargetRevealed>(&fact)) {
            EXPECT_EQ(s.phase, PhaseTreating) << where;
            EXPECT_EQ(b.PictureOf(b.picTarget[target->player]), KindPicture(target->kind)) << where;
        } else if (const auto* action = std::get_if<fact::ActionRevealed>(&fact)) {
            EXPECT_EQ(s.phase, PhaseTreating) << where;
            EXPECT_EQ(b.PictureOf(b.picAction[action->player]),
                      action->action == ActionField ? Picture::Action0 : Picture::Action1)
                << where;
        } else if (const auto* opened = std::get_if<fact::KeepOpened>(&fact)) {
            // A keep card is told only as it is opened at the game's end.
            EXPECT_EQ(s.phase, PhaseKeepOpening) << where;
            EXPECT_FALSE(b.IsVisible(b.picRev[opened->player])) << where;
        } else if (const auto* status = std::get_if<fact::StatusShown>(&fact)) {
            EXPECT_EQ(s.phase, status->phase) << where;
            if (!game_.Unwatched()) {
                const std::string& name = b.Caption(b.lblName[status->player]);
                EXPECT_EQ(b.Caption(b.lblFoot), StatusText(status->phase, name, status->pickCount))
                    << where;
            }
        } else if (const auto* ended = std::get_if<fact::GameEnded>(&fact)) {
            for (int p = 0; p < kPlayers; ++p) {
                EXPECT_EQ(ended->keepKinds[p], table_.KeepKind(p)) << "keep card not opened " << p;
                EXPECT_EQ(ended->scores[p], ShownScore(b, p)) << where;
            }
            // The end tells the number and salt the fingerprint at the deal committed to.
            const fact::DealBegun& deal = table_.Deal();
            EXPECT_EQ(ended->numbered, deal.numbered);
            if (deal.numbered) {
                EXPECT_EQ(deal.fingerprint, DealFingerprint(ended->dealNumber, ended->salt));
            }
            if (deal.chosen) {
                EXPECT_EQ(ended->dealNumber, deal.dealNumber);
            }
        }
    }

    const Game& game_;
    NarratedTable table_;
    std::vector<Fact> facts_;
    int rests_ = 0;
};

enum class Watch { Normal, Instant, Unwatched };

// Two whole games of a seed, the human's seat played by the fixed player; every
// rest is checked against the narration.
std::vector<Fact> PlayTwoGames(uint32_t seed, Watch watch) {
    VirtualHost host;
    SeededRandom rng(seed);
    Game game(host, rng);
    TableWitness witness(game);
    game.SetEvents(&witness);
    game.SetUnwatched(watch == Watch::Unwatched);
    if (watch == Watch::Instant) game.SetSpeed(pacing::Speed::Instant);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    Autoplayer player(game);
    int ended = 0;
    for (int clicks = 0; clicks < 3000 && ended < 2; ++clicks) {
        if (game.AtRest()) witness.CheckRest();
        if (game.State().phase == PhaseGameOver) {
            host.TakeMessages();
            ++ended;
            if (ended == 2) break;
        }
        // Unwatched, the engine's way: straight to the elements, not through hit-testing.
        if (watch == Watch::Unwatched)
            strategy::Play(game, strategy::FixedMove(game));
        else
            player.Step();
    }
    EXPECT_EQ(ended, 2);
    EXPECT_GT(witness.Rests(), 40);
    return witness.Facts();
}

class NarratedGames : public ::testing::TestWithParam<uint32_t> {};

// The narration alone rebuilds the table at every rest, never runs ahead of
// it, and is the same whether the game is watched, played at once or unwatched.
TEST_P(NarratedGames, RebuildTheTableAndNeverRunAhead) {
    const std::vector<Fact> watched = PlayTwoGames(GetParam(), Watch::Normal);
    EXPECT_EQ(PlayTwoGames(GetParam(), Watch::Instant), watched);
    EXPECT_EQ(PlayTwoGames(GetParam(), Watch::Unwatched), watched);

    // Every kind of fact of a game is told, and each treat phase is told whole.
    std::vector<int> told(std::variant_size_v<Fact>);
    int calls = 0, cuts = 0, laid = 0, targets = 0, eaten = 0;
    for (const Fact& f : watched) {
        ++told[f.index()];
        calls += std::holds_alternative<fact::TreatCalled>(f);
        cuts += std::holds_alternative<fact::FieldCut>(f);
        laid += std::holds_alternative<fact::ChoiceLaid>(f);
        targets += std::holds_alternative<fact::TargetRevealed>(f);
        eaten += std::holds_alternative<fact::FieldEaten>(f);
    }
    EXPECT_EQ(told[Fact(fact::DealBegun{}).index()], 2);
    EXPECT_EQ(told[Fact(fact::CardDealt{}).index()], 48);
    EXPECT_EQ(told[Fact(fact::GameEnded{}).index()], 2);
    EXPECT_EQ(told[Fact(fact::KeepOpened{}).index()], 8);
    EXPECT_GT(calls, 2);
    EXPECT_EQ(cuts, calls);
    EXPECT_EQ(laid, 4 * calls);
    EXPECT_EQ(targets, 4 * calls);
    EXPECT_EQ(eaten, calls);
    // A game opens on its deal; a generator seeded once for many games numbers none.
    const auto deal = std::find_if(watched.begin(), watched.end(), [](const Fact& f) {
        return std::holds_alternative<fact::DealBegun>(f);
    });
    ASSERT_NE(deal, watched.end());
    EXPECT_FALSE(std::get<fact::DealBegun>(*deal).numbered);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NarratedGames, ::testing::Values(1u, 7u, 2026u, 40503u));

// A game played from a deal number, the human's seat by the fixed player.
struct DealtGame {
    std::vector<Fact> facts;
    GameState end;
    GameSnapshot firstRest;
};

DealtGame PlayDeal(RandomSource& rng) {
    VirtualHost host;
    Game game(host, rng);
    TableWitness witness(game);
    game.SetEvents(&witness);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    DealtGame played{.facts = {}, .end = {}, .firstRest = game.Snapshot()};
    Autoplayer player(game);
    for (int clicks = 0; clicks < 2000 && game.State().phase != PhaseGameOver; ++clicks)
        player.Step();
    played.facts = witness.Facts();
    played.end = game.State();
    return played;
}

// The game is a function of its deal number and the human's choices: the same
// number plays the same game to the card, and is told, kept and saved with it.
TEST(DealNumber, SameNumberSameGame) {
    constexpr uint32_t kDeal = 3141592653u;
    ClockRandom first, second;
    ASSERT_TRUE(first.ChooseNextDeal(kDeal));
    ASSERT_TRUE(second.ChooseNextDeal(kDeal));
    const DealtGame a = PlayDeal(first);
    const DealtGame b = PlayDeal(second);
    ASSERT_EQ(a.end.phase, PhaseGameOver);
    EXPECT_EQ(a.facts, b.facts);
    EXPECT_EQ(a.end, b.end);

    const auto begun = std::find_if(a.facts.begin(), a.facts.end(), [](const Fact& f) {
        return std::holds_alternative<fact::DealBegun>(f);
    });
    ASSERT_NE(begun, a.facts.end());
    EXPECT_EQ(*begun,
              Fact(fact::DealBegun{.dealNumber = kDeal,
                                   .numbered = true,
                                   .levels = {},
                                   .chosen = true,
                                   .fingerprint = DealFingerprint(kDeal, ChosenDealSalt(kDeal))}));
    const auto& ended = std::get<fact::GameEnded>(a.facts.back());
    EXPECT_EQ(ended.dealNumber, kDeal);
    EXPECT_TRUE(ended.numbered);

    // The deal is the seed: a generator seeded with the number plays the same first game.
    SeededRandom seeded(kDeal);
    const DealtGame c = PlayDeal(seeded);
    EXPECT_EQ(c.end, a.end);

    // Another number, another deal; the clock's own numbers differ from game to game.
    ClockRandom other;
    other.ChooseNextDeal(kDeal + 1);
    EXPECT_NE(PlayDeal(other).firstRest.state.deck, a.firstRest.state.deck);

    // The saved game keeps the number; one saved before numbers existed has none.
    EXPECT_EQ(
        a.firstRest.deal,
        (DealNumber{
            .number = kDeal, .numbered = true, .salt = ChosenDealSalt(kDeal), .chosen = true}));
    const std::string json = WriteSavedGame(a.firstRest);
    const SavedGameReading read = ReadSavedGame(json);
    ASSERT_TRUE(read.snapshot) << read.refusal;
    EXPECT_EQ(*read.snapshot, a.firstRest);
    std::string old = json;
    const auto at = old.find(",\"deal\":" + std::to_string(kDeal));
    ASSERT_NE(at, std::string::npos);
    old.erase(at, std::string(",\"deal\":").size() + std::to_string(kDeal).size());
    const SavedGameReading oldRead = ReadSavedGame(old);
    ASSERT_TRUE(oldRead.snapshot) << oldRead.refusal;
    EXPECT_FALSE(oldRead.snapshot->deal.numbered);
    EXPECT_EQ(oldRead.snapshot->state, a.firstRest.state);
}

// A deal the clock gave is told by its fingerprint alone until the end, which
// tells the number and salt it was made from; a saved game keeps them.
TEST(DealNumber, ClockDealToldByItsFingerprintUntilTheEnd) {
    ClockRandom clock;
    const DealtGame a = PlayDeal(clock);
    ASSERT_EQ(a.end.phase, PhaseGameOver);
    const auto told = std::find_if(a.facts.begin(), a.facts.end(), [](const Fact& f) {
        return std::holds_alternative<fact::DealBegun>(f);
    });
    ASSERT_NE(told, a.facts.end());
    const auto& begun = std::get<fact::DealBegun>(*told);
    EXPECT_TRUE(begun.numbered);
    EXPECT_FALSE(begun.chosen);
    EXPECT_EQ(begun.dealNumber, 0u);
    const auto& ended = std::get<fact::GameEnded>(a.facts.back());
    EXPECT_EQ(ended.dealNumber, a.firstRest.deal.number);
    EXPECT_EQ(ended.salt, a.firstRest.deal.salt);
    EXPECT_NE(ended.salt, DealSalt{});
    EXPECT_EQ(begun.fingerprint, DealFingerprint(ended.dealNumber, ended.salt));
    // The number told is the deal's: its seed plays the same game.
    SeededRandom seeded(ended.dealNumber);
    EXPECT_EQ(PlayDeal(seeded).end, a.end);

    const SavedGameReading read = ReadSavedGame(WriteSavedGame(a.firstRest));
    ASSERT_TRUE(read.snapshot) << read.refusal;
    EXPECT_EQ(read.snapshot->deal, a.firstRest.deal);
}

// "Re Start" after a chosen number deals that number; the game after it takes the clock's.
TEST(DealNumber, ChosenForTheNextGameOnly) {
    VirtualHost host;
    ClockRandom rng;
    Game game(host, rng);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    const DealNumber clockDeal = game.Deal();
    EXPECT_TRUE(clockDeal.numbered);
    ASSERT_TRUE(game.ChooseNextDeal(77));
    EXPECT_EQ(game.Deal(), clockDeal);  // the game on the table keeps its number
    Autoplayer player(game);
    while (game.State().phase != PhaseGameOver) player.Step();
    game.Click(game.Screen().cmdOk);  // "Re Start"
    EXPECT_EQ(
        game.Deal(),
        (DealNumber{.number = 77, .numbered = true, .salt = ChosenDealSalt(77), .chosen = true}));
    while (game.State().phase != PhaseGameOver) player.Step();
    game.Click(game.Screen().cmdOk);
    EXPECT_NE(game.Deal().number, 77u);

    // A restored game carries its number.
    VirtualHost otherHost;
    ClockRandom otherRng;
    Game restored(otherHost, otherRng);
    restored.Form_Load();
    ASSERT_TRUE(restored.Restore(game.Snapshot()));
    EXPECT_EQ(restored.Deal(), game.Deal());

    // Sources that are not reseeded for a deal have no numbers to choose.
    SeededRandom seeded(1);
    EXPECT_FALSE(seeded.ChooseNextDeal(5));
    FixedRandom fixed({0.5f});
    EXPECT_FALSE(fixed.ChooseNextDeal(5));
}

}  // namespace
}  // namespace nibble::testing
