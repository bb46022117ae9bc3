// CFallweiseStammDlg: one casual worker's payroll month (template 302 on the
// worker's "VFallweise" row). A one-month calendar shows which run
// (employment period) or cancellation holds each day, in alternating
// colours, the selected row's days bold; the list below holds the runs and
// cancellations of the month ("VFallweiseEinAustrittStamm"). A range chosen
// in the calendar becomes the days of a new run or, on a row's days, that
// row (FallweiseMonat.h says how). Each command (runs, payroll records of a
// run, the pay distribution) runs in its own transaction and raises the
// change counter; the worker's employee row stays locked while the dialog
// is open.
//
// The payroll records of the runs are dialogs of the payroll layer: the
// payroll commands and the pay distribution are open only when the opener
// hands their operations over (CFallweiseAbrechnung). The cancellations of
// minimum-data registrations open their record dialog (322) in the
// command's transaction. The registration exports are the main view's
// (CFallweiseAbrechnung::exportieren); without them their buttons stay
// disabled.
#pragma once

#include "db/DBRowList.h"
#include "dialogs/master/casual/FallweiseMonat.h"
#include "forms/DBDlg.h"
#include "forms/DialogRegistry.h"
#include "forms/FallweiseDatePickerControl.h"
#include "values/DateTime.h"

#include <functional>

// The payroll operations the month dialog calls on a payroll record (the
// live Abrechnung object), from the payroll layer.
struct CFallweiseAbrechnung {
    // The payroll record dialog, the record being added (bNew) or edited;
    // TRUE when it ended with IDOK.
    std::function<BOOL(BOOL bNew, CDBData* pAbrechnung, CWnd* pParent)> open;
    // The pay-distribution dialog on a new record: a confirmed dialog adds
    // the entered lines to `zeilen`; `tage` is the month's total of tax days.
    std::function<BOOL(CDBData* pAbrechnung, CWnd* pParent, CDBRowList& zeilen, WORD tage)> verteilen;
    std::function<BOOL(CDBData* pAbrechnung)> linkMarkedRows;
    std::function<BOOL(CDBData* pAbrechnung)> afterSave;
    std::function<BOOL(CDBData* pAbrechnung)> canDelete;
    std::function<BOOL(CDBData* pAbrechnung)> deleteDependents;
    // The main view's registration export of the payroll month (from the
    // month dialog: selector -1); it marks what it exported.
    std::function<void(CasualExport export_)> exportieren;
};

class CFallweiseStammDlg : public CDBDlg {
public:
    CFallweiseStammDlg(CDBData* pVFallweise, CWnd* pParent, const CFallweiseAbrechnung* pAbrechnung);

    BOOL OnInitDialog() override;
    BOOL InitDialog() override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    CDBData* GetListData(CType* pListField) override;
    BOOL SelectListRecord(CListWrapper& list, int& nRow, BOOL& bFound) override;
    BOOL GetDeleteQuestion(CDBData* pListData, std::string& text) override;
    BOOL CanDeleteRecord() override;
    BOOL OnBeforeDelete() override;
    BOOL OnBeforeSave() override;
    BOOL OnAfterSave() override;
    void UpdateControls(BOOL bMoveFocus) override;
    BOOL IsCommandEnabled(UINT nCommand) override;
    BOOL OnListDblClk() override;
    BOOL OnListReturn() override;
    BOOL EditRecordDialog() override;
    BOOL HasContextMenu() override { return FALSE; }
    void OnNewRecord() override;
    void OnEditRecord() override;
    void OnDeleteRecord() override;

    void OnCalendarSelChange();
    void OnEintrittAnlegen();
    void OnAustrittEingeben();
    void OnStornoAnlegen();
    void OnStornoBearbeiten();
    void OnStornoLoeschen();
    void OnAbrechnung();
    void OnAbrechnungLoeschen();
    void OnEntgeltVerteilen();
    // 41637, 41638 and 41550: the export of the month (by the payroll
    // month, see ExportFor), then the list shows the new export dates.
    void OnExport(UINT nButton);
    void OnEditEmployee();

    void RefreshDayList();
    void ReapplyCalendarSelection();

    CFallweiseDatePickerControl& GetCalendar() { return m_kalender; }

private:
    BOOL GetDayMetrics(const SYSTEMTIME& day, MonthCalDayLook& look) const;
    void UpdateTitle();
    CDBData* DayList() const;
    // The selected row of the day list record found by its key; FALSE when
    // none is selected or it is not there (then said).
    BOOL FindSelectedRow(int& nRow);
    // Runs a framework command with the refresh suppressed, then refreshes.
    void RunCommand(UINT nCommand, const std::function<void()>& command);
    void RefreshAfterCommand(int nRow);
    // Edit or delete of the selected cancellation on its live record.
    void RunOnStorno(UINT nCommand, const std::function<void()>& command);
    BOOL EditStornoDialog(CDBData* pStorno);
    // The calendar's selection as dates, both empty without one.
    BOOL CalendarRange(CDateTime& von, CDateTime& bis) const;
    BOOL IsFallweiseEmployee() const;
    CDateTime Geburtsdatum() const;
    BOOL SelectRow(LONG nKey);

    const CFallweiseAbrechnung* m_pAbrechnung;
    LONG m_nWorker = EMPTY_LONG;
    CFallweiseDatePickerControl m_kalender;
    CDateTime m_periodStart;
    CDateTime m_periodEnd;
    UINT m_nCommand = static_cast<UINT>(-1);
    CDBRowList m_verteilung;
    TFallweiseMonat m_monat;
    LONG m_nSelected = EMPTY_LONG;
    int m_nGezaehlt = 0;
    int m_nGezaehltOhneAbrechnung = 0;
    int m_nAlle = 0;
    WORD m_nTageGesamt = 0;
    WORD m_nTageLaengster = 0;
    int m_nRefreshSuppressed = 0;
    BOOL m_bKalenderBereit = FALSE;
};
