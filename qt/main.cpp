// SPDX-License-Identifier: MIT
// Nibblewick: a card game of sweets for one player against three computers.
#include "qt/GameApp.h"

int main(int argc, char* argv[]) {
    nibble::GameApp app(argc, argv);
    // A second start brings the open game to the front instead.
    if (app.AlreadyOpen()) return 0;
    app.Open();
    return QApplication::exec();
}
