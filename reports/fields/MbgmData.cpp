// The work tables of the monthly contribution-basis report (mBGM): the
// payroll records of the year with the line counts of their
// retro-calculations, the unreported lines of the period cut into packages
// and messages with their references, the number of unreported lines per
// employee and month, and the lines of earlier messages. The run that calls
// them holds the transaction; a failing step rolls it back, so the tables
// keep what they held before.
//
// A work table is emptied by its table id: the statement takes the name
// from the program's own table registry, never from outside, and every
// value goes in through the record object or as a bound parameter.
#include "reports/fields/MbgmData.h"

#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "payroll/Spalten.h"
#include "platform/dao/DaoRecordset.h"
#include "reports/QueryParam.h"
#include "reports/fields/ReportRow.h"
#include "reports/fields/WorkTable.h"
#include "util/ProgressGuard.h"
#include "values/FormatSafe.h"
#include "values/Type.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeFamily.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace {

constexpr WORD kTableRollungTmp = 65152;
constexpr WORD kTableZeilenTmp = 357;
constexpr WORD kTableUngemeldeteTmp = 360;
constexpr WORD kQueryRollungTmp = 65151;
constexpr WORD kQueryZeilenTmp = 65198;
constexpr WORD kTableExpandTmp = 359;
constexpr WORD kQueryExpandTmp = 65195;

// The columns of a query row that a line of mBGMZeilenTmp takes over.
constexpr const char* kLineColumns[] = {
    "AbrmBGMZeileNr",
    "SortId",
    "AbrechnungNr",
    "EinAustrittNr",
    "DienstnehmerNr",
    "Monat",
    "AufrollungMonat",
    "GroupInfo",
    "Satzart",
    "Nachname",
    "Vorname",
    "SVNr",
    "BeschaeftigtenGruppe",
    "BeschaeftigtenGruppeErg",
    "Von",
    "Bis",
    "KEoderUE",
    "LeererTarifblock",
    "VerrechbTyp",
    "VerrechbBetrag",
    "VerrechPosTyp",
    "VerrechPosProz",
    "VerrechPosBetrag",
    "Verrechnungsgrundlage",
    "KassaNrExp",
    "DGKontoNr",
    "KassaTyp",
    "mBGMTypAend",
};
constexpr size_t kLineColumnCount = std::size(kLineColumns);
// The further columns that cut the rows into packages and messages, read
// after the line columns.
constexpr const char* kGroupColumns[] = {"JAGB", "KassaDGKontoNr", "GFAndJaehrlich"};

// The position of a column among the line columns, then the group columns.
constexpr size_t RowColumn(std::string_view name)
{
    for (size_t i = 0; i < kLineColumnCount; ++i)
        if (name == kLineColumns[i])
            return i;
    for (size_t i = 0; i < std::size(kGroupColumns); ++i)
        if (name == kGroupColumns[i])
            return kLineColumnCount + i;
    throw std::logic_error("no such mBGM row column");
}

constexpr size_t kRowDienstnehmerNr = RowColumn("DienstnehmerNr");
constexpr size_t kRowMonat = RowColumn("Monat");
constexpr size_t kRowGroupInfo = RowColumn("GroupInfo");
constexpr size_t kRowSatzart = RowColumn("Satzart");
constexpr size_t kRowVerrechnungsgrundlage = RowColumn("Verrechnungsgrundlage");
constexpr size_t kRowKassaNrExp = RowColumn("KassaNrExp");
constexpr size_t kRowJAGB = RowColumn("JAGB");
constexpr size_t kRowKassaDGKontoNr = RowColumn("KassaDGKontoNr");
constexpr size_t kRowGFAndJaehrlich = RowColumn("GFAndJaehrlich");

// The columns of a line of mBGMZeilenTmp: the line columns, then its
// message number, references and annual-settlement flag.
constexpr const char* kLineOwnColumns[] = {"mBGMPaketNr", "Paketreferenzwert", "mBGMReferenz", "GeringfJaehrlich"};
constexpr size_t kLineVerrechnungsgrundlage = kRowVerrechnungsgrundlage;

