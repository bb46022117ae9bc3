// The texts of a person's gender, contribution group and insurance number,
// asked by the providers of the reports that print an employee.
#include "reports/fields/PersonFields.h"

#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/ReportRow.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <cstring>
#include <iterator>

namespace {

// The gender fields of one value of "Geschlecht"; the last row stands for
// any value the table does not know.
struct CGeschlechtRow {
    const char* pszText;
    LONG nExp;
    const char* pszWeiblich;
    const char* pszMaennlich;
    const char* pszDivers;
    const char* pszWeiblichExp;
    const char* pszMaennlichExp;
    const char* pszDiversExp;
};
// clang-format off
constexpr CGeschlechtRow kGeschlecht[] = {
    {"männlich", 1, "N", "J", "N", "",  "J", ""},
    {"weiblich", 2, "J", "N", "N", "J", "",  ""},
    {"divers",   3, "N", "N", "J", "",  "",  "J"},
    {"offen",    4, "N", "N", "J", "",  "",  "J"},
    {"inter",    6, "N", "N", "J", "",  "",  "J"},
    {"k.A.",     7, "N", "N", "J", "",  "",  "J"},
    {"",         7, "N", "N", "J", "",  "",  "J"},
};
// clang-format on

// The text fields of a row, by name.
struct CGeschlechtText {
    const char* pszName;
    const char* CGeschlechtRow::*text;
};
// clang-format off
constexpr CGeschlechtText kGeschlechtTexts[] = {
    {"GeschlechtText", &CGeschlechtRow::pszText},
    {"Weiblich",       &CGeschlechtRow::pszWeiblich},
    {"Maennlich",      &CGeschlechtRow::pszMaennlich},
    {"Divers",         &CGeschlechtRow::pszDivers},
    {"WeiblichExp",    &CGeschlechtRow::pszWeiblichExp},
    {"MaennlichExp",   &CGeschlechtRow::pszMaennlichExp},
    {"DiversExp",      &CGeschlechtRow::pszDiversExp},
};
// clang-format on

}  // namespace

BOOL AnswerGeschlecht(REPORTFIELDREQUEST* pRequest)
{
    const char* pszName = pRequest->pszFieldName;
    // The row of the gender the record holds; an empty value counts as 0.
    const auto Row = [pRequest]() -> const CGeschlechtRow& {
        const LONG value = ReadLong(pRequest->pData, "Geschlecht");
        constexpr LONG kKnown = static_cast<LONG>(std::size(kGeschlecht)) - 1;
        return kGeschlecht[value >= 0 && value < kKnown ? value : kKnown];
    };
    if (Is(pRequest, "GeschlechtExp")) {
        pRequest->SetValue(new CLong(Row().nExp));
        return TRUE;
    }
    if (const CGeschlechtText* pField = FindFieldName(kGeschlechtTexts, pszName)) {
        pRequest->SetValue(new CText(Row().*pField->text));
        return TRUE;
    }
    return FALSE;
}

BOOL AnswerSVGruppeText(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (!Is(pRequest, "SVGruppe"))
        return FALSE;
    const CQDLohnApp* pApp = ctx.pApp;
    // From 2019 the employment group replaces the contribution group.
    const char* pszColumn = pApp && pApp->IsPeriodFrom2019() ? "Beschaeftigungsgruppe" : "SVGruppe";
    const char* pszText = GetBeitragsgruppeTextLatest(ReadKey(pRequest->pData, pszColumn));
    pRequest->SetValue(new CText(pszText ? pszText : ""));
    return TRUE;
}

std::string GetSVNrSerial(REPORTFIELDREQUEST* pRequest, const char* pszFieldName)
{
    const std::string text = ReadText(pRequest->pData, pszFieldName);
    return text.size() < 4 ? std::string("0000") : text.substr(0, 4);
}
