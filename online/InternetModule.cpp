/*
 * Runs asynchronous HTTP requests on a worker thread and keeps them in one registry for the whole
 * process, addressed by id instead of by pointer. StartRequest registers a request and queues its
 * id; ThreadProc takes the id and lets the request do its next step; the transport's callbacks
 * store their data in the request and queue the id again. Once a request has ended, its id goes to
 * the finished queue, where the caller pops it, reads the result and releases the request. The
 * registry lock is held shared to use requests and exclusively to add or remove them.
 */
#include "online/InternetModule.h"

#include "app/QDLohnApp.h"
#include "online/InternetRequest.h"
#include "util/AppLog.h"
#include "util/VersionInfo.h"

#include <atomic>

namespace {

constexpr const char* kDefaultHeaders = "Content-Type: application/xml; charset=UTF-8";

// Counts up before returning, so the first id is 1 and 0 stays free to mean "no request". One
// counter serves all modules because they share the registry.
ULONGLONG NextRequestId()
{
    static std::atomic<ULONGLONG> counter{0};
    return ++counter;
}

}  // namespace

// Built on first use and shared by every module, which is why CloseHandles has to pick out its own
// requests.
CInternetRequestRegistry& CInternetModule::GetRequestRegistry()
{
    static CInternetRequestRegistry registry;
    return registry;
}

CInternetModule::CInternetModule(CTaskModuleRegistry* registry, CHttpTransport& transport, DWORD proxyAccessType,
                                 const std::string& proxy, const std::string& proxyBypass, const CTickClock& clock,
                                 DWORD idleScanMs)
    : CVKTTaskModule(registry, "InternetModule " + GuidToString(CreateGuid()), FALSE),
      m_transport(transport),
      m_clock(clock),
      m_dwIdleScanMs(idleScanMs),
      m_dwProxyAccessType(proxyAccessType),
      m_strProxy(proxy),
      m_strProxyBypass(proxyBypass)
{
}

// The qualified name avoids virtual dispatch during destruction. After StopModule this second run
// finds no requests of its own and a null handle, and does no harm.
CInternetModule::~CInternetModule()
{
    CInternetModule::CloseHandles();
}

BOOL CInternetModule::InitModule()
{
    if (!IsRegistered()) {
        Register();
        SetRegistered();
    }
    GetAppLog().Debug("Version der HTTP-Bibliothek: %s", GetHttpLibraryVersion().c_str());
    {
        // InitInternet takes the same lock again further down, which works only because the lock
        // is reentrant.
        CReentrantRWLock::CExclusiveGuard guard(GetRequestRegistry().lock);
        const std::string userAgent = "zirbo " + CQDLohnApp::GetVersionText();
        m_hInternet = m_transport.Open(userAgent, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_FLAG_ASYNC);
        if (!m_hInternet) {
            GetAppLog().Error("CInternetModule::InitModule Fehler %ld beim Öffnen der Internetverbindung aufgetreten!",
                              static_cast<long>(GetLastError()));
            return FALSE;
        }
        if (!InitInternet()) {
            GetAppLog().Error("CInternetModule::InitModule Fehler %ld beim Initialisieren der Internetverbindung "
                              "aufgetreten!",
                              static_cast<long>(GetLastError()));
            // The session handle stays open here; CloseHandles closes it when the module is
            // stopped or destroyed.
            return FALSE;
        }
    }
    if (!Register())
        return FALSE;
    return CVKTTaskModule::InitModule();
}

