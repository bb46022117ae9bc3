// The wage slips of 2026 end to end: an employer whose four employees are
// paid by the automatic payroll from January to December (a mother of two
// with the family bonus, a commuter, one who leaves in June and comes back
// in September, a marginal employee), the wage slips exported from the menu
// "Export" and read back with a parser written from the record positions of
// the tax office's wage slip, recorded as reported, cancelled and exported
// again; the form of 2018 with the contribution bases, printed and in one
// file with the social insurance's part, from the same records moved to
// 2018. The employer is paid once for the test program; each test starts
// the program on a copy.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "db/TypePtr.h"
#include "forms/WndDBExt.h"
#include "payroll/AutoAbrechnung.h"
#include "platform/dao/DaoTableDef.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "reports/MainViewCommands.h"
#include "reports/fields/ReportRow.h"
#include "tests/reports/PrintedReportFixture.h"
#include "tests/reports/sv/LohnzettelEarlierQueries.h"
#include "tests/support/RecordSeed.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr UINT kExportFA = 41597;
constexpr UINT kStornoFA = 41639;
constexpr UINT kExportSelection = 315;

// ---- the tax office's wage slip, from its record positions ----------------------------------

// The fields of the wage-slip record "L1" in order: name (or the constant's
// text) and width. Widths of the variable and pad fields are 0.
struct CField {
    const char* pszName;
    size_t nWidth;
};
// clang-format off
const CField kL1[] = {
    {"Satz", 2}, {"&N", 7}, {"ExportKassaNr", 2}, {"HerstellerDVRNr", 7}, {"94", 2}, {"L", 1}, {"", 13},
    {"HerstellerFANr", 2}, {"HerstellerFASteuerNr", 7}, {"HerstellerDVRNr", 7}, {"", 1}, {"Datum", 8}, {"Zeit", 6},
    {"ListeNr,DienstnehmerNr", 30}, {"ArtLohnzettel", 2}, {"", 21}, {"", 1}, {"VonExp", 4}, {"BisExp", 4},
    {"Jahr", 4}, {"Stellung", 1}, {"SVNrExp", 4}, {"GeburtsdatumExp6", 6}, {"Name", 37}, {"Titel", 20},
    {"StrasseExp", 37}, {"Land", 3}, {"PLZ", 10}, {"Ort", 30}, {"WeiblichExp", 1}, {"MaennlichExp", 1},
    {"DiversExp", 1}, {"VollzeitExp", 1}, {"TeilzeitExp", 1}, {"AVABExp", 1}, {"GatteSVNrExp", 4},
    {"GatteGeburtsdatumExp6", 6}, {"AEABExp", 1}, {"SummeBrutto", 11}, {"SummeFB68", 11},
    {"SummeBruttoLStSZUnterJ6", 11}, {"SummeSVGesamt", 11}, {"SummeSV_BruttoLStSZUnterJ6", 11},
    {"SummeSV_BruttoLSt67_3_8", 11}, {"SV", 11}, {"SummeLandarbeiterFreibetragAliqt", 11}, {"", 11},
    {"SummePendlerpauschaleAliquot", 11}, {"SummeFreiw16", 11}, {"SummeBruttoLSt67_3_8", 11},
    {"SummeBMGLLStFreiSonst", 11}, {"Abzuege", 11}, {"Bezuege", 11}, {"SummeLStGesamt", 11}, {"SummeLStFest", 11},
    {"LSt", 11}, {"SummeBMGLSZTarifLfd", 11}, {"", 11}, {"", 10}, {"SummeFreibetragAliquot", 11}, {"", 11},
    {"", 11}, {"", 11}, {"", 15}, {"SummeBMGLLSt26_4", 11}, {"", 11}, {"", 11}, {"", 11}, {"", 1}, {"", 8},
    {"FANr", 2}, {"FASteuerNr", 7}, {"DVRNr", 7}, {"", 1}, {"Art", 1}, {"SummeMVUebertragungsbetrag", 11},
    {"", 11}, {"", 12}, {"", 15}, {"AnzahlKinder", 2}, {"", 12}, {"", 11}, {"N", 1}, {"", 11}, {"", 11},
    {"AnzahlMonateWerkverkehr", 2}, {"SummePendlerEuro", 11}, {"AnzahlMonateFirmenKFZ", 2}, {"", 11}, {"", 3},
    {"+0000000000", 11}, {"SummeAushilfskraefte", 11}, {"N", 1}, {"FamBonBeruecksichtigt", 1},
    {"FamBonKindAnzahl", 2}, {"SummeFamilienbonusPlus", 11}, {"SummeTageLSt26_9", 3}, {"SummeBMGLLSt26_9", 11},
    {"SummeBMGLLSt26_5b", 11}, {"SummeBMGLLSt3_1_35", 11}, {"N", 1}, {"N", 1}, {"Praemie408", 11},
    {"Praemie447", 11}, {"", 4}, {"", 4}, {"", 1}, {"", 1}, {"", 1}, {"", 10}, {"", 1}, {"SummeBMGLLSt4_1_2", 11},
    {"SummeBMGLLSt3_1_13b", 11}, {"GeburtsdatumRealExp8", 8}, {"GatteGeburtsdatumRealExp8", 8},
    {"ZuschussKBAnzahl", 2}, {"", 59}, {"ReferenzNummerFA", 30}, {"", 19}, {"SummeBMGLLSt15_2_2_All", 10},
    {"SummeBMGLLSt15_2_1", 10}, {"SummeBMGLLSt15", 10}, {"SummeFB68_1", 10}, {"SummeFB68_2", 10},
    {"SummeBMGLLStFreiZukunftssicherung", 10}, {"SummeBMGLLSt3_1_15b", 10}, {"SummeBMGLLSt3_1_15c", 10},
    {"SummeBMGLLSt3_1_16d", 10}, {"SummeBMGLLSt3_1_17b", 10}, {"SummeMARabatt3_1_21", 10}, {"KFZ00", 1},
    {"KFZ15", 1}, {"KFZ20", 1}, {"KFZSchn", 1}, {"", 10}, {"SummeBMGLLSt4_1_2b", 10}, {"SummeBMGLLSt4_1_3", 10},
    {"", 307}, {"FaboKindBlock1", 123}, {"FaboKindBlock2", 123}, {"FaboKindBlock3", 123}, {"FaboKindBlock4", 123},
    {"FaboKindBlock5", 123}, {"FaboKindBlock6", 123}, {"FaboKindBlock7", 123}, {"FaboKindBlock8", 123},
    {"FaboKindBlock9", 123}, {"FaboKindBlock10", 123}, {"FaboKindBlock11", 123}, {"FaboKindBlock12", 123},
    {"FaboKindBlock13", 123}, {"FaboKindBlock14", 123}, {"FaboKindBlock15", 123}, {"", 155}, {"FaboMovenextL16", 0},
};
// clang-format on

