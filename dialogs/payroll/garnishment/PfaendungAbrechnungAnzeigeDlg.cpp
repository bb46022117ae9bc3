/*
 * Lists the settlement rows of a garnishment and switches their paid and marked states.
 * FilterRecord builds the text of each list row, and the selection decides which buttons are open.
 * Both button handlers fetch the live row through EditSelectedRow, change and update it, then
 * reload the list so that its status column is built again. Paying also changes the paid amount
 * and the closed flag of the garnishment record, on which this code itself calls no Update.
 */
#include "dialogs/payroll/garnishment/PfaendungAbrechnungAnzeigeDlg.h"

#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "payroll/Spalten.h"
#include "values/Type.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/garnishment/GarnishmentIds.h"
#include "forms/ListWrapper.h"
#include "payroll/PfaendungAbrechnung.h"

namespace {

}  // namespace

CPfaendungAbrechnungAnzeigeDlg::CPfaendungAbrechnungAnzeigeDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CDBPageDlg(pRecord, pOwner)
{
    // The notification also comes when a row loses its selection, so the buttons are closed again
    // as well as opened.
    HandleNotify(IDC_DB_LIST, LVN_ITEMCHANGED, [this](NMHDR*) -> LRESULT {
        OnSelectionChanged();
        return 0;
    });
    HandleCommand(IDC_PF_BEZAHLT, BN_CLICKED, [this] { OnBezahlt(); });
    HandleCommand(IDC_PF_VORMERKEN, BN_CLICKED, [this] { OnVormerken(); });
}

BOOL CPfaendungAbrechnungAnzeigeDlg::InitDialog()
{
    if (!CDBPageDlg::InitDialog())
        return FALSE;
    // Sets the buttons for the initial state of the list, without waiting for a first
    // notification.
    OnSelectionChanged();
    return TRUE;
}

// Builds the tab-separated columns: month, maintenance flag, the text passed in, expenses, status.
// A paid row without the first flag and without expenses gives the month, an empty column, the
// text, an empty column and "Ja". Without a lookup record the text stays as it is; a row whose
// payroll record cannot be found returns FALSE.
BOOL CPfaendungAbrechnungAnzeigeDlg::FilterRecord(CDBData* pLookup, std::string& text)
{
    if (!pLookup)
        return TRUE;
    CDBData* pAbrechnung = FindDBData(DBID_ABRECHNUNG);
    const CTypePtr<CKey> nr(pLookup, "AbrechnungNr");
    if (nr.IsEmpty() || !pAbrechnung || !pAbrechnung->Open() || !pAbrechnung->SeekKey(nr.GetValue()))
        return FALSE;
    const CDateTime monat = CTypePtr<CSDate>(pAbrechnung, "Monat");
    std::string row = monat.FormatMonthYearShort() + "\t";
    // The tab is already in place, so an unset flag leaves an empty column and the following ones
    // do not shift.
    if (ReadFlag(pLookup, "AusUHBetrag"))
        row += "Ja";
    row += "\t" + text;
    row += FindSpalte(pLookup, "PfaendungSpesenNr")->IsEmpty() ? "\t" : "\tJa";
    // Paid takes precedence over marked. With neither, no tab is needed because this is the last
    // column.
    if (ReadFlag(pLookup, "Bezahlt"))
        row += "\tJa";
    else if (ReadFlag(pLookup, "Vormerken"))
        row += "\tVorgemerkt";
    text = row;
    return TRUE;
}

void CPfaendungAbrechnungAnzeigeDlg::OnSelectionChanged()
{
    const BOOL bSelected = GetRecordList().HasSelection();
    EnableControl(IDC_PF_BEZAHLT, bSelected);
    EnableControl(IDC_PF_VORMERKEN, bSelected);
}

// The item data of the selected list row is the key of the settlement row. The row comes back
// positioned only; each caller starts the editing itself with Edit.
CDBData* CPfaendungAbrechnungAnzeigeDlg::EditSelectedRow()
{
    CListWrapper list = GetRecordList();
    if (!list.HasSelection())
        return nullptr;
    CDBData* pRow = FindDBData(DBID_PFAENDUNGABRECHNUNG);
    if (!pRow || !pRow->Open() || !pRow->SeekKey(list.GetCurSelData()))
        return nullptr;
    return pRow;
}

// Toggles the paid state and moves the garnishment's paid amount by the same sum in either
// direction, so paying and taking back a row restores the earlier amount.
void CPfaendungAbrechnungAnzeigeDlg::OnBezahlt()
{
    CDBData* pRow = EditSelectedRow();
    if (!pRow || !pRow->Edit())
        return;
    CDBData* pGarnishment = GetRecord();
    const BOOL bBezahlt = !ReadFlag(pRow, "Bezahlt");
    CTypePtr<CBool>(pRow, "Bezahlt") = bBezahlt;
    const LONGLONG zeile = ReadMoney(pRow, "Betrag") + ReadMoney(pRow, "Kostenersatz");
    CTypePtr<CMoney> bezahlt(pGarnishment, "BezahlterBetrag");
    // An empty paid amount counts as 0, so the first payment has a starting value.
    const LONGLONG bisher = bezahlt.IsEmpty() ? 0 : bezahlt.GetValue();
    if (bBezahlt) {
        bezahlt = bisher + zeile;
        // A paid row no longer waits for payment.
        CTypePtr<CBool>(pRow, "Vormerken") = FALSE;
    } else {
        bezahlt = bisher - zeile;
    }
    if (!pRow->Update())
        return;
    const CTypePtr<CByte> art(pGarnishment, "Art");
    const LONGLONG anspruch = ReadMoney(pGarnishment, "Betrag") + ReadMoney(pGarnishment, "Kostenersatz") +
                              ReadMoney(pGarnishment, "SummeSpesen");
    // Closes only on an exact match: with a claim of 100000 + 3500 + 1500 = 105000, a payment of
    // 15000 on top of 90000 closes it. An empty kind counts as an ordinary garnishment; current
    // maintenance is not closed here, whatever has been paid.
    if (bezahlt.GetValue() == anspruch && (art.IsEmpty() || art.GetValue() != PFAENDUNGSART_UHF_LFD)) {
        CTypePtr<CBool>(pGarnishment, "Abgeschlossen") = TRUE;
        // The closed flag is shown on another page; if that page is not found, only the refresh is
        // skipped.
        if (CDBPageDlg* pDaten = GetOwnerExt()->FindPage(IDD_PFAENDUNG_DATEN))
            pDaten->UpdateControl(FALSE, IDC_PF_ABGESCHLOSSEN);
    }
    UpdateControl(FALSE, IDC_PF_BEZAHLT_BETRAG);
    ReloadListKeepSelection(TRUE);
}

// Toggles the mark of an unpaid row. A paid row is left unchanged, though the list is still
// reloaded.
void CPfaendungAbrechnungAnzeigeDlg::OnVormerken()
{
    CDBData* pRow = EditSelectedRow();
    if (!pRow)
        return;
    if (!ReadFlag(pRow, "Bezahlt")) {
        if (!pRow->Edit())
            return;
        CTypePtr<CBool>(pRow, "Vormerken") = !ReadFlag(pRow, "Vormerken");
        if (!pRow->Update())
            return;
    }
    ReloadListKeepSelection(TRUE);
}

CDBData* CPfaendungAbrechnungAnzeigeDlg::GetListData(CType* pListField)
{
    return pListField ? pListField->GetLookupRecord() : nullptr;
}
