// SPDX-License-Identifier: MIT
#pragma once

#include <QThreadPool>

namespace nibble {

// Worker threads for long thinking beside the table (the review's grades,
// "could I have won?"): each task runs at a lower priority than the window's
// own thread, so the table keeps its frames and keys while they think, and
// still gets every core the window leaves free.
class BackgroundWork {
public:
    BackgroundWork();
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    QThreadPool& Pool() { return pool_; }

    // Called first in each task: lowers the calling worker thread's priority.
    static void Yielding();

private:
    QThreadPool pool_;
};

}  // namespace nibble
