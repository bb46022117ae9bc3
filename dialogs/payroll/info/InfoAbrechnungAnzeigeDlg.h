// CInfoAbrechnungAnzeigeDlg: page 286 "Abrechnung" of the information
// payroll. It holds the free name, the birth date, the establishment, the
// three day counts, the four amounts a calculation can start from (gross
// and net, per month and per year) and every result.
//
// Every change of an amount or day edit recalculates the whole row; the
// amount the user changed last (m_nLastEdit, the edit's id, 1634 at every
// opening) decides whether the calculation runs from the monthly or the
// yearly gross or searches the gross for the monthly or the yearly net. A
// change of the birth date makes the monthly gross the start again.
//
// The seven edits are bound by the page, not by the table registry: after a
// calculation the page writes their fields back, all but the edit being
// typed in. Those writes are the page's own: they neither recalculate nor
// move m_nLastEdit. The recalculation runs under the program's re-entry
// lock (SetReentryLock), which keeps it from starting inside itself.
#pragma once

#include "forms/DBPageDlg.h"
#include "values/DateTime.h"

class CInfoAbrechnungAnzeigeDlg : public CDBPageDlg {
public:
    CInfoAbrechnungAnzeigeDlg(CDBData* pRecord, CWndDBExt* pOwner, const CDateTime& period);

    BOOL InitDialog() override;
    // OK only after a calculation that ran through.
    BOOL CanClose() override;

    // Reads the dialog and its pages, calculates and shows the results;
    // nEdit, when not 0, is the edit whose text is read first (a change or
    // focus handler's own). FALSE when the lock was held, a value did not
    // parse or the calculation failed; the results then stay as they were.
    BOOL Recalculate(UINT nEdit);
    void OnSelchangeBetrieb();

    UINT GetLastEdit() const { return m_nLastEdit; }

private:
    void OnChangeEdit(UINT nEdit);
    void OnKillfocusBruttoMonat();
    void OnKillfocusAmount(UINT nEdit);
    void OnKillfocusGeburtsdatum();
    void OnShown();
    // Writes the fields of the seven edits into them, but the one skipped.
    void ShowEdits(UINT nSkip);

    CDateTime m_period;
    UINT m_nLastEdit = 1634;
    // Set while the page writes its own edits.
    bool m_bWriting = false;
};
