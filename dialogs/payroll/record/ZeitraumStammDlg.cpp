#include "dialogs/payroll/record/ZeitraumStammDlg.h"

#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "util/MessageBox.h"

namespace {

using namespace payroll_styles;

constexpr UINT kZeitraumStammVon = 1081;
constexpr UINT kZeitraumStammBis = 1184;
constexpr UINT kArbeitstage = 1096;

const DialogTemplate kZeitraumStammUrlaub{248, "Urlaub bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Static", "Von:",         kLabel,     0, 0, 0,  0},
    {kZeitraumStammVon,     "Edit",   "",             kEdit,      0, 0, 60, 0},
    {kNoId,    "Static", "Bis:",         kLabel,     0, 0, 0,  0},
    {kZeitraumStammBis,     "Edit",   "",             kEdit,      0, 0, 60, 0},
    {kNoId,    "Static", "Arbeitstage:", kLabel,     0, 0, 0,  0},
    {kArbeitstage, "Edit", "",           kEdit,      0, 0, 40, 0},
    {kNoId,    "Static", "Bemerkung:",   kLabel,     0, 0, 0,  0},
    {1989,     "Edit",   "",             kEdit,      0, 0, 160, 0},
    {IDOK,     "Button", "&Ok",          kDefButton, 0, 0, 0,  0},
    {IDCANCEL, "Button", "&Abbrechen",   kButton,    0, 0, 0,  0},
}};

const DialogTemplate kZeitraumStammKrankenstand{223, "Krankenstand bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Static", "Von:",         kLabel,     0, 0, 0,  0},
    {kZeitraumStammVon,     "Edit",   "",             kEdit,      0, 0, 60, 0},
    {kNoId,    "Static", "Bis:",         kLabel,     0, 0, 0,  0},
    {kZeitraumStammBis,     "Edit",   "",             kEdit,      0, 0, 60, 0},
    {kNoId,    "Static", "Arbeitstage:", kLabel,     0, 0, 0,  0},
    {kArbeitstage, "Edit", "",           kEdit,      0, 0, 40, 0},
    {kNoId,    "Static", "Grund:",       kLabel,     0, 0, 0,  0},
    {1157,     "Edit",   "",             kEdit,      0, 0, 160, 0},
    {IDOK,     "Button", "&Ok",          kDefButton, 0, 0, 0,  0},
    {IDCANCEL, "Button", "&Abbrechen",   kButton,    0, 0, 0,  0},
}};

const DialogTemplate kRuhezeit{243, "Ruhezeit bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Static", "Von:",         kLabel,     0, 0, 0,  0},
    {kZeitraumStammVon,     "Edit",   "",             kEdit,      0, 0, 60, 0},
    {kNoId,    "Static", "Bis:",         kLabel,     0, 0, 0,  0},
    {kZeitraumStammBis,     "Edit",   "",             kEdit,      0, 0, 60, 0},
    {kNoId,    "Static", "Grund:",       kLabel,     0, 0, 0,  0},
    {1157,     "Edit",   "",             kEdit,      0, 0, 160, 0},
    {IDOK,     "Button", "&Ok",          kDefButton, 0, 0, 0,  0},
    {IDCANCEL, "Button", "&Abbrechen",   kButton,    0, 0, 0,  0},
}};

bool IstFrei(const CDateTime& date)
{
    const int weekday = date.GetDayOfWeek();
    return weekday == 6 || weekday == 7 || date.IsHoliday();
}

// The doubtful date on a free day: only Yes accepts it.
bool FreierTagBestaetigt(const char* pszText)
{
    return MessageBoxF(MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2, "%s", pszText) == IDYES;
}

}  // namespace

void RegisterZeitraumTemplates()
{
    RegisterDialogTemplates({&kZeitraumStammUrlaub, &kZeitraumStammKrankenstand, &kRuhezeit});
}

CZeitraumStammDlg::CZeitraumStammDlg(CDBData* pRecord, CWnd* pParent) : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE)
{
    HandleCommand(kZeitraumStammVon, EN_CHANGE, [this] { CountArbeitstage(); });
    HandleCommand(kZeitraumStammBis, EN_CHANGE, [this] { CountArbeitstage(); });
}

BOOL CZeitraumStammDlg::InitDialog()
{
    CDBData* pRecord = GetRecord();
    const bool bNeu = pRecord && pRecord->GetRecordset() && pRecord->GetRecordset()->GetEditMode() == dbEditAdd;
    if (bNeu) {
        CTypePtr<CSDate>(pRecord, "Von").SetEmpty();
        CTypePtr<CSDate>(pRecord, "Bis").SetEmpty();
    }
    if (!CDBDlg::InitDialog())
        return FALSE;
    if (bNeu)
        CountArbeitstage();
    return TRUE;
}

void CZeitraumStammDlg::CountArbeitstage()
{
    if (!GetDlgItem(kArbeitstage))
        return;
    CDBData* pRecord = GetRecord();
    ReadFieldFromControl(kZeitraumStammVon, pRecord->FindField("Von"));
    ReadFieldFromControl(kZeitraumStammBis, pRecord->FindField("Bis"));
    const CDateTime von = CTypePtr<CSDate>(pRecord, "Von");
    const CDateTime bis = CTypePtr<CSDate>(pRecord, "Bis");
    if (von.IsEmpty() || bis.IsEmpty() || von > bis)
        return;
    auto* pTage = dynamic_cast<CBaseNum*>(pRecord->FindField("Arbeitstage"));
    if (!pTage)
        return;
    const NumTypeLimits& limits = pTage->GetTypeLimits();
    LONG nTage = 0;
    for (CDateTime day = von; day <= bis && nTage <= limits.nMax; day.AddDays(1))
        if (!IstFrei(day))
            nTage += static_cast<LONG>(limits.nScale);
    if (nTage > limits.nMax)
        pTage->SetEmpty();
    else
        pTage->SetValue(nTage);
    UpdateControl(FALSE, kArbeitstage);
}

BOOL CZeitraumStammDlg::CanClose()
{
    CDBData* pRecord = GetRecord();
    const CDateTime von = CTypePtr<CSDate>(pRecord, "Von");
    const CDateTime bis = CTypePtr<CSDate>(pRecord, "Bis");
    if (!bis.IsEmpty() && von > bis) {
        ShowControlError("Das Bis-Datum muss nach dem Von-Datum liegen!", kZeitraumStammBis);
        return FALSE;
    }
    if (IstFrei(von) &&
        !FreierTagBestaetigt("Von-Datum ist Samstag, Sonntag oder Feiertag!\n\nSind Sie sicher, dass Sie trotzdem "
                             "fortfahren wollen?")) {
        GotoControl(kZeitraumStammVon);
        return FALSE;
    }
    if (!bis.IsEmpty() && IstFrei(bis) &&
        !FreierTagBestaetigt("Bis-Datum ist Samstag, Sonntag oder Feiertag!\n\nSind Sie sicher, dass Sie trotzdem "
                             "fortfahren wollen?")) {
        GotoControl(kZeitraumStammBis);
        return FALSE;
    }
    return TRUE;
}
