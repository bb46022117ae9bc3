// What a step of a test costs in memory at its peak: the high-water mark of
// the test program's resident memory is set back to the memory in use (the
// kernel's "5" to /proc/self/clear_refs) before the step and read after it.
#pragma once

#include <cstddef>
#include <fstream>
#include <string>

// A line "<name>:   <n> kB" of /proc/self/status, in bytes; 0 without it.
inline size_t ReadProcStatusBytes(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, name.size() + 1, name + ":") == 0)
            return std::stoull(line.substr(name.size() + 1)) * 1024;
    return 0;
}

class CPeakMemory {
public:
    // Starts the measurement; ok() tells whether the mark could be reset.
    CPeakMemory() : m_bOk(Reset()), m_nStart(ReadProcStatusBytes("VmRSS")) {}

    bool ok() const { return m_bOk; }
    // How far the resident memory rose above the start since then.
    size_t Growth() const
    {
        const size_t peak = ReadProcStatusBytes("VmHWM");
        return peak > m_nStart ? peak - m_nStart : 0;
    }

private:
    static bool Reset()
    {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
        clear.flush();
        return static_cast<bool>(clear);
    }

    bool m_bOk;
    size_t m_nStart;
};
