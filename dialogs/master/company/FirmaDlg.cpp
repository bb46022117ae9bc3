/*
 * Edits the company's record over several pages and checks it before saving. CreatePage gives
 * pages with behaviour of their own a class; they share the dialog's record and reach one another
 * through the owner's FindPage. The handlers of the bank, adviser and social-insurance pages first
 * bring a control's value into the record, then update the controls that depend on it. CanClose
 * works on the record's columns and at the first refusal jumps to the field concerned. The
 * tax-office search, started by its button or once by OnFirstShown, fills both the tax-office and
 * the bank page.
 */
#include "dialogs/master/company/FirmaDlg.h"

#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"
#include "db/TypePtr.h"
#include "dialogs/master/DialogHelpers.h"
#include "dialogs/master/IbanQuestion.h"
#include "dialogs/master/company/CompanyTemplates.h"
#include "dialogs/master/search/SearchDlg.h"
#include "forms/Finanzamt.h"
#include "forms/ISOStaat.h"
#include "forms/SharedHandlers.h"
#include "util/Files.h"

#include <string>

namespace {

constexpr UINT kBeraterFelder[] = {
    IDC_FIRMA_BERATER_STRASSE, IDC_FIRMA_BERATER_PLZ,      IDC_FIRMA_BERATER_ORT,
    IDC_FIRMA_BERATER_TELEFON, IDC_FIRMA_BERATER_TELEFAX,  IDC_FIRMA_BERATER_EMAIL,
    IDC_FIRMA_BERATER_FANR,    IDC_FIRMA_BERATER_STEUERNR, IDC_FIRMA_BERATER_DVRNR,
};

// The tax-office and tax number: at most two and seven digits, and the check
// digit of the tax number over both (the doubled 2nd, 4th, 6th and 8th of
// their first eight digits). Each fault asks whether to keep the numbers.
BOOL CheckFANrSteuerNrDigits(const std::string& faNr, const std::string& steuerNr)
{
    // Empty numbers stand in as zeros, so two empty ones pass: the sum is 0 and the check digit 0
    // matches it.
    const std::string fa = faNr.empty() ? "00" : DigitsOnly(faNr, 2);
    // Keeping a number that is too long does not end the check; the check digit may still raise a
    // further question.
    if (fa.size() > 2 &&
        !AskYesNo("Die FA-Nr. darf maximal 2 numerische Zeichen enthalten!\n\nSind Sie sicher, dass Sie die "
                  "fehlerhafte FA-Nr. verwenden wollen (dies kann zu Problemen bei der Datenübertragung zum FA "
                  "führen)?"))
        return FALSE;
    const std::string st = steuerNr.empty() ? "0000000" : DigitsOnly(steuerNr, 7);
    if (st.size() > 7 &&
        !AskYesNo("Die Steuer-Nr. darf maximal 7 numerische Zeichen enthalten!\n\nSind Sie sicher, dass Sie die "
                  "fehlerhafte Steuer-Nr. verwenden wollen (dies kann zu Problemen bei der Datenübertragung zum FA "
                  "führen)?"))
        return FALSE;
    // With two digits of FA number, these eight are both of them and the first six of the tax
    // number; the seventh, st[6], is the check digit.
    const std::string digits = (fa + st).substr(0, 8);
    int sum = 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        int value = digits[i] - '0';
        if (i % 2 == 1) {
            value *= 2;
            // A doubled digit above 9 counts as the sum of its digits: 8 gives 16 and so 7.
            if (value > 9)
                value = value / 10 + value % 10;
        }
        sum += value;
    }
    // Eight digits add up to 72 at most, so 100 - sum stays positive and the remainder is one
    // digit. FA number 12 with tax number 3456782: the digits 12345678 count 1+4+3+8+5+3+7+7 = 38,
    // 62 leaves 2, and st[6] is 2. st must have at least seven characters here.
    if (st[6] - '0' == (100 - sum) % 10)
        return TRUE;
    return AskYesNo("Die FA-Nr. oder die Steuer-Nr. sind falsch!\n\nSind Sie sicher, dass Sie die fehlerhaften Daten "
                    "verwenden wollen (dies kann zu Problemen bei der Datenübertragung zum FA führen)?");
}

// A number of the built-in table as the control shows it: decimal, and
// nothing where the table does not know the value (0).
std::string NumberText(LONG value)
{
    // The empty text makes the search leave the control as it is.
    return value == 0 ? std::string() : std::to_string(value);
}

}  // namespace

