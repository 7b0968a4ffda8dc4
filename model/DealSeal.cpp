// SPDX-License-Identifier: MIT
#include "model/DealSeal.h"

#include <random>

#include "model/Sha256.h"
#include "model/SplitMix.h"

namespace nibble {

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

int HexValue(char c) {
    const auto at = kHexDigits.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

// Fingerprinting hashes this exact text: the decimal number, a space, then the salt's lowercase
// hex.
std::string DealCommitment(uint32_t number, const DealSalt& salt) {
    return std::to_string(number) + ' ' + SaltHex(salt);
}

uint64_t DealFingerprint(uint32_t number, const DealSalt& salt) {
    const auto digest = Sha256(DealCommitment(number, salt));
    uint64_t fingerprint = 0;
    // The first eight digest bytes are packed big-endian, so digest[0] lands in the top eight
    // bits.
    for (int i = 0; i < 8; ++i) fingerprint = (fingerprint << 8) | digest[i];
    return fingerprint;
}

std::string FingerprintHex(uint64_t fingerprint) {
    std::string hex(16, '0');
    // Digits are filled from the last one backwards, a nibble at a time, so the result always has
    // 16 digits with leading zeros.
    for (int i = 15; i >= 0; --i, fingerprint >>= 4) hex[i] = kHexDigits[fingerprint & 15u];
    return hex;
}

std::string SaltHex(const DealSalt& salt) {
    std::string hex;
    for (const uint8_t byte : salt) {
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 15u];
    }
    return hex;
}

std::optional<DealSalt> SaltFromHex(std::string_view hex) {
    DealSalt salt{};
    // Only a string of exactly twice the salt's size parses. Uppercase or other characters give
    // nullopt.
    if (hex.size() != 2 * salt.size()) return std::nullopt;
    for (std::size_t i = 0; i < salt.size(); ++i) {
        const int high = HexValue(hex[2 * i]);
        const int low = HexValue(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        salt[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return salt;
}

DealSalt FreshSalt() {
    std::random_device device;
    DealSalt salt{};
    // Each random_device word fills four consecutive bytes, lowest byte first.
    for (std::size_t i = 0; i < salt.size(); i += 4) {
        const uint32_t word = device();
        for (std::size_t j = 0; j < 4; ++j) salt[i + j] = static_cast<uint8_t>(word >> (8 * j));
    }
    return salt;
}

DealSalt ChosenDealSalt(uint32_t number) {
    DealSalt salt{};
    // The same number always gives the same salt. The second SplitMix seed has bit 32 set so that
    // it differs from the first, and each half fills eight bytes, high byte first.
    const std::array<uint64_t, 2> halves = {SplitMix(number),
                                            SplitMix(uint64_t{number} | (uint64_t{1} << 32))};
    for (std::size_t i = 0; i < salt.size(); ++i)
        salt[i] = static_cast<uint8_t>(halves[i / 8] >> (56 - 8 * (i % 8)));
    return salt;
}

}  // namespace nibble
