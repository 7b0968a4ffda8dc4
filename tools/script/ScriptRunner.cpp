// SPDX-License-Identifier: MIT
#include "tools/script/ScriptRunner.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "model/Random.h"
#include "tools/script/JsonState.h"
#include "tools/script/ScriptCommandLine.h"
#include "tools/script/ScriptParser.h"
#include "tools/script/UniformValues.h"

namespace nibble::script {

namespace {

// The script's events as the input of the virtual host: an event with a delay may arrive
// inside a running wait, one without waits until the game is at rest.
class ScriptPlayer final : public ScheduledInput {
public:
    ScriptPlayer(const std::vector<ScriptEvent>& events, RandomSource& rng, std::ostream& out)
        : events_(events), game_(host_, rng), out_(out) {
        host_.SetInput(this);
    }
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;
    ~ScriptPlayer() override { host_.SetInput(nullptr); }

    // Opens the window and delivers every event. ProgramEnded and RandomExhausted pass through.
    void Play() {
        game_.Form_Load();
        while (next_ < events_.size()) {
            if (const ScriptEvent& event = events_[next_]; event.delayMs)
                host_.RunIdleUntil(DueTime(event));
            DeliverNext();
        }
    }

    std::optional<int64_t> NextDue() const override {
        if (next_ == events_.size() || !events_[next_].delayMs) return std::nullopt;
        return DueTime(events_[next_]);
    }

    void DeliverNext() override {
        const ScriptEvent& event = events_[next_++];
        lastDelivered_ = host_.Now();
        try {
            Perform(event);
        } catch (const ProgramEnded&) {
            // Only the event that ended the program prints; the handlers it interrupted never
            // return.
            if (!endPrinted_) Print(event, true);
            endPrinted_ = true;
            throw;
        }
        Print(event, false);
    }

private:
    int64_t DueTime(const ScriptEvent& event) const {
        // Far-off delays stop at the latest due time instead of overflowing the clock.
        const int64_t room = std::max<int64_t>(kLatestDueMs - lastDelivered_, 0);
        return lastDelivered_ + std::min(*event.delayMs, room);
    }

    // A named element is clicked at the centre of its window rectangle, visible or not,
    // so the click lands on whatever is on top there.
    void ClickCentre(ElementId element) {
        const RectF r = game_.Screen().WindowRect(element);
        game_.ClickAt(r.left + r.width / 2, r.top + r.height / 2);
    }

    void Perform(const ScriptEvent& event) {
        const Board& board = game_.Screen();
        switch (event.kind) {
            case EventKind::Start:
                return ClickCentre(board.cmdStart);
            case EventKind::End:
                return ClickCentre(board.cmdEnd);
            case EventKind::Ok:
                return ClickCentre(board.cmdOk);
            case EventKind::Pool:
                return ClickCentre(board.picPool);
            case EventKind::Card:
                return ClickCentre(board.picCard[event.first]);
            case EventKind::FieldFrame:
                return ClickCentre(board.imgFieldSelect[event.first]);
            case EventKind::Action:
                return ClickCentre(board.picActionArea[event.first]);
            case EventKind::Menu:
                return game_.Menu_Click(event.first);
            case EventKind::Close:
                return game_.Form_QueryUnload();
            case EventKind::Click:
                // The middle of the pixel, in twips.
                return game_.ClickAt(kTwipsPerPixel * event.first + 7,
                                     kTwipsPerPixel * event.second + 7);
        }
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
    std::size_t next_ = 0;
    int64_t lastDelivered_ = 0;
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
        ScriptPlayer(script.events, *rng, out).Play();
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