BOOL CheckDVRNr(const std::string& text)
{
    if (text.empty() || DigitsOnly(text, 0) == text)
        return TRUE;
    return AskYesNo("Die DVR-Nr. darf nur numerische Zeichen enthalten!\n\nSind Sie sicher, dass Sie die fehlerhafte "
                    "DVR-Nr. verwenden wollen (dies kann zu Problemen bei der Datenübertragung zur SV bzw. zum FA "
                    "führen)?");
}

// ---- the dialog -------------------------------------------------------------------------------

CFirmaDlg::CFirmaDlg(CDBData* pRecord, CWnd* pParent, BOOL bSearch)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE), m_bSearch(bSearch)
{
}

CDBPageDlg* CFirmaDlg::CreatePage(WORD nPageId)
{
    // Templates without a case here get the base class's page, so a new page class needs its own
    // case.
    switch (nPageId) {
    case IDD_FIRMA_FA:
        return new CFirmaFADlg(GetRecord(), this);
    case IDD_FIRMA_BERATER:
        return new CFirmaBeraterDlg(GetRecord(), this);
    case IDD_FIRMA_FABANK:
        return new CFirmaFABankDlg(GetRecord(), this);
    case IDD_FIRMA_EDI:
        return new CFirmaEDIDlg(GetRecord(), this);
    case IDD_FIRMA_SV:
        return new CFirmaSVDlg(GetRecord(), this);
    default:
        return CDBDlg::CreatePage(nPageId);
    }
}

BOOL CFirmaDlg::InitDialog()
{
    if (!CDBDlg::InitDialog())
        return FALSE;
    // The adviser page has no InitDialog of its own, so its controls get their first state from
    // here. The cast gives null when the page is not there.
    if (auto* pBerater = dynamic_cast<CFirmaBeraterDlg*>(FindPage(IDD_FIRMA_BERATER)))
        pBerater->OnBezeichnungChange();
    return TRUE;
}

// The window model tells when the dialog first shows in its place; the
// search opens over it then, once.
void CFirmaDlg::OnFirstShown()
{
    if (!m_bSearch || m_bSearched)
        return;
    // Set before the button is looked up, so that a later call does not try again even when the
    // button was not found.
    m_bSearched = TRUE;
    CDBPageDlg* pPage = FindPage(IDD_FIRMA_FA);
    CWnd* pButton = pPage ? pPage->GetDlgItem(IDC_FIRMA_FA_SUCHEN) : nullptr;
    if (!pButton)
        return;
    GotoPageControl(IDD_FIRMA_FA, IDC_FIRMA_FA_SUCHEN);
    // Posted, not sent: OnFirstShown returns first and the modal search opens from the message
    // loop, through the same handler as a click.
    pPage->PostMessage(WM_COMMAND, MAKEWPARAM(IDC_FIRMA_FA_SUCHEN, BN_CLICKED),
                       reinterpret_cast<LPARAM>(pButton->GetSafeHwnd()));
}

BOOL CFirmaDlg::CanClose()
{
    CDBData* pFirma = GetRecord();
    if (!CheckDVRNr(ReadText(pFirma, "DVRNr"))) {
        GotoControl(IDC_FIRMA_DVRNR);
        return FALSE;
    }
    if (!CheckFANrSteuerNrDigits(ReadText(pFirma, "FANr"), ReadText(pFirma, "FASteuerNr"))) {
        GotoPageControl(IDD_FIRMA_FA, IDC_FIRMA_FANR);
        return FALSE;
    }
    if (!CheckFANrSteuerNrDigits(ReadText(pFirma, "BeraterFANr"), ReadText(pFirma, "BeraterFASteuerNr"))) {
        GotoPageControl(IDD_FIRMA_BERATER, IDC_FIRMA_BERATER_FANR);
        return FALSE;
    }
    if (!CheckDVRNr(ReadText(pFirma, "BeraterDVRNr"))) {
        GotoPageControl(IDD_FIRMA_BERATER, IDC_FIRMA_BERATER_DVRNR);
        return FALSE;
    }
    // A named adviser without a DVR number is a question and no refusal; with Yes the check goes
    // on to the bank connection.
    if (IsColumnEmpty(pFirma, "BeraterDVRNr") && !IsColumnEmpty(pFirma, "BeraterBezeichnung") &&
        !AskYesNoAt(*this, IDD_FIRMA_BERATER, IDC_FIRMA_BERATER_DVRNR,
                    "Wenn Sie keine DVR-Nr. für den Steuerberater eingeben, kann es zu Problemen bei der "
                    "Übertragung mit ELDA kommen!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?"))
        return FALSE;
    return CheckFABank();
}

