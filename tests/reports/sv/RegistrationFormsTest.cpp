// The printed registration forms of the health insurer, printed from the
// menu "Druck" > "Ein-/Austritt" to PDF after the same period was exported:
// the form shows what the file sent. Page 1 of each is kept as a picture
// (build/screenshots/anmeldung.png, abmeldung.png).
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "reports/CommandRights.h"
#include "reports/MainViewCommands.h"
#include "tests/reports/PrintedReportFixture.h"
#include "tests/support/EngineReadOnly.h"
#include "util/Files.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The wide selection list of the export.
constexpr UINT kFormsExportSelection = 315;
constexpr int kFormsFollowUpCopyPath = 2234;

class RegistrationFormsTest : public PrintedReportTest {
protected:
    void SetUp() override
    {
        PrintedReportTest::SetUp();
        SeedEmployee("7", {{"Nachname", "Kofler"},
                           {"Vorname", "Maria"},
                           {"SVNr", "1235150585"},
                           {"Beruf", "Tischlerin"},
                           {"Strasse", "Museumstraße"},
                           {"Hausnummer", "5"},
                           {"PLZ", "6020"},
                           {"Ort", "Innsbruck"},
                           {"Geschlecht", "1"}});
        Sql("UPDATE EinAustritt SET Eintritt = #3/2/2026#, MVVon = #4/1/2026#, Gesetz = 2");
        Sql("UPDATE Kassa SET KassaNrExp = '19'");
        Sql("UPDATE Firma SET DVRNr = '0123456'");
        ReloadCompany();
        ui.ClearMessages();
    }

    // The data record of the export of the menu entry, every period ticked
    // and the marking declined.
    std::string ExportRecord(const char* entry)
    {
        const std::string file = App().GetGkkdfuTxtPath();
        AnswerSelectionWithAll(-1, kFormsExportSelection);
        if (FileExists(file))
            ui.AnswerNextMessageBox(IDYES);
        ui.AnswerNextTaskDialog({IDOK, kFormsFollowUpCopyPath, false});
        ui.AnswerNextTaskDialog({IDCANCEL, 0, false});
        EXPECT_TRUE(Driver().ChooseMenuItem({"&Export", "&Krankenkasse", entry}));
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        const size_t first = all.find("\r\n");
        return first == std::string::npos ? std::string() : all.substr(first + 2, 768);
    }

    // The form of the menu entry printed to PDF (one period: no selection
    // list), its text; the marking question after the print is declined.
    std::string PrintForm(const char* entry, const std::string& name)
    {
        ui.AnswerNextTaskDialog({IDCANCEL, 0, false});
        return PrintToText({"D&ruck", "&Ein-/Austritt", entry}, name);
    }
};

// From the reduced record: type, SV number, birth date, names, the date of
// the event (positions 1, 315, 319, 373, 443, 513 of the record).
struct RecordValues {
    std::string satzart, serial, geburt, nachname, vorname, datum;
};

