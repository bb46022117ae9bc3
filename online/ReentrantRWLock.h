// CReentrantRWLock: the reader/writer lock of the HTTP request engine. Many
// threads may hold it shared, one thread exclusive; a thread may take it
// again while it holds it, in either mode, and may upgrade a shared hold to
// an exclusive one (at once when it is the only reader) and keep its shared
// holds when it gives up its exclusive ones (a downgrade).
//
// Writers take precedence: a waiting writer makes threads that hold nothing
// wait in LockShared, while threads that already hold the lock re-enter at
// once (so that a thread holding it shared and taking it again never
// deadlocks against a waiting writer).
//
// Time-outs are milliseconds: INFINITE waits without limit, 0 does not wait.
// A call that runs out of its time returns FALSE and leaves the thread's
// holds as they were; an upgrade that fails keeps the shared hold.
// Releasing a hold the thread does not have is the caller's error.
//
// Each thread's holds are counted: every shared hold adds 1, every
// exclusive one 0x10000, so the low 16 bits are its shared holds. A thread
// counts once in the readers or once in the writers however often it holds
// the lock; the writers include the threads waiting for exclusive. The
// internal lock is held only for this bookkeeping, never while waiting; the
// two events exist only while someone waits.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/os/Event.h"

#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

class CReentrantRWLock {
public:
    CReentrantRWLock() = default;
    CReentrantRWLock(const CReentrantRWLock&) = delete;
    CReentrantRWLock& operator=(const CReentrantRWLock&) = delete;

    BOOL LockShared(DWORD timeoutMs);
    void UnlockShared();
    BOOL LockExclusive(DWORD timeoutMs);
    void UnlockExclusive();

    // Holds the lock shared (or exclusive) for its life, taken without limit.
    class CSharedGuard {
    public:
        explicit CSharedGuard(CReentrantRWLock& lock) : m_lock(lock) { m_lock.LockShared(INFINITE); }
        ~CSharedGuard() { m_lock.UnlockShared(); }
        CSharedGuard(const CSharedGuard&) = delete;
        CSharedGuard& operator=(const CSharedGuard&) = delete;

    private:
        CReentrantRWLock& m_lock;
    };
    class CExclusiveGuard {
    public:
        explicit CExclusiveGuard(CReentrantRWLock& lock) : m_lock(lock) { m_lock.LockExclusive(INFINITE); }
        ~CExclusiveGuard() { m_lock.UnlockExclusive(); }
        CExclusiveGuard(const CExclusiveGuard&) = delete;
        CExclusiveGuard& operator=(const CExclusiveGuard&) = delete;

    private:
        CReentrantRWLock& m_lock;
    };

private:
    // The tests look at the lock's state when everybody has left it.
    friend struct CReentrantRWLockProbe;

    using Section = std::unique_lock<std::mutex>;
    static constexpr DWORD kExclusiveHold = 0x10000;

    // The three waits; each is entered with the section held, and the
    // section is held again when it returns (except where it says so).
    BOOL SharedWait(Section& section, DWORD timeoutMs);
    BOOL ExclusiveWait(Section& section, DWORD timeoutMs);
    BOOL UpgradeWait(Section& section, DWORD timeoutMs);
    void BlockNewReaders();
    void CloseWriterEventAndReleaseReaders();

    mutable std::mutex m_section;
    std::unique_ptr<CEvent> m_pWriterEvent;  // auto-reset
    std::unique_ptr<CEvent> m_pReaderEvent;  // manual-reset
    int m_nWriters = 0;
    int m_nReaders = 0;
    int m_nWaitingReaders = 0;
    std::unordered_map<std::thread::id, DWORD> m_holds;
};
