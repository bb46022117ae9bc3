// The registrations of an employment period to the health insurer, as a
// clerk sends them from the menu "Export" > "Krankenkasse" of the running
// program: the entry of 02.03.2026 entered in the entry/exit dialog and
// registered, the period marked, cancelled and corrected, the exit on
// 15.04.2026 and a change deregistered and reported; in 2018 the full
// records. The file is read with the record positions of the ELDA formats
// written down here, field by field.
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "dialogs/master/employment/EmploymentIds.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "reports/MainViewCommands.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/reports/sv/SVMessageFixture.h"
#include "tests/reports/sv/EmploymentDialogs.h"
#include "tests/support/DialogPages.h"
#include "tests/support/ModelControls.h"
#include "db/TypePtr.h"
#include "reports/ReportFieldRequest.h"
#include "util/Files.h"
#include "values/TypeDate.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kListControl = IDC_DB_LIST;
// The wide export selection list, and the standard one (the change and the
// cancellation of a deregistration).
constexpr UINT kSelection = 315;
constexpr UINT kStandardSelection = 189;
// "Dateiname ... in die Zwischenablage kopieren" of the follow-up.
constexpr int kFollowUpCopyPath = 2234;

// The reduced registration record (from 2019): its fields with their widths,
// in order; blanks unnamed.
const RecordLayout kReduced = {
    {"Satzart", 2},
    {"&N", 7},
    {"ExportKassaNr", 2},
    {"HerstellerDVRNr", 7},
    {"KassaNrExp", 2},
    {"Referenz", 40},
    {"ReferenzUrspr", 40},
    {"DGKontoNr", 10},
    {"Firma", 70},
    {"FirmaTelefon", 50},
    {"FirmaMail", 60},
    {"", 12},
    {"", 12},
    {"SVNrExp", 4},
    {"GeburtsdatumExp14", 14},
    {"ReferenzVSNrAnf", 40},
    {"Nachname", 70},
    {"Vorname", 70},
    {"ADAT", 8},
    {"BDAT", 8},
    {"RDAT", 8},
    {"BBER", 2},
    {"GERF", 1},
    {"FRDV", 1},
    {"EBSV", 8},
    {"Grund", 2},
    {"GrundText", 20},
    {"KEAB", 8},
    {"KEBI", 8},
    {"UEAB", 8},
    {"UEBI", 8},
    {"BVAB", 8},
    {"BVEN", 8},
    {"BVJN", 1},
    {"", 8},
    {"", 8},
    {"", 1},
    {"", 2},
    {"", 10},
    {"", 40},
    {"", 40},
    {"", 40},
};
// The head of the full records "03", "04" and "06" (before 2019), alike up
// to their 24th field, the date of the event.
const RecordLayout kFullHead = {
    {"Satzart", 2},
    {"&N", 7},
    {"ExportKassaNr", 2},
    {"HerstellerDVRNr", 7},
    {"KassaNrExp", 2},
    {"DGKontoNr", 10},
    {"Firma", 70},
    {"", 12},
    {"SVNrExp", 4},
    {"GeburtsdatumExp14", 14},
    {"Nachname", 70},
    {"", 70},
    {"", 70},
    {"Vorname", 70},
    {"TitelVorne", 30},
    {"Geschlecht", 1},
    {"Staat", 3},
    {"Land", 3},
    {"PLZ", 9},
    {"Ort", 40},
    {"Strasse", 50},
    {"", 4},
    {"SVGruppe", 4},
    {"Datum", 8},
};

class RegistrationExportTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        SeedEmployee("1", {{"SVNr", "1235150585"},
                           {"Beruf", "Tischlerin"},
                           {"NeugruendungZeitraum", "1"},
                           {"Strasse", "Museumstraße"},
                           {"Hausnummer", "5"},
                           {"PLZ", "6020"},
                           {"Ort", "Innsbruck"}});
        Sql("DELETE FROM EinAustritt");
        Sql("UPDATE Kassa SET KassaNrExp = '19'");
        Sql("UPDATE Firma SET DVRNr = '0123456'");
        if (CDBData* firma = FindDBData(DBID_FIRMA)) {
            firma->Requery();
            firma->MoveFirst();
        }
        App().LoadCompanyCache();
        file = App().GetGkkdfuTxtPath();
        ui.ClearMessages();
    }

    void EditPeriod(bool bNew, const std::function<void(CDialog& period)>& action)
    {
        ::EditPeriod(ui, Driver(), bNew, action, [this] { return Messages(); });
    }

    // The marking question after the file: answered yes or no, or not
    // asked (corrections and changes are not marked).
    enum class Mark { Yes, No, NotAsked };

    // The export of the menu entry: every offered period ticked, the
    // follow-up copies the path, and the marking question gets `mark`.
    // The rows the selection offered.
    std::vector<std::string> Export(const char* entry, Mark mark = Mark::Yes, UINT nSelection = kSelection)
    {
        std::vector<std::string> offered;
        ui.OnDialog(nSelection, [&](CDialog& s) {
            auto* list = dynamic_cast<CListCtrl*>(s.GetDlgItem(kListControl));
            for (int i = 0; list && i < list->GetItemCount(); ++i)
                offered.push_back(RowText(*list, i));
            ui.Click(s, IDC_DB_MARK_ALL);  // "&Alle"
            ui.Pump();
            ui.PressOK(s);
        });
        if (std::filesystem::exists(file))
            ui.AnswerNextMessageBox(IDYES);  // the earlier file is overwritten
        ui.AnswerNextTaskDialog({IDOK, kFollowUpCopyPath, false});
        if (mark != Mark::NotAsked)
            ui.AnswerNextTaskDialog({mark == Mark::Yes ? IDOK : IDCANCEL, 0, false});
        std::vector<std::string> path = {"&Export", "&Krankenkasse"};
        if (std::string(entry).starts_with("Mindestangaben"))
            path.push_back("Frühere Exporte");
        path.push_back(entry);
        EXPECT_TRUE(Driver().ChooseMenuItem(path)) << entry;
        return offered;
    }

    // The header "00" with the procedure code, the trailer "99" counting
    // every record, every record of the length; the data records.
    std::vector<std::string> DataRecords(const std::string& procedure, size_t length)
    {
        const std::vector<std::string> lines = FileLines(file);
        EXPECT_GE(lines.size(), 3u) << Messages();
        if (lines.size() < 3)
            return {};
        for (const std::string& line : lines)
            EXPECT_EQ(line.size(), length) << line;
        EXPECT_EQ(lines.front().substr(0, 9), "000000001");
        EXPECT_EQ(lines.front().substr(149, 2), procedure);
        const std::string count = std::to_string(lines.size());
        EXPECT_EQ(lines.back().substr(0, 9), "99" + std::string(7 - count.size(), '0') + count);
        return std::vector<std::string>(lines.begin() + 1, lines.end() - 1);
    }

    // The fields of the one data record of a reduced file; none when it
    // holds another number of records.
    std::map<std::string, std::string> ReducedRecord()
    {
        const std::vector<std::string> records = DataRecords("02", 768);
        EXPECT_EQ(records.size(), 1u);
        return records.size() == 1 ? RecordFields(records[0], kReduced) : std::map<std::string, std::string>();
    }

    std::string Period(const char* column) { return Value(std::string("SELECT ") + column + " FROM EinAustritt"); }

    std::string file;
};