BOOL CInternetModule::InitInternet()
{
    CReentrantRWLock::CExclusiveGuard guard(GetRequestRegistry().lock);
    if (!m_hInternet)
        return FALSE;
    if (m_dwProxyAccessType != WINHTTP_ACCESS_TYPE_NO_PROXY) {
        const WINHTTP_PROXY_INFO proxy{m_dwProxyAccessType, m_strProxy, m_strProxyBypass};
        GetAppLog().Debug("CInternetModule::InitInternet InternetSetOption INTERNET_OPTION_PROXY/%ld/%s/%s",
                          static_cast<long>(m_dwProxyAccessType), m_strProxy.c_str(), m_strProxyBypass.c_str());
        // A refused proxy setting is only logged; initialisation goes on with the settings the
        // session was opened with.
        if (!m_transport.SetOption(m_hInternet, WINHTTP_OPTION_PROXY, &proxy, sizeof proxy))
            GetAppLog().Warning("CInternetModule::InitInternet InternetSetOption INTERNET_OPTION_PROXY/%ld/%s/%s "
                                "failed with GetLastError %ld",
                                static_cast<long>(m_dwProxyAccessType), m_strProxy.c_str(), m_strProxyBypass.c_str(),
                                static_cast<long>(GetLastError()));
    }
    // A repeated call keeps the existing event instead of replacing one that may already be
    // signalled.
    if (!m_pReadyEvent)
        m_pReadyEvent = std::make_unique<CEvent>(true, false);
    // The call returns the previous callback, which is null the first time, so only the special
    // invalid value means failure.
    return m_transport.SetStatusCallback(m_hInternet, &CInternetModule::InternetStatusCallback,
                                         WINHTTP_CALLBACK_FLAG_ALL_NOTIFICATIONS) != WINHTTP_INVALID_STATUS_CALLBACK;
}

int CInternetModule::ThreadProc()
{
    GetAppLog().Debug("Entering CInternetModule::ThreadProc");
    CInternetRequestRegistry& registry = GetRequestRegistry();
    for (;;) {
        // Signalled from inside the thread and only once, so the event tells that the loop is
        // really running.
        if (!m_bReadySignalled && m_pReadyEvent) {
            m_pReadyEvent->Set();
            m_bReadySignalled = TRUE;
        }
        // The stop event has index 0 and the work queue index 1, hence WAIT_OBJECT_0 + 1 for work.
        // A stop or a failed wait reaches the last branch and ends the thread.
        const DWORD woken = WaitForEvents({GetStopEvent(), m_work.GetEvent()}, m_dwIdleScanMs);
        if (woken == WAIT_OBJECT_0 + 1) {
            // Held while the request is processed: ReleaseRequest needs the lock exclusively and
            // so cannot delete the request in the middle of a step.
            CReentrantRWLock::CSharedGuard guard(registry.lock);
            ULONGLONG id = 0;
            if (m_work.Pop(id)) {
                CInternetRequest* request = Lookup(id);
                // The id may be stale: the request can have been released or have ended since it
                // was queued. FALSE from Process means that no further step follows, so the id
                // goes to the finished queue.
                if (request && request->IsRunning() && !request->Process())
                    m_finished.Push(id);
            }
        } else if (woken == WAIT_TIMEOUT) {
            // Reached only when a whole idle interval passes without work, so steady traffic
            // postpones the scan.
            CheckTimeouts();
        } else {
            break;
        }
    }
    GetAppLog().Debug("Leaving CInternetModule::ThreadProc");
    return 0;
}

void CInternetModule::CheckTimeouts()
{
    // Every request of the process, of whatever module and in whatever
    // state: an ended request that nobody released is failed again after
    // the limit and queued as finished once more.
    CInternetRequestRegistry& registry = GetRequestRegistry();
    CReentrantRWLock::CSharedGuard guard(registry.lock);
    for (const auto& [id, request] : registry.requests) {
        // An exception from one request is swallowed so that the scan still reaches the others and
        // the worker thread survives.
        try {
            if (!request->CheckTimeout())
                m_finished.Push(id);
        } catch (...) {
        }
    }
}

