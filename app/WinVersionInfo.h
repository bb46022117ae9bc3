// The description of the running system, as the start line of the log names
// it: the distribution and the kernel, e.g. "Debian GNU/Linux 12 (bookworm)
// (Linux 6.1.0-18-amd64)"; "unbekannt" when neither can be read. The Windows
// families and service packs of the older description have no meaning here.
#pragma once

#include <string>

class CWinVersionInfo {
public:
    // The description of this machine.
    CWinVersionInfo();
    // The description from given parts (empty parts are left out).
    CWinVersionInfo(const std::string& distribution, const std::string& kernelRelease);

    const std::string& GetText() const { return m_strText; }

private:
    std::string m_strText;
};