// March 2026: the entry of 02.03.2026 is registered ("M3") and marked, and a
// second Anmeldung offers nothing; the Storno-Anmeldung sends the "M3"
// reference and clears the mark, so that the period is registered anew; a
// Storno-Abmeldung without any Abmeldung sent refuses and writes nothing;
// the correction of the entry points back to the newest "M3".
TEST_F(RegistrationExportTest, AnEntryIsRegisteredMarkedCancelledAndCorrected)
{
    SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
    EditPeriod(true, [&](CDialog& period) {
        CDialog& anmeldung = ShowPage(period, IDD_EA_ANMELDUNG);
        ui.Type(anmeldung, IDC_EA_EINTRITT, "02.03.2026");
        ui.Type(anmeldung, IDC_EA_MVVON, "01.04.2026");
    });
    ASSERT_EQ(Period("Eintritt"), "2026-03-02") << Messages();
    ASSERT_TRUE(Driver().IsMenuItemEnabled({"&Export", "&Krankenkasse", "Anmeldung..."}));

    const std::vector<std::string> offered = Export("Anmeldung...");
    ASSERT_EQ(offered.size(), 1u) << Messages();
    EXPECT_EQ(offered[0].substr(0, 23), "1\tHuber\tAnna\t02.03.2026") << offered[0];
    std::map<std::string, std::string> f = ReducedRecord();
    EXPECT_EQ(f["Satzart"], "M3");
    EXPECT_EQ(f["&N"], "0000002");
    EXPECT_EQ(f["KassaNrExp"], "19");
    EXPECT_EQ(Trimmed(f["DGKontoNr"]), "123456");
    EXPECT_EQ(f["SVNrExp"], "1235");
    EXPECT_EQ(f["GeburtsdatumExp14"], "15058500000000");
    EXPECT_EQ(Trimmed(f["Nachname"]), "Huber");
    EXPECT_EQ(Trimmed(f["Vorname"]), "Anna");
    EXPECT_EQ(f["ADAT"], "02032026");
    EXPECT_EQ(f["BVAB"], "01042026");
    EXPECT_EQ(f["BBER"], "02");  // salaried, no apprentice
    EXPECT_EQ(f["GERF"], "N");
    EXPECT_EQ(f["FRDV"], "N");
    EXPECT_EQ(Trimmed(f["ReferenzUrspr"]), "");
    const std::string einAustritt = Period("EinAustrittNr");
    const std::string dienstnehmer = Period("DienstnehmerNr");
    const std::string firstReference = Trimmed(f["Referenz"]);
    // The file carries the stored reference reduced to letters and digits.
    const std::string stored = Value("SELECT Referenz FROM MeldungReferenz WHERE Typ = 'M3'");
    EXPECT_EQ(stored.substr(0, 3), "An_");
    EXPECT_EQ(stored.substr(stored.size() - 6 - einAustritt.size() - dienstnehmer.size()),
              "_DN" + dienstnehmer + "_EA" + einAustritt);
    EXPECT_EQ(firstReference, Reduced(stored));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM MeldungReferenz"), "1");
    EXPECT_NE(Period("AnmeldungExportAm"), "") << Messages();

    // A second Anmeldung offers nothing: no list, no file, no question.
    std::filesystem::remove(file);
    ui.ClearMessages();
    EXPECT_TRUE(Driver().ChooseMenuItem({"&Export", "&Krankenkasse", "Anmeldung..."}));
    EXPECT_TRUE(ui.Host().DialogsRun().empty());
    EXPECT_NE(Messages().find("Es sind keine Daten"), std::string::npos) << Messages();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());

    // Storno-Anmeldung: "S3" pointing back to the "M3"; the mark goes, and
    // the Anmeldung offers the period again.
    Export("Storno-Anmeldung...");
    f = ReducedRecord();
    EXPECT_EQ(f["Satzart"], "S3");
    EXPECT_EQ(Trimmed(f["ReferenzUrspr"]), firstReference);
    EXPECT_EQ(Trimmed(f["Referenz"]).substr(0, 4), "StAn");
    EXPECT_EQ(f["ADAT"], "02032026");
    EXPECT_EQ(f["FRDV"], " ");
    EXPECT_EQ(Period("AnmeldungExportAm"), "");
    EXPECT_EQ(Export("Anmeldung...").size(), 1u);
    EXPECT_EQ(ReducedRecord()["Satzart"], "M3");
    const std::string newest = Reduced(Value("SELECT Referenz FROM MeldungReferenz WHERE Typ = 'M3' "
                                             "ORDER BY MeldungReferenzNr DESC"));

    // Storno-Abmeldung of a period never deregistered: no "M4" to point to.
    Sql("UPDATE EinAustritt SET Austritt = #4/15/2026#, Entgeltanspruch = #4/15/2026#");
    std::filesystem::remove(file);
    ui.ClearMessages();
    ui.OnDialog(kStandardSelection, [&](CDialog& s) {
        ui.Click(s, IDC_DB_MARK_ALL);
        ui.Pump();
        ui.PressOK(s);
    });
    EXPECT_TRUE(Driver().ChooseMenuItem({"&Export", "&Krankenkasse", "Storno-Abmeldung..."}));
    EXPECT_NE(Messages().find("wurde keine ursprüngliche Meldung gefunden, auf die sich die Storno-Abmeldung"),
              std::string::npos)
        << Messages();
    EXPECT_FALSE(std::filesystem::exists(file));
    Sql("UPDATE EinAustritt SET Austritt = NULL, Entgeltanspruch = NULL");

    // The entry was on 01.03.2026, registered as 02.03.2026: the correction
    // "M8" sends the registered date, the correct one and the newest "M3".
    EditPeriod(false, [&](CDialog& period) {
        CDialog& anmeldung = ShowPage(period, IDD_EA_ANMELDUNG);
        ui.Type(anmeldung, IDC_EA_EINTRITT, "01.03.2026");
        ui.Click(anmeldung, IDC_EA_EINTRITTHISTORIEAKTIV);
        ui.Type(anmeldung, IDC_EA_EINTRITTHISTORIE, "02.03.2026");
    });
    ASSERT_EQ(Period("EintrittHistorie"), "2026-03-02") << Messages();
    Export("Richtigstellung Anmeldung...", Mark::NotAsked);
    f = ReducedRecord();
    EXPECT_EQ(f["Satzart"], "M8");
    EXPECT_EQ(f["ADAT"], "02032026");
    EXPECT_EQ(f["RDAT"], "01032026");
    EXPECT_EQ(Trimmed(f["ReferenzUrspr"]), newest);
}

