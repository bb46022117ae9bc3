// The groups and sums of the monthly contribution statement: the packing of
// an account's groups into lists of at most 12 rows, the work table of a
// month's payroll records with their list numbers and one-row flags, and the
// amounts of a paid month beyond the payroll's own contributions.
#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableDesc.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "db/TypePtr.h"
#include "payroll/AutoAbrechnung.h"
#include "reports/fields/Beitragsgruppen.h"
#include "reports/fields/ReportRow.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/reports/ReportText.h"
#include "values/MulDiv.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <algorithm>
#include <map>

namespace {

constexpr WORD kGruppenTmp = 65250;
constexpr WORD kSortiert = 65251;
constexpr WORD kKassaSepa = 65277;
constexpr WORD kMalus = 65515;
constexpr WORD kGFUnterjaehrig = 65371;
constexpr WORD kMV = 65420;
constexpr LONG kD1 = 200;  // salaried employees, 2018
constexpr LONG kD2 = 229;

using Eintrag = TBeitragsgruppenEintrag;
using Eintraege = TBeitragsgruppen;

Eintrag E(LONG konto, LONG gruppe, BOOL sv, LONG abrechnung, LONGLONG lfd, LONGLONG sz = 0)
{
    Eintrag e;
    e.nKonto = konto;
    e.nGruppe = gruppe;
    e.bSVGruppe = sv;
    e.records = {abrechnung};
    e.nLfd = lfd;
    e.nSZ = sz;
    return e;
}

// "konto/gruppe:liste" of every packed entry, "s" marking a split half.
std::string Lists(const Eintraege& packed)
{
    std::string text;
    for (const Eintrag& e : packed)
        text += N(e.nKonto) + "/" + N(e.nGruppe) + (e.bSplit ? "s" : "") + ":" + N(e.nListe) + " ";
    return text;
}

// An account that fits into 12 rows keeps one list, the next account 101;
// an account with more rows is packed into lists of 12 that keep the
// additional groups of a payroll record with its SV group; a group whose
// parts have opposite signs takes two rows.
TEST(BeitragsgruppenPacking, AccountsFitOrArePackedIntoListsOfTwelveRows)
{
    Eintraege twelve, thirteen;
    for (LONG g = 1; g <= 12; ++g)
        twelve.push_back(E(7, g, TRUE, g, 1000));
    twelve.push_back(E(8, 1, TRUE, 99, 500));

    // Account 9: 11 SV groups of records 1..11, record 12 with SV group 12
    // and new-foundation group 50: 13 rows in all.
    for (LONG g = 1; g <= 12; ++g)
        thirteen.push_back(E(9, g, TRUE, g, 1000));
    thirteen.push_back(E(9, 50, FALSE, 12, 1000));

    Eintraege split = {E(7, 1, TRUE, 1, 1000, -300), E(7, 2, TRUE, 2, 1000, 300), E(7, 930, FALSE, 2, 0, 200)};

    std::string expectTwelve;
    for (LONG g = 1; g <= 12; ++g)
        expectTwelve += "7/" + N(g) + ":1 ";
    expectTwelve += "8/1:101 ";
    std::string expectThirteen;
    for (LONG g = 1; g <= 11; ++g)
        expectThirteen += "9/" + N(g) + ":1 ";
    expectThirteen += "9/12:2 9/50:2 ";

    const struct {
        const char* name;
        const Eintraege& raw;
        std::string expected;
    } cases[] = {
        {"twelve and one", twelve, expectTwelve},
        {"thirteen", thirteen, expectThirteen},
        {"opposite signs", split, "7/1:1 7/1s:1 7/2:1 7/930:1 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lists(PackBeitragsgruppen(c.raw)), c.expected) << c.name;
}

TEST(BeitragsgruppenPacking, MergingKeepsTheRecordsSortedWithoutDuplicatesAndAddsTheSums)
{
    Eintraege merged;
    MergeBeitragsgruppen({E(1, 5, TRUE, 30, 100, 10), E(1, 5, FALSE, 10, 50), E(1, 5, TRUE, 30, 1),
                          E(2, 5, TRUE, 20, 7)},
                         merged);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].records, (std::vector<LONG>{10, 30}));
    EXPECT_EQ(merged[0].nLfd, 151);
    EXPECT_EQ(merged[0].nSZ, 10);
    EXPECT_TRUE(merged[0].bSVGruppe);  // the first entry's flag stays
    EXPECT_EQ(merged[1].nKonto, 2);
}

class BeitragsnachweisTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        m_ea = SeedEmployee("1");
        m_konto = Value("SELECT MIN(KassaDGKontoNr) FROM KassaDGKonto");
        Sql("UPDATE Kassa SET KassaTyp = 0");
        Sql("UPDATE Dienstnehmer SET SVGruppe = " + N(kD1) + ", Beschaeftigungsgruppe = NULL");
    }

    // A payroll record of the month with the given columns (0 elsewhere
    // where a value is required).
    std::string Record(const std::map<std::string, std::string>& values)
    {
        std::map<std::string, std::string> all = {{"EinAustrittNr", N(m_ea)},
                                                  {"Monat", "'2018-11-01'"},
                                                  {"KassaDGKontoNr", m_konto},
                                                  {"SVGruppe", N(kD1)},
                                                  {"BetriebNr", Value("SELECT MIN(BetriebNr) FROM Betrieb")},
                                                  {"GemeindeArbeitsstaetteNr",
                                                   Value("SELECT MIN(GemeindeNr) FROM Gemeinde")}};
        for (const auto& [k, v] : values)
            all[k] = v;
        std::string columns, list;
        for (const CDBStoredColumn& column : CTableRegistry::GetStoredColumns(*CTableRegistry::Find(DBID_ABRECHNUNG))) {
            const auto it = all.find(column.strName);
            if (column.bAutoIncrement || (it == all.end() && !column.bRequired))
                continue;
            columns += (columns.empty() ? "" : ", ") + column.strName;
            list += (list.empty() ? "" : ", ") + (it != all.end() ? it->second : std::string("0"));
        }
        Sql("INSERT INTO Abrechnung (" + columns + ") VALUES (" + list + ")");
        return Value("SELECT MAX(AbrechnungNr) FROM Abrechnung");
    }

    std::string Rows(const std::string& sql) { return QueryRows(Db(), sql); }

    LONGLONG Sum(const std::string& sql)
    {
        const std::string v = Value(sql);
        return v.empty() ? 0 : std::stoll(v);
    }

    LONG m_ea = 0;
    std::string m_konto;
};

