/*
 * Hosts the administration pages of one employee in a tab dialog and guards its closing.
 * CreatePage builds a page on the same record the dialog holds, so CanClose tests the reference
 * dates the pages have edited.
 */
#include "dialogs/payroll/administration/VerwaltungStammDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "dialogs/payroll/administration/VerwaltungKSDlg.h"
#include "dialogs/payroll/administration/VerwaltungPageDlg.h"
#include "dialogs/payroll/administration/VerwaltungSchwerarbeitDlg.h"
#include "dialogs/payroll/administration/VerwaltungUrlaubDlg.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"

namespace {

// A due reference date is kept only after Yes.
BOOL KeepDueReferenceDate(CDBData* pRecord, const char* pszField, const char* pszText)
{
    // An empty date or one that is not due passes without a question. If May is the first month
    // not closed, the boundary is 1 June: 31 May asks, 1 June does not. No is the default button,
    // so Enter alone does not keep a due date.
    const CDateTime stichtag = CTypePtr<CSDate>(pRecord, pszField).GetValue();
    return stichtag.IsEmpty() || !(stichtag < DueReferenceBoundary()) ||
           MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "%s", pszText) == IDYES;
}

}  // namespace

CVerwaltungStammDlg::CVerwaltungStammDlg(CDBData* pRecord, CWnd* pParent)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE)
{
}

BOOL CVerwaltungStammDlg::InitDialog()
{
    std::string name;
    GetRecord()->GetDisplayText(name, FALSE, TRUE);
    // Without the application object the title shows empty brackets instead of the month.
    const CQDLohnApp* pApp = GetQDLohnApp();
    SetWindowText(FormatSafe("Dienstnehmer-Verwaltung (%s) - [%s]",
                             pApp ? pApp->GetPeriod().FormatMonthName(TRUE).c_str() : "", name.c_str()));
    return CDBDlg::InitDialog();
}

CDBPageDlg* CVerwaltungStammDlg::CreatePage(WORD nPageId)
{
    switch (nPageId) {
    case IDD_VERWALTUNG_URLAUB:
        return new CVerwaltungUrlaubDlg(GetRecord(), this);
    case IDD_VERWALTUNG_KS:
        return new CVerwaltungKSDlg(GetRecord(), this);
    case IDD_VERWALTUNG_SCHWERARBEIT:
        return new CVerwaltungSchwerarbeitDlg(GetRecord(), this);
    default:
        return CDBDlg::CreatePage(nPageId);
    }
}

BOOL CVerwaltungStammDlg::CanClose()
{
    // The vacation date is tested first; the sick-leave question comes only once the vacation date
    // may stay. A refusal puts the focus on the button that moves the refused date on.
    CDBData* pRecord = GetRecord();
    if (!KeepDueReferenceDate(pRecord, "Stichtag",
                              "Der Urlaubsstichtag wurde bereits oder wird im aktuellen Monat überschritten und sollte "
                              "aktualisiert werden!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?")) {
        GotoPageControl(IDD_VERWALTUNG_URLAUB, IDC_URLAUB_STICHTAG_AKT);
        return FALSE;
    }
    if (!KeepDueReferenceDate(pRecord, "KSStichtag",
                              "Der Krankenstandstichtag wurde bereits oder wird im aktuellen Monat überschritten und "
                              "sollte aktualisiert werden!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?")) {
        GotoPageControl(IDD_VERWALTUNG_KS, IDC_KS_STICHTAG_AKT);
        return FALSE;
    }
    return TRUE;
}
