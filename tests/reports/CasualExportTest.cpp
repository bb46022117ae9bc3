// The registrations of a casual worker to the social insurance, exported
// as a clerk does it from the worker's month: February 2026 with three runs
// (the registration and its cancellation, one record a run), December 2018
// (the minimum-data registration), each file read record by record, and the
// runs stamped or cleared; the refusals of the menu's exports; the BV
// correction's switch.
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "dialogs/master/casual/CasualTemplates.h"
#include "forms/DialogRegistry.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "reports/MainViewCommands.h"
#include "tests/reports/MainViewFixture.h"
#include "util/Files.h"
#include "values/FormatSafe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kMenu = {"&Abrechnung", "&Fallweise (tageweise) Beschäftigte - Verwaltung..."};
// The wide selection list, and the standard one (before 2019: the
// registration and its cancellation).
constexpr UINT kCasualSelection = 315;
constexpr UINT kStandardSelection = 189;
constexpr UINT kExportAnmeldung = 41637;
// The work table of the severance-fund correction.
constexpr WORD kBVKorrektur = 335;
constexpr UINT kExportStorno = 41638;

constexpr const char* kCasualNoDVR =
    "Die Export-Datei kann nicht erstellt werden, da keine DVR-Nr in den Firma-Stammdaten eingegeben wurde!";
constexpr const char* kMinimumDataRefusal = "Die Mindestangabenanmeldung steht nur bis zum Jahr 2018 zur Verfügung. "
                                            "Bitte verwenden Sie ab 2019 die normale Anmeldung!";

std::string Padded(const std::string& text, size_t width)
{
    return text + std::string(width - text.size(), ' ');
}

class CasualExportTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        const LONG einAustritt =
            SeedEmployee("1", {{"Dienstverh", "32"}, {"Angestellter", "0"}, {"SVNr", "1234150585"}});
        worker = std::stol(Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " +
                                 std::to_string(einAustritt)));
        Sql("DELETE FROM EinAustritt");
        Sql("DELETE FROM AutoLohnart");
        Sql("UPDATE Kassa SET KassaNrExp = '19'");
        Sql("UPDATE Firma SET DVRNr = '0123456'");
        ReloadCompany();
        ui.ClearMessages();
    }
    void ReloadCompany()
    {
        if (CDBData* firma = FindDBData(DBID_FIRMA)) {
            firma->Requery();
            firma->MoveFirst();
        }
        App().LoadCompanyCache();
    }
    void Runs(const std::vector<std::pair<std::string, std::string>>& runs)
    {
        for (const auto& [von, bis] : runs)
            InsertRecord(Db(), DBID_EINAUSTRITT,
                         {{"DienstnehmerNr", std::to_string(worker)},
                          {"Eintritt", von},
                          {"Austritt", bis},
                          {"Entgeltanspruch", bis}});
    }
    // The next selection list: every row ticked, confirmed.
    void TickAll(UINT nDialog = kCasualSelection)
    {
        ui.OnDialog(nDialog, [this](CDialog& s) {
            selections.push_back(s.GetWindowText());
            ui.Click(s, IDC_DB_MARK_ALL);  // "&Alle"
            ui.Pump();
            ui.PressOK(s);
        });
    }
    // The worker's month: the export button clicked, every row of its
    // selection ticked; the button's text and the list's rows afterwards.
    void ExportFromMonth(UINT button)
    {
        ui.OnDialog(IDD_FALLWEISE_LISTE, [&](CDialog& list) {
            ui.OnDialog(IDD_FALLWEISE_STAMM, [&](CDialog& d) {
                buttonText = d.GetDlgItem(static_cast<int>(button))->GetWindowText();
                TickAll();
                ui.Click(d, button);
                ui.PressOK(d);
            });
            ui.Select(list, IDC_DB_LIST, 0);
            ui.Click(list, IDC_DB_EDIT);
            ui.PressOK(list);
        });
        ASSERT_TRUE(ui.ChooseMenuItem(Frame(), kMenu)) << Messages();
    }
    // The header "00" with the processing and procedure codes, the trailer
    // "99" counting every record; every record as long as the data record.
    static void ExpectFrame(const std::vector<std::string>& lines, const std::string& procedure, size_t length,
                            const std::string& processing = "MA")
    {
        ASSERT_GE(lines.size(), 2u);
        for (const std::string& line : lines)
            EXPECT_EQ(line.size(), length) << line;
        const std::string& header = lines.front();
        EXPECT_EQ(header.substr(0, 9), "000000001");
        EXPECT_EQ(header.substr(11, 9), "012345619");
        EXPECT_EQ(header.substr(20, 4), "DM" + processing);
        EXPECT_EQ(header.substr(149, 2), procedure);
        EXPECT_EQ(header.substr(241, 5), "2.1  ");
        const std::string count = std::to_string(lines.size());
        const std::string& trailer = lines.back();
        EXPECT_EQ(trailer.substr(0, 9), "99" + std::string(7 - count.size(), '0') + count);
        EXPECT_EQ(trailer.substr(20, 6), std::string(6 - count.size(), '0') + count);
    }

    LONG worker = 0;
    std::string buttonText;
    std::vector<std::string> selections;
};

