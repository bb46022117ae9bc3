// Entry point of the program zirbo: the application object with its document
// and main view on the wx host.
#include "app/QDLohnApp.h"
#include "document/MainDocTemplate.h"
#include "online/OnlineServicesModule.h"
#include "payroll/FollowUpServices.h"
#include "platform/registry/Folders.h"
#include "platform/res/Resource.h"
#include "platform/ui/Host.h"
#include "platform/wx/WxHost.h"
#include "reports/all/ProgramView.h"
#include "util/AppLog.h"

#include <cstddef>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    // What the setup writes on an installation: the installation folders.
    EnsureInstallationValues();

    CQDLohnApp app;
    app.SetCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    app.SetDocTemplate(std::make_unique<CMainDocTemplate>(nullptr, MakeMainView));
    // The checks after an open recalculate payroll records and look up tax
    // offices through the layers above the document.
    RegisterFollowUpServices();
    // The update check runs in the online services.
    app.SetOnlineServicesFactory([](CTaskModuleRegistry* registry, std::function<void()> wake) {
        return std::make_unique<COnlineServicesModule>(registry, std::move(wake));
    });

    // A failed check inside the toolkit is the program's fault, not the
    // user's: it goes to the log, never onto the screen.
    SetToolkitAssertionLog([](const std::string& text) { GetAppLog().Error("CWxHost: %s", text.c_str()); });

    // The program's arguments are its own; the toolkit gets none of them.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    if (!WxInitialize(toolkitArgc, toolkitArgv)) {
        std::fprintf(stderr, "zirbo: Es ist keine grafische Anzeige verfügbar.\n");
        return 1;
    }
    int exitCode = 0;
    {
        CWxHost host;
        const unsigned char* icon = nullptr;
        std::size_t iconSize = 0;
        if (FindLinkedResource("ICON", 128, icon, iconSize))
            host.SetProgramIcon(icon, iconSize);
        SetHost(&host);
        exitCode = AfxWinMain(app);
        SetHost(nullptr);
    }
    WxShutdown();
    return exitCode;
}
