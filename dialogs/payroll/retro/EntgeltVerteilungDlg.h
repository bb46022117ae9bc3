// CEntgeltVerteilung: the pay distribution of a casual day worker (template
// 310 "Entgelt verteilen" on the payroll record, which its caller has just
// created for the month with the standard lines and the worked days). The
// clerk adds, edits and deletes the record's wage-type lines; every change
// recalculates the whole record through the dialog's own calculation object
// (mode 70). The dialog writes nothing for good: the caller keeps the lines
// it was confirmed with, or none after "&Abbrechen".
//
// A failed recalculation leaves its text in the calculation
// (kBerechnungsFehler); the dialog shows no message of its own for it.
#pragma once

#include "forms/DBDlg.h"
#include "payroll/AbrechnungCalc.h"

#include <string>

class CDBRowList;

class CEntgeltVerteilung : public CDBDlg {
public:
    // pRows, when given, receives the lines when the dialog closes with OK.
    CEntgeltVerteilung(CDBData* pRecord, CWnd* pParent, CDBRowList* pRows = nullptr);

    INT_PTR DoModal() override;
    BOOL CanClose() override;
    BOOL InitDialog() override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    CDBData* GetListSource() override;
    CDBData* GetListData(CType* pListField) override;
    BOOL SelectListRecord(CListWrapper& list, int& nRow, BOOL& bFound) override;
    void OnRecordAdded(CListWrapper& list) override;
    void OnRecordEdited(CListWrapper& list, int nRow) override;
    void OnRecordDeleted(CListWrapper& list, int nRow) override;
    void OnAllRecordsDeleted(CListWrapper& list) override;
    BOOL EditRecordDialog() override;
    BOOL CanDeleteAll() override;

    // After a change of the lines.
    void Recalculate();
    CAbrechnungCalc& GetCalc() { return m_calc; }

private:
    CAbrechnungCalc m_calc;
    CDBRowList* m_pRows;
};

// Runs the pay distribution on the payroll record (the live Abrechnung
// object); on IDOK the row list receives one row per line of the record,
// else it is emptied. The result of the dialog.
INT_PTR RunEntgeltVerteilung(CDBData* pAbrechnung, CWnd* pParent, CDBRowList& rows);
