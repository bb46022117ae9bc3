// CSyncQueue: the thread-safe queue between the threads of the online
// services: a lock, a first-in first-out queue of copied values and an
// auto-reset event that is signalled exactly while items wait after each
// Push or Pop. A consumer that waits on the event (together with other
// events) pops one item per wake and is woken again while more remain.
// Push and Pop never throw: they report FALSE. The lock guards the queue
// only and is never held while waiting.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/os/Event.h"

#include <deque>
#include <mutex>

template <typename T>
class CSyncQueue {
public:
    CSyncQueue() = default;
    CSyncQueue(const CSyncQueue&) = delete;
    CSyncQueue& operator=(const CSyncQueue&) = delete;

    BOOL Push(const T& item)
    {
        BOOL appended = FALSE;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            try {
                m_items.push_back(item);
                appended = TRUE;
            } catch (...) {
                appended = FALSE;
            }
        }
        if (appended)
            m_event.Set();
        return appended;
    }

    // Copies the front item to the caller and removes it; FALSE, the item
    // untouched, when the queue is empty.
    BOOL Pop(T& item)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_items.empty())
            return FALSE;
        try {
            item = m_items.front();
            m_items.pop_front();
        } catch (...) {
            return FALSE;
        }
        if (m_items.empty())
            m_event.Reset();
        else
            m_event.Set();
        return TRUE;
    }

    BOOL IsEmpty()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_items.empty();
    }

    CEvent* GetEvent() { return &m_event; }

private:
    std::mutex m_lock;
    std::deque<T> m_items;
    CEvent m_event{false, false};
};
