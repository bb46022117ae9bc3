/*
 * Creates or opens a named mutex and tells from the outcome whether another instance exists.
 */
#include "app/SingleInstance.h"

#include <cstdio>

CSingleInstanceMutex::CSingleInstanceMutex(const std::string& name, BOOL openOnly) : m_openOnly(openOnly)
{
    if (openOnly)
        m_mutex.Open(name);
    else
        m_mutex.Create(name);
    m_error = m_mutex.GetError();
}

BOOL CSingleInstanceMutex::IsAnotherInstanceRunning() const
{
    // Denied access counts as running, since a mutex must exist to refuse it. Without openOnly, an
    // open handle proves nothing, so only the error code decides.
    if (m_openOnly)
        return m_mutex.IsOpen() || m_error == ERROR_ACCESS_DENIED;
    return m_error == ERROR_ALREADY_EXISTS || m_error == ERROR_ACCESS_DENIED;
}

std::string CSingleInstanceMutex::GetProgramMutexName()
{
    char name[128];
    std::snprintf(name, sizeof name, "%s_%s_LimitSingleInstance", "qd-lohn", "{6D406805-69CD-413e-A1F6-C08820BB0598}");
    return name;
}
