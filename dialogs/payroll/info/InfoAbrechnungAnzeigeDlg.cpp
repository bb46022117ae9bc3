/*
 * Recalculates the information payroll while the user types and shows the results at once. A
 * change in one of the seven edits passes through OnChangeEdit to Recalculate, which reads the
 * edit and all pages into the record, calculates and writes the results back through ShowEdits.
 * Two guards keep this from looping: m_bWriting marks the page's own writes, and the re-entry lock
 * stops a calculation from starting within another. Leaving the birth date, choosing an
 * establishment, returning to the page and closing the dialog lead to the same calculation.
 */
#include "dialogs/payroll/info/InfoAbrechnungAnzeigeDlg.h"

#include "app/AppChecks.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/info/InfoAbrechnungSVDlg.h"
#include "dialogs/payroll/info/InfoIds.h"
#include "forms/ListWrapper.h"
#include "payroll/InfoAbrechnung.h"
#include "payroll/Spalten.h"
#include "util/VersionInfo.h"
#include "values/ComboData.h"

#include <span>
#include <utility>

namespace {

// The seven edits the page binds itself, in the order it writes them.
struct TSeitenFeld {
    UINT nCtrlId;
    const char* pszFeld;
};

// clang-format off
const TSeitenFeld kSeitenFelder[] = {
    {IDC_IA_BRUTTO_MONAT, "BruttoMonat"},
    {IDC_IA_BRUTTO_JAHR,  "BruttoJahr"},
    {IDC_IA_NETTO_MONAT,  "NettoMonat"},
    {IDC_IA_NETTO_JAHR,   "NettoJahr"},
    {IDC_IA_SVTAGE,       "SVTage"},
    {IDC_IA_LSTTAGE,      "LStTage"},
    {IDC_IA_MVTAGE,       "MVTage"},
};
// clang-format on

const char* FeldDerSeite(UINT nCtrlId)
{
    for (const TSeitenFeld& f : kSeitenFelder)
        if (f.nCtrlId == nCtrlId)
            return f.pszFeld;
    // Recalculate relies on the null result to tell the birth date, which is not in the table,
    // from the seven edits.
    return nullptr;
}

// What page 286 reads of the other pages before it calculates on being
// shown: the controls the user may have changed there.
const UINT kSVControls[] = {IDC_IA_ANZAHLSZ,     IDC_IA_GRUPPE, IDC_IA_MVPFLICHTIG, IDC_IA_PVHALB,
                            IDC_IA_PVENTFALLDNA, IDC_IA_WF,     IDC_IA_LK,          IDC_IA_SW,
                            IDC_IA_IE,           IDC_IA_NB,     IDC_IA_AKU,         IDC_IA_WFF};
const UINT kLStControls[] = {IDC_IA_LSTTYP,
                             IDC_IA_PENDLERPAUSCHALE,
                             IDC_IA_PENDLERANTEIL,
                             IDC_IA_PENDLEREURO,
                             IDC_IA_ABSETZBETRAG_KEIN,
                             IDC_IA_KINDER,
                             IDC_IA_DB,
                             IDC_IA_KOMMST,
                             IDC_IA_UBAHNST};

}  // namespace

CInfoAbrechnungAnzeigeDlg::CInfoAbrechnungAnzeigeDlg(CDBData* pRecord, CWndDBExt* pOwner, const CDateTime& period)
    : CDBPageDlg(pRecord, pOwner), m_period(period)
{
    for (const TSeitenFeld& f : kSeitenFelder) {
        HandleCommand(f.nCtrlId, EN_CHANGE, [this, id = f.nCtrlId] { OnChangeEdit(id); });
        // The monthly gross has its own focus handler, which also takes the re-entry lock.
        if (f.nCtrlId != IDC_IA_BRUTTO_MONAT)
            HandleCommand(f.nCtrlId, EN_KILLFOCUS, [this, id = f.nCtrlId] { OnKillfocusAmount(id); });
    }
    HandleCommand(IDC_IA_BRUTTO_MONAT, EN_KILLFOCUS, [this] { OnKillfocusBruttoMonat(); });
    HandleCommand(IDC_IA_GEBURTSDATUM, EN_KILLFOCUS, [this] { OnKillfocusGeburtsdatum(); });
    HandleCommand(IDC_IA_BETRIEB, CBN_SELCHANGE, [this] { OnSelchangeBetrieb(); });
    HandleMessage(WM_SHOWWINDOW, [this](WPARAM wParam, LPARAM lParam) {
        // The previous handler runs first, and wParam is 0 when the page is being hidden, which
        // needs no calculation.
        const LRESULT result = CallPrevious(WM_SHOWWINDOW, wParam, lParam);
        if (wParam)
            OnShown();
        return result;
    });
}

