// The grouping of a year's payroll records into wage-slip periods, the keys
// of their social-insurance parts and the family-bonus rows of the year.
#include "reports/sv/Lohnzettel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CDateTime D(int day, int month, int year)
{
    return CDateTime(year, month, day);
}

std::string Text(const CDateTime& d)
{
    return d.IsEmpty() ? "-"
                       : std::to_string(d.m_nDay) + "." + std::to_string(d.m_nMonth) + "." + std::to_string(d.m_nYear);
}

// One payroll record of employee 1 (unless given), employment e, month m.
CLohnzettelRecord Record(LONG employment, int month, CDateTime entry, CDateTime exit = {}, CDateTime pay = {},
                         LONG employee = 1, BOOL bMarginal = FALSE, int year = 2026)
{
    CLohnzettelRecord r;
    r.nDienstnehmerNr = employee;
    r.nEinAustrittNr = employment;
    r.nAbrechnungNr = employment * 100 + month;
    r.eintritt = entry;
    r.austritt = exit;
    r.entgeltAnspruch = pay.IsEmpty() ? exit : pay;
    r.monat = D(1, month, year);
    r.nKassaDGKontoNr = 7;
    r.bGeringfuegig = bMarginal;
    r.nSVGruppe = bMarginal ? 64 : 1;
    return r;
}

// The work rows of the records, grouped for the year.
std::vector<CLohnzettelGruppenRow> Group(const std::vector<CLohnzettelRecord>& records, int year = 2026,
                                         BOOL bFrom2017 = TRUE)
{
    std::vector<CLohnzettelGruppenRow> rows;
    CLohnzettelGrouping grouping(year, bFrom2017, [&rows](const CLohnzettelGruppenRow& row) {
        rows.push_back(row);
        return TRUE;
    });
    for (const CLohnzettelRecord& r : records)
        EXPECT_TRUE(grouping.Add(r));
    EXPECT_TRUE(grouping.Finish());
    return rows;
}

// The slips of the rows: first employment, period and SV end, one a slip.
std::vector<std::string> Slips(const std::vector<CLohnzettelGruppenRow>& rows)
{
    std::vector<std::string> slips;
    for (const CLohnzettelGruppenRow& row : rows) {
        const std::string slip = std::to_string(row.nFirstEinAustrittNr) + " " + Text(row.firstEintritt) + "-" +
                                 Text(row.lastAustritt) + " SV " + Text(row.bisSV) + (row.bUEL ? " UEL" : "");
        if (slips.empty() || slips.back() != slip)
            slips.push_back(slip);
    }
    return slips;
}

TEST(LohnzettelGroupingTest, ConsecutiveEmploymentsShareASlipAndAWholeMonthBetweenStartsANewOne)
{
    const struct {
        const char* name;
        std::vector<CLohnzettelRecord> records;
        std::vector<std::string> slips;
    } cases[] = {
        {"re-entry in the month after the exit",
         {Record(1, 5, D(1, 1, 2020), D(15, 5, 2026)), Record(2, 6, D(1, 6, 2026))},
         {"1 1.1.2020-- SV -"}},
        {"a whole month between",
         {Record(1, 5, D(1, 1, 2020), D(31, 5, 2026)), Record(2, 7, D(1, 7, 2026))},
         {"1 1.1.2020-31.5.2026 SV 31.5.2026", "2 1.7.2026-- SV -"}},
        {"an open employment and a second one in the same year",
         {Record(1, 1, D(1, 1, 2020)), Record(2, 9, D(1, 9, 2026))},
         {"1 1.1.2020-- SV -"}},
        {"another employee",
         {Record(1, 1, D(1, 1, 2020)), Record(2, 1, D(1, 1, 2021), {}, {}, 2)},
         {"1 1.1.2020-- SV -", "2 1.1.2021-- SV -"}},
        // Holiday compensation of an exit in December paid until February:
        // the slip of the payroll year runs on 1 January only.
        {"pay entitlement into the payroll year",
         {Record(1, 2, D(1, 1, 2020), D(31, 12, 2025), D(28, 2, 2026))},
         {"1 1.1.2026-1.1.2026 SV 28.2.2026 UEL"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Slips(Group(c.records)), c.slips);
    }
    // The slip of the exit year ends its social-insurance period on 31 December.
    EXPECT_EQ(Slips(Group({Record(1, 12, D(1, 1, 2020), D(31, 12, 2025), D(28, 2, 2026), 1, FALSE, 2025)}, 2025)),
              std::vector<std::string>{"1 1.1.2020-31.12.2025 SV 31.12.2025"});
}

TEST(LohnzettelGroupingTest, TheRowsOfASlipCarryItsLatestRecordItsKeysAndTheirMonths)
{
    const auto rows = Group({Record(1, 1, D(1, 1, 2020), D(15, 3, 2026)), Record(1, 3, D(1, 1, 2020), D(15, 3, 2026)),
                             Record(2, 4, D(1, 4, 2026), {}, {}, 1, TRUE)});
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows)
        EXPECT_EQ(row.nMaxAbrechnungNr, 204);  // the latest employment's highest record
    EXPECT_EQ(rows[0].nBVMaxMonat, 102);
    EXPECT_EQ(rows[1].nBVMaxMonat, 302);
    EXPECT_EQ(rows[2].nBVMaxMonat, 401);
    // A normal and a marginal part: keys 0 and 1 in order of appearance,
    // the marginal one in a marginal group.
    EXPECT_EQ(rows[0].nGroupKeySV, 0);
    EXPECT_EQ(rows[2].nGroupKeySV, 1);
    EXPECT_TRUE(rows[2].bGeringfuegigKuerzer);
    // Before 2017 every part has the key 0 and no marginal group.
    const auto old =
        Group({Record(1, 1, D(1, 1, 2010)), Record(1, 2, D(1, 1, 2010), {}, {}, 1, TRUE, 2016)}, 2016, FALSE);
    ASSERT_EQ(old.size(), 2u);
    EXPECT_EQ(old[1].nGroupKeySV, 0);
    EXPECT_FALSE(old[1].bGeringfuegigKuerzer);
}

