// CPfaendungDatenStammDlg: the garnishment record (template 275) with its
// seven pages: "Daten", "Gläubiger", the two pages of the garnishee's
// declaration, "Spesen", "Abrechnung" and "FIBU". OK reads every page and
// runs their save checks in tab order; the record is written by the list
// that opened it.
#pragma once

#include "forms/DBDlg.h"

class CPfaendungDatenAnzeigeDlg;

class CPfaendungDatenStammDlg : public CDBDlg {
public:
    CPfaendungDatenStammDlg(CDBData* pGarnishment, CWnd* pParent);

    BOOL InitDialog() override;
    CDBPageDlg* CreatePage(WORD nPageId) override;

    // The page "Daten", null before the pages exist.
    CPfaendungDatenAnzeigeDlg* GetDatenPage();
};

// A garnishment being added (not yet saved).
BOOL IsNewPfaendung(CDBData* pGarnishment);