// April 2026: the exit on 15.04.2026 with its reason is deregistered
// ("M4") and marked; a change of the employment area from 01.04.2026 is
// reported ("M6"); the corrected end of pay is sent ("M9") pointing back to
// the "M4"; the Storno-Abmeldung points back to the "M4" and clears
// the mark.
TEST_F(RegistrationExportTest, AnExitAndAChangeAreReported)
{
    InsertRecord(Db(), DBID_EINAUSTRITT,
                 {{"DienstnehmerNr", Value("SELECT DienstnehmerNr FROM Dienstnehmer")},
                  {"Eintritt", "02.03.2026"},
                  {"Gesetz", "2"}});
    SetPeriod(CDateTime(2026, 4, 1), CDateTime(2026, 4, 1));
    EditPeriod(true, [&](CDialog& period) {
        CDialog& abmeldung = ShowPage(period, IDD_EA_ABMELDUNG);
        ui.Type(abmeldung, IDC_EA_AUSTRITT, "15.04.2026");
        ui.Type(abmeldung, IDC_EA_ENTGELTANSPRUCH, "15.04.2026");
        ui.Select(abmeldung, IDC_EA_GRUND, "02 Kündigung durch den Dienstnehmer");
    });
    ASSERT_EQ(Period("Austritt"), "2026-04-15") << Messages();

    Export("Abmeldung...");
    std::map<std::string, std::string> f = ReducedRecord();
    EXPECT_EQ(f["Satzart"], "M4");
    EXPECT_EQ(f["ADAT"], "15042026");
    ASSERT_EQ(Period("AustrittAusgeben"), "-1");
    EXPECT_EQ(f["EBSV"], "15042026");
    EXPECT_EQ(f["Grund"], "02");
    EXPECT_EQ(Trimmed(f["Referenz"]).substr(0, 3), "Ab2");
    EXPECT_NE(Period("AbmeldungExportAm"), "");
    // Deregistered and marked: a second Abmeldung has nothing to offer.
    ui.ClearMessages();
    EXPECT_TRUE(Driver().ChooseMenuItem({"&Export", "&Krankenkasse", "Abmeldung..."}));
    EXPECT_NE(Messages().find("Es sind keine Daten"), std::string::npos) << Messages();

    EditPeriod(false, [&](CDialog& period) {
        CDialog& aenderung = ShowPage(period, IDD_EA_AENDMELDUNG);
        ui.Type(aenderung, IDC_EA_AENDERUNG, "01.04.2026");
        for (int flag : {IDC_EA_RED_BESCHAEFTIGUNGSBEREICH, IDC_EA_RED_GERINGFUEGIGKEIT,
                         IDC_EA_RED_FREIERDIENSTVERTRAG})  // the areas of the social insurance, all sent
            ui.Click(aenderung, flag);
    });
    ASSERT_EQ(Period("Aenderung"), "2026-04-01") << Messages();
    Export("Änderungsmeldung...", Mark::NotAsked, kStandardSelection);
    f = ReducedRecord();
    EXPECT_EQ(f["Satzart"], "M6");
    EXPECT_EQ(f["ADAT"], "01042026");
    EXPECT_EQ(f["BBER"], "02");
    EXPECT_EQ(f["GERF"], "N");
    EXPECT_EQ(f["FRDV"], "N");
    EXPECT_EQ(f["BVJN"], " ");  // the severance fund not changed, not sent
    EXPECT_EQ(Trimmed(f["Referenz"]).substr(0, 3), "Ae2");

    // The pay ended on 14.04.2026, deregistered as 15.04.2026: the correction
    // "M9" sends the deregistered date, the correct one and the "M4".
    const std::string abmeldung = Reduced(Value("SELECT Referenz FROM MeldungReferenz WHERE Typ = 'M4'"));
    EditPeriod(false, [&](CDialog& period) {
        CDialog& page = ShowPage(period, IDD_EA_ABMELDUNG);
        ui.Type(page, IDC_EA_ENTGELTANSPRUCH, "14.04.2026");
        ui.Click(page, IDC_EA_ENTGELTANSPRUCHHISTORIEAKTIV);
        ui.Type(page, IDC_EA_ENTGELTANSPRUCHHISTORIE, "15.04.2026");
    });
    ASSERT_EQ(Period("EntgeltAnspruchHistorie"), "2026-04-15") << Messages();
    Export("Richtigstellung Abmeldung...", Mark::NotAsked);
    f = ReducedRecord();
    EXPECT_EQ(f["Satzart"], "M9");
    EXPECT_EQ(f["ADAT"], "15042026");
    EXPECT_EQ(f["RDAT"], "14042026");
    EXPECT_EQ(f["Grund"], "02");
    EXPECT_EQ(Trimmed(f["ReferenzUrspr"]), abmeldung);

    Export("Storno-Abmeldung...", Mark::Yes, kStandardSelection);
    f = ReducedRecord();
    EXPECT_EQ(f["Satzart"], "S4");
    EXPECT_EQ(Trimmed(f["ReferenzUrspr"]), abmeldung);
    EXPECT_EQ(Period("AbmeldungExportAm"), "");
}

