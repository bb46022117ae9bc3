// The sums of the payroll accounts, built in memory for one run from the
// rows of the account's query: a node per employee or establishment, entry
// 1 to 12 the months, entry 0 the year.
#include "reports/fields/LohnkontoSums.h"

#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "payroll/BetriebsAbgaben.h"
#include "reports/fields/ReportRow.h"
#include "reports/fields/ReportSumList.h"
#include "values/TypeDate.h"

namespace {

// Opened only in the establishment pass; its rows hold the commuter allowance data that the main
// query's loop does not sum.
constexpr WORD DBID_VLOHNKONTOBETRIEBTMP2 = 65322;

// The sums the query rows carry, set per month.
struct CMonthSum {
    const char* pszColumn;
    // A pointer to the node's array, so one loop can fill every sum in the table. Sums that
    // SetAndAdd totals stay out of the table: a row without a month would overwrite the year they
    // have collected.
    CLohnkontoSums::Money CLohnkontoSums::*pSums;
};
// clang-format off
constexpr CMonthSum kBothSums[] = {
    {"SummeBrutto",        &CLohnkontoSums::SummeBrutto},
    {"SummeSVLfd",         &CLohnkontoSums::SummeSVLfd},
    {"SummeSVSZ",          &CLohnkontoSums::SummeSVSZ},
    {"SummeLStLfd",        &CLohnkontoSums::SummeLStLfd},
    {"SummeLStSZ",         &CLohnkontoSums::SummeLStSZ},
    {"SummeLStFest",       &CLohnkontoSums::SummeLStFest},
    {"SummeSonstAbzuege",  &CLohnkontoSums::SummeSonstAbzuege},
    {"SummeCentausgleich", &CLohnkontoSums::SummeCentausgleich},
    {"SummeNetto",         &CLohnkontoSums::SummeNetto},
    {"SummeMV",            &CLohnkontoSums::SummeMV},
    {"SummeBMGLSVLfd",     &CLohnkontoSums::SummeBMGLSVLfd},
    {"SummeBMGLSVSZ",      &CLohnkontoSums::SummeBMGLSVSZ},
    {"SummeBMGLLStLfd",    &CLohnkontoSums::SummeBMGLLStLfd},
    {"SummeBMGLLStSZ",     &CLohnkontoSums::SummeBMGLLStSZ},
    {"SummeBMGLLStFest",   &CLohnkontoSums::SummeBMGLLStFest},
    {"SummeBMGLDB",        &CLohnkontoSums::SummeBMGLDB},
    {"SummeBMGLDZ",        &CLohnkontoSums::SummeBMGLDZ},
    {"SummeBMGLKommSt",    &CLohnkontoSums::SummeBMGLKommSt},
    {"SummeBMGLMV",        &CLohnkontoSums::SummeBMGLMV},
    {"SummeWF",            &CLohnkontoSums::SummeWF},
};
// clang-format on

// The 32-bit entries the query rows carry.
struct CMonthLong {
    const char* pszColumn;
    CLohnkontoSums::Long CLohnkontoSums::*pValues;
    BOOL bKey;  // an empty value keeps the empty key marker
};
// clang-format off
constexpr CMonthLong kEmployeeLongs[] = {
    {"Pendlerpauschale",       &CLohnkontoSums::PendlerpauschaleStufe,  TRUE},
    {"PendlerpauschaleAnteil", &CLohnkontoSums::PendlerpauschaleAnteil, TRUE},
    {"PendlerEuroKm",          &CLohnkontoSums::PendlerEuroKm,          FALSE},
    {"NutzungWerkverkehr",     &CLohnkontoSums::NutzungWerkverkehr,     FALSE},
    {"NutzungFirmenKFZ",       &CLohnkontoSums::NutzungFirmenKFZ,       FALSE},
    {"TageLSt26_9",            &CLohnkontoSums::TageLSt26_9,            TRUE},
};
// clang-format on

CDateTime FirstOfMonth(int year, int month)
{
    return CDateTime(static_cast<short>(year), static_cast<WORD>(month), 1);
}

// An empty date gives 0, which is also the index of the year entry, so a row without a month lands
// in entry 0.
LONG MonthOf(CDBData* pData, const char* pszColumn)
{
    const CDateTime date = ReadDate(pData, pszColumn);
    return date.IsEmpty() ? 0 : date.m_nMonth;
}

// Both sums of the month go into entry m, and entry 0 collects the year.
void SetAndAdd(CLohnkontoSums::Money& sums, size_t m, LONGLONG value)
{
    // Entry m is replaced while entry 0 grows, so a month may be set only once per node: 10 and
    // then 15 for March would leave 15 in March but 25 in the year. Nor may m be 0, since the
    // value would be stored and then added to itself.
    sums[m] = value;
    sums[0] += value;
}

}  // namespace

