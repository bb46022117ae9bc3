// The asynchronous HTTP client of the online services, in the shape the
// request engine drives it: a session opened once, a connection per host,
// a request handle per exchange, and every step (send, receive the headers,
// ask for data, read a block) started by a call and finished by a status
// notification to the session's callback, with the caller's context value.
// CHttpTransport is that interface; CCurlHttpTransport (CurlTransport.h)
// carries it out over libcurl, and the engine's tests put a scripted one in
// its place.
//
// Handles are opaque pointers; a closed handle must not be used again. A
// call that fails returns FALSE (or a null handle) and leaves its error in
// the calling thread's last error (GetLastError); ERROR_IO_PENDING counts as
// started. The error numbers are those the engine tests for (below).
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

using HINTERNET = void*;

// The calling thread's last error, as the calls of this interface leave it.
DWORD GetLastError();
void SetLastError(DWORD error);

// The name and version of the HTTP library underneath, for the log.
std::string GetHttpLibraryVersion();

// ---- status notifications --------------------------------------------------------
constexpr DWORD WINHTTP_CALLBACK_STATUS_RESOLVING_NAME = 0x00000001;
constexpr DWORD WINHTTP_CALLBACK_STATUS_NAME_RESOLVED = 0x00000002;
constexpr DWORD WINHTTP_CALLBACK_STATUS_CONNECTING_TO_SERVER = 0x00000004;
constexpr DWORD WINHTTP_CALLBACK_STATUS_CONNECTED_TO_SERVER = 0x00000008;
constexpr DWORD WINHTTP_CALLBACK_STATUS_SENDING_REQUEST = 0x00000010;
constexpr DWORD WINHTTP_CALLBACK_STATUS_REQUEST_SENT = 0x00000020;
constexpr DWORD WINHTTP_CALLBACK_STATUS_RECEIVING_RESPONSE = 0x00000040;
constexpr DWORD WINHTTP_CALLBACK_STATUS_RESPONSE_RECEIVED = 0x00000080;
constexpr DWORD WINHTTP_CALLBACK_STATUS_CLOSING_CONNECTION = 0x00000100;
constexpr DWORD WINHTTP_CALLBACK_STATUS_CONNECTION_CLOSED = 0x00000200;
constexpr DWORD WINHTTP_CALLBACK_STATUS_HANDLE_CREATED = 0x00000400;
constexpr DWORD WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING = 0x00000800;
constexpr DWORD WINHTTP_CALLBACK_STATUS_DETECTING_PROXY = 0x00001000;
constexpr DWORD WINHTTP_CALLBACK_STATUS_REDIRECT = 0x00004000;
constexpr DWORD WINHTTP_CALLBACK_STATUS_INTERMEDIATE_RESPONSE = 0x00008000;
constexpr DWORD WINHTTP_CALLBACK_STATUS_SECURE_FAILURE = 0x00010000;
constexpr DWORD WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE = 0x00020000;
constexpr DWORD WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE = 0x00040000;
constexpr DWORD WINHTTP_CALLBACK_STATUS_READ_COMPLETE = 0x00080000;
constexpr DWORD WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE = 0x00100000;
constexpr DWORD WINHTTP_CALLBACK_STATUS_REQUEST_ERROR = 0x00200000;
constexpr DWORD WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE = 0x00400000;
constexpr DWORD WINHTTP_CALLBACK_FLAG_ALL_NOTIFICATIONS = 0xFFFFFFFF;

// The call a WINHTTP_CALLBACK_STATUS_REQUEST_ERROR reports on.
constexpr DWORD API_RECEIVE_RESPONSE = 1;
constexpr DWORD API_QUERY_DATA_AVAILABLE = 2;
constexpr DWORD API_READ_DATA = 3;
constexpr DWORD API_WRITE_DATA = 4;
constexpr DWORD API_SEND_REQUEST = 5;

// The information of a WINHTTP_CALLBACK_STATUS_REQUEST_ERROR (8 bytes).
struct WINHTTP_ASYNC_RESULT {
    DWORD dwResult;
    DWORD dwError;
};

