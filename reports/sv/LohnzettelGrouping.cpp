// The grouping of a year's payroll records into wage-slip periods and the
// numbering of the family-bonus rows of the year: pure steps of the
// wage-slip preparation, fed and written by the run (LohnzettelRun.cpp).
#include "reports/sv/Lohnzettel.h"

#include "calc/BerDaten.h"

#include <algorithm>
#include <map>

namespace {

// Splits payroll records into periods of continuous employment and numbers the family-bonus rows
// of a year, without touching the database itself. Add buffers records and compares each one only
// with the group in hand, so an employee's records must arrive together and in order of
// employment. A record that doesn't continue the group makes WriteGroup hand the buffered rows to
// the writer; Finish must follow the last Add to do the same for the final group. Records of
// stored slips skip the grouping but share the key numbering.
CDateTime FirstOfMonthLohnzettelGrouping(const CDateTime& date)
{
    return CDateTime(date.m_nYear, date.m_nMonth, 1);
}

// December is handled apart, so that the month never becomes 13.
CDateTime NextMonth(const CDateTime& date)
{
    return date.m_nMonth == 12 ? CDateTime(date.m_nYear + 1, 1, 1) : CDateTime(date.m_nYear, date.m_nMonth + 1, 1);
}

BOOL IsMarginalGroup(LONG nSVGruppe)
{
    return nSVGruppe != EMPTY_LONG && IsGeringfuegigGruppe(nSVGruppe, FALSE, 0);
}

}  // namespace

// Returns the key of a known combination or appends a new one. With bFrom2017 a new key is the
// highest plus one, starting at 0: after 0 and 1 comes 2. Without it the last two flags are
// ignored in the comparison and every new key is 0. The caller decides how far the numbering
// reaches by clearing the list.
LONG GetLohnzettelGroupKeySV(std::vector<CSVKey>& keys, LONG nKassaDGKontoNr, BOOL bGeringfuegig,
                             BOOL bGeringfuegigKuerzer, BOOL bFallweise, BOOL bFrom2017)
{
    const auto found = std::find_if(keys.begin(), keys.end(), [&](const CSVKey& key) {
        // The negations compare truth values, so a flag of 1 equals one of -1.
        return key.nKassaDGKontoNr == nKassaDGKontoNr && !key.bGeringfuegig == !bGeringfuegig &&
               (!bFrom2017 || (!key.bGeringfuegigKuerzer == !bGeringfuegigKuerzer && !key.bFallweise == !bFallweise));
    });
    if (found != keys.end())
        return found->nKey;
    CSVKey key{0, nKassaDGKontoNr, bGeringfuegig, bGeringfuegigKuerzer, bFallweise};
    if (bFrom2017)
        for (const CSVKey& other : keys)
            key.nKey = std::max(key.nKey, other.nKey + 1);
    keys.push_back(key);
    return key.nKey;
}

// The month weighs more than the flag: March gives 301 with the flag and 302 without, April 401 or
// 402.
LONG BVMaxMonat(const CDateTime& monat, BOOL bGeringfuegig)
{
    return 100 * static_cast<LONG>(monat.m_nMonth) + (bGeringfuegig ? 1 : 2);
}

// ---- the grouping -------------------------------------------------------------------------------

CLohnzettelGrouping::CLohnzettelGrouping(int nYear, BOOL bFrom2017, Writer writer)
    : m_nYear(nYear), m_bFrom2017(bFrom2017), m_writer(std::move(writer))
{
}

// The same employee, entering no later than the month after the group's
// last exit (no exit: the month after the end of the year).
BOOL CLohnzettelGrouping::Continues(const CLohnzettelRecord& record) const
{
    if (m_rows.empty() || record.nDienstnehmerNr != m_nDienstnehmerNr)
        return FALSE;
    const CDateTime lastExit = m_lastAustritt.IsEmpty() ? CDateTime(m_nYear, 12, 31) : m_lastAustritt;
    // Only the month of entry counts. After an exit on 10 March the limit is 1 April, so an entry
    // on 28 April continues the group and one on 2 May starts another.
    return FirstOfMonthLohnzettelGrouping(record.eintritt) <= NextMonth(lastExit);
}

