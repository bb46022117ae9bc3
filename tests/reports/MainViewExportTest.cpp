// The main view at the end of an export and in the menu "Export": the copy
// of the database into a file the user names, with its follow-up and the
// commands on the last export, and the marking of the employment periods
// that a registration run reported (all or none).
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "document/ExportTaskDialog.h"
#include "reports/MainViewCommands.h"
#include "reports/ReportFieldRequest.h"
#include "tests/reports/MainViewFixture.h"
#include "util/Files.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

std::string Num(LONG n)
{
    return std::to_string(n);
}

class MainViewExportTest : public MainViewTest {
protected:
    // An employee with two employment periods; the second was reported on
    // 10.02.2026 already.
    void SeedPeriods()
    {
        m_first = SeedEmployee("1");
        m_dn = std::stol(Value("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + Num(m_first)));
        m_second = InsertRecord(Db(), DBID_EINAUSTRITT,
                                {{"DienstnehmerNr", Num(m_dn)},
                                 {"Eintritt", "02.03.2026"},
                                 {"AnmeldungExportAm", "10.02.2026"}});
    }
    // The employee's employment list of March 2026 as a run's data: one row
    // a period ("ListeNr" its number), and one row with a negative number for
    // each cancellation notice of the month.
    REPORTFIELDREQUEST* RunData()
    {
        m_rows = std::make_unique<CDBData>(DBID_VFALLWEISEEINAUSTRITTSTAMM, &Db());
        CTypePtr<CSDate>(m_rows.get(), 0) = CDateTime(2026, 3, 1);
        CTypePtr<CKey>(m_rows.get(), 1) = m_dn;
        EXPECT_TRUE(m_rows->Open()) << Messages();
        m_request.pData = m_rows.get();
        return &m_request;
    }
    std::string Stamp(LONG period, const char* column)
    {
        return Value(std::string("SELECT ") + column + " FROM EinAustritt WHERE EinAustrittNr = " + Num(period));
    }

    LONG m_first = 0;
    LONG m_second = 0;
    LONG m_dn = 0;
    std::unique_ptr<CDBData> m_rows;
    REPORTFIELDREQUEST m_request;
};

TEST_F(MainViewExportTest, ARegistrationRunMarksItsPeriodsOnlyWhenAskedAndKeepsEarlierStamps)
{
    SeedPeriods();
    const std::string earlier = Stamp(m_second, "AnmeldungExportAm");
    ASSERT_FALSE(earlier.empty());

    // Not a registration run: no question.
    View().AskMarkRegistrationsReported(65343, TRUE, RunData());
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());

    // The end of a failed run asks nothing; a written file gets its
    // follow-up, cancelled here, and then the question, answered "No":
    // nothing marked.
    const std::string file = Driver().DataFolder() + "/GKKDFU.txt";
    std::ofstream(file) << "x";
    View().OnExportFinished(4, FALSE, file, "", FALSE, "", "", 65524, RunData());
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());
    ui.AnswerNextTaskDialog({IDCANCEL, 0, false});
    ui.AnswerNextTaskDialog({IDCANCEL, 0, false});
    View().OnExportFinished(4, TRUE, file, "", FALSE, "", "", 65524, RunData());
    ASSERT_EQ(ui.Host().TaskDialogs().size(), 2u);
    EXPECT_EQ(ui.Host().TaskDialogs()[0].request.mainInstruction, "Datei erfolgreich exportiert");
    const TaskDialogDesc& question = ui.Host().TaskDialogs().back().request;
    EXPECT_EQ(question.windowTitle, "Anmeldungen exportieren");
    EXPECT_EQ(question.mainInstruction, "Möchten Sie die Anmeldungen als gemeldet markieren?");
    ASSERT_EQ(question.buttons.size(), 2u);
    EXPECT_EQ(question.buttons[0].text, "Ja, die exportierten Anmeldungen als gemeldet markieren");
    EXPECT_EQ(question.buttons[1].text, "Nein, die exportierten Anmeldungen nicht als gemeldet markieren");
    EXPECT_EQ(question.footer.rfind("Es wird empfohlen, dass Anmeldungen sofort nach der erfolgreichen Meldung an die "
                                    "Krankenkasse als gemeldet gekennzeichnet werden.",
                                    0),
              0u);
    EXPECT_TRUE(Stamp(m_first, "AnmeldungExportAm").empty());

    // "Yes": the unmarked period gets a stamp, the earlier stamp stays.
    ui.AnswerNextTaskDialog({IDOK, 0, false});
    View().AskMarkRegistrationsReported(65524, TRUE, RunData());
    EXPECT_FALSE(Stamp(m_first, "AnmeldungExportAm").empty()) << Messages();
    EXPECT_EQ(Stamp(m_second, "AnmeldungExportAm"), earlier);
    EXPECT_TRUE(Stamp(m_first, "AbmeldungExportAm").empty());

