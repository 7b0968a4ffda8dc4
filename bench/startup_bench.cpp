// SPDX-License-Identifier: MIT
// Starts the game (startup_probe, the game's main with a stopwatch) again and
// again: the time from launching the process to the first painted frame of the
// title screen, and the peak memory of the process, at the title and while a
// game is played.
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

}  // namespace

int main(int argc, char* argv[]) {
    if (getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string self = argv[0];
    const std::string probe = self.substr(0, self.find_last_of('/') + 1) + "startup_probe";
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;

    Run(probe, nullptr);  // the first start reads the libraries from disk
    std::vector<double> times;
    double peakAtTitle = 0;
    for (int i = 0; i < runs; ++i) {
        const Launch launch = Run(probe, nullptr);
        if (launch.firstPaintMs < 0) {
            std::fprintf(stderr, "startup_probe painted nothing\n");
            return 1;
        }
        times.push_back(launch.firstPaintMs);
        peakAtTitle = std::max(peakAtTitle, launch.peakMb);
    }
    const Launch playing = Run(probe, "play");

    std::sort(times.begin(), times.end());
    const std::string platform = getenv("QT_QPA_PLATFORM");
    std::printf("start to first paint (%s), %d runs: fastest %.1f ms, slowest %.1f ms\n",
                platform.c_str(), runs, times.front(), times.back());
    std::printf("peak memory at the title screen: %.1f MB\n", peakAtTitle);
    std::printf("first_paint_%s %.1f ms\n", platform.c_str(), times[times.size() / 2]);
    std::printf("peak_rss_%s %.1f MB\n", platform.c_str(), std::max(peakAtTitle, playing.peakMb));
    return 0;
}
