// Texts put on the clipboard by the program's commands (a path, an IBAN
// with corrected check digits): put there and read back, so that a caller
// can tell the user when the clipboard did not take it.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

// The clipboard format of plain text.
inline constexpr const char* kClipboardPlainText = "text";
// Puts the text on the clipboard in the format; TRUE when it is there.
BOOL CopyToClipboardFormat(const char* pszFormat, const std::string& text);
