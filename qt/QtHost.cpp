// SPDX-License-Identifier: MIT
#include "qt/QtHost.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include "qt/PlayerTexts.h"
#include "qt/TitleBar.h"

#ifdef __linux__
#include <sched.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <ctime>
#endif

namespace nibble {

namespace {

// A processor that has slept for a while takes longer to wake (on this kind of
// machine some 100 µs, against some 30 µs after a short nap), so a wait's alarm
// rings this long before its end, and a second one at the end itself.
constexpr std::chrono::microseconds kFinalStretch{200};

#ifdef __linux__
// The kernel's scheduling attributes of a thread, in their first layout.
struct SchedulingAttributes {
    uint32_t size = sizeof(SchedulingAttributes);
    uint32_t policy = 0;
    uint64_t flags = 0;
    int32_t nice = 0;
    uint32_t priority = 0;
    uint64_t runtimeNs = 0;
    uint64_t deadlineNs = 0;
    uint64_t periodNs = 0;
};
static_assert(sizeof(SchedulingAttributes) == 48);

// A machine busy with other work lets a thread that asked for short time slices
// in sooner when it wakes (Linux 6.12 and later; earlier kernels ignore the
// request). The thread gets no larger share of the processor by it.
void AskForShortTimeSlices() {
    constexpr uint64_t kResetOnFork = 0x01;
    constexpr uint64_t kShortestSliceNs = 100'000;
    SchedulingAttributes attributes;
    if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0) return;
    if (attributes.policy != SCHED_OTHER) return;  // batch, idle or real-time: left alone
    attributes.size = sizeof attributes;
    attributes.flags &= kResetOnFork;
    attributes.runtimeNs = kShortestSliceNs;
    syscall(SYS_sched_setattr, 0, &attributes, 0);
}
#endif

}  // namespace

QtHost::QtHost() {
#ifdef __linux__
    AskForShortTimeSlices();
    // steady_clock is CLOCK_MONOTONIC here, so the alarm and the wait's own clock agree.
    alarmFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (alarmFd_ >= 0) {
        alarm_ = std::make_unique<QSocketNotifier>(alarmFd_, QSocketNotifier::Read);
        QObject::connect(alarm_.get(), &QSocketNotifier::activated, [fd = alarmFd_] {
            // Reading the expiry count quiets the alarm until it is set again.
            uint64_t expiries = 0;
            [[maybe_unused]] const auto got = read(fd, &expiries, sizeof expiries);
        });
    }
#endif
}

QtHost::~QtHost() {
    alarm_.reset();
#ifdef __linux__
    if (alarmFd_ >= 0) close(alarmFd_);
#endif
}

void QtHost::SleepUntil(Clock::time_point end) {
#ifdef __linux__
    // Sleeps until the alarm or any other event; handlers may run here.
    if (alarmFd_ >= 0 && SetAlarm(end - Clock::now() > kFinalStretch ? end - kFinalStretch : end)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return;
    }
#endif
    // Elsewhere a precise Qt timer, which fires on whole milliseconds and may be up
    // to one late, wakes the wait shortly before its end; short naps cover the rest.
    constexpr auto kTimerMargin = std::chrono::microseconds(1500);
    constexpr auto kNap = std::chrono::microseconds(300);
    const auto left = end - Clock::now();
    if (left > kTimerMargin) {
        const auto sleepMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(left - kTimerMargin);
        QTimer wake;
        wake.setTimerType(Qt::PreciseTimer);
        wake.setSingleShot(true);
        wake.start(std::max<int>(1, static_cast<int>(sleepMs.count())));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const auto rest = end - Clock::now();
        if (rest > Clock::duration::zero())
            std::this_thread::sleep_for(std::min<Clock::duration>(rest, kNap));
    }
}

bool QtHost::SetAlarm(Clock::time_point at) {
#ifdef __linux__
    // A wait nested inside another re-aims the alarm; the outer wait aims it back
    // at its own time when the inner one has returned.
    if (alarmSetFor_ == at) return true;
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
    itimerspec alarm{};
    alarm.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
    alarm.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
    if (timerfd_settime(alarmFd_, TFD_TIMER_ABSTIME, &alarm, nullptr) != 0) {
        // Without its alarm the wait would sleep until some other event came.
        alarm_.reset();
        close(alarmFd_);
        alarmFd_ = -1;
        return false;
    }
    alarmSetFor_ = at;
    return true;
#else
    (void)at;
    return false;
#endif
}

void QtHost::WaitMs(double ms) {
    if (!(ms > 0)) return;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double, std::milli>(ms * pace_));
    while (Clock::now() < end) SleepUntil(end);
}

void QtHost::ShowInformation(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Information, BoxText(title), BoxText(text), QMessageBox::Ok,
                    dialogParent_.data());
    if (!boxNote_.isEmpty()) {
        box.setInformativeText(std::exchange(boxNote_, {}));
        // One line, however short the box's own text: a note in narrow rows reads as a list.
        if (auto* note = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            note->setWordWrap(false);
    }
    KeepTitleWhole(box);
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
