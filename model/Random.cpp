// SPDX-License-Identifier: MIT
#include "model/Random.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <memory>

namespace nibble {

void Twister::Seed(uint32_t seed) {
    auto& x = state_.words;
    x[0] = seed;
    for (uint32_t i = 1; i < kWords; ++i) x[i] = 1812433253u * (x[i - 1] ^ (x[i - 1] >> 30)) + i;
    state_.next = kWords;
}

void Twister::Seed(std::seed_seq& seq) {
    auto& x = state_.words;
    seq.generate(x.begin(), x.end());
    // A block whose only bits are the unused low 31 of the first word would never change.
    bool zero = (x[0] & 0x80000000u) == 0;
    for (int i = 1; zero && i < kWords; ++i) zero = x[i] == 0;
    if (zero) x[0] = 0x80000000u;
    state_.next = kWords;
}

bool Twister::IsValid(const State& state) {
    if (state.next > kWords) return false;
    // The same degenerate block that seeding avoids: it would draw zeros for ever.
    if ((state.words[0] & 0x80000000u) != 0) return true;
    for (int i = 1; i < kWords; ++i)
        if (state.words[i] != 0) return true;
    return false;
}

bool Twister::SetState(const State& state) {
    if (!IsValid(state)) return false;
    state_ = state;
    return true;
}

void Twister::Renew() {
    constexpr int kShift = 397;
    constexpr uint32_t kUpper = 0x80000000u;
    constexpr uint32_t kLower = 0x7fffffffu;
    constexpr uint32_t kMatrix = 0x9908b0dfu;
    auto& x = state_.words;
    const auto mix = [&](int k, int following, int far) {
        const uint32_t y = (x[k] & kUpper) | (x[following] & kLower);
        x[k] = x[far] ^ (y >> 1) ^ ((y & 1u) != 0 ? kMatrix : 0u);
    };
    for (int k = 0; k < kWords - kShift; ++k) mix(k, k + 1, k + kShift);
    for (int k = kWords - kShift; k < kWords - 1; ++k) mix(k, k + 1, k + kShift - kWords);
    mix(kWords - 1, 0, kShift - 1);
    state_.next = 0;
}

namespace {

uint32_t Tempered(uint32_t z) {
    z ^= z >> 11;
    z ^= (z << 7) & 0x9d2c5680u;
    z ^= (z << 15) & 0xefc60000u;
    z ^= z >> 18;
    return z;
}

// 24 bits fill a float's mantissa exactly, so the value is never rounded up to 1.
float UniformOf(uint32_t bits) { return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f); }

}  // namespace

uint32_t Twister::operator()() {
    if (state_.next >= kWords) Renew();
    return Tempered(state_.words[state_.next++]);
}

void Twister::Uniforms(std::span<float> values) {
    std::size_t done = 0;
    while (done < values.size()) {
        if (state_.next >= kWords) Renew();
        // The rest of the block in one plain loop, which the compiler can widen.
        const std::size_t stretch =
            std::min(values.size() - done, static_cast<std::size_t>(kWords - state_.next));
        const uint32_t* words = state_.words.data() + state_.next;
        float* out = values.data() + done;
        for (std::size_t k = 0; k < stretch; ++k) out[k] = UniformOf(Tempered(words[k]));
        state_.next = static_cast<uint16_t>(state_.next + stretch);
        done += stretch;
    }
}

RandomState SeededRandom::SaveState() const {
    return {.kind = RandomState::Kind::Twister, .twister = engine_.GetState(), .consumed = 0};
}

bool SeededRandom::RestoreState(const RandomState& state) {
    return state.kind == RandomState::Kind::Twister && engine_.SetState(state.twister);
}

RandomState FixedRandom::SaveState() const {
    return {.kind = RandomState::Kind::Fixed, .twister = {}, .consumed = next_};
}

bool FixedRandom::RestoreState(const RandomState& state) {
    if (state.kind != RandomState::Kind::Fixed || state.consumed > values_.size()) return false;
    next_ = static_cast<std::size_t>(state.consumed);
    return true;
}

float SeededRandom::NextUniform() { return UniformOf(engine_()); }

void SeededRandom::NextUniforms(std::span<float> values) { engine_.Uniforms(values); }

ClockRandom::ClockRandom() : SeededRandom(0) { ReseedFromClock(); }

DealNumber ClockRandom::ReseedFromClock() {
    if (chosen_) {
        const uint32_t number = *chosen_;
        chosen_.reset();
        engine_.Seed(number);
        return {.number = number, .numbered = true, .salt = ChosenDealSalt(number), .chosen = true};
    }
    // Both clocks' bits, mixed into one 32-bit number.
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
    uint32_t number = 0;
    seq.generate(&number, &number + 1);
    engine_.Seed(number);
    return {.number = number, .numbered = true, .salt = FreshSalt(), .chosen = false};
}

