/*
 * Keeps three sums of sick days in step with the list and the reference date. Every route, whether
 * a list change, typing in the date field or moving the date on, ends in RecalcKrankenstand, which
 * reads the date from the record; the handlers therefore have to store the date there first.
 */
#include "dialogs/payroll/administration/VerwaltungKSDlg.h"

#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "dialogs/payroll/record/ZeitraumStammDlg.h"
#include "util/MessageBox.h"

CVerwaltungKSDlg::CVerwaltungKSDlg(CDBData* pRecord, CWndDBExt* pOwner) : CVerwaltungPageDlg(pRecord, pOwner)
{
    HandleCommand(IDC_KS_STICHTAG, EN_CHANGE, [this] { OnStichtagChanged(); });
    HandleCommand(IDC_KS_STICHTAG_AKT, BN_CLICKED, [this] { OnStichtagAkt(); });
}

BOOL CVerwaltungKSDlg::InitDialog()
{
    SetMonthLabel(IDC_KS_MONAT_LABEL, "Tage");
    return CVerwaltungPageDlg::InitDialog();
}

void CVerwaltungKSDlg::RecalcKrankenstand()
{
    DWORD all = 0;
    // Two empty dates set no limits, so all rows count. The first sum that fails ends the method,
    // and the figures after it keep their old values.
    if (!SumWorkingDays(all, CDateTime(), CDateTime()))
        return;
    ShowFigure("KSTage", static_cast<LONG>(all), IDC_KS_TAGE);
    // A reference date of 31 December 2023 gives 1 January 2023 as the start. There is no upper
    // limit, so later days count too.
    const CDateTime from = ReferenceYearStart(CTypePtr<CSDate>(GetRecord(), "KSStichtag").GetValue());
    DWORD year = 0;
    if (!SumWorkingDays(year, from, CDateTime()))
        return;
    ShowFigure("KSTageStichtag", static_cast<LONG>(year), IDC_KS_TAGE_STICHTAG);
    DWORD month = 0;
    if (!SumWorkingDaysOfMonth(month))
        return;
    ShowFigure("KSTageAkt", static_cast<LONG>(month), IDC_KS_MONAT);
}

void CVerwaltungKSDlg::OnStichtagChanged()
{
    // Runs on each change of the text, so the figures follow while the user is still typing.
    ReadNamedFieldFromControl(IDC_KS_STICHTAG, "KSStichtag");
    RecalcKrankenstand();
}

void CVerwaltungKSDlg::OnStichtagAkt()
{
    CDateTime stichtag;
    if (!ReadDueReferenceDate(IDC_KS_STICHTAG, "KSStichtag", stichtag))
        return;
    const CDateTime next = NextReferenceDate(stichtag);
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Sind Sie sicher, dass Sie den Stichtag auf den %s aktualisieren wollen?",
                    next.FormatDateLocale().c_str()) == IDYES) {
        // The record comes first, because both the control and the sums are refreshed from it.
        CTypePtr<CSDate>(GetRecord(), "KSStichtag") = next;
        UpdateControl(FALSE, IDC_KS_STICHTAG);
        RecalcKrankenstand();
        MessageBoxF(MB_ICONINFORMATION, "Stichtag wurde auf den %s aktualisiert ...", next.FormatDateLocale().c_str());
    }
    // Also runs after a No, so the controls show the record's state in either case.
    UpdateControls(FALSE);
}

void CVerwaltungKSDlg::OnListChanged(CListWrapper& list)
{
    CVerwaltungPageDlg::OnListChanged(list);
    RecalcKrankenstand();
}

BOOL CVerwaltungKSDlg::EditRecordDialog()
{
    CZeitraumStammDlg dlg(GetListDataRecord(), this);
    if (dlg.DoModalEx() != IDOK)
        return FALSE;
    // Comes only after Ok, since it checks the dates now held by the edited row.
    NoticeAcrossMonthEnd("Ein Krankenscheinzeitraum über die Monatsgrenze wird dem Von-Monat zugerechnet!\n\nFür "
                         "eine korrekte Zurechnung sollte er auf zwei Einträge aufgeteilt werden ...");
    return TRUE;
}
