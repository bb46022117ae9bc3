// The state machine of one HTTP request, driven by a scripted client: each
// case feeds a sequence of status notifications and the client's answers
// (status codes, content length, blocks, failures) and checks where the
// request ends, with which status, body and certificate flag, and what it
// asked of the client. Then the time limit on an injected clock, and the
// request headers.
#include "online/InternetRequest.h"
#include "tests/online/FakeClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace {

// Answers the calls of the request as the case says and records them.
class CScriptedTransport : public CHttpTransport {
public:
    std::deque<DWORD> statusCodes{200};
    std::optional<DWORD> contentLength;
    std::deque<std::string> blocks;
    std::deque<DWORD> dataErrors;  // per QueryDataAvailable: 0 started, else the failure
    std::vector<std::string> calls;

    HINTERNET Open(const std::string&, DWORD, DWORD) override { return Next(); }
    WINHTTP_STATUS_CALLBACK SetStatusCallback(HINTERNET, WINHTTP_STATUS_CALLBACK, DWORD) override { return nullptr; }
    BOOL SetOption(HINTERNET, DWORD option, const void* buffer, DWORD length) override
    {
        if (option != WINHTTP_OPTION_CONTEXT_VALUE) {
            DWORD value = 0;
            std::memcpy(&value, buffer, sizeof value);
            calls.push_back("SetOption " + std::to_string(option) + " " + std::to_string(value));
        }
        return TRUE;
    }
    HINTERNET Connect(HINTERNET, const std::string& host, WORD port) override
    {
        calls.push_back("Connect " + host + ":" + std::to_string(port));
        return Next();
    }
    HINTERNET OpenRequest(HINTERNET, const std::string& verb, const std::string& object, DWORD flags) override
    {
        calls.push_back("OpenRequest " + verb + " " + object + ((flags & WINHTTP_FLAG_SECURE) ? " secure" : "") +
                        ((flags & WINHTTP_FLAG_REFRESH) ? " refresh" : ""));
        return Next();
    }
    BOOL SendRequest(HINTERNET, const std::string&, const std::string&) override
    {
        calls.push_back("SendRequest");
        SetLastError(ERROR_IO_PENDING);
        return FALSE;  // started, as an asynchronous client says it
    }
    BOOL ReceiveResponse(HINTERNET) override { return TRUE; }
    BOOL QueryHeaders(HINTERNET, DWORD level, DWORD& value) override
    {
        if ((level & ~WINHTTP_QUERY_FLAG_NUMBER) == WINHTTP_QUERY_STATUS_CODE) {
            value = statusCodes.front();
            if (statusCodes.size() > 1)
                statusCodes.pop_front();
            return TRUE;
        }
        if (!contentLength) {
            SetLastError(ERROR_WINHTTP_HEADER_NOT_FOUND);
            return FALSE;
        }
        value = *contentLength;
        return TRUE;
    }
    BOOL QueryDataAvailable(HINTERNET) override
    {
        const DWORD error = dataErrors.empty() ? 0 : dataErrors.front();
        if (!dataErrors.empty())
            dataErrors.pop_front();
        SetLastError(error);
        return error == 0;
    }
    BOOL ReadData(HINTERNET, void* buffer, DWORD size) override
    {
        calls.push_back("ReadData " + std::to_string(size));
        const std::string block = blocks.empty() ? std::string() : blocks.front();
        if (!blocks.empty())
            blocks.pop_front();
        std::memcpy(buffer, block.data(), std::min<size_t>(size, block.size()));
        return TRUE;
    }
    BOOL SetCredentials(HINTERNET, DWORD, DWORD, const std::string& user, const std::string&) override
    {
        calls.push_back("SetCredentials " + user);
        return TRUE;
    }
    BOOL CloseHandle(HINTERNET) override { return TRUE; }

    size_t Count(const std::string& prefix) const
    {
        size_t n = 0;
        for (const std::string& call : calls)
            n += call.rfind(prefix, 0) == 0;
        return n;
    }

private:
    HINTERNET Next() { return reinterpret_cast<HINTERNET>(static_cast<uintptr_t>(0x1000 + 0x10 * ++m_handles)); }
    int m_handles = 0;
};