// February 2026: three runs exported with "Anmeldung exportieren" of the
// month; the file carries one record "32" a run between its header "06" and
// trailer, each 450 characters, and every run is stamped. The cancellation
// then writes records "33" for the same runs and clears the stamps.
TEST_F(CasualExportTest, ThreeRunsOfFebruaryAreRegisteredAndCancelledFromTheMonth)
{
    SetPeriod(CDateTime(2026, 2, 1), CDateTime(2026, 2, 1));
    Runs({{"02.02.2026", "03.02.2026"}, {"09.02.2026", "11.02.2026"}, {"23.02.2026", "24.02.2026"}});
    const std::string file = App().GetGkkdfuTxtPath();

    ExportFromMonth(kExportAnmeldung);
    EXPECT_EQ(buttonText, "Anmeldung exportieren");
    EXPECT_EQ(selections, std::vector<std::string>{"Anmeldung für fallweise (tageweise) Beschäftigte exportieren"});
    ASSERT_TRUE(FileExists(file)) << Messages();
    std::vector<std::string> lines = FileLines(file);
    ASSERT_EQ(lines.size(), 5u) << Messages();
    ExpectFrame(lines, "06", 450);
    const char* entries[] = {"02022026", "09022026", "23022026"};
    for (size_t i = 0; i < 3; ++i) {
        const std::string& record = lines[i + 1];
        SCOPED_TRACE(record);
        EXPECT_EQ(record.substr(0, 9), "32000000" + std::to_string(i + 2));
        EXPECT_EQ(record.substr(11, 9), "012345619");
        EXPECT_EQ(record.substr(20, 10), Padded(Value("SELECT DGKontoNr FROM KassaDGKonto"), 10));
        EXPECT_EQ(record.substr(100, 18), "1234150585" + std::string(8, '0'));
        EXPECT_EQ(record.substr(118, 70), Padded(Value("SELECT Nachname FROM Dienstnehmer"), 70));
        EXPECT_EQ(record.substr(259, 11), std::string(entries[i]) + "A  ");
        EXPECT_EQ(record.substr(319, 90), std::string(90, ' '));
        EXPECT_EQ(record.substr(409, 1), "1");  // the reference of the social insurance
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM EinAustritt WHERE AnmeldungExportAm IS NOT NULL AND "
                    "AbmeldungExportAm IS NOT NULL"),
              "3");

    selections.clear();
    ui.AnswerNextMessageBox(IDYES);  // the file of the registration is overwritten
    ExportFromMonth(kExportStorno);
    EXPECT_EQ(buttonText, "Storno-Anmeldung exp.");
    EXPECT_EQ(selections,
              std::vector<std::string>{"Storno-Anmeldung für fallweise (tageweise) Beschäftigte exportieren"});
    lines = FileLines(file);
    ASSERT_EQ(lines.size(), 5u) << Messages();
    ExpectFrame(lines, "06", 450);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(lines[i].substr(0, 2), "33") << lines[i];
    EXPECT_EQ(Value("SELECT COUNT(*) FROM EinAustritt WHERE AnmeldungExportAm IS NULL AND AbmeldungExportAm IS NULL"),
              "3");
}

