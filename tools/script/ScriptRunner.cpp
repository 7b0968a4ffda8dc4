// SPDX-License-Identifier: MIT
#include "tools/script/ScriptRunner.h"

#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "game/Game.h"
#include "game/Snapshot.h"
#include "host/VirtualHost.h"
#include "model/Random.h"
#include "save/SavedGame.h"
#include "tools/script/EventPlayer.h"
#include "tools/script/JsonState.h"
#include "tools/script/NarrationLine.h"
#include "tools/script/RecordRun.h"
#include "tools/script/ScriptCommandLine.h"
#include "tools/script/ScriptParser.h"
#include "tools/script/UniformValues.h"

namespace nibble::script {

namespace {

// Prints each fact of the narration as a line the moment it is told.
class NarrationPrinter : public GameEvents {
public:
    explicit NarrationPrinter(std::ostream& out) : out_(out) {}
    void Tell(const Fact& fact) override { out_ << NarrationLine(fact) << '\n'; }

private:
    std::ostream& out_;
};

// A window played from a script: prints a line each time an event's handler returns.
class ScriptedWindow {
public:
    ScriptedWindow(const std::vector<ScriptEvent>& events, RandomSource& rng, std::ostream& out,
                   bool narrate)
        : events_(events),
          game_(host_, rng),
          out_(out),
          narration_(out),
          player_(host_, {events.begin(), events.end()},
                  [this](std::size_t index) { Deliver(events_[index]); }) {
        if (narrate) game_.SetEvents(&narration_);
    }

    // Opens the window, on the title or on a saved game; false when the random source
    // cannot go on from the saved game's random state.
    bool Open(const std::optional<GameSnapshot>& resumed) {
        game_.Form_Load();
        return !resumed || game_.Restore(*resumed);
    }

    // Delivers every event. ProgramEnded and RandomExhausted pass through.
    void Play() { player_.Play(); }

    const Game& GameShown() const { return game_; }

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
    NarrationPrinter narration_;
    EventPlayer player_;
    bool endPrinted_ = false;
};

int UsageError(std::ostream& err, const std::string& message, bool showUsage) {
    err << "nibblewick-script: " << message << '\n';
    if (showUsage) err << kUsage << '\n';
    return kExitUsage;
}

// The saved game of a --resume file, or the message that says why it cannot be used.
std::optional<GameSnapshot> ReadSavedGameFile(const std::string& fileName, std::string& message) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        message = "cannot read " + fileName;
        return std::nullopt;
    }
    // One byte past the limit is enough for the reader to refuse a larger file.
    std::string text;
    text.resize(kSavedGameMaxBytes + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    SavedGameReading reading = ReadSavedGame(text);
    if (!reading.snapshot) message = fileName + ": " + reading.refusal;
    return std::move(reading.snapshot);
}

// Why the random source given cannot go on from the saved game's.
std::string RandomMismatch(const std::string& fileName, const GameSnapshot& saved) {
    if (saved.random.kind == RandomState::Kind::Fixed)
        return fileName +
               " was saved playing --uniform values; resume it with --uniform and the "
               "same values (" +
               std::to_string(saved.random.consumed) + " of them were used)";
    return fileName + " was saved playing a seeded generator; resume it without --uniform";
}

// Writes the game at the end of the script, which must wait for the player.
int SaveAtEnd(const Game& game, bool programEnded, const std::string& fileName, std::ostream& err) {
    if (programEnded) return UsageError(err, "the script ended the program; nothing saved", false);
    if (!game.AtRest())
        return UsageError(err,
                          "the game does not wait for the player at the end of the script "
                          "(phase " +
                              std::to_string(game.State().phase) + "); nothing saved",
                          false);
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    file << WriteSavedGame(game.Snapshot());
    file.close();
    if (!file) return UsageError(err, "cannot write " + fileName, false);
    return kExitDone;
}

}  // namespace

int RunScriptDriver(std::span<const std::string> args, std::istream& in, std::ostream& out,
                    std::ostream& err) {
    const CommandLine commandLine = ParseCommandLine(args);
    if (commandLine.error) return UsageError(err, *commandLine.error, true);
    const DriverOptions& options = commandLine.options;
    if (!options.recordFile.empty()) return ReplayRecordFile(options, out, err);

    std::unique_ptr<RandomSource> rng;
    switch (options.chance) {
        case Chance::Clock:
            rng = std::make_unique<ClockRandom>();
            break;
        case Chance::Seed:
            rng = std::make_unique<SeededRandom>(options.seed);
            break;
        case Chance::Deal:
            rng = std::make_unique<ClockRandom>();
            rng->ChooseNextDeal(options.seed);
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

    std::optional<GameSnapshot> resumed;
    if (!options.resumeFile.empty()) {
        std::string message;
        resumed = ReadSavedGameFile(options.resumeFile, message);
        if (!resumed) return UsageError(err, message, false);
    }

    ParsedScript script;
    if (options.scriptFile.empty() || options.scriptFile == "-") {
        script = ParseScript(in);
    } else {
        std::ifstream file(options.scriptFile);
        if (!file) return UsageError(err, "cannot read " + options.scriptFile, false);
        script = ParseScript(file);
    }

    ScriptedWindow window(script.events, *rng, out, options.narrate);
    if (!window.Open(resumed))
        return UsageError(err, RandomMismatch(options.resumeFile, *resumed), false);
    int status = kExitDone;
    bool programEnded = false;
    try {
        window.Play();
        if (script.error) {
            out.flush();
            err << "line " << script.error->line << ": " << script.error->message << '\n';
            status = kExitUsage;
        }
    } catch (const ProgramEnded&) {
        status = kExitDone;
        programEnded = true;
    } catch (const RandomExhausted& exhausted) {
        out.flush();
        err << "uniform values exhausted after " << exhausted.consumed << '\n';
        status = kExitExhausted;
    }
    out.flush();
    if (status == kExitDone && !options.saveFile.empty())
        status = SaveAtEnd(window.GameShown(), programEnded, options.saveFile, err);
    return status;
}

}  // namespace nibble::script
