// CVKTTaskModule: the base of every worker thread of the program, a task
// module (the online services and their internet module are the two). It
// carries the module's name, registers the module under it with the
// application's task-module map, owns a manual-reset stop event and the
// module's thread, starts the thread once and stops it with a bounded wait.
// It is the only place in the program that starts threads of its own.
//
// A thread that does not end within the wait cannot be ended from outside
// here (there is no safe way to kill a thread): the module then logs it,
// marks the thread finished with the exit code 200 and leaves it to run
// out detached (IsThreadAbandoned). Its owner must then not delete the
// module, whose code the thread may still be running.
//
// Exit codes: what ThreadProc returned; -2 when it threw; 200 when the
// thread was abandoned. The owner's thread constructs, starts, stops and
// destroys a module; ThreadProc runs on the module's thread.
#pragma once

#include "app/TaskModuleRegistry.h"
#include "platform/base/WinTypes.h"
#include "platform/os/Event.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

class CVKTTaskModule {
public:
    // The time StopModule waits for the thread.
    static constexpr DWORD kStopTimeoutMs = 10000;
    static constexpr int kExitAbandoned = 200;
    static constexpr int kExitThrown = -2;

    // registerNow: register with the registry already here (else InitModule
    // does). The registry may be null: the module is then never registered.
    CVKTTaskModule(CTaskModuleRegistry* registry, std::string name, BOOL registerNow);
    virtual ~CVKTTaskModule();
    CVKTTaskModule(const CVKTTaskModule&) = delete;
    CVKTTaskModule& operator=(const CVKTTaskModule&) = delete;

    // Registers and starts the thread; TRUE when this call started it.
    virtual BOOL InitModule();
    // Hook run first by StopModule.
    virtual void OnStopRequested() {}
    // Signals the stop event, waits for the thread (kStopTimeoutMs) and
    // unregisters; the result of the unregistration.
    virtual BOOL StopModule();
    // TRUE when there is no thread, it ended within the time-out, or it was
    // abandoned after it; FALSE when the wait failed.
    virtual BOOL WaitForThread(DWORD timeoutMs);
    // The work of the thread; its result is the exit code.
    virtual int ThreadProc() { return 0; }
    virtual void CloseHandles();

    const std::string& GetModuleName() const { return m_strName; }
    CEvent* GetStopEvent() const { return m_pStopEvent.get(); }
    // Signalled once the module's thread has ended; null before it started.
    CEvent* GetThreadHandle() const { return m_pThread ? &m_pThread->ended : nullptr; }
    int GetExitCode() const { return m_pThread ? m_pThread->exitCode.load() : 0; }
    BOOL IsThreadFinished() const { return m_pThread && m_pThread->finished; }
    BOOL IsThreadAbandoned() const { return m_bAbandoned; }
    BOOL IsRegistered() const { return m_bRegistered; }

protected:
    BOOL Register();
    BOOL Unregister();
    void SetRegistered() { m_bRegistered = TRUE; }
    CTaskModuleRegistry* GetRegistry() const { return m_pRegistry; }

private:
    // What the thread shares with its module; it lives as long as either,
    // so an abandoned thread never writes into a deleted module.
    struct ThreadState {
        CEvent ended{true, false};
        std::atomic<int> exitCode{0};
        std::atomic<bool> running{false};
        std::atomic<bool> finished{false};
        std::atomic<bool> abandoned{false};
    };
    static int ThreadStart(CVKTTaskModule* module, const std::shared_ptr<ThreadState>& state);

    CTaskModuleRegistry* m_pRegistry;
    std::string m_strName;
    BOOL m_bRegisterNow;
    std::unique_ptr<CEvent> m_pStopEvent;
    std::shared_ptr<ThreadState> m_pThread;
    std::thread m_thread;
    std::thread::id m_threadId;
    BOOL m_bRegistered = FALSE;
    BOOL m_bUnregistered = FALSE;
    BOOL m_bAbandoned = FALSE;
};
