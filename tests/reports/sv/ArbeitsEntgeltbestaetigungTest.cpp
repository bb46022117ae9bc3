// The work and earnings confirmation for sickness benefit as a clerk sends
// it: an employee paid by the automatic payroll from January to March 2026
// falls ill from 10.04.2026; the clerk enters the confirmation on the
// employment period's page "A&E für Krankeng." with the gross pay of the
// three months as the payroll stored it, writes the file from the menu
// "Export" > "Krankenkasse" and prints the form from "Druck" >
// "Ein-/Austritt". The file is read with the record positions of the ELDA
// format written down here; the form with pdftotext (page 1 kept as
// build/screenshots/aeb-krankengeld.png). The maternity confirmation's
// codes are checked on its record, and the workplace address of the paid
// employment on its own.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employment/EmploymentIds.h"
#include "values/TypeDate.h"
#include "tests/reports/sv/SVMessageFixture.h"
#include "tests/reports/sv/EmploymentDialogs.h"
#include "tests/support/DialogPages.h"
#include "util/Files.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The fields both confirmations begin with: the employer, the person, the
// employment and its last working day.
RecordLayout ConfirmationHead()
{
    RecordLayout l;
    AddFields(l, {{"Satzart", 2},
                  {"&N", 7},
                  {"ExportKassaNr", 2},
                  {"HerstellerDVRNr", 7},
                  {"KassaNrExp", 2},
                  {"DGKontoNr", 10},
                  {"Firma", 70},
                  {"FirmaTelefon", 50},
                  {"", 12},
                  {"", 15},
                  {"SVNrExp", 4},
                  {"GeburtsdatumExp14", 14},
                  {"Nachname", 70},
                  {"Vorname", 70},
                  {"TitelVorne", 30},
                  {"Land", 3},
                  {"PLZ", 9},
                  {"Ort", 40},
                  {"Strasse", 50},
                  {"Eintritt", 8},
                  {"Beschaeftigung", 1},
                  {"Beruf", 30},
                  {"Wochentage", 1},
                  {"TageTurnus", 1},
                  {"LetzterArbeitstag", 8},
                  {"GrundArbeitsEinstellung", 30}});
    return l;
}

// The data record "70" of the confirmation for sickness benefit, field by
// field; blanks unnamed.
RecordLayout Krankengeld()
{
    RecordLayout l = ConfirmationHead();
    AddFields(l, {{"KrankUnglueck", 1},
                  {"TageFrei", 7},
                  {"AndereRegelung", 25},
                  {"Geloest", 1},
                  {"GeloestJaNeinMit", 8},
                  {"KontoNrOderIBAN", 34},
                  {"BLZOderBIC", 11},
                  {"GeldbezuegeVom", 8},
                  {"GeldbezuegeBis", 8},
                  {"GeldbezuegeBetrag", 9}});
    AddFields(l, {{"SachbezuegeVom*", 8}, {"SachbezuegeBis*", 8}, {"SachbezuegeBetrag*", 9}}, 1, 3);
    AddFields(l, {{"BezuegeSumme", 9},
                  {"SZAnspruch", 1},
                  {"SachbezuegeEnthalten", 1},
                  {"SachbezuegeText1", 24},
                  {"KuendigungsentschVon", 8},
                  {"KuendigungsentschBis", 8},
                  {"ErsatzleistungVon", 8},
                  {"ErsatzleistungBis", 8},
                  {"VollesEntgeltBis", 8},
                  {"AnspruchWochen", 2},
                  {"BerechnetJahr", 1},
                  {"BerechnetTag", 1},
                  {"TeilentgeltProzent1", 2},
                  {"TeilentgeltDatumVom1", 8},
                  {"TeilentgeltDatumBis1", 8},
                  {"TeilentgeltProzent2", 2},
                  {"TeilentgeltDatumVom2", 8},
                  {"TeilentgeltDatumBis2", 8}});
    AddFields(l, {{"VorerkrankungVom*", 8}, {"VorerkrankungBis*", 8}}, 1, 6);
    AddFields(l, {{"", 70},
                  {"", 70},
                  {"TitelHinten", 30},
                  {"AustrittGrundAE", 2},
                  {"VordienstzeitenVon", 8},
                  {"VordienstzeitenBis", 8},
                  {"FreiwilligeFortzahlungVon", 8},
                  {"FreiwilligeFortzahlungBis", 8}});
    AddFields(l, {{"Einarbeitungstag*", 8}}, 1, 6);
    AddFields(l, {{"ReferenzNummerSV", 30}});
    AddFields(l, {{"Feiertag*", 8}}, 1, 10);
    AddFields(l, {{"VorerkrankungVom*", 8}, {"VorerkrankungBis*", 8}}, 7, 10);
    AddFields(l, {{"Gesetz", 2},
                  {"GesetzText", 8},
                  {"Zeitlohn", 1},
                  {"SZWeiterUmfang", 1},
                  {"SachbezuegeWeiterUmfang", 1},
                  {"AnsprBetragspfSB", 1},
                  {"AusspracheLoesung", 8}});
    return l;
}