// The employer record "I1" and the trailer "99" as far as the counts.
const CField kI1[] = {
    {"Satz", 2},
    {"&N", 7},
    {"ExportKassaNr", 2},
    {"HerstellerDVRNr", 7},
    {"94", 2},
    {"I", 1},
    {"", 13},
    {"HerstellerFANr", 2},
    {"HerstellerFASteuerNr", 7},
    {"HerstellerDVRNr", 7},
    {"FANr", 2},
    {"FASteuerNr", 7},
    {"DVRNr", 7},
    {"LZ", 2},
    {"Datum", 8},
    {"Zeit", 6},
    {"03", 2},
    {"Firma", 37},
    {"", 20},
    {"FirmaStrasse", 37},
    {"A", 3},
    {"FirmaPLZ", 10},
    {"FirmaOrt", 30},
    {"", 11},
    {"Jahr", 4},
    {"Anzahl1", 7},
    {"Anzahl2", 7},
};
const CField k99[] = {
    {"Satz", 2}, {"&N", 7}, {"ExportKassaNr", 2}, {"HerstellerDVRNr", 7}, {"94", 2}, {"Anzahl", 6},
};

// A record cut into its fields by name (the last of equal names wins).
template <size_t N>
std::map<std::string, std::string> Parse(const CField (&record)[N], const std::string& line)
{
    std::map<std::string, std::string> fields;
    size_t at = 0;
    for (const CField& field : record) {
        if (*field.pszName)
            fields[field.pszName] = line.substr(std::min(at, line.size()), field.nWidth);
        at += field.nWidth;
    }
    return fields;
}

std::map<std::string, std::string> ParseL1(const std::string& line)
{
    return Parse(kL1, line);
}

// The file as the tax office reads it: one message for the whole run, the
// header "00" and the employer "I1" first, the trailer "99" last, the wage
// slips "L1" between; the records numbered from 1 without a gap, the
// trailer's count the file's, the employer's counts its slips'. The slips.
std::vector<std::map<std::string, std::string>> ReadMessage(const std::vector<std::string>& lines)
{
    std::vector<std::map<std::string, std::string>> slips;
    EXPECT_GE(lines.size(), 3u);
    if (lines.size() < 3)
        return slips;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string type = i == 0 ? "00" : i == 1 ? "I1" : i + 1 == lines.size() ? "99" : "L1";
        EXPECT_EQ(lines[i].substr(0, 2), type) << i;
        // Header and trailer padded to the longest record, the employer not.
        EXPECT_EQ(lines[i].size(), type == "I1" ? 1100u : 3500u) << i;
        EXPECT_EQ(std::stol(lines[i].substr(2, 7)), static_cast<long>(i + 1)) << i;
        if (type == "L1")
            slips.push_back(ParseL1(lines[i]));
    }
    const auto employer = Parse(kI1, lines[1]);
    EXPECT_EQ(std::stoul(employer.at("Anzahl1")), slips.size());
    EXPECT_EQ(std::stoul(employer.at("Anzahl2")), slips.size());
    EXPECT_EQ(std::stoul(Parse(k99, lines.back()).at("Anzahl")), lines.size());
    return slips;
}

// An amount field with sign: "+" or "-" (blank for zero) and the cents.
long long FieldCents(const std::string& text)
{
    const long long n = std::stoll(text.substr(1));
    return text[0] == '-' ? -n : n;
}

std::string PadTo(const std::string& text, size_t width)
{
    return text + std::string(width - text.size(), ' ');
}

// The paid employer, kept for the test program and removed at its end.
struct CKeptFile {
    std::filesystem::path path;
    ~CKeptFile()
    {
        if (!path.empty())
            std::filesystem::remove(path);
    }
};
std::filesystem::path& PaidEmployer()
{
    static CKeptFile kept;
    return kept.path;
}

class LohnzettelEndToEnd : public PrintedReportTest {
protected:
    void SetUp() override
    {
        PrintedReportTest::SetUp();
        if (PaidEmployer().empty())
            PayTheYear();
        else
            RestartProgram({CopyOfPaidEmployer()});
        if (HasFatalFailure())
            return;
        SetPeriod(CDateTime(2026, 12, 1), CDateTime(2026, 12, 1));
        ui.ClearMessages();
    }

    // The employees, their master data and the payroll of every month.
    void PayTheYear()
    {
        Sql("UPDATE Firma SET DVRNr = '0123456', FANr = '81', FASteuerNr = '1234567', Strasse = 'Hauptplatz 1', "
            "PLZ = '6020', Ort = 'Innsbruck', Telefon = '0512 1234'");
        ReloadCompany();
        // Every employee pays wage tax without limitation ("LStTyp" 0).
        const LONG anna = SeedEmployee("1", {{"SVNr", "1234150585"},
                                             {"Geburtsdatum", "15.05.1985"},
                                             {"Geschlecht", "1"},
                                             {"Absetzbetrag", "1"},
                                             {"AnzahlKinder", "2"},
                                             {"LStTyp", "0"}});
        const LONG max = SeedEmployee("2", {{"Nachname", "Berger"},
                                            {"Vorname", "Max"},
                                            {"SVNr", "4321010180"},
                                            {"Geburtsdatum", "01.01.1980"},
                                            {"Geschlecht", "0"},
                                            {"Pendlerpauschale", "1"},
                                            {"PendlerpauschaleAnteil", "2"},
                                            {"PendlerEuroKm", "25"},
                                            {"LStTyp", "0"}});
        const LONG eva = SeedEmployee("3", {{"Nachname", "Gruber"},
                                            {"Vorname", "Eva"},
                                            {"SVNr", "5555200290"},
                                            {"Geburtsdatum", "20.02.1990"},
                                            {"Geschlecht", "1"},
                                            {"LStTyp", "0"}});
        const LONG lisa = SeedEmployee("4", {{"Nachname", "Wolf"},
                                             {"Vorname", "Lisa"},
                                             {"SVNr", "6666300395"},
                                             {"Geburtsdatum", "30.03.1995"},
                                             {"Dienstverh", "128"},
                                             {"Beschaeftigungsgruppe", "20000028"},
                                             {"SVGruppe", "20000028"},
                                             {"LStTyp", "0"}});
        Sql("UPDATE Kassa SET KassaNrExp = '19'");
        Sql("UPDATE Gemeinde SET GemeindeKennziffer = '70101', PolitischeGemeinde = 'Innsbruck', PLZ = '6020'");
        Sql("UPDATE Betrieb SET StrasseArbeitsstaette = 'Werkstattweg', HausnummerVon = '5', PLZ = '6020', "
            "Ort = 'Innsbruck'");
        Sql("UPDATE AutoLohnart SET Betrag = 40000 WHERE DienstnehmerNr = " + N(EmployeeOf(lisa)));
        // Anna's two children with the whole family bonus.
        for (const auto& [name, born] :
             {std::pair<const char*, const char*>{"Paul", "10.04.2015"}, {"Lena", "22.08.2018"}}) {
            const LONG child = InsertRecord(Db(), DBID_ANGEHOERIGER,
                                            {{"DienstnehmerNr", N(EmployeeOf(anna))},
                                             {"Nachname", "Huber"},
                                             {"Vorname", name},
                                             {"Geburtsdatum", born},
                                             {"Grad", "1"}});
            InsertRecord(Db(), DBID_FAMILIENBONUS,
                         {{"AngehoerigerNr", N(child)},
                          {"AenderungAb", "01.01.2019"},
                          {"Bonustyp", "1"},
                          {"Wohnsitzstaat", "1"},
                          {"FamilienbeihilfeBezieher", "J"}});
        }
        // Eva leaves at the end of June and comes back on 1 September.
        Sql("UPDATE EinAustritt SET Austritt = '2026-06-30', Entgeltanspruch = '2026-06-30' WHERE EinAustrittNr = " +
            N(eva));
        const LONG back =
            InsertRecord(Db(), DBID_EINAUSTRITT, {{"DienstnehmerNr", N(EmployeeOf(eva))}, {"Eintritt", "01.09.2026"}});
        for (int month = 1; month <= 12; ++month) {
            std::vector<LONG> paid{anna, max, lisa};
            if (month <= 6)
                paid.push_back(eva);
            if (month >= 9)
                paid.push_back(back);
            PayMonths(paid, month, month);
            ASSERT_FALSE(HasFatalFailure()) << month;
        }
        // The employer is kept beside the test program's temporary files.
        const std::filesystem::path kept =
            std::filesystem::temp_directory_path() / ("lohnzettel-" + std::to_string(::getpid()) + ".zirbo");
        std::filesystem::copy_file(Doc().GetDatabasePath(), kept, std::filesystem::copy_options::overwrite_existing);
        PaidEmployer() = kept;
    }

