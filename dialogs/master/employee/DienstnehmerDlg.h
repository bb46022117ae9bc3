// CDienstnehmerDlg: the employee list (form record 169, "Dienstnehmer-Stamm
// bearbeiten"), the entry to the employees' master data. Its rows come from
// the query VDienstnehmerStamm with the parameters the opener set from the
// main window's employee filter; retired employees show only while the box
// "ausgereiht" is ticked, marked " *". New, Edit and Delete write the live
// Dienstnehmer record inside one transaction each, and the list follows
// changes of other workstations.
//
// A new employee is numbered one above the highest number so far; the
// number is taken again inside the saving transaction, so that an employee
// another workstation saved meanwhile under the proposed number keeps it
// and the new one gets the next. A number typed by the user that another
// employee has is refused before anything is written.
//
// Only a user with all rights may add or delete employees, and only such a
// user gets the list's context menu.
#pragma once

#include "forms/DBDlg.h"

#include <string>

class CDBDatabase;
class CDialogRegistry;

class CDienstnehmerDlg : public CDBDlg {
public:
    // The registry of the main view opens the dialogs of other layers that
    // the employee's pages show (a notification); none in the tests of the
    // master data alone.
    CDienstnehmerDlg(CDBData* pForm, CWnd* pParent, const CDialogRegistry* pRegistry = nullptr);

    BOOL InitDialog() override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    CDBData* GetListData(CType* pListField) override;
    BOOL EditRecordDialog() override;
    BOOL OnBeforeSave() override;
    BOOL IsCommandEnabled(UINT nCommand) override;
    BOOL HasContextMenu() override;

private:
    void OnAusgereiht();
    void OnSortierung();
    // The defaults of a new employee: the proposed number, the usual
    // levies and averaging periods, the reference days of this year.
    BOOL SetNewEmployeeDefaults(CDBData* pEmployee);
    // The proposed number still free, else the next; a typed number that
    // another employee has refused. FALSE after the refusal's message.
    BOOL TakeNumber(CDBData* pEmployee);

    std::string m_proposedNr;
    const CDialogRegistry* m_pRegistry;
};

// One above the highest number of the employees, each number read as an
// unsigned decimal from its leading digits ("A3" counts 0); the employee
// with the key nOwnKey aside, also whether another employee has the number
// asked for. FALSE when the table cannot be read.
BOOL ScanEmployeeNumbers(CDBDatabase* pDatabase, const std::string& asked, LONG nOwnKey, std::string& next,
                         BOOL& bTaken);
