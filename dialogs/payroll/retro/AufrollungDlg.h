// The retro-calculations of one employment made in the current payroll
// month (form record 155, whose list 1040 shows the query VAufrollung: the
// retro-calculation records of the month and employment by month).
//
// - CAufrollungDlg: "&Neu" creates the retro-calculations of the months
//   from a chosen one up to the month before the earliest existing one
//   (CAufrollungMonatDlg); "&Bearbeiten" opens one in the payroll record
//   dialog; "&Löschen" deletes every row of the earliest month, and only of
//   that month; "&Alle löschen" (context menu) deletes them all. The dialog
//   reports through the caller's start month the earliest month whose
//   retro-calculations changed; the caller recalculates from there.
//   In a closed month, and when the employment's record of this month has
//   been rolled up itself, the rows are only shown; a rolled-up record can
//   be opened for changes in the maintenance mode, which Shift+Ctrl held
//   while the dialog opens offers and which then lasts while the database
//   stays open.
// - CAufrollungMonatDlg: the month from which to create, one radio button
//   a month; the months after the latest allowed one are disabled.
#pragma once

#include "forms/DBDlg.h"
#include "values/DateTime.h"

#include <string>

class CDialogRegistry;

class CAufrollungDlg : public CDBDlg {
public:
    // pStartMonth is emptied here and receives the start month.
    CAufrollungDlg(CDBData* pForm, CWnd* pParent, LONG nEinAustrittNr, BOOL bAufgerollt, BOOL bFolgeabrechnung,
                   CDateTime* pStartMonth, const CDialogRegistry* pRegistry);

    void OnNewRecord() override;
    void OnDeleteRecord() override;
    void OnDeleteAll() override;
    BOOL InitDialog() override;
    BOOL IsRecordShown(CDBData* pLookup) override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    CDBData* GetListData(CType* pListField) override;
    void OnRecordEdited(CListWrapper& list, int nRow) override;
    void OnAllRecordsDeleted(CListWrapper& list) override;
    BOOL GetDeleteAllQuestion(CDBData* pListData, std::string& text) override;
    void OnListChanged(CListWrapper& list) override;
    BOOL CanModifyList() override;
    BOOL OnBeforeDelete() override;
    BOOL IsRowActive(CListWrapper& list, int nRow) override;
    BOOL IsCommandEnabled(UINT nCommand) override;
    BOOL EditRecordDialog() override;
    BOOL CanDeleteAll() override;
    BOOL HasContextMenu() override;

    BOOL CheckAufgerollt(UINT nIcon);
    BOOL CheckFolgeabrechnung();
    void RememberStartMonth(BYTE nMonth);
    void CreateAufrollung();
    void DeleteFirstMonth();

private:
    BOOL IsShowOnly();

    LONG m_nEinAustrittNr;
    BOOL m_bAufgerollt;
    BOOL m_bFolgeabrechnung;
    CDateTime* m_pStartMonth;
    const CDialogRegistry* m_pRegistry;
    BYTE m_nDeleteMonth = 0;
    // The row numbering: the previous row's month (255: none) and its count.
    BYTE m_nVorMonat = 255;
    unsigned m_nZaehler = 1;
};

class CAufrollungMonatDlg : public CDBDlg {
public:
    // nLastIndex: the latest month (0 = January) that may be chosen.
    CAufrollungMonatDlg(CDBData* pRecord, CWnd* pParent, BYTE nLastIndex);

    BOOL InitDialog() override;
    BOOL CanClose() override;

private:
    BYTE m_nLastIndex;
};

// Runs the retro-calculation list of the employment of the payroll record
// the live Abrechnung object stands on (the first of its employment in the
// month); the start month is empty when nothing changed.
INT_PTR RunAufrollungDlg(CDBData* pForm, CWnd* pParent, CDateTime* pStartMonth, const CDialogRegistry* pRegistry);
