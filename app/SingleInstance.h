// The single-instance marker of a program: a named mutex that the main
// program creates at start and holds for its life, and that the installer's
// actions and the support launcher probe. The answer never stops a start: a
// second instance of the program runs normally.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/os/NamedObject.h"

#include <string>

class CSingleInstanceMutex {
public:
    // Creates the mutex (not owned) or, with openOnly, only opens an existing
    // one; the error code the call left is kept for IsAnotherInstanceRunning.
    explicit CSingleInstanceMutex(const std::string& name, BOOL openOnly = FALSE);

    // Open-only: TRUE when the mutex could be opened or opening was denied.
    // Create: TRUE when it existed already or creating was denied.
    BOOL IsAnotherInstanceRunning() const;

    BOOL IsOpen() const { return m_mutex.IsOpen(); }
    DWORD GetError() const { return m_error; }

    // The main program's name: "%s_%s_LimitSingleInstance" of the product key
    // and the program's identifier.
    static std::string GetProgramMutexName();

private:
    CNamedMutex m_mutex;
    DWORD m_error = ERROR_SUCCESS;
    BOOL m_openOnly;
};