    // A printed cancellation of the registrations clears both.
    ui.AnswerNextTaskDialog({IDOK, 0, false});
    View().AskMarkRegistrationsReported(65185, FALSE, RunData());
    EXPECT_EQ(ui.Host().TaskDialogs().back().request.windowTitle, "Storno-Anmeldungen drucken");
    EXPECT_EQ(ui.Host().TaskDialogs().back().request.buttons[0].text,
              "Ja, die gedruckten Storno-Anmeldungen als storniert markieren");
    EXPECT_TRUE(Stamp(m_first, "AnmeldungExportAm").empty());
    EXPECT_TRUE(Stamp(m_second, "AnmeldungExportAm").empty());
}

TEST_F(MainViewExportTest, ARowThatCannotBeMarkedLeavesNoPeriodMarked)
{
    SeedPeriods();
    // The notice's row comes after both periods and names no period.
    Sql("INSERT INTO StornoAvisoAnAbmeldung (DienstnehmerNr, StornoVon, StornoBis) VALUES (" + Num(m_dn) +
        ", DATESERIAL(2026, 3, 20), DATESERIAL(2026, 3, 20))");
    ui.AnswerNextTaskDialog({IDOK, 0, false});
    View().AskMarkRegistrationsReported(65529, TRUE, RunData());
    EXPECT_EQ(Messages(), "Datensatz konnte nicht gefunden werden oder wurde bereits gelöscht (EinAustritt)!\n");
    EXPECT_TRUE(Stamp(m_first, "AbmeldungExportAm").empty());
    EXPECT_TRUE(Stamp(m_second, "AbmeldungExportAm").empty());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM EinAustritt WHERE AbmeldungExportAm IS NOT NULL"), "0");
}

TEST_F(MainViewExportTest, TheDatabaseCopyFromTheExportMenuBecomesTheLastExport)
{
    // Before any export the commands on the last export say so.
    ASSERT_TRUE(Driver().ChooseMenuItem({"&Export", "Exportdatei-&Pfad kopieren"}));
    EXPECT_EQ(Messages(), "Bitte exportieren Sie zuerst eine Datei, bevor Sie diese Funktion aufrufen!\n");
    ui.ClearMessages();

    const std::string written = Driver().DataFolder() + "/Stammdaten.zirbo";
    ui.Host().AnswerFileDialog(written);
    ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_COPY_PATH, true});
    ASSERT_TRUE(Driver().ChooseMenuItem({"&Export", "&Stammdaten als zirbo-Datenbank..."}));
    ASSERT_TRUE(std::filesystem::exists(written)) << Messages();
    ASSERT_EQ(ui.Host().FileDialogs().size(), 1u);
    // The prompt says what is written: a database in the program's own format.
    EXPECT_EQ(ui.Host().FileDialogs()[0].title, "Stammdaten in zirbo-Datenbank exportieren");
    EXPECT_EQ(ui.Host().FileDialogs()[0].defaultExt, "zirbo");
    EXPECT_EQ(ui.Host().FileDialogs()[0].filter, "zirbo-Datenbanken (*.zirbo)|*.zirbo|Alle Dateien (*.*)|*.*|");
    EXPECT_FALSE(ui.Host().FileDialogs()[0].open);
    // The prompt starts in the database's export folder.
    EXPECT_EQ(EnsureTrailingBackslash(ui.Host().FileDialogs()[0].initialFolder),
              EnsureTrailingBackslash(GetPathFolder(App().GetExportPaths().strBankTxt)));
    EXPECT_TRUE(std::filesystem::is_directory(GetPathFolder(App().GetExportPaths().strBankTxt)));

    // The follow-up of the copies: no protocol copy, the file shown by default.
    ASSERT_EQ(ui.Host().TaskDialogs().size(), 1u) << Messages();
    const TaskDialogDesc& followUp = ui.Host().TaskDialogs()[0].request;
    EXPECT_EQ(followUp.content,
              "Die Datei '" + written +
                  "' wurde erfolgreich erstellt!\r\n\r\nBitte wählen Sie eine der folgenden Optionen:");
    EXPECT_EQ(followUp.defaultRadio, IDC_EXPORT_ACTION_SHOW_FILE);
    EXPECT_EQ(followUp.verificationText, "Diese Einstellung speichern und für weitere Datenbank-Exporte verwenden");
    EXPECT_EQ(ui.Host().GetClipboard("text"), written);
    EXPECT_EQ(App().GetProfileStringRoot("Settings", "ExportActionAccess", ""), "C");
    EXPECT_EQ(View().GetLastExportPath(FALSE), written);
    EXPECT_TRUE(View().GetLastExportPath(TRUE).empty());

    // The path again from the menu; once the file is gone the command says so.
    ui.Host().SetClipboard("text", "");
    ASSERT_TRUE(Driver().ChooseMenuItem({"&Export", "Exportdatei-&Pfad kopieren"}));
    EXPECT_EQ(ui.Host().GetClipboard("text"), written);
    std::filesystem::remove(written);
    ui.ClearMessages();
    ASSERT_TRUE(Driver().ChooseMenuItem({"&Export", "&Zu Exportdatei springen"}));
    EXPECT_EQ(Messages(), "Die letzte exportierte Datei '" + written + "' wurde bereits gelöscht!\n");

    // No social-insurance file was exported.
    ui.ClearMessages();
    ASSERT_TRUE(Driver().ChooseMenuItem({"&Export", "Datenübertragung SV..."}));
    EXPECT_EQ(Messages(), "Bitte exportieren Sie zuerst eine Datei, bevor Sie diese Funktion aufrufen!\n");
}

