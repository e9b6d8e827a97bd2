/*
 * Polls a condition against a steady-clock deadline, so changes to the system time don't matter.
 */
#include "waiting.h"

#include <chrono>
#include <thread>

namespace sysdeck::test {

bool wait_until(const std::function<bool()>& done, const std::function<void()>& between) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // A condition that already holds returns without running between or sleeping.
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        if (between) between();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace sysdeck::test
