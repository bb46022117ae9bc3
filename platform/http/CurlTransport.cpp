/*
 * Carries out asynchronous HTTP calls in the manner of WinHTTP on top of libcurl. Each open
 * session has a thread of its own that drives the curl handles; the calls change state under locks
 * or post commands to that thread. Results come back through the session's callback, from that
 * thread or, for reads and new handles, from the calling one. Handles are keys into a table of
 * shared objects. A caller sends, waits for the send to complete, asks for the response, then
 * alternates between asking for data and reading it.
 */
#include "platform/http/CurlTransport.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// How far the body may run ahead of the reader before the transfer pauses.
constexpr size_t kMaxBuffered = 256 * 1024;
constexpr long kConnectTimeoutMs = 60000;
// Start applies the larger of a request's two timeouts, so these defaults allow 90 seconds of
// silence.
constexpr DWORD kDefaultReceiveTimeoutMs = 30000;
constexpr DWORD kDefaultReceiveResponseTimeoutMs = 90000;
// How long the end of the transport waits for each session's thread.
constexpr auto kSessionEndWait = std::chrono::seconds(5);

// libcurl and the two dozen libraries it brings (TLS, name lookup,
// directory and Kerberos clients) load with the first use of the transport,
// not with the program: most sessions never go online. The functions the
// transport calls, by their names in the library without the "curl_".
#define ZIRBO_CURL_FUNCTIONS(F)                                                                                        \
    F(global_init)                                                                                                     \
    F(version)                                                                                                         \
    F(free)                                                                                                            \
    F(easy_init)                                                                                                       \
    F(easy_setopt)                                                                                                     \
    F(easy_getinfo)                                                                                                    \
    F(easy_pause)                                                                                                      \
    F(easy_cleanup)                                                                                                    \
    F(slist_append)                                                                                                    \
    F(slist_free_all)                                                                                                  \
    F(multi_init)                                                                                                      \
    F(multi_add_handle)                                                                                                \
    F(multi_remove_handle)                                                                                             \
    F(multi_perform)                                                                                                   \
    F(multi_info_read)                                                                                                 \
    F(multi_poll)                                                                                                      \
    F(multi_wakeup)                                                                                                    \
    F(multi_cleanup)                                                                                                   \
    F(url)                                                                                                             \
    F(url_set)                                                                                                         \
    F(url_get)                                                                                                         \
    F(url_cleanup)

// The list above yields one member per function, typed from curl's own header, and LoadCurl looks
// the symbols up from the same list: F(url) gives the member url and the symbol curl_url. A curl
// function the code newly calls has to be added there, and from then on a library without it is
// refused.
struct CurlLibrary {
#define ZIRBO_CURL_MEMBER(name) decltype(&::curl_##name) name = nullptr;
    ZIRBO_CURL_FUNCTIONS(ZIRBO_CURL_MEMBER)
#undef ZIRBO_CURL_MEMBER
};

// The library, loaded and initialised once; null when the system has none
// (or one without a function the transport calls).
const CurlLibrary* LoadCurl()
{
    // The initialiser runs once even when several threads arrive together, and its result is kept,
    // a failure included: a libcurl installed later is found only after the program starts again.
    static const CurlLibrary* loaded = []() -> const CurlLibrary* {
        // RTLD_NOW resolves the library's functions here, so that an incomplete installation fails
        // at this point and not in the middle of a transfer. The handle is not closed after
        // success, because the function pointers must stay valid.
        void* handle = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        static CurlLibrary library;
        // One missing symbol is enough to refuse the library, so that no caller meets a null
        // function pointer.
        bool complete = true;
#define ZIRBO_CURL_RESOLVE(name)                                                                                       \
    library.name = reinterpret_cast<decltype(&::curl_##name)>(::dlsym(handle, "curl_" #name));                         \
    complete = complete && library.name;
        ZIRBO_CURL_FUNCTIONS(ZIRBO_CURL_RESOLVE)
#undef ZIRBO_CURL_RESOLVE
        if (!complete || library.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            return nullptr;
        return &library;
    }();
    return loaded;
}

// The library of a transport that has a session or a request: loaded.
const CurlLibrary& Curl()
{
    // Dereferences without a test: CrackUrl and Open check LoadCurl first, and the other uses need
    // a session, which only Open creates.
    return *LoadCurl();
}

// The certificate verification results of OpenSSL that have a code of
// their own; every other one is an authority the program does not trust.
constexpr long kX509CertNotYetValid = 9;
constexpr long kX509CertHasExpired = 10;
constexpr long kX509CertRevoked = 23;
constexpr long kX509InvalidPurpose = 26;
constexpr long kX509HostnameMismatch = 62;

// Curl reports one code for a bad chain and for a wrong host name; the verification result tells
// them apart. A result of 10 becomes the date error, and one without a case becomes the invalid
// authority.
DWORD CertificateError(long verifyResult)
{
    switch (verifyResult) {
    case 0:  // the chain was good: the name did not match
    case kX509HostnameMismatch:
        return ERROR_WINHTTP_SECURE_CERT_CN_INVALID;
    case kX509CertNotYetValid:
    case kX509CertHasExpired:
        return ERROR_WINHTTP_SECURE_CERT_DATE_INVALID;
    case kX509CertRevoked:
        return ERROR_WINHTTP_SECURE_CERT_REVOKED;
    case kX509InvalidPurpose:
        return ERROR_WINHTTP_SECURE_CERT_WRONG_USAGE;
    default:
        return ERROR_WINHTTP_SECURE_INVALID_CA;
    }
}

// The verification result counts only when the peer check failed. A return of 0 means success, and
// Due relies on that to tell a finished body from a broken one; codes without a case become the
// general connection error.
DWORD TransferError(CURLcode code, long verifyResult)
{
    switch (code) {
    case CURLE_OK:
        return 0;
    case CURLE_OPERATION_TIMEDOUT:
        return ERROR_WINHTTP_TIMEOUT;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return ERROR_WINHTTP_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT:
        return ERROR_WINHTTP_CANNOT_CONNECT;
    case CURLE_PEER_FAILED_VERIFICATION:
        return CertificateError(verifyResult);
    case CURLE_SSL_ISSUER_ERROR:
        return ERROR_WINHTTP_SECURE_INVALID_CA;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return ERROR_WINHTTP_SECURE_FAILURE;
    case CURLE_ABORTED_BY_CALLBACK:
        return ERROR_WINHTTP_OPERATION_CANCELLED;
    case CURLE_WEIRD_SERVER_REPLY:
        return ERROR_WINHTTP_INVALID_SERVER_RESPONSE;
    default:
        return ERROR_WINHTTP_CONNECTION_ERROR;
    }
}

// Each thread has its own value, so a failure inside a callback on the session's thread does not
// overwrite the error another thread is about to read. Calls that succeed leave the old value, so
// it has a meaning only right after a failure.
thread_local DWORD t_lastError = 0;

BOOL Fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

// Strips the back first, so that a text of blanks only is already empty when the front is scanned.
// " 42\r\n" becomes "42".
std::string Trim(std::string text)
{
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.back())))
        text.pop_back();
    size_t start = 0;
    while (start < text.size() && blank(static_cast<unsigned char>(text[start])))
        ++start;
    return text.substr(start);
}