// The data record "75" of the confirmation for maternity benefit.
RecordLayout Wochengeld()
{
    RecordLayout l = ConfirmationHead();
    AddFields(l, {{"Geloest", 1},
                  {"GrundAE", 2},
                  {"GeloestMitAb", 8},
                  {"", 8},
                  {"PragmatisiertAb", 8},
                  {"UrlaubVon", 8},
                  {"UrlaubBis", 8},
                  {"KontoNrOderIBAN", 34},
                  {"BLZOderBIC", 11},
                  {"VerdienstNetto", 9},
                  {"VerdienstVon", 8},
                  {"VerdienstBis", 8},
                  {"SachbezuegeText1", 24}});
    AddFields(l, {{"UnterbrechungVom*", 8}, {"UnterbrechungBis*", 8}}, 1, 4);
    AddFields(l, {{"SZAnspruch", 1},
                  {"Fortbezug", 1},
                  {"HalbesEntgeltBis", 8},
                  {"MehrAlsHalbesEntgeltBis", 8},
                  {"", 70},
                  {"", 70},
                  {"TitelHinten", 30},
                  {"AusmassMonatsB", 4},
                  {"AusmassWochenB", 4},
                  {"SachbezuegeWeiter", 1},
                  {"SachbezuegeEnthalten", 1}});
    AddFields(l, {{"UnterbrechungVom*", 8}, {"UnterbrechungBis*", 8}}, 5, 8);
    AddFields(l, {{"VerdienstBrutto", 9},
                  {"ReferenzNummerSV", 30},
                  {"PraemProvEnth", 1},
                  {"PraemProvNetto", 9},
                  {"PraemProvSZBer", 1}});
    return l;
}

class ArbeitsEntgeltbestaetigungTest : public SVMessageTest {
protected:
    void SetUp() override
    {
        SVMessageTest::SetUp();
        m_employment = SeedEmployee("7", {{"Nachname", "Kofler"},
                                          {"Vorname", "Maria"},
                                          {"SVNr", "1235150585"},
                                          {"Beruf", "Tischlerin"},
                                          {"Strasse", "Museumstraße"},
                                          {"Hausnummer", "5"},
                                          {"StockTuer", "3"},
                                          {"PLZ", "6020"},
                                          {"Ort", "Innsbruck"},
                                          {"Geschlecht", "1"},
                                          {"UeberweisungsTyp", "1"},
                                          {"SEPAIBAN", "AT61 1904 3002 3457 3201"},
                                          {"SEPABIC", "BKAUATWW"},
                                          {"NeugruendungZeitraum", "1"}});
        Sql("UPDATE EinAustritt SET Gesetz = 2");
        Sql("UPDATE Kassa SET KassaNrExp = '19'");
        ui.ClearMessages();
    }

