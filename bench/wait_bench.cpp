// SPDX-License-Identifier: MIT
// The game's waits on the real event loop, side by side with two naive loops:
// a card's 40-step flight (400 ms at best), a 300 ms pause, the CPU they cost,
// the same flight and pause with the game log shown and written to, and the CPU
// of a window that sits waiting for a click.
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "game/Game.h"
#include "model/Pacing.h"
#include "model/Random.h"
#include "qt/Fonts.h"
#include "qt/Form1.h"
#include "qt/QtHost.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Usage {
    double cpuSeconds = 0;
    long wakeups = 0;  // voluntary context switches: each sleep that ended
};

Usage ProcessUsage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_nvcsw};
}

constexpr int kIdleSeconds = 5;

// CPU time and sleeps that ended, of every thread of the process but one.
struct ThreadsUsage {
    double cpuNs = 0;
    long wakeups = 0;
};

ThreadsUsage OtherThreadsUsage(long except) {
    ThreadsUsage usage;
    const QString tasks = QStringLiteral("/proc/self/task");
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (tid.toLong() == except) continue;
        QFile schedstat(tasks + "/" + tid + "/schedstat");  // ns on the CPU first
        if (schedstat.open(QIODevice::ReadOnly))
            usage.cpuNs += schedstat.readAll().split(' ').value(0).toDouble();
        QFile status(tasks + "/" + tid + "/status");
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("voluntary_ctxt_switches:"))
                    usage.wakeups += line.mid(line.indexOf(':') + 1).trimmed().toLong();
    }
    return usage;
}

// A shared or virtual machine can stop a process for milliseconds, whatever the
// process does: reading the clock for a second in a row shows how often.
struct MachineStalls {
    int count = 0;
    double totalMs = 0, worstMs = 0;
};

MachineStalls MeasureStalls() {
    MachineStalls stalls;
    const auto start = Clock::now();
    for (auto last = start, now = start; now - start < std::chrono::seconds(1); last = now) {
        now = Clock::now();
        const double gapMs = std::chrono::duration<double, std::milli>(now - last).count();
        if (gapMs > 0.5) {
            ++stalls.count;
            stalls.totalMs += gapMs;
            stalls.worstMs = std::max(stalls.worstMs, gapMs);
        }
    }
    return stalls;
}

enum class Loop { Game, Nap, Spin };
constexpr std::array kLoops = {Loop::Game, Loop::Nap, Loop::Spin};
const char* const kLoopNames[] = {"game's wait", "nap loop (events, then sleep 1 ms)",
                                  "spin loop (events, no sleep)"};

// The game's host, whose waits can be swapped for the naive loops.
class BenchHost : public nibble::Host {
public:
    void Use(Loop loop) { loop_ = loop; }
    void WaitMs(double ms) override {
        const auto start = Clock::now();
        const auto end = start + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double, std::milli>(ms));
        if (loop_ == Loop::Game) {
            game_.WaitMs(ms);
        } else if (ms > 0) {
            while (Clock::now() < end) {
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                if (loop_ == Loop::Nap) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        if (ms == nibble::pacing::kStepMs)
            stepLateness[static_cast<int>(loop_)].push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - end).count());
    }
    void ShowInformation(const std::string& title, const std::string& text) override {
        game_.ShowInformation(title, text);
    }
    [[noreturn]] void EndProgram() override { game_.EndProgram(); }

    // How late each 10 ms wait of a flight returned, in µs, per loop.
    std::array<std::vector<double>, kLoops.size()> stepLateness;

private:
    nibble::QtHost game_;
    Loop loop_ = Loop::Game;
};

