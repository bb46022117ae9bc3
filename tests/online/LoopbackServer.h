// A small HTTP and HTTPS server on the loopback interface for the tests of
// the online services, so that they run without the internet. Each
// connection gets one answer from the test's handler, written as raw bytes
// (status line, headers and body exactly as the test wants them: with or
// without a length, chunked, cut off in the middle), after which the
// connection is closed. An answer may be held until the test releases it,
// or never given (a stalled server).
//
// The HTTPS server presents a self-signed certificate that the test makes
// (CTestCertificate) for "localhost" and 127.0.0.1; the test hands that
// certificate to the client as its trusted authority, or leaves it out to
// see the verification fail.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A self-signed certificate with its key, written as PEM files into the
// folder.
struct CTestCertificate {
    std::string certificateFile;
    std::string keyFile;

    static CTestCertificate Make(const std::string& folder, const std::string& name);
};

struct CReceivedRequest {
    std::string method;
    std::string target;                          // path and query
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;

    std::string Header(const std::string& lowerName) const
    {
        auto it = headers.find(lowerName);
        return it == headers.end() ? std::string() : it->second;
    }
};

struct CServerAnswer {
    std::string bytes;
    // Hold the answer until Release (or the server's end); with stall the
    // answer is never sent.
    bool hold = false;
    bool stall = false;
    // After bytes, repeat is sent again and again until repeatBytes of it
    // went out or the client hung up: a body too long to keep.
    std::string repeat{};
    size_t repeatBytes = 0;
};

class CLoopbackServer {
public:
    using Handler = std::function<CServerAnswer(const CReceivedRequest&)>;

    // Without a certificate: plain HTTP.
    explicit CLoopbackServer(Handler handler, const CTestCertificate* certificate = nullptr);
    ~CLoopbackServer();
    CLoopbackServer(const CLoopbackServer&) = delete;
    CLoopbackServer& operator=(const CLoopbackServer&) = delete;

    int Port() const { return m_port; }
    // "127.0.0.1:<port>"
    std::string HostAndPort() const { return "127.0.0.1:" + std::to_string(m_port); }
    std::vector<CReceivedRequest> Requests();
    // Connections accepted (a refused TLS handshake counts, too).
    int Connections();
    // The bytes of the answers the clients took.
    size_t BytesSent() const { return m_nBytesSent; }
    // Lets held answers go.
    void Release();
    // Waits until a request has come in (the answer may still be held).
    bool WaitForRequests(size_t count, int timeoutMs = 60000);

    // A whole answer with status, a Content-Length (unless omitted) and a
    // body.
    static std::string Answer(int status, const std::string& body, bool withLength = true,
                              const std::string& extraHeaders = std::string());

private:
    void Accept();
    void Serve(int socket);

    struct Tls;
    Handler m_handler;
    std::unique_ptr<Tls> m_tls;
    int m_listener = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    int m_port = 0;
    std::thread m_acceptor;
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_released = false;
    bool m_stopping = false;
    std::vector<CReceivedRequest> m_requests;
    std::vector<std::thread> m_connections;
    std::vector<int> m_openSockets;
    int m_nConnections = 0;
    std::atomic<size_t> m_nBytesSent{0};
};
