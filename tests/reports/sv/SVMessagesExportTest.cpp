// The smaller messages to the social insurance, sent from the menu
// "Export" > "Krankenkasse" of the running program and read back with the
// record positions of their ELDA formats: the heavy-labour report of a
// year with more periods than one record holds, the request for an
// insurance number of an employee who has none, the insured person's
// address after a change entered in the employee's dialog, and the
// workplace addresses of the employments of the year.
#include "tests/reports/sv/EmploymentDialogs.h"
#include "tests/reports/sv/SVMessageFixture.h"

#include "db/TableIds.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "platform/ui/Dialog.h"

#include <filesystem>
#include <utility>

#include <map>
#include <string>
#include <vector>

namespace {

std::string TwoDigits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The heavy-labour record "65".
RecordLayout Schwerarbeit()
{
    RecordLayout l;
    AddFields(l, {{"Satzart", 2},
                  {"&N", 7},
                  {"ExportKassaNr", 2},
                  {"HerstellerDVRNr", 7},
                  {"KassaNrExp", 2},
                  {"DGKontoNr", 10},
                  {"Firma", 70},
                  {"", 12},
                  {"", 15},
                  {"FirmaTelefon", 50},
                  {"FirmaMail", 60},
                  {"Land", 3},
                  {"FirmaPLZ", 9},
                  {"FirmaOrt", 40},
                  {"FirmaStrasse", 50},
                  {"SVNrExp", 4},
                  {"GeburtsdatumExp14", 14},
                  {"Nachname", 70},
                  {"Vorname", 70},
                  {"Taetigkeitsjahr", 4},
                  {"Taetigkeiten", 260},
                  {"ReferenzNummerSV", 30},
                  {"", 9}});
    return l;
}

// The request for an insurance number "VS".
RecordLayout VSNrAnforderung()
{
    RecordLayout l;
    AddFields(l,
              {{"Satzart", 2},   {"&N", 7},          {"ExportKassaNr", 2}, {"HerstellerDVRNr", 7}, {"KassaNrExp", 2},
               {"Referenz", 40}, {"DGKontoNr", 10},  {"Firma", 70},        {"FirmaTelefon", 50},   {"FirmaMail", 60},
               {"", 12},         {"", 12},           {"Geburtsdatum", 8},  {"Nachname", 70},       {"", 70},
               {"Vorname", 70},  {"TitelVorne", 30}, {"TitelHinten", 30},  {"Geschlecht", 1},      {"Staat", 3},
               {"Land", 3},      {"PLZ", 9},         {"Ort", 50},          {"Strasse", 50},        {"Hausnummer", 10},
               {"StockTuer", 10}});
    return l;
}

// The insured person's address "AV".
RecordLayout AdresseVersicherter()
{
    RecordLayout l;
    AddFields(l,
              {{"Satzart", 2},   {"&N", 7},         {"ExportKassaNr", 2}, {"HerstellerDVRNr", 7},  {"KassaNrExp", 2},
               {"Referenz", 40}, {"DGKontoNr", 10}, {"Firma", 70},        {"FirmaTelefon", 50},    {"FirmaMail", 60},
               {"", 12},         {"", 12},          {"SVNrExp", 4},       {"GeburtsdatumExp6", 6}, {"Land", 3},
               {"PLZ", 9},       {"Ort", 50},       {"Strasse", 50},      {"Hausnummer", 10},      {"StockTuer", 10}});
    return l;
}

// The workplace address "45".
RecordLayout Arbeitsstaette()
{
    RecordLayout l;
    AddFields(l, {{"Satzart", 2},
                  {"&N", 7},
                  {"ExportKassaNr", 2},
                  {"HerstellerDVRNr", 7},
                  {"Empfaenger", 2},
                  {"KassaNrExp", 2},
                  {"DGKontoNr", 10},
                  {"SVNrExp", 4},
                  {"GeburtsdatumExp6", 6},
                  {"MonatVon", 2},
                  {"MonatBis", 2},
                  {"Beitragsjahr", 4},
                  {"", 2},
                  {"FANr", 2},
                  {"FASteuerNr", 7},
                  {"Strasse", 50},
                  {"HausnummerVon", 5},
                  {"HausnummerBis", 5},
                  {"Stiege", 5},
                  {"TuerTop", 5},
                  {"PLZ", 9},
                  {"Ort", 40},
                  {"GemeindeKennziffer", 5},
                  {"PolitischeGemeinde", 50},
                  {"Austellungsdatum", 8},
                  {"", 12},
                  {"", 15},
                  {"ReferenzNummerSV", 30}});
    return l;
}

class SVMessagesExportTest : public SVMessageTest {
protected:
    void SetUp() override
    {
        SVMessageTest::SetUp();
        Sql("UPDATE Firma SET PLZ = '6020', Ort = 'Innsbruck', Strasse = 'Maria-Theresien-Straße 1', "
            "FANr = '81', FASteuerNr = '1234567'");
        ReloadCompany();
    }
};

// 2026: the first employee has 30 heavy-labour periods, which the report
// sends as two records, 26 and 4; the second employee's two periods follow
// in a record of their own. The cancellation is "66".
TEST_F(SVMessagesExportTest, TheHeavyLabourReportSendsUpTo26PeriodsARecord)
{
    SetPeriod(CDateTime(2026, 12, 1), CDateTime(2026, 12, 1));
    SeedEmployee("1", {{"SVNr", "1235150585"}, {"Nachname", "Gruber"}, {"Vorname", "Franz"}});
    SeedEmployee("2", {{"SVNr", "2346010190"}, {"Nachname", "Moser"}, {"Vorname", "Eva"}});
    const std::string gruber = Value("SELECT DienstnehmerNr FROM Dienstnehmer WHERE Nr = '1'");
    const std::string moser = Value("SELECT DienstnehmerNr FROM Dienstnehmer WHERE Nr = '2'");
    // Gruber: the 1st to the 10th and the 15th to the 25th of every month
    // and, from January to June, the 27th and 28th as well; the kind of
    // labour 1 to 6.
    std::string gruberPeriods;
    for (int month = 1; month <= 12; ++month)
        for (const auto& [day, end] : month <= 6 ? std::vector<std::pair<int, int>>{{1, 10}, {15, 25}, {27, 28}}
                                                 : std::vector<std::pair<int, int>>{{1, 10}, {15, 25}}) {
            const int kind = 1 + (month + day) % 6;
            Sql("INSERT INTO Schwerarbeit (DienstnehmerNr, TaetigkeitArt, TaetigkeitVon, TaetigkeitBis) VALUES (" +
                gruber + ", " + std::to_string(kind) + ", '2026-" + TwoDigits(month) + "-" + TwoDigits(day) +
                "', '2026-" + TwoDigits(month) + "-" + TwoDigits(end) + "')");
            gruberPeriods += TwoDigits(kind) + TwoDigits(day) + TwoDigits(month) + TwoDigits(end) + TwoDigits(month);
        }
    // An earlier year's period is not reported.
    Sql("INSERT INTO Schwerarbeit (DienstnehmerNr, TaetigkeitArt, TaetigkeitVon, TaetigkeitBis) VALUES (" + moser +
        ", 2, '2025-03-01', '2025-03-31'), (" + moser + ", 3, '2026-02-01', '2026-02-28'), (" + moser +
        ", 4, '2026-09-01', '2026-09-30')");
    ASSERT_EQ(Value("SELECT COUNT(*) FROM Schwerarbeit WHERE DienstnehmerNr = " + gruber), "30");
    ASSERT_EQ(gruberPeriods.size(), 300u);

    const RecordLayout layout = Schwerarbeit();
    ASSERT_EQ(RecordLength(layout), 800u);
    std::vector<std::string> records = Export("Schwerarbeitsmeldung...", "02", RecordLength(layout));
    ASSERT_EQ(records.size(), 3u) << Messages();
    std::vector<std::map<std::string, std::string>> f;
    for (const std::string& record : records)
        f.push_back(RecordFields(record, layout));
    for (const auto& fields : f) {
        EXPECT_EQ(fields.at("Satzart"), "65");
        EXPECT_EQ(fields.at("Taetigkeitsjahr"), "2026");
        EXPECT_EQ(fields.at("Land"), "A  ");
        EXPECT_EQ(Trimmed(fields.at("FirmaOrt")), "Innsbruck");
    }
    EXPECT_EQ(Trimmed(f[0].at("Nachname")), "Gruber");
    EXPECT_EQ(f[0].at("SVNrExp"), "1235");
    EXPECT_EQ(f[0].at("GeburtsdatumExp14"), "15058500000000");
    EXPECT_EQ(f[0].at("Taetigkeiten"), gruberPeriods.substr(0, 260));
    EXPECT_EQ(Trimmed(f[1].at("Nachname")), "Gruber");
    EXPECT_EQ(Trimmed(f[1].at("Taetigkeiten")), gruberPeriods.substr(260));
    EXPECT_EQ(Trimmed(f[2].at("Nachname")), "Moser");
    EXPECT_EQ(Trimmed(f[2].at("Taetigkeiten")), "03010228020401093009");

    records = Export("Storno-Schwerarbeitsmeldung...", "02", RecordLength(layout));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].substr(0, 2), "66");
    EXPECT_EQ(RecordFields(records[0], layout).at("Taetigkeiten"), gruberPeriods.substr(0, 260));
}

