// CMessageQueue: the message queue of the user-interface thread. Posted
// messages run in the order they were posted, after the handler that
// posted them has returned; timers fire on the host's clock when the queue
// has nothing else to do, one WM_TIMER per due timer; idle processing runs
// when both are exhausted. Posting is safe from any thread; everything else
// belongs to the user-interface thread.
#pragma once

#include "platform/ui/WinUser.h"

#include <deque>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

class CDialog;

class CMessageQueue {
public:
    static CMessageQueue& Get();

    void Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Dispatches one posted message or one due timer; FALSE when none waits.
    BOOL DispatchOne();
    // Dispatches until nothing waits (messages posted meanwhile included).
    void DispatchWaiting();
    // Idle processing: WM_KICKIDLE to the innermost modal dialog, or the
    // application's idle handler while it asks for more (at most 100 passes).
    void Idle();
    // DispatchWaiting followed by Idle, as a message loop does between inputs.
    void Pump();
    BOOL HasWaiting();

    UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse);
    BOOL KillTimer(HWND hwnd, UINT_PTR id);
    void KillTimers(HWND hwnd);
    // Milliseconds until the next timer is due (0 when one is), -1 without timers.
    long long TimeToNextTimer();

    // Ends the message loop at its next turn with the exit code (the first
    // request counts; messages still waiting are dropped with the loop).
    void PostQuit(int exitCode);
    BOOL IsQuitPosted();
    int GetQuitCode();

    // The application's idle handler (count of passes since the last input).
    void SetIdleHandler(std::function<BOOL(LONG)> handler) { m_idle = std::move(handler); }

    // Runs each time the program is back in a message loop with nothing left
    // to do (Idle, before the idle processing): what a command held for its
    // own length (a read of the database file) is released there. Hooks stay
    // for the life of the process, Reset included.
    void AddLoopHook(std::function<void()> hook);

    // Modal dialogs currently running, innermost last.
    void PushModal(CDialog* dlg) { m_modal.push_back(dlg); }
    void PopModal(CDialog* dlg);
    CDialog* GetTopModal() const { return m_modal.empty() ? nullptr : m_modal.back(); }
    size_t GetModalDepth() const { return m_modal.size(); }

    // Drops every posted message, timer and quit request (between tests).
    void Reset();

private:
    BOOL DispatchPosted();
    void ReturnedToLoop();
    BOOL FireTimer(std::vector<std::pair<HWND, UINT_PTR>>& fired);
    struct Posted {
        HWND hwnd;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    struct Timer {
        HWND hwnd;
        UINT_PTR id;
        UINT elapse;
        ULONGLONG due;
    };
    std::mutex m_lock;
    std::deque<Posted> m_posted;
    std::vector<Timer> m_timers;
    std::vector<CDialog*> m_modal;
    std::function<BOOL(LONG)> m_idle;
    std::vector<std::function<void()>> m_loopHooks;
    bool m_quit = false;
    int m_quitCode = 0;
};
