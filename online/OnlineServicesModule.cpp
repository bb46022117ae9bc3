/*
 * Runs update checks on a thread of their own. RequestUpdateCheck queues a kind, RunLoop picks it
 * up and starts the request through the internet module, and the finished request comes back to
 * the same loop, which parses the reply and queues a result for the user interface.
 * m_nOutstandingRequest ties the steps together: 0 becomes 1 when a check is queued and then the
 * request's id once it has started. ThreadProc has to bring up the transport and the internet
 * module before the loop can run.
 */
#include "online/OnlineServicesModule.h"

#include "online/InternetModule.h"
#include "online/SimpleXMLParser.h"
#include "platform/http/CurlTransport.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "util/AppLog.h"
#include "values/FormatSafe.h"

namespace {

std::string InstallationValue(const char* name)
{
    std::string value;
    CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, name, value);
    return value;
}

// The text of a node, empty without one.
std::string TextOf(const CSimpleXMLParser::CNode* node)
{
    return node ? node->GetText() : std::string();
}

}  // namespace

COnlineServicesModule::COnlineServicesModule(CTaskModuleRegistry* registry, std::function<void()> wake)
    : COnlineServices(registry, "OnlineServicesModule", FALSE), m_wake(std::move(wake))
{
}

COnlineServicesModule::~COnlineServicesModule()
{
    // Covers the early exits of ThreadProc, which leave the module in place; after a normal run
    // the pointer is already empty and this does nothing.
    ReleaseInternetModule();
}

void COnlineServicesModule::RequestUpdateCheck(BOOL manual)
{
    // Cleared even when a check is already outstanding, so a request made after SetDiscard lets
    // the running check deliver its result after all.
    m_bDiscard = false;
    ULONGLONG idle = 0;
    // Just the step from 0 to 1 queues a check. A second call finds 1 or an id and adds nothing,
    // so a manual request during an automatic check is answered by that check.
    if (m_nOutstandingRequest.compare_exchange_strong(idle, 1))
        m_requests.Push(manual ? kUpdateCheckManual : kUpdateCheckAutomatic);
}

// ---- the module's thread -----------------------------------------------------------------------------

int COnlineServicesModule::ThreadProc()
{
    try {
        // The internet module is constructed with a reference to the transport, so the transport
        // has to exist first.
        m_pTransport = std::make_unique<CCurlHttpTransport>(InstallationValue(kUpdateAuthoritiesValue));
        m_pInternetModule =
            std::make_unique<CInternetModule>(GetRegistry(), *m_pTransport, WINHTTP_ACCESS_TYPE_NO_PROXY, "", "");
    } catch (...) {
        return -1;
    }
    if (!m_pInternetModule->InitModule())
        return -1;
    const DWORD ready =
        WaitForEvents({m_pInternetModule->GetReadyEvent(), m_pInternetModule->GetThreadHandle(), GetStopEvent()},
                      kReadyTimeoutMs);
    // Index 0 is the ready event; an internet thread that has ended, a stop request and the
    // time-out all give up with -1.
    if (ready != WAIT_OBJECT_0)
        return -1;
    RunLoop();
    ReleaseInternetModule();
    return 0;
}

void COnlineServicesModule::RunLoop()
{
    m_bRunning = true;
    for (;;) {
        // The position in this list selects the branch: 0 sends a check, 1 completes one, and a
        // stop of either module or a failed wait leaves the loop.
        const DWORD woken = WaitForEvents({m_requests.GetEvent(), m_pInternetModule->GetFinishedEvent(),
                                           m_pInternetModule->GetStopEvent(), GetStopEvent()},
                                          INFINITE);
        if (woken == WAIT_OBJECT_0) {
            int kind = 0;
            if (m_requests.Pop(kind))
                SendUpdateCheckRequest(kind);
        } else if (woken == WAIT_OBJECT_0 + 1) {
            if (const ULONGLONG id = m_pInternetModule->PopFinishedRequest())
                OnRequestCompleted(id);
        } else {
            break;
        }
    }
    m_bRunning = false;
}

std::string COnlineServicesModule::GetUpdateCheckUrl()
{
    // Looked up on each call and put into the URL as it stands, so a value such as host:8443
    // brings its port along.
    const std::string host = InstallationValue(kUpdateServerValue);
    if (host.empty())
        return {};
    const BOOL testMode = !InstallationValue(kUpdateTestModeValue).empty();
    return "https://" + host +
           FormatSafe("/latest-version/?version=%lu%s", static_cast<unsigned long>(kProgramVersionCode),
                      testMode ? "&Mode=Test" : "");
}

