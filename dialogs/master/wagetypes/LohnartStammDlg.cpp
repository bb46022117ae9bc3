/*
 * Builds the wage-type dialog from pages that edit one common record and keeps dependent controls
 * in step with it. Each handler first takes its control into the record and stops when that fails;
 * where a choice affects another page, that page is found through the owner. InitDialog calls the
 * same handlers once, without moving the focus, so that the enabled states match the stored
 * values. The CanClose methods of the pages refuse values that do not fit together and name the
 * page and control concerned.
 */
#include "dialogs/master/wagetypes/LohnartStammDlg.h"

#include "calc/BerDaten.h"
#include "db/ColumnReaders.h"
#include "db/TypePtr.h"
#include "dialogs/master/DialogHelpers.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"

#include <cstdint>

namespace {

// The first is a value of the column LSt, the second a value of the column Standard.
enum : BYTE {
    LST_UEBERSTUNDENZUSCHLAEGE = 11,
    STANDARD_FIX = 12,
};

// The § 26 kinds that need "Brutto": Z 4, Z 7 and the other numbers.
BOOL NeedsBrutto(BYTE nLSt)
{
    return nLSt == 37 || nLSt == 39 || nLSt == 41;
}

}  // namespace

// ---- the record dialog ------------------------------------------------------------------

CLohnartStammDlg::CLohnartStammDlg(CDBData* pRecord, CWnd* pParent) : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE)
{
    HandleCommand(IDC_LA_ABZUG, BN_CLICKED, [this] { OnAbzug(); });
}

// Only pages with rules of their own have a class here; others, such as IDD_LOHNART_SV, come from
// the base class. Passing this as owner is what lets a page find its neighbours.
CDBPageDlg* CLohnartStammDlg::CreatePage(WORD nPageId)
{
    switch (nPageId) {
    case IDD_LOHNART_LST:
        return new CLohnartLStDlg(GetRecord(), this);
    case IDD_LOHNART_BMGL:
        return new CLohnartBMGLDlg(GetRecord(), this);
    case IDD_LOHNART_EINGABE:
        return new CLohnartEingabeDlg(GetRecord(), this);
    case IDD_LOHNART_FIBU:
        return new CLohnartFIBUDlg(GetRecord(), this);
    case IDD_LOHNART_KORE:
        return new CLohnartKOREDlg(GetRecord(), this);
    default:
        return CDBDlg::CreatePage(nPageId);
    }
}

BOOL CLohnartStammDlg::InitDialog()
{
    const BOOL bSchreibschutz = ReadFlag(GetRecord(), "Schreibschutz");
    if (bSchreibschutz)
        SetWindowText("Lohnart bearbeiten (Schreibgeschützt)");
    if (!CDBDlg::InitDialog())
        return FALSE;
    // Write protection locks the head fields and four pages; the pages for input, FIBU and KORE
    // stay open.
    if (bSchreibschutz) {
        static const UINT kKopf[] = {IDC_LA_NR, IDC_LA_BEZEICHNUNG, IDC_LA_ABZUG};
        EnableControls(kKopf, 3, FALSE);
        for (WORD nPage : {IDD_LOHNART_SV, IDD_LOHNART_LST, IDD_LOHNART_BMGL, IDD_LOHNART_PFAENDUNG})
            EnablePageControls(nPage, FALSE);
        // These three controls stay editable under write protection, so they are enabled again
        // after their page has been locked as a whole.
        static const UINT kSZAliquot[] = {IDC_LA_SZALIQUOT_FIRST, IDC_LA_SZALIQUOT_FIRST + 1, IDC_LA_SZALIQUOT_LAST};
        if (CDBPageDlg* pBMGL = FindPage(IDD_LOHNART_BMGL))
            pBMGL->EnableControls(kSZAliquot, 3, TRUE);
    } else {
        // Skipped for a protected record: with Abzug not set, OnAbzug would enable the pages that
        // were just locked.
        OnAbzug();
    }
    // A protected record has not been through OnAbzug, so the choice of input kinds is adjusted
    // here. The cast gives null when the page does not exist.
    if (auto* pLSt = dynamic_cast<CLohnartLStDlg*>(FindPage(IDD_LOHNART_LST)))
        pLSt->OnLStKind();
    // FALSE here and for OnSteuer keeps the focus where the dialog has put it.
    if (auto* pEingabe = dynamic_cast<CLohnartEingabeDlg*>(FindPage(IDD_LOHNART_EINGABE)))
        pEingabe->OnStandard(FALSE);
    if (auto* pFIBU = dynamic_cast<CLohnartFIBUDlg*>(FindPage(IDD_LOHNART_FIBU)))
        pFIBU->OnSteuer(FALSE);
    // Both handlers of a pair are needed, since each takes over only its own control.
    if (auto* pKORE = dynamic_cast<CLohnartKOREDlg*>(FindPage(IDD_LOHNART_KORE))) {
        pKORE->OnArbKoSt();
        pKORE->OnArbKeineKoSt();
        pKORE->OnAngKoSt();
        pKORE->OnAngKeineKoSt();
    }
    return TRUE;
}

