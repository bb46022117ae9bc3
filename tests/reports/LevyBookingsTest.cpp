// The employer levies of a month as booking rows: a month paid by the
// automatic payroll books per establishment and municipality exactly the
// levies of the stored records' bases, and the split keeps every cent: the
// rounding remainder goes to the record with the largest share, the last
// establishment of a municipality gets what is left of the municipality's
// tax, and retro-calculations of earlier months add their difference.
#include "calc/LohnCalcAbgaben.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "payroll/AutoAbrechnung.h"
#include "payroll/BetriebsAbgaben.h"
#include "platform/dao/DaoRecordset.h"
#include "reports/fields/VoucherTables.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/reports/ReportText.h"
#include "tests/support/RecordSeed.h"

#include <map>

namespace {

class LevyBookingsTest : public MainViewTest {
protected:
    // Three employees paid by the automatic payroll in March 2026; their
    // record keys in the order of the keys.
    void PayMarch()
    {
        const TRecordValues liable = {{"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}};
        std::vector<LONG> selection;
        for (const char* nr : {"1", "2", "3"})
            selection.push_back(-(SeedEmployee(nr, liable) + 1));
        SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
        ui.AnswerNextMessageBox(IDYES);
        ASSERT_TRUE(AbrechnenAlle(selection)) << Messages();
        CDaoRecordset rs(&Db());
        rs.Open(dbOpenSnapshot, "SELECT AbrechnungNr FROM Abrechnung ORDER BY AbrechnungNr");
        for (; !rs.IsEOF(); rs.MoveNext())
            m_records.push_back(N(rs.GetFieldValue(0).AsInt64()));
        rs.Close();
        ASSERT_EQ(m_records.size(), 3u);
    }
    std::vector<std::string> m_records;

    LONG Gemeinde(const std::string& name, int bundesland = LohnCalcTest::BUNDESLAND_TIROL)
    {
        return InsertRecord(Db(), DBID_GEMEINDE,
                            {{"Bezeichnung", name}, {"PLZ", "6060"}, {"Bundesland", N(bundesland)}});
    }

    // Fills the work table for the month inside a transaction of its own.
    void Fill(const CDateTime& month)
    {
        ASSERT_TRUE(Db().BeginTrans());
        const BOOL bFilled = FillLevyBookings(&Db(), month);
        ASSERT_TRUE(Db().CommitTrans());
        ASSERT_TRUE(bFilled) << Messages();
    }

    LONGLONG Sum(const std::string& where)
    {
        const std::string v = Value("SELECT SUM(Betrag) FROM BuchungsbelegTmp WHERE " + where);
        return v.empty() ? 0 : std::stoll(v);
    }

    std::string Rows(const std::string& sql) { return QueryRows(Db(), sql); }
};

// March 2026 as the automatic payroll stored it, the three employees in two
// establishments and two municipalities, one of them liable to U-Bahn tax:
// each establishment books the DB and DZ of its stored bases, each
// establishment and municipality 3 % of its bases, and the rows balance.
TEST_F(LevyBookingsTest, APaidMonthBooksTheLeviesOfTheStoredRecordsToTheCent)
{
    PayMarch();
    const LONG wien = Gemeinde("Wien", LohnCalcTest::BUNDESLAND_WIEN);
    const LONG filiale = InsertRecord(Db(), DBID_BETRIEB, {{"Bezeichnung", "Filiale Wien"}, {"GemeindeNr", N(wien)}});
    Sql("UPDATE Abrechnung SET BetriebNr = " + N(filiale) + ", GemeindeArbeitsstaetteNr = " + N(wien) +
        ", UBahnSt = -1, WochenUBahnSt = 4 WHERE AbrechnungNr = " + m_records[2]);
    Sql("UPDATE Abrechnung SET BMGLDB = BMGLDB + 1, BMGLDZ = BMGLDZ + 7, BMGLKommSt = BMGLKommSt + 17 WHERE "
        "AbrechnungNr = " +
        m_records[1]);
    Fill(CDateTime(2026, 3, 1));

    const CDateTime march(2026, 3, 1);
    const LONGLONG total = std::stoll(Value("SELECT SUM(BMGLDB) FROM Abrechnung"));
    const LONGLONG totalDZ = std::stoll(Value("SELECT SUM(BMGLDZ) FROM Abrechnung"));
    const LONGLONG totalK = std::stoll(Value("SELECT SUM(BMGLKommSt) FROM Abrechnung"));
    int establishments = 0;
    CDaoRecordset rs(&Db());
    rs.Open(dbOpenSnapshot, "SELECT A.BetriebNr, A.GemeindeArbeitsstaetteNr, SUM(A.BMGLDB), SUM(A.BMGLDZ), "
                            "SUM(A.BMGLKommSt), MIN(G.Bundesland) FROM (Abrechnung AS A INNER JOIN Betrieb AS B ON "
                            "A.BetriebNr = B.BetriebNr) INNER JOIN Gemeinde AS G ON B.GemeindeNr = G.GemeindeNr "
                            "GROUP BY A.BetriebNr, A.GemeindeArbeitsstaetteNr");
    for (; !rs.IsEOF(); rs.MoveNext(), ++establishments) {
        const std::string b = rs.GetFieldValue(0).AsText();
        const std::string g = rs.GetFieldValue(1).AsText();
        const LONGLONG db = CalcDBMitFreibetrag(rs.GetFieldValue(2).AsInt64(), total, march, FALSE);
        const LONGLONG dz = CalcDZMitFreibetrag(rs.GetFieldValue(3).AsInt64(), totalDZ,
                                                static_cast<int>(rs.GetFieldValue(5).AsInt64()), march, FALSE);
        const LONGLONG kommSt = (rs.GetFieldValue(4).AsInt64() * 3 + 50) / 100;
        ASSERT_GT(db, 0);
        EXPECT_EQ(Sum("Typ = 0 AND BetriebNr = " + b), db) << b;
        EXPECT_EQ(Sum("Typ = 4 AND BetriebNr = " + b), -db) << b;
        EXPECT_EQ(Sum("Typ = 1 AND BetriebNr = " + b), dz) << b;
        EXPECT_EQ(Sum("Typ = 5 AND BetriebNr = " + b), -dz) << b;
        EXPECT_EQ(Sum("Typ = 2 AND BetriebNr = " + b), kommSt) << b;
        EXPECT_EQ(Sum("Typ = 6 AND BetriebNr = " + b + " AND GemeindeArbeitsstaetteNr = " + g), -kommSt) << b;
    }
    rs.Close();
    EXPECT_EQ(establishments, 2);
    EXPECT_GT(totalK, 0);
    EXPECT_EQ(Sum("1 = 1"), 0);
    // Four weeks of U-Bahn tax at 2,00 for the Vienna record only.
    EXPECT_EQ(Rows("SELECT AbrechnungNr, Betrag FROM BuchungsbelegTmp WHERE Typ = 3 ORDER BY AbrechnungNr"),
              m_records[0] + "|0 " + m_records[1] + "|0 " + m_records[2] + "|800 ");
    EXPECT_EQ(Rows("SELECT BetriebNr, GemeindeArbeitsstaetteNr, Betrag FROM BuchungsbelegTmp WHERE Typ = 7 AND "
                   "Betrag <> 0"),
              N(filiale) + "|" + N(wien) + "|-800 ");
    // The record rows carry no municipality, the total rows no record.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BuchungsbelegTmp WHERE (Typ <= 3 AND GemeindeArbeitsstaetteNr IS NOT "
                    "NULL) OR (Typ >= 4 AND AbrechnungNr <> 0)"),
              "0");

