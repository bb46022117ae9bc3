/*
 * One dialog class edits a period of days for three templates. A change in either date edit copies
 * both dates into the record, counts the working days there and shows the result; on closing, the
 * dates in the record are checked. The count and the closing questions share IstFrei, so a day
 * left out of the count is the same kind of day the user is asked about. A change to that rule
 * affects both.
 */
#include "dialogs/payroll/record/ZeitraumStammDlg.h"

#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "util/MessageBox.h"

namespace {

using namespace payroll_styles;

// clang-format off
const DialogTemplate kZeitraumStammUrlaub{IDD_ZEITRAUM_URLAUB, "Urlaub bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Static", "Von:",         kLabel,     0, 0, 0,  0},
    {IDC_ZEITRAUM_VON,     "Edit",   "",             kEdit,      0, 0, 60, 0},
    {kNoId,    "Static", "Bis:",         kLabel,     0, 0, 0,  0},
    {IDC_ZEITRAUM_BIS,     "Edit",   "",             kEdit,      0, 0, 60, 0},
    {kNoId,    "Static", "Arbeitstage:", kLabel,     0, 0, 0,  0},
    {IDC_ZEITRAUM_ARBEITSTAGE, "Edit", "",           kEdit,      0, 0, 40, 0},
    {kNoId,    "Static", "Bemerkung:",   kLabel,     0, 0, 0,  0},
    {IDC_ZEITRAUM_BEMERKUNG, "Edit",   "",             kEdit,      0, 0, 160, 0},
    {IDOK,     "Button", "&Ok",          kDefButton, 0, 0, 0,  0},
    {IDCANCEL, "Button", "&Abbrechen",   kButton,    0, 0, 0,  0},
}};

// Like the vacation template, but with IDC_ZEITRAUM_GRUND in place of the remark.
const DialogTemplate kZeitraumStammKrankenstand{IDD_ZEITRAUM_KRANKENSTAND, "Krankenstand bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Static", "Von:",         kLabel,     0, 0, 0,  0},
    {IDC_ZEITRAUM_VON,     "Edit",   "",             kEdit,      0, 0, 60, 0},
    {kNoId,    "Static", "Bis:",         kLabel,     0, 0, 0,  0},
    {IDC_ZEITRAUM_BIS,     "Edit",   "",             kEdit,      0, 0, 60, 0},
    {kNoId,    "Static", "Arbeitstage:", kLabel,     0, 0, 0,  0},
    {IDC_ZEITRAUM_ARBEITSTAGE, "Edit", "",           kEdit,      0, 0, 40, 0},
    {kNoId,    "Static", "Grund:",       kLabel,     0, 0, 0,  0},
    {IDC_ZEITRAUM_GRUND, "Edit",   "",             kEdit,      0, 0, 160, 0},
    {IDOK,     "Button", "&Ok",          kDefButton, 0, 0, 0,  0},
    {IDCANCEL, "Button", "&Abbrechen",   kButton,    0, 0, 0,  0},
}};

// Has no working-days edit, so CountArbeitstage returns at its first test; the date checks in
// CanClose still apply.
const DialogTemplate kRuhezeit{IDD_ZEITRAUM_RUHEZEIT, "Ruhezeit bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Static", "Von:",         kLabel,     0, 0, 0,  0},
    {IDC_ZEITRAUM_VON,     "Edit",   "",             kEdit,      0, 0, 60, 0},
    {kNoId,    "Static", "Bis:",         kLabel,     0, 0, 0,  0},
    {IDC_ZEITRAUM_BIS,     "Edit",   "",             kEdit,      0, 0, 60, 0},
    {kNoId,    "Static", "Grund:",       kLabel,     0, 0, 0,  0},
    {IDC_ZEITRAUM_GRUND, "Edit",   "",             kEdit,      0, 0, 160, 0},
    {IDOK,     "Button", "&Ok",          kDefButton, 0, 0, 0,  0},
    {IDCANCEL, "Button", "&Abbrechen",   kButton,    0, 0, 0,  0},
}};
// clang-format on

bool IstFrei(const CDateTime& date)
{
    // Weekdays run from Monday = 1, so 6 and 7 are Saturday and Sunday.
    const int weekday = date.GetDayOfWeek();
    return weekday == 6 || weekday == 7 || date.IsHoliday();
}

// The doubtful date on a free day: only Yes accepts it.
bool FreierTagBestaetigt(const char* pszText)
{
    // MB_DEFBUTTON2 makes No the default, so a quick Enter does not accept the date. The text goes
    // through "%s" so that a percent sign in it is not taken as a format.
    return MessageBoxF(MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2, "%s", pszText) == IDYES;
}

}  // namespace

void RegisterZeitraumTemplates()
{
    RegisterDialogTemplates({&kZeitraumStammUrlaub, &kZeitraumStammKrankenstand, &kRuhezeit});
}

