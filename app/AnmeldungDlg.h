// CAnmeldungDlg: the login dialog (template 251 "Anmeldung") over the login
// record (table 251: "BenutzerNr" in the users' drop-down list 1703,
// "Kennwort" in the password edit 1704). "&Ok" checks the password of the
// chosen user; a wrong password, or no user chosen, shows "Fehlerhaftes
// Kennwort!" and closes the dialog as cancelled, so the database is not
// opened. "&DB schließen" cancels.
//
// On opening, the remembered user of the record is selected (the first user
// when none or an unknown one is), and a database with exactly one user who
// has no password logs that user in without showing the dialog. With a user
// selected, the dialog opens with the focus in the password field.
#pragma once

#include "platform/ui/Dialog.h"

class CDBData;

inline constexpr UINT IDD_ANMELDUNG = 251;
inline constexpr UINT IDC_ANMELDUNG_BENUTZER = 1703;
inline constexpr UINT IDC_ANMELDUNG_KENNWORT = 1704;

class CAnmeldungDlg : public CDialog {
public:
    CAnmeldungDlg(CDBData* pLogin, CWnd* pParent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The save check of "&Ok": the chosen user and the typed password.
    BOOL CanClose();

private:
    BOOL InitDialog();
    void FillUsers();
    CDBData* m_pLogin;
};
