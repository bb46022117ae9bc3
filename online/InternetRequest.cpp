/*
 * Drives one HTTP exchange through asynchronous calls whose outcomes arrive as queued
 * notifications. Process pops them from m_callbacks and hands each to Step, which picks the
 * handler by m_nState. A handler names the following state with SetNextState, whose second
 * argument decides whether that state sees the same notification or waits for a new one; a
 * handler's FALSE ends the exchange. A running exchange ends through EndReady or Fail, which set
 * the final state before closing the handles. Process holds m_lock for its whole run, so queries
 * from other threads see the fields between two runs, not in the middle of one.
 */
#include "online/InternetRequest.h"

#include "online/InternetModule.h"
#include "util/AppLog.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// Encodes three bytes as four characters of 6 bits each and pads the rest with '='. "Man" gives
// "TWFu", "Ma" gives "TWE=", "M" gives "TQ==" and an empty text gives an empty result.
std::string Base64(const std::string& text)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size() - 2 would wrap around for texts shorter than two
    // bytes.
    for (; i + 2 < text.size(); i += 3) {
        // The casts keep bytes from 0x80 up from being sign-extended, which would set the bits of
        // their neighbours in n.
        const unsigned n = (static_cast<unsigned char>(text[i]) << 16) |
                           (static_cast<unsigned char>(text[i + 1]) << 8) | static_cast<unsigned char>(text[i + 2]);
        out += {kAlphabet[(n >> 18) & 63], kAlphabet[(n >> 12) & 63], kAlphabet[(n >> 6) & 63], kAlphabet[n & 63]};
    }
    if (i + 1 == text.size()) {
        // One byte is left: its 8 bits fill one character and the top 2 bits of a second. For 'M'
        // (77) the indices are 19 and 16, hence "TQ==".
        const unsigned n = static_cast<unsigned char>(text[i]) << 16;
        out += {kAlphabet[(n >> 18) & 63], kAlphabet[(n >> 12) & 63], '=', '='};
    } else if (i + 2 == text.size()) {
        // Two bytes are left: 16 bits need three characters, the last one carrying 4 bits and two
        // zero bits.
        const unsigned n = (static_cast<unsigned char>(text[i]) << 16) | (static_cast<unsigned char>(text[i + 1]) << 8);
        out += {kAlphabet[(n >> 18) & 63], kAlphabet[(n >> 12) & 63], kAlphabet[(n >> 6) & 63], '='};
    }
    return out;
}

struct StatusName {
    DWORD status;
    const char* name;
};

// clang-format off
const StatusName kStatusNames[] = {
    {WINHTTP_CALLBACK_STATUS_RESOLVING_NAME,        "WINHTTP_CALLBACK_STATUS_RESOLVING_NAME"},
    {WINHTTP_CALLBACK_STATUS_NAME_RESOLVED,         "WINHTTP_CALLBACK_STATUS_NAME_RESOLVED"},
    {WINHTTP_CALLBACK_STATUS_CONNECTING_TO_SERVER,  "WINHTTP_CALLBACK_STATUS_CONNECTING_TO_SERVER"},
    {WINHTTP_CALLBACK_STATUS_CONNECTED_TO_SERVER,   "WINHTTP_CALLBACK_STATUS_CONNECTED_TO_SERVER"},
    {WINHTTP_CALLBACK_STATUS_SENDING_REQUEST,       "WINHTTP_CALLBACK_STATUS_SENDING_REQUEST"},
    {WINHTTP_CALLBACK_STATUS_REQUEST_SENT,          "WINHTTP_CALLBACK_STATUS_REQUEST_SENT"},
    {WINHTTP_CALLBACK_STATUS_RECEIVING_RESPONSE,    "WINHTTP_CALLBACK_STATUS_RECEIVING_RESPONSE"},
    {WINHTTP_CALLBACK_STATUS_RESPONSE_RECEIVED,     "WINHTTP_CALLBACK_STATUS_RESPONSE_RECEIVED"},
    {WINHTTP_CALLBACK_STATUS_CLOSING_CONNECTION,    "WINHTTP_CALLBACK_STATUS_CLOSING_CONNECTION"},
    {WINHTTP_CALLBACK_STATUS_CONNECTION_CLOSED,     "WINHTTP_CALLBACK_STATUS_CONNECTION_CLOSED"},
    {WINHTTP_CALLBACK_STATUS_HANDLE_CREATED,        "WINHTTP_CALLBACK_STATUS_HANDLE_CREATED"},
    {WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING,        "WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING"},
    {WINHTTP_CALLBACK_STATUS_DETECTING_PROXY,       "WINHTTP_CALLBACK_STATUS_DETECTING_PROXY"},
    {WINHTTP_CALLBACK_STATUS_REDIRECT,              "WINHTTP_CALLBACK_STATUS_REDIRECT"},
    {WINHTTP_CALLBACK_STATUS_INTERMEDIATE_RESPONSE, "WINHTTP_CALLBACK_STATUS_INTERMEDIATE_RESPONSE"},
    {WINHTTP_CALLBACK_STATUS_SECURE_FAILURE,        "WINHTTP_CALLBACK_STATUS_SECURE_FAILURE"},
    {WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE,     "WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE"},
    {WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE,        "WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE"},
    {WINHTTP_CALLBACK_STATUS_READ_COMPLETE,         "WINHTTP_CALLBACK_STATUS_READ_COMPLETE"},
    {WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE,        "WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE"},
    {WINHTTP_CALLBACK_STATUS_REQUEST_ERROR,         "WINHTTP_CALLBACK_STATUS_REQUEST_ERROR"},
    {WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE,  "WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE"},
};
// clang-format on

