/*
 * Edits health-insurance funds and builds the payment reference from a fund's export number and
 * contribution account number. CKassaStammDlg creates three pages with classes of their own, and
 * its CanClose reaches into the list of the contribution-account page to see whether the fund has
 * an account at all.
 */
#include "dialogs/master/accounts/KassaDlg.h"

#include "app/QDLohnApp.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/DialogHelpers.h"
#include "dialogs/master/accounts/AccountTemplates.h"
#include "dialogs/master/accounts/PayeeBankDlg.h"
#include "util/Files.h"

// The export number selects a two-digit prefix: "11" gives "01", "15" gives "11", and anything
// else, including an empty number, "00". The result keeps its last 12 characters, so excess is cut
// from the left, prefix first: 11 digits after "01" make 13 characters and lose the "0".
std::string FormatKassaZahlungsreferenz(const std::string& kassaNrExp, const std::string& dgKontoNr)
{
    const char* pszPrefix = kassaNrExp == "11" ? "01" : kassaNrExp == "15" ? "11" : "00";
    const std::string reference = pszPrefix + DigitsOnly(dgKontoNr, 10);
    return reference.size() > 12 ? reference.substr(reference.size() - 12) : reference;
}

// ---- the list ---------------------------------------------------------------------------------

CKassaDlg::CKassaDlg(CDBData* pForm, CWnd* pParent) : CMasterListDlg(pForm, pParent, DBID_KASSA) {}

INT_PTR CKassaDlg::RunRecordDialog(CDBData* pRecord)
{
    CKassaStammDlg dlg(pRecord, this);
    return dlg.DoModalEx();
}

// ---- the record dialog --------------------------------------------------------------------------

CKassaStammDlg::CKassaStammDlg(CDBData* pRecord, CWnd* pParent) : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE) {}

CDBPageDlg* CKassaStammDlg::CreatePage(WORD nPageId)
{
    switch (nPageId) {
    case IDD_KASSA_PARAMETER:
        return new CKassaStammAbrechnungsparameter(GetRecord(), this);
    case IDD_KASSA_DGKONTEN:
        return new CKassaStammKassaDGKontoDlg(GetRecord(), this);
    case IDD_KASSA_BANK:
        return new CKassaStammBankDlg(GetRecord(), this);
    default:
        return CDBDlg::CreatePage(nPageId);
    }
}

BOOL CKassaStammDlg::CanClose()
{
    // Without the page, its list data or a successful move to the first row, closing is refused,
    // since the number of accounts cannot be judged.
    CDBPageDlg* pKonten = FindPage(IDD_KASSA_DGKONTEN);
    CDBData* pKontenData = pKonten ? pKonten->GetListDataRecord() : nullptr;
    if (!pKontenData || !pKontenData->MoveFirst())
        return FALSE;
    static const TPayeeBankRule kRule{
        TRUE, FALSE, "Bei Angabe einer Kontoverbindung müssen sowohl \"Konto-Nr.\" als auch \"BLZ\" befüllt werden!"};
    if (!CheckPayeeBank(*this, IDD_KASSA_BANK, kRule))
        return FALSE;
    // After MoveFirst, standing at the end means the list is empty. A fund marked "ausgereiht" may
    // be saved like that without a question.
    if (!pKontenData->IsEOF() || CTypePtr<CBool>(GetRecord(), "ausgereiht"))
        return TRUE;
    return AskYesNoAt(*this, IDD_KASSA_DGKONTEN, IDC_DB_NEW,
                      "Die Krankenkasse kann nicht verwendet werden, wenn keine Beitragskontonummer eingegeben "
                      "wird!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?");
}

// ---- the pages ----------------------------------------------------------------------------------

CKassaStammAbrechnungsparameter::CKassaStammAbrechnungsparameter(CDBData* pRecord, CWndDBExt* pOwner)
    : CDBPageDlg(pRecord, pOwner)
{
}

BOOL CKassaStammAbrechnungsparameter::InitDialog()
{
    if (!CDBPageDlg::InitDialog())
        return FALSE;
    const CQDLohnApp* pApp = GetQDLohnApp();
    // Set after the base initialisation. Without an application object the field is disabled, as
    // it is for periods from 2019 on.
    EnableControl(IDC_KASSA_VORSCHREIBUNG, pApp && pApp->IsPeriodBefore2019());
    return TRUE;
}

CKassaStammKassaDGKontoDlg::CKassaStammKassaDGKontoDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CDBPageDlg(pRecord, pOwner)
{
}

CDBData* CKassaStammKassaDGKontoDlg::GetListData(CType* pListField)
{
    return pListField ? pListField->GetLookupRecord() : nullptr;
}

BOOL CKassaStammKassaDGKontoDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    return MarkRetiredRow(pLookup, text);
}