    std::string CopyOfPaidEmployer()
    {
        const std::filesystem::path copy =
            std::filesystem::path(Doc().GetDatabasePath()).parent_path() / "Bezahlt.zirbo";
        std::filesystem::copy_file(PaidEmployer(), copy, std::filesystem::copy_options::overwrite_existing);
        return copy.string();
    }

    // Runs the export command, with every wage slip ticked unless the test
    // answers the selection itself; the follow-up question is declined, the
    // question of the marking answered (IDOK records). The lines of the file.
    std::vector<std::string> Export(UINT nCommand, int answer, bool bTickAll = true)
    {
        const std::string file = App().GetGkkdfuTxtPath();
        std::filesystem::remove(file);
        if (bTickAll)
            AnswerSelectionWithAll(-1, kExportSelection);
        ui.AnswerNextTaskDialog(TaskDialogResult{IDCANCEL, 0, false});
        if (answer)
            ui.AnswerNextTaskDialog(TaskDialogResult{answer, 0, false});
        Driver().SendCommand(nCommand);
        Driver().Pump();
        return CrlfLines(ReadFile(file));
    }

    // The sum of an expression over the stored records of an employee in
    // the months [first, last] of 2026 (records not replaced).
    long long Sum(const std::string& expression, LONG employment, int first, int last)
    {
        char range[96];
        std::snprintf(range, sizeof range, "A.Monat >= '2026-%02d-01' AND A.Monat <= '2026-%02d-01'", first, last);
        return std::stoll("0" + Value("SELECT SUM(" + expression +
                                      ") FROM (Abrechnung AS A INNER JOIN AbrechnungEx "
                                      "AS X ON A.AbrechnungNr = X.AbrechnungNr) INNER JOIN EinAustritt AS E ON "
                                      "A.EinAustrittNr = E.EinAustrittNr WHERE A.AufgerolltMonat IS NULL AND "
                                      "E.DienstnehmerNr = " +
                                      N(EmployeeOf(employment)) + " AND " + range));
    }
};

