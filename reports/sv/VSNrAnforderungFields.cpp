// The request for an insurance number (export 65174, record "VS") for an
// employee who has none: the gender and country codes, the stored birth
// date, and a new reference that the employee's later messages quote once
// the insurer has answered. Every other name is the query's column.
#include "db/DBData.h"
#include "forms/Staat.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/PersonFields.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/MeldungReferenz.h"
#include "reports/sv/SVFieldFormats.h"
#include "reports/sv/SvFieldFamilies.h"

namespace {

BOOL AnswerStaatExp(REPORTFIELDREQUEST* pRequest, const CFieldContext&)
{
    const LONG nStaat = ReadKey(pRequest->pData, "Staat");
    const char* pszIso3 = nStaat == EMPTY_LONG ? nullptr : CStaat().FindIso3(nStaat);
    return AnswerText(pRequest, pszIso3 ? pszIso3 : "");
}

// clang-format off
constexpr CFieldFunction<const CFieldContext&> kVSNrAnforderungFields[] = {
    {"Verarbeitung",     [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) { return AnswerText(pRequest, "VS"); }},
    {"StaatExp",         AnswerStaatExp},
    {"Referenz",         [](REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx) { return AnswerNewMeldungReferenz(ctx, pRequest, "VSNrAnf", "VS"); }},
    {"GeburtsdatumExp8", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) { return AnswerText(pRequest, FormatGeburtsdatumExp8(pRequest->pData, "SVNr", "Geburtsdatum", TRUE)); }},
};
// clang-format on

BOOL AnswerVSNrAnforderung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData || !pRequest->pszFieldName)
        return FALSE;
    if (AnswerGeschlecht(pRequest))
        return TRUE;
    const auto* pField = FindFieldName(kVSNrAnforderungFields, pRequest->pszFieldName);
    return pField && pField->pfnAnswer(pRequest, ctx);
}

}  // namespace

void RegisterVSNrAnforderungFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65174}, AnswerVSNrAnforderung, nullptr, "AnswerVSNrAnforderung"}};
    registry.AddFieldProviders(kFields);
}