std::string Trimmed(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

RecordValues Read(const std::string& record)
{
    return {record.substr(0, 2),
            record.substr(314, 4),
            record.substr(318, 6),
            Trimmed(record.substr(372, 70)),
            Trimmed(record.substr(442, 70)),
            record.substr(512, 8)};
}

// "TTMMJJJJ" as the form prints a date.
std::string Dotted(const std::string& date)
{
    return date.substr(0, 2) + "." + date.substr(2, 2) + "." + date.substr(4);
}

TEST_F(RegistrationFormsTest, TheAnmeldungAndTheAbmeldungShowWhatTheFileSent)
{
    SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
    const RecordValues an = Read(ExportRecord("Anmeldung..."));
    ASSERT_EQ(an.satzart, "M3") << Messages();
    const std::string form = PrintForm("&Anmeldung...", "anmeldung");
    for (const std::string& value :
         {an.nachname, an.vorname, an.serial, std::string("15.05.1985"), Dotted(an.datum), std::string("ÖGK"),
          std::string("123456"), std::string("Angestelltengesetz"), std::string("Tischlerin"),
          std::string("Museumstraße 5"), std::string("weiblich"), std::string("01.04.2026")})
        EXPECT_NE(form.find(value), std::string::npos) << value << "\n" << form;
    EXPECT_EQ(form.find("Storno-Anmeldung"), std::string::npos);

    Sql("UPDATE EinAustritt SET Austritt = #4/15/2026#, Entgeltanspruch = #4/15/2026#, Grund = 2, "
        "AustrittAusgeben = TRUE");
    SetPeriod(CDateTime(2026, 4, 1), CDateTime(2026, 4, 1));
    const RecordValues ab = Read(ExportRecord("Abmeldung..."));
    ASSERT_EQ(ab.satzart, "M4") << Messages();
    const std::string abmeldung = PrintForm("A&bmeldung...", "abmeldung");
    for (const std::string& value : {ab.nachname, ab.vorname, ab.serial, Dotted(ab.datum),
                                     std::string("Kündigung durch den Dienstnehmer"), std::string("123456")})
        EXPECT_NE(abmeldung.find(value), std::string::npos) << value << "\n" << abmeldung;

    // The cancellation prints the same form under its own title.
    const std::string storno = PrintForm("S&torno-Abmeldung...", "storno-abmeldung");
    EXPECT_NE(storno.find("Storno-Abmeldung"), std::string::npos) << storno;
}

// In a database that can only be read (its header marks it read-only, as
// it holds for every user; a folder that takes no journal is the same for
// the engine) the Anmeldung, which stores its references and marks, is
// refused once, before it starts: no selection list, no file, no
// "Datei erfolgreich exportiert", no marking question, nothing stored. The
// form still prints, and asks for no mark it could not save.
TEST_F(RegistrationFormsTest, InADatabaseThatCanOnlyBeReadTheExportIsRefusedBeforeItStartsAndPrintsMarkNothing)
{
    Sql("UPDATE Optionen SET Preview = 0");  // the print goes straight to the printer
    const std::string path = Doc().GetDatabasePath();
    Doc().CloseDatabase();
    ASSERT_TRUE(MarkReadOnlyForTheEngine(path));
    RestartProgram({path});
    ASSERT_TRUE(Doc().IsDatabaseOpen()) << Messages();
    ASSERT_TRUE(Db().IsReadOnly());
    SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
    const std::string file = App().GetGkkdfuTxtPath();
    ui.Host().ClearRecords();
    ui.ClearMessages();

    EXPECT_TRUE(Driver().ChooseMenuItem({"&Export", "&Krankenkasse", "Anmeldung..."}));
    EXPECT_EQ(Messages(), GetReadOnlyRefusalText(path) + "\n");
    EXPECT_TRUE(ui.Host().DialogsRun().empty());
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());
    EXPECT_FALSE(FileExists(file));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM MeldungReferenz"), "0");
    EXPECT_EQ(Value("SELECT AnmeldungExportAm FROM EinAustritt"), "");

    ui.ClearMessages();
    const std::string pdf = AnswerPrintToPdf("anmeldung-nur-lesen.pdf");
    EXPECT_TRUE(Driver().ChooseMenuItem({"D&ruck", "&Ein-/Austritt", "&Anmeldung..."}));
    Driver().Pump();
    ASSERT_TRUE(FileExists(pdf)) << Messages();
    EXPECT_NE(PdfText(pdf).find("Kofler"), std::string::npos);
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());
    EXPECT_EQ(Messages(), "");
}

// The change report with the changed items crossed and their new values,
// and before 2019 the minimum-data registration; both are printed forms of
// "Frühere Ausdrucke", one page a period.
TEST_F(RegistrationFormsTest, TheChangeReportAndTheMinimumDataRegistration)
{
    SetPeriod(CDateTime(2026, 4, 1), CDateTime(2026, 4, 1));
    Sql("UPDATE EinAustritt SET Aenderung = #4/1/2026#, EntgeltAend = TRUE, Geldbezuege = 320000, "
        "BerufAend = TRUE, UnbUrlaubVon = NULL");
    const std::string change =
        PrintToText({"D&ruck", "&Ein-/Austritt", "Frühere Ausdrucke", "Än&derungsmeldung..."}, "aenderungsmeldung");
    for (const std::string& value :
         {std::string("Änderungsmeldung"), std::string("Kofler Maria"), std::string("01.04.2026"),
          std::string("3.200,00"), std::string("Beruf - Tischlerin;")})
        EXPECT_NE(change.find(value), std::string::npos) << value << "\n" << change;

    Sql("UPDATE EinAustritt SET Eintritt = #12/3/2018#");
    SetPeriod(CDateTime(2018, 12, 1), CDateTime(2018, 12, 1));
    const std::string minimum =
        PrintToText({"D&ruck", "&Ein-/Austritt", "Frühere Ausdrucke", "&Mindestangaben-Anmeldung..."},
                    "mindestangaben");
    for (const std::string& value : {std::string("Mindestangaben-Anmeldung"), std::string("Kofler"),
                                     std::string("03.12.2018"), std::string("Musterfirma")})
        EXPECT_NE(minimum.find(value), std::string::npos) << value << "\n" << minimum;
}