struct Note {
    DWORD status;
    std::string information;
};

Note N(DWORD status)
{
    return {status, {}};
}
Note Dword(DWORD status, DWORD value)
{
    return {status, std::string(reinterpret_cast<const char*>(&value), sizeof value)};
}
Note Available(DWORD bytes)
{
    return Dword(WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE, bytes);
}
Note Read(DWORD bytes)
{
    return {WINHTTP_CALLBACK_STATUS_READ_COMPLETE, std::string(bytes, 'x')};
}
Note Error(DWORD api, DWORD error)
{
    const WINHTTP_ASYNC_RESULT result{api, error};
    return {WINHTTP_CALLBACK_STATUS_REQUEST_ERROR, std::string(reinterpret_cast<const char*>(&result), sizeof result)};
}

const Note kCreated = N(WINHTTP_CALLBACK_STATUS_HANDLE_CREATED);
const Note kSent = N(WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE);
const Note kHeaders = N(WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE);
const Note kClosing = N(WINHTTP_CALLBACK_STATUS_CLOSING_CONNECTION);

INTERNETREQUESTINFO UpdateUrl()
{
    INTERNETREQUESTINFO info;
    EXPECT_TRUE(info.ParseUrl("https://update.test/latest-version/?version=37000"));
    return info;
}

std::unique_ptr<CInternetRequest> MakeRequest(CScriptedTransport& transport, const CTickClock& clock,
                                              const std::string& user = {}, const std::string& password = {},
                                              DWORD extraTimeoutMs = 0)
{
    static std::atomic<ULONGLONG> ids{1};
    return std::make_unique<CInternetRequest>(ids++, nullptr, transport, reinterpret_cast<HINTERNET>(0x10), UpdateUrl(),
                                              user, password, "", "Connection: close", FALSE, extraTimeoutMs, clock);
}

void Feed(CInternetRequest& request, const std::vector<Note>& notes)
{
    for (const Note& note : notes)
        request.PushCallbackData(INTERNETCALLBACKDATA(nullptr, note.status,
                                                      note.information.empty() ? nullptr : note.information.data(),
                                                      static_cast<DWORD>(note.information.size())));
}

