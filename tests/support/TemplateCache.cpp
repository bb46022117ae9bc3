#include "tests/support/TemplateCache.h"

#include "platform/os/Sha256.h"
#include "tests/support/TempFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string ShortDigest(const std::string& text)
{
    return CSha256::HexDigest(text.data(), text.size()).substr(0, 16);
}

// An exclusive lock on a file, held until the object goes (or the process
// ends).
class CFileLock {
public:
    explicit CFileLock(const fs::path& path) : m_fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        int rc = -1;
        while (m_fd >= 0 && (rc = ::flock(m_fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (rc != 0) {
            if (m_fd >= 0)
                ::close(m_fd);
            throw std::runtime_error("Vorlage nicht gesperrt: " + path.string());
        }
    }
    ~CFileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

private:
    int m_fd;
};

// A folder beside the templates for one build, removed with what is left in
// it: ".<owner>-<fileName>-XXXXXX", made under the lock of the two.
class CBuildFolder {
public:
    CBuildFolder(const fs::path& folder, const std::string& stem)
    {
        std::string pattern = (folder / ("." + stem + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("kein Ordner für die Vorlage in " + folder.string());
        m_path = pattern;
    }
    ~CBuildFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    CBuildFolder(const CBuildFolder&) = delete;
    CBuildFolder& operator=(const CBuildFolder&) = delete;

    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// The test program's file and its build: "" when the system does not tell.
struct ProgramBuild {
    std::string owner;  // the program's name and a digest of its path
    std::string key;    // a digest of size, modification time and inode
};

ProgramBuild CurrentProgramBuild()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    struct stat st {};
    if (error || ::stat(program.c_str(), &st) != 0)
        return {};
    return {program.filename().string() + "." + ShortDigest(program.string()).substr(0, 8),
            std::to_string(st.st_size) + "." + std::to_string(st.st_mtim.tv_sec) + "." +
                std::to_string(st.st_mtim.tv_nsec) + "." + std::to_string(st.st_ino)};
}

// The folder of the shared templates, "" when the build tree cannot take
// one.
fs::path SharedFolder()
{
    const fs::path folder = fs::path(ZIRBO_BUILD_DIR) / "tests" / "schema-templates";
    std::error_code error;
    fs::create_directories(folder, error);
    return !error && ::access(folder.c_str(), W_OK) == 0 ? folder : fs::path();
}

// Whether a name is the owner's template `fileName` of some build, or its
// digest: "<owner>-<16 hexadecimal digits>-<fileName>[.sha256]".
bool IsTemplateOf(const std::string& name, const std::string& owner, const std::string& fileName)
{
    const std::string prefix = owner + "-";
    if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 17)
        return false;
    const std::string key = name.substr(prefix.size(), 16);
    if (key.find_first_not_of("0123456789abcdef") != std::string::npos || name[prefix.size() + 16] != '-')
        return false;
    const std::string rest = name.substr(prefix.size() + 17);
    return rest == fileName || rest == fileName + ".sha256";
}

// Removes the owner's templates `fileName` of other builds, and the build
// folders of the two that a killed process left (the caller holds their
// lock).
void RemoveOtherBuilds(const fs::path& folder, const std::string& owner, const std::string& keep,
                       const std::string& fileName)
{
    const std::string building = "." + owner + "-" + fileName + "-";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name != keep && name != keep + ".sha256" && IsTemplateOf(name, owner, fileName))
            fs::remove(entry.path(), error);
        else if (name.rfind(building, 0) == 0)
            fs::remove_all(entry.path(), error);
    }
}

std::string FileDigest(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return in ? CSha256::HexDigest(bytes.data(), bytes.size()) : std::string();
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A template is used only as it was built: a test that wrote into it (a
// file mode does not stop every user) would hand its changes to every later
// process.
bool IsIntact(const fs::path& path)
{
    std::error_code error;
    if (!fs::exists(path, error))
        return false;
    const std::string digest = FileDigest(path);
    return !digest.empty() && digest == ReadText(path.string() + ".sha256");
}

}  // namespace

std::string SharedTemplateIn(const fs::path& folder, const std::string& owner, const std::string& key,
                             const std::string& fileName, const TemplateBuilder& build)
{
    const std::string name = owner + "-" + ShortDigest(key) + "-" + fileName;
    const fs::path path = folder / name;
    if (IsIntact(path))
        return path.string();
    CFileLock lock(folder / (owner + "-" + fileName + ".lock"));
    if (IsIntact(path))
        return path.string();
    fs::remove(path);
    RemoveOtherBuilds(folder, owner, name, fileName);
    {
        CBuildFolder building(folder, owner + "-" + fileName);
        const fs::path built = building.Path() / fileName;
        build(built.string());
        fs::permissions(built, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                        fs::perm_options::replace);
        const fs::path digest = building.Path() / "sha256";
        std::ofstream(digest, std::ios::binary) << FileDigest(built);
        fs::rename(digest, path.string() + ".sha256");
        fs::rename(built, path);
    }
    return path.string();
}

std::string SharedTemplatePath(const std::string& fileName, const std::string& extraKey, const TemplateBuilder& build)
{
    static const ProgramBuild program = CurrentProgramBuild();
    static const fs::path folder = program.owner.empty() ? fs::path() : SharedFolder();
    if (!folder.empty())
        return SharedTemplateIn(folder, program.owner, program.key + "\n" + extraKey, fileName, build);
    static CTempFolder own;
    const fs::path path = own.Path() / ShortDigest(extraKey) / fileName;
    if (!fs::exists(path)) {
        fs::create_directories(path.parent_path());
        build(path.string());
    }
    return path.string();
}