// Reads from the query's current row to its end, so the caller opens and positions it first. The
// flag must match the query, because the two kinds of account read different columns. On FALSE the
// list may already be partly filled.
BOOL PrepareLohnkontoSums(CReportSumList& list, CDBData& query, BOOL bEstablishment, const CQDLohnApp* pApp)
{
    const int year = pApp ? pApp->GetPeriod().m_nYear : 0;
    while (!query.IsEOF()) {
        const LONG key = ReadKey(&query, "ListeNr");
        // Rows of one key share a node wherever they stand in the query; the first one creates it.
        CLohnkontoSums& node = list.FindKeyLarge(key) ? *list.GetLarge() : *list.AddLarge(key);
        const size_t m = static_cast<size_t>(MonthOf(&query, "Monat"));
        // These are plain assignments: the year comes from the row without a month and is not
        // added up here. The levies below need the bases read in this loop.
        for (const CMonthSum& sum : kBothSums)
            (node.*sum.pSums)[m] = ReadMoney(&query, sum.pszColumn);
        // The two totals are stored negative, so adding them deducts them: gross 3000, tax -300,
        // insurance -540 and 50 for the partial retirement share give 2110.
        node.Kombiniert[m] = ReadMoney(&query, "SummeLStGesamt") + ReadMoney(&query, "SummeSVGesamt") +
                             ReadMoney(&query, "SummeBrutto") - ReadMoney(&query, "SummeAufrAltersteilzeitDNA") -
                             ReadMoney(&query, "SummeEinbehalteneSV");
        node.SummeUeberstunden[m] = ReadLong(&query, "SummeUeberstunden");
        node.Bundesland[m] = ReadLong(&query, "Bundesland");
        // Levies depend on a date, so they are worked out per month and the year is the sum of the
        // months; the year row has no month to date them by.
        if (m != 0) {
            const CDateTime day = FirstOfMonth(year, static_cast<int>(m));
            SetAndAdd(node.KommSt, m,
                      CalcKommSt(node.SummeBMGLKommSt[m], ReadKey(&query, "GemeindeArbeitsstaetteNr"), day, FALSE));
            // Employee nodes get no DB or DZ here; AnswerSum computes those from the stored bases
            // when the field prints.
            if (bEstablishment) {
                const CDBDZ levy = CalcDBDZ(node.SummeBMGLDB[m], ReadMoney(&query, "GesamtBMGLDB"), node.SummeBMGLDZ[m],
                                            ReadMoney(&query, "GesamtBMGLDZ"), static_cast<int>(node.Bundesland[m]),
                                            day);
                SetAndAdd(node.DB, m, levy.nDB);
                SetAndAdd(node.DZ, m, levy.nDZ);
            }
        }
        if (bEstablishment) {
            node.SummeSVDGA[m] = ReadMoney(&query, "SummeSVDGA");
            // Only the weeks are kept; AnswerLohnkontoBetrieb turns them into the tax when it
            // prints.
            node.SummeWochenUBahnSt[m] = ReadLong(&query, "SummeWochenUBahnSt");
            node.MaxAnzDN[m] = ReadLong(&query, "MaxAnzDN");
        } else {
            node.MaxJ6[m] = ReadMoney(&query, "MaxJ6");
            node.SummeSVTage[m] = static_cast<short>(ReadLong(&query, "SummeSVTage"));
            node.SummeLStTage[m] = static_cast<short>(ReadLong(&query, "SummeLStTage"));
            node.PendlerEuro[m] = ReadMoney(&query, "PendlerEuro");
            for (const CMonthLong& value : kEmployeeLongs)
                (node.*value.pValues)[m] = value.bKey ? ReadKey(&query, value.pszColumn)
                                                      : ReadLong(&query, value.pszColumn);
            // Lets the usage fields print "Nein" for a month with a row and stay empty for one
            // without.
            node.MonatMitDaten[m] = TRUE;
            node.Betrieb[m] = ReadText(&query, "Betrieb");
            node.Gemeinde[m] = ReadText(&query, "GemeindePLZ") + " " + ReadText(&query, "Gemeinde");
            node.GKK[m] = ReadText(&query, "GKK");
        }
        if (!query.MoveNext())
            return FALSE;
    }
    // For employees the allowance is computed at printing from the stored step and share.
    if (!bEstablishment)
        return TRUE;

    // The commuter allowance of each establishment and month.
    CDBData allowances(DBID_VLOHNKONTOBETRIEBTMP2, query.GetDatabase());
    // The period is the query's parameter and has to be set before Open.
    CTypePtr<CSDate>(&allowances, 0) = pApp ? pApp->GetPeriod() : CDateTime();
    if (!allowances.Open() || !allowances.MoveFirst())
        return FALSE;
    while (!allowances.IsEOF()) {
        const LONG key = ReadKey(&allowances, "ListeNr");
        const LONG month = MonthOf(&allowances, "Monat");
        LONGLONG sum = 0;
        // Adds up neighbouring rows of the same key and month, so the query must deliver them
        // together; a group split in two would replace the month's first part.
        while (!allowances.IsEOF() && ReadKey(&allowances, "ListeNr") == key &&
               MonthOf(&allowances, "Monat") == month) {
            // Each row is prorated by its own tax days before adding, as the days differ from row
            // to row.
            sum += GetPendlerpauschaleAliquot(ReadLong(&allowances, "Pendlerpauschale"),
                                              ReadLong(&allowances, "PendlerpauschaleAnteil"),
                                              ReadDate(&allowances, "Monat"), ReadLong(&allowances, "LStTage"));
            if (!allowances.MoveNext())
                return FALSE;
        }
        // A key without a node from the first pass is skipped, and so is month 0, which SetAndAdd
        // would count twice.
        if (list.FindKeyLarge(key) && month != 0)
            SetAndAdd(list.GetLarge()->Pendlerpauschale, static_cast<size_t>(month), sum);
    }
    return TRUE;
}
