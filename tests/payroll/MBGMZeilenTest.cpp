// The mBGM rows of a payroll record, written from a calculation result.
#include "payroll/MBGMZeilenBuilder.h"

#include "db/TypePtr.h"
#include "payroll/LiveRecordLookup.h"
#include "platform/dao/DaoRecordset.h"
#include "tests/payroll/PayrollTestDb.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Positions are numbered from 1 but stored from index 0, so nr 3 reaches Positionen[2]; nr must be
// at least 1. The reference points into r, which lets Setze assign through it.
TLohnCalcPosition& P(TLohnCalcResult& r, int nr)
{
    return r.Positionen[nr - 1];
}

// Nothing is calculated here, so callers pass figures that fit together. The rate is in hundredths
// of a percent: 300000 at 3752 gives 300000 * 3752 / 10000 = 112560. Without a code the position
// holds a null pointer.
void Setze(TLohnCalcResult& r, int nr, LONGLONG basis, LONG satz, LONGLONG betrag, const char* code = nullptr)
{
    P(r, nr) = {basis, satz, betrag, 1, code};
}

class MBGMZeilenTest : public PayrollDbTest {
protected:
    void SetUp() override
    {
        PayrollDbTest::SetUp();
        m_muster = SeedMusterAngestellter(m_seed);
        m_in.Dienstverh = 0;
    }

    // Each call makes another record for the same sample employee, so the cases of one test do not
    // mix their rows. werte sets fields of that record, for example an empty KassaDGKontoNr.
    LONG Abrechnung(const std::string& monat, const TWerte& werte = {})
    {
        return MusterAbrechnung(m_seed, m_muster, monat, werte);
    }

    // Writes the rows of the record with the result and returns them as
    // "SortId|Satzart|GroupInfo|Von|Bis|Gruppe|Erg|KEoderUE|Leer|VB-Typ|VB|VP-Typ|Proz|Betrag|Grundlage".
    std::vector<std::string> Schreibe(LONG abr, const TLohnCalcResult& r, WORD folge = 0,
                                      const std::function<void()>& vorher = {})
    {
        Bearbeite(abr, vorher);
        const CDateTime monat = CTypePtr<CSDate>(m_pAbr, "Monat");
        CMBGMZeilenBuilder writer(FindLiveRecord(DBID_ABRMBGMZEILE), CTypePtr<CKey>(m_pAbr, "AbrechnungNr"));
        // A fatal ASSERT needs a function that returns void, so this is an EXPECT. After a failure
        // the rows are still read and compared, and LastMessage() gives the reason.
        EXPECT_TRUE(BuildMBGMZeilen(m_pAbr, writer, monat, m_in, r, folge)) << LastMessage();
        // Drops the pending edit of the payroll record. The rows are queried after this and are
        // expected to be there, so they must not depend on that record being saved.
        m_pAbr->CancelUpdate();
        return Zeilen(abr);
    }

    // Reads the table through a recordset of its own, so the tests see what was stored rather than
    // what the writer holds. Rows seeded before the writer ran are returned too.
    std::vector<std::string> Zeilen(LONG abr)
    {
        CDaoRecordset rs(&m_db);
        rs.Open(dbOpenSnapshot,
                "SELECT SortId, Satzart, GroupInfo, Von, Bis, BeschaeftigtenGruppe, BeschaeftigtenGruppeErg, KEoderUE, "
                "LeererTarifblock, VerrechbTyp, VerrechbBetrag, VerrechPosTyp, VerrechPosProz, VerrechPosBetrag, "
                "Verrechnungsgrundlage FROM AbrmBGMZeile WHERE AbrechnungNr = " +
                    std::to_string(abr) + " ORDER BY SortId");
        std::vector<std::string> zeilen;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::string z;
            // The bound has to match the 15 columns of the SELECT, whose order is also the order
            // in the text. A field without a value leaves nothing between its bars, which is why a
            // DN row shows five bars before KEoderUE.
            for (int i = 0; i < 15; ++i)
                z += (i ? "|" : "") + rs.GetFieldValue(i).AsText();
            zeilen.push_back(z);
        }
        return zeilen;
    }

    TMusterAngestellter m_muster;
    TLohnCalcInput m_in;
};

// Position 3 alone leads to a basis row AB and a position row T01 below the DN and tariff rows.
// The DN row ends in 2 here, but in 1 in the next test, where the result also has position 62.
TEST_F(MBGMZeilenTest, OneBasisWithOnePositionGivesFourRows)
{
    TLohnCalcResult r{};
    Setze(r, 3, 300000, 3752, 112560);
    const std::vector<std::string> erwartet = {
        "1|DN|TA|||||0|0||||||2",
        "2|TA|TA|1||B002||0|0||||||",
        "3|VB|TA|||||0|0|AB|300000||||",
        "4|VP|TA|||||0|0|||T01|3752|112560|",
    };
    EXPECT_EQ(Schreibe(Abrechnung("01.03.2026"), r), erwartet);
}

