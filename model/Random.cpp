// SPDX-License-Identifier: MIT
#include "model/Random.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>

namespace nibble {

float SeededRandom::NextUniform() {
    // 24 bits fill a float's mantissa exactly, so the value is never rounded up to 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

ClockRandom::ClockRandom() : SeededRandom(0) { ReseedFromClock(); }

void ClockRandom::ReseedFromClock() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
    engine_.seed(seq);
}

float FixedRandom::NextUniform() {
    if (next_ >= values_.size()) throw RandomExhausted(next_);
    return values_[next_++];
}

int16_t RandomInt(RandomSource& rng, int16_t lo, int16_t hi) {
    const float u = rng.NextUniform();
    // Wider than 16 bits, so the full range 0..32767 does not wrap.
    const int width = hi - lo + 1;
    return static_cast<int16_t>(
        std::floor(static_cast<double>(width) * static_cast<double>(u) + static_cast<double>(lo)));
}

namespace {

// One pass: element i goes to a random slot among i..n, or when that slot is
// taken, to the highest free slot (pass 1) or the lowest free slot (pass 2).
// Slots are only ever taken, so the highest and lowest free slots move one
// way; a cursor finds them without scanning, even for long ticket lists.
// copy and taken hold n + 1 entries of scratch space.
void PlacePass(RandomSource& rng, std::span<int16_t> values, int16_t n, bool probeDown,
               int16_t* copy, bool* taken) {
    std::copy_n(values.begin(), n + 1, copy);
    std::fill_n(taken, n + 1, false);
    int highestFree = n;
    int lowestFree = 0;
    // A wide counter: with n = 32767 a 16-bit one could never pass n.
    for (int i = 0; i <= n; ++i) {
        int r = RandomInt(rng, static_cast<int16_t>(i), n);
        if (taken[r]) {
            if (probeDown) {
                while (taken[highestFree]) --highestFree;
                r = highestFree;
            } else {
                while (taken[lowestFree]) ++lowestFree;
                r = lowestFree;
            }
        }
        taken[r] = true;
        values[r] = copy[i];
    }
}

// The deck and the usual ticket lists fit on the stack; only the lists of a
// very long game need the heap.
constexpr int kStackEntries = 512;

}  // namespace

void ShuffleArray(RandomSource& rng, std::span<int16_t> values, int16_t n) {
    if (n < 0) return;
    const int entries = n + 1;
    std::array<int16_t, kStackEntries> copyOnStack;
    std::array<bool, kStackEntries> takenOnStack;
    std::unique_ptr<int16_t[]> copyOnHeap;
    std::unique_ptr<bool[]> takenOnHeap;
    int16_t* copy = copyOnStack.data();
    bool* taken = takenOnStack.data();
    if (entries > kStackEntries) {
        copyOnHeap = std::make_unique<int16_t[]>(static_cast<std::size_t>(entries));
        takenOnHeap = std::make_unique<bool[]>(static_cast<std::size_t>(entries));
        copy = copyOnHeap.get();
        taken = takenOnHeap.get();
    }
    PlacePass(rng, values, n, /*probeDown=*/true, copy, taken);
    PlacePass(rng, values, n, /*probeDown=*/false, copy, taken);
}

}  // namespace nibble
