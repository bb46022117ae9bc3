// CLohnartStammDlg: the record dialog of a wage type (template 229 "Lohnart
// bearbeiten"), with its seven pages; and the page classes of the pages with
// rules of their own. The social-insurance page 230 and the garnishment page
// 280 are plain pages.
//
// A built-in wage type (Schreibschutz) keeps its number, name, deduction
// flag and the pages 230, 231, 232 and 280 read-only, except the choice
// "BMGL für aliquote Sonderzahlung"; its title ends in "(Schreibgeschützt)".
// Every dependent control starts in the state its record's values demand
// and follows each click: the deduction flag enables the pages 230 to 232,
// the wage-tax kind the input kinds and the basic wage type, the default
// value the percentage and the fixed value, the tax kind the tax rate and
// account, each cost centre its "Keine Aufteilung" and the other way round.
// The dialog saves nothing itself.
#pragma once

#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"

class CLohnartStammDlg : public CDBDlg {
public:
    CLohnartStammDlg(CDBData* pRecord, CWnd* pParent);

    BOOL InitDialog() override;
    CDBPageDlg* CreatePage(WORD nPageId) override;
    void OnAbzug();
};

// Page 231 "Lohnsteuer".
class CLohnartLStDlg : public CDBPageDlg {
public:
    CLohnartLStDlg(CDBData* pRecord, CWndDBExt* pOwner);
    void OnLStKind();
    BOOL CanClose() override;
};

// Page 232 "Bemessungsgrundlagen": the following-month boxes exclude each other.
class CLohnartBMGLDlg : public CDBPageDlg {
public:
    CLohnartBMGLDlg(CDBData* pRecord, CWndDBExt* pOwner);
    void OnUEL();
    void OnUELFM();

private:
    void Exclude(UINT nClicked, UINT nOther);
};

// Page 233 "Eingabe".
class CLohnartEingabeDlg : public CDBPageDlg {
public:
    CLohnartEingabeDlg(CDBData* pRecord, CWndDBExt* pOwner);
    // bFocus: a click moves the focus to the value the kind asks for.
    void OnStandard(BOOL bFocus);
    BOOL CanClose() override;
};

// Page 234 "FIBU".
class CLohnartFIBUDlg : public CDBPageDlg {
public:
    CLohnartFIBUDlg(CDBData* pRecord, CWndDBExt* pOwner);
    void OnSteuer(BOOL bFocus);
    BOOL CanClose() override;
};

// Page 235 "Kostenrechnung".
class CLohnartKOREDlg : public CDBPageDlg {
public:
    CLohnartKOREDlg(CDBData* pRecord, CWndDBExt* pOwner);
    void GetNoneText(std::string& text) override;
    void OnArbKoSt();
    void OnArbKeineKoSt();
    void OnAngKoSt();
    void OnAngKeineKoSt();

private:
    // Reads the control, then sets the enables of the group.
    void Apply(UINT nClicked, UINT nKoSt, UINT nKeine, const char* pszKoSt, const char* pszKeine);
};
