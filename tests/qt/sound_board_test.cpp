// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "model/GameState.h"
#include "model/Random.h"
#include "qt/SoundBoard.h"
#include "tools/sim/Autoplayer.h"

namespace nibble {
namespace {

// Each fact is paired with the sound SoundFor should pick, or nullopt where it should pick none;
// the fact's variant index is printed on a failure to tell which case broke.
TEST(SoundBoard, EachMomentHasItsEffect) {
    struct Case {
        Fact fact;
        std::optional<Sound> sound;
    };
    // The two GameEnded cases differ only in their last list: true in its first place expects Win,
    // false expects Loss.
    const Case cases[] = {
        {fact::CardDealt{2}, Sound::Card},
        {fact::CardTurned{1, 3, true, 40, false}, Sound::Card},
        {fact::CardsTaken{0, 2, 3}, Sound::Take},
        {fact::CardsSnatched{1, 2, 4, 2}, Sound::Snatch},
        {fact::FieldCut{1, {0, 2, 0, 0, 0}}, Sound::Eat},
        {fact::FieldCut{1, {}}, std::nullopt},  // nothing eaten, nothing heard
        {fact::FieldEaten{{0, 0, 0, 1, 0}}, Sound::Eat},
        {fact::TreatCalled{3}, Sound::Call},
        {fact::StatusShown{PhaseYourTurn, 0, 0}, Sound::YourTurn},
        {fact::StatusShown{PhaseCpuTurn, 2, 0}, std::nullopt},
        {fact::GameEnded{1, true, {}, {}, {true, false, true, false}}, Sound::Win},
        {fact::GameEnded{1, true, {}, {}, {false, true, false, false}}, Sound::Loss},
        {fact::ScoresShown{}, std::nullopt},
        {fact::ChoiceLaid{1}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundFor(c.fact), c.sound) << c.fact.index();
}

// Writes into the test's own locals through pointers, so plays and volume stay visible after the
// board takes ownership of the output; those locals must outlive the board.
struct HeardSounds : SoundOutput {
    std::vector<Sound>* played;
    int* volume;
    void Play(Sound sound) override { played->push_back(sound); }
    void SetVolume(int percent) override { *volume = percent; }
};

// The player is made once, on the first effect due or when the window prepares
// it, with the sound on, and never while it is off; muted, nothing plays.
TEST(SoundBoard, MakesItsPlayerOnlyWhenAnEffectIsDue) {
    std::vector<Sound> played;
    int volume = -1;
    int made = 0;
    // The factory counts its calls in made, so the test can see when the player is created.
    SoundBoard board([&] {
        ++made;
        auto output = std::make_unique<HeardSounds>();
        output->played = &played;
        output->volume = &volume;
        return output;
    });
    // The volume is set before any player exists; the check after it is made shows the 40 still
    // reaches it.
    board.SetVolume(40);
    board.SetOn(false);
    board.Tell(fact::TreatCalled{1});
    board.Tell(fact::ScoresShown{});
    // With the sound off, neither a due effect nor Prepare may make the player.
    board.Prepare();
    EXPECT_EQ(made, 0);
    board.SetOn(true);
    // ScoresShown has no sound, so even with the sound on it makes no player.
    board.Tell(fact::ScoresShown{});
    EXPECT_EQ(made, 0);
    board.Tell(fact::TreatCalled{1});
    board.Tell(fact::CardDealt{0});
    EXPECT_EQ(made, 1);
    EXPECT_EQ(volume, 40);
    board.SetVolume(90);
    EXPECT_EQ(volume, 90);
    // Once off again, this CardDealt is not heard, leaving only Call and Card from before.
    board.SetOn(false);
    board.Tell(fact::CardDealt{0});
    EXPECT_EQ(played, (std::vector<Sound>{Sound::Call, Sound::Card}));
}

// Without a player (no plugin, no audio) the game plays on in silence.
TEST(SoundBoard, WithoutAPlayerAWholeGameIsSilent) {
    VirtualHost host;
    SeededRandom rng(11);
    Game game(host, rng);
    int asked = 0;
    // A null player stands for no audio being available.
    SoundBoard board([&]() -> std::unique_ptr<SoundOutput> {
        ++asked;
        return nullptr;
    });
    game.SetEvents(&board);
    game.Form_Load();
    game.Click(game.Screen().cmdStart);
    Autoplayer player(game);
    while (game.State().phase != PhaseGameOver) player.Step();
    // One ask over a whole game: a null answer is not asked again for each later effect.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(game.State().phase, PhaseGameOver);
}

}  // namespace
}  // namespace nibble
