// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "host/Host.h"

namespace nibble {

// A host whose waits may be held longer: before each wait, and before a box,
// it asks how long the table should still stand (while a screen reader speaks
// the news, say) and waits first. The table may run ahead of what it waits for
// by a little before a wait, never before a box. Without a hold, or with a hold
// of 0, it is the host it wraps; the game's draws and order of events never
// change, only time.
class HeldHost : public Host {
public:
    explicit HeldHost(Host& inner) : inner_(inner) {}

    // The milliseconds the table should still stand now; none for no hold. A
    // wait goes on while no more than `aheadMs` of that is left.
    void SetHold(std::function<double()> hold, double aheadMs = 0) {
        hold_ = std::move(hold);
        aheadMs_ = aheadMs;
    }

    void WaitMs(double ms) override {
        Hold(aheadMs_);
        inner_.WaitMs(ms);
    }
    // A box comes after the news it follows has been spoken.
    void ShowInformation(const std::string& title, const std::string& text) override {
        Hold(0);
        inner_.ShowInformation(title, text);
    }
    void Settle() override { Hold(0); }
    [[noreturn]] void EndProgram() override {
        inner_.EndProgram();
        std::abort();  // the host it wraps has ended the program already
    }

private:
    // The table stands while the news is still being spoken, a slice at a time,
    // so that a key that stops the reader ends the hold too.
    void Hold(double aheadMs) {
        if (!hold_) return;
        for (double held = hold_() - aheadMs; held > 0; held = hold_() - aheadMs)
            inner_.WaitMs(std::min(held, kSliceMs));
    }
    static constexpr double kSliceMs = 100;

    Host& inner_;
    std::function<double()> hold_;
    double aheadMs_ = 0;
};

}  // namespace nibble