// Equal lengths are established first, which lets the loop index both texts without further
// checks. The casts are needed because tolower is undefined for negative characters.
BOOL EqualsNoCase(const std::string& a, const char* b)
{
    const size_t n = std::strlen(b);
    if (a.size() != n)
        return FALSE;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return FALSE;
    return TRUE;
}

}  // namespace

DWORD GetLastError()
{
    return t_lastError;
}

void SetLastError(DWORD error)
{
    t_lastError = error;
}

std::string GetHttpLibraryVersion()
{
    // Asking for the version loads the library if nothing has done so yet; no session is needed.
    const CurlLibrary* curl = LoadCurl();
    return curl ? curl->version() : "nicht verfügbar (libcurl.so.4 fehlt)";
}

// ---- the handles ------------------------------------------------------------------------------

struct CCurlHttpTransport::Impl {
    enum class Kind { Session, Connection, Request };
    struct Session;
    struct Request;

    // The base of everything a caller's handle can name. The kind never changes, so it can be read
    // without the object's lock, and Find compares it before its static cast.
    struct Handle {
        explicit Handle(Kind k) : kind(k) {}
        virtual ~Handle() = default;
        const Kind kind;
    };

    // One notification, sent once no lock of ours is held.
    struct Notice {
        // The handle and context are copied and the information owns its bytes, so a notice stays
        // usable after the request's lock is released and the variables it was made from are gone.
        HINTERNET handle;
        ULONGLONG context;
        DWORD status;
        std::vector<char> information;
    };

    // Held by its table entry, its connections and requests, and its thread. Requests hold the
    // session while active holds the requests; RunSession breaks this ring when it clears active.
    struct Session : Handle, std::enable_shared_from_this<Session> {
        Session() : Handle(Kind::Session) {}
        std::mutex mutex;
        // Null until SetStatusCallback and again once the session is closed; Send then drops the
        // notices.
        WINHTTP_STATUS_CALLBACK callback = nullptr;
        ULONGLONG context = 0;
        std::string userAgent;
        std::string trustedAuthorities;
        WINHTTP_PROXY_INFO proxy;
        // Made by Open and driven by the session's thread. Other threads use it only for a wakeup,
        // under the lock, because RunSession takes it away under the same lock.
        CURLM* multi = nullptr;
        std::deque<std::function<void()>> commands;
        bool stopping = false;
        // The session's thread only:
        std::vector<std::shared_ptr<Request>> active;