bool ClockRandom::ChooseNextDeal(uint32_t number) {
    chosen_ = number;
    return true;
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

// 64 slots to a word of free bits.
constexpr std::size_t WordsFor(int entries) {
    return (static_cast<std::size_t>(entries) + 63) / 64;
}

// The scratch space of a shuffle of n + 1 entries: the stack holds the deck and
// the usual ticket lists; only the lists of a very long game need the heap.
class ShuffleScratch {
public:
    explicit ShuffleScratch(int entries) {
        if (entries > kStackEntries) {
            const auto size = static_cast<std::size_t>(entries);
            heapCopy_ = std::make_unique<int16_t[]>(size);
            heapFreeSlots_ = std::make_unique<uint64_t[]>(WordsFor(entries));
            heapUniform_ = std::make_unique<float[]>(size);
            heapSlot_ = std::make_unique<int[]>(size);
            copy = heapCopy_.get();
            freeSlots = heapFreeSlots_.get();
            uniform = heapUniform_.get();
            slot = heapSlot_.get();
        }
    }
    static constexpr int kStackEntries = 512;
    std::array<int16_t, kStackEntries> stackCopy_;
    std::array<uint64_t, WordsFor(kStackEntries)> stackFreeSlots_;
    std::array<float, kStackEntries> stackUniform_;
    std::array<int, kStackEntries> stackSlot_;
    std::unique_ptr<int16_t[]> heapCopy_;
    std::unique_ptr<uint64_t[]> heapFreeSlots_;
    std::unique_ptr<float[]> heapUniform_;
    std::unique_ptr<int[]> heapSlot_;
    int16_t* copy = stackCopy_.data();
    uint64_t* freeSlots = stackFreeSlots_.data();  // a bit for each slot 0..n, set while it is free
    float* uniform = stackUniform_.data();
    int* slot = stackSlot_.data();
};

// One pass: element i goes to a random slot among i..n, or when that slot is
// taken, to the highest free slot (pass 1) or the lowest free slot (pass 2).
// Whether the drawn slot is free is a coin toss no branch predictor foresees,
// so the free slots are bits: the highest or lowest free one is a count of
// zero bits in the first word still holding one, and the choice between it and
// the drawn slot is made by a mask rather than a jump. Slots are only ever
// taken, so the word to look in moves one way and rarely.
template <bool kProbeDown>
void PlacePass(RandomSource& rng, std::span<int16_t> values, int n, ShuffleScratch& s) {
    // The pass's values drawn at once, in the order its RandomInt calls take them,
    // and each RandomInt(i, n) worked out: the sum is never negative, so
    // truncating is flooring.
    rng.NextUniforms({s.uniform, static_cast<std::size_t>(n) + 1});
    for (int i = 0; i <= n; ++i)
        s.slot[i] =
            static_cast<int>(static_cast<double>(n - i + 1) * static_cast<double>(s.uniform[i]) +
                             static_cast<double>(i));
    std::copy_n(values.begin(), n + 1, s.copy);
    const int words = static_cast<int>(WordsFor(n + 1));
    std::fill_n(s.freeSlots, words, ~uint64_t{0});
    if (const int spare = words * 64 - (n + 1); spare > 0) s.freeSlots[words - 1] >>= spare;
    uint64_t* freeSlots = s.freeSlots;
    int word = kProbeDown ? words - 1 : 0;
    // A wide counter: with n = 32767 a 16-bit one could never pass n.
    for (int i = 0; i <= n; ++i) {
        // Slots i..n hold n + 1 - i free ones between them, so a word is found.
        if constexpr (kProbeDown) {
            while (freeSlots[word] == 0) --word;
        } else {
            while (freeSlots[word] == 0) ++word;
        }
        const int edge = kProbeDown ? word * 64 + 63 - std::countl_zero(freeSlots[word])
                                    : word * 64 + std::countr_zero(freeSlots[word]);
        const int drawn = s.slot[i];
        const int busy = static_cast<int>(~freeSlots[drawn >> 6] >> (drawn & 63) & 1);
        const int r = drawn + ((edge - drawn) & -busy);
        freeSlots[r >> 6] &= ~(uint64_t{1} << (r & 63));
        values[r] = s.copy[i];
    }
}

}  // namespace

void ShuffleArray(RandomSource& rng, std::span<int16_t> values, int16_t n) {
    if (n < 0) return;
    ShuffleScratch scratch(n + 1);
    PlacePass</*kProbeDown=*/true>(rng, values, n, scratch);
    PlacePass</*kProbeDown=*/false>(rng, values, n, scratch);
}

}  // namespace nibble
