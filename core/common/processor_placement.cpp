/*
 * Reads the calling thread's processor and takes one processor out of another thread's affinity
 * mask, on Linux alone; elsewhere the first gives -1 and the second does nothing.
 */
#include "core/common/processor_placement.h"

#include <pthread.h>
#include <sched.h>

namespace sysdeck {

int current_processor() {
#if defined(__linux__)
    return sched_getcpu();
#else
    return -1;
#endif
}

void keep_off_processor(std::thread& thread, int processor) {
#if defined(__linux__)
    if (processor < 0 || processor >= CPU_SETSIZE || !thread.joinable()) return;
    const pthread_t handle = thread.native_handle();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (pthread_getaffinity_np(handle, sizeof allowed, &allowed) != 0) return;
    // At least two must be allowed, or clearing one empties the mask: {3} less 3 leaves nothing,
    // {2, 3} less 3 leaves 2.
    if (!CPU_ISSET(processor, &allowed) || CPU_COUNT(&allowed) < 2) return;
    CPU_CLR(processor, &allowed);
    // Deliberately ignored: a thread that may not move keeps running where it may.
    (void)pthread_setaffinity_np(handle, sizeof allowed, &allowed);
#else
    (void)thread;
    (void)processor;
#endif
}

}  // namespace sysdeck
