// The clock of the requests' time limits as the tests move it.
#pragma once

#include "online/StopWatch.h"

#include <atomic>

class CFakeClock : public CTickClock {
public:
    ULONGLONG Now() const override { return m_now; }
    void Advance(ULONGLONG ms) { m_now += ms; }

private:
    std::atomic<ULONGLONG> m_now{1000000};
};
