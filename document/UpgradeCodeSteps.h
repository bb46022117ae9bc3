// The data conversions of the schema upgrade that SQL alone cannot do. Each
// runs inside the transaction of the step that reaches its version, after
// that step's statements, on the exclusively opened working copy, and shows
// its own status text. TRUE: done or nothing to do; FALSE makes the step roll
// back (the conversion or the database layer has said why).
//
// The conversions that find rows by key create the primary key they seek in
// and drop it again, and those that read a saved query create it from the
// schema extras and drop it again: the upgrade has removed both from the file
// until its end.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

class CDBDatabase;

// The conversions of one target version, in their order.
BOOL RunUpgradeCodeSteps(CDBDatabase& db, DWORD nTargetVersion);

// Versions 91, 92, 109: links the overtime wage types 106, 107, 109 to wage
// type 105 and 301, 302 to 300 (write-protected rows only).
BOOL SetOvertimeBaseWageTypes(CDBDatabase& db);
// Version 124: builds the L16 registrations of 2011 and 2012 ("Meldung")
// from the payroll records and links the records to them. Every statement
// and key change is checked.
BOOL RebuildL16Groups(CDBDatabase& db);
// Version 126: every stored password becomes a salted digest with a new salt.
BOOL UpgradeUserPasswords(CDBDatabase& db);
// Version 129: removes registrations without payroll records that duplicate
// the registration before them.
BOOL PrepareMeldungUpdate(CDBDatabase& db);
// Version 129: fills the end of the pay entitlement of the L16 registrations.
BOOL FillL16EntitlementEnd(CDBDatabase& db);
// Version 157: splits the old street text of every employee into street,
// house number and the rest.
BOOL SplitEmployeeAddresses(CDBDatabase& db);
// Version 200: drops the columns "Turnus" and "AKUAngSalzburg" of
// "Dienstnehmer" and "Turnus" of "InfoAbrechnung" where the file still has
// them (any spelling). Errors are ignored; the step never fails here.
BOOL CheckEmployeeTables(CDBDatabase& db);

// The three parts of an old street text ("Hauptstraße 12/3/4": "Hauptstraße",
// "12", "3/4").
struct CSplitAddress {
    std::string strStreet;
    std::string strNumber;
    std::string strRest;
};
CSplitAddress SplitStreetText(const std::string& text);
