/*
 * Opens and closes the controls of the employee's bank connection by two choices that build on
 * each other: whether a paying account is chosen, and which kind of transfer is set. The account
 * handler switches all recipient controls together and then lets the transfer handler narrow them
 * to one kind. The same transfer handler runs when the page opens and when one of the three kind
 * buttons is clicked.
 */
#include "dialogs/master/employee/DienstnehmerBankDlg.h"

#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeDialogs.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "forms/ISOStaat.h"
#include "payroll/Spalten.h"

namespace {

// The recipient's controls, open while a paying account is chosen.
constexpr UINT kRecipient[] = {IDC_DN_BANK,
                               IDC_DN_BLZ,
                               IDC_DN_KONTONR,
                               IDC_DN_IBAN,
                               IDC_DN_SWIFTCODE,
                               IDC_DN_ISOCODE,
                               IDC_DN_SEPAIBAN,
                               IDC_DN_SEPABIC,
                               IDC_DN_UEBERWEISUNG_INLAND,
                               IDC_DN_UEBERWEISUNG_SEPA,
                               IDC_DN_UEBERWEISUNG_AUSLAND};

// Per kind of transfer (0 domestic, 1 SEPA, 2 foreign): which controls are
// open and which one takes the focus.
struct CTransferKind {
    BOOL bDomestic;
    BOOL bSepa;
    BOOL bForeign;
    UINT nFocus;
};
// clang-format off
constexpr CTransferKind kTransferKinds[] = {
    {TRUE,  FALSE, FALSE, IDC_DN_KONTONR},
    {FALSE, TRUE,  FALSE, IDC_DN_SEPAIBAN},
    {FALSE, FALSE, TRUE,  IDC_DN_IBAN},
};
// clang-format on

}  // namespace

CDienstnehmerBankDlg::CDienstnehmerBankDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDienstnehmerPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_DN_BANKKONTO, CBN_SELCHANGE, [this] { OnSelchangeBankKonto(); });
    HandleCommand(IDC_DN_BANKKONTO_EDIT, BN_CLICKED, [this] { OnEditBankKonto(); });
    for (UINT id : {IDC_DN_UEBERWEISUNG_INLAND, IDC_DN_UEBERWEISUNG_SEPA, IDC_DN_UEBERWEISUNG_AUSLAND})
        HandleCommand(id, BN_CLICKED, [this] { OnUeberweisungsTyp(); });
}

BOOL CDienstnehmerBankDlg::InitDialog()
{
    CISOStaat().FillComboBox(this, "ISOCode");
    // The kind is put into the record before the base class sets up the page; 1 is the index of
    // the SEPA row in kTransferKinds.
    if (IsNewRecord())
        CTypePtr<CByte>(GetRecord(), "UeberweisungsTyp") = 1;
    if (!CDienstnehmerPageDlg::InitDialog())
        return FALSE;
    OnUeberweisungsTyp();
    return TRUE;
}

void CDienstnehmerBankDlg::GetNullColumnText(std::string& text, UINT nCtrlId)
{
    if (nCtrlId == IDC_DN_BANKKONTO)
        text = "(Barauszahlung)";
    else if (nCtrlId == IDC_DN_ISOCODE)
        text.clear();
    else
        CDienstnehmerPageDlg::GetNullColumnText(text, nCtrlId);
}

void CDienstnehmerBankDlg::OnSelchangeBankKonto()
{
    if (!UpdateControl(TRUE, IDC_DN_BANKKONTO))
        return;
    const BOOL bAccount = !FindSpalte(GetRecord(), "BankKontoNr")->IsEmpty();
    // This opens the controls of all three kinds at once, so OnUeberweisungsTyp has to follow and
    // close those of the other two. The reverse order would leave them all open.
    EnableControls(kRecipient, static_cast<BYTE>(std::size(kRecipient)), bAccount);
    OnUeberweisungsTyp();
    // Comes last because OnUeberweisungsTyp has already moved the focus to the account field of
    // its kind.
    if (bAccount)
        GotoControl(IDC_DN_BANK);
}

void CDienstnehmerBankDlg::OnUeberweisungsTyp()
{
    // Without a paying account nothing is touched, so controls closed by OnSelchangeBankKonto stay
    // closed. All three buttons share one field, which is read through the id of the first.
    if (FindSpalte(GetRecord(), "BankKontoNr")->IsEmpty() || !UpdateControl(TRUE, IDC_DN_UEBERWEISUNG_INLAND))
        return;
    const BYTE nKind = CTypePtr<CByte>(GetRecord(), "UeberweisungsTyp");
    // The value indexes the table, so 3 or more leaves the controls as they are.
    if (nKind >= std::size(kTransferKinds))
        return;
    const CTransferKind& kind = kTransferKinds[nKind];
    for (UINT id : {IDC_DN_BLZ, IDC_DN_KONTONR})
        EnableControl(id, kind.bDomestic);
    for (UINT id : {IDC_DN_SEPAIBAN, IDC_DN_SEPABIC})
        EnableControl(id, kind.bSepa);
    for (UINT id : {IDC_DN_IBAN, IDC_DN_SWIFTCODE, IDC_DN_ISOCODE})
        EnableControl(id, kind.bForeign);
    GotoControl(kind.nFocus);
}

void CDienstnehmerBankDlg::OnEditBankKonto()
{
    EditBankAccount(*this);
}
