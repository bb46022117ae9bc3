// CStopWatch: the time a request has spent in its state, in milliseconds of
// a monotonic clock (CTickClock), restarted at every state change. The
// clock is a parameter so that the time-outs can be tested with a clock
// the test moves.
#pragma once

#include "platform/base/WinTypes.h"

#include <chrono>

class CTickClock {
public:
    virtual ~CTickClock() = default;
    // Milliseconds since some fixed point.
    virtual ULONGLONG Now() const
    {
        using namespace std::chrono;
        return static_cast<ULONGLONG>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    // The monotonic clock of the system.
    static const CTickClock& System()
    {
        static const CTickClock clock;
        return clock;
    }
};

class CStopWatch {
public:
    explicit CStopWatch(const CTickClock& clock) : m_clock(clock), m_start(clock.Now()) {}
    void Restart() { m_start = m_clock.Now(); }
    ULONGLONG GetElapsedMs() const { return m_clock.Now() - m_start; }

private:
    const CTickClock& m_clock;
    ULONGLONG m_start;
};
