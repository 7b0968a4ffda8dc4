// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/monkey/Outcome.h"
#include "tools/monkey/Shrink.h"
#include "tools/script/ScriptEvent.h"
#include "tools/script/ScriptText.h"

// A monkey on the virtual host: game after game of random clicks on every part
// of the window at random moments, most of them inside motions and waits, with
// the game's invariants checked after every event. Its events are lines of the
// nibblewick-script format, so a failure comes back as a script to replay.
namespace nibble::monkey {

// The monkey's events and their script lines are the script driver's own.
using script::Event;
using script::EventKind;
using script::ScriptLine;
using script::ScriptText;

// Reads script lines (blank lines and # comments skipped); throws
// std::invalid_argument naming the line when one is malformed.
std::vector<Event> ParseScript(std::string_view text);

// Plays events against a fresh game seeded with gameSeed (as nibblewick-script --seed does).
Outcome Replay(uint32_t gameSeed, std::span<const Event> events, const ExtraCheck& extra = {});
Outcome Replay(uint32_t gameSeed, std::string_view script, const ExtraCheck& extra = {});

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