    LONG m_employment = 0;
};

TEST_F(ArbeitsEntgeltbestaetigungTest, TheSicknessConfirmationCarriesThePaidMonthsAndTheAbsence)
{
    PayMonths({m_employment}, 1, 3);
    SetPeriod(CDateTime(2026, 4, 1), CDateTime(2026, 4, 1));
    const std::string gross =
        Value("SELECT SUM(Brutto) FROM Abrechnung WHERE EinAustrittNr = " + N(m_employment) +
              " AND Monat BETWEEN '2026-01-01' AND '2026-03-01' AND AufrollungAbrechnungNr IS NULL");
    ASSERT_NE(gross, "") << Messages();
    const long long cents = std::stoll(gross);
    ASSERT_GT(cents, 0);

    // The clerk's entries: five days a week Monday to Friday, ill from
    // 10.04.2026, the gross pay of January to March as the payroll stored
    // it, full pay for six weeks until 21.05.2026 and an earlier illness.
    EditPeriod(
        ui, Driver(), false,
        [&](CDialog& period) {
            CDialog& anmeldung = ShowPage(period, IDD_EA_ANMELDUNG);
            ui.Type(anmeldung, IDC_EA_WOCHENTAGE, "5");
            ui.Type(anmeldung, IDC_EA_TAGETURNUS, "7");
            ui.SetCheck(anmeldung, IDC_EA_ARBEITSFREI_SA, BST_CHECKED);
            ui.SetCheck(anmeldung, IDC_EA_ARBEITSFREI_SO, BST_CHECKED);
            CDialog& aeb = ShowPage(period, IDD_EA_AE_KRANKENGELD);
            ui.Click(aeb, IDC_EA_AEKRANKGAKTIVIERT);  // "aktiviert"
            ui.Type(aeb, IDC_EA_GRUNDARBEITSEINSTELLUNG, "Krankheit");
            ui.Type(aeb, IDC_EA_LETZTERARBEITSTAG, "09.04.2026");
            ui.Type(aeb, IDC_EA_GELDBEZUEGEVOM, "01.01.2026");
            ui.Type(aeb, IDC_EA_GELDBEZUEGEBIS, "31.03.2026");
            ui.Type(aeb, IDC_EA_GELDBEZUEGEBETRAG,
                    std::to_string(cents / 100) + "," + std::to_string(cents % 100 + 100).substr(1));
            ui.Type(aeb, IDC_EA_VOLLESENTGELTBIS, "21.05.2026");
            ui.Click(aeb, IDC_EA_ANSPRUCHWOCHEN_6);  // "6 Wochen"
            ui.Type(aeb, IDC_EA_VORERKRANKUNGVOM1, "12.01.2026");
            ui.Type(aeb, IDC_EA_VORERKRANKUNGBIS1, "16.01.2026");
        },
        [this] { return Messages(); });
    ASSERT_EQ(Value("SELECT LetzterArbeitstag FROM EinAustritt"), "2026-04-09") << Messages();
    ASSERT_EQ(Value("SELECT GeldbezuegeBetrag FROM EinAustritt"), gross);

    const RecordLayout layout = Krankengeld();
    ASSERT_EQ(RecordLength(layout), 1392u);
    std::vector<std::string> records =
        Export("Arbeits- und Entgeltbestätigung für Krankengeld...", "12", RecordLength(layout));
    ASSERT_EQ(records.size(), 1u) << Messages();
    std::map<std::string, std::string> f = RecordFields(records[0], layout);
    EXPECT_EQ(f["Satzart"], "70");
    EXPECT_EQ(f["&N"], "0000002");
    EXPECT_EQ(f["KassaNrExp"], "19");
    EXPECT_EQ(f["SVNrExp"], "1235");
    EXPECT_EQ(f["GeburtsdatumExp14"], "15058500000000");
    EXPECT_EQ(Trimmed(f["Nachname"]), "Kofler");
    EXPECT_EQ(Trimmed(f["Strasse"]), "Museumstra\xDF"
                                     "e 5/3");  // Windows-1252
    EXPECT_EQ(f["Eintritt"], "01032015");
    EXPECT_EQ(f["Beschaeftigung"], "2");  // salaried
    EXPECT_EQ(f["Wochentage"], "5");
    EXPECT_EQ(f["TageTurnus"], "7");
    EXPECT_EQ(f["TageFrei"], "AAAAAFF");
    EXPECT_EQ(f["LetzterArbeitstag"], "09042026");
    EXPECT_EQ(f["KrankUnglueck"], "1");
    EXPECT_EQ(f["Geloest"], "N");
    EXPECT_EQ(f["GeloestJaNeinMit"], "00000000");
    // The IBAN without its blanks in the file.
    EXPECT_EQ(Trimmed(f["KontoNrOderIBAN"]), "AT611904300234573201");
    EXPECT_EQ(Trimmed(f["BLZOderBIC"]), "BKAUATWW");
    // The gross pay of the three months, to the cent as stored.
    EXPECT_EQ(f["GeldbezuegeVom"], "01012026");
    EXPECT_EQ(f["GeldbezuegeBis"], "31032026");
    const std::string amount = std::to_string(cents);
    EXPECT_EQ(f["GeldbezuegeBetrag"], std::string(9 - amount.size(), '0') + amount);
    EXPECT_EQ(f["BezuegeSumme"], f["GeldbezuegeBetrag"]);
    EXPECT_EQ(f["SachbezuegeBetrag1"], "000000000");
    EXPECT_EQ(f["VollesEntgeltBis"], "21052026");
    EXPECT_EQ(f["AnspruchWochen"], "06");
    EXPECT_EQ(f["BerechnetJahr"], "1");
    EXPECT_EQ(f["VorerkrankungVom1"], "12012026");
    EXPECT_EQ(f["VorerkrankungBis1"], "16012026");
    EXPECT_EQ(f["VorerkrankungVom2"], "00000000");
    EXPECT_EQ(f["SachbezuegeEnthalten"], " ");
    EXPECT_EQ(f["AnsprBetragspfSB"], "N");

    // The cancellation sends the same data as "71".
    records = Export("Storno-Arbeits- und Entgeltbestätigung für Krankengeld...", "12", RecordLength(layout));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].substr(0, 2), "71");
    EXPECT_EQ(RecordFields(records[0], layout)["GeldbezuegeBetrag"], f["GeldbezuegeBetrag"]);

    // The printed form shows the same figures and dates; its IBAN keeps the
    // blanks.
    const std::string text =
        PrintToText({"D&ruck", "&Ein-/Austritt", "Arbeits- und Entgeltbestätigung für Krankengeld..."},
                    "aeb-krankengeld", false);
    for (const std::string& shown :
         {std::string("Arbeits- und Entgeltbestätigung"), std::string("für Krankengeld"), std::string("Kofler"),
          std::string("09.04.2026"), std::string("01.01.2026"), std::string("31.03.2026"), Euro(cents),
          std::string("21.05.2026"), std::string("12.01.2026"), std::string("16.01.2026"),
          std::string("AT61 1904 3002 3457 3201"), std::string("Museumstraße 5/3")})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    EXPECT_EQ(text.find("Storno"), std::string::npos);
}