struct Tally {
    std::vector<double> flights, pauses;  // ms
    double cpuSeconds = 0, wallSeconds = 0;
    long wakeups = 0;
    double Median(std::vector<double>& v) const {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
};

template <typename F>
double TimeMs(Tally& tally, F&& run) {
    const Usage before = ProcessUsage();
    const auto start = Clock::now();
    run();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const Usage after = ProcessUsage();
    tally.cpuSeconds += after.cpuSeconds - before.cpuSeconds;
    tally.wakeups += after.wakeups - before.wakeups;
    tally.wallSeconds += seconds;
    return seconds * 1e3;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nibble::RegisterFonts();
    const std::string platform = QGuiApplication::platformName().toStdString();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;

    BenchHost host;
    nibble::SeededRandom rng(1);
    nibble::Game game(host, rng);
    nibble::Form1 window(game);
    window.show();
    game.Form_Load();
    game.ResetBoard();
    nibble::Board& board = game.Screen();
    board.Hide(board.picTitle);
    const nibble::ElementId card = board.picBuf[0];
    board.Show(card);
    // From the pool to a Field cell and back, as a drawn card flies.
    const std::array<float, 2> pool = {board.Left(board.picPool), board.Top(board.picPool)};
    const std::array<float, 2> field = {board.Left(board.picCard[22]),
                                        board.Top(board.picCard[22])};
    const auto fly = [&](const std::array<float, 2>& to) {
        game.MovePicture(card, to[0], to[1], nibble::pacing::kFlySteps);
    };

    const MachineStalls stallsBefore = MeasureStalls();
    fly(field);  // warm-up: first paints, font caches
    fly(pool);
    std::array<Tally, kLoops.size()> tallies;
    for (int run = 0; run < runs; ++run) {
        // Taking turns, so that a busy moment of the machine falls on every loop alike.
        for (Loop loop : kLoops) {
            Tally& tally = tallies[static_cast<int>(loop)];
            host.Use(loop);
            tally.flights.push_back(TimeMs(tally, [&] { fly(run % 2 ? pool : field); }));
            tally.pauses.push_back(TimeMs(tally, [&] { game.WaitMs(nibble::pacing::kPauseMs); }));
        }
    }
    host.Use(Loop::Game);

    // The same flights and pauses with the game log shown beside the table, a
    // treat phase's worth of lines written to it before each.
    window.Log().show();  // directly: the player's own setting stays as it is
    window.Log().Start(QStringLiteral("Deal 1"));
    Tally withLog;
    for (int run = 0; run < runs; ++run) {
        window.Log().Heading(QStringLiteral("Treat phase %1").arg(run + 1));
        for (int line = 0; line < 6; ++line)
            window.Log().Line(QStringLiteral("Com%1 takes 2 macarons from You.").arg(line % 3 + 1));
        withLog.flights.push_back(TimeMs(withLog, [&] { fly(run % 2 ? pool : field); }));
        withLog.pauses.push_back(TimeMs(withLog, [&] { game.WaitMs(nibble::pacing::kPauseMs); }));
    }
    window.Log().hide();

    // The window waiting for the human's click, with no timer of its own: a
    // watcher thread reads what the other threads used over 5 s, then ends the loop.
    QEventLoop idle;
    ThreadsUsage idleBefore, idleAfter;
    std::thread watcher([&] {
        const long self = syscall(SYS_gettid);
        idleBefore = OtherThreadsUsage(self);
        std::this_thread::sleep_for(std::chrono::seconds(kIdleSeconds));
        idleAfter = OtherThreadsUsage(self);
        QMetaObject::invokeMethod(&idle, &QEventLoop::quit, Qt::QueuedConnection);
    });
    idle.exec();
    watcher.join();
    const double idleCpu = (idleAfter.cpuNs - idleBefore.cpuNs) / 1e9;
    const long idleWakeups = idleAfter.wakeups - idleBefore.wakeups;
    const MachineStalls stallsAfter = MeasureStalls();

    std::printf("%s platform, %d runs of each, medians (nominal: move40 400 ms, wait300 300 ms):\n",
                platform.c_str(), runs);
    for (Loop loop : kLoops) {
        Tally& t = tallies[static_cast<int>(loop)];
        std::printf("  %-36s move40 %6.1f ms  wait300 %6.1f ms  cpu %5.1f %%  %5.0f wake-ups/s\n",
                    kLoopNames[static_cast<int>(loop)], t.Median(t.flights), t.Median(t.pauses),
                    100 * t.cpuSeconds / t.wallSeconds, t.wakeups / t.wallSeconds);
    }
    for (Loop loop : kLoops) {
        std::vector<double>& late = host.stepLateness[static_cast<int>(loop)];
        std::sort(late.begin(), late.end());
        std::printf("  %-36s each 10 ms step late by: median %.0f us, 90th %.0f us, 99th %.0f us\n",
                    kLoopNames[static_cast<int>(loop)], late[late.size() / 2],
                    late[late.size() * 9 / 10], late[late.size() * 99 / 100]);
    }
    Tally& ours = tallies[static_cast<int>(Loop::Game)];
    std::vector<double> flights = ours.flights;
    std::sort(flights.begin(), flights.end());
    std::printf(
        "  game's wait, move40: fastest %.1f ms, quartiles %.1f / %.1f / %.1f ms, slowest %.1f "
        "ms\n",
        flights.front(), flights[flights.size() / 4], ours.Median(flights),
        flights[flights.size() * 3 / 4], flights.back());
    std::printf("  idle window: %.3f ms of CPU in %d s, %ld wake-ups\n", idleCpu * 1e3,
                kIdleSeconds, idleWakeups);
    std::printf(
        "  machine stalls in 1 s of reading the clock, before and after: %d (%.1f ms, worst %.1f "
        "ms), %d (%.1f ms, worst %.1f ms)\n",
        stallsBefore.count, stallsBefore.totalMs, stallsBefore.worstMs, stallsAfter.count,
        stallsAfter.totalMs, stallsAfter.worstMs);
    std::printf("move40_%s %.1f ms\n", platform.c_str(), ours.Median(ours.flights));
    std::printf("wait300_%s %.1f ms\n", platform.c_str(), ours.Median(ours.pauses));
    std::printf("move40_log_%s %.1f ms\n", platform.c_str(), withLog.Median(withLog.flights));
    std::printf("wait300_log_%s %.1f ms\n", platform.c_str(), withLog.Median(withLog.pauses));
    std::printf("wait_cpu_%s %.1f %%\n", platform.c_str(),
                100 * ours.cpuSeconds / ours.wallSeconds);
    std::printf("idle_cpu_%s %.2f %%\n", platform.c_str(), 100 * idleCpu / kIdleSeconds);
    return 0;
}
