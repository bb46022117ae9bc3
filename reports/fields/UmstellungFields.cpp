// The check lists of the two one-off conversions. The mBGM conversion's
// list (65197) prints the texts its dialog computed for each employee and
// left in the field state; the SEPA conversion's list (65283) converts each
// account again, with the bank's return file the dialog loaded, for each of
// its two fields. Neither list saves anything.
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportRow.h"

#include <algorithm>

namespace {

// The texts of an employee's entry in the mBGM check list.
struct CMBGMText {
    const char* pszName;
    std::string MBGMUmstellungEntry::*pText;
};
// clang-format off
const CMBGMText kMBGMTexts[] = {
    {"SVGruppeText",                       &MBGMUmstellungEntry::SVGruppeText},
    {"BeschaeftigungsgruppeText",          &MBGMUmstellungEntry::GruppeText},
    {"BeschaeftigungsgruppeVorschlagText", &MBGMUmstellungEntry::VorschlagText},
    {"Statuscode",                         &MBGMUmstellungEntry::Hinweis},
};
// clang-format on

BOOL AnswerMBGMUmstellung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest)
        return FALSE;
    CDBData* pData = pRequest->pData;
    if (Is(pRequest, "NameGesamt"))
        return AnswerText(pRequest, ReadText(pData, "Nachname") + " " + ReadText(pData, "Vorname"));
    const MBGMUmstellungCache& entries = ctx.state.mbgmUmstellung;
    const LONG nDienstnehmerNr = ReadKey(pData, "PK");
    const auto entry = std::find_if(entries.begin(), entries.end(), [nDienstnehmerNr](const MBGMUmstellungEntry& e) {
        return e.DienstnehmerNr == nDienstnehmerNr;
    });
    if (entry == entries.end())
        return FALSE;
    const CMBGMText* pText = FindFieldName(kMBGMTexts, pRequest->pszFieldName);
    return pText ? AnswerText(pRequest, (*entry).*(pText->pText)) : FALSE;
}

// The SEPA check list's account converted again: its BIC or its IBAN.
BOOL AnswerConvertedAccount(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, std::string CSEPAAccountRow::*pPart)
{
    CSEPAAccountRow row;
    row.BLZ = ReadText(pRequest->pData, "BLZ");
    row.KontoNr = ReadText(pRequest->pData, "KontoNr");
    ctx.state.sepaUmstellung.ConvertAccount(row);
    return AnswerText(pRequest, row.*pPart);
}

// clang-format off
constexpr CFieldFunction<const CFieldContext&> kSEPAUmstellungFields[] = {
    {"NameGesamt", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) { return AnswerText(pRequest, ReadText(pRequest->pData, "Name")); }},
    {"BIC",        [](REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx) { return AnswerConvertedAccount(ctx, pRequest, &CSEPAAccountRow::BIC); }},
    {"IBAN",       [](REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx) { return AnswerConvertedAccount(ctx, pRequest, &CSEPAAccountRow::IBAN); }},
};
// clang-format on

BOOL AnswerSEPAUmstellung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest)
        return FALSE;
    const auto* pField = FindFieldName(kSEPAUmstellungFields, pRequest->pszFieldName);
    return pField && pField->pfnAnswer(pRequest, ctx);
}

}  // namespace

void RegisterUmstellungFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65197}, AnswerMBGMUmstellung, nullptr, "AnswerMBGMUmstellung"},
        {{65283}, AnswerSEPAUmstellung, nullptr, "AnswerSEPAUmstellung"},
    };
    registry.AddFieldProviders(kFields);
}