// An employee without an insurance number: the request sends the stored
// birth date as eight digits and a new reference, which is stored as a
// "VS" reference of the employee without an employment period.
TEST_F(SVMessagesExportTest, TheInsuranceNumberRequestSendsTheBirthDateAndAReference)
{
    SeedEmployee("4", {{"SVNr", "0000"},
                       {"Nachname", "Novak"},
                       {"Vorname", "Petra"},
                       {"Geburtsdatum", "03.11.1990"},
                       {"Geschlecht", "1"},
                       {"Strasse", "Anichstraße"},
                       {"Hausnummer", "12"},
                       {"PLZ", "6020"},
                       {"Ort", "Innsbruck"},
                       {"TitelVorne", "Mag."}});
    const RecordLayout layout = VSNrAnforderung();
    ASSERT_EQ(RecordLength(layout), 688u);
    const std::vector<std::string> records =
        Export("Versichertennummer-Anforderung ...", "01", RecordLength(layout), 0);
    ASSERT_EQ(records.size(), 1u) << Messages();
    std::map<std::string, std::string> f = RecordFields(records[0], layout);
    EXPECT_EQ(f["Satzart"], "VS");
    EXPECT_EQ(f["Geburtsdatum"], "03111990");
    EXPECT_EQ(Trimmed(f["Nachname"]), "Novak");
    EXPECT_EQ(Trimmed(f["Vorname"]), "Petra");
    EXPECT_EQ(Trimmed(f["TitelVorne"]), "Mag.");
    EXPECT_EQ(Trimmed(f["PLZ"]), "6020");
    EXPECT_EQ(Trimmed(f["Hausnummer"]), "12");
    EXPECT_EQ(Trimmed(f["DGKontoNr"]), "123456");
    const std::string dienstnehmer = Value("SELECT DienstnehmerNr FROM Dienstnehmer");
    const std::string stored = Value("SELECT Referenz FROM MeldungReferenz WHERE Typ = 'VS'");
    EXPECT_EQ(stored.substr(0, 8), "VSNrAnf_");
    EXPECT_EQ(stored.substr(stored.size() - dienstnehmer.size() - 1), "_" + dienstnehmer);
    EXPECT_EQ(Trimmed(f["Referenz"]), Reduced(stored));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM MeldungReferenz WHERE Typ = 'VS' AND EinAustrittNr IS NULL AND "
                    "DienstnehmerNr = " +
                    dienstnehmer),
              "1");
}

