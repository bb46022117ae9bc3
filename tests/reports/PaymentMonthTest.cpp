// One month of an employer, every file it sends: January 2026 of a company
// with a workshop in Innsbruck and a branch in Vienna (two establishments,
// two municipalities, two contribution accounts at the ÖGK), paid by the
// automatic payroll. Anna Huber earns above the maximum contribution base and
// has two children with the family bonus; Max Berger is a wage earner in
// Vienna; Lisa Wolf is marginally employed and settled monthly; Nora Neu is
// hired in Vienna on 12 January; both in Vienna owe the U-Bahn tax. Every
// file is written from the menu and read back by a parser written here from
// its record positions: the employees' SEPA file pays the net pays, the tax
// office gets one transfer of the month's wage tax, DB and DZ, each insurer
// account the total its package of the contribution-basis report (mBGM)
// states, each municipality its municipal tax, and the wage slips (L16)
// carry the stored sums of the year.
// A Carinthian month follows, whose chamber levy on a special payment and on
// unpaid leave the report states in lines of their own: the insurer is paid
// those too. The employer's transfer list states every transfer the files
// make, in January and in a December with retro-calculations and the
// marginal worker's year.
#include "calc/LohnCalcAbgaben.h"
#include "db/TableIds.h"
#include "payroll/BetriebsAbgaben.h"
#include "document/ExportTaskDialog.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/reports/PaymentFiles.h"
#include "tests/reports/PrintedReportFixture.h"
#include "values/FormatSafe.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr UINT kMonthListSelection = 189;
constexpr UINT kMonthWideSelection = 315;
constexpr UINT kMonthMbgmSelection = 404;
constexpr UINT kMonthMbgmExport = 41656;
constexpr UINT kMonthL16Export = 41597;

std::vector<std::string> MonthBankItem(const std::string& entry, bool earlier = false)
{
    std::vector<std::string> item = {"&Export", "&Bank"};
    if (earlier)
        item.push_back("Frühere Exporte");
    item.push_back(entry);
    return item;
}

// An amount of a fixed-width record: an optional sign ("+", "-" or blank)
// and the cents.
long long RecordCents(const std::string& field)
{
    if (field.empty())
        return 0;
    const bool sign = field[0] == '+' || field[0] == '-' || field[0] == ' ';
    const long long n = std::stoll(sign ? field.substr(1) : field);
    return field[0] == '-' ? -n : n;
}

// ---- the contribution-basis report, from its record positions -------------------------------

// A package of the mBGM file: its contribution account, the total of its
// header record ("PS", columns 288 to 299) and the sum of its position
// records ("V1", columns 31 to 42).
struct MbgmPackage {
    std::string account;
    long long total = 0, positions = 0;
};

std::vector<MbgmPackage> ReadMonthMbgm(const std::string& file)
{
    std::vector<MbgmPackage> packages;
    for (const std::string& line : CrlfLines(file)) {
        if (line.starts_with("PS") || line.starts_with("PV")) {
            packages.push_back({line.substr(60, 10), RecordCents(line.substr(287, 12)), 0});
            const size_t end = packages.back().account.find(' ');
            packages.back().account.resize(std::min(end, packages.back().account.size()));
        } else if (line.starts_with("V1") && !packages.empty()) {
            packages.back().positions += RecordCents(line.substr(30, 12));
        }
    }
    return packages;
}

// ---- the tax office's wage slip, from its record positions -------------------------------------

// The record "L1" up to the family bonus, as its listing gives it: name (or
// constant), width and type code.
constexpr const char* kMonthL1 =
    "\"L1\"/2/0, &N/7/4, ExportKassaNr/2/1, HerstellerDVRNr/7/5, \"94\"/2/0, \"L\"/1/0, (blank)/13/0, "
    "HerstellerFANr/2/5, HerstellerFASteuerNr/7/5, HerstellerDVRNr/7/5, (blank)/1/0, (unnamed)/8/14, "
    "(unnamed)/6/16, ListeNr,DienstnehmerNr/30/1, ArtLohnzettel/2/1, (blank)/21/0, (blank)/1/0, VonExp/4/1, "
    "BisExp/4/1, Jahr/4/1, Stellung/1/1, SVNrExp/4/1, GeburtsdatumExp6/6/1, Name/37/1, Titel/20/1, "
    "StrasseExp/37/1, Land/3/1, PLZ/10/1, Ort/30/1, WeiblichExp/1/1, MaennlichExp/1/1, DiversExp/1/1, "
    "VollzeitExp/1/1, TeilzeitExp/1/1, AVABExp/1/1, GatteSVNrExp/4/1, GatteGeburtsdatumExp6/6/1, AEABExp/1/1, "
    "SummeBrutto/11/9, SummeFB68/11/9, SummeBruttoLStSZUnterJ6/11/9, SummeSVGesamt/11/9, "
    "SummeSV_BruttoLStSZUnterJ6/11/9, SummeSV_BruttoLSt67_3_8/11/9, SV/11/9, "
    "SummeLandarbeiterFreibetragAliqt/11/9, (blank)/11/0, SummePendlerpauschaleAliquot/11/9, SummeFreiw16/11/9, "
    "SummeBruttoLSt67_3_8/11/9, SummeBMGLLStFreiSonst/11/9, Abzuege/11/9, Bezuege/11/9, SummeLStGesamt/11/9, "
    "SummeLStFest/11/9, LSt/11/9, SummeBMGLSZTarifLfd/11/9, (blank)/11/0, (blank)/10/0, "
    "SummeFreibetragAliquot/11/9, (blank)/11/0, (blank)/11/0, (blank)/11/0, (blank)/15/0, "
    "SummeBMGLLSt26_4/11/9, (blank)/11/0, (blank)/11/0, (blank)/11/0, (blank)/1/0, (blank)/8/0, FANr/2/5, "
    "FASteuerNr/7/5, DVRNr/7/5, (blank)/1/0, (blank)/1/0, SummeMVUebertragungsbetrag/11/9, (blank)/11/0, "
    "(blank)/12/0, (blank)/15/0, AnzahlKinder/2/4, (blank)/12/0, (blank)/11/0, \"N\"/1/0, (blank)/11/0, "
    "(blank)/11/0, AnzahlMonateWerkverkehr/2/5, SummePendlerEuro/11/9, AnzahlMonateFirmenKFZ/2/5, (blank)/11/0, "
    "(blank)/3/0, \"+0000000000\"/11/0, SummeAushilfskraefte/11/9, \"N\"/1/0, FamBonBeruecksichtigt/1/1, "
    "FamBonKindAnzahl/2/5, SummeFamilienbonusPlus/11/9";

