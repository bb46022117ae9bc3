// The HTTP request engine against a small HTTP and HTTPS server on the
// loopback interface: bodies with and without a length and chunked, a 401
// answered with credentials, a connection closed in the middle, a server
// that stalls beyond the time limit (on an injected clock), an untrusted
// certificate, what the requests carry, the refused URLs with their error
// codes, and the life of requests in the registry.
#include "online/InternetModule.h"
#include "online/InternetRequest.h"
#include "platform/http/CurlTransport.h"
#include "tests/online/FakeClock.h"
#include "tests/online/LoopbackServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>

namespace {

// Accepts any module and remembers nothing, so a CInternetModule can be constructed with a
// registry pointer without a program around it. As it holds no state, the modules of the last test
// can share one instance.
class CNoRegistry : public CTaskModuleRegistry {
public:
    BOOL AddTaskModule(CVKTTaskModule*) override { return TRUE; }
    BOOL UnregisterTaskModule(CVKTTaskModule*) override { return TRUE; }
};

constexpr const char* kPath = "/latest-version/?version=37000";
// The idle time before the engine's time-out scan, short for the tests.
constexpr DWORD kScanMs = 20;

// What Finish read from a request before releasing it. A request that never got an answer is
// expected to leave status 0 and an empty body, which the time-out test checks.
struct Outcome {
    bool failed = false;
    bool certificateError = false;
    DWORD status = 0;
    std::string body;
};

// The order of the members matters. The certificate needs the folder and the transport needs the
// certificate's file, so they are built in that order; the module comes last and is therefore
// destroyed first, while the transport, registry and clock it was given still exist.
class InternetModuleTest : public ::testing::Test {
protected:
    // The transport is given the file of this one certificate. Servers started with it are
    // accepted over HTTPS, and a server with another certificate must fail.
    InternetModuleTest()
        : certificate(CTestCertificate::Make(folder.Path().string(), "vertraut")),
          transport(certificate.certificateFile)
    {
    }

    // Starts an engine on the fixture's registry and fake clock and returns it once it reports
    // itself ready. The checks are EXPECT rather than ASSERT because ASSERT can only be used in a
    // function that returns void.
    std::unique_ptr<CInternetModule> StartModule(CHttpTransport& with)
    {
        auto module =
            std::make_unique<CInternetModule>(&registry, with, WINHTTP_ACCESS_TYPE_NO_PROXY, "", "", clock, kScanMs);
        EXPECT_TRUE(module->InitModule());
        EXPECT_EQ(module->GetReadyEvent()->Wait(60000), WAIT_OBJECT_0);
        return module;
    }
    void SetUp() override { module = StartModule(transport); }
    void TearDown() override { module->StopModule(); }

    // Waits until the request is finished, then takes its outcome and
    // releases it.
    Outcome Finish(CInternetModule& engine, ULONGLONG id, const std::function<void()>& meanwhile = {})
    {
        Outcome outcome;
        // The limit runs on the real steady clock, not on the fake one, so a callback that moves
        // the fake clock forward does not use up this waiting time.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        ULONGLONG finished = 0;
        while (finished != id && std::chrono::steady_clock::now() < limit) {
            // Runs before each wait, so at least once for an unfinished request and again after at
            // most 100 ms when no event comes.
            if (meanwhile)
                meanwhile();
            if (engine.GetFinishedEvent()->Wait(100) == WAIT_OBJECT_0) {
                // Empties the queue until it yields 0, since one event may stand for several
                // finished requests. Ids other than the awaited one are dropped, so two requests
                // of the same engine cannot be awaited one after the other with this method.
                while (ULONGLONG popped = engine.PopFinishedRequest())
                    if (popped == id)
                        finished = id;
            }
        }
        EXPECT_EQ(finished, id) << "the request did not finish";
        // Everything is read before the release, because afterwards the id is unknown: the result
        // call then returns FALSE and both failure queries answer TRUE.
        EXPECT_TRUE(engine.GetRequestResult(id, outcome.status, outcome.body));
        outcome.failed = engine.IsRequestFailed(id) != FALSE;
        outcome.certificateError = engine.IsRequestCertificateError(id) != FALSE;
        // Sets the id to 0 through the pointer. That is this method's own copy; the caller's
        // variable keeps its old value.
        engine.ReleaseRequest(&id);
        EXPECT_EQ(id, 0u);
        return outcome;
    }

    // Starts a request on the fixture's module and returns its id. The error code is not asked
    // for, so the refusal test calls StartRequest itself.
    ULONGLONG Get(const std::string& url, const std::string& user = {}, const std::string& password = {},
                  BOOL basicAuth = FALSE, const char* headers = nullptr)
    {
        return module->StartRequest(url, user, password, "", nullptr, basicAuth, headers, 0, FALSE);
    }