// Every wage slip of the year in its period, each amount the sum of its
// stored payroll records to the cent.
TEST_F(LohnzettelEndToEnd, TheExportWritesEverySlipWithTheSumsOfItsStoredRecords)
{
    const std::vector<std::string> lines = Export(kExportFA, IDCANCEL);
    ASSERT_FALSE(lines.empty()) << Messages();
    std::map<std::string, std::map<std::string, std::string>> slips;  // by name and period
    for (const auto& fields : ReadMessage(lines))
        slips[fields.at("Name").substr(0, 11) + fields.at("VonExp") + fields.at("BisExp")] = fields;
    // The work table keeps the dates of the employments as the engine stores them.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM LohnzettelGruppenTmp AS G INNER JOIN EinAustritt AS E ON "
                    "G.FirstEinAustrittNr = E.EinAustrittNr WHERE G.FirstEintritt = E.Eintritt"),
              Value("SELECT COUNT(*) FROM LohnzettelGruppenTmp"));
    EXPECT_EQ(Value("SELECT GROUP_CONCAT(DISTINCT LastAustritt) FROM LohnzettelGruppenTmp"), "2026-06-30");

    const LONG anna = 1, max = 2, eva = 3, lisa = 4;  // the employments as seeded
    const struct {
        const char* key;
        LONG employment;
        int first, last;
    } expected[] = {
        {"Huber Anna 01013112", anna, 1, 12}, {"Berger Max 01013112", max, 1, 12},  {"Gruber Eva 01013006", eva, 1, 6},
        {"Gruber Eva 01093112", eva, 9, 12},  {"Wolf Lisa  01013112", lisa, 1, 12},
    };
    ASSERT_EQ(slips.size(), std::size(expected)) << lines.size();
    // The amounts of the slip and the sums of the stored records they are.
    const std::pair<const char*, std::string> kAmounts[] = {
        {"SummeBrutto",
         "NZ(A.BruttoGesamt, 0) - NZ(A.BMGLLSt26_4, 0) - NZ(A.BMGLLSt26_7, 0) - NZ(A.BMGLLSt26_Sonst, 0) "
         "- NZ(X.BMGLLSt26_5b, 0) - NZ(X.BMGLLSt26_9, 0) - NZ(A.ApothekerKU, 0) - "
         "NZ(A.MitgliedsbeitragApotheker, 0)"},
        {"SummeBruttoLStSZUnterJ6", "NZ(A.BruttoLStSZUnterJ6, 0)"},
        {"SummeSVGesamt", "NZ(A.SVLfd, 0) + NZ(A.SVSZ, 0) + NZ(A.AKU, 0) + NZ(A.WFF, 0) + NZ(A.SV_LSt67_8c, 0) + "
                          "NZ(A.ECardGebuehr, 0) + NZ(A.ApothekerKU, 0)"},
        {"SummeSV_BruttoLStSZUnterJ6", "NZ(A.BruttoLStSZUnterJ6, 0) - NZ(A.BMGLLStSZAkt, 0)"},
        {"SummeBruttoLSt67_3_8", "NZ(A.BMGLLStFest, 0) + NZ(A.BruttoLSt67_8Frei, 0) + NZ(A.SV_BruttoLSt67_3_8, 0) - "
                                 "NZ(X.SVLfdSZLSt124bZ408, 0)"},
        {"SummeLStGesamt", "NZ(A.LStLfd, 0) + NZ(A.LStSZ, 0) + NZ(A.LStFest, 0)"},
        {"LSt", "NZ(A.LStLfd, 0) + NZ(A.LStSZ, 0) - NZ(A.LSt_BruttoLSt69, 0)"},
        {"SummeFamilienbonusPlus", "NZ(A.FamilienbonusPlus, 0)"},
        {"SummePendlerpauschaleAliquot", "NZ(A.PendlerpauschaleAliquot, 0)"},
        {"SummePendlerEuro", "NZ(A.PendlerEuro, 0)"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.key);
        const auto found = slips.find(e.key);
        ASSERT_NE(found, slips.end());
        const auto& slip = found->second;
        for (const auto& [field, sum] : kAmounts)
            EXPECT_EQ(FieldCents(slip.at(field)), Sum(sum, e.employment, e.first, e.last)) << field;
        // The taxable income: the gross less what is not taxed at the rate.
        const long long bezuege =
            FieldCents(slip.at("SummeBrutto")) - FieldCents(slip.at("SummeFB68")) -
            FieldCents(slip.at("SummeBruttoLStSZUnterJ6")) - FieldCents(slip.at("SummeLandarbeiterFreibetragAliqt")) -
            FieldCents(slip.at("SummePendlerpauschaleAliquot")) - FieldCents(slip.at("SummeFreiw16")) -
            FieldCents(slip.at("SummeBruttoLSt67_3_8")) - FieldCents(slip.at("SummeBMGLLStFreiSonst")) -
            FieldCents(slip.at("SummeSVGesamt")) + FieldCents(slip.at("SummeSV_BruttoLSt67_3_8")) +
            FieldCents(slip.at("SummeSV_BruttoLStSZUnterJ6")) -
            Sum("NZ(A.ZS3_1_11A, 0) + NZ(X.BMGLLSt3_1_13b, 0) + NZ(X.BMGLLSt124bZ408, 0) + NZ(X.BMGLLSt3_1_35, 0)",
                e.employment, e.first, e.last);
        EXPECT_EQ(FieldCents(slip.at("Bezuege")), bezuege);
        EXPECT_EQ(slip.at("Jahr"), "2026");
        EXPECT_EQ(slip.at("ArtLohnzettel"), "01");
    }
    // The mother of two: the whole bonus for both children, each in a block
    // of its own, and nothing in the third.
    const auto& mother = slips["Huber Anna 01013112"];
    EXPECT_GT(FieldCents(mother.at("SummeFamilienbonusPlus")), 0);
    EXPECT_EQ(mother.at("FamBonBeruecksichtigt"), "J");
    EXPECT_EQ(mother.at("FamBonKindAnzahl"), "02");
    EXPECT_EQ(mother.at("FaboKindBlock1").substr(0, 60), PadTo("Huber", 30) + PadTo("Paul", 30));
    EXPECT_EQ(mother.at("FaboKindBlock1").substr(60, 4), "A   ");
    EXPECT_EQ(mother.at("FaboKindBlock1").substr(64, 18), "          10042015");
    EXPECT_EQ(mother.at("FaboKindBlock1").substr(85, 8), "0112    ");
    EXPECT_EQ(mother.at("FaboKindBlock2").substr(0, 60), PadTo("Huber", 30) + PadTo("Lena", 30));
    EXPECT_EQ(mother.at("FaboKindBlock3"), std::string(123, ' '));
    // The commuter's allowance and euro; the marginal employee.
    // The queries of the other forms bind every column they declare over the
    // prepared tables: the selection list, the social-insurance parts (one
    // each for the four employees and Eva's two periods) and the combined
    // slips.
    for (const auto& [id, rows] : {std::pair<WORD, int>{65449, 5}, {65421, 5}, {65519, 5}, {65419, 5}}) {
        CDBData query(id, &Db());
        CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 12, 1);
        if (query.GetUnnamedFieldCount() > 1)
            CTypePtr<CKey>(&query, 1) = 0;
        int n = 0;
        ASSERT_TRUE(query.Open() && query.MoveFirst()) << id << " " << Messages();
        for (; !query.IsEOF(); query.MoveNext())
            ++n;
        EXPECT_EQ(n, rows) << id;
    }
    const auto& commuter = slips["Berger Max 01013112"];
    EXPECT_GT(FieldCents(commuter.at("SummePendlerpauschaleAliquot")), 0);
    EXPECT_GT(FieldCents(commuter.at("SummePendlerEuro")), 0);
    EXPECT_EQ(commuter.at("FamBonBeruecksichtigt"), " ");
    EXPECT_EQ(commuter.at("FaboKindBlock1"), std::string(123, ' '));
}

// An empty value is written as its field's format makes nothing, never as
// digits of its empty marker: nobody has a company car, a commuter ticket
// or a child care grant, so those counts read "00"; the commuter has no
// family-bonus children ("00", not the "28" of the empty long); the mother
// draws the sole-earner credit without a spouse on record, so the spouse's
// number and birth dates stay blank. An insurer without its export number
// writes "00" in its place in every record of the mBGM, the header first.
TEST_F(LohnzettelEndToEnd, EmptyValuesAreWrittenAsTheirFormatsGiveNothing)
{
    const std::vector<std::string> lines = Export(kExportFA, IDCANCEL);
    std::map<std::string, std::map<std::string, std::string>> slips;  // by name
    for (const std::string& line : lines)
        if (line.starts_with("L1")) {
            auto fields = ParseL1(line);
            slips[fields["Name"].substr(0, 10)] = fields;
        }
    ASSERT_EQ(slips.size(), 4u) << lines.size();
    for (const auto& [name, slip] : slips) {
        SCOPED_TRACE(name);
        for (const char* field : {"AnzahlMonateWerkverkehr", "AnzahlMonateFirmenKFZ", "ZuschussKBAnzahl"})
            EXPECT_EQ(slip.at(field), "00") << field;
        EXPECT_EQ(slip.at("SummeTageLSt26_9"), "000");
    }
    const auto& mother = slips["Huber Anna"];
    EXPECT_EQ(mother.at("AVABExp"), "J");
    EXPECT_EQ(mother.at("GatteSVNrExp"), std::string(4, ' '));
    EXPECT_EQ(mother.at("GatteGeburtsdatumExp6"), std::string(6, ' '));
    EXPECT_EQ(mother.at("GatteGeburtsdatumRealExp8"), std::string(8, ' '));
    EXPECT_EQ(mother.at("GeburtsdatumRealExp8"), "15051985");
    const auto& commuter = slips["Berger Max"];
    EXPECT_EQ(commuter.at("FamBonKindAnzahl"), "00");
    EXPECT_EQ(commuter.at("AVABExp"), " ");
    EXPECT_EQ(commuter.at("GatteSVNrExp"), std::string(4, ' '));

    // The mBGM of December: every record carries the insurer's export
    // number after the 18 characters of record type (or selector), record
    // number, sender and manufacturer.
    Sql("UPDATE Kassa SET KassaNrExp = ''");
    const std::string file = App().GetGkkdfuTxtPath();
    std::filesystem::remove(file);
    AnswerSelectionWithAll(-1, 404);
    ui.AnswerNextMessageBox(IDYES);  // the month is not closed
    ui.AnswerNextTaskDialog(TaskDialogResult{IDCANCEL, 0, false});
    Driver().SendCommand(ID_MBGM);
    Driver().Pump();
    const std::vector<std::string> mbgm = CrlfLines(ReadFile(file));
    ASSERT_GT(mbgm.size(), 4u) << Messages();
    EXPECT_EQ(mbgm[0].substr(0, 2), "00");
    for (const std::string& record : mbgm)
        EXPECT_EQ(record.substr(18, 2), "00") << record.substr(0, 30);
}

