// CSupportLauncherApp: the program zirboSupportLauncher. It starts the
// remote-support program it carries (EmbeddedProgram.h) for a session with
// the zirbo hotline: after the user's consent it writes the program into a
// private folder of the user, starts it held, makes it and every process it
// starts one job and waits until all of them have ended. Only one launcher
// runs at a time; a second start asks the first one to bring its consent
// dialog to the front.
//
// All work happens in InitInstance, which always returns FALSE, so the
// program ends when it returns (no message loop runs).
//
// The command line: "/Silent" anywhere in it (case-sensitive) skips the
// consent question, but only when the main program has left its hand-over
// note right before (the user consented there); without the note the
// launcher asks itself. No other argument is read.
#pragma once

#include "platform/os/InstanceChannel.h"
#include "platform/os/NamedObject.h"
#include "platform/ui/WinApp.h"

#include <atomic>
#include <string>

// The launcher's single-instance marker, which the main program probes, and
// the name of its hand-over note and activation channel.
inline constexpr const char* SUPPORT_LAUNCHER_MUTEX =
    "zirboSupportLauncher_{92FD7084-DDD0-4e5e-B793-FEF13CDD6C80}_LimitSingleInstance";
// The program's file in the launcher's private folder ("zirbo").
inline constexpr const char* SUPPORT_TOOL_FOLDER = "zirbo";
inline constexpr const char* SUPPORT_TOOL_FILE = "zirboFernwartung";
// How long the main program's consent counts, in seconds.
inline constexpr int SUPPORT_CONSENT_SECONDS = 60;

class CSupportLauncherApp : public CWinApp {
public:
    CSupportLauncherApp();
    BOOL InitInstance() override;

private:
    // The named steps of a start.
    BOOL IsAnotherLauncherRunning();
    void ActivateRunningLauncher();
    BOOL HasConsent();
    BOOL BringConsentToFront();
    BOOL WriteTool(const std::string& path, int& programFd);
    BOOL RunTool(const std::string& path, int programFd);
    BOOL End(const char* error = nullptr);

    CNamedMutex m_mutex;
    CActivationListener m_listener;
    std::atomic<bool> m_consentShown{false};
};
