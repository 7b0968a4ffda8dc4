// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace nibble {

// What the game needs from the platform: time passing with events flowing,
// a modal information box, and ending the program.
class Host {
public:
    virtual ~Host() = default;

    // Processes pending events until ms milliseconds have passed on a monotonic
    // clock. A wait of 0 or less returns at once and processes nothing.
    virtual void WaitMs(double ms) = 0;

    // A modal box with the information icon and a single OK button.
    virtual void ShowInformation(const std::string& title, const std::string& text) = 0;

    // Lets the table stand as long as it still needs to before a box (while a
    // screen reader speaks the news, say), processing events meanwhile. Most
    // hosts need no such time.
    virtual void Settle() {}

    // Ends the program at once with status 0, from anywhere, even inside a wait.
    [[noreturn]] virtual void EndProgram() = 0;
};

}  // namespace nibble