// Positions 3, 10 and 19 share one AB basis row, while 62 gets its own BV basis, giving 2 + 4 + 2
// = 8 rows. The result holds positive reductions; the sign is turned only in the rows, so 300 and
// 3000 become -300 and -3000.
TEST_F(MBGMZeilenTest, ReductionsAreWrittenWithNegativeRateAndAmount)
{
    TLohnCalcResult r{};
    Setze(r, 3, 100000, 3752, 37520);
    Setze(r, 10, 100000, 300, 3000, "A03");
    // No code is given here, yet the row is expected to carry A08, so that code has to come from
    // the writer. Position 10 above brings its A03 along.
    Setze(r, 19, 100000, 120, 1200);
    Setze(r, 20, 50000, 0, 0);  // a rate of 0 writes nothing, nor a basis row for SZ
    Setze(r, 62, 100000, 153, 1530);
    const std::vector<std::string> zeilen = Schreibe(Abrechnung("01.03.2026"), r);
    ASSERT_EQ(zeilen.size(), 8u);
    EXPECT_EQ(zeilen[0], "1|DN|TA|||||0|0||||||1");
    EXPECT_EQ(zeilen[4], "5|VP|TA|||||0|0|||A03|-300|-3000|");
    EXPECT_EQ(zeilen[5], "6|VP|TA|||||0|0|||A08|-120|-1200|");
    EXPECT_EQ(zeilen[6], "7|VB|TA|||||0|0|BV|100000||||");
    EXPECT_EQ(zeilen[7], "8|VP|TA|||||0|0|||V01|153|1530|");
}

TEST_F(MBGMZeilenTest, NoRowsBefore2019OrWithoutTheFundsEmployerAccount)
{
    TLohnCalcResult r{};
    Setze(r, 3, 300000, 3752, 112560);
    EXPECT_TRUE(Schreibe(Abrechnung("01.12.2018"), r).empty());
    EXPECT_EQ(Schreibe(Abrechnung("01.01.2019"), r).size(), 4u);
    // An empty result would still give a DN and a tariff row, as the later tests show. No rows at
    // all therefore proves that the empty account number stops the writing.
    EXPECT_TRUE(Schreibe(Abrechnung("01.03.2026", {{"KassaDGKontoNr", ""}}), TLohnCalcResult{}).empty());
}

// The seeded numbers are out of order and have a gap. Continuing from the row count would give 3,
// and from the row added last 4; only the maximum of 7 gives the expected 8 and 9.
TEST_F(MBGMZeilenTest, NewRowsFollowTheHighestSortId)
{
    const LONG abr = Abrechnung("01.03.2026");
    m_seed.MBGMZeile(abr, 7, {{"Satzart", "DN"}});
    m_seed.MBGMZeile(abr, 3, {{"Satzart", "TA"}});
    const std::vector<std::string> zeilen = Schreibe(abr, TLohnCalcResult{});
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[2].substr(0, 5), "8|DN|");
    EXPECT_EQ(zeilen[3].substr(0, 5), "9|TA|");
}

