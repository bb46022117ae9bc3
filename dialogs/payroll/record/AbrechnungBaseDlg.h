// The payroll lists of the current payroll month on the form record 140,
// whose list 1040 shows the query VAbrechnung: one row per employment of
// the month without a record (key -(EinAustrittNr + 1)) and per payroll
// record of the month (its AbrechnungNr).
//
// - CAbrechnungBaseDlg: what both lists share: the second and third record
//   of one employment show " (2)", " (3)" behind their date, a record with
//   retro-calculations "Ja" under "Aufrollung"; the list data is the live
//   Abrechnung record, and only a row with a record counts for the list
//   commands; the casual-worker box "&Fallweise anzeigen" requeries the list.
// - CAutoAbrechnungDlg: the selection of the employments for the automatic
//   payroll (template 157). "&Erstellen" refuses a row that already has a
//   record, then shows the notifications of the chosen employees; the
//   caller runs the payroll for the selection set.
#pragma once

#include "forms/DBDlg.h"

#include <string>

class CNrSelection;

class CAbrechnungBaseDlg : public CDBDlg {
public:
    CAbrechnungBaseDlg(CDBData* pForm, CWnd* pParent);
    CAbrechnungBaseDlg(CDBData* pForm, CNrSelection* pSelection, CWnd* pParent);

    BOOL IsRecordShown(CDBData* pLookup) override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    CDBData* GetListData(CType* pListField) override;
    void OnRecordDeleted(CListWrapper& list, int nRow) override;
    BOOL CanDeleteRecord() override;
    void OnListChanged(CListWrapper& list) override;
    BOOL OnBeforeDelete() override;
    BOOL IsRowActive(CListWrapper& list, int nRow) override;
    BOOL CanDeleteAll() override;
    BOOL HasContextMenu() override;

    void ResetRowNumbering();
    // The parameters of VAbrechnung from the month and the employee filter,
    // casual workers by the box 2251; requery and reload.
    void OnShowCasual();

protected:
    // The title "<title> (<month year><filter>)" and the casual-worker box
    // under an employment-kind filter.
    void InitTitleAndCasualBox(const char* pszTitle);

private:
    LONG m_nLastEinAustritt = -1;
    unsigned m_nCounter = 1;
};

class CAutoAbrechnungDlg : public CAbrechnungBaseDlg {
public:
    CAutoAbrechnungDlg(CDBData* pForm, CNrSelection* pSelection, CWnd* pParent);

    INT_PTR DoModal() override;
    BOOL InitDialog() override;
    BOOL CanClose() override;

private:
    BOOL ShowNotifications();
};

// " IN (n1,n2,...)" of the selection's own numbers.
std::string FormatInClause(const CNrSelection& selection);
