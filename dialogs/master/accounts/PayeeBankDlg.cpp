/*
 * Keeps the record field SEPAAktiv as the one switch between the two bank connections. InitDialog
 * may preset it and OnKontoArt brings a click into it, ApplyKontoArt opens the matching inputs
 * from it, and CheckPayeeBank reads the same field to pick the pair it tests.
 */
#include "dialogs/master/accounts/PayeeBankDlg.h"

#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"
#include "db/DBRecordset.h"
#include "db/TypePtr.h"
#include "dialogs/master/DialogHelpers.h"
#include "dialogs/master/IbanQuestion.h"
#include "dialogs/master/accounts/AccountTemplates.h"
#include "forms/SharedHandlers.h"

namespace {

BOOL IsNew(CDBData* pRecord)
{
    const CDBRecordset* pRecordset = pRecord ? pRecord->GetRecordset() : nullptr;
    return pRecordset && pRecordset->IsOpen() && pRecordset->IsAddingNew();
}

}  // namespace

CPayeeBankDlg::CPayeeBankDlg(CDBData* pRecord, CWndDBExt* pOwner, BOOL bNewIsSEPA)
    : CDBPageDlg(pRecord, pOwner), m_bNewIsSEPA(bNewIsSEPA)
{
    HandleCommandRange(IDC_PAYEE_KONTO, IDC_PAYEE_SEPA, [this](UINT) { OnKontoArt(); });
}

BOOL CPayeeBankDlg::InitDialog()
{
    // The preset goes into the record before the base InitDialog runs, and ApplyKontoArt reads it
    // back afterwards. Existing records keep their stored choice.
    if (m_bNewIsSEPA && IsNew(GetRecord()))
        CTypePtr<CByte>(GetRecord(), "SEPAAktiv") = 1;
    if (!CDBPageDlg::InitDialog())
        return FALSE;
    ApplyKontoArt();
    return TRUE;
}

void CPayeeBankDlg::OnKontoArt()
{
    // The clicked radio button must reach the record first, because ApplyKontoArt reads SEPAAktiv
    // there and not the button.
    if (UpdateControl(TRUE, IDC_PAYEE_KONTO))
        ApplyKontoArt();
}

void CPayeeBankDlg::ApplyKontoArt()
{
    const BOOL bSEPA = CTypePtr<CByte>(GetRecord(), "SEPAAktiv") == 1;
    EnableControl(IDC_PAYEE_IBAN, bSEPA);
    EnableControl(IDC_PAYEE_BIC, bSEPA);
    EnableControl(IDC_PAYEE_KONTONR, !bSEPA);
    EnableControl(IDC_PAYEE_BLZ, !bSEPA);
}

BOOL CheckPayeeBank(CWndDBExt& dialog, WORD nPageId, const TPayeeBankRule& rule)
{
    CDBData* pRecord = dialog.GetRecord();
    if (rule.bOnlyWithSender && IsColumnEmpty(pRecord, "BankKontoNr"))
        return TRUE;
    // A half-filled pair fails under either rule; two empty fields pass with bBothOrNone alone.
    auto pair = [&](const char* pszFirst, const char* pszSecond) {
        const BOOL bFirst = !IsColumnEmpty(pRecord, pszFirst);
        const BOOL bSecond = !IsColumnEmpty(pRecord, pszSecond);
        return (bFirst && bSecond) || (rule.bBothOrNone && !bFirst && !bSecond);
    };
    if (CTypePtr<CByte>(pRecord, "SEPAAktiv") != 1) {
        if (pair("KontoNr", "BLZ"))
            return TRUE;
        return RefuseAt(dialog, nPageId, IsColumnEmpty(pRecord, "KontoNr") ? IDC_PAYEE_KONTONR : IDC_PAYEE_BLZ,
                        rule.pszKontoMessage);
    }
    // The rulebook option excuses a missing IBAN or BIC, but not the check-digit question below.
    if (!pair("SEPAIBAN", "SEPABIC") && !GetQDLohnApp()->IsBankRulebookSet()) {
        dialog.GotoPageControl(nPageId, IsColumnEmpty(pRecord, "SEPAIBAN") ? IDC_PAYEE_IBAN : IDC_PAYEE_BIC);
        ShowIbanBicRequiredError();
        return FALSE;
    }
    if (ConfirmIbanCheckDigits(dialog.GetOwner(), ReadText(pRecord, "SEPAIBAN")))
        return TRUE;
    dialog.GotoPageControl(nPageId, IDC_PAYEE_IBAN);
    return FALSE;
}
