// SPDX-License-Identifier: MIT
// What the game tells each seat: nothing its table does not show at that moment.
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "rules/Scoring.h"
#include "strategy/FixedPolicy.h"
#include "strategy/SeatEngine.h"
#include "tools/script/NarrationLine.h"

namespace nibble {
namespace {

bool HumanHasKept(const GameState& s) {
    return std::accumulate(s.keepMark.begin(), s.keepMark.begin() + kKinds, 0) > 0;
}

// Hears every seat's story and checks each fact against the table at the
// moment it is told: a card's kind only once it lies face up to that seat.
class LeakWatch : public GameEvents {
public:
    explicit LeakWatch(const Game& game) : game_(game) {}

    void Hear(const Fact& fact, Audience audience) override {
        ++heard;
        const GameState& s = game_.State();
        const auto leak = [&](const std::string& what) {
            leaks.push_back(what + ": " + script::NarrationLine(fact) + " to seats " +
                            std::to_string(audience) + " in phase " + std::to_string(s.phase));
        };
        std::visit(
            [&](const auto& f) {
                using F = std::decay_t<decltype(f)>;
                if constexpr (std::is_same_v<F, fact::KeepSetAside>) {
                    if (f.kind >= 0 && audience != SeatAlone(f.player))
                        leak("a keep card's kind told beyond its owner");
                } else if constexpr (std::is_same_v<F, fact::RowShown>) {
                    if ((audience & AllBut(f.player)) != 0 && !HumanHasKept(s))
                        leak("a row told to the others during the keep choice");
                    for (int k = 0; k < kKinds; ++k)
                        if (f.counts[k] != s.cardCount[Cell(f.player, k)])
                            leak("a row told other than it lies");
                } else if constexpr (std::is_same_v<F, fact::CardTurned>) {
                    if (s.cardCount[FieldCell(f.kind)] <= 0) leak("a card told before it lies");
                    if (f.fromPool && f.poolLeft != kDeckSize - s.deckPos)
                        leak("a pool count told other than it shows");
                } else if constexpr (std::is_same_v<F, fact::TargetRevealed> ||
                                     std::is_same_v<F, fact::ActionRevealed>) {
                    if (s.phase != PhaseTreating) leak("a choice told before it turns up");
                } else if constexpr (std::is_same_v<F, fact::KeepOpened>) {
                    if (s.phase != PhaseKeepOpening) leak("a keep card told before the end");
                } else if constexpr (std::is_same_v<F, fact::GameEnded>) {
                    if (s.phase != PhaseGameOver) leak("the end told before it came");
                } else if constexpr (std::is_same_v<F, fact::ScoresShown>) {
                    for (int p = 0; p < kPlayers; ++p)
                        if (f.scores[p] != ScoreOf(s.cardCount, p))
                            leak("a score told other than the rows on show give");
                }
                // The other facts tell what every seat's table shows them: a
                // card dealt face down, a call, the Field cut or eaten, cards
                // taken or snatched, a choice laid face down, the status line.
            },
            fact);
    }

    std::vector<std::string> leaks;
    int heard = 0;

private:
    const Game& game_;
};

TEST(LeakTest, NoFactToASeatCarriesWhatItsTableDoesNotShow) {
    strategy::EngineSeats seats(strategy::EngineSettings{.seed = 3, .samples = 2});
    const std::array<SeatLevels, 3> tables = {
        kClassicTable, SeatLevels{Level::Classic, Level::Strong, Level::Gentle, Level::Strong},
        SeatLevels{Level::Classic, Level::Gentle, Level::Gentle, Level::Gentle}};
    int heard = 0;
    for (const SeatLevels& levels : tables) {
        for (uint32_t seed : {3u, 17u, 2026u}) {
            VirtualHost host;
            SeededRandom rng(seed);
            Game game(host, rng);
            LeakWatch watch(game);
            game.SetUnwatched(true);
            game.SetEvents(&watch);
            game.SetLevels(levels);
            game.SetSeatPlayer(&seats);
            game.Form_Load();
            game.Click(game.Screen().cmdStart);
            strategy::PlayToEnd(game);
            for (const std::string& leak : watch.leaks)
                ADD_FAILURE() << "seed " << seed << ": " << leak;
            heard += watch.heard;
        }
    }
    EXPECT_GT(heard, 2000);
}

// A game dealt by the clock keeps its deal number to itself until the end: no
// line the human hears (the narration as the script driver writes it, the
// status line) carries it before then.
TEST(LeakTest, NoLineBeforeTheEndCarriesASecretDealNumber) {
    class Lines : public GameEvents {
    public:
        explicit Lines(const Game& game) : game_(game) {}
        void Tell(const Fact& fact) override {
            if (std::holds_alternative<fact::GameEnded>(fact)) ended = true;
            if (ended) return;
            heard.push_back(script::NarrationLine(fact));
            heard.push_back(game_.Screen().Caption(game_.Screen().lblFoot));
        }
        std::vector<std::string> heard;
        bool ended = false;

    private:
        const Game& game_;
    };
    VirtualHost host;
    ClockRandom rng;
    Game game(host, rng);
    Lines lines(game);
    game.SetEvents(&lines);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    strategy::PlayToEnd(game);
    ASSERT_TRUE(lines.ended);
    ASSERT_TRUE(game.Deal().numbered);
    const std::string number = std::to_string(game.Deal().number);
    for (const std::string& line : lines.heard) {
        std::istringstream words(line);
        for (std::string word; words >> word;)
            if (word == number) ADD_FAILURE() << "the deal number told before the end: " << line;
    }
}

}  // namespace
}  // namespace nibble
