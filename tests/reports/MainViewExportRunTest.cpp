// The exports whose file the user names, started from the menu "Export" of
// the running program: the file prompt, the run's filter values, the file,
// its protocol copy and the follow-up; the payroll journal's twelve months
// in one file. Their data queries are written by the report families; here
// the fixture file gets queries of its own under their names, which take
// the run's filter values as their parameters and return rows only when
// every value is the one expected.
#include "db/DBDatabase.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "document/ExportTaskDialog.h"
#include "platform/ui/ComboBox.h"
#include "reports/MainViewCommands.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/reports/ReportText.h"
#include "util/Files.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

size_t CountLines(const std::string& text)
{
    size_t n = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++n;
    return n;
}

// The files of a folder.
std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> files;
    if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files.push_back(entry.path().string());
    return files;
}

const std::vector<std::string> kJournal = {"&Export", "Lohn&journal (BAO)..."};
// The records of the printed journal and account over the queries
// "VLohnjournal" and "VLohnkonto".
constexpr WORD kPrintedJournal = 65482;
constexpr WORD kPrintedAccount = 65478;
const std::vector<std::string> kAccount = {"&Export", "Lohn&konto (BAO)..."};
const std::vector<std::string> kElda = {"&Export", "Dienstnehmer-Stamm für ELDA-Erfassungsprogramm"};

class MainViewExportRunTest : public MainViewTest {
protected:
    // Two employees with their March payroll, written by the automatic
    // payroll.
    void SeedPayroll()
    {
        SeedEmployee("1");
        SeedEmployee("2");
        RecordDialog(140);
        ui.AnswerNextMessageBox(IDYES);
        Driver().SendCommand(ID_AUTOMATISCHE_ABRECHNUNG);
        ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "2") << Messages();
        ui.ClearMessages();
    }
    // The query of the name, replaced by the text.
    void UseQuery(const char* pszName, const std::string& sql)
    {
        Db().DropQueryDef(pszName);
        ASSERT_TRUE(Db().CreateQueryDef(pszName, sql.c_str())) << Messages();
    }
    std::string Group() { return std::to_string(App().MapEmployeeFilterMode()); }
    std::string Kind() { return std::to_string(App().GetEmployeeFilter().nCode); }
    // One row for the month the first parameter names when it has payroll
    // records and the other parameters are the journal's: group, December
    // flag, kind. (The export reads it through the printed journal's
    // record, so every other column it binds is there, empty.)
    void UseJournalQuery()
    {
        // The columns the journal's fields read, empty.
        UseQuery("VLohnjournal",
                 WithRegisteredColumns(
                     kPrintedJournal,
                     "SELECT MIN(AbrechnungNr) AS AbrechnungNr, NULL AS Brutto, NULL AS DGASV, NULL AS "
                     "BMGLDB, NULL AS BMGLDZ, NULL AS BMGLKommSt, NULL AS Bundesland, NULL AS "
                     "GemeindeArbeitsstaetteNr, NULL AS WochenUBahnSt FROM Abrechnung WHERE YEAR(Monat) = "
                     "YEAR(Param0) AND MONTH(Monat) = MONTH(Param0) AND DAY(Param0) = 1 AND Param1 = " +
                         Group() + " AND IIF(MONTH(Param0) = 12, Param2 <> 0, Param2 = 0) AND Param3 = " + Kind() +
                         " GROUP BY MONTH(Monat)"));
    }
    std::string Protocol() { return App().GetExportPaths().strProtokoll; }
};

