/*
 * Runs a module's ThreadProc on a thread of its own and records how it ended. InitModule registers
 * and starts, StopModule signals, waits and unregisters, and CloseHandles gives up the thread
 * object and stop event. Module and thread share a ThreadState, through which the result and the
 * end of the thread are reported.
 */
#include "app/VKTTaskModule.h"

#include "util/AppLog.h"

#include <system_error>

CVKTTaskModule::CVKTTaskModule(CTaskModuleRegistry* registry, std::string name, BOOL registerNow)
    : m_pRegistry(registry), m_strName(std::move(name)), m_bRegisterNow(registerNow)
{
    if (m_bRegisterNow)
        Register();
    m_pStopEvent = std::make_unique<CEvent>(true, false);
}

CVKTTaskModule::~CVKTTaskModule()
{
    CVKTTaskModule::CloseHandles();
    // Covers a module that was initialised but never stopped; StopModule has otherwise
    // unregistered it already.
    if (m_bRegistered && !m_bUnregistered)
        Unregister();
}

BOOL CVKTTaskModule::Register()
{
    return m_pRegistry ? m_pRegistry->AddTaskModule(this) : FALSE;
}

BOOL CVKTTaskModule::Unregister()
{
    return m_pRegistry ? m_pRegistry->UnregisterTaskModule(this) : FALSE;
}

BOOL CVKTTaskModule::InitModule()
{
    if (!m_bRegisterNow && !m_bRegistered)
        Register();
    m_bRegistered = TRUE;
    // Refuses a second start, and a start after CloseHandles has removed the stop event.
    if (m_pThread || !m_pStopEvent)
        return FALSE;
    auto state = std::make_shared<ThreadState>();
    try {
        m_thread = std::thread(&CVKTTaskModule::ThreadStart, this, state);
    } catch (const std::system_error&) {
        return FALSE;
    }
    m_threadId = m_thread.get_id();
    // Set only after the thread has started, so a failed start leaves the module without a thread
    // and InitModule can be called again.
    m_pThread = std::move(state);
    return TRUE;
}

int CVKTTaskModule::ThreadStart(CVKTTaskModule* module, const std::shared_ptr<ThreadState>& state)
{
    if (!module)
        return -1;
    state->running = true;
    int result = kExitThrown;
    try {
        result = module->ThreadProc();
    } catch (...) {
        result = kExitThrown;
    }
    // A late result must not replace the exit code that WaitForThread set on giving up.
    if (!state->abandoned)
        state->exitCode = result;
    state->finished = true;
    // Signalled last, so that whoever waited for it finds the exit code and the finished flag set.
    state->ended.Set();
    return result;
}

BOOL CVKTTaskModule::StopModule()
{
    OnStopRequested();
    if (m_pStopEvent)
        m_pStopEvent->Set();
    if (m_pThread)
        WaitForThread(kStopTimeoutMs);
    const BOOL result = Unregister();
    // Set whatever the registry answered, which keeps the destructor from unregistering again.
    m_bUnregistered = TRUE;
    return result;
}

BOOL CVKTTaskModule::WaitForThread(DWORD timeoutMs)
{
    if (!m_pThread || m_bAbandoned)
        return TRUE;
    if (m_pThread->ended.Wait(timeoutMs) == WAIT_OBJECT_0) {
        // The thread has signalled its end and only has to return, so this join is short.
        if (m_thread.joinable())
            m_thread.join();
        return TRUE;
    }
    m_pThread->abandoned = true;
    m_pThread->exitCode = kExitAbandoned;
    m_pThread->finished = true;
    m_bAbandoned = TRUE;
    // Destroying a std::thread that is still joinable would terminate the program.
    if (m_thread.joinable())
        m_thread.detach();
    GetAppLog().Error("CVKTTaskModule::WaitForThread %s: Der Thread hat sich nicht innerhalb von %lu ms beendet; er "
                      "wird mit Exitcode %d als beendet markiert und sich selbst überlassen.",
                      m_strName.c_str(), static_cast<unsigned long>(timeoutMs), kExitAbandoned);
    return TRUE;
}

void CVKTTaskModule::CloseHandles()
{
    if (m_thread.joinable()) {
        // Owners stop a started module before they close it; a thread still
        // running here is left to end by itself rather than taken down.
        if (m_pThread && m_pThread->finished)
            m_thread.join();
        else
            m_thread.detach();
    }
    // m_pThread is kept, so the exit code can still be read after closing.
    m_threadId = {};
    // An abandoned thread may still wait on the stop event: it stays.
    if (!m_bAbandoned)
        m_pStopEvent.reset();
}