// The address entered anew in the employee's dialog is the one sent, with
// an "AV" reference; when no employee is left to report, the command says
// so in its own words and writes nothing.
TEST_F(SVMessagesExportTest, TheInsuredAddressIsSentAfterAChange)
{
    SeedEmployee("5", {{"SVNr", "1235150585"},
                       {"Strasse", "Museumstraße"},
                       {"Hausnummer", "5"},
                       {"PLZ", "6020"},
                       {"Ort", "Innsbruck"},
                       {"NeugruendungZeitraum", "1"}});
    EditEmployee(
        ui, Driver(),
        [&](CDialog& allg) {
            ui.Type(allg, IDC_DN_STRASSE, "Salurner Straße");
            ui.Type(allg, IDC_DN_HAUSNUMMER, "18");
            ui.Type(allg, IDC_DN_STOCKTUER, "2/4");
            ui.Type(allg, IDC_DN_PLZ, "6330");
            ui.Type(allg, IDC_DN_ORT, "Kufstein");
        },
        [this] { return Messages(); });
    ASSERT_EQ(Value("SELECT Ort FROM Dienstnehmer"), "Kufstein") << Messages();

    const RecordLayout layout = AdresseVersicherter();
    ASSERT_EQ(RecordLength(layout), 416u);
    const std::vector<std::string> records = Export("Adresse des Versicherten (DN)...", "01", RecordLength(layout), 0);
    ASSERT_EQ(records.size(), 1u) << Messages();
    std::map<std::string, std::string> f = RecordFields(records[0], layout);
    EXPECT_EQ(f["Satzart"], "AV");
    EXPECT_EQ(f["SVNrExp"], "1235");
    EXPECT_EQ(f["GeburtsdatumExp6"], "150585");
    EXPECT_EQ(Trimmed(f["Strasse"]), "Salurner Stra\xDF"
                                     "e");  // Windows-1252
    EXPECT_EQ(Trimmed(f["Hausnummer"]), "18");
    EXPECT_EQ(Trimmed(f["StockTuer"]), "2/4");
    EXPECT_EQ(Trimmed(f["PLZ"]), "6330");
    EXPECT_EQ(Trimmed(f["Ort"]), "Kufstein");
    const std::string stored = Value("SELECT Referenz FROM MeldungReferenz WHERE Typ = 'AV'");
    EXPECT_EQ(stored.substr(0, 8), "AdrVers_");
    EXPECT_EQ(Trimmed(f["Referenz"]), Reduced(stored));

    // Left: nothing to report.
    Sql("UPDATE Dienstnehmer SET ausgereiht = -1");
    std::filesystem::remove(m_file);
    ui.ClearMessages();
    EXPECT_TRUE(Driver().ChooseMenuItem({"&Export", "&Krankenkasse", "Adresse des Versicherten (DN)..."}));
    EXPECT_NE(Messages().find("Es sind keine Daten für den Bericht vorhanden. Ab 2026 ist diese Meldung für die ÖGK "
                              "nur mehr für Mitarbeiter mit ausländischem Hauptwohnsitz zulässig."),
              std::string::npos)
        << Messages();
    EXPECT_FALSE(std::filesystem::exists(m_file));
}