// The journal writes the twelve months of the payroll year into the file
// the user named: the heading once at its top (January has no rows), the
// lines of February and March, one protocol copy of the whole file and one
// follow-up, after December.
TEST_F(MainViewExportRunTest, TheJournalOfTheYearIsOneFileWithOneCopyAndOneFollowUp)
{
    SeedPayroll();
    Sql("UPDATE Abrechnung SET Monat = '2026-02-01' WHERE AbrechnungNr = (SELECT MIN(AbrechnungNr) FROM Abrechnung)");
    // Without its data query the command is greyed.
    Db().DropQueryDef("VLohnjournal");
    EXPECT_FALSE(Driver().IsMenuItemEnabled(kJournal));
    UseJournalQuery();
    ASSERT_TRUE(Driver().IsMenuItemEnabled(kJournal));

    const std::string file = Driver().DataFolder() + "/Lohnjournal 2026.txt";
    ui.Host().AnswerFileDialog(file);
    ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_COPY_PATH, false});
    ASSERT_TRUE(Driver().ChooseMenuItem(kJournal));
    EXPECT_EQ(Messages(), "");
    ASSERT_EQ(ui.Host().FileDialogs().size(), 1u);
    EXPECT_EQ(ui.Host().FileDialogs()[0].title,
              "Lohnjournal in Text-Datei exportieren" + App().GetEmployeeFilterTextParen());
    EXPECT_EQ(ui.Host().FileDialogs()[0].filter, "Text Export (*.txt)|*.txt|Alle Dateien (*.*)|*.*|");
    EXPECT_FALSE(ui.Host().FileDialogs()[0].open);

    const std::string written = ReadFile(file);
    EXPECT_TRUE(written.starts_with("BetriebBezeichnung  \tMonatExport         \tDienstnehmerNr      \t"))
        << written.substr(0, 80);
    EXPECT_EQ(CountLines(written), 3u);

    const std::vector<std::string> copies = FilesIn(Protocol());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(std::filesystem::path(copies[0]).filename().string().starts_with("Lohnjournal 2026_"));
    EXPECT_EQ(ReadFile(copies[0]), written);

    ASSERT_EQ(ui.Host().TaskDialogs().size(), 1u);
    const TaskDialogDesc& followUp = ui.Host().TaskDialogs()[0].request;
    EXPECT_EQ(followUp.content, "Die Datei '" + file + "' wurde erfolgreich erstellt und im Verzeichnis '" +
                                    Protocol() +
                                    "' protokolliert!\r\n\r\nBitte wählen Sie eine der folgenden Optionen:");
    EXPECT_EQ(followUp.verificationText, "Diese Einstellung speichern und für weitere sonstige Exporte verwenden");
    EXPECT_EQ(ui.Host().GetClipboard("text"), file);
    EXPECT_EQ(View().GetLastExportPath(FALSE), file);

    // Again into the same file: the prompt asked before overwriting, so
    // January starts it anew.
    ui.Host().AnswerFileDialog(file);
    ui.AnswerNextTaskDialog({IDCANCEL, 0, false});
    ASSERT_TRUE(Driver().ChooseMenuItem(kJournal));
    EXPECT_EQ(ReadFile(file), written);
}

// A month that fails ends the journal: the later months are not run, no
// copy is made and no follow-up is offered. Cancelling the prompt runs
// nothing.
TEST_F(MainViewExportRunTest, AFailingMonthEndsTheJournal)
{
    SeedPayroll();
    UseJournalQuery();
    ui.Host().AnswerFileDialog(std::nullopt);
    ASSERT_TRUE(Driver().ChooseMenuItem(kJournal));
    EXPECT_EQ(Messages(), "");

    // A folder where the file should be: January cannot create it.
    const std::string file = Driver().DataFolder() + "/Journal.txt";
    std::filesystem::create_directories(file);
    ui.Host().AnswerFileDialog(file);
    ASSERT_TRUE(Driver().ChooseMenuItem(kJournal));
    EXPECT_EQ(Messages(), "Fehler beim Erstellen der Datei '" + file + "'!\n");
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());
    EXPECT_TRUE(FilesIn(Protocol()).empty());
}