CZeitraumStammDlg::CZeitraumStammDlg(CDBData* pRecord, CWnd* pParent) : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE)
{
    // EN_CHANGE comes with every edit of the text, so the count also runs on half-typed dates. It
    // writes only to the working-days edit, which has no handler here, so it does not trigger
    // itself.
    HandleCommand(IDC_ZEITRAUM_VON, EN_CHANGE, [this] { CountArbeitstage(); });
    HandleCommand(IDC_ZEITRAUM_BIS, EN_CHANGE, [this] { CountArbeitstage(); });
}

BOOL CZeitraumStammDlg::InitDialog()
{
    CDBData* pRecord = GetRecord();
    // Only a record being added loses its dates. This happens before the base class sets up the
    // dialog, so that it starts with blank dates; a stored record must keep its own.
    const bool bNeu = pRecord && pRecord->GetRecordset() && pRecord->GetRecordset()->GetEditMode() == dbEditAdd;
    if (bNeu) {
        CTypePtr<CSDate>(pRecord, "Von").SetEmpty();
        CTypePtr<CSDate>(pRecord, "Bis").SetEmpty();
    }
    if (!CDBDlg::InitDialog())
        return FALSE;
    // An existing record is not recounted here, so a number of days entered by hand survives
    // opening the dialog.
    if (bNeu)
        CountArbeitstage();
    return TRUE;
}

// Replaces the number of working days with a fresh count, even one typed by hand. Friday to the
// following Tuesday without a holiday gives Friday, Monday and Tuesday: three times nScale, so 300
// at a scale of 100, which stands for 3,00.
void CZeitraumStammDlg::CountArbeitstage()
{
    if (!GetDlgItem(IDC_ZEITRAUM_ARBEITSTAGE))
        return;
    CDBData* pRecord = GetRecord();
    // While the user types, the record may still hold the older dates, so both are read from the
    // controls first.
    ReadFieldFromControl(IDC_ZEITRAUM_VON, pRecord->FindField("Von"));
    ReadFieldFromControl(IDC_ZEITRAUM_BIS, pRecord->FindField("Bis"));
    const CDateTime von = CTypePtr<CSDate>(pRecord, "Von");
    const CDateTime bis = CTypePtr<CSDate>(pRecord, "Bis");
    // With a missing or reversed date the previous count stays. Equal dates go on and give one
    // day, or none if that day is free.
    if (von.IsEmpty() || bis.IsEmpty() || von > bis)
        return;
    auto* pTage = dynamic_cast<CBaseNum*>(pRecord->FindField("Arbeitstage"));
    if (!pTage)
        return;
    const NumTypeLimits& limits = pTage->GetTypeLimits();
    LONG nTage = 0;
    // The limit test also ends the loop, so a mistyped far-off year does not count on to its end.
    // With nMax 9999 and nScale 100 it stops after the 100th working day, at 10000.
    for (CDateTime day = von; day <= bis && nTage <= limits.nMax; day.AddDays(1))
        if (!IstFrei(day))
            nTage += static_cast<LONG>(limits.nScale);
    // A count that does not fit the field leaves it empty instead of storing a cut-off number.
    if (nTage > limits.nMax)
        pTage->SetEmpty();
    else
        pTage->SetValue(nTage);
    UpdateControl(FALSE, IDC_ZEITRAUM_ARBEITSTAGE);
}

BOOL CZeitraumStammDlg::CanClose()
{
    CDBData* pRecord = GetRecord();
    const CDateTime von = CTypePtr<CSDate>(pRecord, "Von");
    const CDateTime bis = CTypePtr<CSDate>(pRecord, "Bis");
    // Equal dates pass as a one-day period, and an empty Bis passes as an open end. This check
    // comes first so that no question is asked about dates that are refused anyway.
    if (!bis.IsEmpty() && von > bis) {
        ShowControlError("Das Bis-Datum muss nach dem Von-Datum liegen!", IDC_ZEITRAUM_BIS);
        return FALSE;
    }
    if (IstFrei(von) &&
        !FreierTagBestaetigt("Von-Datum ist Samstag, Sonntag oder Feiertag!\n\nSind Sie sicher, dass Sie trotzdem "
                             "fortfahren wollen?")) {
        GotoControl(IDC_ZEITRAUM_VON);
        return FALSE;
    }
    // Asked separately from Von, so a period from Saturday to Sunday brings two questions. A No
    // puts the cursor in the date concerned and keeps the dialog open.
    if (!bis.IsEmpty() && IstFrei(bis) &&
        !FreierTagBestaetigt("Bis-Datum ist Samstag, Sonntag oder Feiertag!\n\nSind Sie sicher, dass Sie trotzdem "
                             "fortfahren wollen?")) {
        GotoControl(IDC_ZEITRAUM_BIS);
        return FALSE;
    }
    return TRUE;
}