        // Runs the command on the session's thread.
        void Post(std::function<void()> command)
        {
            // The lock is held over the wakeup so that the multi handle cannot disappear in
            // between. A command for a stopping session is dropped without telling the caller. A
            // wakeup that comes while the thread is not polling is not lost: it ends the next poll
            // at once.
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping)
                return;
            commands.push_back(std::move(command));
            Curl().multi_wakeup(multi);
        }
        // The callback runs with no lock held, so that it can call the transport again; the
        // mutexes are not recursive. It is fetched anew for each notice, so one that is removed
        // during the first notice does not get the second. The information pointer is valid only
        // during the call.
        void Send(const std::vector<Notice>& notices)
        {
            for (const Notice& notice : notices) {
                WINHTTP_STATUS_CALLBACK current;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    current = callback;
                }
                if (current)
                    current(notice.handle, notice.context, notice.status,
                            notice.information.empty() ? nullptr : const_cast<char*>(notice.information.data()),
                            static_cast<DWORD>(notice.information.size()));
            }
        }
    };

    // A record of where requests go; no network connection opens here. The context is copied from
    // the session at Connect and passed on to requests, so a later change on the session does not
    // reach existing handles.
    struct Connection : Handle {
        Connection() : Handle(Kind::Connection) {}
        std::shared_ptr<Session> session;
        std::string host;
        WORD port = 0;
        ULONGLONG context = 0;
    };

    // The fields down to the context are set by OpenRequest before the handle is published and not
    // changed afterwards, so both threads read them without the lock.
    struct Request : Handle {
        Request() : Handle(Kind::Request) {}
        std::shared_ptr<Session> session;
        std::string host;
        WORD port = 0;
        std::string verb;
        std::string objectName;
        DWORD flags = 0;
        ULONGLONG context = 0;

        // The session's thread only.
        CURL* easy = nullptr;
        // Curl reads this list and sentBody in place without copying them, so both must stay
        // unchanged while the easy handle uses them.
        curl_slist* headerList = nullptr;
        std::string sentBody;

        // Both threads, under the lock.
        std::mutex mutex;
        std::string user;
        std::string password;
        DWORD receiveTimeout = kDefaultReceiveTimeoutMs;
        DWORD receiveResponseTimeout = kDefaultReceiveResponseTimeoutMs;
        DWORD status = 0;
        // Stays false as well when the length is malformed or does not fit a DWORD; QueryHeaders
        // then reports the header as not found.
        bool contentLengthKnown = false;
        DWORD contentLength = 0;
        bool responseStarted = false;  // a status line came: the request was sent
        bool headersDone = false;
        // The two Notified flags let Due report their step once per send; receiveCalled and
        // queryPending record what the caller has asked for.
        bool sendNotified = false;
        bool receiveCalled = false;
        bool headersNotified = false;
        bool queryPending = false;
        // Body bytes received but not yet read: OnBody appends at the end and ReadData takes from
        // the front.
        std::string buffered;
        // Set when OnBody has refused a block; ReadData clears it when it posts the resume.
        bool paused = false;
        bool done = false;
        DWORD error = 0;
        // Set by CloseHandle before the thread gets to its command. From then on Finish and Due
        // send nothing for the request and Start begins no transfer.
        bool closed = false;

        // The table is keyed by the address of the Handle base, so the cast makes notices carry
        // exactly the value the caller holds.
        HINTERNET Self() { return static_cast<Handle*>(this); }
    };

    std::string trustedAuthorities;
    // The future becomes ready when RunSession has returned. It gives the destructor a wait with a
    // time limit, which joining a thread does not offer.
    struct SessionThread {
        std::thread thread;
        std::future<void> done;
    };
    // Held only for the access to the table or the thread list, not while a callback runs or
    // another lock is taken, so it cannot take part in a deadlock with them.
    std::mutex handleLock;
    std::vector<SessionThread> threads;
    // The entry keeps an object alive while its handle is open. Find hands out a further
    // reference, so a handle closed by another thread during a call does not free the object under
    // that call.
    std::unordered_map<HINTERNET, std::shared_ptr<Handle>> handles;

    // The key is the object's address. It is unique only while the object lives: once it is freed,
    // a new handle may get the same value, so callers must not use a handle after closing it.
    HINTERNET Add(const std::shared_ptr<Handle>& handle)
    {
        HINTERNET key = handle.get();
        std::lock_guard<std::mutex> lock(handleLock);
        handles[key] = handle;
        return key;
    }
    // Null stands for a key that is unknown, closed or of another kind; the callers report all of
    // these as the incorrect handle type.
    template <typename T>
    std::shared_ptr<T> Find(HINTERNET key, Kind kind)
    {
        std::lock_guard<std::mutex> lock(handleLock);
        auto it = handles.find(key);
        if (it == handles.end() || it->second->kind != kind)
            return nullptr;
        return std::static_pointer_cast<T>(it->second);
    }
    // Returns the table's reference, so that CloseHandle can still finish with the object. When a
    // handle is closed twice, the second call finds nothing.
    std::shared_ptr<Handle> Remove(HINTERNET key)
    {
        std::lock_guard<std::mutex> lock(handleLock);
        auto it = handles.find(key);
        if (it == handles.end())
            return nullptr;
        std::shared_ptr<Handle> handle = it->second;
        handles.erase(it);
        return handle;
    }

    // A step the caller waits for: marked on the request, and the session's
    // thread looks at once whether it is due (Due).
    BOOL Ask(HINTERNET handle, bool Request::*step)
    {
        // The mark is set before the empty command is posted. The command only wakes the thread,
        // whose next pass calls Due; in the other order the thread could look too early and sleep
        // on until its poll ends. TRUE means the step was asked for, not that it has succeeded.
        auto request = Find<Request>(handle, Kind::Request);
        if (!request)
            return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
        {
            std::lock_guard<std::mutex> lock(request->mutex);
            (*request).*step = true;
        }
        request->session->Post([] {});
        return TRUE;
    }

    static void RunSession(std::shared_ptr<Session> session);
    static void Start(Session& session, const std::shared_ptr<Request>& request, const std::string& headers,
                      const std::string& body);
    static void Finish(Session& session, Request& request, CURLcode code);
    static void Drop(Session& session, Request& request);
    static std::vector<Notice> Due(Request& request);
    static size_t OnHeader(char* data, size_t size, size_t count, void* user);
    static size_t OnBody(char* data, size_t size, size_t count, void* user);

    // Copies the bytes, because the source may be a local variable, as in Error and Available.
    // Without information the vector stays empty, and Send passes null with length 0.
    static Notice Make(Request& request, DWORD status, const void* information = nullptr, size_t length = 0)
    {
        const char* bytes = static_cast<const char*>(information);
        return Notice{request.Self(), request.context, status,
                      bytes ? std::vector<char>(bytes, bytes + length) : std::vector<char>()};
    }
    // The api value tells the callback which step failed: the send, the response or the query for
    // data.
    static Notice Error(Request& request, DWORD api, DWORD error)
    {
        const WINHTTP_ASYNC_RESULT result{api, error};
        return Make(request, WINHTTP_CALLBACK_STATUS_REQUEST_ERROR, &result, sizeof result);
    }
    static Notice Available(Request& request, DWORD bytes)
    {
        return Make(request, WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE, &bytes, sizeof bytes);
    }
};

using Impl = CCurlHttpTransport::Impl;

// ---- the session's thread -------------------------------------------------------------------------