// A record "L1" cut into its named fields.
std::map<std::string, std::string> ReadMonthL1(const std::string& line)
{
    std::map<std::string, std::string> fields;
    const std::string listing = kMonthL1;
    size_t at = 0;
    for (size_t start = 0; start < listing.size();) {
        size_t end = listing.find(", ", start);
        if (end == std::string::npos)
            end = listing.size();
        const std::string item = listing.substr(start, end - start);
        const size_t type = item.rfind('/'), width = item.rfind('/', type - 1);
        const size_t n = std::stoul(item.substr(width + 1, type - width - 1));
        fields[item.substr(0, width)] = line.substr(std::min(at, line.size()), n);
        at += n;
        start = end + 2;
    }
    return fields;
}

// A company paying from its account at the Raiffeisen bank, whose insurer
// takes SEPA transfers: what a month's records owe and what its files state.
class MonthFilesTest : public PrintedReportTest {
protected:
    void SetUp() override
    {
        PrintedReportTest::SetUp();
        m_raika = InsertRecord(Db(), DBID_BANKKONTO,
                               {{"Bezeichnung", "Raiffeisen-Landesbank Tirol"},
                                {"BLZ", "36000"},
                                {"KontoNr", "520000"},
                                {"SEPAIBAN", "AT803600000000520000"},
                                {"SEPABIC", "RZTIAT22"},
                                {"EDIBank", "RZTIAT22"},
                                {"EDIAbsender", "HOLZBAU1"}});
        Sql("UPDATE Firma SET Bezeichnung = 'Holzbau Gruber GmbH', Strasse = 'Lindenweg 5', PLZ = '6020', "
            "Ort = 'Innsbruck', DVRNr = '0123456', FANr = '81', FASteuerNr = '123/4567', "
            "FABezeichnung = 'Finanzamt Österreich', FASEPAAktiv = 1, FASEPAIBAN = 'AT656000000001234567', "
            "FASEPABIC = 'BAWAATWW', FABank = 'BAWAG', FABLZ = '60000', FAKontoNr = '1234567', GeringfMonatlich = -1, "
            "GeringfMVMonatlich = -1, FABankKontoNr = " +
            N(m_raika));
        ReloadCompany();
    }

    // The insurer of the seeded employees: settling itself, paid by SEPA
    // from the company's account.
    void InsurerPaidBySepa()
    {
        Sql("UPDATE Kassa SET KassaTyp = 0, KassaNrExp = '19', SEPAIBAN = 'AT483600000001234567', SEPABIC = "
            "'RZTIAT22', Bank = 'Raiffeisen', BLZ = '36000', KontoNr = '1234567', SEPAAktiv = -1, BankKontoNr = " +
            N(m_raika));
    }

    // The sum of an expression over January's records that `where` chooses.
    long long Sum(const std::string& expression, const std::string& where = "1 = 1")
    {
        const std::string v =
            Value("SELECT SUM(" + expression + ") FROM Abrechnung WHERE Monat = '2026-01-01' AND " + where);
        return v.empty() ? 0 : std::stoll(v);
    }
    // What the insurer is owed for the records of a contribution account.
    long long Contributions(const std::string& account)
    {
        return Sum("NZ(SVLfd, 0) + NZ(SVSZ, 0) + NZ(DGASV, 0) + NZ(ECardGebuehr, 0)",
                   "KassaDGKontoNr = (SELECT KassaDGKontoNr FROM KassaDGKonto WHERE DGKontoNr = '" + account + "')");
    }

    // The transfers of a pain.001 file, checked against the schema and its
    // group header; the file's transfers.
    std::vector<Transfer> Sepa(const std::string& xml)
    {
        EXPECT_TRUE(ValidAgainst(App().GetBankXmlPath(), "03")) << xml;
        const std::vector<Transfer> transfers = Transfers(xml);
        long long sum = 0;
        for (const Transfer& t : transfers)
            sum += DecimalCents(t.amount);
        EXPECT_EQ(Elements(xml, "NbOfTxs"), std::vector<std::string>{N(static_cast<long long>(transfers.size()))});
        EXPECT_EQ(Elements(xml, "CtrlSum"), std::vector<std::string>{Decimal(sum)});
        return transfers;
    }

