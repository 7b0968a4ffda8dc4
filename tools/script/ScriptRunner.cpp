// SPDX-License-Identifier: MIT
#include "tools/script/ScriptRunner.h"

#include <fstream>
#include <memory>
#include <vector>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "model/Random.h"
#include "tools/script/EventPlayer.h"
#include "tools/script/JsonState.h"
#include "tools/script/ScriptCommandLine.h"
#include "tools/script/ScriptParser.h"
#include "tools/script/UniformValues.h"

namespace nibble::script {

namespace {

// A window played from a script: prints a line each time an event's handler returns.
class ScriptedWindow {
public:
    ScriptedWindow(const std::vector<ScriptEvent>& events, RandomSource& rng, std::ostream& out)
        : events_(events),
          game_(host_, rng),
          out_(out),
          player_(host_, {events.begin(), events.end()},
                  [this](std::size_t index) { Deliver(events_[index]); }) {}

    // Opens the window and delivers every event. ProgramEnded and RandomExhausted pass through.
    void Play() {
        game_.Form_Load();
        player_.Play();
    }

private:
    void Deliver(const ScriptEvent& event) {
        try {
            PerformEvent(game_, event);
        } catch (const ProgramEnded&) {
            // Only the event that ended the program prints; the handlers it interrupted never
            // return.
            if (!endPrinted_) Print(event, true);
            endPrinted_ = true;
            throw;
        }
        Print(event, false);
    }

    void Print(const ScriptEvent& event, bool ended) {
        const std::vector<VirtualHost::Message> messages = host_.TakeMessages();
        Json line = StateLine(event, host_.Now(), game_.State(), game_.Screen(), messages);
        if (ended) line["ended"] = true;
        out_ << line.dump() << '\n';
    }

    const std::vector<ScriptEvent>& events_;
    VirtualHost host_;
    Game game_;
    std::ostream& out_;
    EventPlayer player_;
    bool endPrinted_ = false;
};

int UsageError(std::ostream& err, const std::string& message, bool showUsage) {
    err << "nibblewick-script: " << message << '\n';
    if (showUsage) err << kUsage << '\n';
    return kExitUsage;
}

}  // namespace

int RunScriptDriver(std::span<const std::string> args, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    const CommandLine commandLine = ParseCommandLine(args);
    if (commandLine.error) return UsageError(err, *commandLine.error, true);
    const DriverOptions& options = commandLine.options;

    std::unique_ptr<RandomSource> rng;
    switch (options.chance) {
        case Chance::Clock:
            rng = std::make_unique<ClockRandom>();
            break;
        case Chance::Seed:
            rng = std::make_unique<SeededRandom>(options.seed);
            break;
        case Chance::Uniform: {
            std::ifstream file(options.uniformFile);
            if (!file) return UsageError(err, "cannot read " + options.uniformFile, false);
            UniformValues uniform = ParseUniformValues(file, options.uniformFile);
            if (uniform.error) return UsageError(err, *uniform.error, false);
            rng = std::make_unique<FixedRandom>(std::move(uniform.values));
            break;
        }
    }

    ParsedScript script;
    if (options.scriptFile.empty() || options.scriptFile == "-") {
        script = ParseScript(in);
    } else {
        std::ifstream file(options.scriptFile);
        if (!file) return UsageError(err, "cannot read " + options.scriptFile, false);
        script = ParseScript(file);
    }

    int status = kExitDone;
    try {
        ScriptedWindow(script.events, *rng, out).Play();
        if (script.error) {
            out.flush();
            err << "line " << script.error->line << ": " << script.error->message << '\n';
            status = kExitUsage;
        }
    } catch (const ProgramEnded&) {
        status = kExitDone;
    } catch (const RandomExhausted& exhausted) {
        out.flush();
        err << "uniform values exhausted after " << exhausted.consumed << '\n';
        status = kExitExhausted;
    }
    out.flush();
    return status;
}

}  // namespace nibble::script