// The selection list of the next export: its rows as "name|FA date"; the
// rows whose text begins with `tick` ticked alone, or every row when empty.
class CSelection {
public:
    CSelection(CHeadlessDriver& ui, std::string tick) : m_ui(ui), m_tick(std::move(tick))
    {
        m_ui.OnDialog(kExportSelection, [this](CDialog& d) {
            caption = d.GetWindowText();
            auto* list = dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST));
            for (int i = 0; list && i < list->GetItemCount(); ++i) {
                const std::string row =
                    list->GetItemText(i, 1) + " " + list->GetItemText(i, 2) + "|" + list->GetItemText(i, 5);
                rows.push_back(row);
                if (!m_tick.empty() && row.starts_with(m_tick))
                    m_ui.Select(d, IDC_DB_LIST, i);
            }
            if (m_tick.empty())
                m_ui.Click(d, IDC_DB_MARK_ALL);  // "&Alle"
            m_ui.Pump();
            m_ui.PressOK(d);
        });
    }
    std::vector<std::string> rows;
    std::string caption;

private:
    CHeadlessDriver& m_ui;
    std::string m_tick;
};

constexpr const char* kAsvgReminder =
    "Laut § 34 Abs. 6 ASVG muss die Adresse der Arbeitsstätte bis Ende Februar des folgenden Kalenderjahres "
    "gemeldet werden.\n\nFalls dieser Export noch nicht durchgeführt wurde, führen Sie diesen bitte nach der "
    "erfolgreichen ELDA-Übertragung der Lohnzettel (L16) durch.";

// Recording the exported slips fixes their periods; a second export offers
// them as reported and records nothing new; a storno of one slip empties
// its date and releases its records; the corrected and the storno slip
// carry their marks.
TEST_F(LohnzettelEndToEnd, ReportedSlipsAreRecordedCancelledAndOfferedAsReported)
{
    {
        CSelection selection(ui, "");
        Export(kExportFA, IDOK, false);
        // The slips are those of the payroll period's year.
        EXPECT_EQ(selection.caption, "Lohnzettel FA exportieren – Jahr 2026");
        EXPECT_EQ(selection.rows.size(), 5u);
        for (const std::string& row : selection.rows)
            EXPECT_TRUE(row.ends_with("|")) << row;  // nothing reported yet
    }
    EXPECT_EQ(Messages(), std::string(kAsvgReminder) + "\n");
    ASSERT_EQ(Value("SELECT COUNT(*) FROM Meldung WHERE L16FAExportAm IS NOT NULL AND L16SVExportAm IS NULL"), "5");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung WHERE MeldungNr IS NULL"), "0");
    // Eva's two periods, as reported.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Meldung WHERE (Von = '2026-01-01' AND Bis = '2026-06-30') OR "
                    "(Von = '2026-09-01' AND Bis = '2026-12-31')"),
              "2");
    const std::string dates = Value("SELECT GROUP_CONCAT(L16FAExportAm) FROM Meldung");

    // Again: every slip is offered with its report date; confirming keeps
    // the dates and adds no slip.
    ui.ClearMessages();
    {
        CSelection selection(ui, "");
        const std::vector<std::string> lines = Export(kExportFA, IDOK, false);
        ASSERT_EQ(selection.rows.size(), 5u);
        for (const std::string& row : selection.rows)
            EXPECT_FALSE(row.ends_with("|")) << row;
        EXPECT_EQ(ReadMessage(lines).size(), 5u);
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Meldung"), "5");
    EXPECT_EQ(Value("SELECT GROUP_CONCAT(L16FAExportAm) FROM Meldung"), dates);

    // A late payroll record of Anna's period is attached to her reported
    // slip by the next run, and a reported slip without records is dropped.
    const std::string annaSlip = Value("SELECT MeldungNr FROM Meldung WHERE DienstnehmerNr = " + N(EmployeeOf(1)));
    Sql("UPDATE Abrechnung SET MeldungNr = NULL WHERE EinAustrittNr = 1 AND Monat = '2026-12-01'");
    Sql("INSERT INTO Meldung (DienstnehmerNr, Jahr, FirstEinAustrittNr, Von, Bis, BisSV) VALUES (" + N(EmployeeOf(2)) +
        ", '2026-01-01', 2, '2026-01-01', '2026-12-31', '2026-12-31')");
    // The corrected slip of the commuter: the mark "K".
    {
        CSelection selection(ui, "Berger Max");
        const std::vector<std::string> lines = Export(41599, IDCANCEL, false);
        ASSERT_EQ(lines.size(), 4u) << Messages();
        EXPECT_EQ(ParseL1(lines[2])["Art"], "K");
        EXPECT_EQ(ParseL1(lines[2])["Name"].substr(0, 10), "Berger Max");
    }
    EXPECT_EQ(Value("SELECT MeldungNr FROM Abrechnung WHERE EinAustrittNr = 1 AND Monat = '2026-12-01'"), annaSlip);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Meldung"), "5");
    // Anna's corrected slip has no child blocks (nor does any but the 2019 form).
    {
        CSelection selection(ui, "Huber Anna");
        const std::vector<std::string> lines = Export(41599, IDCANCEL, false);
        ASSERT_EQ(lines.size(), 4u) << Messages();
        auto slip = ParseL1(lines[2]);
        EXPECT_EQ(slip["FamBonBeruecksichtigt"], " ");
        EXPECT_EQ(slip["FaboKindBlock1"], std::string(123, ' '));
        EXPECT_EQ(slip["SummeFamilienbonusPlus"], " 0000000000");
    }
    // His storno: the mark "S", the gross as zeros, the amounts blank; the
    // slip is released.
    ui.ClearMessages();
    {
        CSelection selection(ui, "Berger Max");
        const std::vector<std::string> lines = Export(kStornoFA, IDOK, false);
        ASSERT_EQ(lines.size(), 4u) << Messages();
        auto slip = ParseL1(lines[2]);
        EXPECT_EQ(slip["Art"], "S");
        EXPECT_EQ(slip["SummeBrutto"], " 0000000000");
        EXPECT_EQ(slip["SummeLStGesamt"], std::string(11, ' '));
        EXPECT_EQ(slip["SummePendlerEuro"], std::string(11, ' '));
        EXPECT_EQ(slip["+0000000000"], std::string(11, ' '));
    }
    EXPECT_EQ(Messages(), "");  // no reminder after a storno
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Meldung"), "4");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Abrechnung AS A INNER JOIN EinAustritt AS E ON A.EinAustrittNr = "
                    "E.EinAustrittNr WHERE A.MeldungNr IS NULL AND E.DienstnehmerNr = " +
                    N(EmployeeOf(2))),
              "12");
}

