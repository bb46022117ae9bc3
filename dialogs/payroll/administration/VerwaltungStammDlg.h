// CVerwaltungStammDlg: "Dienstnehmer-Verwaltung" (template 219) of one
// employee with the pages "Urlaub" (179), "Krankenstand" (180) and
// "Schwerarbeitszeiten" (298) over the administration view of the employee
// (table 219). It opens no transaction of its own: the list's Edit command
// brackets it. OK asks before it keeps a vacation or sick-leave reference
// date that is due (earlier than the month after the first month that is
// not closed); any answer but Yes leaves the dialog open on the page's
// "&Stichtag akt." button.
#pragma once

#include "forms/DBDlg.h"

class CVerwaltungStammDlg : public CDBDlg {
public:
    CVerwaltungStammDlg(CDBData* pRecord, CWnd* pParent);

    BOOL InitDialog() override;
    CDBPageDlg* CreatePage(WORD nPageId) override;
    BOOL CanClose() override;
};