    // The month's contribution-basis report exported from the menu: per
    // contribution account the total of its package, which must be the sum
    // of its positions.
    std::map<std::string, long long> ReportedMbgm(size_t accounts)
    {
        AnswerSelectionWithAll(-1, kMonthMbgmSelection);
        ui.AnswerNextMessageBox(IDYES);  // the month is not closed
        ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_NONE, false});
        std::filesystem::remove(App().GetGkkdfuTxtPath());
        Driver().SendCommand(kMonthMbgmExport);
        const std::vector<MbgmPackage> packages = ReadMonthMbgm(ReadFile(App().GetGkkdfuTxtPath()));
        EXPECT_EQ(packages.size(), accounts) << Messages();
        std::map<std::string, long long> reported;
        for (const MbgmPackage& p : packages) {
            EXPECT_EQ(p.total, p.positions) << p.account;
            reported[p.account] = p.total;
        }
        return reported;
    }

    // The insurer's SEPA file: per contribution account (the last word of
    // the remittance) the sum transferred, one transfer each. Only more
    // than one account is offered for selection.
    std::map<std::string, long long> PaidToInsurer(size_t accounts)
    {
        const std::vector<Transfer> insurer =
            Sepa(ExportFromMenu(MonthBankItem("Überweisungen (&Krankenkasse) SEPA..."), App().GetBankXmlPath(),
                                accounts > 1 ? kMonthListSelection : 0, static_cast<int>(accounts)));
        std::map<std::string, long long> paid;
        for (const Transfer& t : insurer)
            paid[t.remittance.substr(t.remittance.rfind(' ') + 1)] += DecimalCents(t.amount);
        EXPECT_EQ(insurer.size(), accounts);
        return paid;
    }

    LONG m_raika = 0;
};