BOOL CLohnzettelGrouping::Add(const CLohnzettelRecord& record)
{
    if (!Continues(record)) {
        // The old group must go out before the fields below are replaced, because WriteGroup reads
        // them. For the very first record it finds no rows and succeeds.
        if (!WriteGroup())
            return FALSE;
        m_nDienstnehmerNr = record.nDienstnehmerNr;
        m_nFirstEinAustrittNr = record.nEinAustrittNr;
        m_firstEintritt = record.eintritt;
    }
    const BOOL bKuerzer = m_bFrom2017 && IsMarginalGroup(record.nSVGruppe);
    const BOOL bFallweise = m_bFrom2017 && record.bFallweise;
    const LONG nKey = GetLohnzettelGroupKeySV(m_keys, record.nKassaDGKontoNr, record.bGeringfuegig, bKuerzer,
                                              bFallweise, m_bFrom2017);
    m_rows.push_back({record.nEinAustrittNr, record.nAbrechnungNr, nKey, record.monat.m_nMonth, record.bGeringfuegig,
                      bKuerzer, bFallweise});
    // Each record overwrites both dates, so the last one added decides the end of the group, even
    // if its exit is empty.
    m_lastAustritt = record.austritt;
    m_lastEntgeltAnspruch = record.entgeltAnspruch;
    return TRUE;
}

BOOL CLohnzettelGrouping::Finish()
{
    return WriteGroup();
}

// Rows wait until here because the highest record number and the end dates are known only once the
// group is complete. If the writer fails, the rest is not written and the buffers are kept.
BOOL CLohnzettelGrouping::WriteGroup()
{
    if (m_rows.empty())
        return TRUE;
    // The latest employment's highest payroll record.
    LONG nMaxAbrechnungNr = EMPTY_LONG;
    LONG nRun = EMPTY_LONG;
    for (const CRow& row : m_rows) {
        // The maximum restarts with each employment. Rows (5, 40), (5, 42), (7, 41) give 41, not
        // 42.
        if (row.nEinAustrittNr != nRun) {
            nRun = row.nEinAustrittNr;
            nMaxAbrechnungNr = row.nAbrechnungNr;
        }
        nMaxAbrechnungNr = std::max(nMaxAbrechnungNr, row.nAbrechnungNr);
    }
    // The end of the social-insurance period, and the pay entitlement that
    // reaches into a later year than the exit.
    CLohnzettelGruppenRow out;
    out.nDienstnehmerNr = m_nDienstnehmerNr;
    out.nFirstEinAustrittNr = m_nFirstEinAustrittNr;
    out.firstEintritt = m_firstEintritt;
    out.lastAustritt = m_lastAustritt;
    const CDateTime& exit = m_lastAustritt;
    const CDateTime& end = m_lastEntgeltAnspruch;
    if (!end.IsEmpty()) {
        const int nExitYear = exit.IsEmpty() ? m_nYear : exit.m_nYear;
        // Take an exit in December 2020 with entitlement until January 2021. In payroll year 2020
        // bisSV is cut to 31 December 2020; in 2021 the period becomes 1 January 2021, bisSV keeps
        // the January date and bUEL is set.
        if (end.m_nYear <= nExitYear) {
            out.bisSV = end;
        } else if (m_nYear >= end.m_nYear) {
            out.firstEintritt = CDateTime(m_nYear, 1, 1);
            out.lastAustritt = CDateTime(m_nYear, 1, 1);
            out.bisSV = end;
            out.bUEL = TRUE;
        } else {
            out.bisSV = CDateTime(m_nYear, 12, 31);
        }
    }
    for (const CRow& row : m_rows) {
        out.nEinAustrittNr = row.nEinAustrittNr;
        out.nAbrechnungNr = row.nAbrechnungNr;
        out.nGroupKeySV = row.nGroupKeySV;
        out.bGeringfuegig = row.bGeringfuegig;
        out.bGeringfuegigKuerzer = row.bGeringfuegigKuerzer;
        out.bFallweise = row.bFallweise;
        // Must stay the same formula as BVMaxMonat, which fills this field for stored slips.
        out.nBVMaxMonat = 100 * row.nMonth + (row.bGeringfuegig ? 1 : 2);
        out.nMaxAbrechnungNr = nMaxAbrechnungNr;
        if (!m_writer(out))
            return FALSE;
    }
    m_rows.clear();
    // Keys start again at 0 for the next group.
    m_keys.clear();
    return TRUE;
}

// The period is copied as stored, not worked out again. The caller has to clear the keys when the
// employee changes.
CLohnzettelGruppenRow MakeStoredLohnzettelRow(const CLohnzettelRecord& record, std::vector<CSVKey>& keys,
                                              BOOL bFrom2017)
{
    CLohnzettelGruppenRow out;
    out.nDienstnehmerNr = record.nDienstnehmerNr;
    out.nFirstEinAustrittNr = record.nFirstEinAustrittNr;
    out.firstEintritt = record.von;
    out.lastAustritt = record.bis;
    out.bisSV = record.bisSV;
    out.bUEL = record.bUEL;
    out.nEinAustrittNr = record.nEinAustrittNr;
    out.nAbrechnungNr = record.nAbrechnungNr;
    out.nMeldungNr = record.nMeldungNr;
    out.nMaxAbrechnungNr = record.nMaxAbrechnungNr;
    out.bGeringfuegig = record.bGeringfuegig;
    out.bGeringfuegigKuerzer = bFrom2017 && IsMarginalGroup(record.nSVGruppe);
    out.bFallweise = bFrom2017 && record.bFallweise;
    out.nBVMaxMonat = BVMaxMonat(record.monat, record.bGeringfuegig);
    out.nGroupKeySV = GetLohnzettelGroupKeySV(keys, record.nKassaDGKontoNr, record.bGeringfuegig,
                                              out.bGeringfuegigKuerzer, out.bFallweise, bFrom2017);
    return out;
}