// The tax sums of a slip are grouped by its first employment alone, which
// names the employee: the rows are those grouped by employee and first
// employment, also when reported slips and a late record of one are read
// again.
TEST_F(LohnzettelEndToEnd, TheTaxSumsOfASlipAreThoseOfItsEmployeeAndFirstEmployment)
{
    Export(kExportFA, IDOK);
    Sql("UPDATE Abrechnung SET MeldungNr = NULL WHERE EinAustrittNr = 1 AND Monat = '2026-12-01'");
    Export(kExportFA, IDCANCEL);
    ASSERT_NE(Value("SELECT COUNT(*) FROM LohnzettelGruppenTmp WHERE MeldungNr IS NOT NULL"), "0");

    CDaoQueryDefInfo info;
    Db().GetQueryDefInfo("VLohnzettelFA21SummenHlp", info);
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    std::string saved = replaced(info.m_strSQL, "Param0", "#12/1/2026#");
    while (saved.find("Param0") != std::string::npos)
        saved = replaced(saved, "Param0", "#12/1/2026#");
    while (saved.find("Param1") != std::string::npos)
        saved = replaced(saved, "Param1", "0");
    const std::string byEmployee =
        replaced(replaced(saved, "MIN(G.DienstnehmerNr) AS DienstnehmerNr", "G.DienstnehmerNr AS DienstnehmerNr"),
                 "GROUP BY G.FirstEinAustrittNr HAVING", "GROUP BY G.DienstnehmerNr, G.FirstEinAustrittNr HAVING");
    const auto sorted = [this](const std::string& sql) {
        std::istringstream in(QueryRows(Db(), sql, "\n"));
        std::vector<std::string> rows;
        for (std::string row; std::getline(in, row);)
            rows.push_back(row);
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    const std::vector<std::string> rows = sorted(saved);
    EXPECT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows, sorted(byEmployee));
}

// From 2019 a slip whose gross adds up to 0 or less is neither offered nor
// written.
TEST_F(LohnzettelEndToEnd, ASlipWithoutGrossIsNotReported)
{
    Sql("UPDATE Abrechnung SET BruttoGesamt = 0 WHERE EinAustrittNr = 4");
    CSelection selection(ui, "");
    const std::vector<std::string> lines = Export(kExportFA, IDCANCEL, false);
    EXPECT_EQ(selection.rows.size(), 4u);
    EXPECT_EQ(ReadMessage(lines).size(), 4u);
    for (const std::string& row : selection.rows)
        EXPECT_FALSE(row.starts_with("Wolf Lisa")) << row;
}

// The commands refuse the forms the payroll year does not have.
TEST_F(LohnzettelEndToEnd, TheCommandsRefuseTheFormsOfOtherYears)
{
    const char* const kR1 = "Der Lohnzettel SV wurde ab 2019 durch die monatliche Beitragsgrundlagenmeldung (mBGM) "
                            "ersetzt. Bitte verwenden Sie ab 2019 den Menüpunkt \"Monatliche "
                            "Beitragsgrundlagenmeldung (mBGM)\"!";
    const char* const kR2 = "Der kombinierte Lohnzettel (SV und Finanz) steht nur bis zum Jahr 2018 zur Verfügung. "
                            "Bitte verwenden Sie ab 2019 den Menüpunkt \"Lohnzettel Finanz\"!";
    const char* const kR3 = "Der Lohnzettel (Finanz) steht erst ab dem Jahr 2019 zur Verfügung. Bitte verwenden Sie "
                            "davor den Menüpunkt \"Lohnzettel und Beitragsgrundlagennachweis (L16)\"!";
    const struct {
        UINT command;
        int year;
        const char* text;
    } cases[] = {
        {41576, 2026, kR1}, {41598, 2026, kR1}, {41604, 2026, kR2},
        {41640, 2026, kR2}, {40416, 2026, kR2}, {40547, 2018, kR3},
    };
    for (const auto& c : cases) {
        SetPeriod(CDateTime(c.year, 12, 1), CDateTime(c.year, 12, 1));
        ui.ClearMessages();
        Driver().SendCommand(c.command);
        EXPECT_EQ(Messages(), std::string(c.text) + "\n") << c.command;
        EXPECT_EQ(ui.Messages().back().icon, MB_ICONINFORMATION) << c.command;
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM LohnzettelGruppenTmp"), "0");
}

// When the family-bonus rows of the year cannot be read, the run stops with
// the database's error: it offers no selection, writes no file and leaves
// no work rows behind (it does not go on outside its transaction).
TEST_F(LohnzettelEndToEnd, ARunWhoseFamilyBonusRowsFailStopsWithoutAFile)
{
    Db().DropQueryDef("VFamilienbonusJahr");
    const std::string file = App().GetGkkdfuTxtPath();
    std::filesystem::remove(file);
    // No answer is prepared: a selection list offered would fail the test.
    Driver().SendCommand(kExportFA);
    Driver().Pump();
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(ui.Messages().size(), 1u) << Messages();
    EXPECT_EQ(ui.Messages().back().icon, MB_ICONERROR);
    EXPECT_NE(Messages().find("VFamilienbonusJahr"), std::string::npos) << Messages();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM LohnzettelGruppenTmp"), "0");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Meldung"), "0");
}

// The run gives the work table its index on the payroll record: a file
// without it (a new one, or one whose indexes an upgrade rebuilt) gets it
// and writes the same slips.
TEST_F(LohnzettelEndToEnd, TheRunAddsTheWorkTableIndexAFileLacksAndWritesTheSameSlips)
{
    const char* const kIndex = "IDX_LohnzettelGruppenTmp_AbrechnungNr";
    const auto hasIndex = [this, kIndex] {
        CDaoTableDef table(&Db());
        table.Open("LohnzettelGruppenTmp");
        for (short i = 0; i < table.GetIndexCount(); ++i) {
            CDaoIndexInfo info;
            table.GetIndexInfo(i, info);
            if (info.m_strName == kIndex)
                return true;
        }
        return false;
    };
    ASSERT_FALSE(hasIndex());
    const std::vector<std::string> first = Export(kExportFA, IDCANCEL);
    ASSERT_EQ(ReadMessage(first).size(), 5u) << Messages();
    EXPECT_TRUE(hasIndex());
    const std::vector<std::string> again = Export(kExportFA, IDCANCEL);
    {
        CDaoTableDef table(&Db());
        table.Open("LohnzettelGruppenTmp");
        table.DeleteIndex(kIndex);
    }
    RestartProgram({Doc().GetDatabasePath()});
    SetPeriod(CDateTime(2026, 12, 1), CDateTime(2026, 12, 1));
    ASSERT_FALSE(hasIndex());
    const std::vector<std::string> lines = Export(kExportFA, IDCANCEL);
    EXPECT_TRUE(hasIndex());
    // The same records but for the date and time of their run and the
    // reference numbers, which count on from run to run.
    const auto withoutRunTime = [](std::vector<std::string> records) {
        static const std::regex kRunTime("2026\\d{4},?\\d{6}(,\\d{6})?|\\d{4}2026\\d{6}");
        for (std::string& record : records)
            record = std::regex_replace(record, kRunTime, "#");
        return records;
    };
    EXPECT_EQ(withoutRunTime(again), withoutRunTime(first));
    EXPECT_EQ(withoutRunTime(lines), withoutRunTime(first));
}

