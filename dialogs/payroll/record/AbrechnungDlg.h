// CAbrechnungDlg: the manual payroll of the current month (form record and
// template 140). "&Neu" on an employment without a record creates its record
// (on a row with a record it asks first: a further record of the month),
// "&Bearbeiten" opens a record, "&Löschen" deletes one after its checks and
// clean-up; each inside one transaction that the record dialog's changes
// share, and under the employee lock (the live Dienstnehmer record in edit
// mode) in an open month. In a closed month records are only shown
// ("A&nzeigen").
//
// OpenAbrechnungStammDlg prepares a record and decides whether it may be
// changed: closed month, rolled-up and follow-up records, records of 2019
// on calculated before the mBGM rows, and records reported by an mBGM
// message that is not cancelled.
#pragma once

#include "dialogs/payroll/record/AbrechnungBaseDlg.h"
#include "dialogs/payroll/record/AbrechnungFunktionen.h"

#include <vector>

class CDBRowList;
class CDialogRegistry;

class CAbrechnungDlg : public CAbrechnungBaseDlg {
public:
    // The registry runs the further dialogs of a payroll record.
    CAbrechnungDlg(CDBData* pForm, CWnd* pParent, const CDialogRegistry* pRegistry);

    BOOL InitDialog() override;
    BOOL CanDeleteRecord() override;
    BOOL CanModifyList() override;
    BOOL CanEditRecord() override;
    BOOL OnBeforeSave() override;
    BOOL OnAfterSave() override;
    BOOL OnListDblClk() override;
    BOOL OnListReturn() override;
    void UpdateButtons() override;
    BOOL IsCommandEnabled(UINT nCommand) override;
    BOOL EditRecordDialog() override;
    void OnNewRecord() override;
    void OnEditRecord() override;
    void OnDeleteRecord() override;

    void OnAufrollung();
    // The months of the employment's retro-calculations in the current
    // month with their mBGM messages (the newer number of a month wins).
    BOOL CollectMBGMStatus(LONG einAustrittNr, std::vector<TMBGMStatus>& status);

private:
    void ReleaseEmployeeLock();

    const CDialogRegistry* m_pRegistry;
    // The mBGM lock of the record being edited, decided (and a cancellation
    // sent) before the edit transaction began.
    BOOL m_bMBGMGesperrt = FALSE;
};

// Prepares the payroll record (the live Abrechnung object, being added with
// bNew or edited) and runs its record dialog; TRUE when it ended with IDOK.
// With a row list (a casual worker's pay) a new record takes the day count
// (its low 16 bits, when not 0) as social-insurance and wage-tax days, and
// the pay distribution runs instead: the row list receives its lines on OK
// and is emptied otherwise, and the result is FALSE either way. A caller
// that asked the mBGM lock before its transaction passes the answer in
// pMBGMGesperrt (TRUE: read-only); without it the lock is asked here.
BOOL OpenAbrechnungStammDlg(BOOL bNew, CDBData* pAbrechnung, CWnd* pParent, const CDialogRegistry* pRegistry,
                            CDBRowList* pRows = nullptr, DWORD nTage = 0, const BOOL* pMBGMGesperrt = nullptr);

// The payroll records of the month of the employee who owns the employment.
LONG CountAbrechnungenMonat(CDBData* pAbrechnung, LONG einAustrittNr);