// December 2018: the same button sends the minimum-data registration (from
// 2017 one record "32" a run with its entry date, procedure code "05"), and
// the runs get their minimum-data stamp.
TEST_F(CasualExportTest, InDecember2018TheButtonSendsTheMinimumDataRegistration)
{
    SetPeriod(CDateTime(2018, 12, 1), CDateTime(2018, 12, 1));
    Runs({{"03.12.2018", "04.12.2018"}, {"17.12.2018", "17.12.2018"}});
    const std::string file = App().GetGkkdfuTxtPath();

    ExportFromMonth(kExportAnmeldung);
    EXPECT_EQ(buttonText, "&Mindestang. exportieren");
    EXPECT_EQ(selections,
              std::vector<std::string>{"Mindestangaben-Anmeldung für fallweise (tageweise) Beschäftigte exportieren"});
    const std::vector<std::string> lines = FileLines(file);
    ASSERT_EQ(lines.size(), 4u) << Messages();
    ExpectFrame(lines, "05", 450);
    EXPECT_EQ(lines[1].substr(0, 9), "320000002");
    EXPECT_EQ(lines[1].substr(259, 8), "03122018");
    EXPECT_EQ(lines[2].substr(259, 8), "17122018");
    // From 2017 the record carries no day list.
    EXPECT_EQ(lines[2].substr(347, 62), std::string(62, ' '));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM EinAustritt WHERE MindestangabenExportAm IS NOT NULL"), "2");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM EinAustritt WHERE AnmeldungExportAm IS NOT NULL"), "0");
}

// Before 2017 the minimum-data registration is one record a worker's month
// with the days worked and the month of the claim without its day (the
// procedure code "04"); before 2019 "An-/Abm. e&xportieren" sends the full
// registration record "05" of 1400 characters with the same days.
TEST_F(CasualExportTest, BeforeTheirLaterFormsTheRecordsCarryTheDaysOfTheMonth)
{
    SetPeriod(CDateTime(2016, 3, 1), CDateTime(2016, 3, 1));
    Runs({{"03.03.2016", "04.03.2016"}, {"17.03.2016", "17.03.2016"}});
    const std::string file = App().GetGkkdfuTxtPath();

    ExportFromMonth(kExportAnmeldung);
    std::vector<std::string> lines = FileLines(file);
    ASSERT_EQ(lines.size(), 3u) << Messages();
    ExpectFrame(lines, "04", 450);
    EXPECT_EQ(lines[1].substr(0, 2), "32");
    EXPECT_EQ(lines[1].substr(259, 8), "00032016");
    EXPECT_EQ(lines[1].substr(347, 62), Padded("030417", 62));

    // The registration from the menu "Export".
    ui.AnswerNextMessageBox(IDYES);  // overwrite
    TickAll(kStandardSelection);
    Driver().SendCommand(ID_FALLWEISE_AN_ABMELDUNG);
    lines = FileLines(file);
    ASSERT_EQ(lines.size(), 3u) << Messages();
    ExpectFrame(lines, "13", 1400, "VM");
    EXPECT_EQ(lines[1].substr(0, 2), "05");
    EXPECT_EQ(lines[1].substr(785, 8), "17032016");
    EXPECT_EQ(lines[1].substr(847, 62), Padded("030417", 62));
    // Its header is dated by the export's creation.
    CDateTime today;
    today.SetNow();
    EXPECT_EQ(lines[0].substr(30, 8),
              FormatSafe("%02u%02u%04u", static_cast<unsigned>(today.m_nDay), static_cast<unsigned>(today.m_nMonth),
                         static_cast<unsigned>(today.m_nYear)));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM EinAustritt WHERE AnmeldungExportAm IS NOT NULL"), "2");

    // Its cancellation clears the stamps again.
    ui.AnswerNextMessageBox(IDYES);  // overwrite
    TickAll(kStandardSelection);
    Driver().SendCommand(ID_FALLWEISE_STORNO_AN_ABMELDUNG);
    lines = FileLines(file);
    ASSERT_EQ(lines.size(), 3u) << Messages();
    EXPECT_EQ(lines[1].substr(0, 2), "15");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM EinAustritt WHERE AnmeldungExportAm IS NOT NULL"), "0");
}