void CLohnartStammDlg::OnAbzug()
{
    if (!UpdateControl(TRUE, IDC_LA_ABZUG))
        return;
    // A deduction takes no entries for social insurance, wage tax and assessment bases, so these
    // three pages are locked while Abzug is set.
    const BOOL bEnable = !ReadFlag(GetRecord(), "Abzug");
    for (WORD nPage : {IDD_LOHNART_SV, IDD_LOHNART_LST, IDD_LOHNART_BMGL})
        EnablePageControls(nPage, bEnable);
    // Has to come after the pages are switched: it decides about the basic wage type on its own
    // and depends on Abzug for the input kinds.
    if (auto* pLSt = dynamic_cast<CLohnartLStDlg*>(FindPage(IDD_LOHNART_LST)))
        pLSt->OnLStKind();
}

// ---- page 231 -----------------------------------------------------------------------------

CLohnartLStDlg::CLohnartLStDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner)
{
    HandleCommandRange(IDC_LA_LST_FIRST, IDC_LA_LST_LAST, [this](UINT) { OnLStKind(); });
}

void CLohnartLStDlg::OnLStKind()
{
    if (!UpdateControl(TRUE, IDC_LA_LST_FIRST))
        return;
    CDBData* pRecord = GetRecord();
    const BYTE nLSt = ReadLong(pRecord, "LSt");
    // A deduction may be entered either way; for the other wage types the tax kind decides which
    // input kinds are open.
    BOOL bBetrag = TRUE;
    BOOL bMengeSatz = TRUE;
    if (!ReadFlag(pRecord, "Abzug")) {
        std::int32_t nFirst = 1;
        std::int32_t nSecond = 1;
        GetDVAEnableFlags(nLSt, nFirst, nSecond);
        bBetrag = nFirst != 0;
        bMengeSatz = nSecond != 0;
    }
    if (CDBPageDlg* pEingabe = GetOwnerExt()->FindPage(IDD_LOHNART_EINGABE)) {
        pEingabe->EnableControl(IDC_LA_BETRAG, bBetrag);
        pEingabe->EnableControl(IDC_LA_MENGE_SATZ, bMengeSatz);
        pEingabe->UpdateControl(FALSE, IDC_LA_BETRAG);
        const BYTE nEingabe = ReadLong(pRecord, "Eingabe");
        // An input kind that the tax kind does not allow must not stay selected on a locked
        // button. With Eingabe 0 and no amount allowed, the record changes to 1 and the second
        // button is checked; the branch below does the reverse.
        if (!bBetrag && nEingabe == 0) {
            CTypePtr<CByte>(pRecord, "Eingabe") = 1;
            pEingabe->CheckRadioIndex(IDC_LA_BETRAG, IDC_LA_MENGE_SATZ, 1);
        } else if (!bMengeSatz && nEingabe == 1) {
            CTypePtr<CByte>(pRecord, "Eingabe") = 0;
            pEingabe->CheckRadioIndex(IDC_LA_BETRAG, IDC_LA_MENGE_SATZ, 0);
        }
    }
    // The write protection is tested here as well, because this handler also runs for protected
    // records and would otherwise release a control on a locked page.
    EnableControl(IDC_LA_GRUNDLOHNART, nLSt == LST_UEBERSTUNDENZUSCHLAEGE && !ReadFlag(pRecord, "Schreibschutz"));
}

