// The check digits of an IBAN (ISO 13616): the country code, two check
// digits, the national account number (BBAN). The digits are 98 minus the
// remainder modulo 97 of the BBAN followed by the country code and "00",
// letters counting A = 10 to Z = 35 in either case; characters other than
// letters and digits do not count.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

// The IBAN with the right check digits in places 3 and 4; a text of four
// characters or less comes back unchanged.
std::string CalcIBANCheckDigits(const std::string& iban);
// TRUE when the text is longer than four characters and equals, ignoring
// case, itself with recomputed check digits.
BOOL IsValidIBAN(const std::string& iban);