// A casual worker's December 2018: the registration and deregistration form
// of the month with a cross for each day worked, and the minimum-data
// registration, one form a run from 2017.
TEST_F(RegistrationFormsTest, TheCasualWorkersFormsCrossTheDaysWorked)
{
    Sql("DELETE FROM EinAustritt");
    Sql("UPDATE Dienstnehmer SET Dienstverh = 32");
    const std::string worker = Value("SELECT DienstnehmerNr FROM Dienstnehmer");
    for (const auto& [von, bis] : {std::pair<const char*, const char*>{"03.12.2018", "04.12.2018"},
                                   std::pair<const char*, const char*>{"17.12.2018", "17.12.2018"}})
        InsertRecord(Db(), DBID_EINAUSTRITT,
                     {{"DienstnehmerNr", worker},
                      {"Eintritt", von},
                      {"Austritt", bis},
                      {"Entgeltanspruch", bis},
                      {"Gesetz", "2"}});
    SetPeriod(CDateTime(2018, 12, 1), CDateTime(2018, 12, 1));
    const std::string cross = "\u2717";
    const auto Crosses = [&](const std::string& text) {
        size_t n = 0;
        for (size_t at = text.find(cross); at != std::string::npos; at = text.find(cross, at + 1))
            ++n;
        return n;
    };

    const std::string month =
        PrintToText({"D&ruck", "&Ein-/Austritt", "An- und Abmeldung für &fallweise (tageweise) Beschäftigte..."},
                    "fallweise-anabmeldung");
    for (const std::string& value : {std::string("An- und Abmeldung für fallweise (tageweise) Beschäftigte"),
                                     std::string("Kofler"), std::string("12/2018")})
        EXPECT_NE(month.find(value), std::string::npos) << value << "\n" << month;
    // Two copies, each with the three days, "Angestellter", "vollversichert"
    // and the legal basis crossed, and the legend's mark.
    EXPECT_EQ(Crosses(month), 2u * 7u) << month;

    AnswerSelectionWithAll(2, 314);
    const std::string minimum = PrintToText({"D&ruck", "&Ein-/Austritt", "Frühere Ausdrucke",
                                             "Mindestangaben-Anmeldung für fallweise (tageweise) Beschäftigte..."},
                                            "fallweise-mindestangaben");
    EXPECT_NE(minimum.find("Mindestangaben-Anmeldung für fallweise (tageweise) Beschäftigte"), std::string::npos)
        << minimum;
    // Two pages, each two copies of one run's days and the legend's mark.
    EXPECT_EQ(PdfPages(Driver().DataFolder() + "/fallweise-mindestangaben.pdf").size(), 2u);
    EXPECT_EQ(Crosses(minimum), 2u * 3u + 2u * 2u) << minimum;
}