// The callback gets the handle the notification is about, the context value
// of that handle, the status, and the status information with its length
// (valid during the call only).
using WINHTTP_STATUS_CALLBACK = void (*)(HINTERNET handle, ULONGLONG context, DWORD status, void* information,
                                         DWORD informationLength);
// What SetStatusCallback returns when the handle is not a session.
inline const WINHTTP_STATUS_CALLBACK WINHTTP_INVALID_STATUS_CALLBACK =
    reinterpret_cast<WINHTTP_STATUS_CALLBACK>(static_cast<intptr_t>(-1));

// ---- session, requests, options ----------------------------------------------------
constexpr DWORD WINHTTP_ACCESS_TYPE_DEFAULT_PROXY = 0;
constexpr DWORD WINHTTP_ACCESS_TYPE_NO_PROXY = 1;
constexpr DWORD WINHTTP_ACCESS_TYPE_NAMED_PROXY = 3;
constexpr DWORD WINHTTP_FLAG_ASYNC = 0x10000000;
constexpr DWORD WINHTTP_FLAG_REFRESH = 0x00000100;
constexpr DWORD WINHTTP_FLAG_SECURE = 0x00800000;

constexpr DWORD WINHTTP_OPTION_RECEIVE_TIMEOUT = 6;
constexpr DWORD WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT = 7;
constexpr DWORD WINHTTP_OPTION_PROXY = 38;
constexpr DWORD WINHTTP_OPTION_CONTEXT_VALUE = 45;

// The value of WINHTTP_OPTION_PROXY.
struct WINHTTP_PROXY_INFO {
    DWORD dwAccessType = WINHTTP_ACCESS_TYPE_DEFAULT_PROXY;
    std::string proxy;
    std::string proxyBypass;
};

constexpr DWORD WINHTTP_QUERY_CONTENT_LENGTH = 5;
constexpr DWORD WINHTTP_QUERY_STATUS_CODE = 19;
constexpr DWORD WINHTTP_QUERY_FLAG_NUMBER = 0x20000000;

constexpr DWORD WINHTTP_AUTH_TARGET_SERVER = 0;
constexpr DWORD WINHTTP_AUTH_SCHEME_BASIC = 1;

// ---- errors --------------------------------------------------------------------------
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_IO_PENDING = 997;
constexpr DWORD ERROR_WINHTTP_TIMEOUT = 12002;
constexpr DWORD ERROR_WINHTTP_INTERNAL_ERROR = 12004;
constexpr DWORD ERROR_WINHTTP_INVALID_URL = 12005;
constexpr DWORD ERROR_WINHTTP_UNRECOGNIZED_SCHEME = 12006;
constexpr DWORD ERROR_WINHTTP_NAME_NOT_RESOLVED = 12007;
constexpr DWORD ERROR_WINHTTP_INVALID_OPTION = 12009;
constexpr DWORD ERROR_WINHTTP_OPERATION_CANCELLED = 12017;
constexpr DWORD ERROR_WINHTTP_INCORRECT_HANDLE_TYPE = 12018;
constexpr DWORD ERROR_WINHTTP_INCORRECT_HANDLE_STATE = 12019;
constexpr DWORD ERROR_WINHTTP_CANNOT_CONNECT = 12029;
constexpr DWORD ERROR_WINHTTP_CONNECTION_ERROR = 12030;
constexpr DWORD ERROR_WINHTTP_SECURE_CERT_DATE_INVALID = 12037;
constexpr DWORD ERROR_WINHTTP_SECURE_CERT_CN_INVALID = 12038;
constexpr DWORD ERROR_WINHTTP_SECURE_INVALID_CA = 12045;
constexpr DWORD ERROR_WINHTTP_SECURE_CERT_REV_FAILED = 12057;
constexpr DWORD ERROR_WINHTTP_HEADER_NOT_FOUND = 12150;
constexpr DWORD ERROR_WINHTTP_INVALID_SERVER_RESPONSE = 12152;
constexpr DWORD ERROR_WINHTTP_SECURE_CHANNEL_ERROR = 12157;
constexpr DWORD ERROR_WINHTTP_SECURE_INVALID_CERT = 12169;
constexpr DWORD ERROR_WINHTTP_SECURE_CERT_REVOKED = 12170;
constexpr DWORD ERROR_WINHTTP_SECURE_FAILURE = 12175;
constexpr DWORD ERROR_WINHTTP_SECURE_CERT_WRONG_USAGE = 12179;
// A response longer than the client takes.
constexpr DWORD ERROR_WINHTTP_RESPONSE_DRAIN_OVERFLOW = 12184;