TEST(InternetRequestTest, NotificationSequencesEndInTheirStates)
{
    struct Case {
        const char* what;
        std::deque<DWORD> statusCodes;
        std::optional<DWORD> contentLength;
        std::deque<std::string> blocks;
        std::deque<DWORD> dataErrors;
        bool credentials;
        std::vector<Note> notes;
        int state;
        DWORD status;
        std::string body;
        bool certificateError;
        size_t sends;
    };
    constexpr int READY = CInternetRequest::READY_STATE;
    constexpr int ERROR = CInternetRequest::ERROR_STATE;
    const DWORD kCancelled = ERROR_WINHTTP_OPERATION_CANCELLED;
    // clang-format off
    const Case cases[] = {
        {"a length ends the body without a zero notification", {200}, 5, {"hallo"}, {}, false,
         {kCreated, kCreated, kSent, kHeaders, Available(5), Read(5)}, READY, 200, "hallo", false, 1},
        {"without a length the body ends at zero bytes available", {200}, {}, {"hal", "lo"}, {}, false,
         {kCreated, kCreated, kSent, kHeaders, Available(3), Read(3), Available(2), Read(2), Available(0)},
         READY, 200, "hallo", false, 1},
        {"a block beyond the length is kept whole", {200}, 3, {"hallo"}, {}, false,
         {kCreated, kCreated, kSent, kHeaders, Available(5), Read(5)}, READY, 200, "hallo", false, 1},
        {"an empty body with length 0 ends at the first zero", {200}, 0, {}, {}, false,
         {kCreated, kCreated, kSent, kHeaders, Available(0)}, READY, 200, "", false, 1},
        {"notifications a waiting state does not expect are skipped", {200}, {}, {"ok"}, {}, false,
         {kCreated, kCreated, N(WINHTTP_CALLBACK_STATUS_RESOLVING_NAME), kSent,
          N(WINHTTP_CALLBACK_STATUS_RESPONSE_RECEIVED), kHeaders, kClosing, Available(2), kClosing, Read(2),
          Available(0)},
         READY, 200, "ok", false, 1},
        {"a first 401 with credentials is sent once more, a second one ends it", {401, 401}, 4, {"nein"}, {}, true,
         {kCreated, kCreated, kSent, kHeaders, kSent, kHeaders, Available(4), Read(4)}, READY, 401, "nein", false,
         2},
        {"a 401 answered with credentials", {401, 200}, 2, {"ja"}, {}, true,
         {kCreated, kCreated, kSent, kHeaders, kSent, kHeaders, Available(2), Read(2)}, READY, 200, "ja", false, 2},
        {"a 401 without credentials ends it", {401}, 0, {}, {}, false,
         {kCreated, kCreated, kSent, kHeaders, Available(0)}, READY, 401, "", false, 1},
        {"the connection closing while waiting for data ends it with the body so far", {200}, {}, {"abc"},
         {0, ERROR_IO_PENDING}, false, {kCreated, kCreated, kSent, kHeaders, Available(3), Read(3), kClosing},
         READY, 200, "abc", false, 1},
        {"cancelled after some body: ready", {200}, {}, {"abc"}, {0, kCancelled}, false,
         {kCreated, kCreated, kSent, kHeaders, Available(3), Read(3)}, READY, 200, "abc", false, 1},
        {"cancelled before any body: failed", {200}, {}, {}, {kCancelled}, false,
         {kCreated, kCreated, kSent, kHeaders}, ERROR, 200, "", false, 1},
        {"a certificate error fails the send and is not retried", {200}, {}, {}, {}, false,
         {kCreated, kCreated, Error(API_SEND_REQUEST, ERROR_WINHTTP_SECURE_INVALID_CA)}, ERROR, 0, "", true, 1},
        {"an error reported for another call fails without its code", {200}, {}, {}, {}, false,
         {kCreated, kCreated, Error(API_READ_DATA, ERROR_WINHTTP_SECURE_INVALID_CA)}, ERROR, 0, "", false, 1},
        {"a short error notification fails", {200}, {}, {}, {}, false,
         {kCreated, kCreated, Dword(WINHTTP_CALLBACK_STATUS_REQUEST_ERROR, API_SEND_REQUEST)}, ERROR, 0, "", false, 1},
        {"a read error keeps status and body so far", {200}, {}, {"ab"}, {}, false,
         {kCreated, kCreated, kSent, kHeaders, Available(2), Read(2), Available(9),
          Error(API_READ_DATA, ERROR_WINHTTP_CONNECTION_ERROR)},
         ERROR, 200, "ab", false, 1},
        {"an unexpected notification while connecting fails", {200}, {}, {}, {}, false, {kSent}, ERROR, 0, "",
         false, 0},
        {"a data notification that is not 4 bytes long fails", {200}, {}, {}, {}, false,
         {kCreated, kCreated, kSent, kHeaders, {WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE, "12345678"}}, ERROR, 200, "",
         false, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CScriptedTransport transport;
        transport.statusCodes = c.statusCodes;
        transport.contentLength = c.contentLength;
        transport.blocks = c.blocks;
        transport.dataErrors = c.dataErrors;
        CFakeClock clock;
        auto request = MakeRequest(transport, clock, c.credentials ? "anna" : "", c.credentials ? "geheim" : "");
        Feed(*request, c.notes);
        EXPECT_FALSE(request->Process());  // it ended in this call
        EXPECT_EQ(request->GetState(), c.state);
        EXPECT_EQ(request->IsRunning(), FALSE);
        EXPECT_EQ(request->GetStatusCode(), c.status);
        EXPECT_EQ(request->GetResponseBody(), c.body);
        EXPECT_EQ(request->IsCertificateError() != FALSE, c.certificateError);
        EXPECT_EQ(transport.Count("SendRequest"), c.sends);
        EXPECT_EQ(transport.Count("SetCredentials"), c.sends == 2 ? 1u : 0u);
    }
}

TEST(InternetRequestTest, TheRequestGoesToTheUrlsHostPathAndQuery)
{
    CScriptedTransport transport;
    CFakeClock clock;
    auto request = MakeRequest(transport, clock);
    Feed(*request, {kCreated, kCreated});
    EXPECT_TRUE(request->Process());  // waits for the send
    EXPECT_EQ(transport.calls, (std::vector<std::string>{
                                   "Connect update.test:443",
                                   "OpenRequest GET /latest-version/?version=37000 secure refresh", "SendRequest"}));
    EXPECT_EQ(request->GetState(), CInternetRequest::REQUEST_SENDING);
}

TEST(InternetRequestTest, AStateThatLastsBeyondTheLimitFailsTheRequest)
{
    struct Case {
        DWORD extraTimeoutMs;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {0, {}},
        {30000, {"SetOption 6 30000", "SetOption 7 30000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extraTimeoutMs);
        CScriptedTransport transport;
        CFakeClock clock;
        auto request = MakeRequest(transport, clock, "", "", c.extraTimeoutMs);
        Feed(*request, {kCreated, kCreated});
        ASSERT_TRUE(request->Process());
        std::vector<std::string> options;
        for (const std::string& call : transport.calls)
            if (call.rfind("SetOption", 0) == 0)
                options.push_back(call);
        EXPECT_EQ(options, c.options);

        const ULONGLONG limit = CInternetRequest::kStateTimeoutMs + c.extraTimeoutMs;
        clock.Advance(limit - 1000);
        Feed(*request, {N(WINHTTP_CALLBACK_STATUS_RESOLVING_NAME)});  // skipped: no change of state
        ASSERT_TRUE(request->Process());
        clock.Advance(1000);
        EXPECT_TRUE(request->CheckTimeout());
        clock.Advance(1);
        EXPECT_FALSE(request->CheckTimeout());
        EXPECT_EQ(request->GetState(), CInternetRequest::ERROR_STATE);
        EXPECT_FALSE(request->IsCertificateError());
        // An ended request left alone fails again after the next limit.
        clock.Advance(limit + 1);
        EXPECT_FALSE(request->CheckTimeout());
    }
}

TEST(InternetRequestTest, ACertificateErrorOfOneRequestDoesNotMarkTheNextOnesFailure)
{
    CScriptedTransport transport;
    CFakeClock clock;
    auto first = MakeRequest(transport, clock);
    Feed(*first, {kCreated, kCreated, Error(API_SEND_REQUEST, ERROR_WINHTTP_SECURE_CERT_DATE_INVALID)});
    EXPECT_FALSE(first->Process());
    EXPECT_TRUE(first->IsCertificateError());
    // The same thread fails the next request by its time limit.
    auto second = MakeRequest(transport, clock);
    Feed(*second, {kCreated});
    ASSERT_TRUE(second->Process());
    clock.Advance(CInternetRequest::kStateTimeoutMs + 1);
    EXPECT_FALSE(second->CheckTimeout());
    EXPECT_TRUE(second->IsError());
    EXPECT_FALSE(second->IsCertificateError());
}

TEST(InternetRequestTest, BasicAuthenticationComesFirstInTheHeaders)
{
    CScriptedTransport transport;
    CFakeClock clock;
    const CInternetRequest request(7, nullptr, transport, nullptr, UpdateUrl(), "Aladdin", "open sesame", "",
                                   "Connection: close", TRUE, 0, clock);
    EXPECT_EQ(request.GetExtraHeaders(), "Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\nConnection: close");
    const CInternetRequest plain(8, nullptr, transport, nullptr, UpdateUrl(), "", "", "", "", FALSE, 0, clock);
    EXPECT_EQ(plain.GetExtraHeaders(), "");
}

TEST(InternetRequestTest, NamesOfStatesAndNotifications)
{
    EXPECT_STREQ(CInternetRequest::GetStateName(CInternetRequest::DATA_READ), "DATA_AVAILABLE");
    EXPECT_STREQ(CInternetRequest::GetStateName(13), "UNKNOWN_STATE");
    EXPECT_EQ(CInternetRequest::GetStatusName(WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE),
              "WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE");
    EXPECT_EQ(CInternetRequest::GetStatusName(0x3), "Unbekannt (3)");
}

}  // namespace