std::vector<const char*> LineTableColumns()
{
    std::vector<const char*> names(std::begin(kLineColumns), std::end(kLineColumns));
    names.insert(names.end(), std::begin(kLineOwnColumns), std::end(kLineOwnColumns));
    return names;
}

std::vector<const char*> RowColumnNames()
{
    std::vector<const char*> names(std::begin(kLineColumns), std::end(kLineColumns));
    names.insert(names.end(), std::begin(kGroupColumns), std::end(kGroupColumns));
    return names;
}

BOOL IsSet(const CDateTime& date)
{
    return !date.IsEmpty();
}

// The query row's i-th line column into the work table's field of that
// name, by the field's type; an empty value stays empty.
void CopyRowColumn(CType* pField, const CColumnRow& row, size_t i)
{
    // The field names its own family (cheaper than a cast through the class
    // chain, for some thirty columns of every line).
    if (row.IsEmpty(i)) {
        pField->SetEmpty();
    } else if (auto* pFlag = TypeFamily<CBool>(pField)) {
        pFlag->SetValue(row.Long(i) != 0 ? TRUE : FALSE);
    } else if (auto* pMoney = TypeFamily<CBaseMoney>(pField)) {
        pMoney->SetValue(row.Money(i));
    } else if (auto* pNum = TypeFamily<CBaseNum>(pField)) {
        pNum->SetValue(row.Key(i));
    } else if (auto* pDate = TypeFamily<CBaseDate>(pField)) {
        pDate->SetValue(row.Date(i));
    } else {
        pField->Parse(row.Text(i));
    }
}

void WriteOptionalDate(CDBData& target, const char* pszName, const CDateTime& value)
{
    if (IsSet(value))
        SchreibeDatum(&target, pszName, value);
    else
        SetzeLeer(&target, pszName);
}

std::string StampText(const CDateTime& stamp)
{
    return FormatSafe("%04u-%02u-%02uT%02u:%02u:%02u", static_cast<unsigned>(stamp.m_nYear),
                      static_cast<unsigned>(stamp.m_nMonth), static_cast<unsigned>(stamp.m_nDay),
                      static_cast<unsigned>(stamp.m_nHour), static_cast<unsigned>(stamp.m_nMinute),
                      static_cast<unsigned>(stamp.m_nSecond));
}

// The record of the payroll number and its index; FALSE when none has it.
BOOL FindCacheEntry(const std::vector<CMBGMRetroEntry>& entries, LONG nAbrechnungNr, CMBGMRetroEntry& entry,
                    size_t& nIndex)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].nAbrechnungNr == nAbrechnungNr) {
            entry = entries[i];
            nIndex = i;
            return TRUE;
        }
    }
    return FALSE;
}

// Whether the row starts a new package (and so a new message) or only a
// new message; the keys take the row's values.
void UpdateChangeState(CMBGMPackageKey& package, CMBGMMessageKey& message, LONG nDienstnehmerNr, LONG nKassaDGKontoNr,
                       BOOL bGFAndJaehrlich, BOOL bJAGB, const std::string& groupInfo, const CDateTime& monat,
                       BOOL& bNewPackage, BOOL& bNewMessage)
{
    bNewPackage = FALSE;
    bNewMessage = FALSE;
    if (!(package.monat == monat) || package.nKassaDGKontoNr != nKassaDGKontoNr || package.bJAGB != bJAGB) {
        package.monat = monat;
        package.nKassaDGKontoNr = nKassaDGKontoNr;
        package.bJAGB = bJAGB;
        package.bGFAndJaehrlich = bGFAndJaehrlich;
        bNewPackage = TRUE;
        bNewMessage = TRUE;
    } else if (message.nDienstnehmerNr != nDienstnehmerNr || message.groupInfo != groupInfo) {
        bNewMessage = TRUE;
    }
    if (bNewMessage) {
        message.nDienstnehmerNr = nDienstnehmerNr;
        message.groupInfo = groupInfo;
    }
}

}  // namespace

// ---- the rows added in one statement -------------------------------------------------------

