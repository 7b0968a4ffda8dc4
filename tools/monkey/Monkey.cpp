// SPDX-License-Identifier: MIT
#include "tools/monkey/Monkey.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <variant>

#include "model/SplitMix.h"
#include "tools/monkey/Chooser.h"
#include "tools/monkey/Session.h"
#include "tools/script/ScriptParser.h"

namespace nibble::monkey {

namespace {

// The check that failed first, without its numbers: shrinking keeps to the same fault.
std::string FaultKind(const std::string& failure) {
    // Keeps the text up to the first "; " and removes every digit. For example, "cell 12 shows a
    // stale count; ..." becomes "cell  shows a stale count".
    std::string kind = failure.substr(0, failure.find("; "));
    std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
    return kind;
}

// Counts are summed, deepestNesting keeps the maximum, and sessions rises by one for each call.
void Add(Stats& total, const Stats& s) {
    total.events += s.events;
    total.eventsInsideWaits += s.eventsInsideWaits;
    total.deepestNesting = std::max(total.deepestNesting, s.deepestNesting);
    total.sessions += 1;
    total.gamesStarted += s.gamesStarted;
    total.gamesEnded += s.gamesEnded;
    total.titlesMidSequence += s.titlesMidSequence;
    for (std::size_t i = 0; i < s.titlesByStage.size(); ++i)
        total.titlesByStage[i] += s.titlesByStage[i];
    total.newGamesOverOldSequences += s.newGamesOverOldSequences;
    for (std::size_t i = 0; i < s.eventsByPhase.size(); ++i)
        total.eventsByPhase[i] += s.eventsByPhase[i];
    total.virtualMs += s.virtualMs;
}

}  // namespace

// Lines are numbered from 1. A last line without '\n' is still read, and a final '\n' adds no
// empty line.
std::vector<Event> ParseScript(std::string_view text) {
    std::vector<Event> events;
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // The script driver's own reading of a line, so a repro means the same to both.
        auto parsed = script::ParseScriptLine(line, number);
        // The first line that does not parse throws and stops the reading; results that are
        // neither an error nor an event add nothing.
        if (const auto* why = std::get_if<std::string>(&parsed))
            throw std::invalid_argument("line " + std::to_string(number) + ": " + *why);
        if (const auto* e = std::get_if<script::ScriptEvent>(&parsed)) events.push_back(*e);
    }
    return events;
}

// With no chooser, the session delivers exactly the given events.
Outcome Replay(uint32_t gameSeed, std::span<const Event> events, const ExtraCheck& extra) {
    return Session(gameSeed, extra, nullptr, {events.begin(), events.end()}).Play();
}

Outcome Replay(uint32_t gameSeed, std::string_view script, const ExtraCheck& extra) {
    return Replay(gameSeed, ParseScript(script), extra);
}

// The script text appears twice: once as a file for the script driver, and once inside a raw
// string for a regression test.
std::string Describe(const Repro& repro) {
    const std::string script = ScriptText(repro.script);
    std::ostringstream out;
    out << "monkey seed " << repro.monkeySeed << ", session " << repro.session << ", after event "
        << repro.recorded << ":\n  " << repro.failure << "\n"
        << "Shrunk to " << repro.script.size() << " of " << repro.recorded
        << " events. Reproduce with\n"
        << "  nibblewick-script --seed " << repro.gameSeed << " repro.txt\n"
        << "----- repro.txt -----\n"
        << script << "----- end -----\n"
        << "or in a regression test:\n"
        << "  EXPECT_EQ(monkey::Replay(" << repro.gameSeed << ", R\"(\n"
        << script << ")\").failure, std::nullopt);\n";
    return out.str();
}

Recording Record(uint64_t seed, int64_t events, const ExtraCheck& extra) {
    Recording recording;
    // The game seed is the high 32 bits of the mixed seed, while the chooser draws from all 64
    // bits.
    const uint64_t mixed = SplitMix(seed);
    recording.gameSeed = static_cast<uint32_t>(mixed >> 32);
    Chooser chooser(mixed, events);
    Session play(recording.gameSeed, extra, &chooser, {});
    recording.outcome = play.Play();
    recording.events = play.Delivered();
    return recording;
}

Result Run(const Options& options) {
    Result result;
    // Session n uses SplitMix(seed) + n, so each session can be recorded again on its own.
    const uint64_t base = SplitMix(options.seed);
    int64_t remaining = options.events;
    for (int64_t session = 0; remaining > 0; ++session) {
        Recording recording = Record(base + static_cast<uint64_t>(session),
                                     std::min(remaining, options.sessionEvents), options.extra);
        const Outcome& outcome = recording.outcome;
        Add(result.stats, outcome.stats);
        // Each session takes at least one event off the remainder, so the loop ends even when a
        // session delivers none.
        remaining -= std::max<int64_t>(static_cast<int64_t>(outcome.delivered), 1);
        if (options.progress) options.progress(result.stats);
        if (!outcome.failure) continue;

        const uint32_t gameSeed = recording.gameSeed;
        Repro repro{options.seed,     session,           gameSeed,
                    *outcome.failure, outcome.delivered, std::move(recording.events)};
        const std::string kind = FaultKind(repro.failure);
        // Shrinking only needs the same kind of fault, so a shorter script may fail with different
        // numbers in its message.
        const auto stillFails = [&](const std::vector<Event>& events) {
            const Outcome o = Replay(gameSeed, events, options.extra);
            return o.failure && FaultKind(*o.failure) == kind;
        };
        // Shrinking runs only when the recorded events fail again. The message then comes from
        // replaying the shrunk script.
        if (stillFails(repro.script)) {
            repro.script = Shrink(std::move(repro.script), stillFails);
            repro.failure = *Replay(gameSeed, repro.script, options.extra).failure;
        } else {
            repro.failure += " (the recorded events did not fail again on replay)";
        }
        result.repro = std::move(repro);
        // Only the first failing session is kept; later sessions are never run.
        break;
    }
    return result;
}

}  // namespace nibble::monkey
