// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "qt/GameTranslator.h"

namespace nibble {
namespace {

// The first of the player's languages that has a translation wins, unless
// Japanese, the game's own language, comes before it.
TEST(GameTranslatorTest, FirstLanguageWithATranslationUnlessJapaneseComesFirst) {
    struct Case {
        QStringList uiLanguages;
        QString language;
    };
    const Case cases[] = {
        {{"en-US", "en-Latn-US", "en"}, "en"},
        {{"en-GB", "en-Latn-GB"}, "en"},
        {{"de-DE", "de", "en-US", "en"}, "en"},
        {{"ja-JP", "ja-Jpan-JP", "ja"}, ""},
        {{"ja", "en"}, ""},
        {{"C"}, ""},
        {{"de-DE", "fr"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameTranslator::LanguageFor(c.uiLanguages), c.language)
            << c.uiLanguages.join(',').toStdString();
}

}  // namespace
}  // namespace nibble
