// The list of the databases opened last, newest first, as the framework
// keeps it: at most the given number of paths, kept in the profile section
// "Recent File List" as "File1", "File2", ... An entry that is added again
// moves to the front.
#pragma once

#include <string>
#include <vector>

class CDBWinApp;

class CRecentFileList {
public:
    CRecentFileList(const std::string& section, const std::string& entryFormat, size_t maxSize);

    size_t GetSize() const { return m_paths.size(); }
    const std::string& operator[](size_t index) const { return m_paths[index]; }
    void Add(const std::string& path);

    // Reads and writes the profile section through the application's profile.
    // The section is written only when the list differs from what was read
    // or written last: every open and close of a database writes the list,
    // mostly unchanged, and each write rewrites the settings file.
    void ReadList(CDBWinApp& app);
    void WriteList(CDBWinApp& app);

private:
    std::string EntryName(size_t index) const;

    std::string m_section;
    std::string m_entryFormat;
    size_t m_maxSize;
    std::vector<std::string> m_paths;
    std::vector<std::string> m_stored;  // as the profile holds it
};