// Steps 6 to 9: the tax office's bank connection, when a sender account
// pays it.
BOOL CFirmaDlg::CheckFABank()
{
    CDBData* pFirma = GetRecord();
    // Without a sender account the tax office's bank data are not checked, even if half filled.
    if (IsColumnEmpty(pFirma, "FABankKontoNr"))
        return TRUE;
    if (CTypePtr<CByte>(pFirma, "FASEPAAktiv") == 0) {
        if (!IsColumnEmpty(pFirma, "FABLZ") && !IsColumnEmpty(pFirma, "FAKontoNr"))
            return TRUE;
        // A refusal, not a question. The focus goes to the bank code if that is empty, otherwise
        // to the account number, which must then be the empty one.
        return RefuseAt(*this, IDD_FIRMA_FABANK,
                        IsColumnEmpty(pFirma, "FABLZ") ? IDC_FIRMA_FA_BLZ : IDC_FIRMA_FA_KONTONR,
                        "Bei Auswahl eines Absenderkontos für die Finanzamtskontoverbindung müssen sowohl \"BLZ\" "
                        "als auch \"Konto-Nr.\" des Finanzamts befüllt werden!");
    }
    const std::string iban = ReadText(pFirma, "FASEPAIBAN");
    const BOOL bIbanEmpty = iban.empty();
    if ((bIbanEmpty || IsColumnEmpty(pFirma, "FASEPABIC")) && !GetQDLohnApp()->IsBankRulebookSet()) {
        GotoPageControl(IDD_FIRMA_FABANK, bIbanEmpty ? IDC_FIRMA_FA_IBAN : IDC_FIRMA_FA_BIC);
        ShowIbanBicRequiredError();
        return FALSE;
    }
    if (ConfirmIbanCheckDigits(this, iban))
        return TRUE;
    GotoPageControl(IDD_FIRMA_FABANK, IDC_FIRMA_FA_IBAN);
    return FALSE;
}

// ---- page 259 -----------------------------------------------------------------------------------

CFirmaFADlg::CFirmaFADlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_FIRMA_FA_SUCHEN, BN_CLICKED, [this] { OnSearchFinanzamt(); });
}

BOOL CFirmaFADlg::InitDialog()
{
    if (!CDBPageDlg::InitDialog())
        return FALSE;
    const CQDLohnApp* pApp = GetQDLohnApp();
    EnableControl(IDC_FIRMA_DB_VERRINGERT, !pApp || !pApp->IsDBVerringert2023_2024_Bestaetigt());
    return TRUE;
}

void CFirmaFADlg::OnSearchFinanzamt()
{
    // The town starts the search; the name of the office stands in when no town is entered.
    std::string start = GetDlgItemText(IDC_FIRMA_FA_ORT);
    if (start.empty())
        start = GetDlgItemText(IDC_FIRMA_FA_BEZEICHNUNG);
    CSearchFinanzamtDlg search(this, start);
    if (search.DoModal() != IDOK || search.GetChosenRow() < 0)
        return;
    const int row = static_cast<int>(search.GetChosenRow());
    CFinanzamt finanzamt;
    // The built-in directory may know an office by name and number only:
    // what it does not know stays as the user typed it.
    const auto fill = [](CWnd& page, UINT nCtrlId, const std::string& text) {
        if (!text.empty())
            page.SetDlgItemText(nCtrlId, text);
    };
    fill(*this, IDC_FIRMA_FA_BEZEICHNUNG, finanzamt.GetColumnText(row, 0));
    fill(*this, IDC_FIRMA_FA_PLZ, NumberText(finanzamt.GetColumnValue(row, 1)));
    fill(*this, IDC_FIRMA_FA_ORT, finanzamt.GetColumnText(row, 2));
    fill(*this, IDC_FIRMA_FA_STRASSE, finanzamt.GetColumnText(row, 3));
    fill(*this, IDC_FIRMA_FANR, NumberText(finanzamt.GetColumnValue(row, 4)));
    // The bank data belong to another page. If it is not there, the office's own fields stay
    // filled and the rest is skipped.
    auto* pBank = dynamic_cast<CFirmaFABankDlg*>(GetOwnerExt()->FindPage(IDD_FIRMA_FABANK));
    if (!pBank)
        return;
    fill(*pBank, IDC_FIRMA_FA_BANK, finanzamt.GetColumnText(row, 5));
    fill(*pBank, IDC_FIRMA_FA_BLZ, NumberText(finanzamt.GetColumnValue(row, 6)));
    fill(*pBank, IDC_FIRMA_FA_KONTONR, NumberText(finanzamt.GetColumnValue(row, 7)));
    // An office without an IBAN leaves the chosen kind of account as it is.
    const std::string iban = finanzamt.GetColumnText(row, 9);
    if (iban.empty())
        return;
    // The order matters: OnKontoArt below reads the radio buttons back into FASEPAAktiv, so the 1
    // must reach them through UpdateControl first, or the old choice would overwrite it.
    CTypePtr<CByte>(GetRecord(), "FASEPAAktiv") = 1;
    pBank->UpdateControl(FALSE, IDC_FIRMA_FA_KONTO);
    fill(*pBank, IDC_FIRMA_FA_BIC, finanzamt.GetColumnText(row, 8));
    pBank->SetDlgItemText(IDC_FIRMA_FA_IBAN, iban);
    pBank->OnKontoArt();
}