// One row per payroll record of the month of the insurer type: its list,
// its groups and whether each group's parts go into one row.
TEST_F(BeitragsnachweisTest, EveryRecordOfTheMonthGetsItsListAndOneRowFlags)
{
    SetPeriod(CDateTime(2018, 11, 1), CDateTime(2018, 11, 1));
    const std::string plain = Record({{"BMGLSVLfd", "300000"}, {"BMGLSVSZ", "0"}});
    const std::string retro = Record(
        {{"BMGLSVLfd", "100000"}, {"BMGLSVSZ", "-50000"}, {"NeugruendungSVGruppe1", "77"}, {"SVGruppe", N(kD2)}});
    const std::string marginal =
        Record({{"Dienstverh", "128"}, {"GeringfMVMonatlich", "-1"}, {"SVGruppe", N(kD2)}, {"BMGLSVLfd", "40000"}});
    const std::string reduced = Record({{"BMGLSVLfd", "150000"},
                                        {"BMGLSVSZ", "30000"},
                                        {"AVKuerzungLfdGruppe", "902"},
                                        {"AVKuerzungSZGruppe", "902"}});
    Record({{"Monat", "'2018-10-01'"}, {"BMGLSVLfd", "1"}});  // another month
    Record({{"Dienstverh", "128"}, {"BMGLSVLfd", "2"}});      // marginal, settled yearly
    ASSERT_TRUE(Db().BeginTrans());
    ASSERT_TRUE(CalcBeitragsgrundlagenGruppen(&Db(), 0, CDateTime(2018, 11, 1))) << Messages();
    ASSERT_TRUE(Db().CommitTrans());

    // Records in the order of the sorted query: the AV-reduced record
    // first, then the one with a new-foundation group, then by SV group.
    // Group 229 of the retro-calculation has a positive current and a
    // negative special base: two rows (flag 0); so has its new-foundation
    // group. The marginal record adds no SV group and takes the list before.
    // Columns: record, list, SV group and flag, AV groups and flags,
    // new-foundation group 1 and flag.
    // Group 0 is no group.
    const std::string expected = reduced + "|1|200|-1|902|-1|902|-1|0|-1 " + retro + "|1|229|0|0|-1|0|-1|77|0 " +
                                 plain + "|1|200|-1|0|-1|0|-1|0|-1 " + marginal + "|1|229|-1|0|-1|0|-1|0|-1 ";
    EXPECT_EQ(Rows("SELECT AbrechnungNr, TmpListeNr, BGN_SVGruppe, BGN_SVGruppe_GPBY, BGN_AVKuerzungLfdGruppe, "
                   "BGN_AVKuerzungLfdGruppe_GPBY, BGN_AVKuerzungSZGruppe, BGN_AVKuerzungSZGruppe_GPBY, "
                   "BGN_NeugruendungSVGruppe1, BGN_NeugruendungSVGruppe1_GPBY FROM BeitragsnachweisGruppenTmp "
                   "ORDER BY BeitragsnachweisGruppenTmpNr"),
              expected);
    // The account's one list counts its rows with a base: 200, 229 current,
    // 229 special and 902; group 77 has no base of its own.
    EXPECT_EQ(Rows("SELECT TmpListeNr, CountRow FROM BeitragsnachweisAntiNullZeile"),
              N(1 + 10000 * std::stol(m_konto)) + "|4 ");

    // Insurer type 1 has no record: the table is empty, the run succeeds.
    ASSERT_TRUE(Db().BeginTrans());
    ASSERT_TRUE(CalcBeitragsgrundlagenGruppen(&Db(), 1, CDateTime(2018, 11, 1))) << Messages();
    ASSERT_TRUE(Db().CommitTrans());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BeitragsnachweisGruppenTmp"), "0");
}

