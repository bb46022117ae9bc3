// The fields of the combined wage slip with contribution bases: the tax
// wage slip's fields first, then its own (the months of the contribution
// period and the exempt-employment mark), then the workplace address's,
// then the social-insurance wage slip's.
#include "reports/sv/Lohnzettel.h"
#include "reports/sv/SvFieldFamilies.h"

#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"

namespace {

// The month of a contribution-period column; an empty column answers the
// field without a value.
BOOL AnswerContributionMonth(REPORTFIELDREQUEST* pRequest, const char* pszColumn)
{
    CDBData* pData = pRequest->pData;
    if (!IsColumnEmpty(pData, pszColumn))
        AnswerText(pRequest, FormatSafe("%02u", static_cast<unsigned>(ReadDate(pData, pszColumn).m_nMonth)));
    return TRUE;
}

using CCombinedSlipField = CFieldFunction<>;

// clang-format off
const CCombinedSlipField kCombinedSlipFields[] = {
    {"VonMonatSV", [](REPORTFIELDREQUEST* r) { return AnswerContributionMonth(r, "VonSV"); }},
    {"BisMonatSV", [](REPORTFIELDREQUEST* r) { return AnswerContributionMonth(r, "BisSV"); }},
    {"Frei",       [](REPORTFIELDREQUEST* r) {
        if (!IsColumnEmpty(r->pData, "Dienstverh"))
            AnswerText(r, (ReadLong(r->pData, "Dienstverh") & 64) ? "J" : "N");
        return TRUE; }},
};
// clang-format on

}  // namespace

BOOL AnswerLohnzettelBGN(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (AnswerLohnzettel(ctx, pRequest))
        return TRUE;
    if (const CCombinedSlipField* pField = FindFieldName(kCombinedSlipFields, pRequest->pszFieldName))
        return pField->pfnAnswer(pRequest);
    if (AnswerAdresseArbeitsstaette(ctx, pRequest))
        return TRUE;
    return AnswerLohnzettelSV(ctx, pRequest);
}

void RegisterLohnzettelBGNFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65171, 65308, 65419}, AnswerLohnzettelBGN, nullptr, "AnswerLohnzettelBGN"}};
    registry.AddFieldProviders(kFields);
}
