// CEvent: the event of the worker threads, a flag that threads wait for.
// A manual-reset event stays signalled until Reset; an auto-reset event lets
// exactly one waiter through per Set and is then unsignalled again. A thread
// may wait for the first of several events (WaitForEvents), as the worker
// modules wait for their stop event together with their queues.
//
// Time-outs are milliseconds of the monotonic clock; INFINITE waits without
// limit and 0 only looks. Every member is safe from any thread; an event
// must outlive the waits on it.
#pragma once

#include "platform/os/NamedObject.h"

#include <condition_variable>
#include <initializer_list>
#include <mutex>
#include <vector>

class CEvent {
public:
    CEvent(bool manualReset, bool initiallySignalled);
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    void Set();
    void Reset();
    // WAIT_OBJECT_0 when the event came, else WAIT_TIMEOUT.
    DWORD Wait(DWORD timeoutMs);

private:
    friend DWORD WaitForEvents(std::initializer_list<CEvent*> events, DWORD timeoutMs);
    struct Waiter {
        std::mutex mutex;
        std::condition_variable wake;
        bool woken = false;
    };
    // Takes the signal (an auto-reset event clears it); false when unsignalled.
    bool TryTake();
    void AddWaiter(Waiter* waiter);
    void RemoveWaiter(Waiter* waiter);

    const bool m_manualReset;
    std::mutex m_mutex;
    bool m_signalled;
    std::vector<Waiter*> m_waiters;
};

// Waits for the first of the events (null entries are never signalled):
// WAIT_OBJECT_0 + its index, the lowest when several are signalled, or
// WAIT_TIMEOUT. An auto-reset event is taken only when its index is returned.
DWORD WaitForEvents(std::initializer_list<CEvent*> events, DWORD timeoutMs);
