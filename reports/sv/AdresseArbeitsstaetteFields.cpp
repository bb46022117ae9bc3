// The fields of the workplace addresses: the reports of the workplaces to
// the social insurance and the workplace part of the combined wage slip.
#include "reports/sv/Lohnzettel.h"
#include "reports/sv/SvFieldFamilies.h"

#include "app/QDLohnApp.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/SVFieldFormats.h"
#include "values/FormatSafe.h"

namespace {

// Pads to two digits, so March gives "03", the same width as the fallbacks "01" and "12" that may
// take its place.
std::string MonthAdresseArbeitsstaetteFields(const CDateTime& date)
{
    return FormatSafe("%02u", static_cast<unsigned>(date.m_nMonth));
}

// Gives 0 without an application object; no ordinary date has that year, so "MonatVon" and
// "MonatBis" then answer their fallbacks and "Beitragsjahr" reads "0".
int YearAdresseArbeitsstaetteFields(const CFieldContext& ctx)
{
    return ctx.pApp ? ctx.pApp->GetPeriod().m_nYear : 0;
}

// The month of the date when it lies in the payroll year, else the
// fallback.
BOOL AnswerMonthInYear(REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx, const char* pszColumn,
                       const char* pszFallback)
{
    CDBData* pData = pRequest->pData;
    const CDateTime date = ReadDate(pData, pszColumn);
    // Emptiness is asked separately, so the answer does not hang on what ReadDate makes of an
    // empty column. In payroll year 2018 an "Eintritt" of 15.03.2018 gives "03", one in 2015 gives
    // "01", and an empty "Austritt" gives "12".
    const bool bInYear = !IsColumnEmpty(pData, pszColumn) && date.m_nYear == YearAdresseArbeitsstaetteFields(ctx);
    return AnswerText(pRequest, bInYear ? MonthAdresseArbeitsstaetteFields(date) : std::string(pszFallback));
}

using CWorkplaceField = CFieldFunction<const CFieldContext&>;

// clang-format off
const CWorkplaceField kWorkplaceFields[] = {
    {"SVNrExp",          [](REPORTFIELDREQUEST* r, const CFieldContext&) { return AnswerText(r, ReadText(r->pData, "SVNr").substr(0, 4)); }},
    {"GeburtsdatumExp6", [](REPORTFIELDREQUEST* r, const CFieldContext&) { return AnswerText(r, FormatGeburtsdatumExp6(r->pData, "SVNr", "Geburtsdatum")); }},
    {"MonatVon",         [](REPORTFIELDREQUEST* r, const CFieldContext& ctx) { return AnswerMonthInYear(r, ctx, "Eintritt", "01"); }},
    {"MonatBis",         [](REPORTFIELDREQUEST* r, const CFieldContext& ctx) { return AnswerMonthInYear(r, ctx, "Austritt", "12"); }},
    {"Beitragsjahr",     [](REPORTFIELDREQUEST* r, const CFieldContext& ctx) { return AnswerText(r, std::to_string(YearAdresseArbeitsstaetteFields(ctx))); }},
    {"Austellungsdatum", [](REPORTFIELDREQUEST* r, const CFieldContext& ctx) {
        // One reading of the clock serves day, month and year, so the three cannot come from
        // different days; 5 March 2018 gives "05032018".
        const CDateTime today = ctx.clock.Now();
        return AnswerText(r, FormatSafe("%02u%02u%04u", static_cast<unsigned>(today.m_nDay),
                                        static_cast<unsigned>(today.m_nMonth), static_cast<unsigned>(today.m_nYear))); }},
};
// clang-format on

}  // namespace

// Stands outside the unnamed namespace, so other units can link to it. It reads pRequest at once,
// so the caller must pass an existing request.
BOOL AnswerAdresseArbeitsstaette(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (const CWorkplaceField* pField = FindFieldName(kWorkplaceFields, pRequest->pszFieldName))
        return pField->pfnAnswer(pRequest, ctx);
    return FALSE;
}

void RegisterAdresseArbeitsstaetteFields(CReportRegistry& registry)
{
    // Static, so the rows are built once and outlive this call.
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65346, 65347}, AnswerAdresseArbeitsstaette, nullptr, "AnswerAdresseArbeitsstaette"}};
    registry.AddFieldProviders(kFields);
}
