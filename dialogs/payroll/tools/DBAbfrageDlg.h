// CDBAbfrageDlg: "Datenbank-Abfrage" (template 411) runs one SQL statement
// typed into edit 4266 on the open database, once the access code in 1327
// is right. The statement runs in a transaction: after it the count of the
// records it touched is shown and the user keeps the changes (Yes) or
// rolls them back (No, the default); a failing statement is rolled back.
// The dialog stays open for the next statement; "&Abbrechen" closes it.
//
// The access code is the installation's setting "DBAbfrageKennwort". It is
// kept as a hash, as the users' passwords are (app/Login.h); a setting that
// still holds the code in clear text, as older installations wrote it, is
// turned into a hash the first time a code is checked, and one in the older
// digest form ("sha1$<salt>$<digest>") the first time the right code is.
// Without a setting every code is wrong. A wrong code costs 500 ms. The
// code is never logged or shown.
#pragma once

#include "forms/DBDlg.h"

#include <string>

// The setting's text for the code: its hash (HashPassword of app/Login.h).
// Settings of older installations hold "sha1$" salt "$" digest, or the code
// itself; the first check of the right code stores its hash instead.
std::string MakeDBAbfrageKennwort(const std::string& code);
// TRUE when the typed code is the installation's access code (exactly, in
// its letter case).
BOOL IsDBAbfrageKennwort(const std::string& typed);

class CDBAbfrageDlg : public CDBDlg {
public:
    CDBAbfrageDlg(CDBData* pRecord, CWnd* pParent);

private:
    void OnAusfuehren();
    void RunStatement(const std::string& sql);
};
