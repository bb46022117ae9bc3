// The coin list: the notes and coins that pay each net amount, largest
// first, and their totals since the start of the run.
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportRow.h"
#include "values/TypeNum.h"

#include <iterator>

namespace {

// The notes and coins, largest first, in cents; the field of the count and
// of its total.
struct CCoin {
    const char* pszName;
    const char* pszSumName;
    LONGLONG nCents;
};
// clang-format off
constexpr CCoin kCoins[15] = {
    {"Anzahl500", "SummeAnzahl500", 50000},
    {"Anzahl200", "SummeAnzahl200", 20000},
    {"Anzahl100", "SummeAnzahl100", 10000},
    {"Anzahl50",  "SummeAnzahl50",  5000},
    {"Anzahl20",  "SummeAnzahl20",  2000},
    {"Anzahl10",  "SummeAnzahl10",  1000},
    {"Anzahl5",   "SummeAnzahl5",   500},
    {"Anzahl2",   "SummeAnzahl2",   200},
    {"Anzahl1",   "SummeAnzahl1",   100},
    {"Anzahl05",  "SummeAnzahl05",  50},
    {"Anzahl02",  "SummeAnzahl02",  20},
    {"Anzahl01",  "SummeAnzahl01",  10},
    {"Anzahl005", "SummeAnzahl005", 5},
    {"Anzahl002", "SummeAnzahl002", 2},
    {"Anzahl001", "SummeAnzahl001", 1},
};
// clang-format on

// A null request resets the totals at the start of a run.
BOOL AnswerMuenzListe(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    auto& coins = ctx.state.coins;
    if (!pRequest) {
        coins.fill(0);
        return TRUE;
    }
    if (const CCoin* pCoin = FindFieldName(kCoins, pRequest->pszFieldName)) {
        const size_t i = static_cast<size_t>(pCoin - kCoins);
        LONGLONG rest = ReadMoney(pRequest->pData, "Betrag");
        for (size_t larger = 0; larger < i; ++larger)
            rest %= kCoins[larger].nCents;
        const LONG count = static_cast<LONG>(rest / pCoin->nCents);
        coins[i] += count;
        return Answer(pRequest, new CLong0(count));
    }
    if (const CCoin* pCoin = FindFieldName(kCoins, pRequest->pszFieldName, &CCoin::pszSumName))
        return Answer(pRequest, new CLong0(coins[static_cast<size_t>(pCoin - kCoins)]));
    return FALSE;
}

}  // namespace

void RegisterMuenzListeFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyPassProvider> kPass = {{{65472}, nullptr, AnswerMuenzListe, "AnswerMuenzListe"}};
    static const std::vector<CFamilyFieldProvider> kFields = {{{65472}, AnswerMuenzListe, nullptr, "AnswerMuenzListe"}};
    registry.AddPassProviders(kPass);
    registry.AddFieldProviders(kFields);
}
