// CBenutzerStammDlg: the record dialog of one user (template 249 "Benutzer
// bearbeiten"): the name, the rights radios 2297-2299 ("alle", "beschränkte:",
// "nur Datenbank exp.") with the two rights of a restricted user, and the
// password change under check box 2269 with the edits 1325 (old), 1326 (new)
// and 1327 (confirmation), which are bound to no field.
//
// Only an administrator changes names and rights, and never the rights of
// the administrator. Changing a password asks for the old one unless the
// user has none or an administrator sets it for another user; the master
// password of the installation counts as every old password. Leaving the new
// password empty removes the password after a question.
//
// The typed passwords never reach the record, the log or a message: the
// record gets only a new salt and the digest made with it. The edits are
// emptied as soon as the dialog closes, by OK or by Cancel.
#pragma once

#include "forms/DBDlg.h"

enum : UINT {
    IDC_BENUTZER_NAME = 1023,
    IDC_BENUTZER_ALLE = 2297,
    IDC_BENUTZER_BESCHRAENKT = 2298,
    IDC_BENUTZER_NUR_EXPORT = 2299,
    IDC_BENUTZER_EINAUSTRITT = 1712,
    IDC_BENUTZER_VERWALTUNG = 1713,
    IDC_BENUTZER_KENNWORT_AENDERN = 2269,
    IDC_BENUTZER_KENNWORT_ALT = 1325,
    IDC_BENUTZER_KENNWORT_NEU = 1326,
    IDC_BENUTZER_BESTAETIGUNG = 1327,
};

class CBenutzerStammDlg : public CDBDlg {
public:
    // bNew: the record is a user being created.
    CBenutzerStammDlg(CDBData* pRecord, CWnd* pParent, BOOL bNew);
    ~CBenutzerStammDlg() override;

    BOOL InitDialog() override;
    BOOL CanClose() override;
    void OnCancel() override;

    void OnRechte();
    void OnKennwortAendern();

private:
    BOOL IsLoggedInAdmin() const;
    BOOL IsEditedAdmin() const;
    BOOL CheckOldPassword(const std::string& oldPassword);
    void ClearPasswordEdits();

    BOOL m_bNew;
};