// Three insurers' accounts with every kind of group: the first has more
// rows than a list holds and is packed by its SV groups; groups whose
// current and special parts have opposite signs take two rows. The rows
// are those the packing wrote before it ran in one pass.
TEST_F(BeitragsnachweisTest, SeveralAccountsKeepTheirListsAndFlags)
{
    SetPeriod(CDateTime(2018, 11, 1), CDateTime(2018, 11, 1));
    std::vector<std::string> konten = {m_konto};
    for (const char* name : {"Kassa B", "Kassa C"}) {
        const LONG kassa = InsertRecord(Db(), DBID_KASSA, {{"Bezeichnung", name}, {"KassaTyp", "0"}});
        konten.push_back(N(InsertRecord(Db(), DBID_KASSADGKONTO,
                                        {{"Bezeichnung", name}, {"DGKontoNr", "4711"}, {"KassaNr", N(kassa)}})));
    }
    LONG first = 0;
    for (int i = 0; i < 36; ++i) {
        std::map<std::string, std::string> values = {{"KassaDGKontoNr", konten[static_cast<size_t>(i % 3)]},
                                                     {"SVGruppe", N(200 + (i * 7) % (i % 3 == 0 ? 16 : 4))},
                                                     {"BMGLSVLfd", N(100000 + i * 1000)},
                                                     {"BMGLSVSZ", i % 5 == 0   ? "-20000"
                                                                  : i % 3 == 1 ? "30000"
                                                                               : "0"}};
        if (i % 7 == 0)
            values["AVKuerzungLfdGruppe"] = "902";
        if (i % 11 == 0)
            values["AVKuerzungSZGruppe"] = "930";
        if (i % 4 == 1)
            values["NeugruendungSVGruppe1"] = N(77 + i % 3);
        if (i % 9 == 2)
            values["NeugruendungSVGruppe2"] = "88";
        if (i % 13 == 3)
            values["ArbeitsUeberlassungGruppe"] = "95";
        if (i % 17 == 5)
            values.insert({{"Dienstverh", "128"}, {"GeringfMVMonatlich", "-1"}});
        const LONG nr = std::stol(Record(values));
        first = first == 0 ? nr : first;
    }
    ASSERT_TRUE(Db().BeginTrans());
    ASSERT_TRUE(CalcBeitragsgrundlagenGruppen(&Db(), 0, CDateTime(2018, 11, 1))) << Messages();
    ASSERT_TRUE(Db().CommitTrans());

    // Per row: account (0-2), record (from 0), list, then each group with
    // its one-row flag.
    std::string kontoCase = "CASE KassaDGKontoNr";
    for (size_t k = 0; k < konten.size(); ++k)
        kontoCase += " WHEN " + konten[k] + " THEN " + N(static_cast<LONG>(k));
    const std::string expected =
        "0|0|1|200|0|902|-1|930|-1|0|-1|0|-1|0|-1 0|21|1|203|-1|902|-1|0|-1|77|-1|0|-1|0|-1 "
        "0|33|1|207|-1|0|-1|930|-1|77|-1|0|-1|0|-1 0|9|1|215|-1|0|-1|0|-1|77|-1|0|-1|0|-1 "
        "0|30|1|202|0|0|-1|0|-1|0|-1|0|-1|0|-1 0|12|1|204|-1|0|-1|0|-1|0|-1|0|-1|0|-1 "
        "0|24|1|208|-1|0|-1|0|-1|0|-1|0|-1|0|-1 0|15|2|209|0|0|-1|0|-1|0|-1|0|-1|0|-1 "
        "0|6|2|210|-1|0|-1|0|-1|0|-1|0|-1|0|-1 0|27|2|213|-1|0|-1|0|-1|0|-1|0|-1|0|-1 "
        "0|18|2|214|-1|0|-1|0|-1|0|-1|0|-1|0|-1 0|3|2|205|-1|0|-1|0|-1|0|-1|0|-1|95|-1 "
        "1|28|101|200|-1|902|-1|0|-1|0|-1|0|-1|0|-1 1|7|101|201|-1|902|-1|0|-1|0|-1|0|-1|0|-1 "
        "1|22|101|202|-1|0|-1|930|-1|0|-1|0|-1|0|-1 1|1|101|203|-1|0|-1|0|-1|78|-1|0|-1|0|-1 "
        "1|13|101|203|-1|0|-1|0|-1|78|-1|0|-1|0|-1 1|25|101|203|-1|0|-1|0|-1|78|-1|0|-1|0|-1 "
        "1|4|101|200|-1|0|-1|0|-1|0|-1|0|-1|0|-1 1|19|101|201|-1|0|-1|0|-1|0|-1|0|-1|0|-1 "
        "1|31|101|201|-1|0|-1|0|-1|0|-1|0|-1|0|-1 1|10|101|202|-1|0|-1|0|-1|0|-1|0|-1|0|-1 "
        "1|34|101|202|-1|0|-1|0|-1|0|-1|0|-1|0|-1 1|16|101|200|-1|0|-1|0|-1|0|-1|0|-1|95|-1 "
        "2|35|101|201|0|902|-1|0|-1|0|-1|0|-1|0|-1 2|14|101|202|-1|902|-1|0|-1|0|-1|0|-1|0|-1 "
        "2|11|101|201|0|0|-1|930|-1|0|-1|88|-1|0|-1 2|29|101|203|-1|0|-1|0|-1|79|-1|88|-1|95|-1 "
        "2|5|101|203|-1|0|-1|0|-1|79|-1|0|-1|0|-1 2|17|101|203|-1|0|-1|0|-1|79|-1|0|-1|0|-1 "
        "2|20|101|200|0|0|-1|0|-1|0|-1|88|0|0|-1 2|2|101|202|-1|0|-1|0|-1|0|-1|88|-1|0|-1 "
        "2|8|101|200|0|0|-1|0|-1|0|-1|0|-1|0|-1 2|32|101|200|0|0|-1|0|-1|0|-1|0|-1|0|-1 "
        "2|23|101|201|0|0|-1|0|-1|0|-1|0|-1|0|-1 2|26|101|202|-1|0|-1|0|-1|0|-1|0|-1|0|-1 ";
    EXPECT_EQ(Rows("SELECT " + kontoCase + " END, AbrechnungNr - " + N(first) +
                   ", TmpListeNr, BGN_SVGruppe, BGN_SVGruppe_GPBY, BGN_AVKuerzungLfdGruppe, "
                   "BGN_AVKuerzungLfdGruppe_GPBY, BGN_AVKuerzungSZGruppe, BGN_AVKuerzungSZGruppe_GPBY, "
                   "BGN_NeugruendungSVGruppe1, BGN_NeugruendungSVGruppe1_GPBY, BGN_NeugruendungSVGruppe2, "
                   "BGN_NeugruendungSVGruppe2_GPBY, BGN_ArbeitsUeberlassungGruppe, BGN_ArbeitsUeberlassungGrp_GPBY "
                   "FROM BeitragsnachweisGruppenTmp ORDER BY BeitragsnachweisGruppenTmpNr"),
              expected);
    EXPECT_EQ(Rows("SELECT TmpListeNr MOD 10000, CountRow FROM BeitragsnachweisAntiNullZeile ORDER BY TmpListeNr"),
              "1|11 2|7 101|6 101|8 ");
}

