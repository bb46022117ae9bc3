/*
 * Edits municipalities, including their federal state, directory code and municipal-tax settings.
 * InitDialog remembers the state and the tax-return flag as they were on opening, and CanClose and
 * CheckKommStZiel compare against these two values, so they must be taken before the user can
 * change anything. The directory serves both the search, which fills code and name from a chosen
 * row, and the save check, which looks the code up again.
 */
#include "dialogs/master/accounts/GemeindeDlg.h"

#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBRecordset.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/DialogHelpers.h"
#include "dialogs/master/accounts/AccountTemplates.h"
#include "dialogs/master/accounts/PayeeBankDlg.h"
#include "dialogs/master/search/SearchDlg.h"
#include "forms/ComboLists.h"
#include "forms/DBPageDlg.h"
#include "forms/Gemeinde.h"
#include "values/FormatSafe.h"

namespace {

constexpr LONG BUNDESLAND_WIEN = 8;

// Compares with the same formatted text that OnSearchKennziffer puts into the field, so a code
// taken from the search is found again. An empty or differently written code has to equal a
// formatted row exactly to count as known.
BOOL IsInDirectory(const std::string& code)
{
    CGemeinde gemeinden;
    for (int row = 0; row < gemeinden.GetCount(); ++row)
        if (gemeinden.FormatRow(row) == code)
            return TRUE;
    return FALSE;
}

}  // namespace

// Takes the rate in hundredths of a percent. The comma ends the stripping of zeros, so those of
// the whole number survive: 1000 becomes "10,00", then "10," and "10"; 305 stays "3,05" and 0
// gives "0".
std::string FormatKommStSatz(LONG nSatz)
{
    std::string text = FormatSafe("%ld,%02ld", static_cast<long>(nSatz / 100), static_cast<long>(nSatz % 100));
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == ',')
        text.pop_back();
    return text;
}

// ---- the list -----------------------------------------------------------------------------------

CGemeindeDlg::CGemeindeDlg(CDBData* pForm, CWnd* pParent) : CMasterListDlg(pForm, pParent, DBID_GEMEINDE) {}

INT_PTR CGemeindeDlg::RunRecordDialog(CDBData* pRecord)
{
    CGemeindeStammDlg dlg(pRecord, this);
    return dlg.DoModalEx();
}

// ---- the record dialog ----------------------------------------------------------------------------

CGemeindeStammDlg::CGemeindeStammDlg(CDBData* pRecord, CWnd* pParent) : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE)
{
    HandleCommand(IDC_GEMEINDE_BUNDESLAND, CBN_SELCHANGE, [this] { OnBundesland(); });
    HandleCommand(IDC_GEMEINDE_SUCHEN, BN_CLICKED, [this] { OnSearchKennziffer(); });
}

CDBPageDlg* CGemeindeStammDlg::CreatePage(WORD nPageId)
{
    // The bank page has a class of its own; the other pages come from the base class.
    if (nPageId == IDD_GEMEINDE_BANK)
        return new CGemeindeStammBankDlg(GetRecord(), this);
    return CDBDlg::CreatePage(nPageId);
}

BOOL CGemeindeStammDlg::InitDialog()
{
    CDBData* pGemeinde = GetRecord();
    CBundesland().FillComboBox(this, "Bundesland");
    m_nBundesland = CTypePtr<CKey>(pGemeinde, "Bundesland");
    const CDBRecordset* pRecordset = pGemeinde->GetRecordset();
    // A new record starts with the flag off. This has to precede the reading of m_bKommSt, so that
    // switching the flag on in a new municipality counts as a change and is checked.
    if (pRecordset && pRecordset->IsOpen() && pRecordset->IsAddingNew())
        CTypePtr<CBool>(pGemeinde, "GemeindeKommSt") = FALSE;
    m_bKommSt = CTypePtr<CBool>(pGemeinde, "GemeindeKommSt");
    if (!CDBDlg::InitDialog())
        return FALSE;
    // Both calls look for pages and write to their controls, so they follow the base
    // initialisation.
    OnBundesland();
    ShowKommStSatz();
    return TRUE;
}

void CGemeindeStammDlg::OnBundesland()
{
    // The comparison below reads the state from the record, not from the combo box, so the
    // selection has to be transferred first. If that fails, the account field keeps its present
    // state.
    if (!UpdateControl(TRUE, IDC_GEMEINDE_BUNDESLAND))
        return;
    if (CDBPageDlg* pFIBU = FindPage(IDD_GEMEINDE_FIBU))
        pFIBU->EnableControl(IDC_GEMEINDE_UBAHN_KONTO, CTypePtr<CKey>(GetRecord(), "Bundesland") == BUNDESLAND_WIEN);
}

