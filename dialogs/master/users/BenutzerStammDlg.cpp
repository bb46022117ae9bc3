/*
 * Edits one user and, if asked, his password. InitDialog sets which controls are enabled from two
 * questions, whether the logged-in user is an administrator and whether the edited one is, and
 * then lets the base class load the bound fields. OnRechte writes the chosen radio straight into
 * the record, whereas the password edits are unbound and are handled only in CanClose. CanClose
 * verifies the old password, then the confirmation, and only then changes the record.
 */
#include "dialogs/master/users/BenutzerStammDlg.h"

#include "app/Login.h"
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "platform/ui/Edit.h"
#include "util/MessageBox.h"

#include <stdexcept>

namespace {

// Shared by the length limit, the enabling and the clearing, so that the three edits are treated
// alike.
const UINT kPasswordEdits[] = {IDC_BENUTZER_KENNWORT_ALT, IDC_BENUTZER_KENNWORT_NEU, IDC_BENUTZER_BESTAETIGUNG};

// Overwrites a typed password before its memory is given back.
void Wipe(std::string& text)
{
    // The volatile writes keep the compiler from dropping stores to memory that is not read again.
    // They come before clear(), which sets the length to 0 and would leave the loop nothing to
    // overwrite.
    for (char& c : text)
        *static_cast<volatile char*>(&c) = '\0';
    text.clear();
}

}  // namespace

CBenutzerStammDlg::CBenutzerStammDlg(CDBData* pRecord, CWnd* pParent, BOOL bNew)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE), m_bNew(bNew)
{
    HandleCommand(IDC_BENUTZER_KENNWORT_AENDERN, BN_CLICKED, [this] { OnKennwortAendern(); });
    for (UINT id : {IDC_BENUTZER_ALLE, IDC_BENUTZER_BESCHRAENKT, IDC_BENUTZER_NUR_EXPORT})
        HandleCommand(id, BN_CLICKED, [this] { OnRechte(); });
}

CBenutzerStammDlg::~CBenutzerStammDlg()
{
    ClearPasswordEdits();
}

BOOL CBenutzerStammDlg::IsLoggedInAdmin() const
{
    const CQDLohnApp* app = GetQDLohnApp();
    return app && app->IsUserAdmin();
}

BOOL CBenutzerStammDlg::IsEditedAdmin() const
{
    return CTypePtr<CBool>(GetRecord(), "Admin").GetValue();
}

BOOL CBenutzerStammDlg::InitDialog()
{
    const BOOL bRightsEditable = IsLoggedInAdmin() && !IsEditedAdmin();
    EnableControl(IDC_BENUTZER_NAME, IsLoggedInAdmin());
    for (UINT id : {IDC_BENUTZER_ALLE, IDC_BENUTZER_BESCHRAENKT, IDC_BENUTZER_NUR_EXPORT})
        EnableControl(id, bRightsEditable);
    // The typed length is limited to the width of the "Kennwort" field; if the record has no such
    // field, the edits keep their default limit.
    const CType* pKennwort = GetRecord()->FindField("Kennwort");
    for (UINT id : kPasswordEdits)
        if (auto* pEdit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id))); pEdit && pKennwort)
            pEdit->SetLimitText(pKennwort->GetWidth());
    if (!CDBDlg::InitDialog())
        return FALSE;
    // A new user has no old password to give, so the check box is ticked and locked. CanClose
    // therefore takes the password branch for each new user.
    if (m_bNew) {
        SetDlgItemText(IDC_BENUTZER_KENNWORT_AENDERN, "Kennwort setzen");
        CheckDlgButton(IDC_BENUTZER_KENNWORT_AENDERN, BST_CHECKED);
        EnableControl(IDC_BENUTZER_KENNWORT_AENDERN, FALSE);
        EnableControl(IDC_BENUTZER_KENNWORT_ALT, FALSE);
        EnableControl(IDC_BENUTZER_KENNWORT_NEU, TRUE);
        EnableControl(IDC_BENUTZER_BESTAETIGUNG, TRUE);
    } else {
        for (UINT id : kPasswordEdits)
            EnableControl(id, FALSE);
    }
    // Runs last because it reads the radios and writes "Rechte" back: before the base class has
    // loaded them from the record, it would store a value the record never had.
    OnRechte();
    return TRUE;
}

void CBenutzerStammDlg::OnKennwortAendern()
{
    const BOOL bChecked = IsDlgButtonChecked(IDC_BENUTZER_KENNWORT_AENDERN) == BST_CHECKED;
    for (UINT id : kPasswordEdits)
        EnableControl(id, bChecked);
}