CMbgmRowBatch::CMbgmRowBatch(WORD nTableId, CDBDatabase* pDatabase, std::vector<const char*> columns)
    : m_nTableId(nTableId), m_pDatabase(pDatabase), m_fields(nTableId, pDatabase), m_columns(std::move(columns))
{
    for (const char* pszColumn : m_columns) {
        const CStoredSlot slot = DBDataStoredSlot(*FindSpalte(&m_fields, pszColumn));
        if (slot.kind == CStoredSlot::None)
            RefuseColumn(&m_fields, pszColumn, "CMbgmRowBatch", TRUE);
        m_slots.push_back(slot);
    }
    m_fields.ClearFields();
}

size_t CMbgmRowBatch::Add()
{
    std::vector<CDaoValue>& row = m_rows.emplace_back();
    row.reserve(m_slots.size());
    for (const CStoredSlot& slot : m_slots) {
        CDaoValue value = DBDataGiveSlot(slot);
        if (value.IsNull() && slot.kind == CStoredSlot::Bool)
            value = CDaoValue(0);
        row.push_back(std::move(value));
    }
    m_fields.ClearFields();
    return m_rows.size() - 1;
}

BOOL CMbgmRowBatch::Write()
{
    const BOOL bWritten = AddWorkRows(m_pDatabase, m_nTableId, m_columns, m_rows);
    m_rows.clear();
    return bWritten;
}

// ---- step 1: the payroll records of the year and their retro-calculations ------------------

void CountMBGMSuccessorLines(std::vector<CMBGMRetroEntry>& entries)
{
    for (size_t nHead = 0; nHead < entries.size(); ++nHead) {
        if (IsSet(entries[nHead].aufgerolltMonat) || !IsSet(entries[nHead].aufrollungMonat))
            continue;
        // The chain from the head to the oldest record it replaces; a link
        // seen before ends it, so that a loop in damaged data cannot hang.
        std::vector<size_t> chain{nHead};
        LONG nNext = entries[nHead].nAufrollungAbrechnungNr;
        while (nNext != EMPTY_LONG) {
            CMBGMRetroEntry found;
            size_t nFound = 0;
            if (!FindCacheEntry(entries, nNext, found, nFound) ||
                std::find(chain.begin(), chain.end(), nFound) != chain.end())
                break;
            chain.push_back(nFound);
            nNext = found.nAufrollungAbrechnungNr;
        }
        LONG nMax = entries[nHead].nAnz;
        for (size_t nIndex : chain) {
            entries[nIndex].nAnzNachfolger = nMax;
            nMax = std::max(nMax, entries[nIndex].nAnz);
        }
    }
}

