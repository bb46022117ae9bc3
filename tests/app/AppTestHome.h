// A fresh ZIRBO_HOME for one test, so the settings hives it writes are its
// own; removed with everything in it when the test ends.
#pragma once

#include "tests/support/TempFolder.h"

#include <cstdlib>

class CAppTestHome {
public:
    CAppTestHome() { ::setenv("ZIRBO_HOME", m_folder.Path().c_str(), 1); }
    ~CAppTestHome() { ::unsetenv("ZIRBO_HOME"); }
    CAppTestHome(const CAppTestHome&) = delete;
    CAppTestHome& operator=(const CAppTestHome&) = delete;

    std::string File(const std::string& name) const { return m_folder.File(name); }

private:
    CTempFolder m_folder;
};
