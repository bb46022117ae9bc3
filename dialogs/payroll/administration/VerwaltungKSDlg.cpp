#include "dialogs/payroll/administration/VerwaltungKSDlg.h"

#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/record/ZeitraumStammDlg.h"
#include "util/MessageBox.h"

namespace {

constexpr UINT kStichtag = 1871;
constexpr UINT kTage = 1303;
constexpr UINT kTageStichtag = 1873;
constexpr UINT kTageAkt = 1698;
constexpr UINT kStichtagAkt = 1874;
constexpr UINT kMonatLabel = 1699;

}  // namespace

CVerwaltungKSDlg::CVerwaltungKSDlg(CDBData* pRecord, CWndDBExt* pOwner) : CVerwaltungPageDlg(pRecord, pOwner)
{
    HandleCommand(kStichtag, EN_CHANGE, [this] { OnStichtagChanged(); });
    HandleCommand(kStichtagAkt, BN_CLICKED, [this] { OnStichtagAkt(); });
}

BOOL CVerwaltungKSDlg::InitDialog()
{
    SetMonthLabel(kMonatLabel, "Tage");
    return CVerwaltungPageDlg::InitDialog();
}

void CVerwaltungKSDlg::RecalcKrankenstand()
{
    DWORD all = 0;
    if (!SumWorkingDays(all, CDateTime(), CDateTime()))
        return;
    ShowFigure("KSTage", static_cast<LONG>(all), kTage);
    const CDateTime from = ReferenceYearStart(CTypePtr<CSDate>(GetRecord(), "KSStichtag").GetValue());
    DWORD year = 0;
    if (!SumWorkingDays(year, from, CDateTime()))
        return;
    ShowFigure("KSTageStichtag", static_cast<LONG>(year), kTageStichtag);
    DWORD month = 0;
    if (!SumWorkingDaysOfMonth(month))
        return;
    ShowFigure("KSTageAkt", static_cast<LONG>(month), kTageAkt);
}

void CVerwaltungKSDlg::OnStichtagChanged()
{
    ReadNamedFieldFromControl(kStichtag, "KSStichtag");
    RecalcKrankenstand();
}

void CVerwaltungKSDlg::OnStichtagAkt()
{
    CDateTime stichtag;
    if (!ReadDueReferenceDate(kStichtag, "KSStichtag", stichtag))
        return;
    const CDateTime next = NextReferenceDate(stichtag);
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Sind Sie sicher, dass Sie den Stichtag auf den %s aktualisieren wollen?",
                    next.FormatDateLocale().c_str()) == IDYES) {
        CTypePtr<CSDate>(GetRecord(), "KSStichtag") = next;
        UpdateControl(FALSE, kStichtag);
        RecalcKrankenstand();
        MessageBoxF(MB_ICONINFORMATION, "Stichtag wurde auf den %s aktualisiert ...", next.FormatDateLocale().c_str());
    }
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
    NoticeAcrossMonthEnd("Ein Krankenscheinzeitraum über die Monatsgrenze wird dem Von-Monat zugerechnet!\n\nFür "
                         "eine korrekte Zurechnung sollte er auf zwei Einträge aufgeteilt werden ...");
    return TRUE;
}
