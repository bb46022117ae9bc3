// COnlineServicesModule: the update check on its own thread. It owns the
// internet module (CInternetModule), builds the HTTPS request to the update
// host, parses the XML reply (CSimpleXMLParser) and hands the result to the
// user interface through the result queue, waking its message loop.
//
// Requests come from the user-interface thread through the request queue
// (kinds 3 automatic, 4 manual); while one check is outstanding no second
// is queued. The outstanding request (0 none, 1 queued, else the request's
// id), the discard flag and the running flag are read and written by both
// threads and are atomic.
//
// The installation (machine hive, "Software\Brindelwerk\zirbo") names the
// update host ("UpdateCheckServer", host and optional port; without it no
// check can be made and the log says so), optionally a file of further
// trusted certificate authorities ("UpdateCheckAuthorities", PEM), and the
// test mode ("UpdateCheckHost" not empty: the query asks for the test
// channel). The program itself names no server.
#pragma once

#include "app/OnlineServices.h"
#include "online/StopWatch.h"
#include "online/SyncQueue.h"

#include <atomic>
#include <functional>
#include <memory>

class CHttpTransport;
class CInternetModule;
class CSimpleXMLParser;

// The installation values of the update check.
inline constexpr const char* kUpdateServerValue = "UpdateCheckServer";
inline constexpr const char* kUpdateAuthoritiesValue = "UpdateCheckAuthorities";
inline constexpr const char* kUpdateTestModeValue = "UpdateCheckHost";

class COnlineServicesModule : public COnlineServices {
public:
    // The time the module waits for its internet module to be ready.
    static constexpr DWORD kReadyTimeoutMs = 15000;

    // wake: called after a result was queued (the user interface's loop
    // then takes it in idle time).
    COnlineServicesModule(CTaskModuleRegistry* registry, std::function<void()> wake);
    ~COnlineServicesModule() override;

    int ThreadProc() override;

    void RequestUpdateCheck(BOOL manual) override;
    ULONGLONG GetOutstandingRequest() const override { return m_nOutstandingRequest; }
    BOOL IsRunning() const override { return m_bRunning; }
    void SetDiscard() override { m_bDiscard = true; }
    BOOL PopResult(CUpdateCheckResult& result) override { return m_results.Pop(result); }
    BOOL IsResultQueueEmpty() override { return m_results.IsEmpty(); }

    // The values of the reply that the user interface compares, looked up
    // in the order VersionNr, VersionCode, Date, ChangesText, InfoURL.
    static void ReadReply(const CSimpleXMLParser& parser, CUpdateCheckResult& result);
    // The address of the check: "https://<host>/latest-version/?version=
    // 37000", with "&Mode=Test" in test mode; empty without a host.
    static std::string GetUpdateCheckUrl();

private:
    void RunLoop();
    BOOL SendUpdateCheckRequest(int kind);
    BOOL OnRequestCompleted(ULONGLONG id);
    void ReleaseInternetModule();
    // Queues the result (unless it is to be dropped) and wakes the user
    // interface.
    void HandOver(const CUpdateCheckResult& result);

    std::function<void()> m_wake;
    std::unique_ptr<CHttpTransport> m_pTransport;
    std::unique_ptr<CInternetModule> m_pInternetModule;
    std::atomic<bool> m_bRunning{false};
    CSyncQueue<int> m_requests;
    CSyncQueue<CUpdateCheckResult> m_results;
    std::atomic<ULONGLONG> m_nOutstandingRequest{0};
    std::atomic<bool> m_bDiscard{false};
};
