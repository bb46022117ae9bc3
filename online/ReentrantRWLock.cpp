/*
 * Keeps the lock's state in two counters and a map of holds per thread, all guarded by one mutex.
 * LockShared and LockExclusive first try to succeed by bookkeeping alone; otherwise the wait
 * methods register the thread, release the mutex, sleep on an event and settle the counters
 * afterwards. The unlock methods decide who is woken: the next writer while one is counted, else
 * the waiting readers. Because m_nWriters includes waiting writers, a single test of it holds back
 * new readers.
 */
#include "online/ReentrantRWLock.h"

#include <chrono>

namespace {

// A steady clock, so that setting the system time neither shortens nor extends a wait.
ULONGLONG Now()
{
    using namespace std::chrono;
    return static_cast<ULONGLONG>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

BOOL CReentrantRWLock::LockShared(DWORD timeoutMs)
{
    Section section(m_section);
    const std::thread::id self = std::this_thread::get_id();
    // Looked up before the writer test, so a thread that holds the lock gets in past waiting
    // writers. Only its own count rises; m_nReaders stays.
    if (auto it = m_holds.find(self); it != m_holds.end()) {
        it->second += 1;
        return TRUE;
    }
    if (m_nWriters == 0) {
        ++m_nReaders;
        m_holds[self] = 1;
        return TRUE;
    }
    if (timeoutMs == 0)
        return FALSE;
    const BOOL taken = SharedWait(section, timeoutMs);
    if (taken)
        m_holds[self] = 1;
    return taken;
}

void CReentrantRWLock::UnlockShared()
{
    Section section(m_section);
    auto it = m_holds.find(std::this_thread::get_id());
    if (it == m_holds.end())
        return;
    // Anything but 1 means that other holds remain, and the thread keeps its place in the
    // counters: 0x10001 becomes 0x10000 and it is still the writer.
    if (it->second != 1) {
        it->second -= 1;
        return;
    }
    m_holds.erase(it);
    if (--m_nReaders == 0 && m_pWriterEvent)
        m_pWriterEvent->Set();
}

BOOL CReentrantRWLock::LockExclusive(DWORD timeoutMs)
{
    Section section(m_section);
    const std::thread::id self = std::this_thread::get_id();
    if (auto it = m_holds.find(self); it != m_holds.end()) {
        if (it->second >= kExclusiveHold) {
            it->second += kExclusiveHold;
            return TRUE;
        }
        // The only reader is this thread, so it moves from the readers to the writers at once,
        // even ahead of writers already waiting. With two shared holds its count goes from 2 to
        // 0x10002.
        if (m_nReaders == 1) {
            m_nReaders = 0;
            ++m_nWriters;
            BlockNewReaders();
            it->second += kExclusiveHold;
            return TRUE;
        }
        const BOOL upgraded = UpgradeWait(section, timeoutMs);
        // Looked up anew, because other threads may have added entries during the wait and a
        // rehash invalidates the iterator.
        if (upgraded)
            m_holds[self] += kExclusiveHold;
        return upgraded;
    }
    if (m_nReaders == 0 && m_nWriters == 0) {
        ++m_nWriters;
        BlockNewReaders();
        m_holds[self] = kExclusiveHold;
        return TRUE;
    }
    if (timeoutMs == 0)
        return FALSE;
    const BOOL taken = ExclusiveWait(section, timeoutMs);
    // The thread has been counted in m_nWriters since before its wait, so nobody can take the lock
    // between the event and this relock.
    if (!section.owns_lock())
        section.lock();
    if (taken)
        m_holds[self] = kExclusiveHold;
    return taken;
}

void CReentrantRWLock::UnlockExclusive()
{
    Section section(m_section);
    auto it = m_holds.find(std::this_thread::get_id());
    if (it == m_holds.end() || it->second < kExclusiveHold)
        return;
    const DWORD before = it->second;
    it->second -= kExclusiveHold;
    // This was the thread's last hold of either kind. With 0x20000 before, 0x10000 is left and
    // neither branch applies; with 0x10002, 2 is left and the thread turns back into a reader
    // below.
    if (before == kExclusiveHold) {
        m_holds.erase(it);
        if (--m_nWriters > 0) {
            if (m_pWriterEvent)
                m_pWriterEvent->Set();
        } else {
            CloseWriterEventAndReleaseReaders();
        }
    } else if (it->second < kExclusiveHold) {
        // The thread keeps its shared holds.
        ++m_nReaders;
        if (--m_nWriters == 0)
            CloseWriterEventAndReleaseReaders();
    }
}

void CReentrantRWLock::BlockNewReaders()
{
    // Readers woken by an earlier release wait again behind this writer.
    if (m_pReaderEvent)
        m_pReaderEvent->Reset();
}

void CReentrantRWLock::CloseWriterEventAndReleaseReaders()
{
    // No writer is counted any more, so nobody sleeps on this event and it can go.
    m_pWriterEvent.reset();
    if (m_pReaderEvent)
        m_pReaderEvent->Set();
}

BOOL CReentrantRWLock::SharedWait(Section& section, DWORD timeoutMs)
{
    ++m_nWaitingReaders;
    if (!m_pReaderEvent)
        m_pReaderEvent = std::make_unique<CEvent>(true, false);
    // The event stays while this thread counts among the waiting readers.
    CEvent* const readerEvent = m_pReaderEvent.get();
    BOOL taken = FALSE;
    if (timeoutMs == INFINITE) {
        for (;;) {
            section.unlock();
            readerEvent->Wait(INFINITE);
            section.lock();
            // Tested again after each wake-up, since a new writer may have come in before the
            // mutex was retaken.
            if (m_nWriters == 0) {
                ++m_nReaders;
                taken = TRUE;
                break;
            }
        }
    } else {
        section.unlock();
        const ULONGLONG start = Now();
        for (;;) {
            const ULONGLONG elapsed = Now() - start;
            // With a limit of 500 ms and 200 already gone, 300 remain; from 500 on the wait is a
            // mere poll.
            const DWORD remaining = elapsed >= timeoutMs ? 0 : static_cast<DWORD>(timeoutMs - elapsed);
            const DWORD waited = readerEvent->Wait(remaining);
            section.lock();
            // Comes before the time-out test, so a lock that became free at the last moment is
            // still taken.
            if (m_nWriters == 0) {
                ++m_nReaders;
                taken = TRUE;
                break;
            }
            if (waited != WAIT_OBJECT_0)
                break;
            section.unlock();
            if (Now() - start > timeoutMs) {
                section.lock();
                break;
            }
        }
    }
    if (--m_nWaitingReaders == 0)
        m_pReaderEvent.reset();
    return taken;
}

BOOL CReentrantRWLock::ExclusiveWait(Section& section, DWORD timeoutMs)
{
    // Returns TRUE without the section held when the writer event let this
    // thread in; otherwise with it held, TRUE when the lock was found free.
    if (m_nWriters++ == 0)
        BlockNewReaders();
    if (!m_pWriterEvent)
        m_pWriterEvent = std::make_unique<CEvent>(false, false);
    CEvent* const writerEvent = m_pWriterEvent.get();
    section.unlock();
    if (writerEvent->Wait(timeoutMs) == WAIT_OBJECT_0)
        return TRUE;
    section.lock();
    // The time ran out and this thread withdraws. Other writers, holding or waiting, still need
    // the event, so it stays while the count is above 0.
    if (--m_nWriters > 0)
        return FALSE;
    m_pWriterEvent.reset();
    if (m_nReaders == 0) {
        ++m_nWriters;
        return TRUE;
    }
    // Readers that were held back only by this writer can now join those holding the lock.
    if (m_pReaderEvent)
        m_pReaderEvent->Set();
    return FALSE;
}

BOOL CReentrantRWLock::UpgradeWait(Section& section, DWORD timeoutMs)
{
    if (timeoutMs == 0)
        return FALSE;
    // Stops counting as a reader, so that the last of the others to leave finds 0 and signals the
    // writers. Another writer may be let in first, so what was read under the shared hold may have
    // changed once the upgrade succeeds.
    --m_nReaders;
    BOOL upgraded = ExclusiveWait(section, timeoutMs);
    if (!section.owns_lock())
        section.lock();
    if (upgraded)
        return TRUE;
    // The caller still has its shared hold in m_holds, so it must be counted as a reader again
    // before returning; behind other writers that means a wait without limit, whatever timeoutMs
    // was.
    if (m_nWriters != 0) {
        // Back into the readers behind the writers, then converted when this
        // thread is the only reader left.
        SharedWait(section, INFINITE);
        if (m_nReaders == 1) {
            m_nReaders = 0;
            // SharedWait came back with no writer counted and the mutex held, so 1 is exact.
            m_nWriters = 1;
            BlockNewReaders();
            upgraded = TRUE;
        }
    } else {
        ++m_nReaders;
    }
    return upgraded;
}