const DWORD kCertificateErrors[] = {
    ERROR_WINHTTP_SECURE_CERT_DATE_INVALID, ERROR_WINHTTP_SECURE_CERT_CN_INVALID, ERROR_WINHTTP_SECURE_INVALID_CA,
    ERROR_WINHTTP_SECURE_CERT_REV_FAILED,   ERROR_WINHTTP_SECURE_CHANNEL_ERROR,   ERROR_WINHTTP_SECURE_INVALID_CERT,
    ERROR_WINHTTP_SECURE_CERT_REVOKED,      ERROR_WINHTTP_SECURE_FAILURE,         ERROR_WINHTTP_SECURE_CERT_WRONG_USAGE,
};

// A failed call of the client: pending counts as started.
BOOL Started(BOOL called)
{
    // The argument is evaluated before this body runs, so GetLastError still belongs to the call
    // passed in. No other call may come between them.
    return called || GetLastError() == ERROR_IO_PENDING;
}

}  // namespace

// Only stores its arguments and composes the extra header lines; no handle is opened until the
// first Process call finds INIT. The transport is kept as a reference and the module as a pointer,
// so both must outlive the request.
CInternetRequest::CInternetRequest(ULONGLONG id, CInternetModule* module, CHttpTransport& transport, HINTERNET session,
                                   const INTERNETREQUESTINFO& info, const std::string& user,
                                   const std::string& password, const std::string& body, const std::string& headerText,
                                   BOOL basicAuth, DWORD extraTimeoutMs, const CTickClock& clock)
    : m_id(id),
      m_pModule(module),
      m_transport(transport),
      m_hSession(session),
      m_stopWatch(clock),
      m_info(info),
      m_strUser(user),
      m_strPassword(password),
      m_strBody(body),
      m_dwExtraTimeout(extraTimeoutMs)
{
    if (basicAuth)
        m_strExtraHeaders = "Authorization: Basic " + Base64(m_strUser + ":" + m_strPassword);
    if (!headerText.empty()) {
        // The line break goes only between the two parts, so the text never starts with an empty
        // line when basicAuth is off.
        if (!m_strExtraHeaders.empty())
            m_strExtraHeaders += "\r\n";
        m_strExtraHeaders += headerText;
    }
}

CInternetRequest::~CInternetRequest()
{
    // Closes what a request released in mid-flight still holds; after a finished one both handles
    // are already null and nothing happens. The module must still exist here, since CloseHandles
    // asks it for its name.
    CloseHandles();
}

