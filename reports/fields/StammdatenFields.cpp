// The derived fields of the master-data sheets and lists: the street line of
// an address, the texts of the employee's keys and accounts, the federal
// state's name and the cost-centre assignment of a wage type. Every other
// field prints from the row of the report's data.
//
// These reports are printed, never exported: IBAN and BIC print as stored.
#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "db/DBData.h"
#include "forms/ComboLists.h"
#include "forms/Staat.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/PersonFields.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"
#include "values/TypeBool.h"
#include "values/TypeMoney.h"
#include "values/TypeText.h"

#include <cstring>

namespace {

// "StrasseExp": street, house number and door of the row; a row without house
// number or door columns gives its street.
BOOL AnswerStrasseExp(REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest->pData;
    const auto Optional = [pData](const char* pszName) {
        return HasColumn(pData, pszName) ? ReadText(pData, pszName) : std::string();
    };
    return AnswerText(pRequest,
                      FormatStreetLine(ReadText(pData, "Strasse"), Optional("Hausnummer"), Optional("StockTuer")));
}

// The cost-centre assignment of a wage type for one employee kind.
std::string KoStText(CDBData* pData, const char* pszNone, const char* pszKey)
{
    if (ReadFlag(pData, pszNone))
        return "Keine Aufteilung";
    if (IsColumnEmpty(pData, pszKey))
        return "Aufteilung nach Dienstnehmer-Schlüssel";
    return ReadText(pData, pszKey);
}

std::string TextMainViewStammdaten(const char* psz)
{
    return psz ? psz : "";
}

// "UeberweisungsTyp" of an employee: 0 domestic, 1 SEPA, 2 abroad.
constexpr LONG kTransferAbroad = 2;

// The payout account: by IBAN and BIC, or domestic by account number and
// bank code; empty without BIC, or without bank code.
std::string PayoutAccountText(CDBData* pData)
{
    if (ReadLong(pData, "UeberweisungsTyp") != 0) {
        if (IsColumnEmpty(pData, "BankKontoSEPABIC"))
            return std::string();
        return FormatSafe("%s, %s, %s", ReadText(pData, "BankKontoSEPAIBAN").c_str(),
                          ReadText(pData, "BankKontoSEPABIC").c_str(), ReadText(pData, "BankKontoBezeichnung").c_str());
    }
    if (IsColumnEmpty(pData, "BankKontoBLZ"))
        return std::string();
    return FormatSafe("%s, %s, %s", ReadText(pData, "BankKontoKontoNr").c_str(),
                      ReadText(pData, "BankKontoBLZ").c_str(), ReadText(pData, "BankKontoBezeichnung").c_str());
}

// The employee's sheet: the period's commuter allowance.
LONGLONG CommuterAllowance(CDBData* pData, const CFieldContext& ctx)
{
    return GetPendlerpauschaleBetrag(static_cast<int>(ReadLong(pData, "Pendlerpauschale")), ctx.Period());
}

BOOL IsTransferAbroad(CDBData* pData)
{
    return ReadLong(pData, "UeberweisungsTyp") == kTransferAbroad;
}

// clang-format off
constexpr CFieldFunction<const CFieldContext&> kDienstnehmerFields[] = {
    {"Staat", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) {
         const LONG key = ReadKey(pRequest->pData, "Staat");
         return AnswerText(pRequest, key == EMPTY_LONG ? std::string()
                                                       : TextMainViewStammdaten(CStaat().GetTextByKey(key))); }},
    {"Dienstverh", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) {
         return AnswerText(pRequest,
                           TextMainViewStammdaten(GetDVATextLatest(ReadLong(pRequest->pData, "Dienstverh")))); }},
    {"SVGruppe", [](REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx) {
         return AnswerSVGruppeText(ctx, pRequest); }},
    {"LStTyp", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) {
         return AnswerText(pRequest, TextMainViewStammdaten(GetLStTypTextLatest(ReadLong(pRequest->pData, "LStTyp")))); }},
    {"Pendlerpauschale", [](REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx) {
         return AnswerMoney(pRequest, CommuterAllowance(pRequest->pData, ctx)); }},
    {"StrasseExp", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) {
         return AnswerStrasseExp(pRequest); }},
    {"Pendlerpauschale_Drittel", [](REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx) {
         CDBData* pData = pRequest->pData;
         if (ReadLong(pData, "Pendlerpauschale") == 0)
             return AnswerText(pRequest, std::string());
         const std::string amount = CMoney(CommuterAllowance(pData, ctx)).GetDisplayText();
         const std::string share = TextMainViewStammdaten(
             GetPendlerpauschaleAnteilTextLatest(static_cast<int>(ReadLong(pData, "PendlerpauschaleAnteil"))));
         return AnswerText(pRequest, FormatSafe("%s - %s", amount.c_str(), share.c_str())); }},
    {"IBANText", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) {
         return AnswerText(pRequest, ReadText(pRequest->pData, IsTransferAbroad(pRequest->pData) ? "IBAN" : "SEPAIBAN")); }},
    {"SwiftCodeText", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) {
         return AnswerText(pRequest, ReadText(pRequest->pData, IsTransferAbroad(pRequest->pData) ? "SwiftCode" : "SEPABIC")); }},
    {"AuszahlungAufText", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) {
         return AnswerText(pRequest, PayoutAccountText(pRequest->pData)); }},
};