ULONGLONG CInternetModule::StartRequest(const std::string& url, const std::string& user, const std::string& password,
                                        const std::string& body, DWORD* errorOut, BOOL basicAuth, const char* headers,
                                        DWORD extraTimeoutMs, BOOL allowCache)
{
    // Every refusal returns 0, an id that is never issued, and stores the reason if the caller
    // asked for it.
    const auto refuse = [errorOut](DWORD error) -> ULONGLONG {
        if (errorOut)
            *errorOut = error;
        return 0;
    };
    if (!m_hInternet) {
        GetAppLog().Error("CInternetModule::StartRequest Internetverbindung ist noch nicht initialisiert!");
        return refuse(kNotInitialisedError);
    }
    INTERNETREQUESTINFO info;
    if (!info.ParseUrl(url)) {
        GetAppLog().Error("CInternetModule::StartRequest Ungültige URL '%s' übergeben (%s)!", url.c_str(),
                          info.strError.c_str());
        return refuse(info.dwError);
    }
    info.bAllowCache = allowCache;
    if ((!user.empty() || !password.empty()) && !info.bSecure) {
        GetAppLog().Error("CInternetModule::StartRequest Benutzername und Kennwort werden nur über HTTPS gesendet, "
                          "nicht an '%s'!",
                          url.c_str());
        return refuse(kCredentialsNeedHttpsError);
    }

    // Null selects the default header; an empty string sends none of the caller's own.
    std::string headerText = headers ? headers : kDefaultHeaders;
    // With a user name but without basic authentication the connection is left open, since
    // challenge schemes such as NTLM need several exchanges on the same connection.
    if (user.empty() || basicAuth) {
        // Adds the line break only where it is missing: "A: 1" gets one, "A: 1\r\n" does not get a
        // second. Texts shorter than two characters are compared from position 0, because size() -
        // 2 would wrap around.
        if (!headerText.empty() &&
            headerText.compare(headerText.size() < 2 ? 0 : headerText.size() - 2, std::string::npos, "\r\n") != 0)
            headerText += "\r\n";
        headerText += "Connection: close";
    }

    CInternetRequestRegistry& registry = GetRequestRegistry();
    // Held until the function returns, so the worker, which needs the lock for its lookup, meets
    // the new id only when the request is completely registered.
    CReentrantRWLock::CExclusiveGuard guard(registry.lock);
    const ULONGLONG id = NextRequestId();
    try {
        auto request = std::make_unique<CInternetRequest>(id, this, m_transport, m_hInternet, info, user, password,
                                                          body, headerText, basicAuth, extraTimeoutMs, m_clock);
        GetAppLog().Debug("CInternetModule::StartRequest %s 0x%08llX %s", GetModuleName().c_str(),
                          static_cast<unsigned long long>(id), url.c_str());
        registry.requests.emplace(id, std::move(request));
    } catch (...) {
        // Callers should test the returned id and not errorOut, which is left untouched both here
        // and on success.
        return 0;
    }
    m_work.Push(id);
    return id;
}

ULONGLONG CInternetModule::PopFinishedRequest()
{
    ULONGLONG id = 0;
    // 0 means that nothing has finished, which is unambiguous because ids start at 1.
    return m_finished.Pop(id) ? id : 0;
}

// The caller must hold the registry lock, and the pointer is good only as long as it does. Id 0
// and unknown ids give null.
CInternetRequest* CInternetModule::Lookup(ULONGLONG id)
{
    auto& requests = GetRequestRegistry().requests;
    auto it = id ? requests.find(id) : requests.end();
    return it != requests.end() && it->second && it->second->GetId() == id ? it->second.get() : nullptr;
}

BOOL CInternetModule::IsValidRequest(ULONGLONG id)
{
    CReentrantRWLock::CSharedGuard guard(GetRequestRegistry().lock);
    // The answer can be outdated as soon as the lock is released, so the other methods look the id
    // up again themselves.
    return Lookup(id) != nullptr;
}

BOOL CInternetModule::GetRequestResult(ULONGLONG id, DWORD& status, std::string& body)
{
    CReentrantRWLock::CSharedGuard guard(GetRequestRegistry().lock);
    CInternetRequest* request = Lookup(id);
    // While the request runs, status and body stay untouched. A request that ended with an error
    // also gives TRUE; IsRequestFailed tells the two apart.
    if (!request || request->IsRunning())
        return FALSE;
    status = request->GetStatusCode();
    body = request->GetResponseBody();
    return TRUE;
}

BOOL CInternetModule::IsRequestFailed(ULONGLONG id)
{
    CReentrantRWLock::CSharedGuard guard(GetRequestRegistry().lock);
    CInternetRequest* request = Lookup(id);
    // An unknown or released id counts as failed, so a caller polling it does not wait forever.
    return !request || request->IsError();
}

