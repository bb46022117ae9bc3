/*
 * Implements waitable flags on top of one condition variable per waiting thread. WaitForEvents
 * tries to take a signal, registers a Waiter from its own stack with each event, and sleeps until
 * a Set wakes it to try again. The locks are taken in a fixed order, the event's mutex before the
 * waiter's.
 */
#include "platform/os/Event.h"

#include <chrono>

CEvent::CEvent(bool manualReset, bool initiallySignalled) : m_manualReset(manualReset), m_signalled(initiallySignalled)
{
}

void CEvent::Set()
{
    // Every waiter looks again; an auto-reset event goes to the first that
    // takes it, the others wait on.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_signalled = true;
    // m_mutex stays held during the wake-up. RemoveWaiter needs it too, so a Waiter cannot leave
    // its thread's stack while it is being notified here.
    for (Waiter* waiter : m_waiters) {
        std::lock_guard<std::mutex> wake(waiter->mutex);
        waiter->woken = true;
        waiter->wake.notify_one();
    }
}

void CEvent::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_signalled = false;
}

DWORD CEvent::Wait(DWORD timeoutMs)
{
    return WaitForEvents({this}, timeoutMs);
}

bool CEvent::TryTake()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_signalled)
        return false;
    if (!m_manualReset)
        m_signalled = false;
    return true;
}

void CEvent::AddWaiter(Waiter* waiter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_waiters.push_back(waiter);
}

void CEvent::RemoveWaiter(Waiter* waiter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::erase(m_waiters, waiter);
}

DWORD WaitForEvents(std::initializer_list<CEvent*> events, DWORD timeoutMs)
{
    const auto takeFirst = [&events]() -> DWORD {
        DWORD index = 0;
        for (CEvent* event : events) {
            if (event && event->TryTake())
                return WAIT_OBJECT_0 + index;
            // Null entries are counted as well: with {null, e}, a signal of e gives WAIT_OBJECT_0
            // + 1.
            ++index;
        }
        return WAIT_TIMEOUT;
    };
    DWORD result = takeFirst();
    if (result != WAIT_TIMEOUT || timeoutMs == 0)
        return result;

    // Registered first and looked at again afterwards, so that no Set between
    // the look and the wait is lost.
    CEvent::Waiter waiter;
    for (CEvent* event : events)
        if (event)
            event->AddWaiter(&waiter);
    // One fixed deadline for all rounds: with 100 ms, a thread woken after 60 ms that finds the
    // signal already taken waits only the remaining 40.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        result = takeFirst();
        if (result != WAIT_TIMEOUT)
            break;
        std::unique_lock<std::mutex> lock(waiter.mutex);
        if (timeoutMs == INFINITE) {
            waiter.wake.wait(lock, [&waiter] { return waiter.woken; });
        } else if (!waiter.wake.wait_until(lock, deadline, [&waiter] { return waiter.woken; })) {
            // TryTake locks the event's mutex, while Set holds that one and asks for the waiter's;
            // keeping this lock would allow a deadlock. The last look catches a signal that
            // arrived just at the deadline.
            lock.unlock();
            result = takeFirst();
            break;
        }
        // Cleared under the lock and before the next look, so a Set after this point marks the
        // waiter again and the next wait returns at once.
        waiter.woken = false;
    }
    for (CEvent* event : events)
        if (event)
            event->RemoveWaiter(&waiter);
    return result;
}