BOOL CLohnartLStDlg::CanClose()
{
    CDBData* pRecord = GetRecord();
    const BYTE nLSt = ReadLong(pRecord, "LSt");
    // Kind 11 is the only one that needs a basic wage type, and the control is enabled for it
    // alone.
    if (nLSt == LST_UEBERSTUNDENZUSCHLAEGE && IsColumnEmpty(pRecord, "Grundlohnart"))
        return RefuseAt(*GetOwnerExt(), IDD_LOHNART_LST, IDC_LA_GRUNDLOHNART,
                        "Es muss ein Wert für 'Grundlohnart' eingegeben werden!");
    // Brutto is edited on another page, so its control is taken into the record first; the test
    // below would otherwise see an older state.
    if (CDBPageDlg* pBMGL = GetOwnerExt()->FindPage(IDD_LOHNART_BMGL))
        pBMGL->UpdateControl(TRUE, IDC_LA_BRUTTO);
    if (NeedsBrutto(nLSt) && !ReadFlag(pRecord, "Brutto"))
        return RefuseAt(*GetOwnerExt(), IDD_LOHNART_BMGL, IDC_LA_BRUTTO,
                        "Für Lohnarten mit einer Lohnsteuer-Berechnung laut § 26 muss Brutto ausgewählt sein!");
    return TRUE;
}

// ---- page 232 -----------------------------------------------------------------------------

CLohnartBMGLDlg::CLohnartBMGLDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_LA_UEL, BN_CLICKED, [this] { OnUEL(); });
    HandleCommand(IDC_LA_UELFM, BN_CLICKED, [this] { OnUELFM(); });
}

void CLohnartBMGLDlg::OnUEL()
{
    Exclude(IDC_LA_UEL, IDC_LA_UELFM);
}

void CLohnartBMGLDlg::OnUELFM()
{
    Exclude(IDC_LA_UELFM, IDC_LA_UEL);
}

// Keeps the two options from being set together, while both may be off. Removing a mark therefore
// leaves the other option alone.
void CLohnartBMGLDlg::Exclude(UINT nClicked, UINT nOther)
{
    if (!UpdateControl(TRUE, nClicked))
        return;
    if (IsDlgButtonChecked(static_cast<int>(nClicked)) != BST_CHECKED)
        return;
    // Setting the check mark by code sends no click, so the other option's handler does not run
    // and its column has to be updated here.
    CheckDlgButton(static_cast<int>(nOther), BST_UNCHECKED);
    UpdateControl(TRUE, nOther);
}

// ---- page 233 -----------------------------------------------------------------------------

CLohnartEingabeDlg::CLohnartEingabeDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner)
{
    HandleCommandRange(IDC_LA_STANDARD_FIRST, IDC_LA_STANDARD_LAST, [this](UINT) { OnStandard(TRUE); });
}

void CLohnartEingabeDlg::OnStandard(BOOL bFocus)
{
    if (!UpdateControl(TRUE, IDC_LA_STANDARD_FIRST))
        return;
    const BYTE nStandard = ReadLong(GetRecord(), "Standard");
    // The percentage applies to each kind of default value, the fixed amount below only to kind
    // 12.
    EnableControl(IDC_LA_STANDARD_SATZ, nStandard != 0);
    if (bFocus && nStandard != 0)
        GotoControl(IDC_LA_STANDARD_SATZ);
    EnableControl(IDC_LA_STANDARD_FIX, nStandard == STANDARD_FIX);
    // For the fixed kind this second move wins over the one to the percentage, so the user lands
    // on the amount. Each control is enabled before it gets the focus, as a disabled one cannot
    // take input.
    if (bFocus && nStandard == STANDARD_FIX)
        GotoControl(IDC_LA_STANDARD_FIX);
}

BOOL CLohnartEingabeDlg::CanClose()
{
    // With the other kinds the fixed amount may stay empty.
    if (ReadLong(GetRecord(), "Standard") == STANDARD_FIX && IsColumnEmpty(GetRecord(), "StandardFix"))
        return RefuseAt(*GetOwnerExt(), IDD_LOHNART_EINGABE, IDC_LA_STANDARD_FIX,
                        "Es muss ein Wert für 'Fixbetrag' eingegeben werden!");
    return TRUE;
}