// Returns before any formatting when debug logging is off. The caller's arguments are evaluated
// all the same, so they must not have side effects the request depends on.
void CInternetRequest::LogDebug(const char* format, ...) const
{
    CAppLog& log = GetAppLog();
    if (!log.IsDebug())
        return;
    va_list args;
    va_start(args, format);
    log.WriteV(nullptr, 5, format, args);
    va_end(args);
}

// ---- names ---------------------------------------------------------------------------------

const char* CInternetRequest::GetStateName(int state)
{
    // Indexed by the State value, so the order must follow the enum and a new state needs its name
    // at the same position. The thirteen entries cover 0 to 12; index 7 and index 8 share one
    // text.
    static const char* const names[] = {"INIT",
                                        "CONNECTED",
                                        "REQUEST_OPENED",
                                        "REQUEST_SENDING",
                                        "REQUEST_RECEIVING",
                                        "REQUEST_COMPLETED",
                                        "WAIT_FOR_DATA",
                                        "DATA_AVAILABLE",
                                        "DATA_AVAILABLE",
                                        "DATA_BLOCK_READING",
                                        "READY_STATE",
                                        "ERROR_STATE",
                                        "TIMEOUT"};
    return state >= 0 && state < static_cast<int>(std::size(names)) ? names[state] : "UNKNOWN_STATE";
}

// Looks for an exact match, so a combination of several status bits is reported as unknown with
// its decimal number.
std::string CInternetRequest::GetStatusName(DWORD status)
{
    for (const StatusName& entry : kStatusNames)
        if (entry.status == status)
            return entry.name;
    return "Unbekannt (" + std::to_string(status) + ")";
}

// Covers channel and general TLS failures besides faults of the certificate itself, so these set
// the certificate flag in Fail as well. 0, the code for a failure without an error of its own, is
// not in the table.
BOOL CInternetRequest::IsCertificateErrorCode(DWORD error)
{
    return std::find(std::begin(kCertificateErrors), std::end(kCertificateErrors), error) !=
           std::end(kCertificateErrors);
}

const char* CInternetRequest::NameHandle(HINTERNET handle) const
{
    // The null test matters because closed handles are stored as null: without it a null argument
    // would be named "Connection" once the connection is closed.
    if (handle && handle == m_hConnection.load())
        return "Connection";
    if (handle && handle == m_hHTTP.load())
        return "HTTP";
    return "";
}

// Works without a request, in which case the handle stays unnamed and the line is marked as
// inactive. It takes no request lock and reads the handles only through their atomics, so a
// callback is not held up by a running Process.
void CInternetRequest::DebugLogInternetStatusCallback(ULONGLONG id, CInternetRequest* request, HINTERNET session,
                                                      HINTERNET handle, DWORD status, const void* information,
                                                      DWORD length)
{
    CAppLog& log = GetAppLog();
    if (!log.IsDebug())
        return;
    std::string handleText = "Unbekannt";
    if (request) {
        if (handle && handle == session)
            handleText = "Internet";
        else if (*request->NameHandle(handle))
            handleText = request->NameHandle(handle);
    }
    char address[32];
    std::snprintf(address, sizeof address, " (0x%08llX)",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(handle)));
    handleText += address;

    const char* bytes = static_cast<const char*>(information);
    std::string informationText;
    if (!bytes || length == 0) {
        informationText = "Keine";
    } else {
        // Taken as text only if the last byte is the terminator and the one before it is not zero.
        // The terminator within length is also what keeps the string constructor inside the
        // buffer.
        if (length >= 2 && bytes[length - 1] == '\0' && bytes[length - 2] != '\0')
            informationText = "'" + std::string(bytes) + "'";
        // Four bytes can be text and number at once: "abc" with its terminator is logged as 'abc',
        // DWORD 6513249 (0x00636261). The number 200 has zero as its last two bytes and appears as
        // a number only.
        if (length == sizeof(DWORD)) {
            DWORD value = 0;
            std::memcpy(&value, bytes, sizeof value);
            char number[40];
            std::snprintf(number, sizeof number, "%lu (0x%08lX)", static_cast<unsigned long>(value),
                          static_cast<unsigned long>(value));
            informationText += (informationText.empty() ? "" : ", DWORD ") + std::string(number);
        }
    }
    log.Debug("CInternetRequest::DebugLogInternetStatusCallback 0x%08llX%s: %s, Handle: %s, Information: %s",
              static_cast<unsigned long long>(id), request ? "" : " (Inaktiv) ", GetStatusName(status).c_str(),
              handleText.c_str(), informationText.c_str());
}