// The municipality's own municipal-tax rate of the current payroll month,
// when its parameters give one.
void CGemeindeStammDlg::ShowKommStSatz()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    CDBPageDlg* pAllg = FindPage(IDD_GEMEINDE_ALLG);
    if (!pApp || !pAllg)
        return;
    CDateTime monat = pApp->GetPeriod();
    monat.SetFirstDayOfMonth();
    // EMPTY_LONG in place of a municipality asks for the standard rate. Both rates are taken for
    // the same first day of the month, so a difference comes from the municipality: 300 against
    // 250 shows "2,5%", while equal rates leave the text alone.
    const LONG nStandard = GetKommStRateAt(EMPTY_LONG, monat, FALSE);
    const LONG nEigen = GetKommStRateAt(CTypePtr<CKey>(GetRecord(), "GemeindeNr"), monat, FALSE);
    if (nEigen != nStandard)
        pAllg->SetDlgItemText(IDC_GEMEINDE_SATZ_INFO,
                              FormatSafe("Berechnung der KommSt erfolgt mittels dem individuellen Satz idHv %s%%.",
                                         FormatKommStSatz(nEigen).c_str()));
}

void CGemeindeStammDlg::OnSearchKennziffer()
{
    CSearchGemeindeKennzifferDlg search(this, GetDlgItemText(IDC_GEMEINDE_PLZ));
    // OK can also arrive without a chosen row, which would be a negative index into the directory.
    if (search.DoModal() != IDOK || search.GetChosenRow() < 0)
        return;
    CGemeinde gemeinden;
    const int row = static_cast<int>(search.GetChosenRow());
    SetDlgItemText(IDC_GEMEINDE_KENNZIFFER, gemeinden.FormatRow(row));
    SetDlgItemText(IDC_GEMEINDE_POLITISCH, gemeinden.GetText(row));
}

// Only one municipality receives the municipal-tax return.
BOOL CGemeindeStammDlg::CheckKommStZiel()
{
    // A municipality that had the flag on opening may itself be in the count and would then block
    // its own saving, so the query runs just when the flag was newly set.
    if (!CTypePtr<CBool>(GetRecord(), "GemeindeKommSt") || m_bKommSt)
        return TRUE;
    CDBData anzahl(DBID_VGEMEINDEKOMMSTCOUNT, GetRecord()->GetDatabase());
    if (!anzahl.Open())
        return FALSE;
    // A missing result row counts as zero, whereas a query that cannot be opened keeps the dialog
    // from closing.
    if (anzahl.IsEOF() || CTypePtr<CLong>(&anzahl, "Anzahl") == 0)
        return TRUE;
    return RefuseAt(*this, 0, IDC_GEMEINDE_KOMMST,
                    "Es ist bereits eine Gemeinde als Zielgemeinde der Kommunalsteuer-Erklärung angegeben.\n"
                    "Überprüfen Sie die Einstellungen der anderen Gemeinden!");
}

BOOL CGemeindeStammDlg::CanClose()
{
    CDBData* pGemeinde = GetRecord();
    if (!CheckKommStZiel())
        return FALSE;
    // An empty state on opening means nothing can have been changed, so the first choice of a
    // state raises no question.
    if (m_nBundesland != EMPTY_LONG && CTypePtr<CKey>(pGemeinde, "Bundesland") != m_nBundesland &&
        !AskYesNoAt(*this, 0, IDC_GEMEINDE_BUNDESLAND,
                    "Eine Änderung des Bundesland einer Gemeinde kann zu Problemen mit bereits bestehenden "
                    "Abrechnungen führen!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?"))
        return FALSE;
    if (!IsInDirectory(GetDlgItemText(IDC_GEMEINDE_KENNZIFFER)) &&
        !AskYesNoAt(*this, 0, IDC_GEMEINDE_KENNZIFFER,
                    "Die Gemeinde-Kennziffer konnte nicht im Gemeindeverzeichnis gefunden werden!\n\nSind Sie "
                    "sicher, dass Sie trotzdem fortfahren wollen?"))
        return FALSE;
    static const TPayeeBankRule kRule{TRUE, FALSE,
                                      "Bei Angabe einer Absender-Kontoverbindung und Auswahl einer "
                                      "Inlandsüberweisung müssen sowohl \"Konto-Nr.\" als auch \"BLZ\" befüllt "
                                      "werden!"};
    return CheckPayeeBank(*this, IDD_GEMEINDE_BANK, kRule);
}
