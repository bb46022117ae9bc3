// CMainView: the pre-aggregations of the reports whose figures no single
// query row holds. The payroll-account sums are built in memory for one run; the booking voucher, the
// cost-centre shares, the levy sums of a period and the lines of earlier
// contribution-basis messages are written into work tables inside the
// transaction of the command that calls them.
//
// A work table is emptied by its table id: the statement takes the name
// from the program's own table registry, never from outside, and every
// value goes in through the record object or as a bound parameter.
#include "reports/MainView.h"

#include "app/AppChecks.h"
#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TypePtr.h"
#include "document/MainDoc.h"
#include "payroll/BetriebsAbgaben.h"
#include "payroll/Spalten.h"
#include "platform/dao/DaoDefs.h"
#include "reports/QueryParam.h"
#include "reports/fields/ReportRow.h"
#include "reports/fields/WorkTable.h"
#include "util/ProgressGuard.h"
#include "values/FormatSafe.h"
#include "values/MulDiv.h"
#include "values/TypeDate.h"

#include <cstring>

namespace {

constexpr WORD DBID_BUCHUNGSBELEGROH = 65165;
constexpr WORD DBID_KOSTENSTELLENBELEGTMP = 65530;
constexpr WORD DBID_LOHNJOURNALJAHRTMP = 65337;
constexpr WORD DBID_MBGMEXPANDTMP = 359;
constexpr WORD DBID_VLOHNKONTOBETRIEBTMP2 = 65322;
constexpr WORD DBID_VKOSTENSTELLENBELEGTMP = 65488;
constexpr WORD DBID_VLOHNJOURNALJAHRTMP = 65336;
constexpr WORD DBID_VMBGMEXPANDTMP = 65195;
constexpr WORD DBID_VBUCHUNGSBELEG_INSERTROH1 = 65164;
constexpr WORD DBID_VBUCHUNGSBELEG_INSERTROH2 = 65163;

// The sums the query rows carry, set per month.
struct CMonthSum {
    const char* pszColumn;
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

LONG MonthOf(CDBData* pData, const char* pszColumn)
{
    const CDateTime date = ReadDate(pData, pszColumn);
    return date.IsEmpty() ? 0 : date.m_nMonth;
}

// Both sums of the month go into entry m, and entry 0 collects the year.
void SetAndAdd(CLohnkontoSums::Money& sums, size_t m, LONGLONG value)
{
    sums[m] = value;
    sums[0] += value;
}

}  // namespace

// ---- the payroll-account sums ---------------------------------------------------------------------------

BOOL CMainView::PrepareLohnkontoSums(CReportSumList& list, CDBData& query, BOOL bEstablishment)
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    const int year = pApp ? pApp->GetPeriod().m_nYear : 0;
    while (!query.IsEOF()) {
        const LONG key = ReadKey(&query, "ListeNr");
        CLohnkontoSums& node = list.FindKeyLarge(key) ? *list.GetLarge() : *list.AddLarge(key);
        const size_t m = static_cast<size_t>(MonthOf(&query, "Monat"));
        for (const CMonthSum& sum : kBothSums)
            (node.*sum.pSums)[m] = ReadMoney(&query, sum.pszColumn);
        node.Kombiniert[m] = ReadMoney(&query, "SummeLStGesamt") + ReadMoney(&query, "SummeSVGesamt") +
                             ReadMoney(&query, "SummeBrutto") -
                             ReadMoney(&query, "SummeAufrAltersteilzeitDNA") -
                             ReadMoney(&query, "SummeEinbehalteneSV");
        node.SummeUeberstunden[m] = ReadLong(&query, "SummeUeberstunden");
        node.Bundesland[m] = ReadLong(&query, "Bundesland");
        if (m != 0) {
            const CDateTime day = FirstOfMonth(year, static_cast<int>(m));
            SetAndAdd(node.KommSt, m,
                      CalcKommSt(node.SummeBMGLKommSt[m], ReadKey(&query, "GemeindeArbeitsstaetteNr"), day, FALSE));
            if (bEstablishment) {
                const CDBDZ levy = CalcDBDZ(node.SummeBMGLDB[m], ReadMoney(&query, "GesamtBMGLDB"),
                                            node.SummeBMGLDZ[m], ReadMoney(&query, "GesamtBMGLDZ"),
                                            static_cast<int>(node.Bundesland[m]), day);
                SetAndAdd(node.DB, m, levy.nDB);
                SetAndAdd(node.DZ, m, levy.nDZ);
            }
        }
        if (bEstablishment) {
            node.SummeSVDGA[m] = ReadMoney(&query, "SummeSVDGA");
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
            node.MonatMitDaten[m] = TRUE;
            node.Betrieb[m] = ReadText(&query, "Betrieb");
            node.Gemeinde[m] = ReadText(&query, "GemeindePLZ") + " " + ReadText(&query, "Gemeinde");
            node.GKK[m] = ReadText(&query, "GKK");
        }
        if (!query.MoveNext())
            return FALSE;
    }
    if (!bEstablishment)
        return TRUE;

