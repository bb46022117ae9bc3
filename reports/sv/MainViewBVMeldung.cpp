// CMainView: the employee-provision contribution report of an employer whose
// insurer prescribes the contributions, and its null report (65424, 65249):
// the processing code, and the month's contributions with those of the
// marginal employees' year and the surcharge on the latter.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportRow.h"
#include "values/MulDiv.h"

namespace {

// The surcharge on the marginal employees' contributions paid for a year,
// at the rate of the payroll month's statutory data.
LONGLONG ZuschlagBVMeldung(CDBData* pData)
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    const LONG rate = CBerDaten(pApp ? pApp->GetPeriod() : CDateTime(), FALSE).GetSVGrenzen().Rate8;
    return MulDivRound64(ReadMoney(pData, "SummeMVGeringfuegig"), rate, 10000);
}

LONGLONG OhneZuschlag(CDBData* pData)
{
    return ReadMoney(pData, "SummeMV") + ReadMoney(pData, "SummeMVGeringfuegig");
}

struct CBVFieldRow {
    const char* pszName;
    BOOL (*pfn)(REPORTFIELDREQUEST*);
};

// clang-format off
const CBVFieldRow kBVFields[] = {
    {"Verarbeitung",        [](REPORTFIELDREQUEST* r) { return AnswerText(r, "MV"); }},
    {"MVZuschlag",          [](REPORTFIELDREQUEST* r) { return AnswerMoney(r, ZuschlagBVMeldung(r->pData)); }},
    {"SummeMVOhneZuschlag", [](REPORTFIELDREQUEST* r) { return AnswerMoney(r, OhneZuschlag(r->pData)); }},
    {"SummeMV",             [](REPORTFIELDREQUEST* r) { return AnswerMoney(r, OhneZuschlag(r->pData) + ZuschlagBVMeldung(r->pData)); }},
    {"SummeMVExp",          [](REPORTFIELDREQUEST* r) { return AnswerMoney(r, OhneZuschlag(r->pData) + ZuschlagBVMeldung(r->pData)); }},
};
// clang-format on

}  // namespace

BOOL CMainView::GetBVMeldungFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData)
        return FALSE;
    for (const CBVFieldRow& row : kBVFields)
        if (Is(pRequest, row.pszName))
            return row.pfn(pRequest);
    return FALSE;
}