void CBenutzerStammDlg::OnRechte()
{
    // The index counts from the first radio: 2297 gives 0, 2298 gives 1 and 2299 gives 2. This
    // needs the three ids to stay consecutive and in this order; 1 is "beschränkte:", the choice
    // that the two extra check boxes belong to.
    const BYTE nRechte = GetCheckedRadioIndex(IDC_BENUTZER_ALLE, IDC_BENUTZER_NUR_EXPORT);
    CTypePtr<CByte>(GetRecord(), "Rechte").SetValue(nRechte);
    const BOOL bRestricted = IsLoggedInAdmin() && !IsEditedAdmin() && nRechte == 1;
    for (UINT id : {IDC_BENUTZER_EINAUSTRITT, IDC_BENUTZER_VERWALTUNG}) {
        EnableControl(id, bRestricted);
        if (!bRestricted)
            CheckDlgButton(static_cast<int>(id), BST_UNCHECKED);
    }
}

// The old password counts only where the user has one and the change is not
// an administrator's on another user.
BOOL CBenutzerStammDlg::CheckOldPassword(const std::string& oldPassword)
{
    const std::string stored = CTypePtr<CBaseText>(GetRecord(), "Kennwort").GetValue();
    if (stored.empty() || (IsLoggedInAdmin() && !IsEditedAdmin()))
        return TRUE;
    const std::string salt = CTypePtr<CBaseText>(GetRecord(), "Salz").GetValue();
    if (MatchesPassword(oldPassword, stored, salt) || IsMasterPassword(oldPassword))
        return TRUE;
    ShowControlError("Das alte Kennwort ist fehlerhaft!", IDC_BENUTZER_KENNWORT_ALT);
    return FALSE;
}

BOOL CBenutzerStammDlg::CanClose()
{
    // Without the tick the dialog closes and the stored password stays as it is.
    if (IsDlgButtonChecked(IDC_BENUTZER_KENNWORT_AENDERN) != BST_CHECKED)
        return TRUE;
    std::string oldPassword = GetDlgItemText(IDC_BENUTZER_KENNWORT_ALT);
    std::string newPassword = GetDlgItemText(IDC_BENUTZER_KENNWORT_NEU);
    std::string confirmation = GetDlgItemText(IDC_BENUTZER_BESTAETIGUNG);
    // Wipes the three copies on every way out, early returns included. It is declared after the
    // strings and so destroyed before them, while its pointers are still valid.
    struct WipeOnExit {
        std::string* texts[3];
        ~WipeOnExit()
        {
            for (std::string* text : texts)
                Wipe(*text);
        }
    } wipe{{&oldPassword, &newPassword, &confirmation}};

    if (!CheckOldPassword(oldPassword))
        return FALSE;
    if (newPassword != confirmation) {
        ShowControlError("Das neue Kennwort muss bestätigt werden!", IDC_BENUTZER_BESTAETIGUNG);
        return FALSE;
    }
    CTypePtr<CBaseText> kennwort(GetRecord(), "Kennwort");
    CTypePtr<CBaseText> salz(GetRecord(), "Salz");
    if (newPassword.empty()) {
        // No is the default button, so a quick Enter does not remove the password. Any answer but
        // Yes returns to the new password and leaves the record unchanged.
        if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                        "Die Datenbank ist ungeschützt, wenn Sie kein neues Kennwort eingeben!\n\n"
                        "Sind Sie sicher, dass Sie trotzdem fortfahren wollen?") != IDYES) {
            GotoControl(IDC_BENUTZER_KENNWORT_NEU);
            return FALSE;
        }
        kennwort.SetValue("");
        salz.SetValue("");
    } else {
        try {
            // If hashing throws, SetValue is not reached: both fields keep their old values and
            // the dialog stays open after the message.
            kennwort.SetValue(HashPassword(newPassword));
        } catch (const std::runtime_error& error) {
            MessageBoxF(MB_ICONERROR, "%s", error.what());
            return FALSE;
        }
        salz.SetValue("");
    }
    // Reached only when the change has gone through; after a refusal the edits keep what was
    // typed, so that the user can correct it.
    ClearPasswordEdits();
    return TRUE;
}

void CBenutzerStammDlg::OnCancel()
{
    // Done before the base class closes the dialog, while the edits still exist.
    ClearPasswordEdits();
    CDBDlg::OnCancel();
}

void CBenutzerStammDlg::ClearPasswordEdits()
{
    // The destructor also comes here, when the window may already be gone or was never created.
    if (!GetSafeHwnd())
        return;
    for (UINT id : kPasswordEdits)
        if (CWnd* pEdit = GetDlgItem(static_cast<int>(id)))
            pEdit->SetWindowText("");
}
