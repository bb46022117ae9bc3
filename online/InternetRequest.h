// CInternetRequest: one HTTP exchange of the online services. The HTTP
// client runs asynchronously; every status notification of the request is
// queued on it (CInternetModule routes it there), and the internet thread
// advances the request with Process, which consumes the queued notifications
// one by one and moves through thirteen states:
//
//   INIT → CONNECTED → REQUEST_OPENED → REQUEST_SENDING → REQUEST_RECEIVING
//   → REQUEST_COMPLETED → WAIT_FOR_DATA → DATA_AVAILABLE (7) →
//   DATA_AVAILABLE (8) → DATA_BLOCK_READING → WAIT_FOR_DATA … → READY_STATE
//
// The first 401 with user name and password set leads back from
// REQUEST_COMPLETED to REQUEST_OPENED once, with Basic credentials. Every
// step can end in ERROR_STATE; the time-out check moves a request that has
// not changed its state for 60 s plus its extra time-out to TIMEOUT, which
// ends in ERROR_STATE. READY_STATE and ERROR_STATE are final: the handles
// are closed, status code and body stay readable until the request is
// released. A certificate error fails the request with the certificate
// flag set and is never retried. A response body longer than
// kMaxResponseBytes (announced by its Content-Length or as it comes) fails
// the request with ERROR_WINHTTP_RESPONSE_DRAIN_OVERFLOW and an empty body,
// and the log says so: nothing the server sends grows without bound.
//
// Locking: Process, CheckTimeout, SetNextState, Fail and CloseHandles run
// on the internet thread under the process-wide request lock held shared by
// the caller, and take the request's own lock (Process exclusive for a whole
// call; the others take it again). The status callback never takes it: it
// only appends to the callback queue. The queries take it shared.
#pragma once

#include "online/InternetRequestInfo.h"
#include "online/ReentrantRWLock.h"
#include "online/StopWatch.h"
#include "online/SyncQueue.h"

#include <atomic>
#include <string>

class CInternetModule;
class CHttpTransport;

class CInternetRequest {
public:
    enum State {
        INIT = 0,
        CONNECTED = 1,
        REQUEST_OPENED = 2,
        REQUEST_SENDING = 3,
        REQUEST_RECEIVING = 4,
        REQUEST_COMPLETED = 5,
        WAIT_FOR_DATA = 6,
        DATA_AVAILABLE = 7,
        DATA_READ = 8,  // named "DATA_AVAILABLE" in the log as well
        DATA_BLOCK_READING = 9,
        READY_STATE = 10,
        ERROR_STATE = 11,
        TIMEOUT = 12,
    };
    // The time a state may last beyond the extra time-out.
    static constexpr DWORD kStateTimeoutMs = 60000;
    // The longest response body taken (the update host answers a few
    // hundred bytes).
    static constexpr DWORD kMaxResponseBytes = 1024 * 1024;

    // The request starts in INIT. headerText is what StartRequest composed;
    // with basicAuth an "Authorization: Basic" line of user and password
    // comes first.
    CInternetRequest(ULONGLONG id, CInternetModule* module, CHttpTransport& transport, HINTERNET session,
                     const INTERNETREQUESTINFO& info, const std::string& user, const std::string& password,
                     const std::string& body, const std::string& headerText, BOOL basicAuth, DWORD extraTimeoutMs,
                     const CTickClock& clock);
    ~CInternetRequest();
    CInternetRequest(const CInternetRequest&) = delete;
    CInternetRequest& operator=(const CInternetRequest&) = delete;

    // TRUE when no queued notification is left (the request runs on), FALSE
    // when it ended in this call or had ended before.
    BOOL Process();
    // TRUE within the time limit, else the result of Process after moving to
    // TIMEOUT (FALSE).
    BOOL CheckTimeout();
    void SetNextState(int state, BOOL continueNow);
    BOOL GetCallbackData(INTERNETCALLBACKDATA& data);
    void CloseHandles();
    // Ends the request in ERROR_STATE with the error (0: a failure that has
    // no error code of its own); FALSE.
    BOOL Fail(DWORD error);

    // From the status callback: one more notification.
    BOOL PushCallbackData(const INTERNETCALLBACKDATA& data) { return m_callbacks.Push(data); }

    BOOL IsRunning();
    BOOL IsReady();
    BOOL IsError();
    BOOL IsCertificateError();
    DWORD GetStatusCode();
    std::string GetResponseBody();
    int GetState();

    ULONGLONG GetId() const { return m_id; }
    CInternetModule* GetModule() const { return m_pModule; }
    // The handle's role for the log: "Connection", "HTTP" or "" for another.
    const char* NameHandle(HINTERNET handle) const;
    const std::string& GetExtraHeaders() const { return m_strExtraHeaders; }

    static const char* GetStateName(int state);
    static std::string GetStatusName(DWORD status);
    static BOOL IsCertificateErrorCode(DWORD error);
    // The debug line of one notification; request null when the context is
    // not (or no longer) a live request.
    static void DebugLogInternetStatusCallback(ULONGLONG id, CInternetRequest* request, HINTERNET session,
                                               HINTERNET handle, DWORD status, const void* information, DWORD length);

private:
    // The steps by state; FALSE when the request ended.
    BOOL Step(const INTERNETCALLBACKDATA& data);
    BOOL Connect();
    BOOL OpenRequest(const INTERNETCALLBACKDATA& data);
    BOOL SendRequest(const INTERNETCALLBACKDATA& data);
    BOOL WaitForSend(const INTERNETCALLBACKDATA& data);
    BOOL WaitForHeaders(const INTERNETCALLBACKDATA& data);
    BOOL ReadStatus();
    BOOL AskForData(const INTERNETCALLBACKDATA& data);
    BOOL WaitForData(const INTERNETCALLBACKDATA& data);
    BOOL ReadBlock();
    BOOL WaitForBlock(const INTERNETCALLBACKDATA& data);
    BOOL EndReady();
    // A WINHTTP_CALLBACK_STATUS_REQUEST_ERROR for the call the state waits
    // for: fails with the error it carries (or without one when it is
    // malformed or for another call).
    BOOL FailWithAsyncResult(const INTERNETCALLBACKDATA& data, DWORD expectedApi);
    // Ends the request for a body longer than kMaxResponseBytes.
    BOOL FailTooLong(ULONGLONG length);
    void LogDebug(const char* format, ...) const __attribute__((format(printf, 2, 3)));

    const ULONGLONG m_id;
    CInternetModule* const m_pModule;
    CHttpTransport& m_transport;
    const HINTERNET m_hSession;
    CStopWatch m_stopWatch;
    INTERNETREQUESTINFO m_info;
    std::string m_strUser;
    std::string m_strPassword;
    std::string m_strExtraHeaders;
    std::string m_strBody;
    DWORD m_dwExtraTimeout;
    CReentrantRWLock m_lock;
    int m_nState = INIT;
    BOOL m_bCertificateError = FALSE;
    CSyncQueue<INTERNETCALLBACKDATA> m_callbacks;
    BOOL m_bFetchNext = FALSE;
    BOOL m_bTimedOut = FALSE;
    // Read by the status callback for its log line, hence atomic.
    std::atomic<HINTERNET> m_hConnection{nullptr};
    std::atomic<HINTERNET> m_hHTTP{nullptr};
    DWORD m_dwStatusCode = 0;
    BOOL m_bContentLengthKnown = FALSE;
    DWORD m_dwContentLength = 0;
    DWORD m_dwBytesAvailable = 0;
    DWORD m_dwBytesRead = 0;
    std::string m_receiveBuffer;
    std::string m_responseBody;
};