// ---- page 262 -----------------------------------------------------------------------------------

CFirmaFABankDlg::CFirmaFABankDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner)
{
    HandleCommandRange(IDC_FIRMA_FA_KONTO, IDC_FIRMA_FA_SEPA, [this](UINT) { OnKontoArt(); });
}

BOOL CFirmaFABankDlg::InitDialog()
{
    if (!CDBPageDlg::InitDialog())
        return FALSE;
    OnKontoArt();
    return TRUE;
}

void CFirmaFABankDlg::OnKontoArt()
{
    // The id of the first radio button stands for the pair; FASEPAAktiv receives 0 for the account
    // number and 1 for the IBAN.
    if (!UpdateControl(TRUE, IDC_FIRMA_FA_KONTO))
        return;
    const BOOL bSEPA = CTypePtr<CByte>(GetRecord(), "FASEPAAktiv") == 1;
    // One pair is open at a time. Nothing is cleared here, so values of the other kind remain when
    // the user switches.
    EnableControl(IDC_FIRMA_FA_IBAN, bSEPA);
    EnableControl(IDC_FIRMA_FA_BIC, bSEPA);
    EnableControl(IDC_FIRMA_FA_KONTONR, !bSEPA);
    EnableControl(IDC_FIRMA_FA_BLZ, !bSEPA);
}

// ---- page 260 -----------------------------------------------------------------------------------

CFirmaBeraterDlg::CFirmaBeraterDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_FIRMA_BERATER, EN_CHANGE, [this] { OnBezeichnungChange(); });
}

void CFirmaBeraterDlg::OnBezeichnungChange()
{
    // The name must reach the record first, since the test below looks at the column: the first
    // character typed opens the other fields, and deleting the last one closes them.
    ReadTypedValue(*this, IDC_FIRMA_BERATER, "BeraterBezeichnung");
    EnableControls(kBeraterFelder, static_cast<BYTE>(std::size(kBeraterFelder)),
                   !IsColumnEmpty(GetRecord(), "BeraterBezeichnung"));
}

// ---- page 313 -----------------------------------------------------------------------------------

CFirmaSVDlg::CFirmaSVDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_FIRMA_GERINGF, BN_CLICKED, [this] { OnGeringfMonatlich(); });
}

void CFirmaSVDlg::OnGeringfMonatlich()
{
    if (!UpdateControl(TRUE, IDC_FIRMA_GERINGF))
        return;
    // The copy runs one way: a click sets the second control to the same value, and the user may
    // then change that one alone until the next click.
    CTypePtr<CBool>(GetRecord(), "GeringfMVMonatlich") = CTypePtr<CBool>(GetRecord(), "GeringfMonatlich").GetValue();
    UpdateControl(FALSE, IDC_FIRMA_GERINGF_MV);
}

// ---- page 299 -----------------------------------------------------------------------------------

CFirmaEDIDlg::CFirmaEDIDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner) {}

BOOL CFirmaEDIDlg::InitDialog()
{
    // The list is filled before the base class sets up the page, so that its entries are there by
    // then.
    CISOStaat().FillComboBox(this, "ISOCode");
    return CDBPageDlg::InitDialog();
}