// The reworked wage-slip queries give the rows of their earlier forms, for
// all slips and for one, on the slips of a run and, once recorded, on the
// reported slips of the next run; with months of works transport and of the
// company car (one month with two records, a slip with company-car months
// only), and a record without its extension row, which counts for the
// months but not for the sums.
TEST_F(LohnzettelEndToEnd, TheReworkedQueriesGiveTheRowsOfTheirEarlierForms)
{
    const LONG annaFebruary = std::stol(Value("SELECT MIN(AbrechnungNr) FROM Abrechnung WHERE Monat = #2/1/2026#"));
    Sql("UPDATE Abrechnung SET Monat = #1/1/2026# WHERE AbrechnungNr = " + N(annaFebruary));
    Sql("UPDATE Abrechnung SET AbrechnungFlags = 2097152 WHERE Monat <= #4/1/2026#");
    Sql("UPDATE Abrechnung SET AbrechnungFlags = NZ(AbrechnungFlags, 0) + 4194304 WHERE (Monat >= #3/1/2026# AND "
        "Monat <= #6/1/2026#) OR Monat = #10/1/2026#");
    Sql("DELETE FROM AbrechnungEx WHERE AbrechnungNr = (SELECT MAX(AbrechnungNr) FROM Abrechnung WHERE Monat = "
        "#3/1/2026#)");
    for (const int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        ASSERT_FALSE(Export(kExportFA, answer).empty()) << Messages();
        const long slip = std::stol(Value("SELECT MAX(FirstEinAustrittNr) FROM LohnzettelGruppenTmp"));
        for (const long wanted : {0L, slip})
            EXPECT_EQ(LohnzettelQueriesUnlikeEarlierForms(Db(), "2026-12-01", wanted), "") << wanted;
    }
    EXPECT_NE(Value("SELECT COUNT(*) FROM LohnzettelGruppenTmp WHERE MeldungNr IS NOT NULL"), "0");
}

// The queries of each employment's last record read the work table of the
// run as their earlier forms do when the records change after the run: a
// replaced record, a last record without tax part, an employment without
// any, two records in the last month, and employments whose records lie in
// two slips, the latest in the second, or the first slip's all replaced.
TEST_F(LohnzettelEndToEnd, TheLastRecordQueriesGiveTheRowsOfTheirEarlierFormsWhenRecordsChangeAfterTheRun)
{
    Sql("UPDATE Abrechnung SET BGLSVSZ = 1234.5, VDBruttoSVSZ = 100 WHERE Monat >= #11/1/2026#");
    ASSERT_FALSE(Export(kExportFA, IDCANCEL).empty()) << Messages();
    const auto record = [this](int employment, int month) {
        return Value("SELECT AbrechnungNr FROM Abrechnung WHERE EinAustrittNr = " + N(employment) + " AND Monat = #" +
                     N(month) + "/1/2026#");
    };
    // The first slip's last record (June) told apart from the second's.
    const auto firstHalfApart = [this, &record](int employment) {
        Sql("UPDATE LohnzettelGruppenTmp SET MaxAbrechnungNr = " + record(employment, 6) +
            " WHERE EinAustrittNr = " + N(employment) + " AND AbrechnungNr <= " + record(employment, 6));
        Sql("UPDATE Abrechnung SET Lehrling = -1 WHERE AbrechnungNr = " + record(employment, 6));
    };
    Sql("UPDATE Abrechnung SET AufgerolltMonat = #12/1/2026# WHERE EinAustrittNr = 2 AND Monat = #12/1/2026#");
    Sql("UPDATE Abrechnung SET LStTyp = NULL WHERE (EinAustrittNr = 1 AND Monat = #12/1/2026#) OR EinAustrittNr = 3");
    firstHalfApart(1);
    firstHalfApart(4);
    Sql("UPDATE Abrechnung SET AufgerolltMonat = #12/1/2026# WHERE EinAustrittNr = 4 AND Monat <= #6/1/2026#");
    Sql("UPDATE Abrechnung SET Monat = #12/1/2026# WHERE EinAustrittNr = 4 AND Monat = #11/1/2026#");
    for (const long slip : {0L, 1L, 4L})
        EXPECT_EQ(LohnzettelQueriesUnlikeEarlierForms(Db(), "2026-12-01", slip), "") << slip;
}

// The printed wage slip (page 1 of the first slip kept as a picture) shows
// the employee, the amounts by their code and the blocks of labels and
// values, the children of the bonus on page 2; the wage-slip list then
// prints the slips the run prepared, with their taxable income.
TEST_F(LohnzettelEndToEnd, TheSlipsPrintAsTheFormAndTheListPrintsWhatTheRunPrepared)
{
    AnswerSelectionWithAll(5, 314);
    ui.AnswerNextTaskDialog(TaskDialogResult{IDCANCEL, 0, false});  // not recorded as reported
    const std::string file =
        PrintFromMenu({"D&ruck", "&Jahresauswertungen", "Lohnzettel (L16) ab 2019..."}, "lohnzettel-l16.pdf", false);
    ASSERT_FALSE(file.empty()) << Messages();
    Screenshot(file, "lohnzettel-l16", 80, 2);
    const std::vector<std::string> pages = PdfPages(file);
    ASSERT_EQ(pages.size(), 10u);  // two pages a slip
    EXPECT_EQ(Value("SELECT COUNT(*) FROM Meldung"), "0");

    // The slips in the order of the list: by employee number, the slip.
    std::string mother;
    for (size_t i = 0; i + 1 < pages.size(); i += 2)
        if (pages[i].find("Huber Anna") != std::string::npos || pages[i].find("Huber") != std::string::npos)
            mother = pages[i] + "\n" + pages[i + 1];
    ASSERT_FALSE(mother.empty());
    for (const char* text : {"Lohnzettel und Meldung für den Zeitraum", "01.01.2026", "31.12.2026", "Huber", "Anna",
                             "1234", "Familienbonus Plus wurde berücksichtigt",
                             "Anzahl der Kinder für Familienbonus Plus", "Darin enthaltene Sachbezüge Kfz",
                             "Sachbezug KFZ", "Pendlereuro (§ 33 Abs. 5 Z 4)", "Mitarbeiterprämie gemäß § 124b Z 478",
                             "Sonstige steuerfreie Bezüge", "Paul", "Lena", "(A) Österreich", "Musterfirma"})
        EXPECT_NE(mother.find(text), std::string::npos) << text << "\n" << mother;
    // Gross and taxable income as the form prints amounts.
    EXPECT_NE(mother.find(Euro(Sum("NZ(A.BruttoGesamt, 0)", 1, 1, 12))), std::string::npos) << mother;

    // The list of the slips the run left in its work table.
    const std::string list =
        PrintToText({"D&ruck", "&Jahresauswertungen", "Lohnzettel-Liste"}, "lohnzettel-liste", false);
    for (const char* text : {"Lohnzettel-Liste 2026", "Huber Anna", "Berger Max", "Wolf Lisa",
                             "01.01.2026 - 30.06.2026", "01.09.2026 - 31.12.2026", "Summe"})
        EXPECT_NE(list.find(text), std::string::npos) << text << "\n" << list;
}