// December 2018: the Christmas bonus of the automatic payroll on the
// special-payment form, one numbered row of its list with the kind of
// payment and the amount, under the insurer, the account and the month.
TEST_F(RegistrationFormsTest, TheSpecialPaymentFormListsTheMonthsPayments)
{
    const std::string employee = Value("SELECT DienstnehmerNr FROM Dienstnehmer");
    const LONG bonus = InsertRecord(
        Db(), DBID_LOHNART,
        {{"Nr", "9300"}, {"Bezeichnung", "Weihnachtsremuneration"}, {"SV", "2"}, {"LSt", "2"}, {"Brutto", "J"}});
    InsertRecord(
        Db(), DBID_AUTOLOHNART,
        {{"DienstnehmerNr", employee}, {"LohnartNr", std::to_string(bonus)}, {"Betrag", "1500,00"}, {"Dezember", "J"}});
    Sql("UPDATE Dienstnehmer SET SVGruppe = 200, SZAnspruch = TRUE");  // D1 of 2018
    Sql("UPDATE EinAustritt SET Eintritt = #3/1/2015#, MVVon = NULL");
    SetPeriod(CDateTime(2018, 12, 1), CDateTime(2018, 12, 1));
    ui.OnDialog(IDD_AUTO_ABRECHNUNG, [&](CDialog& selection) { ui.PressOK(selection); });
    ui.AnswerNextMessageBox(IDYES);
    Driver().SendCommand(ID_AUTOMATISCHE_ABRECHNUNG);
    ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "1") << Messages();

    AnswerSelectionWithAll(1, 314);
    const std::string form =
        PrintToText({"D&ruck", "&Monatsauswertungen", "Frühere Ausdrucke", "Sonderzahlungsmeldung..."},
                    "sonderzahlungsmeldung");
    for (const std::string& value :
         {std::string("Sonderzahlungsmeldung"), std::string("Dez. 2018"), std::string("ÖGK"), std::string("123456"),
          std::string("Kofler"), std::string("Weihnachtsremuneration"), std::string("1.500,00")})
        EXPECT_NE(form.find(value), std::string::npos) << value << "\n" << form;
}

// November and December 2018: the salary rises in December, and unpaid leave
// begins in it. The change form lists the employee once with the month the
// new basis applies from, the basis, and the remark on the leave with its
// period; a month without a month before it lists nobody.
TEST_F(RegistrationFormsTest, TheChangeOfPayFormListsTheNewBasisAndTheUnpaidLeave)
{
    const std::string employee = Value("SELECT DienstnehmerNr FROM Dienstnehmer");
    const LONG salary =
        InsertRecord(Db(), DBID_LOHNART,
                     {{"Nr", "9301"}, {"Bezeichnung", "Gehalt"}, {"SV", "1"}, {"LSt", "1"}, {"Brutto", "J"}});
    const LONG line = InsertRecord(Db(), DBID_AUTOLOHNART,
                                   {{"DienstnehmerNr", employee},
                                    {"LohnartNr", std::to_string(salary)},
                                    {"Betrag", "2000,00"},
                                    {"November", "J"},
                                    {"Dezember", "J"}});
    Sql("UPDATE Dienstnehmer SET SVGruppe = 200");
    Sql("UPDATE EinAustritt SET Eintritt = #3/1/2015#, MVVon = NULL");
    const auto runPayroll = [&](int month) {
        SetPeriod(CDateTime(2018, month, 1), CDateTime(2018, month, 1));
        ui.OnDialog(IDD_AUTO_ABRECHNUNG, [&](CDialog& selection) { ui.PressOK(selection); });
        ui.AnswerNextMessageBox(IDYES);
        Driver().SendCommand(ID_AUTOMATISCHE_ABRECHNUNG);
    };
    runPayroll(11);
    Sql("UPDATE AutoLohnart SET Betrag = 2200 WHERE AutoLohnartNr = " + std::to_string(line));
    Sql("UPDATE EinAustritt SET UnbUrlaubVon = #12/10/2018#, UnbUrlaubBis = #1/20/2019#");
    runPayroll(12);
    ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "2") << Messages();

    CDBData november(65381, &Db());
    CTypePtr<CSDate>(&november, 0) = CDateTime(2018, 11, 1);
    ASSERT_TRUE(november.Open() && november.MoveFirst());
    EXPECT_TRUE(november.IsEOF());

    const std::string form =
        PrintToText({"D&ruck", "&Ein-/Austritt", "Frühere Ausdrucke", "Lohn- und Gehaltsänderungsmeldung..."},
                    "lohn-gehaltsaenderungsmeldung");
    for (const std::string& value : {std::string("Lohn- und Gehaltsänderungsmeldung"), std::string("Dez. 2018"),
                                     std::string("ÖGK"), std::string("Kofler Maria"), std::string("01.12.2018"),
                                     std::string("Unbezahlter Urlaub"), std::string("10.12.18-20.01.19")})
        EXPECT_NE(form.find(value), std::string::npos) << value << "\n" << form;
    EXPECT_EQ(PdfPages(Driver().DataFolder() + "/lohn-gehaltsaenderungsmeldung.pdf").size(), 1u);
}