    // A month without records leaves the table empty.
    Fill(CDateTime(2026, 5, 1));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BuchungsbelegTmp"), "0");
}

// The split of one establishment's levies over its records, with bases set
// on the three stored records of March: where the rounding remainder goes,
// and how two establishments share the tax of one municipality.
TEST_F(LevyBookingsTest, TheRoundingRemainderGoesToTheLargestShareAndTheMunicipalityKeepsItsTax)
{
    PayMarch();
    const LONG hall = Gemeinde("Hall in Tirol");
    const std::string betrieb = Value("SELECT BetriebNr FROM Abrechnung WHERE AbrechnungNr = " + m_records[0]);
    const LONG zweiter =
        InsertRecord(Db(), DBID_BETRIEB,
                     {{"Bezeichnung", "Zweigstelle"},
                      {"GemeindeNr", Value("SELECT GemeindeNr FROM Betrieb WHERE BetriebNr = " + betrieb)}});
    const CDateTime march(2026, 3, 1);
    const auto Bases = [this](const std::vector<std::string>& db, const std::vector<std::string>& kommSt) {
        for (size_t i = 0; i < 3; ++i)
            Sql("UPDATE Abrechnung SET BMGLDB = " + db[i] + ", BMGLDZ = " + db[i] + ", BMGLKommSt = " + kommSt[i] +
                " WHERE AbrechnungNr = " + m_records[i]);
    };

    // Three equal bases: equal shares, the remainder to the first record.
    Bases({"90010", "90010", "90010"}, {"90010", "90010", "90010"});
    Fill(march);
    const LONGLONG db = CalcDBMitFreibetrag(270030, 270030, march, FALSE);
    const LONGLONG share = (db + 1) / 3;
    ASSERT_NE(db, 3 * share);
    EXPECT_EQ(Rows("SELECT AbrechnungNr, Betrag FROM BuchungsbelegTmp WHERE Typ = 0 OR Typ = 4 ORDER BY ListeNr"),
              m_records[0] + "|" + N(share) + " " + m_records[1] + "|" + N(share) + " " + m_records[0] + "|" +
                  N(db - 3 * share) + " " + m_records[2] + "|" + N(share) + " 0|" + N(-db) + " ");

    // The largest share takes the remainder; with no positive share the
    // last record of the establishment takes the (zero) remainder.
    Bases({"100000", "170020", "0"}, {"0", "0", "0"});
    Fill(march);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BuchungsbelegTmp WHERE Typ = 0 AND AbrechnungNr = " + m_records[1]), "2");
    EXPECT_EQ(Rows("SELECT AbrechnungNr, Betrag FROM BuchungsbelegTmp WHERE Typ = 2 ORDER BY ListeNr"),
              m_records[0] + "|0 " + m_records[1] + "|0 " + m_records[2] + "|0 " + m_records[2] + "|0 ");

    // One municipality, two establishments: 100,50 + 100,50 at 3 % is 6,03,
    // not 3,02 + 3,02; the second establishment in key order owes 3,01. The
    // third record keeps the company above the allowance.
    Sql("UPDATE Abrechnung SET GemeindeArbeitsstaetteNr = " + N(hall) + " WHERE AbrechnungNr IN (" + m_records[0] +
        ", " + m_records[1] + ")");
    Sql("UPDATE Abrechnung SET BetriebNr = " + N(zweiter) + " WHERE AbrechnungNr = " + m_records[1]);
    Bases({"10050", "10050", "300000"}, {"10050", "10050", "300000"});
    Fill(march);
    EXPECT_EQ(Rows("SELECT BetriebNr, Betrag FROM BuchungsbelegTmp WHERE Typ = 6 AND GemeindeArbeitsstaetteNr = " +
                   N(hall) + " ORDER BY BetriebNr"),
              betrieb + "|-302 " + N(zweiter) + "|-301 ");
    EXPECT_EQ(Sum("Typ = 2 AND AbrechnungNr = " + m_records[1]), 301);
    EXPECT_EQ(Sum("1 = 1"), 0);
}

// A retro-calculation made in April for February: the difference of
// February's levies is booked in April on top of April's own, split over the
// retro bases (the new record's minus the replaced one's); in January no
// earlier month is compared.
TEST_F(LevyBookingsTest, ARetroCalculationBooksTheDifferenceOfTheEarlierMonth)
{
    PayMarch();
    const std::string alt = m_records[0];
    Sql("UPDATE Abrechnung SET Monat = '2026-02-01' WHERE AbrechnungNr = " + alt);
    Sql("UPDATE Abrechnung SET Monat = '2026-04-01' WHERE AbrechnungNr <> " + alt);
    const std::string columns = Value("SELECT GROUP_CONCAT(name, ', ') FROM pragma_table_info('Abrechnung') WHERE "
                                      "name <> 'AbrechnungNr'");
    std::string values = columns;
    const auto Replace = [&values](const std::string& column, const std::string& value) {
        const size_t at = (", " + values + ", ").find(", " + column + ", ");
        ASSERT_NE(at, std::string::npos) << column;
        values.replace(at, column.size(), value);
    };
    Replace("AufrollungAbrechnungNr", alt);
    Replace("AufrollungMonat", "'2026-04-01'");
    Replace("BMGLDB", "BMGLDB + 100000");
    Replace("BMGLDZ", "BMGLDZ + 100000");
    Replace("BMGLKommSt", "BMGLKommSt + 100000");
    Sql("INSERT INTO Abrechnung (" + columns + ") SELECT " + values + " FROM Abrechnung WHERE AbrechnungNr = " + alt);
    const std::string neu = Value("SELECT MAX(AbrechnungNr) FROM Abrechnung");
    Sql("UPDATE Abrechnung SET AufgerolltMonat = '2026-04-01' WHERE AbrechnungNr = " + alt);

    const CDateTime april(2026, 4, 1);
    const CDateTime february(2026, 2, 1);
    const LONGLONG base = std::stoll(Value("SELECT BMGLDB FROM Abrechnung WHERE AbrechnungNr = " + alt));
    const LONGLONG retroDB = CalcDBMitFreibetrag(base + 100000, base + 100000, february, FALSE) -
                             CalcDBMitFreibetrag(base, base, february, FALSE);
    const LONGLONG retroK = ((base + 100000) * 3 + 50) / 100 - (base * 3 + 50) / 100;
    const LONG gemeinde =
        std::stol(Value("SELECT GemeindeArbeitsstaetteNr FROM Abrechnung WHERE AbrechnungNr = " + alt));
    LONGLONG value1 = -1, value2 = -1;
    ASSERT_TRUE(CalcRetroLevyDifference(Db(), FALSE, -1, gemeinde, april, -1, value1, &value2));
    EXPECT_EQ(value1, retroK);
    EXPECT_EQ(value2, 0);

    Fill(april);
    const LONGLONG aprilBase = std::stoll(Value("SELECT SUM(BMGLDB) FROM Abrechnung WHERE Monat = '2026-04-01' AND "
                                                "AufrollungAbrechnungNr IS NULL"));
    const LONGLONG aprilDB = CalcDBMitFreibetrag(aprilBase, aprilBase, april, FALSE);
    EXPECT_EQ(Sum("Typ = 4"), -(aprilDB + retroDB));
    EXPECT_EQ(Sum("Typ = 0"), aprilDB + retroDB);
    // The replaced record's retro share: its bases negated over the sum of
    // the retro bases (the new record's, which takes the remainder, less
    // the replaced one's).
    EXPECT_EQ(Sum("Typ = 0 AND AbrechnungNr = " + alt), (retroDB * -base * 2 - 100000) / 200000);
    const LONGLONG aprilK = std::stoll(Value("SELECT SUM(BMGLKommSt) FROM Abrechnung WHERE Monat = '2026-04-01' AND "
                                             "AufrollungAbrechnungNr IS NULL"));
    EXPECT_EQ(Sum("Typ = 2"), (aprilK * 3 + 50) / 100 + retroK);
    EXPECT_EQ(Sum("1 = 1"), 0);

    // Settled in January, nothing of the year lies before.
    Sql("UPDATE Abrechnung SET AufrollungMonat = '2026-01-01' WHERE AbrechnungNr = " + neu);
    ASSERT_TRUE(CalcRetroLevyDifference(Db(), TRUE, -1, -1, CDateTime(2026, 1, 1), 0, value1, &value2));
    EXPECT_EQ(value1, 0);
    EXPECT_EQ(value2, 0);
}

}  // namespace
