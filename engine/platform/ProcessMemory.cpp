/*
 * Asks getrusage for the peak; Windows builds and failed calls give 0.
 */
#include "platform/ProcessMemory.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif

long PeakResidentKilobytes() {
#ifndef _WIN32
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        return usage.ru_maxrss; // kilobytes on Linux
#endif
    return 0;
}