// The maternity confirmation's codes, each case on the stored period: the
// kind of pay kept decides which date is sent, no special payments send
// "0000" and the form leaves them empty, a free employee who is also an
// apprentice is employment area 5, and the cancellation is "76".
TEST_F(ArbeitsEntgeltbestaetigungTest, TheMaternityConfirmationSendsItsCodes)
{
    SetPeriod(CDateTime(2026, 4, 1), CDateTime(2026, 4, 1));
    Sql("UPDATE EinAustritt SET AEWochGAktiviert = -1, Wochentage = 5, TageTurnus = 7, "
        "WochGLetzterArbeitstag = '2026-04-09', WochGArbeitsVerdienstVon = '2026-01-01', "
        "WochGArbeitsVerdienstBis = '2026-03-31', WochGArbeitsVerdienstNetto = 681234, "
        "WochGHalbesEntgeltBis = '2026-05-31', WochGMehrAlsHalbesEntgeltBis = '2026-06-30', "
        "WochGGeloestMit = 1, WochGGeloestMitAb = '2026-06-30', WochGGrundAEBestaetigung = 3, "
        "WochGAusmassSZMonatsB = 200, WochGAusmassSZWochenB = 850");
    const RecordLayout layout = Wochengeld();
    ASSERT_EQ(RecordLength(layout), 1059u);
    struct Case {
        const char* settings;
        const char* fortbezug;
        const char* halbes;
        const char* mehr;
        const char* monatsB;
        const char* wochenB;
        const char* beschaeftigung;
    };
    const Case cases[] = {
        {"WochGFortbezug = 1, WochGAnspruchsArt = 0, WochGSZAnspruch = -1", "G", "31052026", "00000000", "0200", "0850",
         "2"},
        {"WochGFortbezug = 2, WochGAnspruchsArt = 1, WochGSZAnspruch = 0", "V", "00000000", "30062026", "0000", "0000",
         "2"},
        {"WochGFortbezug = 0, WochGAnspruchsArt = 1, WochGSZAnspruch = 0", "K", "00000000", "00000000", "0000", "0000",
         "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        Sql(std::string("UPDATE EinAustritt SET ") + c.settings);
        const std::vector<std::string> records =
            Export("Arbeits- und Entgeltbestätigung für Wochengeld...", "11", RecordLength(layout));
        ASSERT_EQ(records.size(), 1u) << Messages();
        std::map<std::string, std::string> f = RecordFields(records[0], layout);
        EXPECT_EQ(f["Satzart"], "75");
        EXPECT_EQ(f["Fortbezug"], c.fortbezug);
        EXPECT_EQ(f["HalbesEntgeltBis"], c.halbes);
        EXPECT_EQ(f["MehrAlsHalbesEntgeltBis"], c.mehr);
        EXPECT_EQ(f["AusmassMonatsB"], c.monatsB);
        EXPECT_EQ(f["AusmassWochenB"], c.wochenB);
        EXPECT_EQ(f["Beschaeftigung"], c.beschaeftigung);
        EXPECT_EQ(f["Geloest"], "G");
        EXPECT_EQ(f["GrundAE"], "03");
        EXPECT_EQ(f["GeloestMitAb"], "30062026");
        EXPECT_EQ(f["PragmatisiertAb"], "00000000");
        EXPECT_EQ(f["VerdienstNetto"], "000681234");
        EXPECT_EQ(f["LetzterArbeitstag"], "09042026");
    }

    // The form marks the second kind and leaves the extents empty.
    const std::string text =
        PrintToText({"D&ruck", "&Ein-/Austritt", "Arbeits- und Entgeltbestätigung für Wochengeld..."}, "aeb-wochengeld",
                    false);
    EXPECT_NE(text.find("für Wochengeld"), std::string::npos) << text;
    EXPECT_NE(text.find("30.06.2026"), std::string::npos) << text;
    EXPECT_EQ(text.find("31.05.2026"), std::string::npos) << text;
    EXPECT_NE(text.find("6.812,34"), std::string::npos) << text;

    // A free employee who is also an apprentice; the cancellation.
    Sql("UPDATE Dienstnehmer SET Dienstverh = 64, Lehrling = 1");
    const std::vector<std::string> records =
        Export("Storno-Arbeits- und Entgeltbestätigung für Wochengeld...", "11", RecordLength(layout));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].substr(0, 2), "76");
    EXPECT_EQ(RecordFields(records[0], layout)["Beschaeftigung"], "5");
}

