// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "host/VirtualHost.h"
#include "model/Random.h"
#include "tools/monkey/Outcome.h"
#include "tools/script/EventPlayer.h"
#include "tools/script/ScriptEvent.h"
#include "tools/sim/Invariants.h"

namespace nibble::monkey {

class Chooser;

// One window from Form_Load on: delivers events exactly as nibblewick-script
// does, and checks the game after each. With a chooser, the events are the
// chooser's, each one decided as it is delivered.
class Session {
public:
    using Event = script::Event;

    Session(uint32_t gameSeed, const ExtraCheck& extra, Chooser* chooser,
            std::vector<Event> events);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Outcome Play();

    // The events delivered so far, as a script.
    std::vector<Event> Delivered() const;

private:
    // The virtual host, watching every wait for a game replaced while it ran.
    class WatchingHost final : public VirtualHost {
    public:
        explicit WatchingHost(Session& session) : session_(session) {}
        void WaitMs(double ms) override;

    private:
        Session& session_;
    };

    void Deliver(std::size_t index);
    void AppendChosen();
    [[noreturn]] void Fail(std::string what);
    void Perform(const Event& e, int pausedBeneath);
    void CountTitle();

    WatchingHost host_;
    SeededRandom rng_;
    Game game_;
    InvariantChecker checker_;
    const ExtraCheck& extra_;
    Chooser* chooser_;
    script::EventPlayer player_;
    bool undecided_ = false;
    int depth_ = 0;
    std::optional<TableSnapshot> unwound_;
    std::optional<std::string> failure_;
    Stats stats_;
};

}  // namespace nibble::monkey