BOOL COnlineServicesModule::SendUpdateCheckRequest(int kind)
{
    if (kind != kUpdateCheckAutomatic && kind != kUpdateCheckManual)
        return FALSE;
    const std::string url = GetUpdateCheckUrl();
    ULONGLONG id = 0;
    CUpdateCheckResult result;
    result.nKind = kUpdateCheckResultKind;
    if (url.empty()) {
        result.strReason =
            FormatSafe("Es ist kein Update-Server eingestellt (Installationswert \"%s\")!", kUpdateServerValue);
        GetAppLog().Warning("COnlineServicesModule::SendUpdateCheckRequest %s", result.strReason.c_str());
    } else {
        id = m_pInternetModule->StartRequest(url, "", "", "", nullptr, FALSE, "", 0, kind == kUpdateCheckAutomatic);
    }
    // Stored before HandOver wakes the user interface, so that after a failed start it finds 0 and
    // can ask again. Completions are handled on this same thread, so even a fast reply is compared
    // only after its id is stored.
    m_nOutstandingRequest = id;
    // The check cannot be made: a failed result, so that a manual check
    // says so instead of ending without a word.
    if (id == 0)
        HandOver(result);
    return TRUE;
}

BOOL COnlineServicesModule::OnRequestCompleted(ULONGLONG id)
{
    // A finished request that is not the outstanding one is released and produces no result.
    if (id != m_nOutstandingRequest) {
        m_pInternetModule->ReleaseRequest(&id);
        return FALSE;
    }
    CUpdateCheckResult result;
    result.nKind = kUpdateCheckResultKind;
    DWORD status = 0;
    result.bResponse = m_pInternetModule->GetRequestResult(id, status, result.strBody);
    if (result.bResponse) {
        CSimpleXMLParser parser;
        // An empty body fails here as well but is not logged below; the result is still handed
        // over, with bParsed FALSE.
        result.bParsed = parser.LoadAndParse(result.strBody);
        if (result.bParsed)
            ReadReply(parser, result);
        else if (!result.strBody.empty())
            GetAppLog().Warning("COnlineServicesModule::OnRequestCompleted Die Antwort des Update-Servers ist "
                                "unbrauchbar: %s",
                                parser.GetError().c_str());
    }
    // ReleaseRequest takes a plain pointer, which the atomic cannot supply, so it works on a copy
    // and whatever it leaves there is stored back before the user interface is woken.
    ULONGLONG outstanding = m_nOutstandingRequest;
    m_pInternetModule->ReleaseRequest(&outstanding);
    m_nOutstandingRequest = outstanding;
    HandOver(result);
    return TRUE;
}

void COnlineServicesModule::HandOver(const CUpdateCheckResult& result)
{
    if (!m_bDiscard)
        m_results.Push(result);
    // One result uses up the flag. The wake call below follows for a dropped result too, and it
    // runs on the module's thread.
    m_bDiscard = false;
    if (m_wake)
        m_wake();
}

void COnlineServicesModule::ReadReply(const CSimpleXMLParser& parser, CUpdateCheckResult& result)
{
    // Each search starts behind the node found before it, so a Date placed ahead of VersionCode is
    // missed and reads as empty. A search behind a missing node starts at the top again. InfoURL
    // is searched from VersionNr and may therefore stand before or after the other three.
    const CSimpleXMLParser::CNode* versionNr = parser.FindNode("VersionNr");
    const CSimpleXMLParser::CNode* versionCode = parser.FindNextNode(versionNr, "VersionCode");
    const CSimpleXMLParser::CNode* date = parser.FindNextNode(versionCode, "Date");
    const CSimpleXMLParser::CNode* changes = parser.FindNextNode(date, "ChangesText");
    const CSimpleXMLParser::CNode* infoUrl = parser.FindNextNode(versionNr, "InfoURL");
    result.strVersionNr = TextOf(versionNr);
    result.strVersionCode = TextOf(versionCode);
    result.strDate = TextOf(date);
    result.strChangesText = TextOf(changes);
    result.strInfoURL = TextOf(infoUrl);
}

void COnlineServicesModule::ReleaseInternetModule()
{
    if (!m_pInternetModule)
        return;
    m_pInternetModule->StopModule();
    // An internet thread that did not end keeps its module and transport.
    if (m_pInternetModule->IsThreadAbandoned()) {
        // Gives up ownership without destroying anything, because the thread may still be using
        // both objects; the reset below then has nothing to delete.
        static_cast<void>(m_pInternetModule.release());
        static_cast<void>(m_pTransport.release());
    }
    m_pInternetModule.reset();
}
