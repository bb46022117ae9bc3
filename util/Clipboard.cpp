/*
 * Hands the text to the host's clipboard and succeeds only if identical bytes come back.
 */
#include "util/Clipboard.h"

#include "platform/ui/Host.h"

BOOL CopyToClipboardFormat(const char* pszFormat, const std::string& text)
{
    GetHost().SetClipboard(pszFormat, text);
    return GetHost().GetClipboard(pszFormat) == text;
}