void Impl::RunSession(std::shared_ptr<Session> session)
{
    // Each pass runs the posted commands, lets curl work, collects the finished transfers, reports
    // what is due and sleeps. Commands come first so that a new request starts in the same pass;
    // finished transfers come before Due so that it sees their result.
    for (;;) {
        std::deque<std::function<void()>> commands;
        {
            std::lock_guard<std::mutex> lock(session->mutex);
            if (session->stopping)
                break;
            // The queue is swapped out under the lock and run without it, because commands call
            // Send, which takes the same lock. Commands posted meanwhile wait for the next pass.
            commands.swap(session->commands);
        }
        for (auto& command : commands)
            command();
        int running = 0;
        Curl().multi_perform(session->multi, &running);
        int left = 0;
        while (CURLMsg* message = Curl().multi_info_read(session->multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Request* request = nullptr;
            // Gives back the plain pointer Start stored. It is valid because active holds the
            // request for as long as its easy handle belongs to the multi handle.
            Curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
            if (request)
                Finish(*session, *request, message->data.result);
        }
        for (const auto& request : std::vector<std::shared_ptr<Request>>(session->active))
            session->Send(Due(*request));
        // Sleeps until a socket is ready, a wakeup arrives or a second has passed, whichever is
        // first.
        Curl().multi_poll(session->multi, nullptr, 0, 1000, nullptr);
    }
    // The easy handles have to leave the multi handle before it is cleaned up. Clearing the list
    // afterwards releases the requests, which in turn hold the session.
    for (const auto& request : session->active)
        Drop(*session, *request);
    session->active.clear();
    CURLM* multi = nullptr;
    {
        std::lock_guard<std::mutex> lock(session->mutex);
        // Once the pointer is null under the lock, no other thread can wake a handle that is being
        // destroyed. Commands that will not run any more are cleared too, since they may hold
        // requests and through them this session.
        std::swap(multi, session->multi);
        session->commands.clear();
    }
    Curl().multi_cleanup(multi);
}

// Ends the transfer, if there is one, and frees what it used; it belongs on the session's thread.
// Calling it again does no harm, as the pointers are cleared and curl accepts a null list. The
// list goes last because the easy handle refers to it until its cleanup.
void Impl::Drop(Session& session, Request& request)
{
    if (request.easy) {
        Curl().multi_remove_handle(session.multi, request.easy);
        Curl().easy_cleanup(request.easy);
        request.easy = nullptr;
    }
    Curl().slist_free_all(request.headerList);
    request.headerList = nullptr;
}

// Builds a new easy handle for each send, so that a request can be sent again: the previous
// transfer is dropped and the state of its response cleared before anything else.
void Impl::Start(Session& session, const std::shared_ptr<Request>& request, const std::string& headers,
                 const std::string& body)
{
    Drop(session, *request);
    std::string user, password;
    DWORD lowSpeedMs = 0;
    {
        std::lock_guard<std::mutex> lock(request->mutex);
        if (request->closed)
            return;
        request->status = 0;
        request->contentLengthKnown = false;
        request->contentLength = 0;
        request->responseStarted = request->headersDone = false;
        request->sendNotified = request->receiveCalled = request->headersNotified = false;
        request->queryPending = request->paused = request->done = false;
        request->buffered.clear();
        request->error = 0;
        // Copied under the lock because the caller may change them at any time; a change after
        // this point counts for the next send.
        user = request->user;
        password = request->password;
        lowSpeedMs = std::max(request->receiveTimeout, request->receiveResponseTimeout);
    }
    CURL* easy = Curl().easy_init();
    if (!easy) {
        std::lock_guard<std::mutex> lock(request->mutex);
        request->done = true;
        request->error = ERROR_WINHTTP_INTERNAL_ERROR;
        return;
    }
    request->easy = easy;
    const bool secure = (request->flags & WINHTTP_FLAG_SECURE) != 0;
    const std::string host = request->host.find(':') != std::string::npos ? "[" + request->host + "]" : request->host;
    const std::string url =
        std::string(secure ? "https://" : "http://") + host + ":" + std::to_string(request->port) + request->objectName;
    Curl().easy_setopt(easy, CURLOPT_URL, url.c_str());
    Curl().easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // A redirect is not followed; the caller sees its 3xx status as the response.
    Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Closes the connection after the transfer, in agreement with the closing notices that Finish
    // sends.
    Curl().easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // The first option checks the certificate chain, the second, with the value 2, that the
    // certificate names the host. A failure of either goes through CertificateError.
    Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!session.trustedAuthorities.empty())
        Curl().easy_setopt(easy, CURLOPT_CAINFO, session.trustedAuthorities.c_str());
    Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    // The limit is on silence, not on the whole duration: a transfer fails when it stays below one
    // byte a second for this time. Milliseconds are rounded up, so 1500 gives 2 seconds, and 500
    // gives 1 and not 0, which would switch the limit off.
    Curl().easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    Curl().easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>((lowSpeedMs + 999) / 1000));
    if (!session.userAgent.empty())
        Curl().easy_setopt(easy, CURLOPT_USERAGENT, session.userAgent.c_str());
    // For direct access an empty proxy name switches off proxies, those from environment variables
    // included. With any other access type nothing is set, and curl follows the environment.
    if (session.proxy.dwAccessType == WINHTTP_ACCESS_TYPE_NAMED_PROXY) {
        Curl().easy_setopt(easy, CURLOPT_PROXY, session.proxy.proxy.c_str());
        Curl().easy_setopt(easy, CURLOPT_NOPROXY, session.proxy.proxyBypass.c_str());
    } else if (session.proxy.dwAccessType == WINHTTP_ACCESS_TYPE_NO_PROXY) {
        Curl().easy_setopt(easy, CURLOPT_PROXY, "");
    }
    // With Basic as the only scheme, curl sends the credentials with the first request and does
    // not wait for a 401. When both texts are empty, no authentication is set up.
    if (!user.empty() || !password.empty()) {
        Curl().easy_setopt(easy, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        Curl().easy_setopt(easy, CURLOPT_USERNAME, user.c_str());
        Curl().easy_setopt(easy, CURLOPT_PASSWORD, password.c_str());
    }

    // The request's headers: the caller's lines, the accepted types and, for
    // a request that must not come from a cache, the two no-cache lines.
    curl_slist* list = Curl().slist_append(nullptr, "Accept: */*");
    // A name without a value makes curl leave the header out. Otherwise it may announce a larger
    // body with Expect: 100-continue and hold it back while it waits for the server's answer.
    list = Curl().slist_append(list, "Expect:");
    if (request->flags & WINHTTP_FLAG_REFRESH) {
        list = Curl().slist_append(list, "Pragma: no-cache");
        list = Curl().slist_append(list, "Cache-Control: no-cache");
    }
    // Splits the caller's block at the line ends and skips empty lines; the last line may lack its
    // end. "A: 1\r\nB: 2" yields the ranges 0 to 4 and 6 to 10, then start is 12 and the loop
    // stops.
    size_t start = 0;
    while (start < headers.size()) {
        size_t end = headers.find("\r\n", start);
        if (end == std::string::npos)
            end = headers.size();
        if (end > start)
            list = Curl().slist_append(list, headers.substr(start, end - start).c_str());
        start = end + 2;
    }
    request->headerList = list;
    Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    if (request->verb == "POST") {
        // Curl keeps only the pointer to the body, hence the copy that lives in the request. The
        // explicit size lets the body contain zero bytes.
        request->sentBody = body;
        Curl().easy_setopt(easy, CURLOPT_POSTFIELDS, request->sentBody.data());
        Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->sentBody.size()));
    } else if (request->verb != "GET") {
        Curl().easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request->verb.c_str());
    }
    Curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
    Curl().easy_setopt(easy, CURLOPT_HEADERDATA, request.get());
    Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
    Curl().easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    // A request that is sent again is already listed, and a second entry would have Due look at it
    // twice. Listing comes before the handle is added, so that a refusal below reaches the caller
    // through Due in the same pass.
    if (std::find(session.active.begin(), session.active.end(), request) == session.active.end())
        session.active.push_back(request);
    if (Curl().multi_add_handle(session.multi, easy) != CURLM_OK) {
        std::lock_guard<std::mutex> lock(request->mutex);
        request->done = true;
        request->error = ERROR_WINHTTP_INTERNAL_ERROR;
    }
}