// The workplace addresses of 2026 for the statistics office: the
// employment paid in its establishment since 2015 and still open is
// reported from January to December with the establishment of its last
// payroll month, one that began and ended in the year with its months, a
// casual worker once for each month of exit; the establishment's workplace
// address and its municipality's code; header and trailer address the
// statistics office.
TEST_F(SVMessagesExportTest, TheWorkplaceAddressOfAnEstablishment)
{
    const LONG offen = SeedEmployee("1", {{"SVNr", "1235150585"}, {"Nachname", "Gruber"}});
    SeedEmployee("2", {{"SVNr", "2346010190"}, {"Nachname", "Moser"}});
    Sql("UPDATE EinAustritt SET Eintritt = '2026-02-01', Austritt = '2026-03-31', Entgeltanspruch = '2026-03-31' "
        "WHERE EinAustrittNr <> " +
        N(offen));
    // A casual worker's three days, two in April and one in May.
    const LONG fallweise = SeedEmployee("3", {{"SVNr", "3457020295"}, {"Nachname", "Wolf"}, {"Dienstverh", "32"}});
    Sql("UPDATE EinAustritt SET Eintritt = '2026-04-07', Austritt = '2026-04-07' WHERE EinAustrittNr = " +
        N(fallweise));
    const std::string wolf = Value("SELECT DienstnehmerNr FROM Dienstnehmer WHERE Nr = '3'");
    for (const char* day : {"21.04.2026", "05.05.2026"})
        InsertRecord(Db(), DBID_EINAUSTRITT,
                     {{"DienstnehmerNr", wolf},
                      {"Eintritt", day},
                      {"Austritt", day},
                      {"Entgeltanspruch", day},
                      {"Gesetz", "1"},
                      {"Grund", "4"}});
    Sql("UPDATE Betrieb SET StrasseArbeitsstaette = 'Rennweg', HausnummerVon = '12', HausnummerBis = '14', "
        "Stiege = '2', TuerTop = '5', PLZ = '6020', Ort = 'Innsbruck'");
    Sql("UPDATE Gemeinde SET GemeindeKennziffer = '70101', PolitischeGemeinde = 'Innsbruck'");
    PayMonths({offen}, 1, 2);
    // Moved to another establishment in the master data since: the
    // establishment of the last payroll month counts.
    const LONG filiale = InsertRecord(Db(), DBID_BETRIEB,
                                      {{"Bezeichnung", "Filiale"},
                                       {"StrasseArbeitsstaette", "Bahnweg"},
                                       {"GemeindeNr", Value("SELECT GemeindeNr FROM Gemeinde")}});
    Sql("UPDATE Dienstnehmer SET BetriebNr = " + N(filiale) + " WHERE Nr = '1'");

    const RecordLayout layout = Arbeitsstaette();
    ASSERT_EQ(RecordLength(layout), 300u);
    const std::vector<std::string> records = Export("Adresse der Arbeitsstätte...", "02", RecordLength(layout));
    ASSERT_EQ(records.size(), 4u) << Messages();
    const std::vector<std::string> lines = FileLines(m_file);
    EXPECT_EQ(lines.front().substr(18, 2), "ST");
    EXPECT_EQ(lines.front().substr(22, 2), "AD");
    EXPECT_EQ(lines.back().substr(18, 2), "ST");
    std::map<std::string, std::string> f = RecordFields(records[0], layout);
    // The employment that ended comes first, the open one last.
    EXPECT_EQ(f["Satzart"], "45");
    EXPECT_EQ(f["Empfaenger"], "ST");
    EXPECT_EQ(f["SVNrExp"], "2346");
    EXPECT_EQ(f["MonatVon"], "02");
    EXPECT_EQ(f["MonatBis"], "03");
    // The casual worker once for each month of exit.
    for (const auto& [record, month] : {std::pair<size_t, const char*>{1, "04"}, {2, "05"}}) {
        f = RecordFields(records[record], layout);
        EXPECT_EQ(f["SVNrExp"], "3457");
        EXPECT_EQ(f["MonatVon"], month);
        EXPECT_EQ(f["MonatBis"], month);
        EXPECT_EQ(Trimmed(f["Strasse"]), "Rennweg");
    }
    f = RecordFields(records[3], layout);
    EXPECT_EQ(f["SVNrExp"], "1235");
    EXPECT_EQ(f["GeburtsdatumExp6"], "150585");
    EXPECT_EQ(f["MonatVon"], "01");
    EXPECT_EQ(f["MonatBis"], "12");
    EXPECT_EQ(f["Beitragsjahr"], "2026");
    EXPECT_EQ(f["FANr"], "81");
    EXPECT_EQ(f["FASteuerNr"], "1234567");
    EXPECT_EQ(Trimmed(f["Strasse"]), "Rennweg");
    EXPECT_EQ(Trimmed(f["HausnummerVon"]), "12");
    EXPECT_EQ(Trimmed(f["HausnummerBis"]), "14");
    EXPECT_EQ(Trimmed(f["Stiege"]), "2");
    EXPECT_EQ(Trimmed(f["TuerTop"]), "5");
    EXPECT_EQ(Trimmed(f["Ort"]), "Innsbruck");
    EXPECT_EQ(f["GemeindeKennziffer"], "70101");
    EXPECT_EQ(Trimmed(f["PolitischeGemeinde"]), "Innsbruck");
    EXPECT_EQ(f["Austellungsdatum"].size(), 8u);

    const std::vector<std::string> storno = Export("Storno-Adresse der Arbeitsstätte...", "02", RecordLength(layout));
    ASSERT_EQ(storno.size(), 4u);
    EXPECT_EQ(storno[0].substr(0, 2), "46");
}

}  // namespace