// Up to 2018 the wage slip and the contribution bases print as one form:
// the tax part on page 1; on page 2 a box for the contribution account and
// period, and the workplace.
TEST_F(LohnzettelEndToEnd, UpTo2018TheSlipPrintsWithItsContributionBases)
{
    // Max's year paid once more in 2018: his stored records of 2026 copied
    // month by month, with their extra rows.
    const LONG max = 2;
    std::string columns, extra;
    for (const CDBStoredColumn& column : CTableRegistry::GetStoredColumns(*CTableRegistry::Find(DBID_ABRECHNUNG)))
        if (!column.bAutoIncrement && column.strName != "Monat")
            columns += ", " + column.strName;
    for (const CDBStoredColumn& column : CTableRegistry::GetStoredColumns(*CTableRegistry::Find(DBID_ABRECHNUNGEX)))
        if (!column.bAutoIncrement && column.strName != "AbrechnungNr")
            extra += ", " + column.strName;
    std::istringstream ids(QueryRows(Db(), "SELECT AbrechnungNr FROM Abrechnung WHERE AufgerolltMonat IS NULL "
                                           "AND EinAustrittNr = " +
                                               N(max) + " ORDER BY Monat"));
    int copied = 0;
    for (std::string record; ids >> record; ++copied) {
        Sql("INSERT INTO Abrechnung (Monat" + columns + ") SELECT '2018' || substr(Monat, 5)" + columns +
            " FROM Abrechnung WHERE AbrechnungNr = " + record);
        Sql("INSERT INTO AbrechnungEx (AbrechnungNr" + extra + ") SELECT (SELECT MAX(AbrechnungNr) FROM Abrechnung)" +
            extra + " FROM AbrechnungEx WHERE AbrechnungNr = " + record);
    }
    ASSERT_EQ(copied, 12);
    SetPeriod(CDateTime(2018, 12, 1), CDateTime(2018, 12, 1));
    ui.ClearMessages();

    AnswerSelectionWithAll(1, 314);
    ui.AnswerNextTaskDialog(TaskDialogResult{IDCANCEL, 0, false});  // not recorded as reported
    const std::string file = PrintFromMenu({"D&ruck", "&Jahresauswertungen", "Frühere Ausdrucke",
                                            "Lohnzettel und Beitragsgrundlagennachweis (L16)..."},
                                           "lohnzettel-bgn.pdf", false);
    ASSERT_FALSE(file.empty()) << Messages();
    Screenshot(file, "lohnzettel-bgn", 80, 2);
    const std::vector<std::string> pages = PdfPages(file);
    ASSERT_EQ(pages.size(), 2u);
    for (const char* text : {"Lohnzettel und Beitragsgrundlagennachweis", "01.01.2018", "31.12.2018", "Berger", "Max",
                             "4321", "Pendlerpauschale gemäß § 16 Abs. 1 Z 6", "Musterfirma",
                             "Bei der Aufrollung berücksichtigte ÖGB-Beiträge", "Erhöhter Verkehrsabsetzbetrag"})
        EXPECT_NE(pages[0].find(text), std::string::npos) << text << "\n" << pages[0];
    const std::string stored = " FROM Abrechnung WHERE Monat >= '2018-01-01' AND Monat < '2019-01-01' AND "
                               "AufgerolltMonat IS NULL AND EinAustrittNr = " +
                               N(max);
    const long long gross = std::stoll(Value("SELECT SUM(BruttoGesamt)" + stored));
    EXPECT_NE(pages[0].find(Euro(gross)), std::string::npos) << Euro(gross) << "\n" << pages[0];
    // The contribution account with the months and bases of the year.
    for (const char* text : {"Beitragskonto", "123456", "Monat von", "01", "12", "Angestellte/r",
                             "Allgemeine Beitragsgrundlage", "Arbeitsstätte", "Werkstattweg", "Innsbruck", "70101",
                             "Erläuterungen", "Teilentgelt und Betriebliche Vorsorge", "Kennzeichen"})
        EXPECT_NE(pages[1].find(text), std::string::npos) << text << "\n" << pages[1];
    const long long bases = std::stoll(Value("SELECT SUM(BMGLSVLfd)" + stored));
    EXPECT_NE(pages[1].find(Euro(bases)), std::string::npos) << Euro(bases) << "\n" << pages[1];

    // The same slip in one file: the tax office's part, the workplace and
    // the social insurance's part, each with its header and trailer.
    const std::vector<std::string> lines = Export(41604, IDCANCEL);
    const struct {
        const char* type;
        size_t length;
    } records[] = {{"00", 3500}, {"I1", 3500}, {"L1", 3500}, {"99", 3500}, {"00", 300},
                   {"45", 300},  {"99", 300},  {"00", 450},  {"40", 450},  {"99", 450}};
    ASSERT_EQ(lines.size(), std::size(records)) << Messages();
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].substr(0, 2), records[i].type) << i;
        EXPECT_EQ(lines[i].size(), records[i].length) << i;
    }
    auto slip = ParseL1(lines[2]);
    EXPECT_EQ(slip["Name"].substr(0, 10), "Berger Max");
    EXPECT_EQ(slip["VonExp"] + slip["BisExp"] + slip["Jahr"], "010131122018");
    EXPECT_EQ(FieldCents(slip["SummeBrutto"]), gross);
    // Workplace: insurer, period, year, then the address from position 62.
    const std::string& workplace = lines[5];
    EXPECT_EQ(workplace.substr(18, 4), "ST19");
    EXPECT_EQ(workplace.substr(32, 18), "4321010180"
                                        "01"
                                        "12"
                                        "2018");
    EXPECT_EQ(workplace.substr(61, 50), PadTo("Werkstattweg", 50));
    EXPECT_EQ(workplace.substr(111, 5), PadTo("5", 5));
    EXPECT_EQ(workplace.substr(131, 49), PadTo("6020", 9) + PadTo("Innsbruck", 40));
    EXPECT_EQ(workplace.substr(180, 55), "70101" + PadTo("Innsbruck", 50));
    // Social insurance: account, insured person, months, year and the bases
    // in cents.
    const std::string& insurance = lines[8];
    EXPECT_EQ(insurance.substr(18, 12), PadTo("19123456", 12));
    EXPECT_EQ(insurance.substr(112, 18), "4321010180"
                                         "01"
                                         "12"
                                         "2018");
    char cents[16];
    std::snprintf(cents, sizeof cents, "%07lld", bases);
    EXPECT_EQ(insurance.substr(130, 7), cents);
}

}  // namespace
