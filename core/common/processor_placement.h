// Where a thread runs. A thread started to work beside the one that started it may be
// queued behind it on the same processor: some systems keep a new thread where its
// parent runs so that other processors stay asleep, and then the two take as long as
// both together. The settings read at start-up is such a thread, beside the toolkit's
// start; it is kept off the window thread's processor while it runs.
#pragma once

#include <thread>

namespace sysdeck {

// The processor the calling thread runs on now, or -1 when the system does not tell.
int current_processor();

// Lets `thread` run anywhere it may now except on `processor`, so long as that leaves it
// somewhere to run; otherwise, and for -1, it stays as it is. Called by the thread that
// started it, at once, so that a thread queued behind its starter moves before it ever
// waits there. Nothing else changes: it still moves freely among the processors left.
void keep_off_processor(std::thread& thread, int processor);

}  // namespace sysdeck
