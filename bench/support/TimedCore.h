#pragma once

// A benchmark runs pinned to one core. The thread that calls this, if the process is on one
// core, moves to the other cores: the broker's servers are not on the phone, and the back
// end's work for the app must not fall into the time of what is measured.

#include <sched.h>
#include <unistd.h>

namespace benchsupport {

inline void moveOffTheTimedCore() {
    cpu_set_t timed;
    if (sched_getaffinity(0, sizeof timed, &timed) != 0 || CPU_COUNT(&timed) != 1)
        return;
    cpu_set_t others;
    CPU_ZERO(&others);
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    for (int core = 0; core < cores && core < CPU_SETSIZE; ++core)
        if (!CPU_ISSET(core, &timed))
            CPU_SET(core, &others);
    if (CPU_COUNT(&others) > 0)
        sched_setaffinity(0, sizeof others, &others);
}

} // namespace benchsupport
