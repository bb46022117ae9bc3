// The message of an insured person's address (export 65192, record "AV"):
// the insurance number's serial, the birth date it carries and a new
// reference of the message. Every other name is the query's column.
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/PersonFields.h"
#include "reports/sv/MeldungReferenz.h"
#include "reports/sv/SVFieldFormats.h"
#include "reports/sv/SvFieldFamilies.h"

namespace {

// clang-format off
constexpr CFieldFunction<const CFieldContext&> kAdresseVersicherterFields[] = {
    {"Verarbeitung",     [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) { return AnswerText(pRequest, "AV"); }},
    {"Referenz",         [](REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx) { return AnswerNewMeldungReferenz(ctx, pRequest, "AdrVers", "AV"); }},
    {"SVNrExp",          [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) { return AnswerText(pRequest, GetSVNrSerial(pRequest, "SVNr")); }},
    {"GeburtsdatumExp6", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) { return AnswerText(pRequest, FormatGeburtsdatumExp6(pRequest->pData, "SVNr", "Geburtsdatum")); }},
};
// clang-format on

BOOL AnswerAdresseVersicherter(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData || !pRequest->pszFieldName)
        return FALSE;
    const auto* pField = FindFieldName(kAdresseVersicherterFields, pRequest->pszFieldName);
    return pField && pField->pfnAnswer(pRequest, ctx);
}

}  // namespace

void RegisterAdresseVersicherterFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65192}, AnswerAdresseVersicherter, nullptr, "AnswerAdresseVersicherter"}};
    registry.AddFieldProviders(kFields);
}
