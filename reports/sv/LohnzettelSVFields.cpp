// The fields of the social-insurance wage slip (contribution bases, up to
// 2018): the running number of the run, the months of the period and of the
// severance-fund period, the codes of the employment and the marks.
#include "reports/sv/Lohnzettel.h"
#include "reports/sv/SvFieldFamilies.h"

#include "app/QDLohnApp.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/PersonFields.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/SVFieldFormats.h"
#include "values/FormatSafe.h"

#include <string_view>

namespace {

std::string MonthLohnzettelSVFields(const CDateTime& date)
{
    return FormatSafe("%02u", static_cast<unsigned>(date.m_nMonth));
}

int MonthIndex(const CDateTime& d)
{
    return d.m_nYear * 12 + d.m_nMonth;
}

// The months of the severance-fund period: from its start (January when it
// began in an earlier year) to its end (December when it is open or ends
// later); without contributions or with an end before its start, the
// fields of the file say "00" and the printed ones nothing.
BOOL AnswerMVMonth(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx)
{
    CDBData* pData = pRequest->pData;
    const int nYear = ctx.pApp ? ctx.pApp->GetPeriod().m_nYear : 0;
    const std::string_view name = pRequest->pszFieldName;
    const bool bVon = name.starts_with("MVVonMonat");
    const bool bHasVon = !IsColumnEmpty(pData, "MVVon");
    const bool bHasBis = !IsColumnEmpty(pData, "MVBis");
    const CDateTime von = ReadDate(pData, "MVVon");
    const CDateTime bis = ReadDate(pData, "MVBis");
    if (ReadMoney(pData, "SummeMVSV") != 0 && bHasVon && (!bHasBis || MonthIndex(bis) >= MonthIndex(von))) {
        if (bVon)
            return AnswerText(pRequest, von.m_nYear < nYear ? "01" : MonthLohnzettelSVFields(von));
        return AnswerText(pRequest, !bHasBis || bis.m_nYear > nYear ? "12" : MonthLohnzettelSVFields(bis));
    }
    return AnswerText(pRequest, name == "MVVonMonat" || name == "MVBisMonat" ? "" : "00");
}

// The months of the period: "VonMonat", "BisMonat", and with "00" for none.
BOOL AnswerSVSlipMonth(REPORTFIELDREQUEST* pRequest, const char* pszColumn, const char* pszNone)
{
    if (IsColumnEmpty(pRequest->pData, pszColumn))
        return AnswerText(pRequest, pszNone);
    return AnswerText(pRequest, MonthLohnzettelSVFields(ReadDate(pRequest->pData, pszColumn)));
}

// "J" or "N" from 2017, "-" before.
BOOL AnswerSVSlipMark(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx, const char* pszColumn)
{
    if (!ctx.pApp || !ctx.pApp->IsPayrollMonthFrom2017())
        return AnswerText(pRequest, "-");
    return AnswerText(pRequest, ReadFlag(pRequest->pData, pszColumn) ? "J" : "N");
}

using CSVSlipField = CFieldFunction<const CFieldContext&>;

// clang-format off
const CSVSlipField kSVSlipFields[] = {
    {"Nr",                     [](REPORTFIELDREQUEST* r, const CFieldContext& ctx) { return AnswerText(r, std::to_string(ctx.state.nLohnzettelNr++)); }},
    {"GeringfuegigTextKurz",   [](REPORTFIELDREQUEST* r, const CFieldContext&) { return AnswerText(r, ReadFlag(r->pData, "Geringfuegig") ? "GF. Besch." : ""); }},
    {"StrasseExp",             [](REPORTFIELDREQUEST* r, const CFieldContext&) { return AnswerText(r, FormatStrasseExp(r->pData)); }},
    {"VonMonat",               [](REPORTFIELDREQUEST* r, const CFieldContext&) { return AnswerSVSlipMonth(r, "Von", ""); }},
    {"BisMonat",               [](REPORTFIELDREQUEST* r, const CFieldContext&) { return AnswerSVSlipMonth(r, "Bis", ""); }},
    {"VonMonat00",             [](REPORTFIELDREQUEST* r, const CFieldContext&) { return AnswerSVSlipMonth(r, "Von", "00"); }},
    {"BisMonat00",             [](REPORTFIELDREQUEST* r, const CFieldContext&) { return AnswerSVSlipMonth(r, "Bis", "00"); }},
    {"Verarbeitung",           [](REPORTFIELDREQUEST* r, const CFieldContext&) { return AnswerText(r, "BG"); }},
    {"GeburtsdatumExp6",       [](REPORTFIELDREQUEST* r, const CFieldContext&) { return AnswerText(r, FormatGeburtsdatumExp6(r->pData, "SVNr", "Geburtsdatum")); }},
    {"ArbeiterAngestellter",   [](REPORTFIELDREQUEST* r, const CFieldContext&) {
        const bool bAngestellter = ReadFlag(r->pData, "Angestellter");
        if (ReadFlag(r->pData, "Geringfuegig"))
            return AnswerText(r, bAngestellter ? "8" : "7");
        return AnswerText(r, bAngestellter ? "5" : "1"); }},
    {"SZKennzeichen",          [](REPORTFIELDREQUEST* r, const CFieldContext&) { return AnswerText(r, ReadFlag(r->pData, "SZAnspruch") ? "J" : "N"); }},
    {"FallweiseRep",           [](REPORTFIELDREQUEST* r, const CFieldContext& ctx) { return AnswerSVSlipMark(r, ctx, "Fallweise"); }},
    {"GeringfuegigKuerzerRep", [](REPORTFIELDREQUEST* r, const CFieldContext& ctx) { return AnswerSVSlipMark(r, ctx, "GeringfuegigKuerzer"); }},
    {"SVNrExp",                [](REPORTFIELDREQUEST* r, const CFieldContext&) { return AnswerText(r, GetSVNrSerial(r, "SVNr")); }},
};

// The months of the severance-fund period, printed and in the file.
const CSVSlipField kSVSlipPrefixes[] = {
    {"MVVonMonat", AnswerMVMonth},
    {"MVBisMonat", AnswerMVMonth},
};
// clang-format on

}  // namespace

BOOL AnswerLohnzettelSV(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest) {
        ctx.state.nLohnzettelNr = 1;
        return TRUE;
    }
    if (const CSVSlipField* pField = FindFieldName(kSVSlipFields, pRequest->pszFieldName))
        return pField->pfnAnswer(pRequest, ctx);
    if (const CSVSlipField* pField = FindNamePrefix(kSVSlipPrefixes, pRequest->pszFieldName))
        return pField->pfnAnswer(pRequest, ctx);
    return FALSE;
}

void RegisterLohnzettelSVFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyPassProvider> kPass = {
        {{65519}, nullptr, AnswerLohnzettelSV, "AnswerLohnzettelSV"}};
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65418, 65519}, AnswerLohnzettelSV, nullptr, "AnswerLohnzettelSV"}};
    registry.AddPassProviders(kPass);
    registry.AddFieldProviders(kFields);
}
