/*
 * Keeps the vacation figures in step with the vacation list and the three edits, and moves the
 * reference date on by a year. List changes and edits end in RecalcUrlaub, which reads the record
 * and not the controls; whoever changes a value must therefore store it in the record first. The
 * row test IsInCurrentVacationYear decides whether editing, deleting or saving asks the user.
 */
#include "dialogs/payroll/administration/VerwaltungUrlaubDlg.h"

#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "dialogs/payroll/record/ZeitraumStammDlg.h"
#include "util/MessageBox.h"
#include "values/TypeNum.h"

namespace {

BOOL AskOutsideVacationYear(const char* pszText)
{
    return MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "%s", pszText) == IDYES;
}

}  // namespace

CVerwaltungUrlaubDlg::CVerwaltungUrlaubDlg(CDBData* pRecord, CWndDBExt* pOwner) : CVerwaltungPageDlg(pRecord, pOwner)
{
    // The three edits share one handler because each of them enters into the figures.
    for (UINT id : {IDC_URLAUB_STICHTAG, IDC_URLAUB_ANSPRUCH, IDC_URLAUB_RESTVJ})
        HandleCommand(id, EN_CHANGE, [this] { OnFiguresChanged(); });
    HandleCommand(IDC_URLAUB_STICHTAG_AKT, BN_CLICKED, [this] { OnStichtagAkt(); });
}

BOOL CVerwaltungUrlaubDlg::InitDialog()
{
    SetMonthLabel(IDC_URLAUB_MONAT_LABEL, "Urlaub");
    return CVerwaltungPageDlg::InitDialog();
}

void CVerwaltungUrlaubDlg::RecalcUrlaub()
{
    CDBData* pRecord = GetRecord();
    // An empty reference date gives an empty start, which leaves the sum open at both ends, so
    // every vacation counts.
    const CDateTime from = ReferenceYearStart(CTypePtr<CSDate>(pRecord, "Stichtag").GetValue());
    DWORD used = 0;
    if (!SumWorkingDays(used, from, CDateTime()))
        return;
    // Rest 3 plus entitlement 25 minus 30 used days gives -2; the cast to LONG keeps the
    // subtraction signed.
    const LONG rest = ReadLong(pRecord, "RestVJ") + ReadLong(pRecord, "Anspruch") - static_cast<LONG>(used);
    DWORD month = 0;
    // Both sums are read before a figure is shown, so a failed read leaves all three old figures
    // standing together.
    if (!SumWorkingDaysOfMonth(month))
        return;
    ShowFigure("UrlaubVerbraucht", static_cast<LONG>(used), IDC_URLAUB_VERBRAUCHT);
    ShowFigure("RestUrlaub", rest, IDC_URLAUB_VERFUEGBAR);
    ShowFigure("UrlaubAkt", static_cast<LONG>(month), IDC_URLAUB_MONAT);
}

void CVerwaltungUrlaubDlg::OnFiguresChanged()
{
    // All three edits are read whichever one changed, so the record matches the screen before the
    // figures are computed.
    ReadNamedFieldFromControl(IDC_URLAUB_STICHTAG, "Stichtag");
    ReadNamedFieldFromControl(IDC_URLAUB_ANSPRUCH, "Anspruch");
    ReadNamedFieldFromControl(IDC_URLAUB_RESTVJ, "RestVJ");
    RecalcUrlaub();
}

BOOL CVerwaltungUrlaubDlg::IsInCurrentVacationYear()
{
    const CDateTime from = ReferenceYearStart(CTypePtr<CSDate>(GetRecord(), "Stichtag").GetValue());
    // The start day itself belongs to the year: with the reference date 31.12.2024 it is
    // 01.01.2024, and a vacation from 31.12.2023 lies before it. Only Von counts, not Bis.
    return from.IsEmpty() || !(CTypePtr<CSDate>(GetListDataRecord(), "Von").GetValue() < from);
}

