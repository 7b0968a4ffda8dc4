// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/Host.h"

namespace nibble {

// Thrown by VirtualHost::EndProgram; whoever drives the host catches it.
struct ProgramEnded : std::exception {
    const char* what() const noexcept override { return "program ended"; }
};

// The input that a VirtualHost delivers inside its waits.
class ScheduledInput {
public:
    virtual ~ScheduledInput() = default;
    // Virtual time at which the next event is due, or nothing when no event may
    // arrive inside a wait (the next one waits for the game to be at rest).
    virtual std::optional<int64_t> NextDue() const = 0;
    // Delivers the next event; it runs to its end, possibly waiting itself.
    virtual void DeliverNext() = 0;
};

// A virtual clock in whole milliseconds that moves only inside waits. Events
// due during a wait are delivered inside it, at their time, as a real click
// during an animation is.
class VirtualHost : public Host {
public:
    struct Message {
        std::string title;
        std::string text;
    };

    int64_t Now() const { return now_; }
    void SetInput(ScheduledInput* input) { input_ = input; }
    // The game is at rest: the clock runs on idle to t (never backwards).
    void RunIdleUntil(int64_t t);

    void WaitMs(double ms) override;
    void ShowInformation(const std::string& title, const std::string& text) override;
    [[noreturn]] void EndProgram() override;

    const std::vector<Message>& Messages() const { return messages_; }
    std::vector<Message> TakeMessages();
    int WaitCount() const { return waits_; }

private:
    int64_t now_ = 0;
    int waits_ = 0;
    ScheduledInput* input_ = nullptr;
    std::vector<Message> messages_;
};

}  // namespace nibble
