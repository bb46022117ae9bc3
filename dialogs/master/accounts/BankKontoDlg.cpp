/*
 * Edits bank accounts and derives the bank's EDI identification from the bank code. The change
 * handler and the search button both read the code through TypedBLZ and look it up with
 * FindBankIdentification; a miss is silent in the first and reported by the second. CanClose
 * refuses incomplete pairs of fields first and leaves the questions the user may override to the
 * end.
 */
#include "dialogs/master/accounts/BankKontoDlg.h"

#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/TableIds.h"
#include "dialogs/master/DialogHelpers.h"
#include "dialogs/master/IbanQuestion.h"
#include "dialogs/master/accounts/AccountTemplates.h"
#include "dialogs/master/accounts/ReferenceCheck.h"
#include "forms/ComboLists.h"
#include "util/MessageBox.h"

#include <cerrno>
#include <cstdlib>

std::optional<std::string> FindBankIdentification(LONG nBLZ)
{
    // An unknown code and an entry with empty text both end as nullopt. The text is copied into
    // the result, which therefore does not depend on the local directory object.
    CBLZ codes;
    const char* pszEDI = codes.GetTextByKey(nBLZ);
    if (!pszEDI || !*pszEDI)
        return std::nullopt;
    return std::string(pszEDI);
}

// ---- the list -----------------------------------------------------------------------------------

CBankKontoDlg::CBankKontoDlg(CDBData* pForm, CWnd* pParent) : CMasterListDlg(pForm, pParent, DBID_BANKKONTO) {}

INT_PTR CBankKontoDlg::RunRecordDialog(CDBData* pRecord)
{
    CBankKontoStammDlg dlg(pRecord, this);
    return dlg.DoModalEx();
}

BOOL CBankKontoDlg::OnBeforeDelete()
{
    // With no current record the answer is FALSE before the database or the key is touched.
    CDBData* pKonto = GetListDataRecord();
    return pKonto && CheckNoReferences(pKonto->GetDatabase(), DBID_BANKKONTO, pKonto->KeyValue());
}

// ---- the record dialog ----------------------------------------------------------------------------

CBankKontoStammDlg::CBankKontoStammDlg(CDBData* pRecord, CWnd* pParent) : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE)
{
    HandleCommand(IDC_BANK_BLZ, EN_CHANGE, [this] { OnBLZChange(); });
    HandleCommand(IDC_BANK_EDI_SUCHEN, BN_CLICKED, [this] { OnFindEDIBank(); });
}

std::optional<LONG> CBankKontoStammDlg::TypedBLZ()
{
    const std::string text = GetDlgItemText(IDC_BANK_BLZ);
    // strtol would accept a sign or leading blanks and stop at the first other character, so "12
    // 000" would pass as 12; here it gives nullopt.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // strtol reports overflow through errno and does not clear it on success, so a stale value
    // would reject a good code.
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno != 0)
        return std::nullopt;
    return static_cast<LONG>(value);
}

void CBankKontoStammDlg::OnBLZChange()
{
    const std::optional<LONG> blz = TypedBLZ();
    // Without a match the identification already in the field stays, even one entered by hand.
    if (const std::optional<std::string> edi = blz ? FindBankIdentification(*blz) : std::nullopt)
        SetDlgItemText(IDC_BANK_EDI, *edi);
}

void CBankKontoStammDlg::OnFindEDIBank()
{
    const std::optional<LONG> blz = TypedBLZ();
    if (const std::optional<std::string> edi = blz ? FindBankIdentification(*blz) : std::nullopt)
        SetDlgItemText(IDC_BANK_EDI, *edi);
    else
        MessageBoxF(MB_ICONERROR, "%s",
                    "Für diese BLZ kann keine EDI-Kennung gefunden werden!\n\nSie stellt evtl. keine gültige BLZ "
                    "dar ...");
    GotoControl(IDC_BANK_EDI);
}

BOOL CBankKontoStammDlg::CanClose()
{
    CDBData* pKonto = GetRecord();
    const std::optional<LONG> blz = TypedBLZ();
    const BOOL bIban = !IsColumnEmpty(pKonto, "SEPAIBAN");
    const BOOL bBic = !IsColumnEmpty(pKonto, "SEPABIC");
    const BOOL bKontoNr = !IsColumnEmpty(pKonto, "KontoNr");
    if (!bKontoNr && !bIban)
        return RefuseAt(*this, 0, IDC_BANK_BIC, "Es müssen entweder IBAN/BIC oder Kontonummer/BLZ angegeben werden!");
    // The cursor goes to the missing half: an IBAN without BIC leads to the BIC, a BIC without
    // IBAN to the IBAN.
    if (bIban != bBic)
        return RefuseAt(*this, 0, bIban ? IDC_BANK_BIC : IDC_BANK_IBAN,
                        "Bei Angabe einer SEPA-Kontoverbindung müssen sowohl \"IBAN\" als auch \"BIC\" befüllt "
                        "werden!");
    if (bKontoNr && IsColumnEmpty(pKonto, "BLZ"))
        return RefuseAt(*this, 0, IDC_BANK_BLZ,
                        "Bei Angabe einer Kontoverbindung müssen sowohl \"Nummer\" als auch \"BLZ\" befüllt werden!");
    if (!ConfirmIbanCheckDigits(this, ReadText(pKonto, "SEPAIBAN"))) {
        GotoControl(IDC_BANK_IBAN);
        return FALSE;
    }
    // Reached without a bank code when the account has IBAN and BIC but no account number, so
    // there is nothing to look up.
    if (IsColumnEmpty(pKonto, "BLZ"))
        return TRUE;
    if (blz && FindBankIdentification(*blz))
        return TRUE;
    return AskYesNoAt(*this, 0, IDC_BANK_BLZ,
                      "Für diese BLZ kann keine EDI-Kennung gefunden werden! Sie stellt evtl. keine gültige BLZ "
                      "dar.\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?");
}
