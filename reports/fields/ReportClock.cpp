/*
 * Reads the system's local time and waits by blocking the calling thread.
 */
#include "reports/fields/ReportClock.h"

#include <chrono>
#include <thread>

CDateTime CSystemReportClock::Now()
{
    CDateTime now;
    now.SetNow();
    return now;
}

void CSystemReportClock::Wait(DWORD nMilliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(nMilliseconds));
}