TEST_F(MainViewExportTest, TheAddressListAsksUntilTheConversionIsConfirmedAndKeepsTheAnswer)
{
    struct Case {
        const char* stored;  // "DNAdressumstellungErfolgt" before
        int answer;          // the button of the question, 0: not asked
        const char* after;
    };
    const Case cases[] = {
        {"0", IDCANCEL, "2"},
        {"2", IDYES, "1"},
        {"1", 0, "1"},
        {"5", 0, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Sql(std::string("UPDATE Firma SET DNAdressumstellungErfolgt = ") + c.stored);
        ui.ClearMessages();
        // Print pressed in the preview: the list goes on printing, nothing asked.
        View().OnReportFinished(65191, 40430, nullptr, 1, FALSE);
        EXPECT_TRUE(ui.Host().TaskDialogs().empty());
        if (c.answer)
            ui.AnswerNextTaskDialog({c.answer, 0, false});
        View().OnReportFinished(65191, 40430, nullptr, 0, FALSE);
        ASSERT_EQ(ui.Host().TaskDialogs().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            const TaskDialogDesc& question = ui.Host().TaskDialogs()[0].request;
            EXPECT_EQ(question.mainInstruction, "Aktualisierung des Dienstnehmerstamms");
            EXPECT_EQ(question.content, "Sind die Dienstnehmer-Stammdaten korrekt umgestellt worden?");
        }
        EXPECT_EQ(Value("SELECT DNAdressumstellungErfolgt FROM Firma"), c.after) << Messages();
    }
}

TEST_F(MainViewExportTest, AnMBGMRunNeedsTheLinesOfEveryPayrollRecordOfTheMonth)
{
    for (int i = 1; i <= 11; ++i)
        SeedEmployee(Num(i));
    RecordDialog(140);
    ui.AnswerNextMessageBox(IDYES);  // "11 Dienstnehmer werden abgerechnet! ... speichern?"
    Driver().SendCommand(ID_AUTOMATISCHE_ABRECHNUNG);
    ASSERT_EQ(Value("SELECT COUNT(*) FROM Abrechnung"), "11") << Messages();
    Sql("UPDATE Abrechnung SET KassaDGKontoNr = (SELECT MIN(KassaDGKontoNr) FROM KassaDGKonto)");
    Sql("DELETE FROM AbrmBGMZeile");
    const std::string intro = "Es existieren noch %s Abrechnungen im aktuellen Monat ohne mBGM-Informationen. Bitte "
                              "führen Sie einen Monatsabschluss durch, da die mBGM sonst unvollständig sein "
                              "könnte:\r\n";
    const auto Box = [&intro](const char* count, const std::string& lines) {
        return intro.substr(0, intro.find("%s")) + count + intro.substr(intro.find("%s") + 2) + lines + "\n";
    };
    std::string ten;
    for (int i = 0; i < 10; ++i)
        ten += "-) Huber Anna\r\n";

    // Eleven records without lines: ten names and "...".
    ui.ClearMessages();
    EXPECT_FALSE(View().CheckMBGMCompleteness());
    EXPECT_EQ(Messages(), Box("11", ten + "...\r\n"));

    // One record with lines, one without the employer account: nine left.
    const std::string first = Value("SELECT MIN(AbrechnungNr) FROM Abrechnung");
    const std::string last = Value("SELECT MAX(AbrechnungNr) FROM Abrechnung");
    Sql("INSERT INTO AbrmBGMZeile (AbrechnungNr, GroupInfo, SortId) VALUES (" + first + ", 'x', 1)");
    Sql("UPDATE Abrechnung SET KassaDGKontoNr = NULL WHERE AbrechnungNr = " + last);
    ui.ClearMessages();
    EXPECT_FALSE(View().CheckMBGMCompleteness());
    EXPECT_EQ(Messages(), Box("9", ten.substr(0, 9 * std::string("-) Huber Anna\r\n").size())));

    // Another month has no records: complete, nothing shown.
    SetPeriod(CDateTime(2026, 4, 1), CDateTime(2026, 3, 1));
    ui.ClearMessages();
    EXPECT_TRUE(View().CheckMBGMCompleteness());
    EXPECT_EQ(Messages(), "");
}

}  // namespace