// ---- state and notifications -------------------------------------------------------------------

void CInternetRequest::SetNextState(int state, BOOL continueNow)
{
    LogDebug("CInternetRequest::SetNextState 0x%08llX %s --> %s", static_cast<unsigned long long>(m_id),
             GetStateName(m_nState), GetStateName(state));
    CReentrantRWLock::CExclusiveGuard guard(m_lock);
    m_nState = state;
    // The flag is only ever cleared here; Process sets it again before each step. Cleared, it
    // makes Process run the new state at once with the notification it already has.
    if (continueNow)
        m_bFetchNext = FALSE;
    m_stopWatch.Restart();
}

// An empty queue gives FALSE, which Process takes as the sign to return and wait for more work.
BOOL CInternetRequest::GetCallbackData(INTERNETCALLBACKDATA& data)
{
    if (!m_callbacks.Pop(data))
        return FALSE;
    LogDebug("CInternetRequest::GetCallbackData 0x%08llX %s", static_cast<unsigned long long>(m_id),
             GetStatusName(data.dwStatus).c_str());
    return TRUE;
}

// Runs steps until the queue is empty or the exchange ends. A notification queued while this loop
// runs, even from inside a transport call, is still handled in the same call, because the callback
// needs only the queue's lock.
BOOL CInternetRequest::Process()
{
    CReentrantRWLock::CExclusiveGuard guard(m_lock);
    INTERNETCALLBACKDATA data;
    // Two cases go on without a notification: INIT, where no handle exists yet that could send
    // one, and a timed-out request, whose trouble is that none came.
    if (m_nState != INIT && !m_bTimedOut && !GetCallbackData(data))
        return TRUE;
    for (;;) {
        m_bFetchNext = TRUE;
        if (!Step(data))
            return FALSE;
        // The handler asked to continue, so data is kept for the next state. Example: one
        // HEADERS_AVAILABLE takes the request from REQUEST_RECEIVING through REQUEST_COMPLETED to
        // WAIT_FOR_DATA, where it triggers the first query for data.
        if (!m_bFetchNext)
            continue;
        // Start from an empty record so that no value of the previous notification is carried into
        // the next one.
        data = INTERNETCALLBACKDATA();
        if (!GetCallbackData(data))
            return TRUE;
    }
}

// Maps each state to its handler. TIMEOUT and any unlisted value fail without an error code.
BOOL CInternetRequest::Step(const INTERNETCALLBACKDATA& data)
{
    switch (m_nState) {
    case INIT:
        return Connect();
    case CONNECTED:
        return OpenRequest(data);
    case REQUEST_OPENED:
        return SendRequest(data);
    case REQUEST_SENDING:
        return WaitForSend(data);
    case REQUEST_RECEIVING:
        return WaitForHeaders(data);
    case REQUEST_COMPLETED:
        return ReadStatus();
    case WAIT_FOR_DATA:
        return AskForData(data);
    case DATA_AVAILABLE:
        return WaitForData(data);
    case DATA_READ:
        return ReadBlock();
    case DATA_BLOCK_READING:
        return WaitForBlock(data);
    case READY_STATE:
    case ERROR_STATE:
        // A notification that arrives late, such as the closing of a handle, ends up here; the
        // state stays as it is and FALSE repeats that the exchange is over.
        CloseHandles();
        return FALSE;
    case TIMEOUT:
    default:
        return Fail(0);
    }
}

// ---- the steps ---------------------------------------------------------------------------------------