// The payroll account goes with the payroll month, the status bar's group
// and employment kind and a key 0 into a file of its own, a line per row
// after the heading, with its protocol copy and follow-up. The employee
// master for the capture program stays greyed: its record layout is a
// message layout of the social insurance, which the program does not have.
TEST_F(MainViewExportRunTest, ThePayrollAccountTakesTheFilterOfTheStatusBar)
{
    SeedPayroll();
    // Without its data query the command is greyed.
    Db().DropQueryDef("VLohnkonto");
    EXPECT_FALSE(Driver().IsMenuItemEnabled(kAccount));
    // The columns the account's fields read, empty but for the employee.
    // The export reads it through the printed account's record.
    UseQuery("VLohnkonto",
             WithRegisteredColumns(kPrintedAccount,
                                   "SELECT Dienstnehmer.DienstnehmerNr AS DienstnehmerNr, Dienstnehmer.DienstnehmerNr "
                                   "AS ListeNr, NULL AS SVNr, NULL AS Dienstverh, NULL AS SVGruppe, NULL AS LStTyp "
                                   "FROM Dienstnehmer WHERE YEAR(Param0) = 2026 AND MONTH(Param0) = 3 AND Param1 = " +
                                       Group() + " AND Param2 = " + Kind() +
                                       " AND Param3 = 0 ORDER BY Dienstnehmer.DienstnehmerNr"));
    ASSERT_TRUE(Driver().IsMenuItemEnabled(kAccount));
    const std::string file = Driver().DataFolder() + "/Lohnkonto.txt";
    ui.Host().AnswerFileDialog(file);
    ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_NONE, false});
    ASSERT_TRUE(Driver().ChooseMenuItem(kAccount));
    EXPECT_EQ(Messages(), "");
    ASSERT_EQ(ui.Host().FileDialogs().size(), 1u);
    EXPECT_EQ(ui.Host().FileDialogs()[0].title,
              "Lohnkonto in Text-Datei exportieren" + App().GetEmployeeFilterTextParen());
    EXPECT_EQ(EnsureTrailingBackslash(ui.Host().FileDialogs()[0].initialFolder),
              EnsureTrailingBackslash(GetPathFolder(Protocol())));
    const std::string written = ReadFile(file);
    EXPECT_TRUE(written.starts_with("Nr\tTitelVorne\tNachname\t")) << written.substr(0, 80);
    EXPECT_EQ(CountLines(written), 3u);
    ASSERT_EQ(FilesIn(Protocol()).size(), 1u);
    EXPECT_EQ(ReadFile(FilesIn(Protocol())[0]), written);
    EXPECT_EQ(ui.Host().TaskDialogs().size(), 1u);

    // The employee master for the capture program: greyed without its data
    // query, enabled with it.
    EXPECT_TRUE(Driver().IsMenuItemEnabled(kElda));
    Db().DropQueryDef("VELDADienstnehmer");
    EXPECT_FALSE(Driver().IsMenuItemEnabled(kElda));
}

const char* const kKeinBankkonto = "Um den Export durchführen zu können, müssen Sie in den Stammdaten mindestens "
                                   "ein Bankkonto angelegt haben.";

// The SEPA conversion's list of accounts: only those of the test, the
// fixture's own bank details cleared.
class SEPAExportTest : public MainViewExportRunTest {
protected:
    void SetUp() override
    {
        MainViewExportRunTest::SetUp();
        for (const char* table : {"Kassa", "Gemeinde", "Gewerkschaft", "Dienstnehmer"})
            Sql(std::string("UPDATE ") + table + " SET BLZ = NULL");
        Sql("UPDATE Firma SET FABLZ = NULL");
        Sql("UPDATE Pfaendung SET GlaeubigerBLZ = NULL, VertreterBLZ = NULL, KostenersatzBLZ = NULL");
        Sql("UPDATE Kassa SET BankKontoNr = NULL");
        Sql("UPDATE Gemeinde SET BankKontoNr = NULL");
        Sql("DELETE FROM BankKonto");
    }
    LONG Bankkonto(const std::string& name, const std::string& blz, const std::string& konto, const std::string& bic)
    {
        Sql("INSERT INTO BankKonto (Bezeichnung, Ort, BLZ, KontoNr, SEPABIC, ausgereiht) VALUES ('" + name +
            "', 'Wien', '" + blz + "', '" + konto + "', " + (bic.empty() ? "NULL" : "'" + bic + "'") + ", 0)");
        return std::stol(Value("SELECT MAX(BankKontoNr) FROM BankKonto"));
    }
    // Opens the conversion and clicks "Export für Bank"; `choose` answers
    // dialog 324 when it comes.
    void Export(const std::function<void(CDialog&)>& choose = {})
    {
        m_bChosen = false;
        if (choose)
            ui.OnDialog(IDD_SEPA_BANK, [&](CDialog& d) {
                m_bChosen = true;
                choose(d);
            });
        ui.OnDialog(IDD_SEPA_UMSTELLUNG, [this](CDialog& d) {
            ui.Click(d, IDC_SEPA_EXPORT);
            ui.PressCancel(d);
        });
        Driver().SendCommand(ID_SEPA_UMSTELLUNG);
    }
    std::string Option() { return Value("SELECT SEPAUmstellungBankKontoNr FROM Optionen"); }
    bool m_bChosen = false;
};

