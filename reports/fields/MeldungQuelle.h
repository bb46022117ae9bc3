// The statements through which the reduced registrations (Anmeldung,
// Abmeldung, their corrections and the change) read their employment
// periods in place of their stored queries over VAnmeldungHilfe.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

// The statement of the data id, with the stored query's parameters (the
// payroll month, for the Anmeldung and the Abmeldung whether the periods
// already marked are left out), its columns by name and its rows in its
// order; empty for any other data id. The stored queries sort the whole
// wide row of every period (some 145 columns); here the periods' keys are
// sorted first and each period's row is then read through its key in that
// order.
std::string MeldungQuelle(WORD nDataId);