// ---- page 234 -----------------------------------------------------------------------------

CLohnartFIBUDlg::CLohnartFIBUDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner)
{
    HandleCommandRange(IDC_LA_STEUER_FIRST, IDC_LA_STEUER_LAST, [this](UINT) { OnSteuer(TRUE); });
}

void CLohnartFIBUDlg::OnSteuer(BOOL bFocus)
{
    if (!UpdateControl(TRUE, IDC_LA_STEUER_FIRST))
        return;
    // Steuer 0 means no tax, which locks both the rate and the account.
    const BOOL bSteuer = ReadLong(GetRecord(), "Steuer") != 0;
    EnableControl(IDC_LA_STEUERSATZ, bSteuer);
    EnableControl(IDC_LA_STEUERKONTO, bSteuer);
    if (bFocus && bSteuer)
        GotoControl(IDC_LA_STEUERSATZ);
}

BOOL CLohnartFIBUDlg::CanClose()
{
    // Only the rate is required; a missing tax account does not stop the save.
    if (ReadLong(GetRecord(), "Steuer") != 0 && IsColumnEmpty(GetRecord(), "Steuersatz"))
        return RefuseAt(*GetOwnerExt(), IDD_LOHNART_FIBU, IDC_LA_STEUERSATZ,
                        "Es muss ein Wert für 'Steuersatz' eingegeben werden!");
    return TRUE;
}

// ---- page 235 -----------------------------------------------------------------------------

CLohnartKOREDlg::CLohnartKOREDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_LA_ARB_KOST, CBN_SELCHANGE, [this] { OnArbKoSt(); });
    HandleCommand(IDC_LA_ARB_KEINE_KOST, BN_CLICKED, [this] { OnArbKeineKoSt(); });
    HandleCommand(IDC_LA_ANG_KOST, CBN_SELCHANGE, [this] { OnAngKoSt(); });
    HandleCommand(IDC_LA_ANG_KEINE_KOST, BN_CLICKED, [this] { OnAngKeineKoSt(); });
}

void CLohnartKOREDlg::GetNoneText(std::string& text)
{
    // Shown for an empty cost centre, which means that the employee's own key splits the costs.
    text = "(Aufteilung nach Dienstnehmer-Schlüssel)";
}

void CLohnartKOREDlg::OnArbKoSt()
{
    Apply(IDC_LA_ARB_KOST, IDC_LA_ARB_KOST, IDC_LA_ARB_KEINE_KOST, "ArbKoStNr", "ArbKeineKoSt");
}

void CLohnartKOREDlg::OnArbKeineKoSt()
{
    Apply(IDC_LA_ARB_KEINE_KOST, IDC_LA_ARB_KOST, IDC_LA_ARB_KEINE_KOST, "ArbKoStNr", "ArbKeineKoSt");
}

void CLohnartKOREDlg::OnAngKoSt()
{
    Apply(IDC_LA_ANG_KOST, IDC_LA_ANG_KOST, IDC_LA_ANG_KEINE_KOST, "AngKoStNr", "AngKeineKoSt");
}

void CLohnartKOREDlg::OnAngKeineKoSt()
{
    Apply(IDC_LA_ANG_KEINE_KOST, IDC_LA_ANG_KOST, IDC_LA_ANG_KEINE_KOST, "AngKoStNr", "AngKeineKoSt");
}

// Serves both pairs, Arb and Ang. A chosen cost centre locks the check box, a set check box locks
// the list, and with neither both are open; the user has to undo one before using the other.
void CLohnartKOREDlg::Apply(UINT nClicked, UINT nKoSt, UINT nKeine, const char* pszKoSt, const char* pszKeine)
{
    if (!UpdateControl(TRUE, nClicked))
        return;
    // Both tests read the record, not the controls. The column of the control that was not clicked
    // is current because its own handler stored it when it last changed.
    EnableControl(nKeine, IsColumnEmpty(GetRecord(), pszKoSt));
    EnableControl(nKoSt, !ReadFlag(GetRecord(), pszKeine));
}
