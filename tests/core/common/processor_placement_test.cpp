#include "core/common/processor_placement.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace {

// The processors the calling thread may run on.
std::vector<int> allowed_processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> found;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return found;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) found.push_back(cpu);
    return found;
}

// From a starter that may run only on `processors`: starts a thread, keeps it off
// `processor` and gives the processors that thread then finds it may run on. The test's
// own thread is left alone.
std::vector<int> allowed_after_keeping_off(const std::vector<int>& processors, int processor) {
    std::vector<int> found;
    std::thread([&] {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int cpu : processors) CPU_SET(cpu, &set);
        if (sched_setaffinity(0, sizeof set, &set) != 0) return;
        std::promise<void> placed;
        std::thread started([&, ready = placed.get_future()] {
            ready.wait();
            found = allowed_processors();
        });
        sysdeck::keep_off_processor(started, processor);
        placed.set_value();
        started.join();
    }).join();
    return found;
}

TEST(ProcessorPlacement, TheCurrentProcessorIsOneTheThreadMayRunOn) {
    const std::vector<int> allowed = allowed_processors();
    const int now = sysdeck::current_processor();
    ASSERT_GE(now, 0);
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), now), allowed.end());
}

TEST(ProcessorPlacement, AThreadKeptOffAProcessorKeepsTheOthers) {
    const std::vector<int> allowed = allowed_processors();
    if (allowed.size() < 3) GTEST_SKIP() << "needs three processors to run on";
    const std::vector<int> three(allowed.begin(), allowed.begin() + 3);
    EXPECT_EQ(allowed_after_keeping_off(three, three[1]), (std::vector<int>{three[0], three[2]}));
}

TEST(ProcessorPlacement, AThreadStaysWhereItIsWhenNothingWouldBeLeftOrTheProcessorIsUnknown) {
    const std::vector<int> allowed = allowed_processors();
    if (allowed.size() < 2) GTEST_SKIP() << "needs two processors to run on";
    const std::vector<int> one{allowed[0]};
    EXPECT_EQ(allowed_after_keeping_off(one, allowed[0]), one);
    const std::vector<int> two{allowed[0], allowed[1]};
    EXPECT_EQ(allowed_after_keeping_off(two, -1), two);
    // A processor it may not run on anyway changes nothing.
    EXPECT_EQ(allowed_after_keeping_off(one, allowed[1]), one);
}

}  // namespace
