// Waiting in a test for something another thread, process or the toolkit does.
#pragma once

#include <functional>

namespace sysdeck::test {

// Looks at `done` until it holds and gives true, or gives up and gives false after half a
// minute: a guard against a test that would hang, never a measure of speed (what is
// waited for comes in a small part of it). Between two looks it runs `between`, if
// given, and sleeps a moment.
bool wait_until(const std::function<bool()>& done, const std::function<void()>& between = {});

}  // namespace sysdeck::test
