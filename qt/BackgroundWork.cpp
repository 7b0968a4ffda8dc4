// SPDX-License-Identifier: MIT
#include "qt/BackgroundWork.h"

#include <sys/resource.h>
#include <unistd.h>

namespace nibble {

BackgroundWork::BackgroundWork() { pool_.setMaxThreadCount(QThread::idealThreadCount()); }

BackgroundWork::~BackgroundWork() { pool_.waitForDone(); }

void BackgroundWork::Yielding() {
    // A thread's own nice value on Linux: 10 gives it about a tenth of the
    // window's share of a busy core, and the whole of an idle one. (Qt's
    // thread priorities other than idle change nothing under Linux's default
    // scheduler, and idle would starve the work on a busy machine.)
    constexpr int kNice = 10;
    const auto self = static_cast<id_t>(gettid());
    if (getpriority(PRIO_PROCESS, self) < kNice) setpriority(PRIO_PROCESS, self, kNice);
}

}  // namespace nibble