// The records the groups are packed from are those of the stored sorted
// query, the list counts are those the stored count query gives for the same
// work table, the Malus and leavers' rows those of their stored queries, the statement
// shows the rows it showed before, and the insurers'
// SEPA transfers read the rows of their stored query through their own
// statement, in its order, for records of every kind: apprentices and
// employees of one group in rows of their own, groups reported with their
// gross bases, a record of group 0, bases that add up to nothing, a record
// booked into the month and replaced in it, marginal employees reported
// monthly or yearly, another insurer type, and accounts whose groups fill
// two lists; the same records a year before and after stay out.
TEST_F(BeitragsnachweisTest, TheListCountsAndStatementRowsAreThoseOfTheStoredQueries)
{
    SetPeriod(CDateTime(2018, 11, 1), CDateTime(2018, 11, 1));
    const LONG kassa = InsertRecord(Db(), DBID_KASSA, {{"Bezeichnung", "Kassa B"}, {"KassaTyp", "0"}});
    const std::string zweites =
        N(InsertRecord(Db(), DBID_KASSADGKONTO,
                       {{"Bezeichnung", "Kassa B"}, {"DGKontoNr", "4711"}, {"KassaNr", N(kassa)}}));
    const std::vector<std::map<std::string, std::string>> records = {
        {{"BMGLSVLfd", "300000"},
         {"Angestellter", "1"},
         {"SVLfd", "51000"},
         {"SVSZ", "700"},
         {"DGASV", "2000"},
         {"ECardGebuehr", "1200"}},
        {{"BMGLSVLfd", "100000"}, {"Angestellter", "1"}, {"Lehrling", "1"}},
        {{"BMGLSVLfd", "50000"}, {"Lehrling", "1"}},
        {{"SVGruppe", "42"}, {"BMGLSVLfd", "0"}, {"BMGLSVLfdBrutto", "70000"}, {"BMGLSVSZBrutto", "-5000"}},
        {{"SVGruppe", "0"}, {"BMGLSVLfd", "20000"}},
        {{"SVGruppe", "201"}, {"BMGLSVLfd", "0"}, {"BMGLSVSZ", "0"}},
        {{"SVGruppe", "202"}, {"BMGLSVLfd", "80000"}, {"AufgerolltMonat", "'2018-11-01'"}},
        {{"SVGruppe", "203"},
         {"BMGLSVLfd", "90000"},
         {"AufrollungMonat", "'2018-11-01'"},
         {"AufrollungAbrechnungNr", "1"},
         {"Monat", "'2018-09-01'"}},
        {{"SVGruppe", "204"}, {"BMGLSVLfd", "40000"}, {"Dienstverh", "128"}, {"GeringfMonatlich", "-1"}},
        {{"SVGruppe", "205"}, {"BMGLSVLfd", "40000"}, {"Dienstverh", "128"}, {"GeringfMVMonatlich", "-1"}},
        {{"SVGruppe", "206"},
         {"BMGLSVLfd", "40000"},
         {"KassaTyp", "1"},
         {"AVKuerzungLfdGruppe", "68"},
         {"BMGLSVLfdBrutto", "41000"}},
        {{"SVGruppe", "207"},
         {"BMGLSVLfd", "60000"},
         {"BMGLSVSZ", "-10000"},
         {"AVKuerzungLfdGruppe", "902"},
         {"AVKuerzungSZGruppe", "68"},
         {"BMGLSVSZBrutto", "-9000"},
         {"NeugruendungSVGruppe1", "77"},
         {"NeugruendungBMGLSVLfd1", "60000"},
         {"NeugruendungSVGruppe2", "78"},
         {"ArbeitsUeberlassungGruppe", "95"}},
    };
    for (const char* jahr : {"2018", "2017", "2019"}) {
        // Every month named in a record moved into the year.
        const auto InYear = [jahr](std::map<std::string, std::string> values) {
            values.try_emplace("Monat", "'2018-11-01'");
            for (auto& [column, value] : values)
                if (value.starts_with("'2018-"))
                    value.replace(1, 4, jahr);
            return values;
        };
        for (const auto& values : records)
            Record(InYear(values));
        for (int i = 0; i < 14; ++i)
            Record(InYear({{"KassaDGKontoNr", zweites},
                           {"SVGruppe", N(200 + i)},
                           {"BMGLSVLfd", N(i % 4 == 0 ? 0 : 1000 * i)},
                           {"BMGLSVSZ", N(i % 3 == 0 ? -500 : 0)},
                           {"Lehrling", N(i % 2)}}));
    }

    // The rows of a stored query of the month and insurer type over the work
    // table just written, one text per row.
    const auto QueryRows = [this](WORD nQueryId, BYTE kassaTyp, const auto& row, const std::string& source = "") {
        CDBData rows(nQueryId, &Db());
        rows.SetSource(source);
        CTypePtr<CSDate>(&rows, 0) = CDateTime(2018, 11, 1);
        CTypePtr<CULong>(&rows, 1) = kassaTyp;
        std::string text;
        if (!rows.Open() || !rows.MoveFirst())
            return std::string("not opened");
        while (!rows.IsEOF()) {
            text += row(rows) + " ";
            if (!rows.MoveNext())
                return std::string("not read");
        }
        return text;
    };
    // The sorted records of the month that the groups are packed from, every
    // column of the stored query; the two rows of a record booked into the
    // month and replaced in it, which its order leaves in either order, by
    // their text.
    const auto SortedRows = [&](BYTE kassaTyp, const std::string& source) {
        std::vector<std::pair<LONG, std::string>> rows;
        const std::string read = QueryRows(
            kSortiert, kassaTyp,
            [&rows](CDBData& row) {
                std::string text;
                for (const char* column :
                     {"KassaDGKontoNr", "AbrechnungNr", "EinAustrittNr", "DienstnehmerNr", "SVGruppe",
                      "AVKuerzungLfdGruppe", "AVKuerzungSZGruppe", "NeugruendungSVGruppe1", "NeugruendungSVGruppe2",
                      "ArbeitsUeberlassungGruppe", "GeringfMonatlich", "GeringfMVMonatlich", "Dienstverh", "BMGLSVLfd",
                      "BMGLSVSZ"})
                    text += (IsColumnEmpty(&row, column) ? std::string("-") : ReadText(&row, column)) + "|";
                rows.emplace_back(ReadKey(&row, "AbrechnungNr"), text);
                return std::string();
            },
            source);
        if (read.starts_with("not"))
            return read;
        std::string text;
        for (auto run = rows.begin(); run != rows.end();) {
            const auto end = std::find_if(run, rows.end(), [&run](const auto& r) { return r.first != run->first; });
            std::sort(run, end);
            for (; run != end; ++run)
                text += run->second + " ";
        }
        return text;
    };
    const auto StoredCounts = [&](BYTE kassaTyp) {
        return QueryRows(65203, kassaTyp, [](CDBData& rows) {
            return N(ReadLong(&rows, "TmpListeNr")) + "|" + N(ReadLong(&rows, "CountRow"));
        });
    };
    // The statement's rows: account (0, 1), list, group, kind flags, bases,
    // contributions, employee-provision base, the list's count and head
    // counts.
    const auto StatementRows = [&]() {
        return QueryRows(65518, 0, [&zweites](CDBData& rows) {
            const LONG liste = ReadKey(&rows, "ListeNr");
            std::string text = std::string(liste / 10000 == std::stol(zweites) ? "1" : "0") + "/" + N(liste % 10000);
            for (const char* column : {"SVGruppe", "BGN_SVGruppe_GPBY", "Angestellter", "Lehrling"})
                text += "|" + (IsColumnEmpty(&rows, column) ? std::string("-") : N(ReadLong(&rows, column)));
            for (const char* column : {"SummeBMGLSVLfd", "SummeBMGLSVSZ", "SummeSVComplete", "SummeBMGLMV"})
                text += "|" + N(ReadMoney(&rows, column));
            for (const char* column :
                 {"CountRow", "AnzahlArbeiter", "AnzahlAngestellter", "AnzahlArbLehrling", "AnzahlAngLehrling"})
                text += "|" + N(ReadLong(&rows, column));
            return text;
        });
    };
    // The SEPA transfers' rows, every column, read through the stored query
    // or the statement of their own.
    const auto SepaRows = [&](BYTE kassaTyp, const std::string& source) {
        return QueryRows(
            kKassaSepa, kassaTyp,
            [](CDBData& rows) {
                std::string text;
                for (int i = 0; i < rows.GetFieldCount(); ++i)
                    if (const CType* field = rows.GetField(i); field->GetFieldName())
                        text += (field->IsEmpty() ? std::string("-") : field->GetDisplayText()) + "|";
                return text;
            },
            source);
    };
    Sql("INSERT INTO BankKonto (Bezeichnung, SEPAIBAN, SEPABIC) VALUES ('Hausbank', 'AT483600000000520000', "
        "'RZTIAT22')");
    Sql("UPDATE Kassa SET SEPAAktiv = -1, SEPAIBAN = 'AT192011100000005678', SEPABIC = 'GIBAATWWXXX', Bank = 'BAWAG', "
        "BankKontoNr = (SELECT MAX(BankKontoNr) FROM BankKonto)");
    for (const BYTE kassaTyp : {1, 0}) {
        ASSERT_TRUE(Db().BeginTrans());
        ASSERT_TRUE(CalcBeitragsgrundlagenGruppen(&Db(), kassaTyp, CDateTime(2018, 11, 1))) << Messages();
        ASSERT_TRUE(Db().CommitTrans());
        const std::string sorted = SortedRows(kassaTyp, "");
        EXPECT_EQ(SortedRows(kassaTyp, BeitragsnachweisQuelle(kSortiert)), sorted) << "insurer type " << int{kassaTyp};
        EXPECT_FALSE(sorted.empty());
        // The work table holds a row per row of the sorted query, in its order.
        EXPECT_EQ(Rows("SELECT AbrechnungNr FROM BeitragsnachweisGruppenTmp ORDER BY BeitragsnachweisGruppenTmpNr"),
                  QueryRows(kSortiert, kassaTyp, [](CDBData& row) { return N(ReadKey(&row, "AbrechnungNr")); }))
            << "insurer type " << int{kassaTyp};
        const std::string stored = StoredCounts(kassaTyp);
        EXPECT_EQ(Rows("SELECT TmpListeNr, CountRow FROM BeitragsnachweisAntiNullZeile ORDER BY PK"), stored)
            << "insurer type " << int{kassaTyp};
        // Both insurers paid by SEPA transfer, then the second only; the
        // rows asked for the insurer type of the work tables and for the
        // other one.
        for (const char* sepa : {"-1", "0"}) {
            Sql(std::string("UPDATE Kassa SET SEPAAktiv = ") + sepa + " WHERE KassaNr <> " + N(kassa));
            for (const BYTE sepaTyp : {kassaTyp, static_cast<BYTE>(1 - kassaTyp)}) {
                const std::string sepaRows = SepaRows(sepaTyp, "");
                EXPECT_EQ(SepaRows(sepaTyp, BeitragsnachweisQuelle(kKassaSepa)), sepaRows)
                    << "insurer type " << int{kassaTyp} << " asked as " << int{sepaTyp} << ", first insurer SEPA "
                    << sepa;
                EXPECT_TRUE(kassaTyp == 1 || sepaTyp == 1 || !sepaRows.empty());
            }
        }
        if (kassaTyp == 0) {
            // Both accounts fill two lists.
            const auto Liste = [](const std::string& konto, LONG liste) { return N(liste + 10000 * std::stol(konto)); };
            EXPECT_EQ(stored, Liste(m_konto, 1) + "|11 " + Liste(m_konto, 2) + "|2 " + Liste(zweites, 101) + "|9 " +
                                  Liste(zweites, 102) + "|6 ");
            // The rows the statement showed before the counts were filled in
            // one statement.
            EXPECT_EQ(StatementRows(),
                      "0/1|0|-1|0|0|20000|0|0|0|11|1|1|1|1 0/1|42|-1|0|0|70000|-5000|0|0|11|1|1|1|1 "
                      "0/1|68|-1|-|0|0|-9000|0|0|11|1|1|1|1 0/1|77|0|-|0|60000|0|0|0|11|1|1|1|1 "
                      "0/1|95|0|-|0|60000|-10000|0|0|11|1|1|1|1 0/1|200|-1|0|-1|50000|0|0|0|11|1|1|1|1 "
                      "0/1|200|-1|-1|0|300000|0|54900|0|11|1|1|1|1 0/1|200|-1|-1|-1|100000|0|0|0|11|1|1|1|1 "
                      "0/1|207|-1|0|0|0|-10000|0|0|11|1|1|1|1 0/1|207|0|0|0|60000|0|0|0|11|1|1|1|1 "
                      "0/1|902|-1|-|0|-60000|0|0|0|11|1|1|1|1 0/2|203|-1|0|0|90000|0|0|0|2|1|0|0|0 "
                      "0/2|204|-1|0|0|40000|0|0|0|2|1|0|0|0 1/101|200|-1|0|0|0|-500|0|0|9|1|0|1|0 "
                      "1/101|201|-1|0|-1|1000|0|0|0|9|1|0|1|0 1/101|202|-1|0|0|2000|0|0|0|9|1|0|1|0 "
                      "1/101|203|-1|0|-1|0|-500|0|0|9|1|0|1|0 1/101|203|0|0|-1|3000|0|0|0|9|1|0|1|0 "
                      "1/101|205|-1|0|-1|5000|0|0|0|9|1|0|1|0 1/101|206|-1|0|0|0|-500|0|0|9|1|0|1|0 "
                      "1/101|206|0|0|0|6000|0|0|0|9|1|0|1|0 1/101|207|-1|0|-1|7000|0|0|0|9|1|0|1|0 "
                      "1/102|209|-1|0|-1|0|-500|0|0|6|1|0|1|0 1/102|209|0|0|-1|9000|0|0|0|6|1|0|1|0 "
                      "1/102|210|-1|0|0|10000|0|0|0|6|1|0|1|0 1/102|211|-1|0|-1|11000|0|0|0|6|1|0|1|0 "
                      "1/102|212|-1|0|0|0|-500|0|0|6|1|0|1|0 1/102|213|-1|0|-1|13000|0|0|0|6|1|0|1|0 ");
        }
    }

    // What the month restriction of the SEPA rows' own statement sorts out
    // among the month's records: a record of the month replaced later, one
    // of the month before replaced in it; and accounts whose only record is
    // a marginal leaver of the month, or a marginal employee with monthly
    // employee provision (a row without a group each), or a group without a
    // base beside an employee-provision base (its group row), or a marginal
    // employee settled monthly without monthly employee provision (its group
    // row), but not one whose record is only replaced in the month.
    const LONG kassaC = InsertRecord(Db(), DBID_KASSA, {{"Bezeichnung", "Kassa C"}, {"KassaTyp", "0"}});
    Sql("UPDATE Kassa SET SEPAAktiv = -1");
    const auto KontoC = [&]() {
        return N(InsertRecord(Db(), DBID_KASSADGKONTO,
                              {{"Bezeichnung", "Kassa C"}, {"DGKontoNr", "4712"}, {"KassaNr", N(kassaC)}}));
    };
    const LONG leaving = InsertRecord(Db(), DBID_EINAUSTRITT,
                                      {{"DienstnehmerNr", Value("SELECT DienstnehmerNr FROM EinAustritt WHERE "
                                                                "EinAustrittNr = " +
                                                                N(m_ea))},
                                       {"Eintritt", "01.09.2018"},
                                       {"Austritt", "15.11.2018"},
                                       {"SVMalus", "J"},
                                       {"BMGLMalus", "250000"}});
    Record({{"SVGruppe", "208"}, {"BMGLSVLfd", "33000"}, {"AufgerolltMonat", "'2018-12-01'"}, {"MV", "700"}});
    Record({{"SVGruppe", "208"},
            {"BMGLSVLfd", "35000"},
            {"Monat", "'2018-10-01'"},
            {"AufgerolltMonat", "'2018-11-01'"},
            {"MV", "300"}});
    // The leaver's records of an earlier month of the year are in the work
    // table (in the list of the month's record), that of the year before not.
    const std::string kontoLeaving = KontoC();
    for (const char* monat : {"'2018-11-01'", "'2018-09-01'", "'2017-11-01'"})
        Record({{"KassaDGKontoNr", kontoLeaving},
                {"EinAustrittNr", N(leaving)},
                {"Dienstverh", "128"},
                {"BMGLSVLfd", "30000"},
                {"MV", "459"},
                {"Monat", monat}});
    Record({{"KassaDGKontoNr", KontoC()},
            {"Dienstverh", "128"},
            {"GeringfMVMonatlich", "-1"},
            {"BMGLMVLfd", "30000"},
            {"MV", "460"}});
    Record({{"KassaDGKontoNr", KontoC()}, {"SVGruppe", "209"}, {"BMGLSVLfd", "0"}, {"BMGLMVLfd", "15000"}});
    for (const char* monat : {"'2018-11-01'", "'2018-10-01'"})
        Record({{"KassaDGKontoNr", KontoC()},
                {"Dienstverh", "128"},
                {"GeringfMonatlich", "-1"},
                {"SVGruppe", "210"},
                {"BMGLSVLfd", "20000"},
                {"Monat", monat},
                {"AufgerolltMonat", std::string(monat) == "'2018-10-01'" ? "'2018-11-01'" : "NULL"}});
    ASSERT_TRUE(Db().BeginTrans());
    ASSERT_TRUE(CalcBeitragsgrundlagenGruppen(&Db(), 0, CDateTime(2018, 11, 1))) << Messages();
    ASSERT_TRUE(Db().CommitTrans());
    EXPECT_EQ(SortedRows(0, BeitragsnachweisQuelle(kSortiert)), SortedRows(0, ""));
    EXPECT_EQ(Rows("SELECT TmpListeNr, CountRow FROM BeitragsnachweisAntiNullZeile ORDER BY PK"), StoredCounts(0));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BeitragsnachweisGruppenTmp WHERE KassaDGKontoNr = " + kontoLeaving), "2");
    // The rows of the month's Malus and of the marginal leavers' employee
    // provision.
    const auto MonthRows = [this](WORD nQueryId, const std::vector<const char*>& columns, const std::string& source) {
        CDBData rows(nQueryId, &Db());
        rows.SetSource(source);
        CTypePtr<CSDate>(&rows, 0) = CDateTime(2018, 11, 1);
        std::string text;
        if (!rows.Open() || !rows.MoveFirst())
            return std::string("not opened");
        for (; !rows.IsEOF(); rows.MoveNext()) {
            for (const char* column : columns)
                text += (IsColumnEmpty(&rows, column) ? std::string("-") : ReadText(&rows, column)) + "|";
            text += " ";
        }
        return text;
    };
    const std::vector<const char*> malusColumns = {"TmpListeNr",   "ListeNr",   "BetriebNr",   "KassaNr",
                                                   "AbrechnungNr", "Eintritt",  "Austritt",    "Geburtsdatum",
                                                   "Geschlecht",   "BMGLMalus", "Angestellter"};
    const std::string malus = MonthRows(kMalus, malusColumns, "");
    EXPECT_EQ(MonthRows(kMalus, malusColumns, BeitragsnachweisQuelle(kMalus)), malus);
    EXPECT_EQ(std::count(malus.begin(), malus.end(), ' '), 1) << malus;
    // The employee provision of the marginal leaver: the records of the
    // month and of September.
    const std::vector<const char*> gfColumns = {"TmpListeNr", "KassaDGKontoNr", "ListeNr",      "BetriebNr",
                                                "KassaNr",    "AbrechnungNr",   "Angestellter", "MV"};
    const std::string gf = MonthRows(kGFUnterjaehrig, gfColumns, "");
    EXPECT_EQ(MonthRows(kGFUnterjaehrig, gfColumns, BeitragsnachweisQuelle(kGFUnterjaehrig)), gf);
    EXPECT_EQ(std::count(gf.begin(), gf.end(), ' '), 2) << gf;
    // The employee provision of the month's records, summed per list in the
    // order the lists first come.
    const auto MVSums = [this](const std::string& source) {
        CDBData rows(kMV, &Db());
        rows.SetSource(source);
        CTypePtr<CSDate>(&rows, 0) = CDateTime(2018, 11, 1);
        std::vector<std::pair<std::string, LONGLONG>> sums;
        if (!rows.Open() || !rows.MoveFirst())
            return std::string("not opened");
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const std::string liste = N(ReadKey(&rows, "TmpListeNr")) + "/" + N(ReadKey(&rows, "ListeNr"));
            if (sums.empty() || sums.back().first != liste)
                sums.emplace_back(liste, 0);
            sums.back().second += ReadMoney(&rows, "MV");
        }
        std::string text;
        LONGLONG total = 0;
        for (const auto& [liste, sum] : sums) {
            text += liste + ":" + N(sum) + " ";
            total += sum;
        }
        return text + "total " + N(total);
    };
    // Of the month's own record replaced later 7,00, of the record replaced
    // in the month -3,00, of the marginal employee with monthly provision
    // 4,60.
    const std::string mv = MVSums("");
    EXPECT_EQ(MVSums(BeitragsnachweisQuelle(kMV)), mv);
    EXPECT_TRUE(mv.ends_with("total 860")) << mv;
    const std::string sepaRows = SepaRows(0, "");
    EXPECT_EQ(SepaRows(0, BeitragsnachweisQuelle(kKassaSepa)), sepaRows);
    size_t nKassaC = 0;
    for (size_t at = sepaRows.find("|Kassa C|"); at != std::string::npos; at = sepaRows.find("|Kassa C|", at + 1))
        ++nKassaC;
    EXPECT_EQ(nKassaC, 4u);

    // A month without records of the insurer type leaves no rows of the
    // month filled before.
    ASSERT_TRUE(Db().BeginTrans());
    ASSERT_TRUE(CalcBeitragsgrundlagenGruppen(&Db(), 2, CDateTime(2018, 11, 1))) << Messages();
    ASSERT_TRUE(Db().CommitTrans());
    EXPECT_EQ(SepaRows(2, ""), "");
    EXPECT_EQ(SepaRows(2, BeitragsnachweisQuelle(kKassaSepa)), "");
}