    // The commuter allowance of each establishment and month.
    CDBData allowances(DBID_VLOHNKONTOBETRIEBTMP2, query.GetDatabase());
    CTypePtr<CSDate>(&allowances, 0) = pApp ? pApp->GetPeriod() : CDateTime();
    if (!allowances.Open() || !allowances.MoveFirst())
        return FALSE;
    while (!allowances.IsEOF()) {
        const LONG key = ReadKey(&allowances, "ListeNr");
        const LONG month = MonthOf(&allowances, "Monat");
        LONGLONG sum = 0;
        while (!allowances.IsEOF() && ReadKey(&allowances, "ListeNr") == key &&
               MonthOf(&allowances, "Monat") == month) {
            sum += GetPendlerpauschaleAliquot(ReadLong(&allowances, "Pendlerpauschale"),
                                              ReadLong(&allowances, "PendlerpauschaleAnteil"),
                                              ReadDate(&allowances, "Monat"), ReadLong(&allowances, "LStTage"));
            if (!allowances.MoveNext())
                return FALSE;
        }
        if (list.FindKeyLarge(key) && month != 0)
            SetAndAdd(list.GetLarge()->Pendlerpauschale, static_cast<size_t>(month), sum);
    }
    return TRUE;
}

// ---- the booking voucher ---------------------------------------------------------------------------------

BOOL CMainView::PrepareBookingVoucher(const CDateTime& month)
{
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    if (!pDatabase)
        return FALSE;
    CProgressGuard guard;
    const std::string monthText = month.FormatMonthName(TRUE);
    guard.SetStatusText("Berechne Buchungsbeleg Teil 1 (%s) ...", monthText.c_str());
    if (!EmptyWorkTable(pDatabase, DBID_BUCHUNGSBELEGROH))
        return FALSE;
    // The month as the date the queries compare with their records.
    const std::vector<CDaoValue> params = {CDaoValue(FormatSafe("%04d-%02u-01", static_cast<int>(month.m_nYear),
                                                                 static_cast<unsigned>(month.m_nMonth)))};
    guard.SetStatusText("Berechne Buchungsbeleg Teil 2 (%s) ...", monthText.c_str());
    if (!RunActionQuery(pDatabase, DBID_VBUCHUNGSBELEG_INSERTROH1, params))
        return FALSE;
    guard.SetStatusText("Berechne Buchungsbeleg Teil 3 (%s) ...", monthText.c_str());
    return RunActionQuery(pDatabase, DBID_VBUCHUNGSBELEG_INSERTROH2, params);
}

// ---- the cost-centre shares -------------------------------------------------------------------------------