BOOL CInternetRequest::Connect()
{
    // The connection and the request handle take the id over as their
    // context value, which the status callback receives.
    const ULONGLONG context = m_id;
    // The option sits on the session, which other requests use too, so it has to be set right
    // before each Connect. Running both calls on the one internet thread keeps another request's
    // id from slipping in between.
    m_transport.SetOption(m_hSession, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context);
    m_hConnection = m_transport.Connect(m_hSession, m_info.strHostName, m_info.nPort);
    if (!m_hConnection.load())
        return Fail(GetLastError());
    SetNextState(CONNECTED, FALSE);
    return TRUE;
}

BOOL CInternetRequest::OpenRequest(const INTERNETCALLBACKDATA& data)
{
    // The first notification must report the new connection handle. Anything else here means the
    // sequence is broken and fails the request.
    if (data.dwStatus != WINHTTP_CALLBACK_STATUS_HANDLE_CREATED)
        return Fail(0);
    DWORD flags = m_info.bSecure ? WINHTTP_FLAG_SECURE : 0;
    if (!m_info.bAllowCache)
        flags |= WINHTTP_FLAG_REFRESH;
    // The body alone decides the method: an empty one gives GET, any other POST.
    m_hHTTP = m_transport.OpenRequest(m_hConnection, m_strBody.empty() ? "GET" : "POST",
                                      m_info.strUrlPath + m_info.strExtraInfo, flags);
    if (!m_hHTTP.load())
        return Fail(GetLastError());
    // 0 leaves the client's own receive limits in force. With 90000 the client gets 90 s for both
    // options, while CheckTimeout allows 150 s in one state, so the client normally reports first.
    // A refused option is only logged, since the state limit still applies.
    if (m_dwExtraTimeout != 0) {
        LogDebug("CInternetRequest::Process - INIT Setze Timeout %lu ms für Connection (0x%08llX)",
                 static_cast<unsigned long>(m_dwExtraTimeout),
                 static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(m_hConnection.load())));
        if (!m_transport.SetOption(m_hHTTP, WINHTTP_OPTION_RECEIVE_TIMEOUT, &m_dwExtraTimeout, sizeof(DWORD)))
            GetAppLog().Warning("CInternetRequest::Process - INIT InternetSetOption INTERNET_OPTION_RECEIVE_TIMEOUT "
                                "failed with GetLastError %ld",
                                static_cast<long>(GetLastError()));
        if (!m_transport.SetOption(m_hHTTP, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &m_dwExtraTimeout, sizeof(DWORD)))
            GetAppLog().Warning("CInternetRequest::Process - INIT InternetSetOption "
                                "WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT failed with GetLastError %ld",
                                static_cast<long>(GetLastError()));
    }
    SetNextState(REQUEST_OPENED, FALSE);
    return TRUE;
}

BOOL CInternetRequest::SendRequest(const INTERNETCALLBACKDATA& data)
{
    // The repeat after a 401 has no new handle to announce. It arrives with the HEADERS_AVAILABLE
    // that brought the 401, kept by the continueNow of WaitForHeaders and ReadStatus, and sends
    // the same headers and body again on the same handle.
    const BOOL resend = data.dwStatus == WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE && m_dwStatusCode == 401;
    if (data.dwStatus != WINHTTP_CALLBACK_STATUS_HANDLE_CREATED && !resend)
        return Fail(0);
    if (!Started(m_transport.SendRequest(m_hHTTP, m_strExtraHeaders, m_strBody)))
        return Fail(GetLastError());
    SetNextState(REQUEST_SENDING, FALSE);
    return TRUE;
}

BOOL CInternetRequest::WaitForSend(const INTERNETCALLBACKDATA& data)
{
    if (data.dwStatus == WINHTTP_CALLBACK_STATUS_REQUEST_ERROR)
        return FailWithAsyncResult(data, API_SEND_REQUEST);
    // Name resolution, connecting and similar progress reports are passed over; Process then
    // fetches the next notification.
    if (data.dwStatus != WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE)
        return TRUE;
    if (!Started(m_transport.ReceiveResponse(m_hHTTP)))
        return Fail(GetLastError());
    // WaitForHeaders runs at once with the same SENDREQUEST_COMPLETE, finds nothing in it and lets
    // Process fetch the next one.
    SetNextState(REQUEST_RECEIVING, TRUE);
    return TRUE;
}

