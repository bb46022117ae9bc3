// Entry point of zirboSupportLauncher: the launcher's application object on
// the wx host, or, where no display is there, on the console host (its
// messages go to the standard error, and it asks nothing).
#include "launcher/SupportLauncherApp.h"
#include "platform/ui/ConsoleHost.h"
#include "platform/ui/Host.h"
#include "platform/wx/WxHost.h"

#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    CSupportLauncherApp app;
    app.SetCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    const bool display = WxInitialize(toolkitArgc, toolkitArgv);
    int exitCode = 0;
    {
        std::unique_ptr<Host> host;
        if (display)
            host = std::make_unique<CWxHost>();
        else
            host = std::make_unique<CConsoleHost>();
        SetHost(host.get());
        exitCode = AfxWinMain(app);
        SetHost(nullptr);
    }
    if (display)
        WxShutdown();
    return exitCode;
}