BOOL CInfoAbrechnungAnzeigeDlg::InitDialog()
{
    if (!CDBPageDlg::InitDialog())
        return FALSE;
    ShowEdits(0);
    return TRUE;
}

void CInfoAbrechnungAnzeigeDlg::ShowEdits(UINT nSkip)
{
    m_bWriting = true;
    for (const TSeitenFeld& f : kSeitenFelder) {
        // The control kind is set for the skipped edit too; only its text is left alone, so that
        // the user's typing is not overwritten. A skip of 0 matches none of the edits and writes
        // all seven.
        SetFieldControlKind(f.nCtrlId, f.pszFeld);
        if (f.nCtrlId == nSkip)
            continue;
        if (f.nCtrlId == IDC_IA_BRUTTO_MONAT)
            OnKillfocusBruttoMonat();
        else
            UpdateField(FALSE, f.nCtrlId, f.pszFeld);
    }
    m_bWriting = false;
}

void CInfoAbrechnungAnzeigeDlg::OnKillfocusBruttoMonat()
{
    if (!SetReentryLock(TRUE))
        return;
    // The old value is restored rather than false, because ShowEdits calls this in the middle of
    // its loop. Clearing the flag there would make the writes that follow look like user input and
    // start new calculations.
    const bool bWriting = m_bWriting;
    m_bWriting = true;
    UpdateField(FALSE, IDC_IA_BRUTTO_MONAT, "BruttoMonat");
    m_bWriting = bWriting;
    SetReentryLock(FALSE);
}

// ShowEdits leaves out the edit being typed in, so its text is replaced by the field's own form
// only here, when the focus leaves.
void CInfoAbrechnungAnzeigeDlg::OnKillfocusAmount(UINT nEdit)
{
    const bool bWriting = m_bWriting;
    m_bWriting = true;
    UpdateField(FALSE, nEdit, FeldDerSeite(nEdit));
    m_bWriting = bWriting;
}

void CInfoAbrechnungAnzeigeDlg::OnChangeEdit(UINT nEdit)
{
    // The page's own writes, and those before the dialog stands, are no
    // input of the user's.
    if (m_bWriting || !IsInitialised())
        return;
    // This also happens for the day counts. They match none of the amounts tested in Recalculate,
    // so the calculation then starts from the monthly gross.
    m_nLastEdit = nEdit;
    Recalculate(nEdit);
}

BOOL CInfoAbrechnungAnzeigeDlg::Recalculate(UINT nEdit)
{
    // Every return after this point has to release the lock, or all later calculations would be
    // refused.
    if (!SetReentryLock(TRUE))
        return FALSE;
    CDBData* pRecord = GetRecord();
    CTypePtr<CSDate>(pRecord, "Monat") = m_period;
    // The edit that raised the call is read first, as the seven edits are not bound by the table
    // registry. With 0 no single edit is read.
    if (const char* pszFeld = nEdit ? FeldDerSeite(nEdit) : nullptr)
        ReadNamedFieldFromControl(nEdit, pszFeld);
    else if (nEdit == IDC_IA_GEBURTSDATUM)
        ReadNamedFieldFromControl(nEdit, "Geburtsdatum");
    CWndDBExt* pOwner = GetOwnerExt();
    if (!pOwner->UpdateAllData(TRUE)) {
        SetReentryLock(FALSE);
        return FALSE;
    }
    // The two flags give four starts: the yearly net sets both, the monthly net only bAusNetto,
    // the yearly gross only bJaehrlich. Any other id, such as the birth date, sets neither and
    // starts from the monthly gross.
    const BOOL bJaehrlich = m_nLastEdit == IDC_IA_BRUTTO_JAHR || m_nLastEdit == IDC_IA_NETTO_JAHR;
    const BOOL bAusNetto = m_nLastEdit == IDC_IA_NETTO_MONAT || m_nLastEdit == IDC_IA_NETTO_JAHR;
    if (!BerechneInfoAbrechnung(pRecord, bJaehrlich, bAusNetto)) {
        SetReentryLock(FALSE);
        return FALSE;
    }
    // The lock is released before the results are shown, because OnKillfocusBruttoMonat takes it
    // itself and would return without writing the monthly gross while it is held.
    SetReentryLock(FALSE);
    pOwner->UpdateAllData(FALSE);
    ShowEdits(nEdit);
    SetDlgItemText(IDC_IA_KOSTEN_BRUTTO_MONAT, FindSpalte(pRecord, "BruttoMonat")->GetLookupText(FALSE, TRUE));
    SetDlgItemText(IDC_IA_KOSTEN_BRUTTO_JAHR, FindSpalte(pRecord, "BruttoJahr")->GetLookupText(FALSE, TRUE));
    return TRUE;
}

