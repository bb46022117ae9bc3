/*
 * Starts the file manager, the calculator and the opener for web addresses. The first two prefer a
 * configured program and have a fallback; Start then runs the choice through a CProcess and passes
 * its error text back on failure.
 */
#include "util/OutsideProgram.h"

#include "platform/os/Spawn.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "util/Process.h"

#include <vector>

namespace {

// The calculators of the common desktops, in the order they are looked for.
const std::vector<std::string> kUsualCalculators{
    "gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc",
};

// An empty result tells the caller to use its fallback.
std::string ConfiguredProgram(const char* value)
{
    std::string program;
    if (CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, value, program))
        return program;
    return {};
}

BOOL Start(const std::vector<std::string>& args, std::string& error)
{
    // Destroying this object on return leaves the started program running.
    CProcess process;
    if (process.CreateArgs(args))
        return TRUE;
    error = process.GetErrorText();
    return FALSE;
}

}  // namespace

BOOL OpenFolderInFileManager(const std::string& folder, std::string& error)
{
    const std::string manager = ConfiguredProgram(kFileManagerValue);
    return Start({manager.empty() ? std::string(GetDefaultOpenProgram()) : manager, folder}, error);
}

BOOL StartCalculator(std::string& error)
{
    std::string calculator = ConfiguredProgram(kCalculatorValue);
    // A configured calculator skips the loop altogether; otherwise the first name found ends it,
    // which keeps the order of the list.
    for (auto it = kUsualCalculators.begin(); calculator.empty() && it != kUsualCalculators.end(); ++it)
        if (!FindProgram(*it).empty())
            calculator = *it;
    if (calculator.empty()) {
        error = "Es ist kein Rechner installiert (in der Installation als \"" + std::string(kCalculatorValue) +
                "\" einstellbar).";
        return FALSE;
    }
    return Start({calculator}, error);
}

BOOL OpenWebAddress(const std::string& address, std::string& error)
{
    return Start({GetDefaultOpenProgram(), address}, error);
}
