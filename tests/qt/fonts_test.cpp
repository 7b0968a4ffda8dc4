// SPDX-License-Identifier: MIT
#include "qt/Fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>

namespace nibble {
namespace {

// Each role asks for a family that is installed (the game's own or its stand-in),
// so Qt finds it at once instead of searching all fonts for a missing one.
TEST(FontsTest, RolesAskForAnInstalledFamily) {
    const QStringList installed = QFontDatabase::families();
    for (FontRole role :
         {FontRole::Cooper, FontRole::PGothicBold, FontRole::GothicBold, FontRole::Gothic}) {
        const QString family = FontFor(role).family();
        EXPECT_TRUE(installed.contains(family)) << family.toStdString();
    }
}

}  // namespace
}  // namespace nibble