BOOL CMainView::ComputeCostCentreShares(const CDateTime& month, BOOL bEmptyFirst)
{
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    if (!pDatabase)
        return FALSE;
    CProgressGuard guard;
    guard.SetStatusText("Berechne Kostenstellen (%s) ...", month.FormatMonthName(TRUE).c_str());
    CDBData postings(DBID_VKOSTENSTELLENBELEGTMP, pDatabase);
    CTypePtr<CSDate>(&postings, 0) = month;
    if (!postings.Open() || !postings.MoveFirst())
        return FALSE;
    if (bEmptyFirst && !EmptyWorkTable(pDatabase, DBID_KOSTENSTELLENBELEGTMP))
        return FALSE;
    CDBData shares(DBID_KOSTENSTELLENBELEGTMP, pDatabase);
    if (!shares.Open())
        return FALSE;

    const auto Write = [&shares](LONG betrieb, LONG konto, LONG kostenstelle, LONGLONG soll) {
        if (!shares.AddNew())
            return FALSE;
        SchreibeZahl(&shares, "BetriebNr", betrieb);
        SchreibeZahl(&shares, "KontoNr", konto);
        SchreibeZahl(&shares, "KostenstelleNr", kostenstelle);
        SchreibeGeld(&shares, "Soll", soll);
        return shares.Update();
    };
    struct {
        LONGLONG nSoll = 0, nShares = 0, nRates = 0;
        LONG nRows = 0;
    } group;
    while (!postings.IsEOF()) {
        const LONG betrieb = ReadKey(&postings, "BetriebNr");
        const LONG abrechnung = ReadKey(&postings, "AbrechnungNr");
        const LONG konto = ReadKey(&postings, "KontoNr");
        const LONG kostenstelle = ReadKey(&postings, "KostenstelleNr");
        const LONGLONG soll = ReadMoney(&postings, "Soll");
        if (IsColumnEmpty(&postings, "AnteilSatz")) {
            group = {};
            if (!Write(betrieb, konto, kostenstelle, soll) || !postings.MoveNext())
                return FALSE;
            continue;
        }
        const LONG rate = ReadLong(&postings, "AnteilSatz");
        LONGLONG share = MulDivRound64(soll, rate, 10000);
        group.nSoll += soll;
        group.nShares += share;
        group.nRates += rate;
        ++group.nRows;
        if (!postings.MoveNext())
            return FALSE;
        const BOOL bLast = postings.IsEOF() || IsColumnEmpty(&postings, "AnteilSatz") ||
                           ReadKey(&postings, "BetriebNr") != betrieb ||
                           ReadKey(&postings, "AbrechnungNr") != abrechnung ||
                           ReadKey(&postings, "KontoNr") != konto;
        if (bLast) {
            const LONGLONG exact = MulDivRound64(group.nSoll, group.nRates, group.nRows * 10000LL);
            share += exact - group.nShares;
            group = {};
        }
        if (!Write(betrieb, konto, kostenstelle, share))
            return FALSE;
    }
    return TRUE;
}

// ---- the levy sums of a period -----------------------------------------------------------------------------

BOOL CMainView::ComputeLevySumsForPeriod(const CDateTime& firstMonth, const CDateTime& lastMonth)
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    if (!pApp || !pDatabase)
        return FALSE;
    CProgressGuard guard;
    guard.SetStatusText("Berechne Summen für den ausgewählten Zeitraum ...");
    CDBData rows(DBID_VLOHNJOURNALJAHRTMP, pDatabase);
    CTypePtr<CSDate>(&rows, 0) = firstMonth;
    CTypePtr<CSDate>(&rows, 1) = lastMonth;
    CTypePtr<CByte>(&rows, 2) = static_cast<BYTE>(pApp->MapEmployeeFilterMode());
    CTypePtr<CKey>(&rows, 3) = pApp->GetEmployeeFilter().nCode;
    if (!rows.Open() || !rows.MoveFirst())
        return FALSE;
    if (!EmptyWorkTable(pDatabase, DBID_LOHNJOURNALJAHRTMP))
        return FALSE;
    CDBData sums(DBID_LOHNJOURNALJAHRTMP, pDatabase);
    if (!sums.Open())
        return FALSE;

    while (!rows.IsEOF()) {
        const LONG employment = ReadKey(&rows, "EinAustrittNr");
        LONG betrieb = EMPTY_LONG;
        LONGLONG db = 0, dz = 0, kommSt = 0, uBahnSt = 0;
        while (!rows.IsEOF() && ReadKey(&rows, "EinAustrittNr") == employment) {
            const CDateTime month = ReadDate(&rows, "Monat");
            betrieb = ReadKey(&rows, "BetriebNr");
            long bundesland = 0;
            if (!GetBetriebBundesland(betrieb, bundesland))
                return FALSE;
            db += CalcDB(ReadMoney(&rows, "BMGLDB"), month, FALSE);
            dz += CalcDZ(ReadMoney(&rows, "BMGLDZ"), static_cast<int>(bundesland), month, FALSE);
            kommSt += CalcKommSt(ReadMoney(&rows, "BMGLKommSt"), ReadKey(&rows, "GemeindeArbeitsstaetteNr"),
                                 month, FALSE);
            uBahnSt += CalcUBahnSt(ReadLong(&rows, "WochenUBahnSt"), month, FALSE);
            if (!rows.MoveNext())
                return FALSE;
        }
        if (!sums.AddNew())
            return FALSE;
        SchreibeZahl(&sums, "BetriebNr", betrieb);
        SchreibeZahl(&sums, "EinAustrittNr", employment);
        SchreibeGeld(&sums, "DB", db);
        SchreibeGeld(&sums, "DZ", dz);
        SchreibeGeld(&sums, "KommSt", kommSt);
        SchreibeGeld(&sums, "UBahnSt", uBahnSt);
        if (!sums.Update())
            return FALSE;
    }
    return TRUE;
}

