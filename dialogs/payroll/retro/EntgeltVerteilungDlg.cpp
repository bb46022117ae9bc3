/*
 * Lets the clerk work on the wage-type lines of one payroll record in a list dialog and hands the
 * confirmed lines to the caller. RunEntgeltVerteilung builds the dialog; InitDialog loads the
 * calculation m_calc, runs it over the record and shows the messages, and the list handlers rerun
 * it after a change. The line dialog gets the address of the same m_calc, so a line is edited
 * against the figures of the latest run. CanClose copies the lines into m_pRows, whose content
 * survives only when the dialog ends with IDOK.
 */
#include "dialogs/payroll/retro/EntgeltVerteilungDlg.h"

#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBRowList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/wagetypes/LohnartCalcDlg.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "dialogs/payroll/record/NachrichtDlg.h"
#include "dialogs/payroll/retro/RetroTemplates.h"
#include "forms/ListWrapper.h"
#include "payroll/Berechnung.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"

namespace {

constexpr UINT IDD_ABR_NACHRICHTEN_ENTGELTVERTEILUNG = 153;

// The line dialog of a distribution line: the wage-type line dialog with
// the record's context; it never aliquots.
class CEntgeltVerteilungLohnartDlg : public CLohnartCalcDlg {
public:
    CEntgeltVerteilungLohnartDlg(CDBData* pLine, CWnd* pParent, BYTE nAngestellter, const CAbrechnungCalc* pCalc)
        : CLohnartCalcDlg(pLine, pParent, nAngestellter, LINE_VERTEILUNG, FALSE, FALSE, pCalc)
    {
    }
};

}  // namespace

// The row list is kept as a plain pointer and stays the caller's, so it must outlive the dialog;
// with null, CanClose copies nothing.
CEntgeltVerteilung::CEntgeltVerteilung(CDBData* pRecord, CWnd* pParent, CDBRowList* pRows)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE), m_calc(ABRMODUS_AUSZAHLUNG_DLG), m_pRows(pRows)
{
}

// The record's own template would be the payroll record's (150).
INT_PTR CEntgeltVerteilung::DoModal()
{
    // Once the id is already 310 the base call runs directly; with another id DoModalEx is given
    // 310 explicitly.
    if (GetDlgID() != IDD_ENTGELT_VERTEILEN)
        return DoModalEx(IDD_ENTGELT_VERTEILEN);
    return CDBDlg::DoModal();
}

