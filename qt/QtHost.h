// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "host/Host.h"

class QSocketNotifier;

namespace nibble {

// The game's waits on Qt's event loop: the window stays painted and clickable
// while the game pauses, and a wait neither spins the CPU nor runs late.
class QtHost : public Host {
public:
    QtHost();
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // The window that message boxes belong to.
    void SetDialogParent(QWidget* parent) { dialogParent_ = parent; }

    // For tests only: every wait lasts this fraction of its time, so that whole
    // games in the real window play in moments. The game always waits in full.
    void SetPaceForTests(double fraction) { pace_ = fraction; }

    // A short line under the next box's own text (the computers' levels under
    // the winner); empty for none. The box that shows it forgets it.
    void SetBoxNote(QString note) { boxNote_ = std::move(note); }

    void WaitMs(double ms) override;
    void ShowInformation(const std::string& title, const std::string& text) override;
    [[noreturn]] void EndProgram() override;

private:
    using Clock = std::chrono::steady_clock;

    // Sleeps in the event loop until end or until an event came in, whichever is first.
    void SleepUntil(Clock::time_point end);
    // Aims the alarm at `at`; false when there is no alarm to aim.
    bool SetAlarm(Clock::time_point at);

    QPointer<QWidget> dialogParent_;
    QString boxNote_;
    // One alarm for every wait (a Linux timerfd watched by the event loop): it wakes
    // the innermost wait to the microsecond, where Qt's timers count whole
    // milliseconds, and rings only while a wait runs.
    int alarmFd_ = -1;
    std::unique_ptr<QSocketNotifier> alarm_;
    Clock::time_point alarmSetFor_{};
    double pace_ = 1.0;
};

}  // namespace nibble