BOOL CollectMBGMRetroData(CDBDatabase* pDatabase, CType* pPeriod)
{
    if (!pDatabase)
        return FALSE;
    const auto Fail = [pDatabase] {
        pDatabase->Rollback();
        return FALSE;
    };
    CDBData rows(kQueryRollungTmp, pDatabase);
    SetQueryParam(&rows, pPeriod, 0);
    if (!rows.Open() || !rows.MoveFirst())
        return Fail();
    std::vector<CMBGMRetroEntry> entries;
    for (; !rows.IsEOF();) {
        CMBGMRetroEntry entry;
        entry.nDienstnehmerNr = ReadKey(&rows, "DienstnehmerNr");
        entry.nEinAustrittNr = ReadKey(&rows, "EinAustrittNr");
        entry.nAbrechnungNr = ReadKey(&rows, "AbrechnungNr");
        entry.monat = ReadDate(&rows, "Monat");
        entry.aufgerolltMonat = ReadDate(&rows, "AufgerolltMonat");
        entry.aufrollungMonat = ReadDate(&rows, "AufrollungMonat");
        entry.nAufrollungAbrechnungNr = ReadKey(&rows, "AufrollungAbrechnungNr");
        entry.nAnz = ReadLong(&rows, "Anz");
        entries.push_back(entry);
        if (!rows.MoveNext())
            return Fail();
    }
    rows.Close();
    CountMBGMSuccessorLines(entries);

    CMbgmRowBatch table(kTableRollungTmp, pDatabase,
                        {"DienstnehmerNr", "EinAustrittNr", "AbrechnungNr", "Monat", "AufgerolltMonat",
                         "AufrollungMonat", "AufrollungAbrechnungNr", "Anz", "AnzNachfolger"});
    CDBData& row = table.Fields();
    for (const CMBGMRetroEntry& entry : entries) {
        SchreibeZahl(&row, "DienstnehmerNr", entry.nDienstnehmerNr);
        SchreibeZahl(&row, "EinAustrittNr", entry.nEinAustrittNr);
        SchreibeZahl(&row, "AbrechnungNr", entry.nAbrechnungNr);
        WriteOptionalDate(row, "Monat", entry.monat);
        WriteOptionalDate(row, "AufgerolltMonat", entry.aufgerolltMonat);
        WriteOptionalDate(row, "AufrollungMonat", entry.aufrollungMonat);
        SchreibeZahl(&row, "AufrollungAbrechnungNr", entry.nAufrollungAbrechnungNr);
        SchreibeZahl(&row, "Anz", entry.nAnz);
        SchreibeZahl(&row, "AnzNachfolger", entry.nAnzNachfolger);
        table.Add();
    }
    if (!EmptyWorkTable(pDatabase, kTableRollungTmp) || !table.Write())
        return Fail();
    return TRUE;
}

// ---- step 2: the unreported lines in packages and messages --------------------------------

std::string MergeVerrechnungsgrundlage(const std::vector<std::string>& collected)
{
    const auto Has = [&collected](const char* pszCode) {
        return std::find(collected.begin(), collected.end(), pszCode) != collected.end();
    };
    std::string merged;
    if (Has("1") || (Has("2") && Has("3")))
        merged = "1";
    else if (Has("2"))
        merged = "2";
    else if (Has("3"))
        merged = "3";
    if (Has("6") || (Has("4") && Has("5")))
        merged = "6";
    else if (Has("4"))
        merged = "4";
    else if (Has("5"))
        merged = "5";
    return merged;
}

