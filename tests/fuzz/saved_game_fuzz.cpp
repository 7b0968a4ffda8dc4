// SPDX-License-Identifier: MIT
// Every input is read as a saved game. It must be refused with a reason, or read as a game
// that passes the game's check, writes back to the same game, and restored plays on to
// the end of that game keeping the game's invariants. Anything else stops the fuzzer: a
// crash, a hang, a sanitizer report, or a broken promise checked here.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/Game.h"
#include "game/Snapshot.h"
#include "host/VirtualHost.h"
#include "save/SavedGame.h"
#include "tools/sim/Autoplayer.h"
#include "tools/sim/Invariants.h"

namespace {

using namespace nibble;

[[noreturn]] void Fail(const std::string& what, std::string_view input) {
    std::fprintf(stderr, "%s\ninput (%zu bytes): \"%.*s\"\n", what.c_str(), input.size(),
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

// A fixed list long enough for the rest of a game after the values already used.
constexpr uint64_t kMostValuesUsed = 200000;
constexpr int kValuesAfter = 20000;
constexpr int kMostClicks = 400;

void PlayOn(const GameSnapshot& snapshot, std::string_view input) {
    SeededRandom seeded(1);
    std::vector<float> values;
    if (snapshot.random.kind == RandomState::Kind::Fixed) {
        if (snapshot.random.consumed > kMostValuesUsed) return;
        values.resize(snapshot.random.consumed + kValuesAfter);
        for (float& u : values) u = seeded.NextUniform();
    }
    FixedRandom fixed(std::move(values));
    RandomSource& rng = snapshot.random.kind == RandomState::Kind::Fixed
                            ? static_cast<RandomSource&>(fixed)
                            : static_cast<RandomSource&>(seeded);
    VirtualHost host;
    Game game(host, rng);
    game.Form_Load();
    if (!game.Restore(snapshot)) Fail("a game that passes its check is not restored", input);
    if (!game.AtRest()) Fail("a restored game is not at rest", input);
    InvariantChecker checker(game);
    Autoplayer player(game);
    const int generation = game.Generation();
    try {
        for (int click = 0; click < kMostClicks && game.Generation() == generation; ++click) {
            player.Step();
            host.TakeMessages();
            for (const std::string& failure : checker.Check(true))
                Fail("after click " + std::to_string(click) + " of a restored game: " + failure,
                     input);
        }
    } catch (const RandomExhausted&) {
        // A game may run past the values given; what was played kept the invariants.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SavedGameReading reading = ReadSavedGame(text);
    if (!reading.snapshot) {
        if (reading.refusal.empty()) Fail("refused without a reason", text);
        return 0;
    }
    if (!reading.refusal.empty()) Fail("read, yet refused: " + reading.refusal, text);
    const GameSnapshot& snapshot = *reading.snapshot;
    if (const auto fault = CheckSnapshot(snapshot)) Fail("read a game that fails: " + *fault, text);
    const SavedGameReading again = ReadSavedGame(WriteSavedGame(snapshot, reading.focus));
    if (!again.snapshot || !(*again.snapshot == snapshot) || again.focus != reading.focus)
        Fail("the game read does not read back as it is written", text);
    PlayOn(snapshot, text);
    return 0;
}
