// The mBGM data files of a month with several packages (two insurers, one
// of them with the "Vorschreibeverfahren", a retro-calculation for an
// earlier month, a marginal employee with annual settlement), several
// employees with tariff blocks, bases and positions: the normal export, a
// correction-mode export and the storno export, each compared byte for byte
// with the file the program wrote when the fixture was made (the run's
// clock, in the file headers and the references, aside). The package and
// message totals (SummeGSUM, AnzahlMBGM, SummeVSUM) are also checked against
// the file's own records, and every row the runs leave in the work tables
// and store as sent is compared with the rows stored beside the test.
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "forms/WndDBExt.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/reports/ReportText.h"
#include "tests/support/SvFileClock.h"
#include "util/Files.h"

#include "platform/dao/DaoRecordset.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr UINT kExport = 41656;
constexpr UINT kStornoExport = 41657;
constexpr UINT kCorrectionExport = 41661;
constexpr UINT kSelection = 404;

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One package of a file, read from the record positions of the layout: its
// header's sum and count, and what its employee and position records hold.
struct Package {
    long long headerSum = 0;
    long headerCount = 0;
    long long endSum = 0;
    long endCount = 0;
    long employees = 0;
    long long positions = 0;
    // Per employee record: its position total and the sum of the position
    // records that follow it.
    std::vector<std::pair<long long, long long>> messages;
};

// A signed number of the file: its digits, a trailing sign when the field
// has one ("-" or blank).
long long Number(const std::string& field)
{
    long long value = 0;
    bool negative = false;
    for (char c : field) {
        if (c >= '0' && c <= '9')
            value = value * 10 + (c - '0');
        else if (c == '-')
            negative = true;
    }
    return negative ? -value : value;
}

std::vector<Package> Packages(const std::string& file)
{
    std::vector<Package> packages;
    std::istringstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string kind = line.substr(0, 2);
        if (kind == "PS" || kind == "PV") {
            packages.emplace_back();
            packages.back().headerSum = Number(line.substr(287, 12));
            packages.back().headerCount = static_cast<long>(Number(line.substr(299, 6)));
        } else if (packages.empty()) {
            continue;
        } else if (kind == "PE") {
            packages.back().endSum = Number(line.substr(287, 12));
            packages.back().endCount = static_cast<long>(Number(line.substr(299, 6)));
        } else if (kind[0] == 'G' || kind[0] == 'R') {
            ++packages.back().employees;
            packages.back().messages.emplace_back(Number(line.substr(290, 11)), 0);
        } else if (kind == "V1") {
            const long long amount = Number(line.substr(30, 12));
            packages.back().positions += amount;
            if (!packages.back().messages.empty())
                packages.back().messages.back().second += amount;
        }
    }
    return packages;
}

class MbgmFileTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        const LONG huber = SeedEmployee("1", {{"SVNr", "1234150585"}});
        const LONG moser = SeedEmployee("2", {{"SVNr", "2345120390"}, {"Nachname", "Moser"}, {"Vorname", "Eva"}});
        const LONG berger = SeedEmployee("3", {{"SVNr", "3456010170"}, {"Nachname", "Berger"}, {"Vorname", "Max"}});
        const LONG gruber = SeedEmployee("4", {{"SVNr", "4567241299"}, {"Nachname", "Gruber"}, {"Vorname", "Lisa"}});
        Sql("UPDATE Kassa SET KassaNrExp = '19', KassaTyp = 0");
        const LONG kassa = InsertRecord(Db(), DBID_KASSA, {{"Bezeichnung", "BVAEB"}, {"KassaTyp", "1"}});
        Sql("UPDATE Kassa SET KassaNrExp = '07' WHERE KassaNr = " + N(kassa));
        m_kontoA = Value("SELECT MIN(KassaDGKontoNr) FROM KassaDGKonto");
        m_kontoB = N(InsertRecord(Db(), DBID_KASSADGKONTO,
                                  {{"Bezeichnung", "BVAEB Wien"}, {"DGKontoNr", "9876543"}, {"KassaNr", N(kassa)}}));
        Sql("UPDATE Firma SET DVRNr = '0123456', Telefon = '0512 123456', Mail = 'lohn@example.at'");
        if (CDBData* firma = FindDBData(DBID_FIRMA))
            firma->MoveFirst();
        App().LoadCompanyCache();

        // Huber: February replaced by a retro-calculation made in March,
        // and March with two tariff blocks.
        const LONG feb = Record(huber, "01.02.2026", m_kontoA, {{"AufgerolltMonat", "01.03.2026"}});
        Lines(feb, "TA", "2",
              {Block("TA", "B001", "", 1, 28), Base("AB", "3000,00"), Position("A01", "18,12", "543,60")});
        const LONG febRetro = Record(huber, "01.02.2026", m_kontoA,
                                     {{"AufrollungMonat", "01.03.2026"}, {"AufrollungAbrechnungNr", N(feb)}});
        Lines(febRetro, "TA", "2",
              {Block("TA", "B001", "", 1, 28), Base("AB", "3100,00"), Position("A01", "18,12", "561,72"),
               Position("Z02", "0,10", "3,10")});
        const LONG mar = Record(huber, "01.03.2026", m_kontoA);
        Lines(mar, "TA", "2",
              {Block("TA", "B001", "", 1, 31), Block("TK", "B002", "KE", 1, 15), Base("AB", "3000,00"),
               Position("A01", "18,12", "543,60"), Position("A02", "3,00", "90,00")});
        // Moser: a month with foreign-work block, two records of one group
        // (their bases merge).
        const LONG moserMar = Record(moser, "01.03.2026", m_kontoA);
        Lines(moserMar, "TF", "2",
              {Block("TF", "B003", "", 1, 31), Base("AB", "2500,50"), Position("A01", "18,12", "453,09")});
        const LONG moserMar2 = Record(moser, "01.03.2026", m_kontoA);
        Lines(moserMar2, "TF", "3", {Base("SZ", "1250,25"), Position("A05", "17,12", "214,04")});
        // Berger at the other insurer.
        const LONG bergerMar = Record(berger, "01.03.2026", m_kontoB);
        Lines(bergerMar, "TA", "2",
              {Block("TA", "B001", "", 1, 31), Base("AB", "4200,00"), Position("A01", "18,12", "761,04"),
               Position("A03", "1,00", "42,00")});
        // Gruber: marginal with annual settlement, an empty tariff block.
        const LONG gruberMar = Record(gruber, "01.03.2026", m_kontoA, {{"Dienstverh", "128"}});
        Lines(gruberMar, "TA", "4",
              {Block("TA", "B004", "LEER", 1, 31), Base("AB", "450,00"), Position("A10", "1,53", "6,89")});
        m_moser = moser;
        ui.ClearMessages();
    }

    LONG Record(LONG employment, const std::string& monat, const std::string& konto, const TRecordValues& more = {})
    {
        TRecordValues values = {{"EinAustrittNr", N(employment)},
                                {"Monat", monat},
                                {"KassaDGKontoNr", konto},
                                {"GemeindeArbeitsstaetteNr", Value("SELECT MIN(GemeindeNr) FROM Gemeinde")},
                                {"BetriebNr", Value("SELECT MIN(BetriebNr) FROM Betrieb")}};
        values.insert(values.end(), more.begin(), more.end());
        return InsertRecord(Db(), DBID_ABRECHNUNG, values);
    }
    static TRecordValues Block(const char* kind, const char* group, const char* option, int from, int to)
    {
        TRecordValues v = {{"Satzart", kind}, {"BeschaeftigtenGruppe", group}, {"Von", N(from)}, {"Bis", N(to)}};
        if (std::string(option) == "KE")
            v.push_back({"KEoderUE", "J"});
        if (std::string(option) == "LEER")
            v.push_back({"LeererTarifblock", "J"});
        return v;
    }
    static TRecordValues Base(const char* kind, const char* amount)
    {
        return {{"Satzart", "VB"}, {"VerrechbTyp", kind}, {"VerrechbBetrag", amount}};
    }
    static TRecordValues Position(const char* kind, const char* rate, const char* amount)
    {
        return {{"Satzart", "VP"}, {"VerrechPosTyp", kind}, {"VerrechPosProz", rate}, {"VerrechPosBetrag", amount}};
    }
    // The record's employee line, then its lines, all of the group.
    void Lines(LONG record, const char* group, const char* base, const std::vector<TRecordValues>& lines)
    {
        const std::string name = Value("SELECT Nachname FROM Dienstnehmer JOIN EinAustritt USING (DienstnehmerNr) "
                                       "JOIN Abrechnung USING (EinAustrittNr) WHERE AbrechnungNr = " +
                                       N(record));
        int sort = 0;
        auto add = [&](TRecordValues values) {
            values.insert(values.end(), {{"AbrechnungNr", N(record)},
                                         {"GroupInfo", group},
                                         {"SortId", N(++sort)},
                                         {"Nachname", name},
                                         {"Vorname", "X"}});
            InsertRecord(Db(), DBID_ABRMBGMZEILE, values);
        };
        add({{"Satzart", "DN"}, {"Verrechnungsgrundlage", base}});
        for (const TRecordValues& line : lines)
            add(line);
    }

    // Runs the export command with every message chosen; the file written.
    std::string Export(UINT command)
    {
        const std::string file = App().GetGkkdfuTxtPath();
        std::filesystem::remove(file);
        ui.OnDialog(kSelection, [this](CDialog& d) {
            ui.Click(d, IDC_DB_MARK_ALL);
            ui.Pump();
            ui.PressOK(d);
        });
        if (command != kStornoExport)
            ui.AnswerNextMessageBox(IDYES);  // the month is not closed
        Driver().SendCommand(command);
        Driver().Pump();
        return ReadAll(file);
    }

    // The file against the one stored beside the test; a file that differs
    // is kept in the build folder for a look.
    void ExpectStored(const std::string& file, const std::string& name)
    {
        const std::string stored = ReadAll(std::string(ZIRBO_SOURCE_DIR) + "/tests/reports/data/" + name);
        const std::string written = SvFileWithoutClock(file);
        if (written != stored) {
            std::filesystem::create_directories("mbgm-files");
            std::ofstream("mbgm-files/" + name, std::ios::binary) << written;
        }
        EXPECT_EQ(written, stored) << name << " differs: see mbgm-files/" << name << " in the test's folder";
    }

    // Every package's header and end carry the sum of its positions and its
    // number of messages (negative sums in a storno file); every employee
    // record the sum of the positions that follow it.
    static void ExpectTotals(const std::string& file, size_t packageCount, bool storno)
    {
        const std::vector<Package> packages = Packages(file);
        ASSERT_EQ(packages.size(), packageCount) << file;
        for (const Package& p : packages) {
            EXPECT_EQ(p.headerCount, p.employees);
            EXPECT_EQ(p.endCount, p.employees);
            EXPECT_EQ(p.endSum, p.headerSum);
            if (storno) {
                EXPECT_LT(p.headerSum, 0);
                continue;
            }
            EXPECT_EQ(p.headerSum, p.positions);
            for (const auto& [total, following] : p.messages)
                EXPECT_EQ(total, following);
        }
    }

    // Every row of the tables a run fills or stores, in key order, each
    // value as the file holds it (text quoted, NULL as such), the run's clock
    // aside.
    std::string StoredRows()
    {
        static const char* const kTables[] = {
            "MBGMAbrechnungRollungTmp",
            "mBGMZeilenTmp",
            "mBGMUngemeldeteTmp",
            "mBGMExpandTmp",
            "mBGMPaket",
            "mBGMMeldung",
            "mBGMDetail",
            "AbrmBGMZeile",
        };
        std::string text;
        for (const char* table : kTables) {
            text += std::string("[") + table + "]\n";
            CDaoRecordset rows(&Db());
            rows.Open(dbOpenSnapshot, std::string("SELECT * FROM ") + table + " ORDER BY 1");
            for (; !rows.IsEOF(); rows.MoveNext()) {
                for (int i = 0; i < rows.GetFieldCount(); ++i) {
                    const CDaoValue v = rows.GetFieldValue(i);
                    text += (i ? "|" : "") + (v.IsNull()   ? std::string("NULL")
                                              : v.IsText() ? "'" + v.AsText() + "'"
                                                           : v.AsText());
                }
                text += "\n";
            }
        }
        return std::regex_replace(text, std::regex("\\d{4}-\\d\\d-\\d\\d[T ]\\d\\d:\\d\\d:\\d\\d"), "<Uhr>");
    }

    std::string m_kontoA, m_kontoB;
    LONG m_moser = 0;
};

