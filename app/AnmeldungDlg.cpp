/*
 * Runs the login against the user table: the list is filled from that table, UpdateData moves
 * values between the controls and the record, and OK compares the typed password. The chosen key
 * and the password travel through the record m_pLogin, not through members of the dialog, so
 * UpdateData(TRUE) has to come before CanClose reads them. The dialog holds the record by plain
 * pointer, so the record must outlive it.
 */
#include "app/AnmeldungDlg.h"

#include "app/Login.h"
#include "app/RecordControls.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "platform/ui/ComboBox.h"
#include "util/MessageBox.h"

CAnmeldungDlg::CAnmeldungDlg(CDBData* pLogin, CWnd* pParent) : CDialog(IDD_ANMELDUNG, pParent), m_pLogin(pLogin) {}

void CAnmeldungDlg::DoDataExchange(CDataExchange* pDX)
{
    ExchangeRecordControls(pDX, *m_pLogin);
}

void CAnmeldungDlg::FillUsers()
{
    auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ANMELDUNG_BENUTZER));
    CDBData* pUsers = FindDBData(DBID_BENUTZER);
    if (!pCombo || !pUsers)
        return;
    pCombo->ResetContent();
    pUsers->SetSortIndex();
    for (BOOL ok = pUsers->MoveFirst(); ok && !pUsers->IsEOF(); ok = pUsers->MoveNext()) {
        // AddString returns the position the name landed on, which in a sorted list need not be
        // the last, so the key is attached by that index. InitDialog reads it back with
        // GetItemData.
        int index = pCombo->AddString(CTypePtr<CBaseText>(pUsers, "Name").GetValue());
        pCombo->SetItemData(index, static_cast<DWORD>(CTypePtr<CKey>(pUsers, "BenutzerNr").GetValue()));
    }
}

BOOL CAnmeldungDlg::InitDialog()
{
    // The list has to be filled before UpdateData(FALSE), or the remembered user would find no
    // entry to be selected.
    FillUsers();
    if (!UpdateData(FALSE))
        return FALSE;
    auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ANMELDUNG_BENUTZER));
    if (!pCombo)
        return FALSE;
    if (pCombo->GetCurSel() < 0)
        pCombo->SetCurSel(0);
    if (pCombo->GetCount() == 1) {
        CTypePtr<CKey> chosen(m_pLogin, "BenutzerNr");
        chosen = static_cast<LONG>(pCombo->GetItemData(0));
        CDBData* pUsers = FindDBData(DBID_BENUTZER);
        if (!pUsers || !pUsers->SeekKey(chosen))
            return FALSE;
        // A single user without password is logged in at once.
        if (CTypePtr<CBaseText>(pUsers, "Kennwort").GetValue().empty())
            EndDialog(IDOK);
    }
    return TRUE;
}

BOOL CAnmeldungDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!InitDialog()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // With a user chosen, what the user types first is the password.
    auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ANMELDUNG_BENUTZER));
    CWnd* pPassword = GetDlgItem(IDC_ANMELDUNG_KENNWORT);
    if (pCombo && pPassword && pCombo->GetCurSel() >= 0) {
        GotoDlgCtrl(pPassword);
        return FALSE;
    }
    return TRUE;
}

void CAnmeldungDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (CanClose())
        EndDialog(IDOK);
}

BOOL CAnmeldungDlg::CanClose()
{
    CTypePtr<CKey> chosen(m_pLogin, "BenutzerNr");
    const std::string typed = CTypePtr<CBaseText>(m_pLogin, "Kennwort").GetValue();
    CDBData* pUsers = FindDBData(DBID_BENUTZER);
    if (!chosen.IsEmpty() && pUsers && pUsers->SeekKey(chosen) && IsLoginAccepted(pUsers, typed)) {
        chosen = CTypePtr<CKey>(pUsers, "BenutzerNr").GetValue();
        return TRUE;
    }
    MessageBoxF(MB_ICONERROR, "Fehlerhaftes Kennwort!");
    // Posted, not sent, so the cancel command is handled only after OnOK has returned.
    PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return FALSE;
}
