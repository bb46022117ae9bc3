// CBenutzerDlg: the list of the database's users (template 250 "Benutzer-
// Stamm bearbeiten") over form record 250, whose list 1040 shows table
// "Benutzer" directly. New, Edit and Delete run in one transaction each and
// move the shared change counter.
//
// Who may do what: only an administrator creates and deletes users; a user
// who is not an administrator edits only his own record, recognised by its
// key (the logged-in user's number), never by a name that may be shared;
// nobody deletes the administrator. A refusal is an information box and
// leaves the list as it was. No user becomes an administrator through the
// dialogs: a new user starts with "Admin" FALSE.
#pragma once

#include "forms/DBDlg.h"

class CBenutzerDlg : public CDBDlg {
public:
    CBenutzerDlg(CDBData* pRecord, CWnd* pParent);

    BOOL CanNewRecord() override;
    BOOL CanEditRecord() override;
    BOOL CanDeleteRecord() override;
    BOOL EditRecordDialog() override;
    BOOL HasContextMenu() override { return FALSE; }
};