BOOL CInternetRequest::WaitForHeaders(const INTERNETCALLBACKDATA& data)
{
    if (data.dwStatus == WINHTTP_CALLBACK_STATUS_REQUEST_ERROR)
        return FailWithAsyncResult(data, API_RECEIVE_RESPONSE);
    if (data.dwStatus == WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE)
        SetNextState(REQUEST_COMPLETED, TRUE);
    return TRUE;
}

BOOL CInternetRequest::ReadStatus()
{
    // Must be read before m_dwStatusCode is overwritten: it is what limits the repeat to one. A
    // second 401 takes the other branch, and its body is read like that of any other answer.
    const BOOL was401 = m_dwStatusCode == 401;
    DWORD code = 0;
    if (!m_transport.QueryHeaders(m_hHTTP, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, code))
        return GetLastError() == ERROR_IO_PENDING ? TRUE : Fail(GetLastError());
    m_dwStatusCode = code;
    LogDebug("CInternetRequest::Process 0x%08llX HTTP-Status-Code %lu empfangen", static_cast<unsigned long long>(m_id),
             static_cast<unsigned long>(code));
    if (code == 401 && !was401 && !m_strUser.empty() && !m_strPassword.empty()) {
        if (!m_transport.SetCredentials(m_hHTTP, WINHTTP_AUTH_TARGET_SERVER, WINHTTP_AUTH_SCHEME_BASIC, m_strUser,
                                        m_strPassword))
            return Fail(GetLastError());
        SetNextState(REQUEST_OPENED, TRUE);
    } else {
        SetNextState(WAIT_FOR_DATA, TRUE);
    }
    DWORD length = 0;
    // A missing length is no failure. The end of the body is then recognised by a query that
    // reports 0 bytes available.
    if (m_transport.QueryHeaders(m_hHTTP, WINHTTP_QUERY_CONTENT_LENGTH | WINHTTP_QUERY_FLAG_NUMBER, length)) {
        m_bContentLengthKnown = TRUE;
        m_dwContentLength = length;
        LogDebug("CInternetRequest::Process 0x%08llX HTTP-Content-Length %lu empfangen",
                 static_cast<unsigned long long>(m_id), static_cast<unsigned long>(length));
        // Refuses an oversized answer before any of its body is read. 1048576 bytes still pass,
        // 1048577 do not.
        if (length > kMaxResponseBytes)
            return FailTooLong(length);
    } else {
        LogDebug("CInternetRequest::Process 0x%08llX HTTP-Content-Length konnte nicht ausgelesen werden "
                 "(GetLastError: %lu)",
                 static_cast<unsigned long long>(m_id), static_cast<unsigned long>(GetLastError()));
    }
    return TRUE;
}

BOOL CInternetRequest::AskForData(const INTERNETCALLBACKDATA& data)
{
    // The server is closing the connection: what has been read so far becomes the result, and the
    // request counts as ready.
    if (data.dwStatus == WINHTTP_CALLBACK_STATUS_CLOSING_CONNECTION) {
        LogDebug("CInternetModule::Process Received INTERNET_STATUS_CLOSING_CONNECTION while in state WAIT_FOR_DATA");
        return EndReady();
    }
    if (m_transport.QueryDataAvailable(m_hHTTP)) {
        SetNextState(DATA_AVAILABLE, FALSE);
        return TRUE;
    }
    const DWORD error = GetLastError();
    // A cancelled query counts as the end of the answer only if part of the body has arrived; with
    // an empty body it is an error.
    if (error == ERROR_WINHTTP_OPERATION_CANCELLED && !m_responseBody.empty()) {
        LogDebug("CInternetModule::Process InternetQueryDataAvailable returned error %ld", static_cast<long>(error));
        return EndReady();
    }
    if (error == ERROR_IO_PENDING)
        return TRUE;
    return Fail(error);
}

