// Whether a path lies on a removable medium (a USB stick, a memory card, a
// diskette): the medium of the mount that holds the path, as the kernel's
// block device says ("removable" attribute of the device or of the disk its
// partition belongs to). Paths on network, memory and other file systems
// without a block device are not removable; so is everything that cannot be
// determined.
#pragma once

#include <string>

bool IsOnRemovableMedium(const std::string& path);

// The same decision for an absolute path with its links resolved, over a
// given mount table (the text of /proc/self/mountinfo) and a folder that
// stands for /sys.
bool IsOnRemovableMedium(const std::string& path, const std::string& mountInfo, const std::string& sysFolder);
