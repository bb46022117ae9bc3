#include "platform/os/RemovableMedia.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Mount points escape blank, tab, line feed and backslash as octal.
std::string Unescape(const std::string& field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            out += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool IsBelow(const std::string& path, const std::string& mountPoint)
{
    if (mountPoint == "/")
        return true;
    return path.compare(0, mountPoint.size(), mountPoint) == 0 &&
           (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

// "major:minor" of the mount that holds path, empty when none.
std::string DeviceOf(const std::string& path, const std::string& mountInfo)
{
    std::istringstream lines(mountInfo);
    std::string line;
    std::string device;
    std::size_t longest = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string id, parent, majorMinor, root, mountPoint;
        if (!(fields >> id >> parent >> majorMinor >> root >> mountPoint))
            continue;
        mountPoint = Unescape(mountPoint);
        // The last mount over the same point hides the earlier ones.
        if (IsBelow(path, mountPoint) && mountPoint.size() >= longest) {
            longest = mountPoint.size();
            device = majorMinor;
        }
    }
    return device;
}

}  // namespace

bool IsOnRemovableMedium(const std::string& path, const std::string& mountInfo, const std::string& sysFolder)
{
    const std::string device = DeviceOf(path, mountInfo);
    if (device.empty() || device.rfind("0:", 0) == 0)
        return false;
    std::error_code ec;
    const fs::path block = fs::canonical(fs::path(sysFolder) / "dev" / "block" / device, ec);
    if (ec)
        return false;
    // A partition carries no attribute of its own; its disk is the folder above.
    for (const fs::path& folder : {block, block.parent_path()}) {
        const fs::path attribute = folder / "removable";
        if (fs::exists(attribute, ec))
            return ReadFile(attribute).rfind('1', 0) == 0;
    }
    return false;
}

bool IsOnRemovableMedium(const std::string& path)
{
    // Links resolved, also for a file that does not exist yet.
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec)
        resolved = fs::absolute(path, ec);
    return IsOnRemovableMedium(resolved.string(), ReadFile("/proc/self/mountinfo"), "/sys");
}
