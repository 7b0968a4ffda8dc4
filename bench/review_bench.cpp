// SPDX-License-Identifier: MIT
// The review of whole games, as the window grades them: the decisions handed
// out in order to two worker threads, each decision on one, at 400 sampled
// worlds a decision. Twenty seeded games played by the fixed player; the median
// time to the whole review and to the first grade.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include "FixedGame.h"
#include "strategy/Review.h"

namespace {

using Clock = std::chrono::steady_clock;

// The processor time of the whole process: on a machine shared with other work
// the wall clock runs long, while this stays what the review itself cost.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main() {
    constexpr int kGames = 20;
    constexpr int kThreads = 2;
    nibble::strategy::ReviewSettings settings;  // 400 samples, one thread a decision
    std::vector<double> whole, first, cpu;
    int decisions = 0;
    for (int g = 0; g < kGames; ++g) {
        const nibble::GameRecord record = nibble::bench::FixedGame(static_cast<uint32_t>(1000 + g));
        const auto start = Clock::now();
        const double cpuStart = CpuSeconds();
        const nibble::strategy::ReviewPlan plan = nibble::strategy::PlanReview(record);
        std::atomic<std::size_t> next{0};
        std::atomic<bool> firstDone{false};
        double firstS = 0;
        const auto work = [&] {
            for (std::size_t i; (i = next.fetch_add(1)) < plan.moves.size();) {
                nibble::strategy::GradeDecision(plan, i, settings);
                if (!firstDone.exchange(true))
                    firstS = std::chrono::duration<double>(Clock::now() - start).count();
            }
        };
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) threads.emplace_back(work);
        for (std::thread& t : threads) t.join();
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        whole.push_back(s);
        cpu.push_back(CpuSeconds() - cpuStart);
        first.push_back(firstS);
        decisions += static_cast<int>(plan.moves.size());
        std::printf("game %d decisions %zu review_s %.2f first_grade_s %.2f cpu_s %.2f\n", g + 1,
                    plan.moves.size(), s, firstS, cpu.back());
    }
    std::printf("review_decisions_per_game %.1f decisions\n",
                static_cast<double>(decisions) / kGames);
    std::printf("review_game_s %.2f s\n", Median(whole));
    std::printf("review_first_grade_s %.2f s\n", Median(first));
    // What the wall clock would show with both cores to the review alone.
    std::printf("review_game_cpu_s %.2f s\n", Median(cpu));
    std::printf("review_game_idle_estimate_s %.2f s\n", Median(cpu) / kThreads);
    return 0;
}