BOOL CInternetRequest::WaitForData(const INTERNETCALLBACKDATA& data)
{
    if (data.dwStatus == WINHTTP_CALLBACK_STATUS_REQUEST_ERROR)
        return FailWithAsyncResult(data, API_QUERY_DATA_AVAILABLE);
    if (data.dwStatus != WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE)
        return TRUE;
    // The count is used only if the payload really has the size of a DWORD.
    if (data.data.size() != sizeof(DWORD))
        return Fail(0);
    m_dwBytesAvailable = data.dwValue;
    SetNextState(DATA_READ, TRUE);
    return TRUE;
}

BOOL CInternetRequest::ReadBlock()
{
    // 0 bytes available marks the end of the body, also for an answer that has none.
    if (m_dwBytesAvailable == 0)
        return EndReady();
    // The client fills this buffer after the call has returned. It is therefore a member, and it
    // must not be resized or freed before READ_COMPLETE or an error arrives.
    m_receiveBuffer.resize(m_dwBytesAvailable);
    if (m_transport.ReadData(m_hHTTP, m_receiveBuffer.data(), m_dwBytesAvailable)) {
        SetNextState(DATA_BLOCK_READING, FALSE);
        return TRUE;
    }
    return GetLastError() == ERROR_IO_PENDING ? TRUE : Fail(GetLastError());
}

BOOL CInternetRequest::WaitForBlock(const INTERNETCALLBACKDATA& data)
{
    if (data.dwStatus == WINHTTP_CALLBACK_STATUS_REQUEST_ERROR)
        return FailWithAsyncResult(data, API_READ_DATA);
    if (data.dwStatus != WINHTTP_CALLBACK_STATUS_READ_COMPLETE)
        return TRUE;
    m_dwBytesRead = data.dwValue;
    // Checked before appending, so m_responseBody never grows past the limit even if the announced
    // length was missing or too small.
    if (m_responseBody.size() + m_dwBytesRead > kMaxResponseBytes)
        return FailTooLong(static_cast<ULONGLONG>(m_responseBody.size()) + m_dwBytesRead);
    // A read may deliver less than was asked for. With 8192 bytes requested and 5000 read, the
    // buffer is cut to 5000 so that the unused rest does not get into the body.
    m_receiveBuffer.resize(m_dwBytesRead);
    m_responseBody += m_receiveBuffer;
    // Saves a last query once the announced length is reached: with 12000 announced, blocks of
    // 8192 and 3808 bytes end the request here.
    if (m_bContentLengthKnown && m_responseBody.size() >= m_dwContentLength)
        return EndReady();
    SetNextState(WAIT_FOR_DATA, TRUE);
    return TRUE;
}

// FALSE only tells Process that the exchange is over; success shows in READY_STATE, which callers
// read with IsReady.
BOOL CInternetRequest::EndReady()
{
    SetNextState(READY_STATE, FALSE);
    CloseHandles();
    return FALSE;
}

BOOL CInternetRequest::FailWithAsyncResult(const INTERNETCALLBACKDATA& data, DWORD expectedApi)
{
    WINHTTP_ASYNC_RESULT result{};
    if (data.data.size() < sizeof result)
        return Fail(0);
    // Copied out because the payload is a plain byte buffer without a promised alignment for the
    // structure.
    std::memcpy(&result, data.data.data(), sizeof result);
    // An error of a different call is not passed on: Fail(0) sets neither the certificate flag nor
    // m_bTimedOut.
    if (result.dwResult != expectedApi)
        return Fail(0);
    SetLastError(result.dwError);
    return Fail(result.dwError);
}

// Reached with the announced length or with the sum of the bytes that have come so far, which is
// why the log line says "at least".
BOOL CInternetRequest::FailTooLong(ULONGLONG length)
{
    GetAppLog().Warning("CInternetRequest::Process 0x%08llX Die Antwort ist mit mindestens %llu Bytes länger als die "
                        "erlaubten %lu Bytes und wird verworfen!",
                        static_cast<unsigned long long>(m_id), static_cast<unsigned long long>(length),
                        static_cast<unsigned long>(kMaxResponseBytes));
    // Drops the partial body so that no caller takes it for a complete answer; shrink_to_fit asks
    // for its memory back now instead of at release.
    m_responseBody.clear();
    m_responseBody.shrink_to_fit();
    SetLastError(ERROR_WINHTTP_RESPONSE_DRAIN_OVERFLOW);
    return Fail(ERROR_WINHTTP_RESPONSE_DRAIN_OVERFLOW);
}