TEST_F(MBGMZeilenTest, TariffBlocks)
{
    struct TFall {
        const char* pszName;
        const char* pszMonat;
        TWerte Werte;
        std::function<void()> Vorher;
        const char* pszTarifblock;  // the second row from its Satzart on, up to Erg
    };
    // Kept so that the loop can return the shared employment record to this row after a case has
    // changed its fields.
    const LONG ea = m_muster.EinAustritt;
    // The inner function runs only later, inside Schreibe, so it has to capture datum by value.
    // The pointer stays valid because the callers pass string literals.
    auto austritt = [](const char* datum) {
        return [datum] { FindLiveRecord(DBID_EINAUSTRITT)->FindField("Austritt")->SetText(datum); };
    };
    auto eintritt = [](const char* datum) {
        return [datum] { FindLiveRecord(DBID_EINAUSTRITT)->FindField("Eintritt")->SetText(datum); };
    };
    // An expected text that ends in a bar fixes Von and leaves Bis open. February 2024 has 29
    // days, hence 1 to 29 for the whole month. In April the 31st does not exist, so the block
    // starts with the entry on the 7th instead.
    const TFall faelle[] = {
        {"marginal, exit on the 10th", "01.02.2024", {{"SVGruppe", "64"}}, austritt("10.02.2024"), "TK|TK|1|10"},
        {"marginal, whole month", "01.02.2024", {{"SVGruppe", "64"}}, {}, "TK|TK|1|29"},
        {"casual", "01.03.2026", {{"Dienstverh", "32"}}, eintritt("12.03.2026"), "TF|TF|12|"},
        {"change from the 5th to the 20th",
         "01.04.2026",
         {{"AenderungVon", "5"}, {"AenderungBis", "20"}},
         {},
         "TA|TA|5|20"},
        {"change from the 31st of a 30-day month",
         "01.04.2026",
         {{"AenderungVon", "31"}},
         eintritt("07.04.2026"),
         "TA|TA|7|"},
        {"empty employment kind is no casual employment",
         "01.03.2026",
         {},
         [] { CTypePtr<CKey>(FindLiveRecord(DBID_ABRECHNUNG), "Dienstverh").SetEmpty(); },
         "TA|TA|1|"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        const std::vector<std::string> zeilen =
            Schreibe(Abrechnung(f.pszMonat, f.Werte), TLohnCalcResult{}, 0, f.Vorher);
        ASSERT_EQ(zeilen.size(), 2u);
        // Position 2 skips the one-digit SortId and its bar, and the length of the expected text
        // limits the comparison.
        EXPECT_EQ(zeilen[1].substr(2, std::string(f.pszTarifblock).size()), f.pszTarifblock);
        // Vorher works on the live record shared by all cases. Seeking the row again keeps an exit
        // such as 10.02.2024 from reaching the next case, which expects the 29th.
        ASSERT_TRUE(FindLiveRecord(DBID_EINAUSTRITT)->SeekKey(ea));
    }
}

TEST_F(MBGMZeilenTest, GroupSupplementsAndTheBasisOfTheReport)
{
    struct TFall {
        const char* pszName;
        std::function<void(TLohnCalcInput&)> Eingabe;
        TWerte Werte;
        WORD Folgemonate;
        const char* pszDN;
        const char* pszTarifblock;
    };
    // No case has a basis, so LeererTarifblock is -1, the database's value for true. Two
    // supplements are joined without a separator, as in E01E02. Following months set KEoderUE in
    // the tariff row only, and mBGMVerrG changes only the end of the DN row.
    const TFall faelle[] = {
        {"nothing to report", [](TLohnCalcInput&) {}, {}, 0, "1|DN|TA|||||0|0||||||1", "2|TA|TA|1||B002||0|-1||||||"},
        {"agreed basis",
         [](TLohnCalcInput&) {},
         {{"mBGMVerrG", "4"}},
         0,
         "1|DN|TA|||||0|0||||||4",
         "2|TA|TA|1||B002||0|-1||||||"},
        {"kind 140 (marginal by its kind)",
         [](TLohnCalcInput& in) { in.Dienstverh = 140; },
         {},
         0,
         "1|DN|TK|||||0|0||||||1",
         "2|TK|TK|1|31|B002|E13|0|-1||||||"},
        {"free service contract with special payments",
         [](TLohnCalcInput& in) {
             in.Dienstverh = 0x40;
             in.SZAnspruch = 1;
         },
         {},
         0,
         "1|DN|TA|||||0|0||||||1",
         "2|TA|TA|1||B002|E06|0|-1||||||"},
        {"night work and heavy labour",
         [](TLohnCalcInput& in) { in.DienstnehmerNB = in.DienstnehmerSW = 1; },
         {},
         0,
         "1|DN|TA|||||0|0||||||1",
         "2|TA|TA|1||B002|E01E02|0|-1||||||"},
        {"following months of a split month",
         [](TLohnCalcInput&) {},
         {},
         2,
         "1|DN|TA|||||0|0||||||1",
         "2|TA|TA|1||B002||-1|-1||||||"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        // Starts each case from a fresh input, since Eingabe sets only what its case needs.
        // Otherwise the 140 of one case would still be there in the next.
        m_in = TLohnCalcInput();
        f.Eingabe(m_in);
        const std::vector<std::string> zeilen =
            Schreibe(Abrechnung("01.03.2026", f.Werte), TLohnCalcResult{}, f.Folgemonate);
        ASSERT_EQ(zeilen.size(), 2u);
        EXPECT_EQ(zeilen[0], f.pszDN);
        EXPECT_EQ(zeilen[1], f.pszTarifblock);
    }
}

// Both months use the same result, so only the date makes the difference. In 2020 positions 13 and
// 16 each get an AZ basis and a reduction row; from 2021 the two rows of position 16 are gone,
// which leaves 6 of 8.
TEST_F(MBGMZeilenTest, TheSecondPartialRetirementBasisOnlyBefore2021)
{
    TLohnCalcResult r{};
    Setze(r, 3, 300000, 3752, 112560);
    Setze(r, 13, 200000, 300, 6000, "A03");
    Setze(r, 16, 100000, 200, 2000, "A02");
    const std::vector<std::string> vorher = Schreibe(Abrechnung("01.03.2020"), r);
    const std::vector<std::string> nachher = Schreibe(Abrechnung("01.03.2021"), r);
    ASSERT_EQ(vorher.size(), 8u);
    EXPECT_EQ(vorher[6], "7|VB|TA|||||0|0|AZ|100000||||");
    EXPECT_EQ(vorher[7], "8|VP|TA|||||0|0|||A02|-200|-2000|");
    ASSERT_EQ(nachher.size(), 6u);
    EXPECT_EQ(nachher[4], "5|VB|TA|||||0|0|AZ|200000||||");
}

TEST(MBGMTyp, TextsOfTheTariffTypes)
{
    EXPECT_EQ(GetMBGMTypText("TA"), "normal");
    EXPECT_EQ(GetMBGMTypText("TF"), "fallweise");
    EXPECT_EQ(GetMBGMTypText("TK"), "k. 1 Monat");
    // An unknown type comes back unchanged instead of as an empty text.
    EXPECT_EQ(GetMBGMTypText("XY"), "XY");
}

}  // namespace