    CTempFolder folder;
    CTestCertificate certificate;
    CCurlHttpTransport transport;
    CNoRegistry registry;
    CFakeClock clock;
    std::unique_ptr<CInternetModule> module;
};

TEST_F(InternetModuleTest, BodiesWithAndWithoutLengthAndChunkedArriveWhole)
{
    const std::string reply = "<Update><VersionCode>37001</VersionCode></Update>";
    std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    // Cuts the reply into pieces of 7 bytes, each preceded by its size in hexadecimal. The reply
    // has 49 bytes, so this gives seven chunks, each sent as "7", a line end, the 7 bytes and
    // another line end.
    for (size_t at = 0; at < reply.size(); at += 7) {
        const std::string chunk = reply.substr(at, 7);
        char size[16];
        std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
        chunked += size + chunk + "\r\n";
    }
    // The chunk of size 0 marks the end of the body; without it the body would count as
    // incomplete.
    chunked += "0\r\n\r\n";
    struct Case {
        const char* what;
        bool secure;
        std::string answer;
    };
    const Case cases[] = {
        {"with a length over HTTPS", true, CLoopbackServer::Answer(200, reply)},
        {"without a length over HTTPS", true, CLoopbackServer::Answer(200, reply, false)},
        {"chunked over HTTPS", true, chunked},
        {"with a length over HTTP", false, CLoopbackServer::Answer(200, reply)},
        {"a large body without a length", true, CLoopbackServer::Answer(200, std::string(700000, 'z'), false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server for each case, so its list of requests starts empty and must hold exactly
        // one at the end. Without a certificate it speaks plain HTTP.
        CLoopbackServer server([&](const CReceivedRequest&) { return CServerAnswer{c.answer}; },
                               c.secure ? &certificate : nullptr);
        const Outcome outcome =
            Finish(*module, Get((c.secure ? "https://" : "http://") + server.HostAndPort() + kPath));
        EXPECT_FALSE(outcome.failed);
        EXPECT_EQ(outcome.status, 200u);
        // The expected body is what follows the blank line after the headers. For the chunked
        // answer that text still contains the sizes, so the comparison there is with the plain
        // reply.
        const size_t separator = c.answer.find("\r\n\r\n");
        if (c.answer != chunked)
            EXPECT_EQ(outcome.body, c.answer.substr(separator + 4));
        else
            EXPECT_EQ(outcome.body, reply);
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "GET");
        EXPECT_EQ(requests[0].target, kPath);
    }
}

TEST_F(InternetModuleTest, TheHeadersOfARequestFollowItsArguments)
{
    struct Case {
        const char* what;
        const char* headers;
        std::string user;
        BOOL basicAuth;
        std::string contentType;
        std::string connection;
        std::string authorization;
    };
    // Null and empty headers differ: only null brings the default content type. A user alone sends
    // no credentials, as this server never asks for them; with Basic authentication they go out
    // with the first request.
    const Case cases[] = {
        {"no headers, no user", nullptr, "", FALSE, "application/xml; charset=UTF-8", "close", ""},
        {"empty headers", "", "", FALSE, "", "close", ""},
        {"a user without Basic authentication", "X-Zweck: Test", "anna", FALSE, "", "", ""},
        {"Basic authentication", "X-Zweck: Test", "anna", TRUE, "", "close", "Basic YW5uYTpnZWhlaW0="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLoopbackServer server([](const CReceivedRequest&) { return CServerAnswer{CLoopbackServer::Answer(200, "")}; },
                               &certificate);
        Finish(*module, Get("https://" + server.HostAndPort() + kPath, c.user, c.user.empty() ? "" : "geheim",
                            c.basicAuth, c.headers));
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Header("content-type"), c.contentType);
        EXPECT_EQ(requests[0].Header("connection"), c.connection);
        EXPECT_EQ(requests[0].Header("authorization"), c.authorization);
        EXPECT_EQ(requests[0].Header("accept"), "*/*");
        EXPECT_EQ(requests[0].Header("cache-control"), "no-cache");
    }
}

TEST_F(InternetModuleTest, A401IsAnsweredOnceWithTheCredentials)
{
    const std::string expected = "Basic YW5uYTpnZWhlaW0=";  // anna:geheim
    CLoopbackServer server(
        [&](const CReceivedRequest& request) {
            // The answer depends only on the Authorization header, so the same server serves both
            // the right and the wrong password below.
            return CServerAnswer{request.Header("authorization") == expected
                                     ? CLoopbackServer::Answer(200, "willkommen")
                                     : CLoopbackServer::Answer(401, "wer bist du?", true,
                                                               "WWW-Authenticate: Basic realm=\"Update\"\r\n")};
        },
        &certificate);
    Outcome outcome = Finish(*module, Get("https://" + server.HostAndPort() + kPath, "anna", "geheim"));
    EXPECT_FALSE(outcome.failed);
    EXPECT_EQ(outcome.status, 200u);
    EXPECT_EQ(outcome.body, "willkommen");
    auto requests = server.Requests();
    // The first request goes out without credentials although they were given; only the challenge
    // brings them. The wrong password below also takes two requests, hence the total of four.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Header("authorization"), "");
    EXPECT_EQ(requests[1].Header("authorization"), expected);

    // Wrong credentials: the second 401 ends the request with its body.
    outcome = Finish(*module, Get("https://" + server.HostAndPort() + kPath, "anna", "falsch"));
    // A 401 is a complete HTTP answer, so the request counts as finished, not as failed; the
    // caller has to look at the status.
    EXPECT_FALSE(outcome.failed);
    EXPECT_EQ(outcome.status, 401u);
    EXPECT_EQ(outcome.body, "wer bist du?");
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(InternetModuleTest, AConnectionClosedInTheMiddleFailsWhenTheLengthWasAnnounced)
{
    struct Case {
        const char* what;
        std::string answer;
        bool failed;
    };
    // The first case keeps the headers of this answer, with their length of 100, but only 10 bytes
    // of the body: the cut lies at the start of the blank line plus 4 plus 10.
    const std::string whole = CLoopbackServer::Answer(200, std::string(100, 'a'));
    const Case cases[] = {
        {"announced 100 bytes, sent 10", whole.substr(0, whole.find("\r\n\r\n") + 4 + 10), true},
        {"no length: the close ends the body", CLoopbackServer::Answer(200, "0123456789", false), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLoopbackServer server([&](const CReceivedRequest&) { return CServerAnswer{c.answer}; }, &certificate);
        const Outcome outcome = Finish(*module, Get("https://" + server.HostAndPort() + kPath));
        EXPECT_EQ(outcome.failed, c.failed);
        EXPECT_FALSE(outcome.certificateError);
        EXPECT_EQ(outcome.status, 200u);
        EXPECT_EQ(outcome.body, c.answer.substr(c.answer.find("\r\n\r\n") + 4));  // what came, kept
    }
}

TEST_F(InternetModuleTest, AServerThatStallsBeyondTheLimitFailsTheRequest)
{
    CLoopbackServer server([](const CReceivedRequest&) { return CServerAnswer{"", false, true}; }, &certificate);
    const ULONGLONG id = Get("https://" + server.HostAndPort() + kPath);
    // The clock may move only once the server has the request, so that the limit strikes while the
    // answer is awaited and not while the connection is being set up.
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_TRUE(CInternetModule::IsValidRequest(id));
    EXPECT_FALSE(module->IsRequestFailed(id));
    // The clock moves past the limit; the engine's scan fails the request.
    const Outcome outcome = Finish(*module, id, [this] { clock.Advance(CInternetRequest::kStateTimeoutMs + 1); });
    EXPECT_TRUE(outcome.failed);
    EXPECT_FALSE(outcome.certificateError);
    EXPECT_EQ(outcome.status, 0u);
    EXPECT_EQ(outcome.body, "");
}

TEST_F(InternetModuleTest, AnUntrustedCertificateFailsWithTheCertificateFlagAndIsNotRetried)
{
    // Made in the same folder under another name, but the transport was given only the fixture's
    // certificate file.
    const CTestCertificate stranger = CTestCertificate::Make(folder.Path().string(), "fremd");
    CLoopbackServer server([](const CReceivedRequest&) { return CServerAnswer{CLoopbackServer::Answer(200, "x")}; },
                           &stranger);
    const Outcome outcome = Finish(*module, Get("https://" + server.HostAndPort() + kPath));
    EXPECT_TRUE(outcome.failed);
    EXPECT_TRUE(outcome.certificateError);
    EXPECT_EQ(outcome.status, 0u);
    // The connection ends during the TLS handshake, before any request is sent. The single
    // connection shows that no second attempt was made.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(server.Connections(), 1);

    // Nothing listening: a failure, but no certificate error.
    int port = 0;
    {
        // This server only supplies a port number. It is gone at the end of the block, so the
        // connection to that port is refused.
        CLoopbackServer gone([](const CReceivedRequest&) { return CServerAnswer{}; });
        port = gone.Port();
    }
    const Outcome refused = Finish(*module, Get("https://127.0.0.1:" + std::to_string(port) + kPath));
    EXPECT_TRUE(refused.failed);
    EXPECT_FALSE(refused.certificateError);
}

TEST_F(InternetModuleTest, URLsThatCannotBeRequestedAreRefusedWithTheirErrorCodes)
{
    struct Case {
        std::string url;
        std::string user;
        DWORD error;
    };
    // These are refused by StartRequest itself, with id 0 and the code in error, so no server is
    // needed. The last URL is valid; it is the user name over plain HTTP that is refused.
    const Case cases[] = {
        {"keine Adresse", "", kUrlDecodeError},
        {"gopher://update.test/", "", kUrlDecodeError},
        {"https://", "", kUrlDecodeError},
        {"ftp://update.test/latest-version/", "", kUrlSchemeError},
        {"http://127.0.0.1:8080/latest-version/", "anna", kCredentialsNeedHttpsError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        DWORD error = 0;
        EXPECT_EQ(module->StartRequest(c.url, c.user, "", "", &error, FALSE, nullptr, 0, FALSE), 0u);
        EXPECT_EQ(error, c.error);
    }
    // InitModule is not called on this module, so even a valid URL is refused.
    CInternetModule idle(&registry, transport, WINHTTP_ACCESS_TYPE_NO_PROXY, "", "");
    DWORD error = 0;
    EXPECT_EQ(idle.StartRequest("https://update.test/", "", "", "", &error, FALSE, nullptr, 0, FALSE), 0u);
    EXPECT_EQ(error, kNotInitialisedError);

    INTERNETREQUESTINFO info;
    // The port 443 follows from the scheme, as the URL names none. The query is split from the
    // path and keeps its question mark.
    ASSERT_TRUE(info.ParseUrl("https://update.test/latest-version/?version=37000&Mode=Test"));
    EXPECT_EQ(info.strHostName, "update.test");
    EXPECT_EQ(info.nPort, 443);
    EXPECT_EQ(info.strUrlPath, "/latest-version/");
    EXPECT_EQ(info.strExtraInfo, "?version=37000&Mode=Test");
    EXPECT_TRUE(info.bSecure);
    ASSERT_FALSE(info.ParseUrl("ftp://update.test/"));
    EXPECT_EQ(info.strError, "Es werden nur HTTP- oder HTTPS-URLs akzeptiert!");
    ASSERT_FALSE(info.ParseUrl("keine Adresse"));
    EXPECT_EQ(info.strError, "Fehler beim Dekodieren der URL aufgetreten!");
}

TEST_F(InternetModuleTest, RequestsLiveInTheRegistryUntilReleasedOrTheirModuleCloses)
{
    CLoopbackServer server([](const CReceivedRequest&) { return CServerAnswer{"", false, true}; }, &certificate);
    auto other = StartModule(transport);
    ULONGLONG mine = Get("https://" + server.HostAndPort() + kPath);
    ULONGLONG theirs =
        other->StartRequest("https://" + server.HostAndPort() + kPath, "", "", "", nullptr, FALSE, nullptr, 0, FALSE);
    ASSERT_NE(mine, 0u);
    ASSERT_NE(theirs, 0u);
    // Ids must differ between modules too, since IsValidRequest is static and finds a request by
    // its id alone.
    EXPECT_NE(mine, theirs);
    ASSERT_TRUE(server.WaitForRequests(2));
    DWORD status = 0;
    std::string body;
    EXPECT_FALSE(module->GetRequestResult(mine, status, body));  // still running

    // Stopping a module ends its own requests even while they are running, and leaves those of the
    // other module alone.
    other->StopModule();
    EXPECT_FALSE(CInternetModule::IsValidRequest(theirs));
    EXPECT_TRUE(CInternetModule::IsValidRequest(mine));

    // A notification for a request that is gone changes nothing.
    CInternetModule::InternetStatusCallback(nullptr, theirs, WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE, nullptr, 0);
    CInternetModule::InternetStatusCallback(nullptr, 0, WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE, nullptr, 0);

    ULONGLONG none = 0;
    module->ReleaseRequest(&none);
    EXPECT_EQ(none, 0u);
    // This request is still running; releasing it does not require that it has finished.
    module->ReleaseRequest(&mine);
    EXPECT_EQ(mine, 0u);
    EXPECT_TRUE(module->IsRequestFailed(theirs));  // unknown ids answer TRUE
    EXPECT_TRUE(module->IsRequestCertificateError(theirs));
    EXPECT_FALSE(module->GetRequestResult(theirs, status, body));
}

}  // namespace
