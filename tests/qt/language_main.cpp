// SPDX-License-Identifier: MIT
// The texts the player reads, in the language the environment asks for: ctest
// runs this binary once per locale, with NIBBLE_EXPECT_LANGUAGE naming the
// language the window must speak ("ja" for the game's own texts, or "en").
#include <gtest/gtest.h>

#include "LanguageTest.h"
#include "qt/GameApp.h"

namespace nibble {
namespace {
GameApp* theApp = nullptr;
}  // namespace

GameApp& LanguageTestApp() { return *theApp; }

}  // namespace nibble

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program as it starts: fonts, the translation for the locale, the window.
    nibble::GameApp app(argc, argv);
    nibble::theApp = &app;
    return RUN_ALL_TESTS();
}