// The codes of the sickness confirmation follow the period's stored
// choices, each case on the query's row as the view answers it: the
// extents of what is paid on, the kind of incapacity, the ended employment
// with its reason, the weeks of full pay and the employment area. A column
// the provider does not compute is the query's own; of the legal basis
// only its text is answered.
TEST_F(ArbeitsEntgeltbestaetigungTest, TheSicknessCodesFollowTheStoredChoices)
{
    Sql("UPDATE EinAustritt SET LetzterArbeitstag = '2026-04-09'");
    struct Case {
        const char* dienstnehmer;  // SET clause of the employee, or ""
        const char* einAustritt;   // SET clause of the period
        const char* field;
        const char* expected;  // "-": no value (the query's column, or none)
    };
    const Case cases[] = {
        {"SZAnspruch = -1", "KrankGSZWeiterUmfang = 1", "KrankGSZWeiterUmfang", "V"},
        {"SZAnspruch = -1", "KrankGSZWeiterUmfang = 0", "KrankGSZWeiterUmfang", "A"},
        {"SZAnspruch = 0", "KrankGSZWeiterUmfang = 1", "KrankGSZWeiterUmfang", " "},
        {"", "SachbezuegeEnthalten = -1, KrankGSachbezuegeWeiterUmfang = 1", "KrankGSachbezuegeWeiterUmfangExp", "V"},
        {"", "SachbezuegeEnthalten = -1", "SachbezuegeEnthaltenExp", "J"},
        {"", "SachbezuegeEnthalten = -1", "KrankGAnsprBetragspfSBExp", "J"},
        {"", "SachbezuegeEnthalten = 0", "KrankGSachbezuegeWeiterUmfangExp", " "},
        {"", "KrankGZeitlohn = -1", "KrankGZeitlohn", "Z"},
        {"", "KrankGZeitlohn = 0", "KrankGZeitlohn", ""},
        {"", "UnfallKrankheit = 2", "KrankUnglueckExp", "2"},
        {"", "GeloestJaNeinMit = '2026-04-30', GrundAEBestaetigung = 3", "GeloestExp", "G"},
        {"", "GeloestJaNeinMit = '2026-04-30', GrundAEBestaetigung = 3", "AustrittGrundAEExp", "03"},
        {"", "GeloestJaNeinMit = NULL", "AustrittGrundAEExp", "-"},
        {"", "AnspruchWochen = 0", "AnspruchWochenExp", ""},
        {"", "AnspruchWochen = 1", "AnspruchWochenExp", "04"},
        {"", "AnspruchWochen = 5", "AnspruchWochenExp", "12"},
        {"", "BerechnetTag = 1", "BerechnetTagExp", "2"},
        {"Dienstverh = 10", "Provision = 0", "Beschaeftigung", "3"},
        {"Dienstverh = 10", "Provision = 0", "VertragsbediensteterRep", "J"},
        {"Dienstverh = 1, Lehrling = 1", "Provision = 1", "Beschaeftigung", "4"},
        {"Dienstverh = 1, Lehrling = 1", "Provision = 1", "ProvisionJaNeinExp", "J"},
        {"", "Gesetz = 99, GesetzText = 'BUAG neu'", "GesetzText", "BUAG neu"},
        {"", "Gesetz = 99, GesetzText = 'BUAG neu'", "Nachname", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + ": " + c.dienstnehmer + " " + c.einAustritt);
        if (*c.dienstnehmer)
            Sql(std::string("UPDATE Dienstnehmer SET ") + c.dienstnehmer);
        Sql(std::string("UPDATE EinAustritt SET ") + c.einAustritt);
        CDBData rows(65396, &Db());
        CTypePtr<CSDate>(&rows, 0) = CDateTime(2026, 4, 1);
        ASSERT_TRUE(rows.Open() && rows.MoveFirst() && !rows.IsEOF()) << Messages();
        REPORTFIELDREQUEST request;
        request.pData = &rows;
        EXPECT_EQ(FieldText(request, c.field), c.expected);
    }
}

}  // namespace