// ---- URLs ------------------------------------------------------------------------------
constexpr int INTERNET_SCHEME_HTTP = 1;
constexpr int INTERNET_SCHEME_HTTPS = 2;
constexpr int INTERNET_SCHEME_FTP = 3;

// A URL taken apart: the port is the written one, else the scheme's (80,
// 443, 21); the extra information is the query with its "?" (and a fragment
// with its "#"). Path and extra information stay as written (escaped), as
// the request sends them.
struct URL_COMPONENTS {
    int nScheme = 0;
    std::string hostName;
    WORD nPort = 0;
    std::string urlPath;
    std::string extraInfo;
};
// FALSE with ERROR_WINHTTP_INVALID_URL for a text that is no URL, and with
// ERROR_WINHTTP_UNRECOGNIZED_SCHEME for a scheme other than http, https and
// ftp.
BOOL CrackUrl(const std::string& url, URL_COMPONENTS& components);

class CHttpTransport {
public:
    virtual ~CHttpTransport() = default;

    // An asynchronous session (flags WINHTTP_FLAG_ASYNC).
    virtual HINTERNET Open(const std::string& userAgent, DWORD accessType, DWORD flags) = 0;
    // Installs the callback of a session (null removes it); the previous one,
    // or WINHTTP_INVALID_STATUS_CALLBACK.
    virtual WINHTTP_STATUS_CALLBACK SetStatusCallback(HINTERNET session, WINHTTP_STATUS_CALLBACK callback,
                                                      DWORD notificationFlags) = 0;
    // WINHTTP_OPTION_CONTEXT_VALUE (a ULONGLONG; connections and requests
    // created afterwards take it over), the two receive time-outs (DWORD
    // milliseconds) and WINHTTP_OPTION_PROXY (a WINHTTP_PROXY_INFO).
    virtual BOOL SetOption(HINTERNET handle, DWORD option, const void* buffer, DWORD length) = 0;
    // The connection's WINHTTP_CALLBACK_STATUS_HANDLE_CREATED comes during
    // the call, as does the request's from OpenRequest.
    virtual HINTERNET Connect(HINTERNET session, const std::string& host, WORD port) = 0;
    // Accepts "*/*"; flags WINHTTP_FLAG_SECURE and WINHTTP_FLAG_REFRESH.
    virtual HINTERNET OpenRequest(HINTERNET connection, const std::string& verb, const std::string& objectName,
                                  DWORD flags) = 0;
    // Sends (again) the request with the extra headers ("\r\n" between lines)
    // and the body: WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE or an error
    // on API_SEND_REQUEST follows.
    virtual BOOL SendRequest(HINTERNET request, const std::string& headers, const std::string& body) = 0;
    // WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE or an error on
    // API_RECEIVE_RESPONSE follows.
    virtual BOOL ReceiveResponse(HINTERNET request) = 0;
    // The status code or the content length, with WINHTTP_QUERY_FLAG_NUMBER.
    virtual BOOL QueryHeaders(HINTERNET request, DWORD infoLevel, DWORD& value) = 0;
    // WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE with the bytes that can be read
    // (a DWORD; 0 at the end of the body) or an error follows.
    virtual BOOL QueryDataAvailable(HINTERNET request) = 0;
    // Reads up to size bytes into the buffer, which must stay until
    // WINHTTP_CALLBACK_STATUS_READ_COMPLETE (its length the bytes read).
    virtual BOOL ReadData(HINTERNET request, void* buffer, DWORD size) = 0;
    // Basic credentials for the server, sent with the next SendRequest.
    virtual BOOL SetCredentials(HINTERNET request, DWORD target, DWORD scheme, const std::string& user,
                                const std::string& password) = 0;
    // WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING is the handle's last notification.
    virtual BOOL CloseHandle(HINTERNET handle) = 0;
};