// The refusals before a file is written, as a table: from 2019 the
// minimum-data exports of the menu; a company without DVR number; the
// test-data question answered No.
TEST_F(CasualExportTest, TheMenusExportsRefuseBeforeTheyWrite)
{
    struct Case {
        CDateTime month;
        UINT command;
        const char* setup;
        int answer;  // to the test-data question, 0 for none
        std::string message;
    };
    const std::string testQuestion =
        "Sie haben in den Optionen eingestellt, dass nur ein Test-Datenbestand erzeugt werden soll. Diesen können Sie "
        "zwar verwenden, um die Übertragung und eventuelle Meldebestätigungen zu testen, er wird jedoch von der SV "
        "nicht weiterverarbeitet.\n\nSind Sie sicher, dass Sie einen Test-Datenbestand erzeugen wollen?";
    const Case cases[] = {
        {CDateTime(2026, 2, 1), ID_FALLWEISE_MINDESTANGABEN_ANMELDUNG, "", 0, kMinimumDataRefusal},
        {CDateTime(2026, 2, 1), ID_FALLWEISE_STORNO_MINDESTANGABEN_ANMELDUNG, "", 0, kMinimumDataRefusal},
        {CDateTime(2026, 2, 1), ID_FALLWEISE_AN_ABMELDUNG, "UPDATE Firma SET DVRNr = NULL", 0, kCasualNoDVR},
        {CDateTime(2018, 12, 1), ID_FALLWEISE_MINDESTANGABEN_ANMELDUNG, "UPDATE Firma SET DVRNr = NULL", 0,
         kCasualNoDVR},
        {CDateTime(2026, 2, 1), ID_FALLWEISE_STORNO_AN_ABMELDUNG, "", IDNO, testQuestion},
    };
    Runs({{"02.02.2026", "03.02.2026"}, {"03.12.2018", "04.12.2018"}});
    const std::string file = App().GetGkkdfuTxtPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Sql("UPDATE Firma SET DVRNr = '0123456'");
        if (*c.setup)
            Sql(c.setup);
        ReloadCompany();
        Sql(std::string("UPDATE Optionen SET ExportSVTest = ") + (c.answer ? "-1" : "0"));
        App().LoadOptions();
        SetPeriod(c.month, c.month);
        ui.ClearMessages();
        if (c.answer)
            ui.AnswerNextMessageBox(c.answer);
        Driver().SendCommand(c.command);
        EXPECT_EQ(Messages(), c.message + "\n");
        EXPECT_FALSE(FileExists(file));
    }
}

// The BV correction's exports: its selector keeps only the workers with a
// severance-fund correction of the month.
TEST_F(CasualExportTest, TheBVCorrectionExportsOnlyTheCorrectedWorkers)
{
    SetPeriod(CDateTime(2026, 2, 1), CDateTime(2026, 2, 1));
    Runs({{"02.02.2026", "03.02.2026"}});
    const std::string file = App().GetGkkdfuTxtPath();
    const auto& run = View().GetDialogRegistry().GetCasualExportRun();
    ASSERT_TRUE(run);

    run(CasualExport::AnAbmeldung, 65210);
    EXPECT_EQ(ui.LastMessage(), "Es sind keine Daten für diesen Bericht vorhanden!") << Messages();
    EXPECT_FALSE(FileExists(file));

    InsertRecord(Db(), kBVKorrektur, {{"DienstnehmerNr", std::to_string(worker)}, {"Monat", "01.02.2026"}});
    TickAll();
    run(CasualExport::AnAbmeldung, 65210);
    const std::vector<std::string> lines = FileLines(file);
    ASSERT_EQ(lines.size(), 3u) << Messages();
    EXPECT_EQ(lines[1].substr(0, 2), "32");
}

}  // namespace