BOOL CInternetRequest::Fail(DWORD error)
{
    {
        CReentrantRWLock::CExclusiveGuard guard(m_lock);
        if (IsCertificateErrorCode(error))
            m_bCertificateError = TRUE;
        // Assigned in both directions. Coming from TIMEOUT with error 0 it clears the flag set by
        // CheckTimeout; after the client's own time-out it stays set, and a further Process call
        // returns FALSE at once without needing a notification.
        m_bTimedOut = error == ERROR_WINHTTP_TIMEOUT;
    }
    // The final state is set before the handles go, so notifications caused by closing them meet a
    // request that has already ended.
    SetNextState(ERROR_STATE, FALSE);
    CloseHandles();
    return FALSE;
}

// Meant for requests that are still running, because the state itself is not tested. The exclusive
// guard is taken while the shared one is held, so the lock has to support that step within one
// thread.
BOOL CInternetRequest::CheckTimeout()
{
    CReentrantRWLock::CSharedGuard shared(m_lock);
    // The sum is formed in 64 bits so that a large extra time-out cannot wrap around. With 30000
    // extra, 90000 ms still pass and 90001 do not.
    if (m_stopWatch.GetElapsedMs() <= static_cast<ULONGLONG>(m_dwExtraTimeout) + kStateTimeoutMs)
        return TRUE;
    CReentrantRWLock::CExclusiveGuard exclusive(m_lock);
    // Without this flag Process would find the queue empty and return TRUE, leaving the request in
    // TIMEOUT.
    m_bTimedOut = TRUE;
    SetNextState(TIMEOUT, TRUE);
    return Process();
}

void CInternetRequest::CloseHandles()
{
    CReentrantRWLock::CExclusiveGuard guard(m_lock);
    // The conditional yields a temporary string whose life the reference extends to the end of the
    // function, so both log lines can use it.
    const std::string& name = m_pModule ? m_pModule->GetModuleName() : std::string();
    // The exchange hands each handle out once, which makes repeated calls harmless, and lets the
    // status callback see null from here on. The request handle is closed before the connection it
    // was opened on.
    if (HINTERNET http = m_hHTTP.exchange(nullptr)) {
        LogDebug("CInternetRequest::CloseHandles %s InternetCloseHandle(m_hHTTP=0x%08llx)", name.c_str(),
                 static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(http)));
        m_transport.CloseHandle(http);
    }
    if (HINTERNET connection = m_hConnection.exchange(nullptr)) {
        LogDebug("CInternetRequest::CloseHandles %s InternetCloseHandle(m_hConnection=0x%08llx)", name.c_str(),
                 static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(connection)));
        m_transport.CloseHandle(connection);
    }
}

// ---- queries -------------------------------------------------------------------------------------------

int CInternetRequest::GetState()
{
    CReentrantRWLock::CSharedGuard guard(m_lock);
    return m_nState;
}

// TIMEOUT counts as running, since it still has to pass through Fail to reach ERROR_STATE.
BOOL CInternetRequest::IsRunning()
{
    const int state = GetState();
    return state != READY_STATE && state != ERROR_STATE;
}

BOOL CInternetRequest::IsReady()
{
    return GetState() == READY_STATE;
}

BOOL CInternetRequest::IsError()
{
    return GetState() == ERROR_STATE;
}

BOOL CInternetRequest::IsCertificateError()
{
    CReentrantRWLock::CSharedGuard guard(m_lock);
    return m_nState == ERROR_STATE && m_bCertificateError;
}

// 0 until the first headers are read. During the repeat after a 401 it keeps that 401 until the
// second answer's status replaces it.
DWORD CInternetRequest::GetStatusCode()
{
    CReentrantRWLock::CSharedGuard guard(m_lock);
    return m_dwStatusCode;
}

// Returns a copy made under the lock, so the caller's text does not change when the request goes
// on or is released.
std::string CInternetRequest::GetResponseBody()
{
    CReentrantRWLock::CSharedGuard guard(m_lock);
    return m_responseBody;
}