BOOL CInternetModule::IsRequestCertificateError(ULONGLONG id)
{
    CReentrantRWLock::CSharedGuard guard(GetRequestRegistry().lock);
    CInternetRequest* request = Lookup(id);
    // An unknown id counts as a certificate error too; IsValidRequest tells the cases apart.
    return !request || request->IsCertificateError();
}

void CInternetModule::ReleaseRequest(ULONGLONG* id)
{
    if (!id)
        return;
    // The caller's variable is cleared even if the id is unknown. A second call then passes 0,
    // finds nothing and does no harm.
    const ULONGLONG released = *id;
    *id = 0;
    CInternetRequestRegistry& registry = GetRequestRegistry();
    CReentrantRWLock::CExclusiveGuard guard(registry.lock);
    if (!Lookup(released))
        return;
    try {
        // Moved out first, so the entry is already gone from the registry when the request is
        // destroyed at the end of the block, still under the lock.
        auto request = std::move(registry.requests[released]);
        registry.requests.erase(released);
    } catch (...) {
    }
}

BOOL CInternetModule::StopModule()
{
    // Stopping comes first because ThreadProc uses the requests and the ready event, both of which
    // CloseHandles destroys.
    const BOOL result = CVKTTaskModule::StopModule();
    CloseHandles();
    return result;
}

void CInternetModule::CloseHandles()
{
    CInternetRequestRegistry& registry = GetRequestRegistry();
    CReentrantRWLock::CExclusiveGuard guard(registry.lock);
    GetAppLog().Debug("CInternetModule::CloseHandles %s Start deleting Requests", GetModuleName().c_str());
    // Only this module's requests; those of other modules stay.
    for (auto it = registry.requests.begin(); it != registry.requests.end();) {
        if (it->second && it->second->GetModule() == this) {
            try {
                auto request = std::move(it->second);
                // erase returns the next entry, so the loop goes on without touching the removed
                // one.
                it = registry.requests.erase(it);
            } catch (...) {
                ++it;
            }
        } else {
            ++it;
        }
    }
    // The session is closed only after the requests that were created on it are gone.
    if (m_hInternet) {
        GetAppLog().Debug("CInternetModule::CloseHandles %s InternetCloseHandle(m_hInternet=0x%08llx)",
                          GetModuleName().c_str(),
                          static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(m_hInternet)));
        // Removing the callback first keeps notifications about the closing session from reaching
        // InternetStatusCallback.
        m_transport.SetStatusCallback(m_hInternet, nullptr, WINHTTP_CALLBACK_FLAG_ALL_NOTIFICATIONS);
        m_transport.CloseHandle(m_hInternet);
        m_hInternet = nullptr;
    }
    m_pReadyEvent.reset();
}

void CInternetModule::InternetStatusCallback(HINTERNET handle, ULONGLONG context, DWORD status, void* information,
                                             DWORD length)
{
    // The context is the request's id, so 0 can belong to no request.
    if (context == 0) {
        GetAppLog().Error("CInternetModule::InternetStatusCallback Ungültiger Aufruf mit dwContext == NULL");
        return;
    }
    INTERNETCALLBACKDATA data;
    // No exception may escape into the transport that called; a notification whose data cannot be
    // built is dropped.
    try {
        data = INTERNETCALLBACKDATA(handle, status, information, length);
    } catch (...) {
        return;
    }
    CInternetRequestRegistry& registry = GetRequestRegistry();
    CReentrantRWLock::CSharedGuard guard(registry.lock);
    CInternetRequest* request = Lookup(context);
    CInternetRequest::DebugLogInternetStatusCallback(context, request,
                                                     request ? request->GetModule()->GetSession() : nullptr, handle,
                                                     status, information, length);
    // A late notification for a released request ends here; looking up an id instead of following
    // a pointer makes that harmless.
    if (!request)
        return;
    // The data must be stored before the id is queued, or the worker could wake up and find
    // nothing to process. The id goes to the module that owns the request, since this static
    // function has no module of its own.
    request->PushCallbackData(data);
    request->GetModule()->PushWork(context);
}