// December 2018: the same commands write the full records of 1400
// characters, "03" for the Anmeldung, "04" for the Abmeldung and "06" for
// the Änderungsmeldung, framed with the procedure code "13".
TEST_F(RegistrationExportTest, Before2019TheFullRecordsAreWritten)
{
    SetPeriod(CDateTime(2018, 12, 1), CDateTime(2018, 12, 1));
    EditPeriod(true, [&](CDialog& period) {
        CDialog& anmeldung = ShowPage(period, IDD_EA_ANMELDUNG);
        ui.Type(anmeldung, IDC_EA_EINTRITT, "03.12.2018");
    });
    ASSERT_EQ(Period("Eintritt"), "2018-12-03") << Messages();

    struct Case {
        const char* entry;
        const char* satzart;
        const char* datum;
        Mark mark;
        UINT nSelection;
    };
    const Case cases[] = {{"Anmeldung...", "03", "03122018", Mark::Yes, kSelection},
                          {"Abmeldung...", "04", "21122018", Mark::Yes, kSelection},
                          {"Änderungsmeldung...", "06", "10122018", Mark::NotAsked, kStandardSelection}};
    Sql("UPDATE EinAustritt SET Aenderung = #12/10/2018#");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        if (std::string(c.satzart) == "04")
            Sql("UPDATE EinAustritt SET Austritt = #12/21/2018#, Entgeltanspruch = #12/21/2018#");
        Export(c.entry, c.mark, c.nSelection);
        const std::vector<std::string> records = DataRecords("13", 1400);
        ASSERT_EQ(records.size(), 1u);
        std::map<std::string, std::string> f = RecordFields(records[0], kFullHead);
        EXPECT_EQ(f["Satzart"], c.satzart);
        EXPECT_EQ(f["SVNrExp"], "1235");
        EXPECT_EQ(Trimmed(f["Nachname"]), "Huber");
        EXPECT_EQ(Trimmed(f["DGKontoNr"]), "123456");
        EXPECT_EQ(f["Datum"], c.datum);
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM MeldungReferenz"), "0");

    // The minimum-data registration "30" of the entry (procedure code "05",
    // 450 characters), refused from 2019.
    Export("Mindestangaben-Anmeldung...", Mark::NotAsked, kStandardSelection);
    const std::vector<std::string> records = DataRecords("05", 450);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].substr(0, 2), "30");
    EXPECT_EQ(records[0].substr(259, 11), "03122018A  ");
    SetPeriod(CDateTime(2019, 1, 1), CDateTime(2019, 1, 1));
    ui.ClearMessages();
    EXPECT_TRUE(Driver().ChooseMenuItem({"&Export", "&Krankenkasse", "Frühere Exporte",
                                         "Mindestangaben-Anmeldung..."}));
    EXPECT_NE(Messages().find("Die Mindestangabenanmeldung steht nur bis zum Jahr 2018 zur Verfügung."),
              std::string::npos)
        << Messages();
}

