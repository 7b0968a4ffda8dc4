// Nibblewick: a card game of sweets for one player against three computers.
#include <QApplication>
#include <QGuiApplication>

#include "core/Game.h"
#include "core/Random.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/Form1.h"
#include "ui/qt/QtHost.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nibblewick"));
    QGuiApplication::setDesktopFileName(QStringLiteral("nibblewick"));
    nibble::RegisterFonts();

    nibble::ClockRandom rng;
    nibble::QtHost host;
    // The host and rng are declared before the game, so they outlive it; the window is declared
    // after it and is destroyed first.
    nibble::Game game(host, rng);
    nibble::Form1 window(game);
    host.SetDialogParent(&window);
    window.show();
    // Form_Load runs after the window is shown and before the event loop starts.
    game.Form_Load();
    return QApplication::exec();
}
