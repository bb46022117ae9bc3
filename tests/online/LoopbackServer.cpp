#include "tests/online/LoopbackServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace {

void Check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("Prüfserver: ") + what);
}

bool AddExtension(X509* certificate, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

}  // namespace

CTestCertificate CTestCertificate::Make(const std::string& folder, const std::string& name)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Check(key != nullptr, "kein Schlüssel");
    X509* certificate = X509_new();
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate),
                     static_cast<long>(std::hash<std::string>()(name) & 0x7fffffff));
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600L * 24 * 30);
    X509_set_pubkey(certificate, key);
    X509_NAME* subject = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1,
                               0);
    X509_set_issuer_name(certificate, subject);
    Check(AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE") &&
              AddExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1") &&
              AddExtension(certificate, NID_subject_key_identifier, "hash"),
          "keine Erweiterung");
    Check(X509_sign(certificate, key, EVP_sha256()) > 0, "nicht signiert");

    CTestCertificate files{folder + "/" + name + ".crt", folder + "/" + name + ".key"};
    FILE* out = std::fopen(files.certificateFile.c_str(), "w");
    Check(out && PEM_write_X509(out, certificate) == 1, "Zertifikat nicht geschrieben");
    std::fclose(out);
    out = std::fopen(files.keyFile.c_str(), "w");
    Check(out && PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "Schlüssel nicht geschrieben");
    std::fclose(out);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return files;
}

struct CLoopbackServer::Tls {
    SSL_CTX* context = nullptr;
    ~Tls() { SSL_CTX_free(context); }
};

CLoopbackServer::CLoopbackServer(Handler handler, const CTestCertificate* certificate) : m_handler(std::move(handler))
{
    // A client that hangs up while the server writes ends that write, not
    // the test program.
    std::signal(SIGPIPE, SIG_IGN);
    if (certificate) {
        m_tls = std::make_unique<Tls>();
        m_tls->context = SSL_CTX_new(TLS_server_method());
        Check(m_tls->context &&
                  SSL_CTX_use_certificate_file(m_tls->context, certificate->certificateFile.c_str(),
                                               SSL_FILETYPE_PEM) == 1 &&
                  SSL_CTX_use_PrivateKey_file(m_tls->context, certificate->keyFile.c_str(), SSL_FILETYPE_PEM) == 1,
              "TLS nicht eingerichtet");
    }
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    Check(m_listener >= 0, "kein Socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    Check(::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind");
    Check(::listen(m_listener, 16) == 0, "listen");
    socklen_t length = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    int pipe[2];
    Check(::pipe2(pipe, O_CLOEXEC) == 0, "pipe");
    m_wakeRead = pipe[0];
    m_wakeWrite = pipe[1];
    m_acceptor = std::thread(&CLoopbackServer::Accept, this);
}

CLoopbackServer::~CLoopbackServer()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stopping = true;
        m_released = true;
        for (int socket : m_openSockets)
            ::shutdown(socket, SHUT_RDWR);
    }
    m_changed.notify_all();
    const char wake = 'x';
    [[maybe_unused]] const ssize_t written = ::write(m_wakeWrite, &wake, 1);
    m_acceptor.join();
    for (std::thread& connection : m_connections)
        connection.join();
    ::close(m_listener);
    ::close(m_wakeRead);
    ::close(m_wakeWrite);
}

void CLoopbackServer::Accept()
{
    for (;;) {
        pollfd fds[2] = {{m_listener, POLLIN, 0}, {m_wakeRead, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents)
            return;
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0)
            continue;
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_stopping) {
            ::close(socket);
            return;
        }
        m_openSockets.push_back(socket);
        ++m_nConnections;
        m_connections.emplace_back(&CLoopbackServer::Serve, this, socket);
    }
}

void CLoopbackServer::Serve(int socket)
{
    SSL* ssl = nullptr;
    if (m_tls) {
        ssl = SSL_new(m_tls->context);
        SSL_set_fd(ssl, socket);
        if (SSL_accept(ssl) != 1) {
            // The client refused the certificate (or gave up).
            SSL_free(ssl);
            ERR_clear_error();
            return;
        }
    }
    const auto receive = [&](char* buffer, int size) {
        return ssl ? SSL_read(ssl, buffer, size) : static_cast<int>(::recv(socket, buffer, size, 0));
    };
    const auto send = [&](const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const int n =
                ssl ? SSL_write(ssl, bytes.data() + sent, static_cast<int>(bytes.size() - sent))
                    : static_cast<int>(::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL));
            if (n <= 0)
                return false;
            sent += static_cast<size_t>(n);
            m_nBytesSent += static_cast<size_t>(n);
        }
        return true;
    };

    std::string data;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const int n = receive(buffer, sizeof buffer);
        if (n <= 0)
            break;
        data.append(buffer, static_cast<size_t>(n));
    }
    CReceivedRequest request;
    if (headerEnd != std::string::npos) {
        const std::string head = data.substr(0, headerEnd);
        size_t lineEnd = head.find("\r\n");
        const std::string requestLine = head.substr(0, lineEnd);
        const size_t space = requestLine.find(' ');
        request.method = requestLine.substr(0, space);
        request.target = requestLine.substr(space + 1, requestLine.rfind(' ') - space - 1);
        while (lineEnd != std::string::npos && lineEnd < head.size()) {
            const size_t next = head.find("\r\n", lineEnd + 2);
            const std::string line =
                head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
            const size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                size_t value = colon + 1;
                while (value < line.size() && line[value] == ' ')
                    ++value;
                request.headers[name] = line.substr(value);
            }
            lineEnd = next;
        }
        request.body = data.substr(headerEnd + 4);
        const size_t length = std::strtoul(request.Header("content-length").c_str(), nullptr, 10);
        while (request.body.size() < length) {
            const int n = receive(buffer, sizeof buffer);
            if (n <= 0)
                break;
            request.body.append(buffer, static_cast<size_t>(n));
        }
        const CServerAnswer answer = m_handler(request);
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_requests.push_back(request);
            m_changed.notify_all();
            if (answer.hold || answer.stall)
                m_changed.wait(lock, [&] { return m_stopping || (m_released && !answer.stall); });
        }
        if (!answer.stall && send(answer.bytes) && !answer.repeat.empty()) {
            for (size_t repeated = 0; repeated < answer.repeatBytes && send(answer.repeat);)
                repeated += answer.repeat.size();
        }
    }
    if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        std::erase(m_openSockets, socket);
    }
    ::close(socket);
}

std::vector<CReceivedRequest> CLoopbackServer::Requests()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_requests;
}

int CLoopbackServer::Connections()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_nConnections;
}

void CLoopbackServer::Release()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_released = true;
    }
    m_changed.notify_all();
}

bool CLoopbackServer::WaitForRequests(size_t count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_requests.size() >= count; });
}

std::string CLoopbackServer::Answer(int status, const std::string& body, bool withLength,
                                    const std::string& extraHeaders)
{
    const char* reason = status == 200 ? "OK" : status == 401 ? "Unauthorized" : status == 404 ? "Not Found" : "Status";
    std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
    answer += "Content-Type: text/xml; charset=UTF-8\r\nConnection: close\r\n";
    if (withLength)
        answer += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    answer += extraHeaders;
    return answer + "\r\n" + body;
}
