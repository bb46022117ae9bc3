/*
 * Guards the user list: the three Can... methods decide whether New, Edit and Delete may go on,
 * and EditRecordDialog then opens the record dialog on the current list record. The rights are
 * read from the application object at each call, and a missing application object counts as no
 * administrator.
 */
#include "dialogs/master/users/BenutzerDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/users/BenutzerStammDlg.h"
#include "util/MessageBox.h"

namespace {

BOOL IsLoggedInAdminUser()
{
    const CQDLohnApp* app = GetQDLohnApp();
    return app && app->IsUserAdmin();
}

}  // namespace

CBenutzerDlg::CBenutzerDlg(CDBData* pRecord, CWnd* pParent) : CDBDlg(pRecord, pParent, TRUE, TRUE, FALSE) {}

BOOL CBenutzerDlg::CanNewRecord()
{
    if (IsLoggedInAdminUser())
        return TRUE;
    MessageBoxF(MB_ICONINFORMATION, "Sie sind nicht berechtigt, Benutzer anzulegen!");
    return FALSE;
}

BOOL CBenutzerDlg::CanEditRecord()
{
    if (IsLoggedInAdminUser())
        return TRUE;
    const CQDLohnApp* app = GetQDLohnApp();
    CDBData* pUser = GetListDataRecord();
    // Compares the key of the selected record with the logged-in user's number; without a selected
    // record the edit is refused.
    if (app && pUser && CTypePtr<CKey>(pUser, "BenutzerNr").GetValue() == app->GetUserNr())
        return TRUE;
    MessageBoxF(MB_ICONINFORMATION, "Sie sind nicht berechtigt, diesen Benutzer zu ändern!");
    return FALSE;
}

BOOL CBenutzerDlg::CanDeleteRecord()
{
    if (!IsLoggedInAdminUser()) {
        MessageBoxF(MB_ICONINFORMATION, "Sie sind nicht berechtigt, Benutzer zu löschen!");
        return FALSE;
    }
    CDBData* pUser = GetListDataRecord();
    if (pUser && CTypePtr<CBool>(pUser, "Admin").GetValue()) {
        MessageBoxF(MB_ICONINFORMATION, "Der Administrator kann nicht gelöscht werden!");
        return FALSE;
    }
    return TRUE;
}

BOOL CBenutzerDlg::EditRecordDialog()
{
    CDBData* pUser = GetListDataRecord();
    if (!pUser)
        return FALSE;
    // Set before the dialog is built, because it reads "Admin" to decide whether the rights can be
    // edited.
    if (IsAdding())
        CTypePtr<CBool>(pUser, "Admin").SetValue(FALSE);
    CBenutzerStammDlg dlg(pUser, this, IsAdding());
    return dlg.DoModalEx() == IDOK;
}