// An employment ends on 15 December 2018 by the employer's notice, holiday
// compensation paid for five working days, no compensation for the notice:
// the work certificate crosses the reason and the two answers and, with the
// option "Entgeltangabe anführen", lists November and December with their
// gross pay; without it the same certificate has no pay list.
TEST_F(RegistrationFormsTest, TheWorkCertificateCrossesTheEndAndListsThePay)
{
    const std::string employee = Value("SELECT DienstnehmerNr FROM Dienstnehmer");
    const LONG salary =
        InsertRecord(Db(), DBID_LOHNART,
                     {{"Nr", "9301"}, {"Bezeichnung", "Gehalt"}, {"SV", "1"}, {"LSt", "1"}, {"Brutto", "J"}});
    InsertRecord(Db(), DBID_AUTOLOHNART,
                 {{"DienstnehmerNr", employee},
                  {"LohnartNr", std::to_string(salary)},
                  {"Betrag", "2000,00"},
                  {"November", "J"},
                  {"Dezember", "J"}});
    Sql("UPDATE Dienstnehmer SET SVGruppe = 200");
    Sql("UPDATE EinAustritt SET Eintritt = #3/1/2015#, MVVon = NULL, Austritt = #12/15/2018#, "
        "Entgeltanspruch = #12/15/2018#, GrundAB = 1, Urlaub = 0, UrlaubTage = 5, Kuendigung = 1, "
        "BezuegeBis = #12/15/2018#");
    for (int month : {11, 12}) {
        SetPeriod(CDateTime(2018, month, 1), CDateTime(2018, month, 1));
        ui.OnDialog(IDD_AUTO_ABRECHNUNG, [&](CDialog& selection) { ui.PressOK(selection); });
        ui.AnswerNextMessageBox(IDYES);
        Driver().SendCommand(ID_AUTOMATISCHE_ABRECHNUNG);
    }
    ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "2") << Messages();
    const std::string gross = Euro(std::stoll(Value("SELECT Brutto FROM Abrechnung WHERE Monat = #11/1/2018#")));

    // The texts beside the crosses, in the order of the page: the kind of
    // employment, the reason, the holiday and the notice compensation.
    const auto crossed = [](const std::string& text) {
        const std::string cross = "\u2717 ";
        std::vector<std::string> labels;
        for (size_t at = text.find(cross); at != std::string::npos; at = text.find(cross, at + 1))
            labels.push_back(text.substr(at + cross.size(), 12));
        return labels;
    };
    const std::vector<std::string> crosses = {"Angestellter", "Kündigung d", "wurde gezahl", "wurde nicht "};
    Sql("UPDATE Optionen SET PrintEntgelt = TRUE");
    App().LoadOptions();
    const std::string withPay =
        PrintToText({"D&ruck", "&Ein-/Austritt", "A&rbeitsbescheinigung..."}, "arbeitsbescheinigung", false);
    for (const std::string& value :
         {std::string("Arbeitsbescheinigung"), std::string("Kofler"), std::string("01.03.2015"),
          std::string("15.12.2018"), std::string("Museumstraße 5"), std::string("5 Werktage"),
          std::string("November 2018"), std::string("Dezember 2018"), gross})
        EXPECT_NE(withPay.find(value), std::string::npos) << value << "\n" << withPay;
    EXPECT_EQ(crossed(withPay), crosses) << withPay;

    Sql("UPDATE Optionen SET PrintEntgelt = FALSE");
    App().LoadOptions();
    const std::string withoutPay = PrintToText({"D&ruck", "&Ein-/Austritt", "A&rbeitsbescheinigung..."},
                                               "arbeitsbescheinigung-ohne-entgelt", false);
    EXPECT_NE(withoutPay.find("Kofler"), std::string::npos) << withoutPay;
    EXPECT_EQ(withoutPay.find("November 2018"), std::string::npos) << withoutPay;
    EXPECT_EQ(crossed(withoutPay), crosses) << withoutPay;
}

}  // namespace