TEST(LohnzettelGroupingTest, TheSocialInsuranceKeysSplitByAccountMarginalGroupAndCasualWork)
{
    std::vector<CSVKey> keys;
    EXPECT_EQ(GetLohnzettelGroupKeySV(keys, 7, FALSE, FALSE, FALSE, TRUE), 0);
    EXPECT_EQ(GetLohnzettelGroupKeySV(keys, 7, TRUE, TRUE, FALSE, TRUE), 1);
    EXPECT_EQ(GetLohnzettelGroupKeySV(keys, 8, FALSE, FALSE, FALSE, TRUE), 2);
    EXPECT_EQ(GetLohnzettelGroupKeySV(keys, 7, FALSE, FALSE, TRUE, TRUE), 3);
    EXPECT_EQ(GetLohnzettelGroupKeySV(keys, 7, TRUE, TRUE, FALSE, TRUE), 1);
    std::vector<CSVKey> old;
    EXPECT_EQ(GetLohnzettelGroupKeySV(old, 7, FALSE, FALSE, FALSE, FALSE), 0);
    EXPECT_EQ(GetLohnzettelGroupKeySV(old, 7, TRUE, FALSE, FALSE, FALSE), 0);
    EXPECT_EQ(old.size(), 2u);
}

TEST(LohnzettelGroupingTest, FamilyBonusRowsAreNumberedPerChildAndCarryTheLastCountry)
{
    const auto Period = [](LONG child, LONG type, LONG country, CDateTime ab, CDateTime bis = {},
                           BOOL bZuschuss = FALSE) {
        CFamilienbonusPeriod p;
        p.nDienstnehmerNr = 1;
        p.nAngehoerigerNr = child;
        p.nBonustyp = type;
        p.nWohnsitzstaat = country;
        p.aenderungAb = ab;
        p.aenderungBis = bis;
        p.bFamilienbeihilfeBezieher = TRUE;
        p.bZuschussKB = bZuschuss;
        return p;
    };
    // Child 10 lives in Austria, Germany, Austria; child 20 has no bonus;
    // child 30 has the childcare allowance and a repeated row.
    const auto rows =
        NumberFamilienbonusRows({Period(10, 1, 1, D(1, 1, 2020), D(31, 3, 2026)),
                                 Period(10, 1, 2, D(1, 4, 2026), D(30, 6, 2026)), Period(10, 1, 1, D(1, 7, 2026)),
                                 Period(20, 0, 1, D(1, 1, 2019)), Period(30, 2, 1, D(1, 1, 2026), {}, TRUE),
                                 Period(30, 2, 1, D(1, 5, 2026))},
                                2026);
    ASSERT_EQ(rows.size(), 5u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].nFamBonKindNummer, 1);
        EXPECT_EQ(rows[i].nWohnsitzstaat, 1);
        EXPECT_TRUE(rows[i].bWohnsitzstaatWechsel);
    }
    EXPECT_EQ(Text(rows[0].ab), "1.1.2026");
    EXPECT_EQ(Text(rows[0].bis), "31.3.2026");
    EXPECT_EQ(Text(rows[2].bis), "31.12.2026");
    EXPECT_EQ(rows[3].nFamBonKindNummer, 2);  // no bonus, but a child
    EXPECT_EQ(rows[3].nBonustyp, 0);
    EXPECT_EQ(rows[4].nFamBonKindNummer, 3);
    EXPECT_FALSE(rows[4].bWohnsitzstaatWechsel);
    for (const auto& row : rows) {
        EXPECT_EQ(row.nFamBonKindAnzahl, 3);
        EXPECT_EQ(row.nZuschussKBAnzahl, 1);
        EXPECT_TRUE(row.bFamBeih);
        EXPECT_FALSE(row.bFamBeihPartner);
    }
}

}  // namespace
