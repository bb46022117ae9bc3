// What the running system is: the distribution's name from the os-release
// file and the kernel's release. Empty texts when they cannot be read.
#pragma once

#include <string>

// PRETTY_NAME of the os-release file (quotes removed), else NAME and
// VERSION_ID; the standard file is "/etc/os-release", with
// "/usr/lib/os-release" as its fallback.
std::string ReadOsReleaseName(const std::string& path = std::string());
// The kernel's release ("6.1.0-18-amd64").
std::string GetKernelRelease();