// A month paid by the automatic payroll before 2019: the employee-provision
// rows are the stored contributions, and the statement's contributions
// (base x group rate and the additional contributions at their rates) less
// the cent balancing are the stored contributions to the cent. Marginal
// leavers add their year's contributions with the surcharge of 2.5 % per
// establishment on its last record; from 2019 the table is only emptied.
TEST_F(BeitragsnachweisTest, ThePaidMonthsSumsEqualTheStoredRecords)
{
    const LONG zwei = SeedEmployee("2");
    Sql("UPDATE Kassa SET KassaTyp = 0");
    Sql("UPDATE Dienstnehmer SET SVGruppe = " + N(kD1));
    Sql("UPDATE AutoLohnart SET Betrag = 245057 WHERE DienstnehmerNr = (SELECT DienstnehmerNr FROM EinAustritt WHERE "
        "EinAustrittNr = " +
        N(zwei) + ")");
    SetPeriod(CDateTime(2018, 11, 1), CDateTime(2018, 11, 1));
    ui.AnswerNextMessageBox(IDYES);
    ASSERT_TRUE(AbrechnenAlle({-(m_ea + 1), -(zwei + 1)})) << Messages();
    ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung WHERE Monat = '2018-11-01'"), "2");

    // Two marginal employees leaving in November, in two establishments.
    const std::string dn = Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(m_ea));
    const std::string betrieb = Value("SELECT MIN(BetriebNr) FROM Betrieb");
    const std::string filiale =
        N(InsertRecord(Db(), DBID_BETRIEB,
                       {{"Bezeichnung", "Filiale"}, {"GemeindeNr", Value("SELECT MIN(GemeindeNr) FROM Gemeinde")}}));
    std::vector<std::string> leavers;
    for (const auto& [b, months] :
         {std::pair<std::string, std::vector<std::pair<const char*, const char*>>>{
              betrieb, {{"'2018-09-01'", "1000"}, {"'2018-10-01'", "1000"}, {"'2018-11-01'", "1001"}}},
          {filiale, {{"'2018-11-01'", "20"}}}}) {
        const LONG ea = InsertRecord(Db(), DBID_EINAUSTRITT,
                                     {{"DienstnehmerNr", dn}, {"Eintritt", "01.09.2018"}, {"Austritt", "15.11.2018"}});
        for (const auto& [monat, mv] : months)
            leavers.push_back(Record({{"EinAustrittNr", N(ea)},
                                      {"Monat", monat},
                                      {"BetriebNr", b},
                                      {"Dienstverh", "128"},
                                      {"MV", mv},
                                      {"Angestellter", "1"}}));
    }
    Sql("INSERT INTO BuchungsbelegTmp2 (BetriebNr, KassaNr, AbrechnungNr, Angestellter, Typ, Betrag) VALUES (NULL, " +
        Value("SELECT MIN(KassaNr) FROM Kassa") + ", 0, 0, 0, 12345)");

    ASSERT_TRUE(Db().BeginTrans());
    ASSERT_TRUE(CalcBeitragsnachweisSummen(&Db(), CDateTime(2018, 11, 1))) << Messages();
    ASSERT_TRUE(Db().CommitTrans());

    const std::string paid = " FROM Abrechnung WHERE Monat = '2018-11-01' AND NZ(Dienstverh, 0) < 128";
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BuchungsbelegTmp2 WHERE Betrag = 12345"), "0");
    EXPECT_EQ(Sum("SELECT SUM(Betrag) FROM BuchungsbelegTmp2 WHERE Typ = 1 AND AbrechnungNr IN (SELECT AbrechnungNr" +
                  paid + ")"),
              Sum("SELECT SUM(MV)" + paid));
    // The leavers: their contributions, then 2.5 % of 30,01 (0,75) on the
    // last record of the first establishment and of 0,20 (0,005 up to 0,01)
    // on that of the second.
    EXPECT_EQ(Rows("SELECT BetriebNr, AbrechnungNr, Betrag FROM BuchungsbelegTmp2 WHERE Typ = 1 AND AbrechnungNr "
                   "NOT IN (SELECT AbrechnungNr" +
                   paid + ") ORDER BY ListeNr"),
              betrieb + "|" + leavers[0] + "|1000 " + betrieb + "|" + leavers[1] + "|1000 " + betrieb + "|" +
                  leavers[2] + "|1001 " + betrieb + "|" + leavers[2] + "|75 " + filiale + "|" + leavers[3] + "|20 " +
                  filiale + "|" + leavers[3] + "|1 ");

    // The statement's contributions computed by the test from the stored
    // records, less the balancing, are the stored contributions.
    std::int32_t rate = 0;
    ASSERT_TRUE(GetBeitragsgruppeText(kD1, CDateTime(2018, 11, 1), &rate));
    LONGLONG statement = Percent64(Sum("SELECT SUM(NZ(BMGLSVLfd, 0) + NZ(BMGLSVSZ, 0))" + paid), rate);
    LONGLONG stored = Sum("SELECT SUM(NZ(DNASVLfd, 0) + NZ(DGASVLfd, 0) + NZ(DNASVSZ, 0) + NZ(DGASVSZ, 0))" + paid);
    const CDateTime nov(2018, 11, 1);
    const struct {
        const char* name;
        std::int32_t rate;
    } umlagen[] = {{"KU", GetRateKUAt(nov)}, {"WF", GetRateWFAt(nov)},    {"LK", GetRateLKAt(nov)},
                   {"SW", GetRateSWAt(nov)}, {"IE", GetRateIEAt(nov, 0)}, {"NB", GetRateNBAt(nov)}};
    for (const auto& u : umlagen) {
        statement += Percent64(Sum(std::string("SELECT SUM(BMGL") + u.name + ")" + paid), u.rate);
        stored += Sum(std::string("SELECT SUM(") + u.name + ")" + paid);
    }
    EXPECT_NE(stored, 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BuchungsbelegTmp2 WHERE AbrechnungNr = 0 AND BetriebNr IS NULL"), "1");
    EXPECT_EQ(statement - Sum("SELECT SUM(Betrag) FROM BuchungsbelegTmp2 WHERE AbrechnungNr = 0 AND BetriebNr IS NULL"),
              stored);

    SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
    ASSERT_TRUE(Db().BeginTrans());
    ASSERT_TRUE(CalcBeitragsnachweisSummen(&Db(), CDateTime(2026, 3, 1))) << Messages();
    ASSERT_TRUE(Db().CommitTrans());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM BuchungsbelegTmp2"), "0");
}

}  // namespace
