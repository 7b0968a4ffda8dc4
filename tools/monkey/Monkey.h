// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/GameState.h"

namespace nibble {
class Game;
}

// A monkey on the virtual host: game after game of random clicks on every part
// of the window at random moments, most of them inside motions and waits, with
// the game's invariants checked after every event. Its events are lines of the
// nibblewick-script format, so a failure comes back as a script to replay.
namespace nibble::monkey {

inline constexpr std::array<int16_t, 11> kPhaseCodes = {0, 1, 2, 3, 4, 5, 6, 10, 11, 13, 90};

// One line of a script: what the user does, and when.
struct Event {
    enum class Kind : uint8_t {
        Start,
        End,
        Ok,
        Pool,
        Card,
        FieldFrame,
        Action,
        Menu,
        Close,
        Click
    };
    Kind kind = Kind::Start;
    int first = 0;   // the index of card, fieldframe, action and menu; X of click
    int second = 0;  // Y of click
    // Milliseconds after the previous event was delivered; none: once the game is at rest.
    std::optional<int64_t> delayMs;

    bool operator==(const Event&) const = default;
};

std::string ScriptLine(const Event& event);
std::string ScriptText(std::span<const Event> events);
// Reads script lines (blank lines and # comments skipped); throws
// std::invalid_argument naming the line when one is malformed.
std::vector<Event> ParseScript(std::string_view text);

// An extra property to check after every event: empty when it holds.
using ExtraCheck = std::function<std::string(const Game&)>;

struct Stats {
    int64_t events = 0;
    int64_t eventsInsideWaits = 0;  // delivered while a handler was paused
    int64_t deepestNesting = 0;     // handlers paused beneath one another
    int64_t sessions = 0;
    int64_t gamesStarted = 0;
    int64_t gamesEnded = 0;         // winner boxes shown
    int64_t titlesMidSequence = 0;  // "タイトル" while a handler was paused
    // Mid-sequence titles by the phase they stopped: the deal, a computer's
    // turn, a choosing step, a resolution, the keep opening, others.
    std::array<int64_t, 6> titlesByStage{};
    int64_t newGamesOverOldSequences = 0;  // a new game started while an old sequence waited
    // Events by the phase they found, in the order of kPhaseCodes.
    std::array<int64_t, 11> eventsByPhase{};
    int64_t virtualMs = 0;
};

// The result of playing one script from a fresh window.
struct Outcome {
    std::optional<std::string> failure;  // the first failed check
    std::size_t delivered = 0;           // events delivered up to the failure or the end
    bool programEnded = false;           // an event ended the program (and the script)
    GameState state;                     // the state when it stopped
    int64_t virtualMs = 0;
    Stats stats;
};

// Plays events against a fresh game seeded with gameSeed (as nibblewick-script --seed does).
Outcome Replay(uint32_t gameSeed, std::span<const Event> events, const ExtraCheck& extra = {});
Outcome Replay(uint32_t gameSeed, std::string_view script, const ExtraCheck& extra = {});

// The smallest list found by dropping events (delta debugging) for which
// stillFails holds; events must fail to begin with.
std::vector<Event> Shrink(std::vector<Event> events,
                          const std::function<bool(const std::vector<Event>&)>& stillFails);

// One window's worth of monkey events, as delivered.
struct Recording {
    uint32_t gameSeed = 0;
    std::vector<Event> events;
    Outcome outcome;
};

// Plays a window of up to `events` monkey events chosen from seed.
Recording Record(uint64_t seed, int64_t events, const ExtraCheck& extra = {});

struct Repro {
    uint64_t monkeySeed = 0;
    int64_t session = 0;
    uint32_t gameSeed = 0;
    std::string failure;
    std::size_t recorded = 0;  // events of the session up to the failure
    std::vector<Event> script;
};

// The failure, the command line that reproduces it and the script.
std::string Describe(const Repro& repro);

struct Options {
    uint64_t seed = 1;
    int64_t events = 100'000;
    int64_t sessionEvents = 2'000;  // events before the window is opened afresh
    ExtraCheck extra;
    // Told the figures so far after every session.
    std::function<void(const Stats&)> progress;
};

struct Result {
    Stats stats;
    std::optional<Repro> repro;  // the first failure, shrunk
};

Result Run(const Options& options);

}  // namespace nibble::monkey
