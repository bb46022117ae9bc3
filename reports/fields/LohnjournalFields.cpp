// The levy columns of the payroll journals: DB, DZ, municipal and U-Bahn
// tax of a line from its stored bases at the rates of the current payroll
// month, the line's side costs and total cost, and their running totals;
// the month of a line of the journal as text.
// A line's fields are asked in the order of the layouts: its side costs
// begin with DB (or DBJahr) and end with LNK and Kosten.
#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportRow.h"
#include "values/MulDiv.h"
#include "values/TypeDate.h"
#include "values/TypeMoney.h"
#include "values/TypeText.h"

#include <cstring>

namespace {

constexpr WORD kYearCostCentres = 65480;
constexpr WORD kYearEstablishments = 65481;

// The U-Bahn tax of weeks held in hundredths, rounded to the cent after
// the division.
LONGLONG UBahnStOfHundredths(LONG hundredths, const CDateTime& date)
{
    return MulDivRound64(CalcUBahnSt(hundredths, date, FALSE), 1, 100);
}

// The running totals, by the field that prints them.
struct CJournalTotal {
    const char* pszName;
    LONGLONG CJournalState::*total;
};
// clang-format off
constexpr CJournalTotal kJournalTotals[] = {
    {"SummeDB",      &CJournalState::nDB},
    {"SummeDZ",      &CJournalState::nDZ},
    {"SummeKommSt",  &CJournalState::nKommSt},
    {"SummeUBahnSt", &CJournalState::nUBahnSt},
    {"SummeLNK",     &CJournalState::nLNK},
    {"SummeKosten",  &CJournalState::nKosten},
};
// clang-format on

BOOL AnswerLohnjournal(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    CJournalState& journal = ctx.state.journal;
    if (!pRequest) {
        const LONGLONG side = journal.nSideCosts;
        journal = CJournalState();
        journal.nSideCosts = side;
        return TRUE;
    }
    CDBData* pData = pRequest->pData;
    const char* pszName = pRequest->pszFieldName;
    const auto is = [pszName](const char* pszField) { return std::strcmp(pszName, pszField) == 0; };
    const auto money = [pData](const char* column) { return ReadMoney(pData, column); };
    const CDateTime month = ctx.Period();

    if (is("DB")) {
        const LONGLONG d = CalcDB(money("BMGLDB"), month, FALSE);
        journal.nSideCosts = d + money("DGASV");
        journal.nDB += d;
        return AnswerMoney(pRequest, d);
    }
    if (is("DZ")) {
        const LONGLONG z = CalcDZ(money("BMGLDZ"), static_cast<int>(ReadLong(pData, "Bundesland")), month, FALSE);
        journal.nSideCosts += z;
        journal.nDZ += z;
        return AnswerMoney(pRequest, z);
    }
    if (is("KommSt")) {
        const LONGLONG k = CalcKommSt(money("BMGLKommSt"), ReadKey(pData, "GemeindeArbeitsstaetteNr"), month, FALSE);
        journal.nSideCosts += k;
        journal.nKommSt += k;
        return AnswerMoney(pRequest, k);
    }
    if (is("UBahnSt")) {
        const LONGLONG u = CalcUBahnSt(ReadLong(pData, "WochenUBahnSt"), month, FALSE);
        journal.nSideCosts += u;
        journal.nUBahnSt += u;
        return AnswerMoney(pRequest, u);
    }
    if (is("UBahnStAnteil")) {
        const WORD nData = pData ? pData->GetTableId() : 0;
        LONGLONG u = 0;
        if (nData == kYearCostCentres || nData == kYearEstablishments) {
            // 2012 changed the rate in June: the weeks before count at May's.
            const BOOL b2012 = month.m_nYear == 2012;
            u = UBahnStOfHundredths(ReadLong(pData, "WochenUBahnStBisMai2012Anteil"),
                                    b2012 ? CDateTime(2012, 5, 1) : month) +
                UBahnStOfHundredths(ReadLong(pData, "WochenUBahnStAbJuni2012Anteil"),
                                    b2012 ? CDateTime(2012, 6, 1) : month);
        } else {
            u = UBahnStOfHundredths(ReadLong(pData, "WochenUBahnStAnteil"), month);
        }
        journal.nSideCosts += u;
        journal.nUBahnSt += u;
        return AnswerMoney(pRequest, u);
    }
    if (is("DBJahr")) {
        journal.nSideCosts = money("DBJahr") + money("DGASV");
        return FALSE;
    }
    if (is("DZJahr") || is("KommStJahr")) {
        journal.nSideCosts += money(pszName);
        return FALSE;
    }
    if (is("UBahnStJahr")) {
        journal.nSideCosts += money("UBahnStJahr");
        journal.nUBahnSt += money("UBahnStJahr");
        return FALSE;
    }
    if (is("LNK")) {
        journal.nLNK += journal.nSideCosts;
        return AnswerMoney(pRequest, journal.nSideCosts);
    }
    if (is("Kosten")) {
        const LONGLONG c = money("Brutto") + journal.nSideCosts;
        journal.nKosten += c;
        return AnswerMoney(pRequest, c);
    }
    if (const CJournalTotal* pTotal = FindFieldName(kJournalTotals, pszName))
        return AnswerText(pRequest, CMoney(journal.*pTotal->total).GetDisplayText());
    if (is("Von") || is("Bis"))
        return AnswerText(pRequest, ReadDate(pData, pszName).FormatMonthName(TRUE));
    // The month the query was run for (its first parameter), as a date.
    if (is("MonatExport"))
        return Answer(pRequest, new CSDate(ReadDate(pData, "Monat")));
    return FALSE;
}

}  // namespace

void RegisterLohnjournalFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyPassProvider> kPass = {
        {{65343, 65479, 65480, 65481, 65482}, nullptr, AnswerLohnjournal, "AnswerLohnjournal"}};
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65343, 65479, 65480, 65481, 65482}, AnswerLohnjournal, nullptr, "AnswerLohnjournal"}};
    registry.AddPassProviders(kPass);
    registry.AddFieldProviders(kFields);
}
