// CInternetModule: the asynchronous HTTP and HTTPS client of the online
// services, a task module (CVKTTaskModule) with one thread that advances the
// state machine of every request (CInternetRequest). Its user, the online
// services module, creates it on its own thread, starts GET requests, waits
// on the finished queue and collects status code and body of each finished
// request, then releases it.
//
// A request is addressed by its id: a number of a process-wide 64-bit
// counter, never 0 and never given twice, so a notification that arrives
// for a released request finds nothing (ids are not addresses that a new
// request could reuse). The id is the context value of the request's
// handles, so a status callback finds its request in the registry.
//
// The registry of live requests and its lock (a CReentrantRWLock) are
// process-wide, shared by all modules, behind GetRequestRegistry. The lock
// is taken exclusive to change the registry or a session, shared for
// lookups, for the thread's processing step, for the time-out scan and in
// the status callback. Lock order: the registry lock, a request's own lock,
// the lock of a queue.
//
// User name and password are sent only over HTTPS: StartRequest refuses
// them with another address (error 18005).
//
// Nothing here is shown to the user; failures go to the program log.
#pragma once

#include "app/VKTTaskModule.h"
#include "online/InternetRequestInfo.h"
#include "online/ReentrantRWLock.h"
#include "online/StopWatch.h"
#include "online/SyncQueue.h"

#include <memory>
#include <string>
#include <unordered_map>

class CInternetRequest;

// The registry of live requests (the registry owns them) and its lock.
struct CInternetRequestRegistry {
    CReentrantRWLock lock;
    std::unordered_map<ULONGLONG, std::unique_ptr<CInternetRequest>> requests;
};

class CInternetModule : public CVKTTaskModule {
public:
    // The internet thread's time-out scan runs after this long without work.
    static constexpr DWORD kIdleScanMs = 2500;

    // proxyAccessType 1 (WINHTTP_ACCESS_TYPE_NO_PROXY) leaves the session's
    // proxy as the environment gives it. The transport, the clock of the
    // requests' time-outs and the idle time before a scan are parameters for
    // the tests; the transport must outlive the module.
    CInternetModule(CTaskModuleRegistry* registry, CHttpTransport& transport, DWORD proxyAccessType,
                    const std::string& proxy, const std::string& proxyBypass,
                    const CTickClock& clock = CTickClock::System(), DWORD idleScanMs = kIdleScanMs);
    ~CInternetModule() override;

    // Opens the session, installs the status callback, registers the module
    // and starts the thread. The caller then waits for the ready event.
    BOOL InitModule() override;
    // Stops the thread (CVKTTaskModule::StopModule), then CloseHandles.
    BOOL StopModule() override;
    int ThreadProc() override;
    // Deletes the module's requests and closes the session.
    void CloseHandles() override;

    // The id of the started request, 0 when none was started (errorOut then
    // gets 18002 to 18005, when given). headers null: a Content-Type line of
    // XML in UTF-8.
    ULONGLONG StartRequest(const std::string& url, const std::string& user, const std::string& password,
                           const std::string& body, DWORD* errorOut, BOOL basicAuth, const char* headers,
                           DWORD extraTimeoutMs, BOOL allowCache);
    // One id from the finished queue, 0 when it is empty.
    ULONGLONG PopFinishedRequest();
    // TRUE once the request ended: its status code (0 when none came) and
    // the body read so far.
    BOOL GetRequestResult(ULONGLONG id, DWORD& status, std::string& body);
    // TRUE for an unknown id too.
    BOOL IsRequestFailed(ULONGLONG id);
    BOOL IsRequestCertificateError(ULONGLONG id);
    // Sets the caller's variable to 0 and deletes the request, if it lives.
    void ReleaseRequest(ULONGLONG* id);
    static BOOL IsValidRequest(ULONGLONG id);

    CEvent* GetReadyEvent() const { return m_pReadyEvent.get(); }
    CEvent* GetFinishedEvent() { return m_finished.GetEvent(); }
    // From the status callback: the request has a notification to process.
    BOOL PushWork(ULONGLONG id) { return m_work.Push(id); }
    HINTERNET GetSession() const { return m_hInternet; }

    // The status callback installed on the session; the context is the
    // request's id.
    static void InternetStatusCallback(HINTERNET handle, ULONGLONG context, DWORD status, void* information,
                                       DWORD length);
    static CInternetRequestRegistry& GetRequestRegistry();

private:
    BOOL InitInternet();
    void CheckTimeouts();
    // The request of a valid id; null otherwise (registry lock held).
    static CInternetRequest* Lookup(ULONGLONG id);

    CHttpTransport& m_transport;
    const CTickClock& m_clock;
    const DWORD m_dwIdleScanMs;
    DWORD m_dwProxyAccessType;
    std::string m_strProxy;
    std::string m_strProxyBypass;
    HINTERNET m_hInternet = nullptr;
    std::unique_ptr<CEvent> m_pReadyEvent;
    BOOL m_bReadySignalled = FALSE;
    CSyncQueue<ULONGLONG> m_work;
    CSyncQueue<ULONGLONG> m_finished;
};