TEST_F(MbgmFileTest, TheFilesOfSeveralPackagesStayAsTheyWere)
{
    std::string rows;
    const std::string first = Export(kExport);
    ASSERT_FALSE(first.empty()) << Messages();
    ExpectStored(first, "mbgm-export.txt");
    rows += "== export\n" + StoredRows();
    // February's retro-calculation; March at the first insurer, its annual
    // marginal package, March at the second insurer.
    ExpectTotals(first, 4, false);
    ui.ClearMessages();

    // A further March record of Moser: the correction cancels Moser's
    // message and sends the new lines with it.
    const LONG extra = Record(m_moser, "01.03.2026", m_kontoA);
    Lines(extra, "TF", "2", {Block("TF", "B003", "", 1, 31), Base("AB", "100,00"), Position("A01", "18,12", "18,12")});
    const std::string correction = Export(kCorrectionExport);
    ASSERT_FALSE(correction.empty()) << Messages();
    ExpectStored(correction, "mbgm-correction.txt");
    rows += "== correction\n" + StoredRows();
    ui.ClearMessages();

    const std::string storno = Export(kStornoExport);
    ASSERT_FALSE(storno.empty()) << Messages();
    ExpectStored(storno, "mbgm-storno.txt");
    rows += "== storno\n" + StoredRows();
    EXPECT_EQ(Messages(), "");

    // The work tables and what the exports stored, row by row.
    ExpectStored(rows, "mbgm-stored.txt");
}

}  // namespace