void CInfoAbrechnungAnzeigeDlg::OnKillfocusGeburtsdatum()
{
    // A date that cannot be taken over brings the user back to the control, and nothing is
    // calculated.
    if (!UpdateControl(TRUE, IDC_IA_GEBURTSDATUM)) {
        GetOwnerExt()->GotoPageControl(IDD_IA_ANZEIGE, IDC_IA_GEBURTSDATUM);
        return;
    }
    // The SV page adjusts its PV controls first, since the calculation reads the pages again.
    if (auto* pSV = dynamic_cast<CInfoAbrechnungSVDlg*>(GetOwnerExt()->FindPage(IDD_IA_SV)))
        pSV->UpdatePVControls();
    m_nLastEdit = IDC_IA_GEBURTSDATUM;
    Recalculate(IDC_IA_GEBURTSDATUM);
}

void CInfoAbrechnungAnzeigeDlg::OnSelchangeBetrieb()
{
    CListWrapper list(GetDlgItem(IDC_IA_BETRIEB), CTRL_COMBOBOX);
    const int nRow = list.GetControl() ? list.GetCurSel() : -1;
    // No selection, no combo box and the empty row all end here without a calculation.
    if (nRow < 0 || list.GetItemData(nRow) == CComboData::EMPTY_KEY)
        return;
    if (!UpdateControl(TRUE, IDC_IA_BETRIEB))
        return;
    BOOL bWien = FALSE;
    if (!IsBetriebInWien(CTypePtr<CKey>(GetRecord(), "BetriebNr").GetValue(), bWien))
        return;
    // The box is set before Recalculate, which then reads it with the page. If the lookup above
    // fails, it keeps its state.
    if (CDBPageDlg* pLSt = GetOwnerExt()->FindPage(IDD_IA_LST); pLSt && pLSt->GetDlgItem(IDC_IA_UBAHNST))
        pLSt->CheckDlgButton(IDC_IA_UBAHNST, bWien ? BST_CHECKED : BST_UNCHECKED);
    Recalculate(0);
}

void CInfoAbrechnungAnzeigeDlg::OnShown()
{
    // The page comes back from another page; at the opening the row shows
    // what it holds.
    CWndDBExt* pOwner = GetOwnerExt();
    if (!IsInitialised() || !pOwner->IsInitialised())
        return;
    const std::pair<WORD, std::span<const UINT>> pages[] = {{IDD_IA_SV, kSVControls}, {IDD_IA_LST, kLStControls}};
    // Pages or controls that do not exist are passed over; the others store their current state in
    // the record before the calculation.
    for (const auto& [nPage, controls] : pages) {
        CDBPageDlg* pPage = pOwner->FindPage(nPage);
        for (UINT id : controls)
            if (pPage && pPage->GetDlgItem(static_cast<int>(id)))
                pPage->UpdateControl(TRUE, id);
    }
    Recalculate(0);
}

BOOL CInfoAbrechnungAnzeigeDlg::CanClose()
{
    return Recalculate(0);
}
