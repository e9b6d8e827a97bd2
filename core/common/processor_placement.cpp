#include "core/common/processor_placement.h"

#include <sched.h>

namespace sysdeck {

int current_processor() {
#if defined(__linux__)
    return sched_getcpu();
#else
    return -1;
#endif
}

void keep_off_processor(int processor) {
#if defined(__linux__)
    if (processor < 0 || processor >= CPU_SETSIZE) return;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    if (!CPU_ISSET(processor, &allowed) || CPU_COUNT(&allowed) < 2) return;
    CPU_CLR(processor, &allowed);
    // Deliberately ignored: a thread that may not move keeps running where it may.
    (void)sched_setaffinity(0, sizeof allowed, &allowed);
#else
    (void)processor;
#endif
}

}  // namespace sysdeck
