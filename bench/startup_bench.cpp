// SPDX-License-Identifier: MIT
// Starts the game (startup_probe, the game's main with a stopwatch) again and
// again: the time from launching the process to the first painted frame of the
// title screen, and the peak memory of the process, at the title and while a
// game is played. Beside each start of the game it starts a bare Qt main window
// with the same menu bar and client size (bare_window_probe), timed the same
// way, so that the start-up reads as a ratio to what Qt itself needs here.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct Launch {
    double firstPaintMs = -1;  // from launch to the first painted frame
    double peakMb = 0;         // peak resident memory
};

Launch Run(const std::string& probe, const char* mode) {
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> args = {const_cast<char*>(probe.c_str())};
    if (mode != nullptr) args.push_back(const_cast<char*>(mode));
    args.push_back(nullptr);

    Launch launch;
    pid_t pid = 0;
    const double start = MonotonicSeconds();
    if (posix_spawn(&pid, probe.c_str(), &actions, nullptr, args.data(), environ) != 0) {
        std::perror(probe.c_str());
        std::exit(1);
    }
    close(out[1]);
    posix_spawn_file_actions_destroy(&actions);

    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);

    double painted = 0;
    if (std::sscanf(text.c_str(), "first_paint %lf", &painted) == 1)
        launch.firstPaintMs = (painted - start) * 1e3;
    launch.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return launch;
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    if (getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string self = argv[0];
    const std::string folder = self.substr(0, self.find_last_of('/') + 1);
    const std::string probe = folder + "startup_probe";
    const std::string bare = folder + "bare_window_probe";
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;

    // The first starts read the libraries from disk.
    Run(bare, nullptr);
    Run(probe, nullptr);
    // Taken in turns, so that a busy moment of the machine falls on both alike.
    std::vector<double> times;
    std::vector<double> bareTimes;
    double peakAtTitle = 0;
    for (int i = 0; i < runs; ++i) {
        const Launch window = Run(bare, nullptr);
        const Launch launch = Run(probe, nullptr);
        if (launch.firstPaintMs < 0 || window.firstPaintMs < 0) {
            std::fprintf(stderr, "a probe painted nothing\n");
            return 1;
        }
        times.push_back(launch.firstPaintMs);
        bareTimes.push_back(window.firstPaintMs);
        peakAtTitle = std::max(peakAtTitle, launch.peakMb);
    }
    const Launch playing = Run(probe, "play");

    const std::string platform = getenv("QT_QPA_PLATFORM");
    const auto [fastest, slowest] = std::minmax_element(times.begin(), times.end());
    const auto [bareFastest, bareSlowest] = std::minmax_element(bareTimes.begin(), bareTimes.end());
    std::printf("start to first paint (%s), %d runs: fastest %.1f ms, slowest %.1f ms\n",
                platform.c_str(), runs, *fastest, *slowest);
    std::printf(
        "bare main window, same menu bar and size, in turns with it: median %.1f ms, "
        "fastest %.1f ms, slowest %.1f ms\n",
        Median(bareTimes), *bareFastest, *bareSlowest);
    std::printf("ratio below: median of the game over median of the bare window\n");
    std::printf("peak memory at the title screen: %.1f MB\n", peakAtTitle);
    std::printf("first_paint_%s %.1f ms\n", platform.c_str(), Median(times));
    std::printf("first_paint_ratio_%s %.2f x\n", platform.c_str(),
                Median(times) / Median(bareTimes));
    std::printf("peak_rss_%s %.1f MB\n", platform.c_str(), std::max(peakAtTitle, playing.peakMb));
    return 0;
}