// The change form's other changes and the wage-change form's remarks of the
// insurer, read from a period of the change query.
TEST_F(RegistrationExportTest, TheChangeFormsTextsOfOtherChangesAndRemarks)
{
    InsertRecord(Db(), DBID_EINAUSTRITT,
                 {{"DienstnehmerNr", Value("SELECT DienstnehmerNr FROM Dienstnehmer")},
                  {"Eintritt", "02.03.2026"},
                  {"Gesetz", "2"},
                  {"Aenderung", "01.04.2026"}});
    Sql("UPDATE Dienstnehmer SET KU = FALSE, WF = TRUE, LK = FALSE, SW = FALSE, IE = TRUE, NB = FALSE");
    const auto Ask = [&](const char* name) {
        CDBData query(65525, &Db());
        CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 4, 1);
        EXPECT_TRUE(query.Open() && query.MoveFirst() && !query.IsEOF());
        REPORTFIELDREQUEST request;
        request.pData = &query;
        request.pszFieldName = name;
        if (!View().GetFieldValue(&request))
            return std::string("(not answered)");
        return request.GetValue() ? request.GetValue()->GetDisplayText() : std::string();
    };
    const std::string cross(1, static_cast<char>(0xFB));
    struct Case {
        const char* flags;
        const char* text;
    };
    const Case cases[] = {
        {"", ""},
        {"UmlagenAend = TRUE", "Umlagen -  WF IE;"},
        {"BerufAend = TRUE, VerwandtAend = TRUE, Verwandt = FALSE",
         "Beruf - Tischlerin;Verwandtschaftsverhältnis - Nicht verwandt;"},
        {"BeteiligtAend = TRUE, Beteiligt = TRUE, BeteiligtGrund = 'Gesellschafterin'",
         "Beteiligung - Gesellschafterin;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Sql("UPDATE EinAustritt SET BerufAend = FALSE, UmlagenAend = FALSE, VerwandtAend = FALSE, "
            "BeteiligtAend = FALSE");
        if (*c.flags)
            Sql(std::string("UPDATE EinAustritt SET ") + c.flags);
        EXPECT_EQ(Ask("SonstigeAendText"), c.text);
        EXPECT_EQ(Ask("SonstigeAend"), *c.text ? cross : "");
    }
    EXPECT_EQ(Ask("SonstigeAndere"), "(not answered)");

    EXPECT_EQ(Ask("Kassenvermerk1"), "");
    Sql("UPDATE EinAustritt SET UnbUrlaubVon = #4/6/2026#, UnbUrlaubBis = #5/8/2026#");
    EXPECT_EQ(Ask("Kassenvermerk1"), "Unbezahlter Urlaub");
    EXPECT_EQ(Ask("Kassenvermerk2"), "06.04.26-08.05.26");
    EXPECT_EQ(Ask("Kassenvermerk3"), "");
    Sql("UPDATE EinAustritt SET UnbUrlaubEnde = TRUE");
    EXPECT_EQ(Ask("Kassenvermerk1"), "Ende Unbez. Urlaub");
}

