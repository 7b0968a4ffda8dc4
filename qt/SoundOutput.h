// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace nibble {

// The game's sound effects, one for each kind of moment at the table.
enum class Sound { Card, Take, Snatch, Eat, Call, YourTurn, Win, Loss };
inline constexpr int kSoundCount = 8;

// What plays the effects: the sound plugin, loaded when the first effect is
// due, so that the window starts without the multimedia libraries. Playing
// never waits: an effect starts, or is silently left out, and the call returns.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Opens the way to the audio output now, so that the first effect plays
    // at once.
    virtual void Prepare() {}
    virtual void Play(Sound sound) = 0;
    // 0 to 100, as the settings hold it.
    virtual void SetVolume(int percent) = 0;
};

}  // namespace nibble

// The one entry of the sound plugin: fills `output` with its player.
extern "C" void NibblewickMakeSoundOutput(std::unique_ptr<nibble::SoundOutput>* output);
