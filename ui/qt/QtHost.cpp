#include "ui/qt/QtHost.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace nibble {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

// A Qt timer fires on whole milliseconds and may be up to about one late, so it
// wakes the wait this long before its end; the rest is covered in short naps,
// with the events that came in between handled after each.
constexpr microseconds kFinalStretch{1500};
constexpr microseconds kNap{300};

}  // namespace

QtHost::QtHost() {
#ifdef __linux__
    // The kernel may stretch every sleep by 50 µs by default; with 40 waits to a
    // motion that alone would make a card fly 2 ms late.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
}

void QtHost::WaitMs(double ms) {
    if (!(ms > 0)) return;
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double, std::milli>(ms));

    // Each wait has its own timer: a click handled inside this wait may wait itself.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    for (;;) {
        const auto left = end - Clock::now();
        if (left <= Clock::duration::zero()) return;
        if (left > kFinalStretch) {
            if (!wake.isActive()) {
                const auto sleepMs =
                    std::chrono::duration_cast<std::chrono::milliseconds>(left - kFinalStretch);
                wake.start(std::max<int>(1, static_cast<int>(sleepMs.count())));
            }
            // Sleeps until the timer or any other event; handlers may run here.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } else {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            const auto rest = end - Clock::now();
            if (rest > Clock::duration::zero())
                std::this_thread::sleep_for(std::min<Clock::duration>(rest, kNap));
        }
    }
}

void QtHost::ShowInformation(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Information, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, dialogParent_.data());
    box.exec();
}

void QtHost::EndProgram() {
    // The game keeps no files, so nothing is lost by leaving at once. Exiting
    // without unwinding skips the waits and handlers still on the stack, which
    // must never resume, and Qt's teardown, which must not run beneath them.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace nibble