// The employee master for the insurer's data-capture program: one record of
// 720 characters per employee into the file the user names, without frame.
TEST_F(RegistrationExportTest, TheEmployeeMasterForTheCaptureProgram)
{
    InsertRecord(Db(), DBID_EINAUSTRITT,
                 {{"DienstnehmerNr", Value("SELECT DienstnehmerNr FROM Dienstnehmer")},
                  {"Eintritt", "02.03.2026"},
                  {"Gesetz", "2"}});
    const std::vector<std::string> entry = {"&Export", "Dienstnehmer-Stamm für ELDA-Erfassungsprogramm"};
    ASSERT_TRUE(Driver().IsMenuItemEnabled(entry));
    const std::string master = Driver().DataFolder() + "/Stamm.txt";
    ui.Host().AnswerFileDialog(master);
    ui.AnswerNextTaskDialog({IDOK, kFollowUpCopyPath, false});
    ASSERT_TRUE(Driver().ChooseMenuItem(entry));
    const std::vector<std::string> lines = FileLines(master);
    ASSERT_EQ(lines.size(), 1u) << Messages();
    ASSERT_EQ(lines[0].size(), 720u);
    const RecordLayout layout = {
        {"KassaNrExp", 2},
        {"Nr", 12},
        {"SVNrExp", 4},
        {"GeburtsdatumExp6", 6},
        {"Geburtsdatum", 8},
        {"Nachname", 70},
        {"", 70},
        {"", 70},
        {"", 70},
        {"Vorname", 70},
        {"", 70},
        {"TitelVorne", 30},
        {"TitelHinten", 30},
        {"Land", 3},
        {"PLZ", 9},
        {"Ort", 40},
        {"Strasse", 50},
        {"StaatExp", 3},
        {"Eintritt", 8},
        {"Beruf", 30},
        {"GeschlechtExp", 1},
        {"Zugehoerigkeit", 2},
        {"SVGruppe", 4},
        {"Wochentage", 1},
        {"Stunden", 4},
        {"Geringf", 1},
        {"A", 3},
        {"BetriebPLZ", 9},
        {"BetriebOrt", 40},
    };
    std::map<std::string, std::string> f = RecordFields(lines[0], layout);
    EXPECT_EQ(f["KassaNrExp"], "19");
    EXPECT_EQ(f["Nr"], "1           ");
    EXPECT_EQ(f["SVNrExp"], "1235");
    EXPECT_EQ(f["GeburtsdatumExp6"], "150585");
    EXPECT_EQ(f["Geburtsdatum"], "15051985");
    EXPECT_EQ(Trimmed(f["Nachname"]), "Huber");
    EXPECT_EQ(Trimmed(f["Vorname"]), "Anna");
    EXPECT_EQ(Trimmed(f["Ort"]), "Innsbruck");
    EXPECT_EQ(Trimmed(f["Strasse"]), "Museumstra\xDF"
                                     "e 5");  // the file is in code page 1252
    EXPECT_EQ(f["Eintritt"], "02032026");
    EXPECT_EQ(Trimmed(f["Beruf"]), "Tischlerin");
    EXPECT_EQ(f["Zugehoerigkeit"], "05");  // salaried, no apprentice
    EXPECT_EQ(f["A"], "A  ");
    EXPECT_EQ(Trimmed(f["BetriebOrt"]), Value("SELECT Ort FROM Betrieb"));
}

// A file that cannot be written marks nothing: where the data file should
// go stands a folder, the export fails and the period stays unmarked.
TEST_F(RegistrationExportTest, NothingIsMarkedWhenTheFileCannotBeWritten)
{
    InsertRecord(Db(), DBID_EINAUSTRITT,
                 {{"DienstnehmerNr", Value("SELECT DienstnehmerNr FROM Dienstnehmer")},
                  {"Eintritt", "02.03.2026"},
                  {"Gesetz", "2"}});
    SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
    std::filesystem::create_directories(file);
    ui.OnDialog(kSelection, [&](CDialog& s) {
        ui.Click(s, IDC_DB_MARK_ALL);
        ui.Pump();
        ui.PressOK(s);
    });
    ui.AnswerNextMessageBox(IDYES);  // overwrite what stands there
    EXPECT_TRUE(Driver().ChooseMenuItem({"&Export", "&Krankenkasse", "Anmeldung..."}));
    EXPECT_NE(Messages().find("Fehler"), std::string::npos) << Messages();
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(Period("AnmeldungExportAm"), "");
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());
}

// The references go to the file as the records are written, in one
// transaction with the run: a file that fails at its end (a full device)
// keeps the references of the records it had written, and marks nothing.
TEST_F(RegistrationExportTest, AFileThatFailsKeepsTheReferencesOfItsRecords)
{
    const std::string dn = Value("SELECT DienstnehmerNr FROM Dienstnehmer");
    for (const char* eintritt : {"02.03.2026", "16.03.2026"})
        InsertRecord(Db(), DBID_EINAUSTRITT, {{"DienstnehmerNr", dn}, {"Eintritt", eintritt}, {"Gesetz", "2"}});
    SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::filesystem::remove(file);
    std::filesystem::create_symlink("/dev/full", file);
    ui.OnDialog(kSelection, [&](CDialog& s) {
        ui.Click(s, IDC_DB_MARK_ALL);
        ui.Pump();
        ui.PressOK(s);
    });
    ui.AnswerNextMessageBox(IDYES);  // overwrite what stands there
    EXPECT_TRUE(Driver().ChooseMenuItem({"&Export", "&Krankenkasse", "Anmeldung..."}));
    EXPECT_NE(Messages().find("Fehler beim Schließen"), std::string::npos) << Messages();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM MeldungReferenz WHERE Typ = 'M3'"), "2");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM EinAustritt WHERE AnmeldungExportAm IS NOT NULL"), "0");
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());
    std::filesystem::remove(file);
}