// Curl calls this once per header line, with the line end and without a terminating zero, hence
// the string made from a length. Returning anything but the full size would abort the transfer.
size_t Impl::OnHeader(char* data, size_t size, size_t count, void* user)
{
    auto* request = static_cast<Request*>(user);
    const std::string line(data, size * count);
    std::lock_guard<std::mutex> lock(request->mutex);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response (an interim one comes before the final one).
        const size_t blank = line.find(' ');
        // In "HTTP/1.1 404 Not Found" the blank is at index 8 and the number is read from index 9.
        // The length is reset with each status line, so that none is left over from an earlier
        // response.
        request->status =
            blank == std::string::npos ? 0 : static_cast<DWORD>(std::strtoul(line.c_str() + blank + 1, nullptr, 10));
        request->contentLengthKnown = false;
        request->contentLength = 0;
        request->responseStarted = true;
    } else if (line == "\r\n" || line == "\n") {
        // The blank line after a 1xx status ends only an interim response, so a 100 does not count
        // as the headers the caller waits for.
        if (request->status >= 200)
            request->headersDone = true;
    } else if (const size_t colon = line.find(':'); colon != std::string::npos) {
        if (EqualsNoCase(Trim(line.substr(0, colon)), "Content-Length")) {
            const std::string value = Trim(line.substr(colon + 1));
            char* end = nullptr;
            const unsigned long long length = std::strtoull(value.c_str(), &end, 10);
            // The number must reach to the end of the value and fit a DWORD: 4294967295 is
            // accepted, while 4294967296 and "12abc" leave the length unknown. An overflow in
            // strtoull gives its largest value, which the limit refuses too.
            if (!value.empty() && end && *end == '\0' && length <= 0xFFFFFFFFull) {
                request->contentLengthKnown = true;
                request->contentLength = static_cast<DWORD>(length);
            }
        }
    }
    return size * count;
}

