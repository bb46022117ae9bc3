/*
 * Queues posted messages and timers for the user-interface thread and hands them to their windows.
 * Posted messages and the quit request are shared between threads and kept under m_lock; timers,
 * modal dialogs, the idle handler and hooks are used on one thread. A dispatch pass takes posted
 * messages first and looks at timers only when none is left, and Pump puts idle processing between
 * two such passes.
 */
#include "platform/ui/MessageQueue.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Host.h"
#include "platform/ui/WinApp.h"

#include <algorithm>

CMessageQueue& CMessageQueue::Get()
{
    static CMessageQueue queue;
    return queue;
}

void CMessageQueue::Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_posted.push_back(Posted{hwnd, message, wParam, lParam});
    }
    // Wakes the host after the lock is released, so a thread that turns to the queue at once need
    // not wait for it.
    GetHost().Wake();
}

BOOL CMessageQueue::DispatchPosted()
{
    Posted next{};
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_posted.empty())
            return FALSE;
        // Takes the message out and drops the lock before sending: a handler may call Post, which
        // locks the same non-recursive mutex.
        next = m_posted.front();
        m_posted.pop_front();
    }
    CWnd* wnd = CWnd::FromHandle(next.hwnd);
    // The window may be gone since the post. The message still counts as handled, so the caller
    // goes on to the next one.
    if (!wnd)
        return TRUE;
    // Input messages pass the window's ancestors first, as the message loop
    // hands them to PreTranslateMessage before it dispatches them.
    if ((next.message >= WM_KEYDOWN && next.message <= WM_SYSKEYDOWN) ||
        (next.message >= WM_MOUSEMOVE && next.message <= WM_RBUTTONUP)) {
        MSG msg{next.hwnd, next.message, next.wParam, next.lParam};
        if (PreTranslateInput(*wnd, msg))
            return TRUE;
    }
    wnd->SendMessage(next.message, next.wParam, next.lParam);
    return TRUE;
}

BOOL CMessageQueue::FireTimer(std::vector<std::pair<HWND, UINT_PTR>>& fired)
{
    ULONGLONG now = GetHost().GetTickCount();
    const Timer* earliest = nullptr;
    for (const Timer& t : m_timers) {
        if (t.due > now || std::find(fired.begin(), fired.end(), std::make_pair(t.hwnd, t.id)) != fired.end())
            continue;
        if (!earliest || t.due < earliest->due)
            earliest = &t;
    }
    if (!earliest)
        return FALSE;
    // Copied because the handler may set or kill timers, which can move or erase the entry behind
    // the pointer.
    HWND hwnd = earliest->hwnd;
    UINT_PTR id = earliest->id;
    // Counts from now, not from the missed time: a 100 ms timer due at 1000 and fired at 1350 is
    // next due at 1450. Done before the send, so a KillTimer or SetTimer in the handler has the
    // last word.
    const_cast<Timer*>(earliest)->due = now + earliest->elapse;
    fired.emplace_back(hwnd, id);
    if (CWnd* wnd = CWnd::FromHandle(hwnd))
        wnd->SendMessage(WM_TIMER, id, 0);
    return TRUE;
}

BOOL CMessageQueue::DispatchOne()
{
    std::vector<std::pair<HWND, UINT_PTR>> fired;
    return DispatchPosted() || FireTimer(fired);
}

void CMessageQueue::DispatchWaiting()
{
    // Each due timer fires at most once per pass, so a short timer cannot
    // keep the pump from returning.
    std::vector<std::pair<HWND, UINT_PTR>> fired;
    while (DispatchPosted() || FireTimer(fired)) {
    }
}

void CMessageQueue::AddLoopHook(std::function<void()> hook)
{
    m_loopHooks.push_back(std::move(hook));
}

void CMessageQueue::ReturnedToLoop()
{
    // Each hook, as the idle handler below, is a handler the loop enters.
    for (const auto& hook : m_loopHooks)
        AfxCallHandler(
            [&hook] {
                hook();
                // Hooks return nothing; this only gives AfxCallHandler a result, which is ignored
                // here.
                return TRUE;
            },
            FALSE);
}

void CMessageQueue::Idle()
{
    ReturnedToLoop();
    // While a modal dialog runs, the application's own idle handler is not called.
    if (CDialog* modal = GetTopModal()) {
        modal->SendMessage(WM_KICKIDLE, 0, 0);
        return;
    }
    if (!m_idle)
        return;
    // Looks for posted messages before each pass, so idle work gives way to them; a due timer does
    // not stop it.
    for (LONG count = 0; count < 100 && !HasWaiting(); ++count)
        if (!AfxCallHandler([&] { return m_idle(count); }, FALSE))
            break;
}

void CMessageQueue::Pump()
{
    DispatchWaiting();
    Idle();
    // Runs what the hooks and idle handlers posted, without waiting for the next Pump.
    DispatchWaiting();
}

BOOL CMessageQueue::HasWaiting()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return !m_posted.empty();
}

UINT_PTR CMessageQueue::SetTimer(HWND hwnd, UINT_PTR id, UINT elapse)
{
    ULONGLONG due = GetHost().GetTickCount() + elapse;
    auto it =
        std::find_if(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    // A second call for the same window and id restarts the timer instead of adding another.
    if (it != m_timers.end()) {
        it->elapse = elapse;
        it->due = due;
    } else {
        m_timers.push_back(Timer{hwnd, id, elapse, due});
    }
    GetHost().Wake();
    return id;
}

BOOL CMessageQueue::KillTimer(HWND hwnd, UINT_PTR id)
{
    auto it =
        std::find_if(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == m_timers.end())
        return FALSE;
    m_timers.erase(it);
    return TRUE;
}

void CMessageQueue::KillTimers(HWND hwnd)
{
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
                   m_timers.end());
}

long long CMessageQueue::TimeToNextTimer()
{
    if (m_timers.empty())
        return -1;
    ULONGLONG now = GetHost().GetTickCount();
    ULONGLONG due = std::min_element(m_timers.begin(), m_timers.end(), [](const Timer& a, const Timer& b) {
                        return a.due < b.due;
                    })->due;
    // Compared first because the values are unsigned: due 900 at time 1000 would wrap instead of
    // giving 0.
    return due <= now ? 0 : static_cast<long long>(due - now);
}

void CMessageQueue::PostQuit(int exitCode)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_quit) {
            m_quit = true;
            m_quitCode = exitCode;
        }
    }
    GetHost().Wake();
}

BOOL CMessageQueue::IsQuitPosted()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_quit;
}

int CMessageQueue::GetQuitCode()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_quitCode;
}

void CMessageQueue::PopModal(CDialog* dlg)
{
    m_modal.erase(std::remove(m_modal.begin(), m_modal.end(), dlg), m_modal.end());
}

void CMessageQueue::Reset()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_posted.clear();
    m_timers.clear();
    m_modal.clear();
    // The idle handler goes too, so it must be set again after a Reset.
    m_idle = nullptr;
    m_quit = false;
    m_quitCode = 0;
}
