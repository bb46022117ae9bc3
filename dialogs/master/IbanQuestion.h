// The question every bank block of the master data asks before it saves an
// IBAN whose check digits are wrong, and what it does on the answer.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

class CWnd;

// The usual question; the works-council accounts name their group instead.
inline const char* const kIbanQuestion =
    "Die Prüfziffer der angegebenen IBAN ist nicht korrekt!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?";

// TRUE when the IBAN is empty or its check digits are right, or when the
// user keeps it anyway (Yes to the question, No is the default). Any other
// answer returns FALSE; when the Shift key is down at that moment, the IBAN
// with correct check digits is put on the clipboard as text first.
BOOL ConfirmIbanCheckDigits(CWnd* pWnd, const std::string& iban, const char* pszQuestion = kIbanQuestion);
