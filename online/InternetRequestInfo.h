// The two records that travel with an HTTP request of the online services:
// INTERNETREQUESTINFO, the URL as StartRequest parsed it (each request
// keeps a copy), and INTERNETCALLBACKDATA, one status notification as the
// request receives it on its queue.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/http/WinHttp.h"

#include <string>

// The error codes of a URL that cannot be requested, and of a request
// before the connection exists.
constexpr DWORD kUrlDecodeError = 18002;
constexpr DWORD kUrlSchemeError = 18003;
constexpr DWORD kNotInitialisedError = 18004;
// A user name or password with an address that is not HTTPS: credentials
// never travel unencrypted.
constexpr DWORD kCredentialsNeedHttpsError = 18005;

struct INTERNETREQUESTINFO {
    DWORD dwError = 0;
    std::string strError;
    std::string strUrl;
    BOOL bParsed = FALSE;
    std::string strHostName;
    WORD nPort = 80;
    BOOL bSecure = FALSE;
    BOOL bAllowCache = FALSE;
    std::string strUrlPath;
    std::string strExtraInfo;

    // Error code 0, empty texts, not parsed, not secure, port 80; the cache
    // flag stays.
    void Clear();
    // Clears, keeps the URL and takes it apart; FALSE with 18002 ("Fehler
    // beim Dekodieren der URL aufgetreten!") for a text that is no URL or
    // has a scheme not known, 18003 ("Es werden nur HTTP- oder HTTPS-URLs
    // akzeptiert!") for another known scheme.
    BOOL ParseUrl(const std::string& url);
};

// Value: the information as a DWORD when it is 4 bytes long, for
// WINHTTP_CALLBACK_STATUS_READ_COMPLETE its length, else 0. Data: the first
// 4096 bytes of the information at most.
struct INTERNETCALLBACKDATA {
    static constexpr DWORD kMaxData = 4096;

    HINTERNET hHandle = nullptr;
    DWORD dwStatus = 0;
    DWORD dwValue = 0;
    std::string data;

    INTERNETCALLBACKDATA() = default;
    INTERNETCALLBACKDATA(HINTERNET handle, DWORD status, const void* information, DWORD length);
};
