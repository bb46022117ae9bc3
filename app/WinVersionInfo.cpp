/*
 * Joins distribution and kernel release into one text and manages with either part alone.
 */
#include "app/WinVersionInfo.h"

#include "platform/os/SystemInfo.h"

CWinVersionInfo::CWinVersionInfo() : CWinVersionInfo(ReadOsReleaseName(), GetKernelRelease()) {}

CWinVersionInfo::CWinVersionInfo(const std::string& distribution, const std::string& kernelRelease)
{
    // The prefix goes only before a real release, so an empty one stays recognisable as empty
    // below.
    const std::string kernel = kernelRelease.empty() ? std::string() : "Linux " + kernelRelease;
    if (distribution.empty())
        m_strText = kernel.empty() ? "unbekannt" : kernel;
    else
        m_strText = kernel.empty() ? distribution : distribution + " (" + kernel + ")";
}