// The bank's request file: the header with the ordering account chosen in
// dialog 324, then every account still to convert once (the second
// employee's equal account is dropped), ordered by bank code and account
// number, numbers padded with zeros and cut to their rightmost digits;
// accounts that have their BIC stay out. The choice is kept in the options
// and offered again next time; Cancel there writes nothing.
TEST_F(SEPAExportTest, TheRequestFileListsTheAccountsForTheChosenBank)
{
    Bankkonto("Hausbank", "12000", "1234567", "");
    const LONG sparkasse = Bankkonto("Sparkasse", "20111", "82345678901", "GIBAATWW");
    const LONG dn1 = SeedEmployee("1");
    const LONG dn2 = SeedEmployee("2");
    Sql("UPDATE Dienstnehmer SET BLZ = '19043', KontoNr = '234573201', UeberweisungsTyp = 0 WHERE DienstnehmerNr IN (" +
        std::to_string(dn1) + ", " + std::to_string(dn2) + ")");
    Sql("UPDATE Gemeinde SET BLZ = '123456', KontoNr = '123456789012'");
    Sql("UPDATE Kassa SET BLZ = '38000', KontoNr = '555', SEPABIC = 'RZSTAT2G'");

    const std::string file = Driver().DataFolder() + "/SEPA.csv";
    ui.Host().AnswerFileDialog(file);
    ui.AnswerNextTaskDialog({IDCANCEL, 0, false});
    Export([&](CDialog& d) {
        auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_SEPA_BANK));
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->GetCount(), 2);
        for (int i = 0; i < combo->GetCount(); ++i)
            if (combo->GetLBText(i).find("Sparkasse") != std::string::npos)
                ui.Select(d, IDC_SEPA_BANK, i);
        ui.PressOK(d);
    });
    EXPECT_TRUE(m_bChosen);
    EXPECT_EQ(Messages(), "");
    ASSERT_EQ(ui.Host().FileDialogs().size(), 1u);
    EXPECT_EQ(ui.Host().FileDialogs()[0].title, "Kontodaten in Text-Datei exportieren");
    EXPECT_EQ(ui.Host().FileDialogs()[0].filter,
              "CSV-Datei (*.csv)|*.csv|Text-Datei (*.txt)|*.txt|Alle Dateien (*.*)|*.*|");
    EXPECT_FALSE(ui.Host().FileDialogs()[0].open);
    EXPECT_EQ(Option(), std::to_string(sparkasse));

    const std::string written = ReadFile(file);
    const std::string kopf = "REQS;2011182345678901;USRT;";
    ASSERT_TRUE(written.starts_with(kopf)) << written;
    // The creation date and time of the run, then the fixed end.
    const std::string stempel = written.substr(kopf.size(), 19);
    EXPECT_TRUE(std::regex_match(stempel, std::regex(R"(\d{4}-\d{2}-\d{2};\d{2}:\d{2}:\d{2})"))) << stempel;
    EXPECT_EQ(written.substr(kopf.size() + 19), ";1-1\r\n"
                                                "12000;00001234567;;;;\r\n"
                                                "23456;23456789012;;;;\r\n"
                                                "19043;00234573201;;;;\r\n");
    EXPECT_EQ(FilesIn(Protocol()).size(), 1u);

    // Next time the kept account is preselected; Cancel ends the export.
    std::string vorgewaehlt;
    Export([&](CDialog& d) {
        auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_SEPA_BANK));
        ASSERT_NE(combo, nullptr);
        vorgewaehlt = combo->GetCurSel() >= 0 ? combo->GetLBText(combo->GetCurSel()) : "";
        ui.PressCancel(d);
    });
    EXPECT_NE(vorgewaehlt.find("Sparkasse"), std::string::npos) << vorgewaehlt;
    EXPECT_EQ(ui.Host().FileDialogs().size(), 1u);
    EXPECT_EQ(Option(), std::to_string(sparkasse));
}

// Without a bank account the export is refused before anything is asked;
// with exactly one, that one orders it without dialog 324.
TEST_F(SEPAExportTest, TheBankAccountIsRequiredAndTheOnlyOneIsTakenWithoutAsking)
{
    const LONG dn = SeedEmployee("1");
    Sql("UPDATE Dienstnehmer SET BLZ = '19043', KontoNr = '234573201', UeberweisungsTyp = 0 WHERE DienstnehmerNr = " +
        std::to_string(dn));
    Export();
    EXPECT_EQ(Messages(), std::string(kKeinBankkonto) + "\n");
    EXPECT_TRUE(ui.Host().FileDialogs().empty());
    ui.ClearMessages();

    Bankkonto("Hausbank", "12000", "1234567", "BKAUATWW");
    const std::string file = Driver().DataFolder() + "/Bank.txt";
    ui.Host().AnswerFileDialog(file);
    ui.AnswerNextTaskDialog({IDCANCEL, 0, false});
    Export();
    EXPECT_EQ(Messages(), "");
    const std::string written = ReadFile(file);
    EXPECT_TRUE(written.starts_with("REQS;1200000001234567;USRT;")) << written;
    EXPECT_TRUE(written.ends_with(";1-1\r\n19043;00234573201;;;;\r\n")) << written;
}

}  // namespace
