// The primitives the threads of the online services share: events and the
// wait for the first of several, the synchronised queue and the reentrant
// reader/writer lock with writer preference, reentrance, upgrade and
// time-outs. `make tsan` runs these under ThreadSanitizer.
#include "online/ReentrantRWLock.h"
#include "online/SyncQueue.h"
#include "platform/os/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

// Nobody holds or waits for the lock, and both of its events are closed.
struct CReentrantRWLockProbe {
    static bool IsIdle(const CReentrantRWLock& lock)
    {
        std::lock_guard<std::mutex> section(lock.m_section);
        return lock.m_holds.empty() && !lock.m_pWriterEvent && !lock.m_pReaderEvent && lock.m_nReaders == 0 &&
               lock.m_nWriters == 0 && lock.m_nWaitingReaders == 0;
    }
};

namespace {

using namespace std::chrono_literals;

// Polls a condition that other threads bring about (a thread reaching a
// wait cannot announce it); fails the test after a generous limit.
template <typename Condition>
bool Eventually(Condition condition)
{
    const auto limit = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// Whether a thread that holds nothing gets the lock shared (or exclusive)
// without waiting; not shared once a writer holds it or waits for it.
bool FreshThreadGetsIn(CReentrantRWLock& lock, bool exclusive)
{
    bool got = false;
    std::thread([&] {
        got = (exclusive ? lock.LockExclusive(0) : lock.LockShared(0)) != FALSE;
        if (got && exclusive)
            lock.UnlockExclusive();
        else if (got)
            lock.UnlockShared();
    }).join();
    return got;
}

bool FreshReaderGetsIn(CReentrantRWLock& lock)
{
    return FreshThreadGetsIn(lock, false);
}

bool FreshWriterGetsIn(CReentrantRWLock& lock)
{
    return FreshThreadGetsIn(lock, true);
}

TEST(EventTest, TheFirstSignalledEventOfTheListWinsAndAnAutoResetEventIsTakenOnlyThen)
{
    CEvent manual(true, false);
    CEvent automatic(false, false);
    EXPECT_EQ(WaitForEvents({&manual, &automatic}, 0), WAIT_TIMEOUT);
    automatic.Set();
    manual.Set();
    EXPECT_EQ(WaitForEvents({&manual, &automatic}, 0), WAIT_OBJECT_0);  // the manual one, it stays set
    EXPECT_EQ(WaitForEvents({&manual, &automatic}, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForEvents({nullptr, &automatic}, 0), WAIT_OBJECT_0 + 1);  // now taken
    EXPECT_EQ(automatic.Wait(0), WAIT_TIMEOUT);
    manual.Reset();
    EXPECT_EQ(WaitForEvents({&manual, &automatic}, 20), WAIT_TIMEOUT);

    std::thread setter([&] { automatic.Set(); });
    EXPECT_EQ(WaitForEvents({&manual, &automatic}, INFINITE), WAIT_OBJECT_0 + 1);
    setter.join();
}

TEST(SyncQueueTest, TheEventIsSignalledExactlyWhileItemsWait)
{
    CSyncQueue<int> queue;
    int item = 42;
    EXPECT_FALSE(queue.Pop(item));
    EXPECT_EQ(item, 42);  // untouched
    EXPECT_EQ(queue.GetEvent()->Wait(0), WAIT_TIMEOUT);

    EXPECT_TRUE(queue.Push(1));
    EXPECT_TRUE(queue.Push(2));
    ASSERT_TRUE(queue.Pop(item));
    EXPECT_EQ(item, 1);
    EXPECT_EQ(queue.GetEvent()->Wait(0), WAIT_OBJECT_0);  // one still waits
    ASSERT_TRUE(queue.Pop(item));
    EXPECT_EQ(item, 2);
    EXPECT_EQ(queue.GetEvent()->Wait(0), WAIT_TIMEOUT);  // reset by the last pop
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(SyncQueueTest, AConsumerThatPopsOneItemPerWakeGetsEveryItemInOrder)
{
    CSyncQueue<int> queue;
    constexpr int kItems = 5000;
    std::vector<int> received;
    std::thread consumer([&] {
        while (received.size() < static_cast<size_t>(kItems)) {
            ASSERT_EQ(queue.GetEvent()->Wait(INFINITE), WAIT_OBJECT_0);
            int item = 0;
            if (queue.Pop(item))
                received.push_back(item);
        }
    });
    for (int i = 1; i <= kItems; ++i)
        ASSERT_TRUE(queue.Push(i));
    consumer.join();
    ASSERT_EQ(received.size(), static_cast<size_t>(kItems));
    for (int i = 0; i < kItems; ++i)
        ASSERT_EQ(received[i], i + 1);
}

TEST(ReentrantRWLockTest, AReaderTakesTheLockAgainWhileAWriterWaitsAndTheWriterGoesFirstAfterIt)
{
    CReentrantRWLock lock;
    ASSERT_TRUE(lock.LockShared(INFINITE));
    std::atomic<bool> writerIn{false};
    std::thread writer([&] {
        lock.LockExclusive(INFINITE);
        writerIn = true;
        lock.UnlockExclusive();
    });
    // Writer preference: once the writer waits, a reader that holds nothing
    // waits behind it, while this thread, holding the lock, re-enters.
    ASSERT_TRUE(Eventually([&] { return !FreshReaderGetsIn(lock); }));
    EXPECT_TRUE(lock.LockShared(0));
    EXPECT_FALSE(writerIn);
    lock.UnlockShared();
    EXPECT_FALSE(writerIn);
    lock.UnlockShared();
    writer.join();
    EXPECT_TRUE(writerIn);
    EXPECT_TRUE(CReentrantRWLockProbe::IsIdle(lock));
}

TEST(ReentrantRWLockTest, TheOnlyReaderUpgradesAtOnceAndStillHoldsItSharedAfterwards)
{
    CReentrantRWLock lock;
    ASSERT_TRUE(lock.LockShared(0));
    ASSERT_TRUE(lock.LockExclusive(0));
    EXPECT_FALSE(FreshReaderGetsIn(lock));
    ASSERT_TRUE(lock.LockExclusive(0));  // reentrant exclusive
    lock.UnlockExclusive();
    EXPECT_FALSE(FreshReaderGetsIn(lock));
    lock.UnlockExclusive();
    // Down to the shared hold: readers come in, writers do not.
    EXPECT_TRUE(FreshReaderGetsIn(lock));
    EXPECT_FALSE(FreshWriterGetsIn(lock));
    lock.UnlockShared();
    EXPECT_TRUE(FreshWriterGetsIn(lock));
    EXPECT_TRUE(CReentrantRWLockProbe::IsIdle(lock));
}

TEST(ReentrantRWLockTest, AnUpgradeBesideAnotherReaderWaitsForItsRelease)
{
    CReentrantRWLock lock;
    CEvent otherHolds(true, false);
    CEvent upgraderHolds(true, false);
    std::atomic<bool> upgraded{false};
    std::atomic<bool> otherReleased{false};
    std::thread upgrader([&] {
        lock.LockShared(INFINITE);
        upgraderHolds.Set();
        otherHolds.Wait(INFINITE);
        EXPECT_TRUE(lock.LockExclusive(0) == FALSE);  // time-out 0: at once, the shared hold kept
        EXPECT_TRUE(lock.LockExclusive(INFINITE));
        EXPECT_TRUE(otherReleased);
        upgraded = true;
        lock.UnlockExclusive();
        lock.UnlockShared();
    });
    std::thread other([&] {
        lock.LockShared(INFINITE);
        otherHolds.Set();
        upgraderHolds.Wait(INFINITE);
        ASSERT_TRUE(Eventually([&] { return !FreshReaderGetsIn(lock); }));
        EXPECT_FALSE(upgraded);
        otherReleased = true;
        lock.UnlockShared();
    });
    upgrader.join();
    other.join();
    EXPECT_TRUE(upgraded);
    EXPECT_TRUE(CReentrantRWLockProbe::IsIdle(lock));
}

TEST(ReentrantRWLockTest, WaitsThatRunOutReturnFalseAndLeaveTheHoldsAsTheyWere)
{
    CReentrantRWLock lock;
    CEvent holds(true, false);
    CEvent done(true, false);
    std::thread writer([&] {
        lock.LockExclusive(INFINITE);
        holds.Set();
        done.Wait(INFINITE);
        lock.UnlockExclusive();
    });
    holds.Wait(INFINITE);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(lock.LockExclusive(0));
    EXPECT_FALSE(lock.LockShared(0));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);  // no wait at all
    EXPECT_FALSE(lock.LockShared(30));
    EXPECT_FALSE(lock.LockExclusive(30));
    done.Set();
    writer.join();
    EXPECT_TRUE(CReentrantRWLockProbe::IsIdle(lock));

    // An upgrade that runs out keeps the shared hold.
    ASSERT_TRUE(lock.LockShared(0));
    CEvent readerHolds(true, false);
    CEvent readerGo(true, false);
    std::thread reader([&] {
        lock.LockShared(INFINITE);
        readerHolds.Set();
        readerGo.Wait(INFINITE);
        lock.UnlockShared();
    });
    readerHolds.Wait(INFINITE);
    EXPECT_FALSE(lock.LockExclusive(30));
    EXPECT_TRUE(lock.LockShared(0));  // still a holder: re-enters
    lock.UnlockShared();
    readerGo.Set();
    reader.join();
    EXPECT_FALSE(FreshWriterGetsIn(lock));
    lock.UnlockShared();
    EXPECT_TRUE(CReentrantRWLockProbe::IsIdle(lock));
}

TEST(ReentrantRWLockTest, ReadersAndWritersOfManyThreadsKeepTheDataTheyGuardConsistent)
{
    CReentrantRWLock lock;
    long guarded = 0;
    long mirror = 0;  // always equal to guarded outside an exclusive hold
    constexpr int kThreads = 6;
    constexpr int kRounds = 1500;
    std::atomic<int> inconsistencies{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                if ((i + t) % 3 == 0) {
                    CReentrantRWLock::CExclusiveGuard outer(lock);
                    ++guarded;
                    CReentrantRWLock::CSharedGuard inner(lock);  // shared inside exclusive
                    ++mirror;
                } else if ((i + t) % 3 == 1) {
                    CReentrantRWLock::CSharedGuard outer(lock);
                    CReentrantRWLock::CSharedGuard again(lock);
                    if (guarded != mirror)
                        ++inconsistencies;
                } else {
                    // A reader that upgrades now and then.
                    CReentrantRWLock::CSharedGuard outer(lock);
                    if (lock.LockExclusive(5)) {
                        ++guarded;
                        ++mirror;
                        lock.UnlockExclusive();
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(inconsistencies, 0);
    EXPECT_EQ(guarded, mirror);
    EXPECT_GE(guarded, kThreads * kRounds / 3);
    EXPECT_TRUE(CReentrantRWLockProbe::IsIdle(lock));
}

}  // namespace
