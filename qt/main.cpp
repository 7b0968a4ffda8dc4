// SPDX-License-Identifier: MIT
// Nibblewick: a card game of sweets for one player against three computers.
#include "qt/GameApp.h"

int main(int argc, char* argv[]) {
    nibble::GameApp app(argc, argv);
    app.Open();
    return QApplication::exec();
}