class PaymentMonthTest : public MonthFilesTest {
protected:
    void SetUp() override
    {
        MonthFilesTest::SetUp();

        const TRecordValues levies = {{"LStTyp", "0"}, {"KommSt", "J"},           {"DB", "J"},
                                      {"DZ", "1"},     {"UeberweisungsTyp", "1"}, {"BankKontoNr", N(m_raika)}};
        const auto With = [&levies](TRecordValues values) {
            values.insert(values.end(), levies.begin(), levies.end());
            return values;
        };
        m_huber = SeedEmployee("1", With({{"SVNr", "1234150585"},
                                          {"Geschlecht", "1"},
                                          {"Absetzbetrag", "1"},
                                          {"AnzahlKinder", "2"},
                                          {"SEPAIBAN", "AT812011100000555777"},
                                          {"SEPABIC", "GIBAATWW"}}));
        m_innsbruck = std::stol(Value("SELECT GemeindeNr FROM Gemeinde"));
        m_wien = InsertRecord(Db(), DBID_GEMEINDE,
                              {{"Bezeichnung", "Wien"},
                               {"Bundesland", N(LohnCalcTest::BUNDESLAND_WIEN)},
                               {"GemeindeNummer", "900001"},
                               {"GemeindeNummerUBahnSt", "900002"}});
        m_werkstatt = std::stol(Value("SELECT BetriebNr FROM Betrieb"));
        m_filiale = InsertRecord(Db(), DBID_BETRIEB, {{"Bezeichnung", "Filiale Wien"}, {"GemeindeNr", N(m_wien)}});
        const LONG oegk = std::stol(Value("SELECT KassaNr FROM Kassa"));
        const LONG wienKonto =
            InsertRecord(Db(), DBID_KASSADGKONTO,
                         {{"Bezeichnung", "ÖGK Wien"}, {"DGKontoNr", "654321"}, {"KassaNr", N(oegk)}});
        const TRecordValues vienna = {{"BetriebNr", N(m_filiale)},
                                      {"GemeindeArbeitsstaetteNr", N(m_wien)},
                                      {"KassaDGKontoNr", N(wienKonto)},
                                      {"UBahnSt", "J"}};
        TRecordValues berger = With({{"Nachname", "Berger"},
                                     {"Vorname", "Max"},
                                     {"SVNr", "4321010180"},
                                     {"Geburtsdatum", "01.01.1980"},
                                     {"Geschlecht", "0"},
                                     {"Angestellter", "0"},
                                     {"Beschaeftigungsgruppe", "20000006"},
                                     {"SVGruppe", "20000006"},
                                     {"SEPAIBAN", "AT141600000000987654"},
                                     {"SEPABIC", "BTVAAT22"}});
        berger.insert(berger.end(), vienna.begin(), vienna.end());
        m_berger = SeedEmployee("2", berger);
        m_wolf = SeedEmployee("3", With({{"Nachname", "Wolf"},
                                         {"Vorname", "Lisa"},
                                         {"SVNr", "6666300395"},
                                         {"Geburtsdatum", "30.03.1995"},
                                         {"Geschlecht", "1"},
                                         {"Dienstverh", "128"},
                                         {"Beschaeftigungsgruppe", "20000028"},
                                         {"SVGruppe", "20000028"},
                                         {"SEPAIBAN", "AT483200000012345864"},
                                         {"SEPABIC", "RLNWATWW"}}));
        TRecordValues neu = With({{"Nachname", "Neu"},
                                  {"Vorname", "Nora"},
                                  {"SVNr", "5555200290"},
                                  {"Geburtsdatum", "20.02.1990"},
                                  {"Geschlecht", "1"},
                                  {"SEPAIBAN", "AT772050300000098765"},
                                  {"SEPABIC", "SPIHAT22"}});
        neu.insert(neu.end(), vienna.begin(), vienna.end());
        m_neu = SeedEmployee("4", neu);
        Sql("UPDATE EinAustritt SET Eintritt = '2026-01-12' WHERE EinAustrittNr = " + N(m_neu));
        const std::pair<LONG, const char*> salaries[] = {
            {m_huber, "1439800"}, {m_berger, "245137"}, {m_wolf, "40000"}, {m_neu, "312055"}};
        for (const auto& [employment, salary] : salaries)
            Sql(std::string("UPDATE AutoLohnart SET Betrag = ") + salary +
                " WHERE DienstnehmerNr = " + N(EmployeeOf(employment)));
        // Anna's two children with the whole family bonus.
        for (const auto& [name, born] :
             {std::pair<const char*, const char*>{"Paul", "10.04.2015"}, {"Lena", "22.08.2018"}}) {
            const LONG child = InsertRecord(Db(), DBID_ANGEHOERIGER,
                                            {{"DienstnehmerNr", N(EmployeeOf(m_huber))},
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
        InsurerPaidBySepa();
        Sql("UPDATE Gemeinde SET GemeindeNummer = '70101' WHERE GemeindeNr = " + N(m_innsbruck));
        Sql("UPDATE Gemeinde SET SEPAAktiv = 1, SEPAIBAN = 'AT785700000000000555', SEPABIC = 'HYPTAT22', "
            "Bank = 'Hypo Tirol', BLZ = '57000', KontoNr = '555', BankKontoNr = " +
            N(m_raika));
        PayMonths({m_huber, m_berger, m_wolf, m_neu}, 1, 1);
        ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung WHERE Monat = '2026-01-01'"), "4");
        ui.ClearMessages();
    }

    // A column of an employment's January record, in cents.
    long long Of(LONG employment, const std::string& column)
    {
        return std::stoll("0" + Value("SELECT " + column +
                                      " FROM Abrechnung WHERE Monat = '2026-01-01' AND "
                                      "EinAustrittNr = " +
                                      N(employment)));
    }
    // DB and DZ of the month, each establishment by its own base, its state
    // and the company's allowance.
    std::pair<long long, long long> Levies()
    {
        const CDateTime january(2026, 1, 1);
        long long db = 0, dz = 0;
        const long long totalDB = Sum("BMGLDB"), totalDZ = Sum("BMGLDZ");
        for (const auto& [betrieb, state] : {std::pair<LONG, LONG>{m_werkstatt, LohnCalcTest::BUNDESLAND_TIROL},
                                             {m_filiale, LohnCalcTest::BUNDESLAND_WIEN}}) {
            db += CalcDBMitFreibetrag(Sum("BMGLDB", "BetriebNr = " + N(betrieb)), totalDB, january, FALSE);
            dz += CalcDZMitFreibetrag(Sum("BMGLDZ", "BetriebNr = " + N(betrieb)), totalDZ, state, january, FALSE);
        }
        return {db, dz};
    }

    LONG m_innsbruck = 0, m_wien = 0, m_werkstatt = 0, m_filiale = 0;
    LONG m_huber = 0, m_berger = 0, m_wolf = 0, m_neu = 0;
};

TEST_F(PaymentMonthTest, EveryFileOfTheMonthPaysAndReportsTheStoredSums)
{
    // The employees: the net pay of each to the account of the master data,
    // one block per establishment.
    {
        SCOPED_TRACE("Dienstnehmer");
        const std::string xml = ExportFromMenu(MonthBankItem("Überweisungen &Dienstnehmer SEPA..."),
                                               App().GetBankXmlPath(), kMonthWideSelection, 2);
        EXPECT_EQ(Elements(xml, "PmtInf").size(), 2u);
        std::map<std::string, std::string> paid;
        for (const Transfer& t : Sepa(xml))
            paid[t.iban] = t.amount;
        EXPECT_EQ(paid, (std::map<std::string, std::string>{{"AT812011100000555777", Decimal(Of(m_huber, "Netto"))},
                                                            {"AT141600000000987654", Decimal(Of(m_berger, "Netto"))},
                                                            {"AT483200000012345864", Decimal(Of(m_wolf, "Netto"))},
                                                            {"AT772050300000098765", Decimal(Of(m_neu, "Netto"))}}));
    }
    // The tax office: one transfer of both establishments' wage tax, DB and
    // DZ, whose remittance states the three.
    {
        SCOPED_TRACE("Finanzamt");
        const long long lst = -Sum("LStGesamt");  // stored as a deduction
        const auto [db, dz] = Levies();
        ASSERT_GT(lst, 0);
        const std::vector<Transfer> office =
            Sepa(ExportFromMenu(MonthBankItem("Überweisungen (&Finanzamt) SEPA..."), App().GetBankXmlPath()));
        ASSERT_EQ(office.size(), 1u);
        EXPECT_EQ(office[0].amount, Decimal(lst + db + dz));
        EXPECT_EQ(office[0].remittance, FormatSafe("2601%+lldDB%+lldDZ%+lldL", db, dz, lst));
        EXPECT_EQ(office[0].endToEnd, "81-123456-7");
    }
    // The contribution-basis report: one package per contribution account,
    // its total the sum of its positions.
    const std::map<std::string, long long> reported = ReportedMbgm(2);
    // The insurer: per account one transfer, of what the package states
    // and the account's records owe.
    {
        SCOPED_TRACE("Krankenkasse");
        EXPECT_EQ(PaidToInsurer(2), reported);
        EXPECT_EQ(reported, (std::map<std::string, long long>{{"123456", Contributions("123456")},
                                                              {"654321", Contributions("654321")}}));
    }
    // The municipalities: each its municipal tax on its workplaces' base.
    {
        SCOPED_TRACE("Gemeinde");
        const CDateTime january(2026, 1, 1);
        const long long total = Sum("BMGLKommSt");
        const auto KommSt = [&](LONG gemeinde) {
            return CalcKommStMitFreibetrag(Sum("BMGLKommSt", "GemeindeArbeitsstaetteNr = " + N(gemeinde)), total,
                                           gemeinde, january, FALSE);
        };
        std::map<std::string, std::string> paid;
        for (const Transfer& t : Sepa(ExportFromMenu(MonthBankItem("Überweisungen (&Gemeinde) SEPA..."),
                                                     App().GetBankXmlPath(), kMonthListSelection, 2)))
            paid[t.name] = t.amount;
        EXPECT_EQ(paid, (std::map<std::string, std::string>{{"Innsbruck", Decimal(KommSt(m_innsbruck))},
                                                            {"Wien", Decimal(KommSt(m_wien))}}));
    }
    // The wage slips of the year: each the sums of its employee's records.
    AnswerSelectionWithAll(-1, kMonthWideSelection);
    ui.AnswerNextTaskDialog(TaskDialogResult{IDCANCEL, 0, false});  // no follow-up
    ui.AnswerNextTaskDialog(TaskDialogResult{IDCANCEL, 0, false});  // not recorded as reported
    std::filesystem::remove(App().GetGkkdfuTxtPath());
    Driver().SendCommand(kMonthL16Export);
    Driver().Pump();
    std::map<std::string, std::map<std::string, std::string>> slips;
    for (const std::string& line : CrlfLines(ReadFile(App().GetGkkdfuTxtPath())))
        if (line.starts_with("L1")) {
            std::map<std::string, std::string> slip = ReadMonthL1(line);
            slips[slip["SVNrExp"]] = slip;
        }
    const struct {
        LONG employment;
        const char* svnr;
    } employees[] = {{m_huber, "1234"}, {m_berger, "4321"}, {m_wolf, "6666"}, {m_neu, "5555"}};
    ASSERT_EQ(slips.size(), std::size(employees)) << Messages();
    for (const auto& e : employees) {
        SCOPED_TRACE(e.svnr);
        const std::map<std::string, std::string>& slip = slips[e.svnr];
        EXPECT_EQ(slip.at("Jahr"), "2026");
        EXPECT_EQ(RecordCents(slip.at("SummeBrutto")), Of(e.employment, "BruttoGesamt"));
        EXPECT_EQ(RecordCents(slip.at("SummeSVGesamt")),
                  Of(e.employment, "NZ(SVLfd, 0) + NZ(SVSZ, 0) + NZ(AKU, 0) + NZ(WFF, 0) + NZ(SV_LSt67_8c, 0) + "
                                   "NZ(ECardGebuehr, 0) + NZ(ApothekerKU, 0)"));
        EXPECT_EQ(RecordCents(slip.at("SummeLStGesamt")),
                  Of(e.employment, "NZ(LStLfd, 0) + NZ(LStSZ, 0) + NZ(LStFest, 0)"));
        EXPECT_EQ(RecordCents(slip.at("SummeFamilienbonusPlus")), Of(e.employment, "NZ(FamilienbonusPlus, 0)"));
    }
    // The mother of two with the whole bonus for both.
    EXPECT_EQ(slips["1234"].at("FamBonKindAnzahl"), "02");
    EXPECT_GT(RecordCents(slips["1234"].at("SummeFamilienbonusPlus")), 0);
}

// The tax office is paid once for both establishments and each insurer
// account once for its two contribution groups, on every slip and in every
// file: the SEPA slips, then, paid the older way, the PAYMUL files and the
// slips of "Frühere Ausdrucke" (two slips to a page).
TEST_F(PaymentMonthTest, TheTaxOfficeAndEachInsurerAccountArePaidOnceInEveryFileAndOnEverySlip)
{
    const long long lst = -Sum("LStGesamt");
    const auto [db, dz] = Levies();
    const long long office = lst + db + dz;
    const long long tirol = Contributions("123456"), wien = Contributions("654321");
    const std::vector<std::string> month = {"D&ruck", "&Monatsauswertungen"};
    const auto Slips = [&](std::vector<std::string> item, const char* name, int accounts,
                           const std::vector<long long>& amounts) {
        SCOPED_TRACE(name);
        if (accounts > 1)
            AnswerSelectionWithAll(accounts, 183);
        const std::string file = PrintFromMenu(item, std::string(name) + ".pdf");
        ASSERT_FALSE(file.empty()) << Messages();
        Screenshot(file, name);
        // Every slip names the ordering party once.
        const std::string text = PdfText(file);
        size_t slips = 0;
        for (size_t at = text.find("Auftraggeber/Einzahler"); at != std::string::npos;
             at = text.find("Auftraggeber/Einzahler", at + 1))
            ++slips;
        EXPECT_EQ(slips, amounts.size()) << text;
        for (long long amount : amounts)
            EXPECT_NE(text.find(Euro(amount)), std::string::npos) << Euro(amount) << "\n" << text;
    };
    const auto Item = [](std::vector<std::string> path, std::initializer_list<const char*> entries) {
        path.insert(path.end(), entries.begin(), entries.end());
        return path;
    };
    Slips(Item(month, {"SEPA-Zahlschein (Finanzamt)..."}), "month-sepa-slip-tax-office", 1, {office});
    Slips(Item(month, {"SEPA-Zahlschein (Krankenkasse)..."}), "month-sepa-slip-insurer", 2, {tirol, wien});

    Sql("UPDATE Firma SET FASEPAAktiv = 0");
    ReloadCompany();
    Sql("UPDATE Kassa SET SEPAAktiv = 0");
    const std::vector<Interchange> taxOffice =
        ReadPaymul(ExportFromMenu(MonthBankItem("Überweisungen Finanzamt...", true), App().GetBankTxtPath()));
    ASSERT_EQ(taxOffice.size(), 1u);
    ASSERT_EQ(taxOffice[0].transfers.size(), 1u);
    EXPECT_EQ(taxOffice[0].count, "1");
    EXPECT_EQ(taxOffice[0].sum, Decimal(office));
    EXPECT_EQ(taxOffice[0].transfers[0].amount, Decimal(office));
    const std::vector<Interchange> insurer =
        ReadPaymul(ExportFromMenu(MonthBankItem("Überweisungen Krankenkasse...", true), App().GetBankTxtPath(),
                                  kMonthListSelection, 2));
    ASSERT_EQ(insurer.size(), 2u);
    for (const auto& [interchange, amount] : {std::pair{&insurer[0], tirol}, std::pair{&insurer[1], wien}}) {
        ASSERT_EQ(interchange->transfers.size(), 1u);
        EXPECT_EQ(interchange->count, "1");
        EXPECT_EQ(interchange->sum, Decimal(amount));
        EXPECT_EQ(interchange->transfers[0].amount, Decimal(amount));
    }
    const std::vector<std::string> earlier = Item(month, {"Frühere Ausdrucke"});
    Slips(Item(earlier, {"Zahlschein (Finanzamt)..."}), "month-slip-tax-office", 1, {office});
    Slips(Item(earlier, {"Zahlschein (Krankenkasse)..."}), "month-slip-insurer", 2, {tirol, wien});
}

// January 2026 of a Carinthian workshop: Karin Koller pays the chamber levy
// (LK), and in Carinthia it is charged on her special payment and on her
// unpaid leave too, each in a line "Z10" of the report. The insurer is paid
// the package's total, by SEPA and by PAYMUL.
TEST_F(MonthFilesTest, ACarinthianAccountIsPaidTheChamberLevyItsReportStates)
{
    const LONG koller = SeedEmployee(
        "1", {{"Nachname", "Koller"}, {"Vorname", "Karin"}, {"SVNr", "2345150585"}, {"SZAnspruch", "J"}, {"LK", "J"}});
    Sql("UPDATE Gemeinde SET Bezeichnung = 'Klagenfurt', Bundesland = 1");
    InsurerPaidBySepa();
    const LONG sonder = InsertRecord(Db(), DBID_LOHNART,
                                     {{"Nr", "9200"},
                                      {"Bezeichnung", "Sonderzahlung"},
                                      {"SV", "2"},
                                      {"LSt", "2"},
                                      {"Brutto", "J"},
                                      {"DB", "J"},
                                      {"DZ", "J"},
                                      {"KommSt", "J"}});
    const LONG urlaub =
        InsertRecord(Db(), DBID_LOHNART,
                     {{"Nr", "9300"}, {"Bezeichnung", "Unbezahlter Urlaub"}, {"SV", "3"}, {"LSt", "0"}});
    for (const auto& [lohnart, betrag] : {std::pair{sonder, "3000,00"}, {urlaub, "500,00"}})
        InsertRecord(Db(), DBID_AUTOLOHNART,
                     {{"DienstnehmerNr", N(EmployeeOf(koller))},
                      {"LohnartNr", N(lohnart)},
                      {"Betrag", betrag},
                      {"Jaenner", "J"}});
    PayMonths({koller}, 1, 1);
    ui.ClearMessages();

    const std::map<std::string, long long> reported = ReportedMbgm(1);
    // 0.75 % of the special payment and of the unpaid leave.
    std::vector<std::string> levy;
    for (const std::string& line : CrlfLines(ReadFile(App().GetGkkdfuTxtPath())))
        if (line.starts_with("V1") && line.substr(20, 3) == "Z10")
            levy.push_back(line.substr(30, 12));
    EXPECT_EQ(levy, (std::vector<std::string>{"+00000002250", "+00000000375"}));
    EXPECT_EQ(reported, (std::map<std::string, long long>{{"123456", Contributions("123456")}}));
    EXPECT_EQ(PaidToInsurer(1), reported);

    Sql("UPDATE Kassa SET SEPAAktiv = 0");
    const std::vector<Interchange> paymul =
        ReadPaymul(ExportFromMenu(MonthBankItem("Überweisungen Krankenkasse...", true), App().GetBankTxtPath()));
    ASSERT_EQ(paymul.size(), 1u);
    ASSERT_EQ(paymul[0].transfers.size(), 1u);
    EXPECT_EQ(paymul[0].sum, Decimal(reported.at("123456")));
    EXPECT_EQ(paymul[0].transfers[0].amount, Decimal(reported.at("123456")));
}

// ---- the employer's transfer list beside the payments ------------------------------------------

// The month's list "Überweisungsliste Dienstgeber" tells the clerk what to
// transfer: each of its rows must be a transfer a payment file of the month
// makes, to the same account, with the same reference and amount.
class EmployerTransferListMonthTest : public PaymentMonthTest {
protected:
    // The list of the payroll month printed from the menu with the insurers
    // (option "PrintGKK"); its rows stay in the work table.
    void PrintList(const std::string& name)
    {
        Sql("UPDATE Optionen SET PrintGKK = -1");
        App().LoadOptions();
        const std::string file =
            PrintFromMenu({"D&ruck", "&Monatsauswertungen", "Überweisungsliste Dienstgeber"}, name + ".pdf", false);
        ASSERT_FALSE(file.empty()) << Messages();
        Screenshot(file, name);
    }
    // The list's rows of a caption: per `key` (an expression over the work
    // table; the payee's account and the reference) the amount of each row.
    // Such a row has one amount, which is its sum.
    std::map<std::string, std::vector<long long>> Listed(const std::string& caption,
                                                         const std::string& key = "KontoNr || ' ' || Kundendaten")
    {
        std::map<std::string, std::vector<long long>> rows;
        const std::string text =
            Value("SELECT GROUP_CONCAT(" + key +
                  " || '=' || Betrag || '=' || Summe || '=' || Betrag2 || '=' || "
                  "Betrag3, ';') FROM (SELECT * FROM UeberweisungslisteDGTmp WHERE BetragText = '" +
                  caption + "' ORDER BY ListeNr)");
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find(';', start);
            if (end == std::string::npos)
                end = text.size();
            std::vector<std::string> parts;
            for (size_t at = start, next; at <= end; at = next + 1) {
                next = std::min(text.find('=', at), end);
                parts.push_back(text.substr(at, next - at));
            }
            EXPECT_EQ(parts.size(), 5u) << text;
            EXPECT_EQ(parts.at(1), parts.at(2)) << text;
            EXPECT_EQ(parts.at(3) + parts.at(4), "00") << text;
            rows[parts.at(0)].push_back(std::stoll(parts.at(1)));
            start = end + 1;
        }
        return rows;
    }
    // The insurer accounts' rows of a caption by contribution account.
    std::map<std::string, std::vector<long long>> ListedPerAccount(const std::string& caption)
    {
        return Listed(caption, "REPLACE(Verwendungszweck, 'Beitragskonto-Nr: ', '')");
    }
    // The transfers of a pain.001 file: per payee account and reference
    // (the end-to-end id) the amount of each.
    static std::map<std::string, std::vector<long long>> Paid(const std::vector<Transfer>& transfers)
    {
        std::map<std::string, std::vector<long long>> paid;
        for (const Transfer& t : transfers)
            paid[t.iban + " " + t.endToEnd].push_back(DecimalCents(t.amount));
        return paid;
    }
    // One amount per key.
    static std::map<std::string, std::vector<long long>> Each(const std::map<std::string, long long>& amounts)
    {
        std::map<std::string, std::vector<long long>> each;
        for (const auto& [key, amount] : amounts)
            each[key] = {amount};
        return each;
    }
    // The tax office's one row is its one transfer: the amount, and the
    // wage tax, DB and DZ the remittance states, to its account.
    void ExpectTheTaxOfficesTransfer(const char* month)
    {
        SCOPED_TRACE("Finanzamt");
        const std::vector<Transfer> office =
            Sepa(ExportFromMenu(MonthBankItem("Überweisungen (&Finanzamt) SEPA..."), App().GetBankXmlPath()));
        ASSERT_EQ(office.size(), 1u);
        ASSERT_EQ(Value("SELECT COUNT(*) FROM UeberweisungslisteDGTmp WHERE BetragText = 'LSt'"), "1");
        const auto Column = [this](const char* column) {
            return std::stoll(Value(std::string("SELECT ") + column +
                                    " FROM UeberweisungslisteDGTmp WHERE BetragText = 'LSt'"));
        };
        const long long lst = Column("Betrag"), db = Column("Betrag2"), dz = Column("Betrag3");
        EXPECT_EQ(Value("SELECT KontoNr || ' ' || BetragText2 || BetragText3 || SummeText FROM "
                        "UeberweisungslisteDGTmp WHERE BetragText = 'LSt'"),
                  office[0].iban + " DBDZSumme");
        EXPECT_EQ(Column("Summe"), lst + db + dz);
        EXPECT_EQ(office[0].amount, Decimal(lst + db + dz));
        EXPECT_EQ(office[0].remittance, FormatSafe("%s%+lldDB%+lldDZ%+lldL", month, db, dz, lst));
    }
    // The municipalities' rows of municipal tax are the transfers of their file.
    void ExpectTheMunicipalitiesTransfers()
    {
        SCOPED_TRACE("Gemeinde");
        EXPECT_EQ(Listed("KommSt"), Paid(Sepa(ExportFromMenu(MonthBankItem("Überweisungen (&Gemeinde) SEPA..."),
                                                             App().GetBankXmlPath(), kMonthListSelection, 2))));
    }
};

// January: the tax office's row is its transfer, each municipality's
// municipal tax and Vienna's U-Bahn tax are the transfers of their files,
// and each insurer account's row is its transfer and the total that its
// package of the contribution-basis report states.
TEST_F(EmployerTransferListMonthTest, EveryRowOfTheListIsATransferOfTheMonthsFiles)
{
    PrintList("transfer-list-january");
    ExpectTheTaxOfficesTransfer("2601");
    ExpectTheMunicipalitiesTransfers();
    {
        SCOPED_TRACE("U-Bahnsteuer");
        const std::map<std::string, std::vector<long long>> listed = Listed("UBahnSt");
        EXPECT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed, Paid(Sepa(ExportFromMenu(MonthBankItem("Überweisungen (&U-Bahnsteuer) SEPA..."),
                                                   App().GetBankXmlPath()))));
    }
    {
        SCOPED_TRACE("Krankenkasse");
        const std::map<std::string, long long> reported = ReportedMbgm(2);
        const std::vector<Transfer> insurer =
            Sepa(ExportFromMenu(MonthBankItem("Überweisungen (&Krankenkasse) SEPA..."), App().GetBankXmlPath(),
                                kMonthListSelection, 2));
        EXPECT_EQ(Listed("SV und Umlagen"), Paid(insurer));
        EXPECT_EQ(ListedPerAccount("SV und Umlagen"), Each(reported));
        EXPECT_EQ(Listed("SV und Umlagen GF"), (std::map<std::string, std::vector<long long>>{}));
    }
}

// December, paid after January: January's records of Anna Huber in
// Innsbruck and Max Berger in Vienna are rolled up in December with levy
// bases 1.000,00 higher, nobody in Vienna owes the U-Bahn tax in December
// any more, and Lisa Wolf's marginal employment is settled for the year.
// The tax office and each municipality are listed with the retro
// differences their transfers carry, Vienna with one row of municipal tax,
// and the marginal worker's year as the transfer of its own file.
TEST_F(EmployerTransferListMonthTest, ARetroMonthAndTheMarginalYearAreListedAsTheirTransfers)
{
    Sql("UPDATE Dienstnehmer SET UBahnSt = 0");
    PayMonths({m_huber, m_berger, m_wolf, m_neu}, 12, 12);
    Sql("UPDATE Abrechnung SET GeringfMonatlich = 0, GeringfMVMonatlich = 0 WHERE EinAustrittNr = " + N(m_wolf));
    RetroCalculate("Monat = '2026-01-01' AND EinAustrittNr IN (" + N(m_huber) + ", " + N(m_berger) + ")", 12);
    Sql("UPDATE Abrechnung SET BMGLDB = BMGLDB + 100000, BMGLDZ = BMGLDZ + 100000, BMGLKommSt = BMGLKommSt + "
        "100000 WHERE AufrollungMonat = '2026-12-01'");
    ui.ClearMessages();
    const CDateTime december(2026, 12, 1);
    for (const auto& [betrieb, state] : {std::pair<LONG, LONG>{m_werkstatt, LohnCalcTest::BUNDESLAND_TIROL},
                                         {m_filiale, LohnCalcTest::BUNDESLAND_WIEN}}) {
        LONGLONG db = 0, dz = 0, kommSt = 0;
        ASSERT_TRUE(CalcRetroLevyDifference(Db(), TRUE, betrieb, -1, december, static_cast<int>(state), db, &dz));
        ASSERT_TRUE(CalcRetroLevyDifference(Db(), FALSE, -1, betrieb == m_werkstatt ? m_innsbruck : m_wien, december,
                                            -1, kommSt, nullptr));
        ASSERT_GT(db, 0);
        ASSERT_GT(dz, 0);
        ASSERT_GT(kommSt, 0);
    }

    PrintList("transfer-list-december");
    ExpectTheTaxOfficesTransfer("2612");
    ExpectTheMunicipalitiesTransfers();
    EXPECT_EQ(Listed("UBahnSt"), (std::map<std::string, std::vector<long long>>{}));
    {
        SCOPED_TRACE("Krankenkasse");
        EXPECT_EQ(Listed("SV und Umlagen"),
                  Paid(Sepa(ExportFromMenu(MonthBankItem("Überweisungen (&Krankenkasse) SEPA..."),
                                           App().GetBankXmlPath(), kMonthListSelection, 2))));
    }
    {
        SCOPED_TRACE("Krankenkasse geringfügig Beschäftigte");
        const std::vector<Transfer> year =
            Sepa(ExportFromMenu(MonthBankItem("Überweisungen (Krankenkasse geringfügig &Beschäftigte) SEPA...", true),
                                App().GetBankXmlPath()));
        ASSERT_EQ(year.size(), 1u);
        EXPECT_EQ(Listed("SV und Umlagen GF"), Paid(year));
        Sql("UPDATE Kassa SET SEPAAktiv = 0");
        const std::vector<Interchange> paymul =
            ReadPaymul(ExportFromMenu(MonthBankItem("Überweisungen Krankenkasse geringfügig Beschäftigte...", true),
                                      App().GetBankTxtPath()));
        ASSERT_EQ(paymul.size(), 1u);
        ASSERT_EQ(paymul[0].transfers.size(), 1u);
        EXPECT_EQ(paymul[0].transfers[0].amount, year[0].amount);
        EXPECT_EQ(paymul[0].transfers[0].customerData, year[0].endToEnd);
    }
}

}  // namespace
