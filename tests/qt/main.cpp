// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "qt/Fonts.h"
#include "qt/TableAccessible.h"

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    // No display is needed: the window is painted offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Settings the window remembers (the log shown, say) go to a folder of the tests' own.
    QStandardPaths::setTestModeEnabled(true);
    nibble::RegisterFonts();
    nibble::InstallTableAccessible();  // as the game does where it starts
    return RUN_ALL_TESTS();
}