// A wage type's cost-centre assignment of one employee kind: the flag of
// none and the key column.
struct CKoStField {
    const char* pszName;
    const char* pszNone;
    const char* pszKey;
};
constexpr CKoStField kKoStFields[] = {
    {"ArbKoSt", "ArbKeineKoSt", "ArbKoStNr"},
    {"AngKoSt", "AngKeineKoSt", "AngKoStNr"},
};
// clang-format on

}  // namespace

BOOL AnswerDienstnehmerStammblatt(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (AnswerGeschlecht(pRequest))
        return TRUE;
    const auto* pField = FindFieldName(kDienstnehmerFields, pRequest->pszFieldName);
    return pField && pField->pfnAnswer(pRequest, ctx);
}

namespace {

BOOL AnswerLohnartStammblatt(const CFieldContext&, REPORTFIELDREQUEST* pRequest)
{
    const CKoStField* pField = FindFieldName(kKoStFields, pRequest->pszFieldName);
    return pField && AnswerText(pRequest, KoStText(pRequest->pData, pField->pszNone, pField->pszKey));
}

BOOL AnswerBundesland(const CFieldContext&, REPORTFIELDREQUEST* pRequest)
{
    if (!Is(pRequest, "Bundesland"))
        return FALSE;
    const LONG key = ReadKey(pRequest->pData, "Bundesland");
    const char* pszText = CBundesland().GetTextByKey(key);
    return AnswerText(pRequest, pszText ? pszText : "");
}

// The lists of unions and municipalities.
constexpr CFieldFunction<const CFieldContext&> kStammlisteFields[] = {
    {"StrasseExp", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) { return AnswerStrasseExp(pRequest); }},
    {"Bundesland",
     [](REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx) { return AnswerBundesland(ctx, pRequest); }},
};

BOOL AnswerStammliste(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    const auto* pField = FindFieldName(kStammlisteFields, pRequest->pszFieldName);
    return pField && pField->pfnAnswer(pRequest, ctx);
}

// The casual workers' net-pay confirmation takes the worker's street line
// from here; everything else it prints comes from its query.
BOOL AnswerNettolohnbestaetigungAMS(const CFieldContext&, REPORTFIELDREQUEST* pRequest)
{
    return Is(pRequest, "StrasseExp") && AnswerStrasseExp(pRequest);
}

}  // namespace

void RegisterStammdatenFields(CReportRegistry& registry)
{
    // clang-format off
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{197},                        AnswerBundesland,               nullptr, "AnswerBundesland"},
        {{65191, 65502, 65503, 65504}, AnswerDienstnehmerStammblatt,   nullptr, "AnswerDienstnehmerStammblatt"},
        {{65234, 65236},               AnswerStammliste,               nullptr, "AnswerStammliste"},
        {{65415},                      AnswerNettolohnbestaetigungAMS, nullptr, "AnswerNettolohnbestaetigungAMS"},
        {{65447},                      AnswerLohnartStammblatt,        nullptr, "AnswerLohnartStammblatt"},
    };
    // clang-format on
    registry.AddFieldProviders(kFields);
}
