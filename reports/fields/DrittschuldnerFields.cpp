// The garnishee declaration 65362: the fields its query leaves to the view.
// The account for the costs with its labels (IBAN and BIC or account number
// and bank code), the boxes of the other creditors' lines, the dependants
// owed maintenance (without the one the garnishment is for) and the cost
// sentences of question 7 with their VAT remark.
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportClock.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"
#include "values/MulDiv.h"
#include "values/TypeBool.h"

#include <cstring>
#include <string>

namespace {

constexpr WORD kDrittAngehoerige = 65360;

// The last day of the old cost rates.
constexpr CDateTime kAlteKostenBis(2016, 12, 31);

// The cost options (column "Kosten"): costs charged and transferred.
constexpr LONG kKosten35Verrechnen = 2;
constexpr LONG kKosten25Verrechnen = 3;

BOOL AnswerFlag(REPORTFIELDREQUEST* pRequest, bool flag)
{
    return Answer(pRequest, new CBool(flag ? TRUE : FALSE));
}

bool StartsWith(const char* pszName, const char* pszPrefix)
{
    return std::strncmp(pszName, pszPrefix, std::strlen(pszPrefix)) == 0;
}

// The dependants of the row's employee owed maintenance today, without the
// one the garnishment is for: the names two on a line, each with the
// insurance number and birth date when it has both. FALSE when the query
// does not open.
BOOL ListDependants(CDBData* pRow, const CDateTime& today, std::string& text, LONG& count)
{
    CDBData dependants(kDrittAngehoerige, pRow->GetDatabase());
    CTypePtr<CKey>(&dependants, 0) = ReadKey(pRow, "DienstnehmerNr");
    CTypePtr<CSDate>(&dependants, 1) = today;
    if (!dependants.Open() || !dependants.MoveFirst())
        return FALSE;
    const LONG own = ReadKey(pRow, "AngehoerigerNr");
    text.clear();
    count = 0;
    while (!dependants.IsEOF()) {
        if (own == EMPTY_LONG || ReadKey(&dependants, "AngehoerigerNr") != own) {
            if (count > 0)
                text += count % 2 == 0 ? ", \r\n\r\n" : ", ";
            text += ReadText(&dependants, "Vorname") + " " + ReadText(&dependants, "Nachname");
            const std::string svNr = ReadText(&dependants, "SVNr");
            const std::string born = ReadText(&dependants, "Geburtsdatum");
            if (!svNr.empty() && !born.empty())
                text += " (SV-Nr.:" + svNr + " " + born + ")";
            ++count;
        }
        if (!dependants.MoveNext())
            return FALSE;
    }
    return TRUE;
}

bool IsSepa(CDBData* pData)
{
    return ReadLong(pData, "SEPAAktiv") == 1;
}

// The account for the costs; printed, IBAN and BIC stand as entered: the
// column of a SEPA account or of a domestic one, or (pszSepaText) the label.
struct CAccountField {
    const char* pszName;
    const char* pszSepa;
    const char* pszDomestic;
    BOOL bLabel;
};
// clang-format off
constexpr CAccountField kAccountFields[] = {
    {"KontoNrFeld", "SEPAIBAN", "KontoNr",     FALSE},
    {"BLZFeld",     "SEPABIC",  "BLZ",         FALSE},
    {"BLZText",     "BIC",      "BLZ",         TRUE},
    {"KontoNrText", "IBAN",     "Kontonummer", TRUE},
};

// The boxes of an other creditor's line: the first box ticked when the flag
// is set, the second when not; none without an other creditor.
struct CCreditorBox {
    const char* pszName;
    const char* pszFlag;
    bool bTickedBySet;
};
constexpr CCreditorBox kCreditorBoxes[] = {
    {"AndereUHF1",        "AndereUHF",              true},
    {"AndereUHF2",        "AndereUHF",              false},
    {"ForderungGericht1", "AndereForderungGericht", true},
    {"ForderungGericht2", "AndereForderungGericht", false},
};

// The cost sentences of question 7: the verb and whether the high amount.
struct CCostSentence {
    const char* pszName;
    const char* pszVerb;
    bool bHigh;
};
constexpr CCostSentence kCostSentences[] = {
    {"KostenText1", "werde ich",   true},
    {"KostenText2", "werde ich",   false},
    {"KostenText3", "begehre ich", true},
    {"KostenText4", "begehre ich", false},
};
// clang-format on

// The dependants owed maintenance, read afresh for each of the two fields:
// whether there are any, and their list.
BOOL AnswerDependants(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, bool bFlag)
{
    CDateTime today = ctx.clock.Now();
    today.ClearTime();
    std::string text;
    LONG count = 0;
    if (!ListDependants(pRequest->pData, today, text, count))
        return FALSE;
    if (bFlag)
        return AnswerFlag(pRequest, count > 0);
    return AnswerText(pRequest, text);
}

// The receiver of the costs, named where the costs are transferred.
BOOL AnswerKostenersatzBezieher(REPORTFIELDREQUEST* pRequest)
{
    const LONG kosten = ReadLong(pRequest->pData, "Kosten");
    const bool transfer = kosten == kKosten35Verrechnen || kosten == kKosten25Verrechnen;
    return AnswerText(pRequest, transfer ? ReadText(pRequest->pData, "KostenersatzBezieher") + ", " : "");
}

// clang-format off
constexpr CFieldFunction<const CFieldContext&> kDrittschuldnerFields[] = {
    {"TextAngehoerige",      [](REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx) { return AnswerDependants(ctx, pRequest, false); }},
    {"UHPflichten",          [](REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx) { return AnswerDependants(ctx, pRequest, true); }},
    {"KostenersatzBezieher", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) { return AnswerKostenersatzBezieher(pRequest); }},
};
// clang-format on