void CVerwaltungUrlaubDlg::OnStichtagAkt()
{
    CDateTime stichtag;
    if (!ReadDueReferenceDate(IDC_URLAUB_STICHTAG, "Stichtag", stichtag))
        return;
    DWORD used = 0;
    // Unlike in RecalcUrlaub the sum ends at the reference date, since later vacations belong to
    // the next year and must not reduce the rest carried over.
    if (!SumWorkingDays(used, ReferenceYearStart(stichtag), stichtag))
        return;
    CDBData* pRecord = GetRecord();
    const CDateTime next = NextReferenceDate(stichtag);
    // For 31.12.2024 with entitlement 25, rest 3 and 20 used days, 8 days are carried over and the
    // next date is 31.12.2025.
    CTypePtr<CDec> remaining(static_cast<LONG>(ReadLong(pRecord, "Anspruch") + ReadLong(pRecord, "RestVJ") -
                                               static_cast<LONG>(used)));
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Sind Sie sicher, dass Sie den Stichtag auf den %s aktualisieren und die verbliebenen %s "
                    "Arbeitstage als Vorjahres-Rest übernehmen wollen?",
                    next.FormatDateLocale().c_str(), remaining->FormatDisplay().c_str()) != IDYES) {
        UpdateControls(FALSE);
        return;
    }
    CTypePtr<CSDate>(pRecord, "Stichtag") = next;
    CTypePtr<CLong>(pRecord, "RestVJ") = remaining.GetValue();
    UpdateControl(FALSE, IDC_URLAUB_STICHTAG);
    UpdateControl(FALSE, IDC_URLAUB_RESTVJ);
    // This must follow both assignments, as it takes the start of the year and the rest from the
    // record.
    RecalcUrlaub();
    MessageBoxF(MB_ICONINFORMATION, "Stichtag wurde auf den %s aktualisiert ...", next.FormatDateLocale().c_str());
    UpdateControls(FALSE);
}

BOOL CVerwaltungUrlaubDlg::CanEditRecord()
{
    // The question comes up only for a row before the vacation year; for other rows the first
    // operand already answers.
    return IsInCurrentVacationYear() ||
           AskOutsideVacationYear("Dieser Urlaub liegt vor dem aktuellen Urlaubsjahr!\nDas Bearbeiten des Urlaubs "
                                  "wird daher bei der Berechnung des verbrauchten Urlaubs nicht mehr berücksichtigt "
                                  "...\n\nSind Sie sicher, dass Sie trotzdem fortfahren und den Datensatz bearbeiten "
                                  "wollen?");
}

BOOL CVerwaltungUrlaubDlg::GetDeleteQuestion(CDBData* pListData, std::string& text)
{
    // The base class may refuse the deletion; its question is replaced only for a row before the
    // vacation year.
    if (!CVerwaltungPageDlg::GetDeleteQuestion(pListData, text))
        return FALSE;
    if (!IsInCurrentVacationYear())
        text = "Dieser Urlaub liegt vor dem aktuellen Urlaubsjahr!\nDas Löschen des Urlaubs wird daher bei der "
               "Berechnung des verbrauchten Urlaubs nicht mehr berücksichtigt ...\n\nSind Sie sicher, dass Sie "
               "trotzdem fortfahren und den Datensatz löschen wollen?";
    return TRUE;
}

void CVerwaltungUrlaubDlg::OnListChanged(CListWrapper& list)
{
    // The base class handles the change first, then the sums are taken over the changed rows.
    CVerwaltungPageDlg::OnListChanged(list);
    RecalcUrlaub();
}

BOOL CVerwaltungUrlaubDlg::EditRecordDialog()
{
    CZeitraumStammDlg dlg(GetListDataRecord(), this);
    if (dlg.DoModalEx() != IDOK)
        return FALSE;
    // Tested again after the dialog, because Von may have been changed in it; CanEditRecord saw
    // only the old value. Any answer but Yes returns FALSE, as a cancelled dialog does.
    if (!IsInCurrentVacationYear() &&
        !AskOutsideVacationYear("Dieser Urlaub liegt vor dem aktuellen Urlaubsjahr!\nEr wird daher bei der "
                                "Berechnung des verbrauchten Urlaubs nicht mehr berücksichtigt ...\n\nSind Sie "
                                "sicher, dass Sie trotzdem fortfahren und die Änderung speichern wollen?"))
        return FALSE;
    // This is only a notice; the vacation is kept whatever its period.
    NoticeAcrossMonthEnd("Ein Urlaubszeitraum über die Monatsgrenze wird dem Von-Monat zugerechnet!\n\nFür eine "
                         "korrekte Zurechnung sollte er auf zwei Einträge aufgeteilt werden ...");
    return TRUE;
}
