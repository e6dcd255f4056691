// Preloaded into the program by the window tests: the wall clock read through clock_gettime
// stands at HOLD_CLOCK seconds after the epoch, so that the generator's seed is the same on
// every run. Every other clock, and gettimeofday (freeglut's timers), keep running.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <time.h>

int clock_gettime(clockid_t id, struct timespec* ts) {
    static int (*real)(clockid_t, struct timespec*);
    if (!real) real = (int (*)(clockid_t, struct timespec*))dlsym(RTLD_NEXT, "clock_gettime");
    const int rc = real(id, ts);
    const char* held = getenv("HOLD_CLOCK");
    if (rc == 0 && id == CLOCK_REALTIME && held) {
        ts->tv_sec = (time_t)atoll(held);
        ts->tv_nsec = 0;
    }
    return rc;
}
