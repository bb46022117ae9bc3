// CSchnellDruckDlg: the quick print "Schnelldruck" (template 400), a
// resizable list of every printout of the quick-print table. Typing into the
// search edit 1721 lists the rows whose line "<number>\t<title>" holds the
// text (without regard to case), or whose number is one of the text's
// comma-separated parts. "Alle" and "Keine" select every row or none;
// "&Drucken" ends with IDOK and leaves the commands of the selected rows, in
// list order, in GetChosenCommands; "&Schließen" leaves that list empty.
//
// RunSchnellDruck runs it for the main view and goes on with the choice:
// more than five printouts need a Yes first; the printouts whose command
// the program cannot print yet are named in one message, and the others
// run one after the other, each as if chosen from the menu.
#pragma once

#include "dialogs/payroll/tools/SchnellDruckTabelle.h"
#include "forms/DBDlg.h"
#include "platform/ui/ResizeHelper.h"

#include <functional>
#include <string>
#include <vector>

// The rows of the quick-print table the search text takes, in table order.
std::vector<const CSchnellDruckZeile*> FindSchnellDruckZeilen(const std::string& search);

class CSchnellDruckDlg : public CDBDlg {
public:
    CSchnellDruckDlg(CDBData* pRecord, CWnd* pParent);

    BOOL InitDialog() override;

    const std::vector<UINT>& GetChosenCommands() const { return m_chosen; }

private:
    void FillList(BOOL bForce);
    void SelectAll(BOOL bSelect);
    void OnDrucken();

    std::string m_strLastSearch;
    std::vector<UINT> m_listed;
    std::vector<UINT> m_chosen;
    CResizeHelper m_resize;
};

// The row of the table that the command prints (null: none).
const CSchnellDruckZeile* FindSchnellDruckZeile(UINT nCommand);

INT_PTR RunSchnellDruck(CDBData* pRecord, CWnd* pParent, const std::function<BOOL(UINT)>& isAvailable,
                        const std::function<void(UINT)>& run);