// The limit is tested before the block is added, so the buffer can exceed it by nearly one block:
// with 262143 bytes waiting, a block of 16384 still goes in. A refused block is not lost, because
// curl delivers it again when the transfer resumes.
size_t Impl::OnBody(char* data, size_t size, size_t count, void* user)
{
    auto* request = static_cast<Request*>(user);
    std::lock_guard<std::mutex> lock(request->mutex);
    if (request->buffered.size() >= kMaxBuffered) {
        request->paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    // Body bytes prove that the headers are over, whatever OnHeader made of them.
    request->headersDone = true;
    request->buffered.append(data, size * count);
    return size * count;
}

// Records the result and leaves the easy handle to Drop. The closing notices go out before Due has
// its turn, so they can arrive ahead of the headers or the last data; a caller must not take them
// for the end of the body, which may still be buffered.
void Impl::Finish(Session& session, Request& request, CURLcode code)
{
    long verifyResult = 0;
    Curl().easy_getinfo(request.easy, CURLINFO_SSL_VERIFYRESULT, &verifyResult);
    {
        std::lock_guard<std::mutex> lock(request.mutex);
        request.done = true;
        request.error = TransferError(code, verifyResult);
        if (request.closed)
            return;
    }
    // Every request closes its connection when it ends.
    session.Send({Make(request, WINHTTP_CALLBACK_STATUS_CLOSING_CONNECTION),
                  Make(request, WINHTTP_CALLBACK_STATUS_CONNECTION_CLOSED)});
}

// The notifications a request has earned since the last look: the send is
// complete once a response began, the headers are there once the caller
// asked for them and they are complete, data once the caller asked and some
// waits or the transfer ended. An error ends the step the caller waits for.
std::vector<Impl::Notice> Impl::Due(Request& request)
{
    // Flags change and notices are built under the lock, but RunSession sends them after it is
    // released. When one look yields several, they are in the order of the steps.
    std::vector<Notice> notices;
    std::lock_guard<std::mutex> lock(request.mutex);
    if (request.closed)
        return notices;
    if (!request.sendNotified && (request.responseStarted || request.done)) {
        request.sendNotified = true;
        // Once a status line has come, the send counts as complete even if the transfer failed
        // later; the error is then left to the step that follows.
        if (request.responseStarted) {
            notices.push_back(Make(request, WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE));
        } else {
            // A transfer can end without an error and without a response. A code is put in here,
            // since 0 would read as success.
            notices.push_back(Error(request, API_SEND_REQUEST,
                                    request.error ? request.error : ERROR_WINHTTP_INVALID_SERVER_RESPONSE));
            // The failed send is the only report: without this, a ReceiveResponse after it would
            // bring the same failure again.
            request.headersNotified = true;
        }
    }
    if (request.receiveCalled && !request.headersNotified && (request.headersDone || request.done)) {
        request.headersNotified = true;
        if (request.headersDone)
            notices.push_back(Make(request, WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE));
        else
            notices.push_back(Error(request, API_RECEIVE_RESPONSE,
                                    request.error ? request.error : ERROR_WINHTTP_INVALID_SERVER_RESPONSE));
    }
    if (request.queryPending && (!request.buffered.empty() || request.done)) {
        // One answer uses up the question, so the caller asks again for more. Waiting bytes come
        // before an error: with 500 bytes buffered on a broken transfer, the first query answers
        // 500 and the one after they are read gives the error. An answer of 0 bytes means the body
        // has ended.
        request.queryPending = false;
        if (!request.buffered.empty())
            notices.push_back(Available(request,
                                        static_cast<DWORD>(std::min<size_t>(request.buffered.size(), 0xFFFFFFFFu))));
        else if (request.error)
            notices.push_back(Error(request, API_QUERY_DATA_AVAILABLE, request.error));
        else
            notices.push_back(Available(request, 0));
    }
    return notices;
}

// ---- the calls ----------------------------------------------------------------------------------

CCurlHttpTransport::CCurlHttpTransport(std::string trustedAuthorities) : m(std::make_unique<Impl>())
{
    m->trustedAuthorities = std::move(trustedAuthorities);
}

CCurlHttpTransport::~CCurlHttpTransport()
{
    // Sessions still open end with the transport.
    std::vector<HINTERNET> sessions;
    {
        // The keys are collected first because CloseHandle takes this lock itself and erases from
        // the table the loop walks.
        std::lock_guard<std::mutex> lock(m->handleLock);
        for (const auto& [key, handle] : m->handles)
            if (handle->kind == Impl::Kind::Session)
                sessions.push_back(key);
    }
    for (HINTERNET session : sessions)
        CloseHandle(session);
    // The sessions' threads clean up (a name lookup still running may hold
    // one a while): the program waits a few seconds at most, then leaves
    // such a thread to end by itself.
    for (Impl::SessionThread& thread : m->threads) {
        // Each thread must be joined or detached, since destroying a joinable std::thread ends the
        // program. A detached one can go on without the transport: RunSession works on its
        // session, which has its own copy of the settings.
        if (thread.done.wait_for(kSessionEndWait) == std::future_status::ready)
            thread.thread.join();
        else
            thread.thread.detach();
    }
}

// Builds the session completely before its thread starts and publishes the handle last. No
// callback is set yet, so the caller sets one before Connect if it wants to hear of the new
// handles.
HINTERNET CCurlHttpTransport::Open(const std::string& userAgent, DWORD accessType, DWORD flags)
{
    if (!LoadCurl()) {
        SetLastError(ERROR_WINHTTP_INTERNAL_ERROR);
        return nullptr;
    }
    auto session = std::make_shared<Impl::Session>();
    session->userAgent = userAgent;
    session->trustedAuthorities = m->trustedAuthorities;
    session->proxy.dwAccessType = accessType;
    session->multi = Curl().multi_init();
    if (!session->multi) {
        SetLastError(ERROR_WINHTTP_INTERNAL_ERROR);
        return nullptr;
    }
    try {
        // The thread holds the session until it has cleaned up. Closing the
        // session never waits for it (a notification in progress may wait
        // for a lock of the closing caller); the transport's end does.
        std::promise<void> ended;
        // The future has to be taken before the promise moves into the thread.
        std::future<void> done = ended.get_future();
        std::thread thread([session, ended = std::move(ended)]() mutable {
            Impl::RunSession(session);
            ended.set_value();
        });
        std::lock_guard<std::mutex> lock(m->handleLock);
        // The entry stays when the session is closed; the destructor settles it.
        m->threads.push_back({std::move(thread), std::move(done)});
    } catch (const std::system_error&) {
        // When the system cannot start a thread, no RunSession will clean up the multi handle, so
        // it is done here.
        Curl().multi_cleanup(session->multi);
        SetLastError(ERROR_WINHTTP_INTERNAL_ERROR);
        return nullptr;
    }
    return m->Add(session);
}

// Returns the previous callback, so null can be a success; failure is the special invalid value.
// The new callback counts from the next notice on, and a call of the old one already in progress
// is not waited for.
WINHTTP_STATUS_CALLBACK CCurlHttpTransport::SetStatusCallback(HINTERNET handle, WINHTTP_STATUS_CALLBACK callback,
                                                              DWORD notificationFlags)
{
    auto session = m->Find<Impl::Session>(handle, Impl::Kind::Session);
    if (!session) {
        SetLastError(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
        return WINHTTP_INVALID_STATUS_CALLBACK;
    }
    std::lock_guard<std::mutex> lock(session->mutex);
    return std::exchange(session->callback, callback);
}

// The kind of handle decides which options exist: context and proxy for a session, the two
// timeouts for a request, none for a connection. The length must match the expected type exactly
// before the buffer is read.
BOOL CCurlHttpTransport::SetOption(HINTERNET handle, DWORD option, const void* buffer, DWORD length)
{
    if (!buffer)
        return Fail(ERROR_INVALID_PARAMETER);
    if (auto session = m->Find<Impl::Session>(handle, Impl::Kind::Session)) {
        std::lock_guard<std::mutex> lock(session->mutex);
        if (option == WINHTTP_OPTION_CONTEXT_VALUE && length == sizeof(ULONGLONG)) {
            std::memcpy(&session->context, buffer, sizeof(ULONGLONG));
            return TRUE;
        }
        if (option == WINHTTP_OPTION_PROXY && length == sizeof(WINHTTP_PROXY_INFO)) {
            session->proxy = *static_cast<const WINHTTP_PROXY_INFO*>(buffer);
            return TRUE;
        }
        return Fail(ERROR_WINHTTP_INVALID_OPTION);
    }
    auto request = m->Find<Impl::Request>(handle, Impl::Kind::Request);
    if (!request)
        return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    if ((option != WINHTTP_OPTION_RECEIVE_TIMEOUT && option != WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT) ||
        length != sizeof(DWORD))
        return Fail(ERROR_WINHTTP_INVALID_OPTION);
    DWORD value = 0;
    std::memcpy(&value, buffer, sizeof value);
    // Start reads the timeouts when a send begins, so a transfer already under way keeps its
    // limit.
    std::lock_guard<std::mutex> lock(request->mutex);
    (option == WINHTTP_OPTION_RECEIVE_TIMEOUT ? request->receiveTimeout : request->receiveResponseTimeout) = value;
    return TRUE;
}

HINTERNET CCurlHttpTransport::Connect(HINTERNET handle, const std::string& host, WORD port)
{
    auto session = m->Find<Impl::Session>(handle, Impl::Kind::Session);
    if (!session) {
        SetLastError(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
        return nullptr;
    }
    if (host.empty()) {
        SetLastError(ERROR_WINHTTP_INVALID_URL);
        return nullptr;
    }
    auto connection = std::make_shared<Impl::Connection>();
    connection->session = session;
    connection->host = host;
    connection->port = port;
    {
        // The lock ends with this block, because Send below takes it again and would otherwise
        // block on itself.
        std::lock_guard<std::mutex> lock(session->mutex);
        connection->context = session->context;
    }
    // The handle is in the table before the notice goes out, so the callback can use it although
    // Connect has not returned yet.
    HINTERNET key = m->Add(connection);
    session->Send({Impl::Notice{key, connection->context, WINHTTP_CALLBACK_STATUS_HANDLE_CREATED,
                                std::vector<char>(reinterpret_cast<const char*>(&key),
                                                  reinterpret_cast<const char*>(&key) + sizeof key)}});
    return key;
}

HINTERNET CCurlHttpTransport::OpenRequest(HINTERNET handle, const std::string& verb, const std::string& objectName,
                                          DWORD flags)
{
    auto connection = m->Find<Impl::Connection>(handle, Impl::Kind::Connection);
    if (!connection) {
        SetLastError(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
        return nullptr;
    }
    auto request = std::make_shared<Impl::Request>();
    request->session = connection->session;
    request->host = connection->host;
    request->port = connection->port;
    request->verb = verb.empty() ? "GET" : verb;
    // Start appends the path directly after the port, so it must begin with a slash: "a/b" becomes
    // "/a/b" and an empty name "/".
    request->objectName = objectName.empty() || objectName[0] != '/' ? "/" + objectName : objectName;
    request->flags = flags;
    request->context = connection->context;
    HINTERNET key = m->Add(request);
    request->session->Send({Impl::Make(*request, WINHTTP_CALLBACK_STATUS_HANDLE_CREATED, &key, sizeof key)});
    return key;
}

// TRUE means only that the send was queued; its outcome comes as a notice. The command copies the
// texts and holds the request. For the session a reference is enough, because commands run on the
// thread that keeps it alive.
BOOL CCurlHttpTransport::SendRequest(HINTERNET handle, const std::string& headers, const std::string& body)
{
    auto request = m->Find<Impl::Request>(handle, Impl::Kind::Request);
    if (!request)
        return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    Impl::Session& session = *request->session;
    session.Post([&session, request, headers, body] { Impl::Start(session, request, headers, body); });
    return TRUE;
}

// To be called after the notice that the send is complete: Start clears the mark, so one set
// before Start has run would be lost.
BOOL CCurlHttpTransport::ReceiveResponse(HINTERNET handle)
{
    return m->Ask(handle, &Impl::Request::receiveCalled);
}

BOOL CCurlHttpTransport::QueryHeaders(HINTERNET handle, DWORD infoLevel, DWORD& value)
{
    auto request = m->Find<Impl::Request>(handle, Impl::Kind::Request);
    if (!request)
        return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    // Only numeric queries are answered; the flag is then masked off to find the header meant.
    if (!(infoLevel & WINHTTP_QUERY_FLAG_NUMBER))
        return Fail(ERROR_INVALID_PARAMETER);
    std::lock_guard<std::mutex> lock(request->mutex);
    // Until the headers are complete the status may be 0 or that of an interim response, so the
    // query is refused.
    if (!request->headersDone)
        return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
    switch (infoLevel & ~WINHTTP_QUERY_FLAG_NUMBER) {
    case WINHTTP_QUERY_STATUS_CODE:
        value = request->status;
        return TRUE;
    case WINHTTP_QUERY_CONTENT_LENGTH:
        if (!request->contentLengthKnown)
            return Fail(ERROR_WINHTTP_HEADER_NOT_FOUND);
        value = request->contentLength;
        return TRUE;
    default:
        return Fail(ERROR_WINHTTP_HEADER_NOT_FOUND);
    }
}

// The number of bytes comes as a notice. The question is a single flag, so asking twice before the
// answer brings one notice.
BOOL CCurlHttpTransport::QueryDataAvailable(HINTERNET handle)
{
    return m->Ask(handle, &Impl::Request::queryPending);
}

// Does not wait: it takes what is buffered, which may be less than asked for or nothing. Zero
// bytes read is therefore no sign of the end; the 0 from QueryDataAvailable is. The notice's
// information points to a copy of the bytes, not to the caller's buffer.
BOOL CCurlHttpTransport::ReadData(HINTERNET handle, void* buffer, DWORD size)
{
    auto request = m->Find<Impl::Request>(handle, Impl::Kind::Request);
    if (!request)
        return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    if (!buffer && size)
        return Fail(ERROR_INVALID_PARAMETER);
    size_t taken = 0;
    bool resume = false;
    {
        std::lock_guard<std::mutex> lock(request->mutex);
        taken = std::min<size_t>(size, request->buffered.size());
        if (taken)
            std::memcpy(buffer, request->buffered.data(), taken);
        request->buffered.erase(0, taken);
        // Resuming only below half the limit keeps small reads from pausing and resuming the
        // transfer each time. With 262144 bytes buffered, reading 131072 is not yet enough; one
        // byte more is.
        resume = request->paused && request->buffered.size() < kMaxBuffered / 2;
        if (resume)
            request->paused = false;
    }
    if (resume) {
        // The easy handle belongs to the session's thread, so the resume is posted. The transfer
        // may be dropped before the command runs, hence the test. Curl can call OnBody from within
        // the resume, so the request's lock must not be held there.
        request->session->Post([request] {
            if (request->easy)
                Curl().easy_pause(request->easy, CURLPAUSE_CONT);
        });
    }
    // The bytes are in the caller's buffer already: the read completes now.
    request->session->Send({Impl::Make(*request, WINHTTP_CALLBACK_STATUS_READ_COMPLETE, buffer, taken)});
    return TRUE;
}

// Accepts only Basic authentication towards the server. Start copies the values, so they have to
// be set before SendRequest to be sure of taking part in that send.
BOOL CCurlHttpTransport::SetCredentials(HINTERNET handle, DWORD target, DWORD scheme, const std::string& user,
                                        const std::string& password)
{
    auto request = m->Find<Impl::Request>(handle, Impl::Kind::Request);
    if (!request)
        return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    if (target != WINHTTP_AUTH_TARGET_SERVER || scheme != WINHTTP_AUTH_SCHEME_BASIC)
        return Fail(ERROR_INVALID_PARAMETER);
    std::lock_guard<std::mutex> lock(request->mutex);
    request->user = user;
    request->password = password;
    return TRUE;
}

// The handle is invalid as soon as its entry is removed; the remaining work is left to the
// session's thread, and the call does not wait for it.
BOOL CCurlHttpTransport::CloseHandle(HINTERNET handle)
{
    std::shared_ptr<Impl::Handle> closed = m->Remove(handle);
    if (!closed)
        return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    switch (closed->kind) {
    case Impl::Kind::Session: {
        auto session = std::static_pointer_cast<Impl::Session>(closed);
        std::lock_guard<std::mutex> lock(session->mutex);
        // The thread leaves its loop at the next look and drops the transfers still open. With the
        // callback gone, they end without notices.
        session->stopping = true;
        session->callback = nullptr;
        if (session->multi)
            Curl().multi_wakeup(session->multi);
        return TRUE;
    }
    case Impl::Kind::Connection: {
        auto connection = std::static_pointer_cast<Impl::Connection>(closed);
        Impl::Session& session = *connection->session;
        const ULONGLONG context = connection->context;
        // Posted so that the closing notice comes after the commands already queued. The handle is
        // only a value here, as the connection itself may be gone by then.
        session.Post([&session, handle, context] {
            session.Send({Impl::Notice{handle, context, WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING, {}}});
        });
        return TRUE;
    }
    case Impl::Kind::Request: {
        auto request = std::static_pointer_cast<Impl::Request>(closed);
        {
            std::lock_guard<std::mutex> lock(request->mutex);
            // Silences the request at once, while the transfer goes on until the thread runs the
            // command below.
            request->closed = true;
        }
        Impl::Session& session = *request->session;
        // The command's own reference keeps the request alive after it leaves active, since the
        // closing notice is still made from it.
        session.Post([&session, request] {
            Impl::Drop(session, *request);
            std::erase(session.active, request);
            session.Send({Impl::Make(*request, WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING)});
        });
        return TRUE;
    }
    }
    return TRUE;
}

BOOL CrackUrl(const std::string& url, URL_COMPONENTS& components)
{
    components = URL_COMPONENTS();
    if (!LoadCurl())
        return Fail(ERROR_WINHTTP_INTERNAL_ERROR);
    CURLU* parsed = Curl().url();
    if (!parsed)
        return Fail(ERROR_WINHTTP_INTERNAL_ERROR);
    // The text is allocated by curl and has to be released by curl's own function. False means the
    // part is absent, which is normal for a port, a query or a fragment.
    const auto component = [parsed](CURLUPart which, unsigned flags, std::string& out) {
        char* text = nullptr;
        if (Curl().url_get(parsed, which, &text, flags) != CURLUE_OK)
            return false;
        out = text ? text : "";
        Curl().free(text);
        return true;
    };
    BOOL result = FALSE;
    std::string scheme, port, query, fragment;
    // The flag lets the parser accept schemes this curl cannot transfer, so that the check below
    // can report an unrecognized scheme separately from an invalid URL.
    if (Curl().url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
        !component(CURLUPART_SCHEME, 0, scheme) || !component(CURLUPART_HOST, CURLU_URLDECODE, components.hostName)) {
        SetLastError(ERROR_WINHTTP_INVALID_URL);
    } else if (scheme != "http" && scheme != "https" && scheme != "ftp") {
        SetLastError(ERROR_WINHTTP_UNRECOGNIZED_SCHEME);
    } else {
        components.nScheme = scheme == "http"    ? INTERNET_SCHEME_HTTP
                             : scheme == "https" ? INTERNET_SCHEME_HTTPS
                                                 : INTERNET_SCHEME_FTP;
        // A URL without a port fails here and gets the usual port of its scheme.
        if (!component(CURLUPART_PORT, 0, port))
            port = scheme == "http" ? "80" : scheme == "https" ? "443" : "21";
        components.nPort = static_cast<WORD>(std::strtoul(port.c_str(), nullptr, 10));
        component(CURLUPART_PATH, 0, components.urlPath);
        if (component(CURLUPART_QUERY, 0, query))
            components.extraInfo = "?" + query;
        if (component(CURLUPART_FRAGMENT, 0, fragment))
            components.extraInfo += "#" + fragment;
        // The host is passed on without brackets, "[::1]" as "::1"; Start puts them back.
        if (components.hostName.size() > 1 && components.hostName.front() == '[' && components.hostName.back() == ']')
            components.hostName = components.hostName.substr(1, components.hostName.size() - 2);
        result = TRUE;
    }
    // Success and both refusals meet here, so the parser is released on each of them.
    Curl().url_cleanup(parsed);
    return result;
}