BOOL CollectUnreportedMBGMLines(CDBDatabase* pDatabase, CType* pPeriod, CProgressGuard& guard, BOOL bStorno,
                                CMBGMLineCounts& counts)
{
    counts.clear();
    guard.SetStatusText("Daten der ungemeldeten mBGM ermitteln ...");
    if (!pDatabase)
        return FALSE;
    const auto Fail = [pDatabase] {
        pDatabase->Rollback();
        return FALSE;
    };
    CDBData rows(kQueryZeilenTmp, pDatabase);
    SetQueryParam(&rows, pPeriod, 0);
    CMbgmRowBatch lines(kTableZeilenTmp, pDatabase, LineTableColumns());
    if (!EmptyWorkTable(pDatabase, kTableZeilenTmp) || !rows.Open() || !rows.MoveFirst())
        return Fail();

    CDateTime stamp;
    stamp.SetNow();
    const std::string stampText = StampText(stamp);
    const char* pszStorno = bStorno ? "St-" : "";
    LONG nCounter = 0;
    CMBGMPackageKey package;
    CMBGMMessageKey message;
    std::string packageReference;
    std::string messageReference;
    std::vector<std::string> collected;
    size_t nMessageDNRow = 0;

    // The query's columns are found once; so are the line's fields.
    CColumnRow row(rows, RowColumnNames());
    CDBData& line = lines.Fields();
    std::vector<CType*> lineFields;
    for (const char* pszColumn : kLineColumns)
        lineFields.push_back(FindSpalte(&line, pszColumn));
    for (; !rows.IsEOF();) {
        row.Fetch();
        const BOOL bJAGB = row.Flag(kRowJAGB);
        const std::string groupInfo = row.Text(kRowGroupInfo);
        const std::string satzart = row.Text(kRowSatzart);
        BOOL bNewPackage = FALSE;
        BOOL bNewMessage = FALSE;
        UpdateChangeState(package, message, row.Key(kRowDienstnehmerNr), row.Key(kRowKassaDGKontoNr),
                          row.Flag(kRowGFAndJaehrlich), bJAGB, groupInfo, row.Date(kRowMonat), bNewPackage,
                          bNewMessage);
        if (bNewPackage)
            packageReference = FormatSafe("%sPaket%s_%s_%ld_%s", pszStorno, bJAGB ? "-GfJ" : "", stampText.c_str(),
                                          static_cast<long>(std::labs(nCounter)), row.Text(kRowKassaNrExp).c_str());
        if (bNewMessage) {
            collected.clear();
            --nCounter;
            messageReference = FormatSafe("%smBGM_%s_%s_%ld", pszStorno, groupInfo.c_str(), stampText.c_str(),
                                          static_cast<long>(std::labs(nCounter)));
        }
        CMBGMMonthLines& monthLines = counts[{row.Key(kRowDienstnehmerNr), row.Text(kRowMonat)}];
        monthLines.monat = row.Date(kRowMonat);
        ++monthLines.nAnzahl;
        const BOOL bDN = satzart == "DN";
        if (bDN)
            collected.push_back(row.Text(kRowVerrechnungsgrundlage));

        BOOL bWrittenDN = FALSE;
        if (!bDN || bNewPackage || bNewMessage) {
            for (size_t i = 0; i < kLineColumnCount; ++i)
                CopyRowColumn(lineFields[i], row, i);
            SchreibeZahl(&line, "mBGMPaketNr", nCounter - 1);
            SchreibeText(&line, "Paketreferenzwert", packageReference);
            SchreibeText(&line, "mBGMReferenz", messageReference);
            SchreibeFlag(&line, "GeringfJaehrlich", bJAGB);
            const size_t nAdded = lines.Add();
            if (bDN) {
                nMessageDNRow = nAdded;
                bWrittenDN = TRUE;
            }
        }
        // A further employee row of the message merges its base into the
        // message's employee row.
        if (bDN && !bWrittenDN) {
            const std::string merged = MergeVerrechnungsgrundlage(collected);
            if (!merged.empty())
                lines.Value(nMessageDNRow, kLineVerrechnungsgrundlage) = CDaoValue(merged);
        }
        if (!rows.MoveNext())
            return Fail();
    }
    if (!lines.Write())
        return Fail();
    return TRUE;
}

// ---- step 3: the number of unreported lines per employee and month ------------------------

namespace {

// The keys of every employee, in ascending order (one column of a
// snapshot: the employee record's table walk would load each row whole).
BOOL EmployeeKeys(CDBDatabase* pDatabase, std::vector<LONG>& keys)
{
    const char* pszSql = "SELECT DienstnehmerNr FROM Dienstnehmer ORDER BY DienstnehmerNr";
    try {
        CDaoRecordset rows(pDatabase);
        rows.Open(dbOpenSnapshot, pszSql);
        for (; !rows.IsEOF(); rows.MoveNext())
            keys.push_back(static_cast<LONG>(rows.GetFieldValue(0).AsInt64()));
    } catch (const CDaoException& e) {
        CDBDatabase::ReportDaoException(e, pszSql);
        return FALSE;
    }
    return TRUE;
}

}  // namespace