// December 2018: the Christmas bonus paid with the automatic payroll is
// reported as special payment "16" (procedure code "13", 1400 characters)
// with the month and the amount; from 2019 the report is refused, while its
// cancellation still exports.
TEST_F(RegistrationExportTest, TheSpecialPaymentOfTheMonthIsReportedUntil2018)
{
    const std::string employee = Value("SELECT DienstnehmerNr FROM Dienstnehmer");
    InsertRecord(Db(), DBID_EINAUSTRITT, {{"DienstnehmerNr", employee}, {"Eintritt", "01.03.2015"}, {"Gesetz", "2"}});
    const LONG bonus = InsertRecord(
        Db(), DBID_LOHNART,
        {{"Nr", "9300"}, {"Bezeichnung", "Weihnachtsremuneration"}, {"SV", "2"}, {"LSt", "2"}, {"Brutto", "J"}});
    InsertRecord(
        Db(), DBID_AUTOLOHNART,
        {{"DienstnehmerNr", employee}, {"LohnartNr", std::to_string(bonus)}, {"Betrag", "1500,00"}, {"Dezember", "J"}});
    // D1, the salaried employees' group of 2018, with special payments.
    Sql("UPDATE Dienstnehmer SET SVGruppe = 200, SZAnspruch = TRUE");
    SetPeriod(CDateTime(2018, 12, 1), CDateTime(2018, 12, 1));
    ui.OnDialog(IDD_AUTO_ABRECHNUNG, [&](CDialog& selection) { ui.PressOK(selection); });
    ui.AnswerNextMessageBox(IDYES);
    Driver().SendCommand(ID_AUTOMATISCHE_ABRECHNUNG);
    ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "1") << Messages();

    ui.OnDialog(kSelection, [&](CDialog& s) {
        ui.Click(s, IDC_DB_MARK_ALL);
        ui.Pump();
        ui.PressOK(s);
    });
    ui.AnswerNextTaskDialog({IDOK, kFollowUpCopyPath, false});
    ASSERT_TRUE(Driver().IsMenuItemEnabled({"&Export", "&Krankenkasse", "Frühere Exporte",
                                            "Sonderzahlungsmeldung..."}));
    EXPECT_TRUE(Driver().ChooseMenuItem({"&Export", "&Krankenkasse", "Frühere Exporte", "Sonderzahlungsmeldung..."}));
    const std::vector<std::string> records = DataRecords("13", 1400);
    ASSERT_EQ(records.size(), 1u) << Messages();
    // The record's head as for the registrations, then from position 531:
    // group (4), "00", month (2), year (4), ..., the amount at position 788.
    const RecordLayout layout = {
        {"Satzart", 2}, {"", 7},         {"", 2},     {"", 7},          {"", 2},       {"DGKontoNr", 10}, {"", 70},
        {"", 12},       {"SVNrExp", 4},  {"", 14},    {"Nachname", 70}, {"", 70},      {"", 70},          {"", 70},
        {"", 30},       {"", 1},         {"", 3},     {"", 3},          {"", 9},       {"", 40},          {"", 50},
        {"", 4},        {"SVGruppe", 4}, {"Null", 2}, {"Monat", 2},     {"Jahr", 4},   {"", 8},           {"", 2},
        {"", 1},        {"", 30},        {"", 2},     {"", 8},          {"", 1},       {"", 15},          {"", 20},
        {"", 8},        {"", 8},         {"", 1},     {"", 1},          {"Betrag", 8},
    };
    std::map<std::string, std::string> f = RecordFields(records[0], layout);
    EXPECT_EQ(f["Satzart"], "16");
    EXPECT_EQ(Trimmed(f["DGKontoNr"]), "123456");
    EXPECT_EQ(f["SVNrExp"], "1235");
    EXPECT_EQ(Trimmed(f["Nachname"]), "Huber");
    EXPECT_EQ(f["Null"] + f["Monat"] + f["Jahr"], "00122018");
    EXPECT_EQ(f["Betrag"], "00150000");

    SetPeriod(CDateTime(2019, 1, 1), CDateTime(2019, 1, 1));
    ui.ClearMessages();
    EXPECT_TRUE(Driver().ChooseMenuItem({"&Export", "&Krankenkasse", "Frühere Exporte", "Sonderzahlungsmeldung..."}));
    EXPECT_NE(Messages().find("Die Sonderzahlungsmeldung wurde ab 2019 durch die monatliche"), std::string::npos)
        << Messages();
    EXPECT_TRUE(Driver().IsMenuItemEnabled({"&Export", "&Krankenkasse", "Frühere Exporte",
                                            "Storno-Sonderzahlungsmeldung..."}));
}

}  // namespace
