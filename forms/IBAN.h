// IBAN check digits (ISO 13616, ISO 7064 MOD 97-10). The bank blocks of the
// master-data dialogs check every IBAN before a record is saved and offer
// the corrected one; the payment outputs use the same two functions.
//
// Both are pure and never throw: blanks, hyphens and any other characters
// inside the text are skipped by the computation and kept in the result,
// and the case of the letters is kept too. Nothing but the check digits is
// checked (no country lengths, no character set).
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

// The IBAN with its check digits computed afresh; a text of 4 characters or
// fewer comes back unchanged.
std::string CalcIBANCheckDigits(const std::string& iban);

// TRUE when the text is longer than 4 characters and equals, ignoring case,
// the same text with its check digits computed afresh.
BOOL IsValidIBAN(const std::string& iban);