// ---- the family-bonus rows -----------------------------------------------------------------------

std::vector<CFamilienbonusJahrRow> NumberFamilienbonusRows(const std::vector<CFamilienbonusPeriod>& periods, int nYear)
{
    const CDateTime yearStart(nYear, 1, 1);
    const CDateTime yearEnd(nYear, 12, 31);
    std::vector<CFamilienbonusJahrRow> rows;
    const CFamilienbonusPeriod* pTaken = nullptr;
    for (const CFamilienbonusPeriod& period : periods) {
        // Only neighbouring periods are compared, so the input order matters. The first of a run
        // of equal ones supplies the dates and flags.
        if (pTaken && pTaken->nDienstnehmerNr == period.nDienstnehmerNr &&
            pTaken->nAngehoerigerNr == period.nAngehoerigerNr && pTaken->nBonustyp == period.nBonustyp &&
            pTaken->nWohnsitzstaat == period.nWohnsitzstaat)
            continue;
        pTaken = &period;
        CFamilienbonusJahrRow row;
        row.nDienstnehmerNr = period.nDienstnehmerNr;
        row.nAngehoerigerNr = period.nAngehoerigerNr;
        // Dates outside the year fall back to its limits: for 2020, a start in 2018 becomes 1
        // January 2020.
        row.ab = period.aenderungAb.m_nYear == nYear ? period.aenderungAb : yearStart;
        row.bis = !period.aenderungBis.IsEmpty() && period.aenderungBis.m_nYear == nYear ? period.aenderungBis
                                                                                         : yearEnd;
        row.nWohnsitzstaat = period.nWohnsitzstaat;
        row.nBonustyp = period.nBonustyp;
        row.bZuschussKB = period.bZuschussKB;
        row.bFamUnterhaltszahler = period.bUnterhaltspflicht;
        // Exactly one of the three flags ends up set.
        row.bFamBeih = !period.bUnterhaltspflicht && period.bFamilienbeihilfeBezieher;
        row.bFamBeihPartner = !period.bUnterhaltspflicht && !period.bFamilienbeihilfeBezieher;
        rows.push_back(row);
    }

    // Per employee: the children in order of first appearance, their count
    // and the count of those whose first row has the childcare allowance;
    // per child: its last country and whether it changed.
    for (size_t first = 0; first < rows.size();) {
        size_t end = first;
        while (end < rows.size() && rows[end].nDienstnehmerNr == rows[first].nDienstnehmerNr)
            ++end;
        std::map<LONG, LONG> numbers;
        std::map<LONG, LONG> lastCountry;
        std::map<LONG, LONG> countries;
        LONG nZuschuss = 0;
        for (size_t i = first; i < end; ++i) {
            CFamilienbonusJahrRow& row = rows[i];
            // A child already numbered keeps its number: children 7, 9, 7 get 1, 2, 1.
            const auto [it, bNew] = numbers.emplace(row.nAngehoerigerNr, static_cast<LONG>(numbers.size() + 1));
            row.nFamBonKindNummer = it->second;
            if (bNew) {
                nZuschuss += row.bZuschussKB ? 1 : 0;
                countries[row.nAngehoerigerNr] = 1;
            } else if (lastCountry[row.nAngehoerigerNr] != row.nWohnsitzstaat) {
                ++countries[row.nAngehoerigerNr];
            }
            lastCountry[row.nAngehoerigerNr] = row.nWohnsitzstaat;
        }
        // A second pass, since the totals need all rows of the employee and overwriting the
        // country earlier would hide changes from the comparison above.
        for (size_t i = first; i < end; ++i) {
            CFamilienbonusJahrRow& row = rows[i];
            row.nFamBonKindAnzahl = static_cast<LONG>(numbers.size());
            row.nZuschussKBAnzahl = nZuschuss;
            row.nWohnsitzstaat = lastCountry[row.nAngehoerigerNr];
            row.bWohnsitzstaatWechsel = countries[row.nAngehoerigerNr] > 1;
        }
        first = end;
    }
    return rows;
}
