// The removable-medium decision over a mount table and a stand-in for /sys:
// the innermost mount that holds a path decides, a partition asks its disk,
// escaped blanks in mount points are read, and file systems without a block
// device are never removable.
#include "platform/os/RemovableMedia.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(RemovableMedia, TheMountThatHoldsThePathDecides)
{
    CTempFolder sys;
    auto device = [&](const std::string& name, const char* removable, const std::string& partition = "") {
        fs::create_directories(sys.Path() / "devices" / name / partition);
        std::ofstream(sys.Path() / "devices" / name / "removable") << removable << "\n";
        return sys.Path() / "devices" / name / partition;
    };
    fs::create_directories(sys.Path() / "dev" / "block");
    fs::create_directory_symlink(device("sda", "0", "sda1"), sys.Path() / "dev" / "block" / "8:1");
    fs::create_directory_symlink(device("sdb", "1", "sdb1"), sys.Path() / "dev" / "block" / "8:17");
    const std::string mounts = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                               "40 22 8:17 / /media/anna/USB\\040STICK rw,nosuid shared:2 - vfat /dev/sdb1 rw\n"
                               "41 22 0:45 / /media/anna/USB\\040STICK/net rw shared:3 - nfs server:/x rw\n";
    const std::string root = sys.Path().string();
    EXPECT_FALSE(IsOnRemovableMedium("/home/anna/Firma.zirbobackup", mounts, root));
    EXPECT_TRUE(IsOnRemovableMedium("/media/anna/USB STICK/Sicherung.zirbobackup", mounts, root));
    EXPECT_TRUE(IsOnRemovableMedium("/media/anna/USB STICK", mounts, root));
    EXPECT_FALSE(IsOnRemovableMedium("/media/anna/USB STICKER/x", mounts, root));
    EXPECT_FALSE(IsOnRemovableMedium("/media/anna/USB STICK/net/x", mounts, root));
    EXPECT_FALSE(IsOnRemovableMedium(fs::temp_directory_path().string()));
}

}  // namespace
