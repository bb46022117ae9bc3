// CSchwerarbeitStammDlg: "Schwerarbeitszeit bearbeiten" (template 297), one
// heavy-labour period of an employee: kind (2217), Von (1081) and Bis
// (1184). OK refuses a Bis before Von or in another year, a period that
// overlaps a stored period of the same kind of the employee, and a 27th
// period in the year of Von; periods of different kinds may overlap. The
// stored version of the row being edited is neither compared nor counted.
// The dialog never saves: its opener writes the record after IDOK.
#pragma once

#include "forms/DBDlg.h"

enum : UINT {
    IDD_SCHWERARBEIT = 297,              // "Schwerarbeitszeit bearbeiten"
    IDC_SCHWERARBEIT_VON = 1081,         // "Von:"
    IDC_SCHWERARBEIT_BIS = 1184,         // "Bis:"
    IDC_SCHWERARBEIT_TAETIGKEIT = 2217,  // "Tätigkeit:" (list)
};

class CSchwerarbeitStammDlg : public CDBDlg {
public:
    CSchwerarbeitStammDlg(CDBData* pRecord, CWnd* pParent);

    BOOL InitDialog() override;
    BOOL CanClose() override;
};

void RegisterSchwerarbeitTemplates();