BOOL CEntgeltVerteilung::CanClose()
{
    CDBData* lines = GetListDataRecord();
    // The order of the tests matters: the null check guards the calls after it, and a failed
    // MoveFirst counts as "no lines" just as an empty list does.
    if (!lines || !lines->MoveFirst() || lines->IsEOF()) {
        MessageBoxF(MB_ICONERROR, "Ohne Lohnarten kann kein Entgelt verteilt werden. Bitte erfassen Sie Lohnarten "
                                  "oder brechen Sie die Funktion ab!");
        GotoControl(IDC_DB_LIST);
        return FALSE;
    }
    if (m_pRows) {
        // The list is emptied before the copy, so that closing a second time cannot append the
        // same lines twice. If AppendAll fails half way, the partial rows are dropped and FALSE
        // refuses the close.
        m_pRows->RemoveAll();
        if (!m_pRows->AppendAll(lines)) {
            m_pRows->RemoveAll();
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CEntgeltVerteilung::InitDialog()
{
    // The name stays empty when no DBID_DIENSTNEHMER record is found; the title then ends in "[]".
    std::string name;
    if (CDBData* dienstnehmer = FindDBData(DBID_DIENSTNEHMER))
        dienstnehmer->GetDisplayText(name, FALSE, TRUE);
    SetWindowText(FormatSafe("Entgelt verteilen (%s) - [%s]", GetQDLohnApp()->GetPeriod().FormatMonthName(TRUE).c_str(),
                             name.c_str()));
    SetInitialSort(0, FALSE);
    if (!CDBDlg::InitDialog())
        return FALSE;
    // The calculation has to be loaded before its first run. A failure of either step makes
    // InitDialog fail, whereas a failed run later on only sets FehlerText.
    if (!m_calc.Load(TRUE) || !DoBerechnung(&m_calc, -1, -1, FALSE))
        return FALSE;
    CDBData* record = GetRecord();
    CDBData form(IDD_ABR_NACHRICHTEN_ENTGELTVERTEILUNG, record->GetDatabase());
    // The message dialog works on a record of its own, which lives until the end of this method,
    // and takes the month from the payroll record. Its result is ignored: however it is closed,
    // the distribution goes on.
    CAbrechnungNachrichtDlg nachrichten(&form, this, CTypePtr<CSDate>(record, "Monat").GetValue(), FALSE);
    nachrichten.DoModalEx();
    return TRUE;
}

BOOL CEntgeltVerteilung::FilterRecord(CDBData* pLookup, std::string& text)
{
    // A null lookup record counts as accepted and leaves the text untouched.
    return !pLookup || FormatAbrLohnartRow(pLookup, text, FALSE);
}

CDBData* CEntgeltVerteilung::GetListSource()
{
    return GetRecord() ? GetRecord()->GetFirstChild() : nullptr;
}

CDBData* CEntgeltVerteilung::GetListData(CType* pListField)
{
    // Without a field the list shows the payroll record's first child record, the wage-type lines;
    // with one it gets that field's lookup record.
    return pListField ? pListField->GetLookupRecord() : GetListSource();
}

// The calculation holds the state of the other lines while one is edited.
BOOL CEntgeltVerteilung::SelectListRecord(CListWrapper& list, int& nRow, BOOL& bFound)
{
    CDBData* line = GetListDataRecord();
    nRow = list.GetCurSel();
    // Without a selection the key is 0, and as only keys above 0 are sought, bFound becomes FALSE
    // without a SeekKey.
    const LONG key = nRow == -1 ? 0 : list.GetItemData(nRow);
    bFound = key > 0 && line && line->SeekKey(key);
    // The run gets the key of the chosen line where the other calls pass -1. If it fails, the line
    // counts as not found.
    if (bFound && !DoBerechnung(&m_calc, -1, key, FALSE)) {
        m_calc.FehlerText = kBerechnungsFehler;
        bFound = FALSE;
    }
    // The return value is FALSE in each case; the outcome is in nRow and bFound.
    return FALSE;
}

void CEntgeltVerteilung::Recalculate()
{
    if (!DoBerechnung(&m_calc, -1, -1, FALSE))
        m_calc.FehlerText = kBerechnungsFehler;
}

void CEntgeltVerteilung::OnRecordAdded(CListWrapper& list)
{
    // The four change handlers keep one order: base handler, list data, calculation. Recalculate
    // comes last so that it runs over the lines as they stand after the change.
    CDBDlg::OnRecordAdded(list);
    UpdateListData(TRUE);
    Recalculate();
}

void CEntgeltVerteilung::OnRecordEdited(CListWrapper& list, int nRow)
{
    CDBDlg::OnRecordEdited(list, nRow);
    UpdateListData(TRUE);
    Recalculate();
}

void CEntgeltVerteilung::OnRecordDeleted(CListWrapper& list, int nRow)
{
    CDBDlg::OnRecordDeleted(list, nRow);
    UpdateListData(TRUE);
    Recalculate();
}

void CEntgeltVerteilung::OnAllRecordsDeleted(CListWrapper& list)
{
    CDBDlg::OnAllRecordsDeleted(list);
    UpdateListData(TRUE);
    Recalculate();
}

// A cancelled edit puts the line and the calculation back as they were and
// leaves the line in edit mode, where the framework's own cancel expects it.
BOOL CEntgeltVerteilung::EditRecordDialog()
{
    CDBData* line = GetListDataRecord();
    const BYTE angestellter = static_cast<BYTE>(ReadLong(GetRecord(), "Angestellter"));
    CEntgeltVerteilungLohnartDlg dlg(line, this, angestellter, &m_calc);
    if (dlg.DoModalEx() == IDOK)
        return TRUE;
    // A cancelled new line needs no restoring here, so the method leaves before the steps that go
    // back to an existing key.
    if (IsAdding())
        return FALSE;
    // The key is read while the cursor is still on the line, because SeekKey needs it after the
    // recalculation to return there before Edit reopens the line.
    const LONG key = ReadLong(line, "AbrLohnartNr");
    line->CancelUpdate();
    // The steps build on each other: the first one that fails skips the rest and leaves the error
    // text in the calculation.
    if (!DoBerechnung(&m_calc, -1, -1, FALSE) || !line->SeekKey(key) || !line->Edit())
        m_calc.FehlerText = kBerechnungsFehler;
    return FALSE;
}

BOOL CEntgeltVerteilung::CanDeleteAll()
{
    // Deleting all lines is allowed, but CanClose then refuses until there is a line again.
    return TRUE;
}

INT_PTR RunEntgeltVerteilung(CDBData* pAbrechnung, CWnd* pParent, CDBRowList& rows)
{
    CEntgeltVerteilung dlg(pAbrechnung, pParent, &rows);
    const INT_PTR result = dlg.DoModal();
    // This also drops rows the caller had in the list before the call, so after a cancel it is
    // empty in each case.
    if (result != IDOK)
        rows.RemoveAll();
    return result;
}
