// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "host/Host.h"

namespace nibble {

// A host whose waits may be held longer: before each wait it asks how long the
// table should still stand (while a screen reader speaks the news, say) and
// adds that to the wait. Without a hold, or with a hold of 0, it is the host
// it wraps; the game's draws and order of events never change, only time.
class HeldHost : public Host {
public:
    explicit HeldHost(Host& inner) : inner_(inner) {}

    // The milliseconds the table should still stand now; none for no hold.
    void SetHold(std::function<double()> hold) { hold_ = std::move(hold); }

    void WaitMs(double ms) override {
        const double held = hold_ ? hold_() : 0;
        inner_.WaitMs(held > 0 ? (ms > 0 ? ms : 0) + held : ms);
    }
    void ShowInformation(const std::string& title, const std::string& text) override {
        inner_.ShowInformation(title, text);
    }
    [[noreturn]] void EndProgram() override {
        inner_.EndProgram();
        std::abort();  // the host it wraps has ended the program already
    }

private:
    Host& inner_;
    std::function<double()> hold_;
};

}  // namespace nibble
