// CCurlHttpTransport: the HTTP client interface of WinHttp.h over libcurl's
// multi interface. Each session runs one thread of its own that drives its
// transfers and sends the status notifications; the calls of the engine
// only hand work to it and never wait for it, so a notification may wait
// for a lock that a caller holds while it calls here. The transport's
// destructor closes what is open and waits for the sessions' threads (a few
// seconds at most each); destroy it where no lock of the engine is held.
//
// TLS is always verified (peer and host name) against the system's
// authorities, and against the file of trusted authorities (PEM) when one
// is given; a failed verification ends the request with the matching
// certificate error (ERROR_WINHTTP_SECURE_*) and is never retried. Requests
// speak HTTP/1.1 on a connection of their own, follow no redirection, and
// take the default proxy of the environment unless WINHTTP_OPTION_PROXY
// names one. The response body waits in memory (up to 256 KiB ahead of the
// reader; the transfer pauses beyond that).
//
// libcurl is loaded on the first session (Open) or address (CrackUrl), not
// with the program; where the system has none, both fail with
// ERROR_WINHTTP_INTERNAL_ERROR.
#pragma once

#include "platform/http/WinHttp.h"

#include <memory>
#include <string>

class CCurlHttpTransport : public CHttpTransport {
public:
    explicit CCurlHttpTransport(std::string trustedAuthorities = std::string());
    ~CCurlHttpTransport() override;
    CCurlHttpTransport(const CCurlHttpTransport&) = delete;
    CCurlHttpTransport& operator=(const CCurlHttpTransport&) = delete;

    HINTERNET Open(const std::string& userAgent, DWORD accessType, DWORD flags) override;
    WINHTTP_STATUS_CALLBACK SetStatusCallback(HINTERNET session, WINHTTP_STATUS_CALLBACK callback,
                                              DWORD notificationFlags) override;
    BOOL SetOption(HINTERNET handle, DWORD option, const void* buffer, DWORD length) override;
    HINTERNET Connect(HINTERNET session, const std::string& host, WORD port) override;
    HINTERNET OpenRequest(HINTERNET connection, const std::string& verb, const std::string& objectName,
                          DWORD flags) override;
    BOOL SendRequest(HINTERNET request, const std::string& headers, const std::string& body) override;
    BOOL ReceiveResponse(HINTERNET request) override;
    BOOL QueryHeaders(HINTERNET request, DWORD infoLevel, DWORD& value) override;
    BOOL QueryDataAvailable(HINTERNET request) override;
    BOOL ReadData(HINTERNET request, void* buffer, DWORD size) override;
    BOOL SetCredentials(HINTERNET request, DWORD target, DWORD scheme, const std::string& user,
                        const std::string& password) override;
    BOOL CloseHandle(HINTERNET handle) override;

    struct Impl;

private:
    std::unique_ptr<Impl> m;
};
