// What the tests read of the program log beyond what the program asks of it.
#pragma once

#include "util/AppLog.h"

#include <mutex>

struct CAppLogProbe {
    // Whether the log holds its file open (entries go to the file).
    static bool IsFileOpen(const CAppLog& log)
    {
        std::lock_guard<std::mutex> entry(log.m_entryLock);
        return log.m_fd >= 0;
    }
};
