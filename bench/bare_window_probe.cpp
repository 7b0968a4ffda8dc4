// SPDX-License-Identifier: MIT
// The yardstick for the game's start: a bare Qt main window with the game's menu
// bar ("メニュー" with "タイトル" and "終了") over an empty white client area of
// the game's fixed 792 x 566 pixels, and nothing else. Like startup_probe, it
// prints the monotonic clock once its first frame is painted and flushed, and
// leaves.
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The client area: white, painted by hand like the game's table.
class Client : public QWidget {
public:
    Client() {
        setFixedSize(792, 566);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).fillRect(event->rect(), Qt::white);
        if (!painted_) {
            painted_ = true;
            // Reported once this paint, and the flush of the frame, is done.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::printf("first_paint %.6f\n", MonotonicSeconds());
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    Client client;
    window.setCentralWidget(&client);
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("メニュー"));
    menu->addAction(QStringLiteral("タイトル"));
    menu->addAction(QStringLiteral("終了"), &window, &QWidget::close);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return QApplication::exec();
}