// ---- the lines of earlier contribution-basis messages ------------------------------------------------------

namespace {

// The storno form of a record kind or group: the kinds of the original
// message become their cancellation kinds.
struct CStornoKind {
    const char* pszKind;
    const char* pszStorno;
    BOOL bGroupInfo;  // also a group information
};
// clang-format off
constexpr CStornoKind kStornoKinds[] = {
    {"TA", "XA", TRUE},
    {"TF", "XF", TRUE},
    {"TK", "XK", TRUE},
    {"VB", "XB", FALSE},
    {"VP", "XP", FALSE},
};
// clang-format on

std::string StornoKind(const std::string& kind, BOOL bGroupInfo)
{
    for (const CStornoKind& row : kStornoKinds)
        if (kind == row.pszKind && (row.bGroupInfo || !bGroupInfo))
            return row.pszStorno;
    return kind;
}

}  // namespace

std::string MBGMStornoKind(const std::string& kind, BOOL bGroupInfo)
{
    return StornoKind(kind, bGroupInfo);
}

BOOL CMainView::CollectPreviousMBGMData(UINT nParams, CType** ppParams, CProgressGuard& guard, BOOL bCorrection,
                                        BOOL bStorno)
{
    CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
    if (!pDatabase)
        return FALSE;
    CDBData lines(DBID_VMBGMEXPANDTMP, pDatabase);
    for (UINT i = 0; i < nParams; ++i)
        SetQueryParam(&lines, ppParams[i], static_cast<int>(i));
    guard.SetStatusText("Daten der bisherigen mBGM ermitteln ...");
    CDBData expand(DBID_MBGMEXPANDTMP, pDatabase);
    const auto Fail = [pDatabase] {
        pDatabase->Rollback();
        return FALSE;
    };
    if (!EmptyWorkTable(pDatabase, DBID_MBGMEXPANDTMP) || !expand.Open() || !lines.Open() || !lines.MoveFirst())
        return Fail();
    const BOOL bAsStorno = bCorrection || bStorno;
    while (!lines.IsEOF()) {
        if (!expand.AddNew())
            return Fail();
        SchreibeZahl(&expand, "AbrechnungNr", ReadKey(&lines, "AbrechnungNr"));
        SchreibeZahl(&expand, "AbrmBGMZeileNr", ReadKey(&lines, "AbrmBGMZeileNr"));
        SchreibeZahl(&expand, "DienstnehmerNr", ReadKey(&lines, "DienstnehmerNr"));
        SchreibeDatum(&expand, "Monat", ReadDate(&lines, "Monat"));
        const std::string group = ReadText(&lines, "GroupInfo");
        const std::string kind = ReadText(&lines, "Satzart");
        SchreibeText(&expand, "GroupInfoOrig", group);
        SchreibeText(&expand, "GroupInfo", bAsStorno ? StornoKind(group, TRUE) : group);
        SchreibeText(&expand, "Satzart", bAsStorno ? StornoKind(kind, FALSE) : kind);
        SchreibeFlag(&expand, "Storno", bAsStorno);
        if (!expand.Update() || !lines.MoveNext())
            return Fail();
    }
    return TRUE;
}
