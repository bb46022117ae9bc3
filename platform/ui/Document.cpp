/*
 * Stores the path and passes its part after the last slash to the virtual SetTitle.
 */
#include "platform/ui/Document.h"

void CDocument::SetPathName(const std::string& path)
{
    m_strPathName = path;
    const size_t slash = path.find_last_of('/');
    SetTitle(slash == std::string::npos ? path : path.substr(slash + 1));
}
