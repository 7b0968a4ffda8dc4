// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "model/DealSeal.h"
#include "model/Sha256.h"

namespace nibble {
namespace {

std::string Hex(const std::array<uint8_t, 32>& digest) {
    std::string hex;
    for (const uint8_t byte : digest) {
        hex += "0123456789abcdef"[byte >> 4];
        hex += "0123456789abcdef"[byte & 15];
    }
    return hex;
}

// The standard test vectors, and lengths either side of the padding's block break.
TEST(Sha256, GivesTheStandardDigests) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
        {std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(Hex(Sha256(text)), digest) << text.size();
}

// The fingerprint is over exactly the bytes the rules page and the README tell
// the player to type: `printf '%s' '3141592653 0011…eeff' | sha256sum | cut -c1-16`.
TEST(DealSeal, FingerprintIsOverTheNumberAndSaltAsTyped) {
    const auto salt = SaltFromHex("00112233445566778899aabbccddeeff");
    ASSERT_TRUE(salt);
    EXPECT_EQ(DealCommitment(3141592653u, *salt), "3141592653 00112233445566778899aabbccddeeff");
    EXPECT_EQ(FingerprintHex(DealFingerprint(3141592653u, *salt)), "d31c571a71c2d345");
    EXPECT_EQ(SaltHex(*salt), "00112233445566778899aabbccddeeff");
    // Leading zeros are kept in both.
    EXPECT_EQ(FingerprintHex(0x00ab), "00000000000000ab");
    EXPECT_EQ(SaltHex(DealSalt{}), std::string(32, '0'));
    for (const char* bad :
         {"", "0011", "00112233445566778899aabbccddeefg", "00112233445566778899aabbccddeeff00",
          "00112233445566778899AABBCCDDEEFF"})
        EXPECT_FALSE(SaltFromHex(bad)) << bad;
}

// A chosen deal's salt comes from its number alone; the clock's from the system.
TEST(DealSeal, SaltsOfChosenAndClockDeals) {
    EXPECT_EQ(ChosenDealSalt(12345), ChosenDealSalt(12345));
    EXPECT_NE(ChosenDealSalt(12345), ChosenDealSalt(12346));
    EXPECT_NE(FreshSalt(), FreshSalt());
    EXPECT_NE(FreshSalt(), DealSalt{});
}

}  // namespace
}  // namespace nibble
