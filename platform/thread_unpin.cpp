#include "platform/thread_unpin.h"

#include <sched.h>

void ReleaseThreadPinning()
{
    // The kernel keeps only the CPUs the process may use from a full set.
    cpu_set_t all;
    CPU_ZERO(&all);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        CPU_SET(cpu, &all);
    sched_setaffinity(0, sizeof all, &all);
}
