// The record selection of a report or export run: a selection list of the
// run's data in which the user ticks the records (usually employees) to
// include; IDOK hands the ticked keys back in the selection. The dialogs
// are list dialogs of the form framework on a one-field memory record
// (183/189, 314/315, 403/404, 296) whose field, bound to list 1040, is
// given the data to select on.
//
// CDBReportCheckboxDlg (the monthly contribution-basis runs) hides cancelled
// messages until "stornierte" is ticked. CDBReportMonatVonBisDlg and its two
// variants (cost centres by wage type, the annual payroll journal) have a
// month range that narrows the data; the range may span at most 366 days.
#pragma once

#include "db/TableIds.h"
#include "forms/DBDlg.h"
#include "values/DateTime.h"

#include <functional>
#include <string>

class CDBData;
class CNrSelection;

// The dialogs are those of their selection records.
enum : UINT {
    IDD_REPORT_SELECTION = DBID_SELECTION_REPORT,
    IDD_EXPORT_SELECTION = DBID_SELECTION_EXPORT,
    IDD_REPORT_MONTHRANGE = DBID_SELECTION_MONTHRANGE,
    IDD_REPORT_SELECTION_WIDE = DBID_SELECTION_REPORT_WIDE,
    IDD_EXPORT_SELECTION_WIDE = DBID_SELECTION_EXPORT_WIDE,
    IDD_REPORT_SELECTION_MBGM = DBID_SELECTION_REPORT_MBGM,
    IDD_EXPORT_SELECTION_MBGM = DBID_SELECTION_EXPORT_MBGM,
    IDC_SELECTION_CANCELLED = 4209,  // "stornierte"
    IDC_RANGE_FROM = 2212,
    IDC_RANGE_TO = 2213,
};

class CDBReportDlg : public CDBDlg {
public:
    CDBReportDlg(CDBData* pSelectionRecord, CNrSelection* pSelection, CWnd* pParent, const std::string& caption,
                 const std::string& search = std::string());

    BOOL InitDialog() override;
    // Once the list shows the selection: its marks go into the selection
    // and the counter "ausgewählt: n von m" follows them, which also
    // records the rows shown (a run offers the list again only when fewer
    // were ticked than shown).
    void UpdateControls(BOOL bMoveFocus) override;
    void OnSelectionExchanged() override;
    // The list of a run's rows filters nothing: a fill loads the shown
    // fields and the key alone.
    BOOL GetFilterFields(CDBData* pLookup, std::vector<const CType*>& fields) override;

protected:
    std::string m_strCaption;
    std::string m_strSearch;

private:
    BOOL m_bSelectionShown = FALSE;
};

class CDBReportCheckboxDlg : public CDBReportDlg {
public:
    // bFlag1 and bFlag2: the run's two filter options (the check-box option
    // and the dialog option of the run).
    CDBReportCheckboxDlg(CDBData* pSelectionRecord, CNrSelection* pSelection, CWnd* pParent, const std::string& caption,
                         WORD nRunId, CDBData* pMain, CDBData* pSelected, BOOL bFlag1, BOOL bFlag2,
                         const std::string& search = std::string());

    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    BOOL GetFilterFields(CDBData* pLookup, std::vector<const CType*>& fields) override;
    void OnSelectionExchanged() override;
    BOOL ShowsCancelled() const { return m_bShowCancelled; }

private:
    BOOL IsFilterActive() const;
    void OnCancelledClicked();

    WORD m_nRunId;
    CDBData* m_pMain;
    CDBData* m_pSelected;
    BOOL m_bFlag1;
    BOOL m_bFlag2;
    BOOL m_bShowCancelled = FALSE;
};

class CDBReportMonatVonBisDlg : public CDBReportDlg {
public:
    CDBReportMonatVonBisDlg(CDBData* pSelectionRecord, CNrSelection* pSelection, CWnd* pParent,
                            const std::string& caption, WORD nRunId, CDBData* pMain, CDBData* pSelected);

    BOOL InitDialog() override;
    BOOL CanClose() override;
    // After the range went into the data sources: requeries them.
    virtual BOOL OnRangeChanged(const CDateTime& from, const CDateTime& to);

protected:
    void OnRangeControl();

    WORD m_nRunId;
    CDBData* m_pMain;
    CDBData* m_pSelected;
};

class CDBReportKostenstellenNachLohnartenDlg : public CDBReportMonatVonBisDlg {
public:
    using CDBReportMonatVonBisDlg::CDBReportMonatVonBisDlg;
};

// The annual payroll journal: a new range recomputes its work table (the
// run hands the computation in); on failure the open transaction of the
// document's database is rolled back.
class CDBReportLohnjournalJahrDlg : public CDBReportMonatVonBisDlg {
public:
    using Recompute = std::function<BOOL(const CDateTime& from, const CDateTime& to)>;
    CDBReportLohnjournalJahrDlg(CDBData* pSelectionRecord, CNrSelection* pSelection, CWnd* pParent,
                                const std::string& caption, WORD nRunId, CDBData* pMain, CDBData* pSelected,
                                Recompute recompute);

    BOOL OnRangeChanged(const CDateTime& from, const CDateTime& to) override;

private:
    Recompute m_recompute;
};
