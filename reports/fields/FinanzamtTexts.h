// The texts of a payment to the tax office that depend on the amounts and
// the company's tax-office data alone.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <string>

// The tax-office reference of a payment: the digits of the tax office's
// number and of the tax number (separators dropped), "%02llu-%06llu-%01llu"
// with the office, the tax number without and with only its last digit.
std::string FormatFAOrdnungsbegriff(const std::string& faNr, const std::string& steuerNr);

// The remittance text: "YYMM", then each run sum other than 0 in cents
// with its sign and "DB", "DZ" or "L", without blanks.
std::string FormatFAVerwendungszweck(const CDateTime& month, LONGLONG db, LONGLONG dz, LONGLONG lst);
