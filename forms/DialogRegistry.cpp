/*
 * Keeps one dialog factory per id and runs it on request.
 */
#include "forms/DialogRegistry.h"

#include <utility>

void CDialogRegistry::Register(UINT nDialogId, DialogFactory factory)
{
    m_factories[nDialogId] = std::move(factory);
}

BOOL CDialogRegistry::IsRegistered(UINT nDialogId) const
{
    return m_factories.count(nDialogId) != 0;
}

INT_PTR CDialogRegistry::Run(UINT nDialogId, const CDialogRequest& request) const
{
    auto it = m_factories.find(nDialogId);
    // An id may hold an empty factory; calling it would throw std::bad_function_call, so it also
    // gives -1.
    if (it == m_factories.end() || !it->second)
        return -1;
    return it->second(request);
}