BOOL CollectUnreportedMBGMCounts(CDBDatabase* pDatabase, CType* pPeriod, const CMBGMLineCounts& lineCounts)
{
    if (!pDatabase)
        return FALSE;
    const auto Fail = [pDatabase] {
        pDatabase->Rollback();
        return FALSE;
    };
    const auto* pPeriodDate = dynamic_cast<const CBaseDate*>(pPeriod);
    if (!pPeriodDate)
        return Fail();
    const CDateTime period = pPeriodDate->GetValue();
    CMbgmRowBatch counts(kTableUngemeldeteTmp, pDatabase, {"DienstnehmerNr", "Monat", "Anzahl"});
    std::vector<LONG> employees;
    if (!EmptyWorkTable(pDatabase, kTableUngemeldeteTmp) || !EmployeeKeys(pDatabase, employees))
        return Fail();
    CDBData& row = counts.Fields();
    const auto Add = [&counts, &row](LONG nDienstnehmerNr, const CDateTime& monat, LONG nAnzahl) {
        SchreibeZahl(&row, "DienstnehmerNr", nDienstnehmerNr);
        SchreibeDatum(&row, "Monat", monat);
        SchreibeZahl(&row, "Anzahl", nAnzahl);
        counts.Add();
    };
    // Employee by employee, each month with lines (an empty month counts as
    // the period), then the period with 0 unless it had lines.
    auto it = lineCounts.begin();
    for (const LONG nDienstnehmerNr : employees) {
        while (it != lineCounts.end() && it->first.first < nDienstnehmerNr)
            ++it;
        BOOL bPeriodSeen = FALSE;
        for (; it != lineCounts.end() && it->first.first == nDienstnehmerNr; ++it) {
            const CDateTime monat = IsSet(it->second.monat) ? it->second.monat : period;
            if (monat == period) {
                // An empty month and the period in one employee's lines: one row.
                if (bPeriodSeen)
                    continue;
                bPeriodSeen = TRUE;
            }
            Add(nDienstnehmerNr, monat, it->second.nAnzahl);
        }
        if (!bPeriodSeen)
            Add(nDienstnehmerNr, period, 0);
    }
    if (!counts.Write())
        return Fail();
    return TRUE;
}

// ---- step 4: the lines of earlier messages ------------------------------------------------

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

}  // namespace

std::string MBGMStornoKind(const std::string& kind, BOOL bGroupInfo)
{
    for (const CStornoKind& row : kStornoKinds)
        if (kind == row.pszKind && (row.bGroupInfo || !bGroupInfo))
            return row.pszStorno;
    return kind;
}

BOOL CollectPreviousMBGMData(CDBDatabase* pDatabase, UINT nParams, CType** ppParams, CProgressGuard& guard,
                             BOOL bCorrection, BOOL bStorno)
{
    if (!pDatabase)
        return FALSE;
    CDBData lines(kQueryExpandTmp, pDatabase);
    for (UINT i = 0; i < nParams; ++i)
        SetQueryParam(&lines, ppParams[i], static_cast<int>(i));
    guard.SetStatusText("Daten der bisherigen mBGM ermitteln ...");
    CMbgmRowBatch expand(kTableExpandTmp, pDatabase,
                         {"AbrechnungNr", "AbrmBGMZeileNr", "DienstnehmerNr", "Monat", "GroupInfoOrig", "GroupInfo",
                          "Satzart", "Storno"});
    const auto Fail = [pDatabase] {
        pDatabase->Rollback();
        return FALSE;
    };
    if (!EmptyWorkTable(pDatabase, kTableExpandTmp) || !lines.Open() || !lines.MoveFirst())
        return Fail();
    const BOOL bAsStorno = bCorrection || bStorno;
    CDBData& row = expand.Fields();
    while (!lines.IsEOF()) {
        SchreibeZahl(&row, "AbrechnungNr", ReadKey(&lines, "AbrechnungNr"));
        SchreibeZahl(&row, "AbrmBGMZeileNr", ReadKey(&lines, "AbrmBGMZeileNr"));
        SchreibeZahl(&row, "DienstnehmerNr", ReadKey(&lines, "DienstnehmerNr"));
        SchreibeDatum(&row, "Monat", ReadDate(&lines, "Monat"));
        const std::string group = ReadText(&lines, "GroupInfo");
        const std::string kind = ReadText(&lines, "Satzart");
        SchreibeText(&row, "GroupInfoOrig", group);
        SchreibeText(&row, "GroupInfo", bAsStorno ? MBGMStornoKind(group, TRUE) : group);
        SchreibeText(&row, "Satzart", bAsStorno ? MBGMStornoKind(kind, FALSE) : kind);
        SchreibeFlag(&row, "Storno", bAsStorno);
        expand.Add();
        if (!lines.MoveNext())
            return Fail();
    }
    if (!expand.Write())
        return Fail();
    return TRUE;
}