// The cost sentences: the amounts and the VAT remark by the date of the
// garnishment; only the line of the chosen option carries the remark.
BOOL AnswerCostText(REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest->pData;
    const char* pszName = pRequest->pszFieldName;
    const bool alt = ReadDate(pData, "Datum") <= kAlteKostenBis;
    if (StartsWith(pszName, "UStText")) {
        const char* pszUSt = !alt ? "ohne USt." : ReadFlag(pData, "KostenInklUSt") ? "inkl. USt." : "exkl. USt.";
        const LONG kosten = ReadLong(pData, "Kosten");
        return AnswerText(pRequest, FormatSafe("UStText%ld", static_cast<long>(kosten + 1)) == pszName ? pszUSt : "");
    }
    const CCostSentence* pSentence = FindFieldName(kCostSentences, pszName);
    if (!pSentence)
        return AnswerNothing(pRequest);
    const LONGLONG amount = pSentence->bHigh ? MulDivRound64(alt ? 2500 : 3500, 1, 100)
                                             : MulDivRound64(alt ? 1500 : 2500, 1, 100);
    return AnswerText(pRequest, FormatSafe("%s Kosten von %ld Euro", pSentence->pszVerb, static_cast<long>(amount)));
}

}  // namespace

BOOL AnswerDrittschuldnererklaerung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData || !pRequest->pszFieldName)
        return FALSE;
    const char* pszName = pRequest->pszFieldName;
    if (const CAccountField* pField = FindFieldName(kAccountFields, pszName)) {
        const char* pszChoice = IsSepa(pData) ? pField->pszSepa : pField->pszDomestic;
        return AnswerText(pRequest, pField->bLabel ? std::string(pszChoice) : ReadText(pData, pszChoice));
    }
    if (const CCreditorBox* pBox = FindFieldName(kCreditorBoxes, pszName)) {
        const bool andere = !IsColumnEmpty(pData, "AnderePfaendungNr");
        return AnswerFlag(pRequest, andere && (ReadFlag(pData, pBox->pszFlag) != 0) == pBox->bTickedBySet);
    }
    if (const auto* pField = FindFieldName(kDrittschuldnerFields, pszName))
        return pField->pfnAnswer(pRequest, ctx);
    if (StartsWith(pszName, "UStText") || StartsWith(pszName, "KostenText"))
        return AnswerCostText(pRequest);
    return FALSE;
}

void RegisterDrittschuldnerFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65362}, AnswerDrittschuldnererklaerung, nullptr, "AnswerDrittschuldnererklaerung"}};
    registry.AddFieldProviders(kFields);
}
