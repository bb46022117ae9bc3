// CMainView: the tools of the menu "Extras" that start other programs (the
// calculator, the remote-support launcher), the daily update check, and the
// printouts of the quick print one after the other.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "app/SingleInstance.h"
#include "platform/os/InstanceChannel.h"
#include "platform/os/Spawn.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Host.h"
#include "platform/ui/MessageQueue.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "util/OutsideProgram.h"
#include "util/Process.h"
#include "util/ProgressGuard.h"

#include <cerrno>

namespace {

// The remote-support launcher: its program beside ours and its
// single-instance marker, under whose name it also takes our consent and
// hears the request to come to the front.
constexpr const char* kLauncherProgram = "zirboSupportLauncher";
constexpr const char* kLauncherMarker = "zirboSupportLauncher_{92FD7084-DDD0-4e5e-B793-FEF13CDD6C80}"
                                        "_LimitSingleInstance";
constexpr DWORD kLauncherAnswerMs = 3000;
constexpr const char* kRemoteSupportTitle = "zirbo Hotline Remote-Unterstützung";
// The installation's values shown in the consent: the hotline's telephone
// number and the maker's page on data protection.
constexpr const char* kHotlinePhoneValue = "HotlineTelefon";
constexpr const char* kDataProtectionValue = "DatenschutzAdresse";

// The pause between two looks at a printout of the quick print that is
// still shown.
constexpr DWORD kQuickPrintPauseMs = 5;

constexpr int ID_CONSENT_YES = 1;
constexpr int ID_CONSENT_NO = 2;

std::string InstallationValue(const char* name)
{
    std::string value;
    CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, name, value);
    return value;
}

// The consent before a remote-maintenance session; TRUE for the first
// command link.
BOOL AskRemoteSupportConsent()
{
    const std::string phone = InstallationValue(kHotlinePhoneValue);
    const std::string page = InstallationValue(kDataProtectionValue);
    TaskDialogDesc desc;
    desc.windowTitle = kRemoteSupportTitle;
    desc.mainInstruction = "Einrichten einer Fernwartungssitzung mit der zirbo Hotline";
    desc.mainIcon = MB_ICONINFORMATION;
    desc.width = 250;
    desc.content = "Mit dieser Funktion wird eine Fernwartungsverbindung mit der zirbo Hotline "
                   "aufgebaut.\n\nBitte rufen Sie vorher die zirbo Hotline an" +
                   (phone.empty() ? std::string() : " (Telefon " + phone + ")") +
                   ", damit die Verbindungsdaten vereinbart werden können.";
    if (!page.empty()) {
        desc.footer = "Informationen zu Datenschutz, Datensicherheit und den übertragenen Daten finden Sie auf der "
                      "<a href=\"" +
                      page + "\">Seite des Herstellers</a>.";
        desc.onLink = [](const std::string& address) { CMainView::OpenWebLink(address); };
    }
    desc.commandLinks = true;
    desc.buttons = {{ID_CONSENT_YES, "Ja, den Verbindungsaufbau starten"},
                    {ID_CONSENT_NO, "Nein, keine Verbindung aufbauen"}};
    desc.defaultButton = ID_CONSENT_YES;
    return GetHost().TaskDialog(AfxGetMainWnd(), desc).button == ID_CONSENT_YES;
}

}  // namespace

void CMainView::OnCalculator()
{
    std::string reason;
    if (!StartCalculator(reason))
        MessageBoxF(MB_ICONERROR, "%s\n\n%s", "Rechner (CALC.EXE) konnte nicht gestartet werden!", reason.c_str());
}

void CMainView::OnCheckForUpdates()
{
    if (CQDLohnApp* app = GetQDLohnApp())
        app->CheckForUpdates();
}

void CMainView::OnAutoUpdateCheck()
{
    if (CQDLohnApp* app = GetQDLohnApp())
        app->StartAutoUpdateCheck();
}

void CMainView::OnStartRemoteSupport()
{
    // A running launcher is asked to bring its consent dialog to the front;
    // during a session it has none.
    const CSingleInstanceMutex launcher(kLauncherMarker, TRUE);
    if (launcher.IsAnotherInstanceRunning()) {
        if (!RequestActivation(kLauncherMarker, kLauncherAnswerMs))
            MessageBoxF(MB_ICONERROR, "Es läuft bereits eine Fernwartungs-Instanz, aber diese konnte nicht aktiviert "
                                      "werden! Bitte versuchen Sie es in ein paar Sekunden erneut.");
        return;
    }
    const std::string program = CombinePath(GetModuleFolder(), kLauncherProgram);
    if (FindProgram(program).empty()) {
        MessageBoxF(MB_ICONERROR,
                    "Die Fernwartung ist nicht installiert: das Programm '%s' fehlt.\n\nBitte wenden "
                    "Sie sich an die zirbo Hotline.",
                    program.c_str());
        return;
    }
    if (!AskRemoteSupportConsent())
        return;
    // The user consented here: the launcher does not ask again.
    LeaveHandOverNote(kLauncherMarker);
    CProcess process;
    if (!process.CreateArgs({program, "/Silent"})) {
        TakeHandOverNote(kLauncherMarker, 0);  // nobody else is to find the consent
        MessageBoxF(MB_ICONERROR, "%s\n\n%s", "Die Fernwartung konnte nicht gestartet werden!",
                    process.GetErrorText().c_str());
    }
}

BOOL CMainView::OpenWebLink(const std::string& address)
{
    // The address is a setting: it opens only as a web page, never as a
    // program or a local file.
    if (!IsWebAddress(address)) {
        MessageBoxF(MB_ICONERROR,
                    "Die Adresse '%s' wird nicht geöffnet: es können nur Web-Adressen (http oder "
                    "https) geöffnet werden!",
                    address.c_str());
        return FALSE;
    }
    std::string reason;
    if (OpenWebAddress(address, reason))
        return TRUE;
    MessageBoxF(MB_ICONERROR, "Beim Öffnen der URL '%s' ist der Fehler 0x%08X aufgetreten!", address.c_str(),
                static_cast<unsigned>(errno));
    return FALSE;
}

void CMainView::RunQuickPrintCommand(UINT nId)
{
    // As chosen from the menu: the command's own refusal and selection list.
    if (CWnd* frame = AfxGetMainWnd())
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nId), 0), 0);
    // The preview takes the user's input meanwhile; the program's end stops
    // the waiting.
    while (IsReportRunning() && !CMessageQueue::Get().IsQuitPosted()) {
        PumpWaitingMessages();
        GetHost().WaitForUser(kQuickPrintPauseMs);
    }
}
