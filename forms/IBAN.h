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

// The forms an IBAN or a BIC from outside must have (a bank's return file)
// before the program stores it: null when it has it, else the reason in a
// few German words. Unlike the two functions above, these check the whole
// text.
//
// IBAN: the electronic form of ISO 13616 (capital letters and digits only,
// no blanks), a country of the IBAN registry with the length the registry
// gives it, and the check digits (IsValidIBAN).
const char* CheckIBANForm(const std::string& iban);
// BIC: the form of ISO 9362 that the payment schema pain.001.001.03 takes
// ("[A-Z]{6,6}[A-Z2-9][A-NP-Z0-9]([A-Z0-9]{3,3}){0,1}"): four letters for
// the institution, two for the country, a place of two letters or digits
// (no "0" or "1" first, no letter "O" second), and optionally a branch of
// three letters or digits.
const char* CheckBICForm(const std::string& bic);
