// SPDX-License-Identifier: MIT
// What the window says and logs for the player: nothing their table does not
// show, neither a hidden card nor a deal number the clock keeps secret.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <functional>
#include <variant>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "model/Random.h"
#include "qt/Form1.h"
#include "strategy/FixedPolicy.h"
#include "strategy/SeatEngine.h"
#include "tests/HiddenCards.h"

namespace nibble {
namespace {

// A clock that always gives the same deal, kept secret as every deal the clock gives.
class SecretDeal : public SeededRandom {
public:
    explicit SecretDeal(uint32_t number) : SeededRandom(number), number_(number) {}
    DealNumber ReseedFromClock() override {
        engine_.Seed(number_);
        return {.number = number_, .numbered = true, .salt = {7, 7, 7}, .chosen = false};
    }

private:
    uint32_t number_;
};

// Everything the window said and logged, and how much of it came before the end.
struct Words {
    QStringList said;
    QStringList logged;
    qsizetype saidBeforeEnd = -1;
    qsizetype loggedBeforeEnd = -1;
};

// Stands between the game and the window. With `changed`, the window hears each
// fact, and catches up with the table, while all the human cannot see is
// changed under the game: the pool's order, the computers' keep cards and
// plans, their deals during the keep choice, the choices they laid face down.
class HiddenChanger : public GameEvents {
public:
    HiddenChanger(Game& game, GameEvents& window, bool changed, std::function<void()> atEnd)
        : game_(game), window_(window), changed_(changed), atEnd_(std::move(atEnd)) {}

    void Around(const std::function<void()>& listen) {
        if (!changed_) return listen();
        const GameState kept = game_.State();
        game_.State() = WithHiddenChanged(kept, 0);
        listen();
        game_.State() = kept;
    }
    void Tell(const Fact& fact) override {
        if (std::holds_alternative<fact::GameEnded>(fact)) atEnd_();
        Around([&] { window_.Tell(fact); });
    }
    void Rested() override {
        Around([&] { window_.Rested(); });
    }

private:
    Game& game_;
    GameEvents& window_;
    bool changed_;
    std::function<void()> atEnd_;
};

Words Play(uint32_t number, const SeatLevels& levels, bool changed) {
    VirtualHost host;
    SecretDeal rng(number);
    Game game(host, rng);
    Form1 window(game);
    strategy::EngineSeats seats(strategy::EngineSettings{.seed = 3, .samples = 2});
    game.SetLevels(levels);
    game.SetSeatPlayer(&seats);
    Words words;
    window.News().SetSpeaker([&words](const QString& text) { words.said << text; });
    const QListWidget& log = window.Log().List();
    QObject::connect(log.model(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) {
                         for (int row = first; row <= last; ++row)
                             words.logged << log.item(row)->text();
                     });
    HiddenChanger changer(game, window.Listeners(), changed, [&words] {
        words.saidBeforeEnd = words.said.size();
        words.loggedBeforeEnd = words.logged.size();
    });
    game.SetEvents(&changer);
    const auto catchUp = [&changer] { changer.Around([] { QCoreApplication::processEvents(); }); };
    game.Form_Load();
    catchUp();
    game.Click(game.Screen().cmdStart);
    while (game.State().phase != PhaseGameOver) {
        catchUp();
        strategy::Play(game, strategy::FixedMove(game));
    }
    catchUp();
    game.SetEvents(nullptr);
    return words;
}

// Over seeded games at every level, the window's spoken news and log lines are
// word for word the same when every card the human cannot see is changed as
// they are made, and none before the end carries the deal number.
TEST(WindowLeakTest, NothingSaidOrLoggedGivesAHiddenCardOrTheDealAway) {
    const std::array<SeatLevels, 2> tables = {
        kClassicTable, SeatLevels{Level::Classic, Level::Strong, Level::Gentle, Level::Strong}};
    for (const SeatLevels& levels : tables) {
        for (const uint32_t number : {918273645u, 827364519u}) {
            SCOPED_TRACE(number);
            const Words plain = Play(number, levels, false);
            const Words changed = Play(number, levels, true);
            ASSERT_GT(plain.saidBeforeEnd, 10);
            ASSERT_GT(plain.loggedBeforeEnd, 50);
            EXPECT_EQ(plain.said, changed.said);
            EXPECT_EQ(plain.logged, changed.logged);
            const QString secret = QString::number(number);
            for (qsizetype i = 0; i < plain.saidBeforeEnd; ++i)
                EXPECT_FALSE(plain.said[i].contains(secret)) << plain.said[i].toStdString();
            for (qsizetype i = 0; i < plain.loggedBeforeEnd; ++i)
                EXPECT_FALSE(plain.logged[i].contains(secret)) << plain.logged[i].toStdString();
            // The end tells the number, so the player can check the deal.
            EXPECT_TRUE(plain.logged.mid(plain.loggedBeforeEnd).join(' ').contains(secret));
        }
    }
}

}  // namespace
}  // namespace nibble
