// zirboSetup: runs one set-up action of zirboInst (the library beside this
// program) from a terminal or an installation script. Messages go to the
// standard error; a question is asked on the terminal, and without one it
// takes its default answer (No where the set-up would risk data).
//
//   zirboSetup [--log <Datei>] <Aktion> [<Quellordner>]
//
// The checks CheckInst, CheckUpdInst, CheckUpdDeInst and CopyAppl (the
// latter with the folder of the update's files) end with 0 when the set-up
// may go on and 1 when it must stop. The installer actions FindDemo,
// CopyDemoDB and CopyRegUserData write their log to the file (else to the
// standard output), print the properties they set as "NAME=value" lines and
// end with 0. The driver itself ends with 2 when it is called wrongly (an
// unknown action, a missing source folder, an argument the action does not
// take) and when the log or the output could not be written, each with a
// message.
#include "platform/msi/MsiSession.h"
#include "platform/os/LibraryLoader.h"
#include "platform/os/Module.h"
#include "platform/ui/ConsoleHost.h"
#include "setup/SetupActions.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kLibrary = "libzirboInst.so";
const char* const kChecks[] = {"CheckInst", "CheckUpdInst", "CheckUpdDeInst", "CopyAppl"};
const char* const kInstallerActions[] = {"FindDemo", "CopyDemoDB", "CopyRegUserData"};

int Usage()
{
    std::fprintf(stderr, "Aufruf: zirboSetup [--log <Datei>] <Aktion> [<Quellordner>]\n"
                         "Aktionen: CheckInst, CheckUpdInst, CheckUpdDeInst, CopyAppl <Quellordner>,\n"
                         "          FindDemo, CopyDemoDB, CopyRegUserData\n");
    return 2;
}

bool IsOneOf(const std::string& name, const char* const* names, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (name == names[i])
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    int arg = 1;
    std::string logPath;
    if (arg + 1 < argc && std::strcmp(argv[arg], "--log") == 0) {
        logPath = argv[arg + 1];
        arg += 2;
    }
    if (arg >= argc)
        return Usage();
    const std::string action = argv[arg];
    const char* source = arg + 1 < argc ? argv[arg + 1] : "";
    const bool check = IsOneOf(action, kChecks, std::size(kChecks));
    if (!check && !IsOneOf(action, kInstallerActions, std::size(kInstallerActions)))
        return Usage();
    if (action == "CopyAppl" && !*source)
        return Usage();
    // Only CopyAppl takes an argument, its source folder.
    const int taken = action == "CopyAppl" ? 1 : 0;
    if (arg + 1 + taken < argc) {
        std::fprintf(stderr, "zirboSetup: Die Aktion '%s' nimmt das Argument '%s' nicht an.\n", action.c_str(),
                     argv[arg + 1 + taken]);
        return Usage();
    }

    std::string library = GetProgramPath();
    library = library.substr(0, library.rfind('/') + 1) + kLibrary;
    HMODULE module = LoadLibraryA(library.c_str());
    FARPROC entry = module ? GetProcAddress(module, action.c_str()) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "zirboSetup: Die Aktion '%s' ist in '%s' nicht zu finden.\n", action.c_str(),
                     library.c_str());
        return 2;
    }
    std::FILE* log = check || logPath.empty() ? stdout : std::fopen(logPath.c_str(), "a");
    if (!log) {
        std::fprintf(stderr, "zirboSetup: Das Protokoll '%s' kann nicht geschrieben werden.\n", logPath.c_str());
        return 2;
    }
    CConsoleHost host;
    if (FARPROC setHost = GetProcAddress(module, "SetInstHost"))
        reinterpret_cast<SetHostFunction>(setHost)(&host);
    int exitCode = 0;
    if (check) {
        exitCode = reinterpret_cast<SetupCheckFunction>(entry)(nullptr, 0, source, 0, 0) ? 0 : 1;
    } else {
        CMsiSession session(log);
        reinterpret_cast<InstallerActionFunction>(entry)(&session);
        // A log that could not be written (a full disk) is a failure of the
        // driver, not of the action.
        const bool written = log == stdout || (std::fflush(log) == 0 && std::ferror(log) == 0);
        if (log != stdout && (std::fclose(log) != 0 || !written)) {
            std::fprintf(stderr, "zirboSetup: Das Protokoll '%s' konnte nicht geschrieben werden.\n", logPath.c_str());
            exitCode = 2;
        }
        for (const auto& [name, value] : session.GetProperties())
            std::printf("%s=%s\n", name.c_str(), value.c_str());
    }
    if (FARPROC setHost = GetProcAddress(module, "SetInstHost"))
        reinterpret_cast<SetHostFunction>(setHost)(nullptr);
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "zirboSetup: Die Ausgabe konnte nicht geschrieben werden.\n");
        exitCode = 2;
    }
    return exitCode;
}
