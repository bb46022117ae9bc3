// The garnishment overviews: the kind of each garnishment of the overview
// per employee (65373) and the texts of the settlement overview per
// garnishment (65350).
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportRow.h"

#include <array>
#include <string>

namespace {

// The texts of the garnishment kinds (column "Art"), by code.
constexpr std::array<const char*, 7> kPfaendungArten = {"Standard",      "UHF",     "UHF Lfd.",          "Verpfändung",
                                                        "Privatkonkurs", "Zession", "Vorschuss/Darlehen"};
// The running maintenance claim.
constexpr LONG kArtLaufend = 2;

// A running claim has no open amount: its monthly amount instead.
BOOL OffenerBetrag(REPORTFIELDREQUEST* pRequest, CDBData* pData)
{
    if (ReadLong(pData, "Art") != kArtLaufend)
        return FALSE;
    return AnswerText(pRequest, ReadText(pData, "Pfaendungsbetrag") + " Lfd.");
}

BOOL MonatAbrechnung(REPORTFIELDREQUEST* pRequest, CDBData* pData)
{
    return AnswerText(pRequest, ReadDate(pData, "MonatAbrechnung").FormatMonthName(TRUE));
}

// A flag of the settlement as "Ja" or empty.
BOOL YesOrEmpty(REPORTFIELDREQUEST* pRequest, CDBData* pData)
{
    return AnswerText(pRequest, ReadFlag(pData, pRequest->pszFieldName) ? "Ja" : "");
}

// clang-format off
constexpr CFieldFunction<CDBData*> kAbrechnungFields[] = {
    {"OffenerBetrag",   OffenerBetrag},
    {"MonatAbrechnung", MonatAbrechnung},
    {"Bezahlt",         YesOrEmpty},
    {"AusUHBetrag",     YesOrEmpty},
};
// clang-format on

}  // namespace

BOOL AnswerPfaendungListe(const CFieldContext&, REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData || !Is(pRequest, "Art"))
        return FALSE;
    const LONG art = ReadLong(pData, "Art");
    if (art < 0 || art >= static_cast<LONG>(kPfaendungArten.size()))
        return FALSE;
    return AnswerText(pRequest, kPfaendungArten[static_cast<size_t>(art)]);
}

BOOL AnswerPfaendungAbrechnung(const CFieldContext&, REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData || !pRequest->pszFieldName)
        return FALSE;
    const auto* pRow = FindFieldName(kAbrechnungFields, pRequest->pszFieldName);
    return pRow ? pRow->pfnAnswer(pRequest, pData) : FALSE;
}

void RegisterPfaendungFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65350}, AnswerPfaendungAbrechnung, nullptr, "AnswerPfaendungAbrechnung"},
        {{65373}, AnswerPfaendungListe, nullptr, "AnswerPfaendungListe"}};
    registry.AddFieldProviders(kFields);
}
