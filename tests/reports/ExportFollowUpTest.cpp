// The follow-up after an export: the task dialog's defaults and remembered
// choices by group, the commands on the last export and the transfer
// program's argument vector.
#include "reports/ExportFollowUp.h"
#include "tests/support/AppDriver.h"

#include "document/ExportTaskDialog.h"
#include "util/Files.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class ExportFollowUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_app.Start());
        m_file = m_app.Home().File("Export/Bank.xml");
        CreateFolderPath(GetParentFolder(m_file));
        std::ofstream(m_file) << "x";
        m_settings.strFolder = m_app.Home().File("SV");
        m_settings.nType = 1;
    }
    void TearDown() override { m_app.Stop(); }

    CHeadlessHost& Host() { return m_ui.Host(); }
    const TaskDialogDesc& LastDialog() { return Host().TaskDialogs().back().request; }
    std::vector<int> Radios()
    {
        std::vector<int> ids;
        for (const auto& radio : LastDialog().radioButtons)
            ids.push_back(radio.id);
        return ids;
    }
    int Finish(int nKind)
    {
        return m_followUp.OnExportFinished(nKind, TRUE, m_file, m_app.Home().File("Protokoll"), TRUE, "", "",
                                           m_settings, nullptr);
    }

    CHeadlessDriver m_ui;
    CAppDriver m_app{m_ui};
    CExportFollowUp m_followUp;
    CTransferProgramSettings m_settings;
    std::string m_file;
};

TEST_F(ExportFollowUpTest, EachGroupHasItsDefaultAndRemembersTheChoiceThatWasKept)
{
    // Bank: copy the path by default; the choice is kept when the box stays ticked.
    Host().AnswerTaskDialog({IDOK, IDC_EXPORT_ACTION_NONE, true});
    EXPECT_EQ(Finish(1), IDC_EXPORT_ACTION_NONE);
    EXPECT_EQ(LastDialog().defaultRadio, IDC_EXPORT_ACTION_COPY_PATH);
    EXPECT_EQ(LastDialog().verificationText, "Diese Einstellung speichern und für weitere Bank-Exporte verwenden");
    EXPECT_EQ(LastDialog().content, "Die Datei '" + m_file + "' wurde erfolgreich erstellt und im Verzeichnis '" +
                                        m_app.Home().File("Protokoll") +
                                        "' protokolliert!\r\n\r\nBitte wählen Sie eine der folgenden Optionen:");
    EXPECT_EQ(m_app.App().GetProfileStringRoot("Settings", "ExportActionBank", ""), "N");
    EXPECT_EQ(m_followUp.GetLastExportPath(FALSE), m_file);
    EXPECT_TRUE(m_followUp.GetLastExportPath(TRUE).empty());

    // The next bank export starts with the remembered choice; kind 0 is the same group.
    Host().AnswerTaskDialog({IDOK, IDC_EXPORT_ACTION_COPY_PATH, false});
    EXPECT_EQ(Finish(0), IDC_EXPORT_ACTION_COPY_PATH);
    EXPECT_EQ(LastDialog().defaultRadio, IDC_EXPORT_ACTION_NONE);
    EXPECT_EQ(Host().GetClipboard("text"), m_file);
    // A clipboard that another program holds: the user is told.
    Host().SetClipboard("text", "etwas anderes");
    Host().m_clipboardRefuses = true;
    Host().AnswerTaskDialog({IDOK, IDC_EXPORT_ACTION_COPY_PATH, false});
    EXPECT_EQ(Finish(0), IDC_EXPORT_ACTION_COPY_PATH);
    ASSERT_FALSE(Host().Messages().empty());
    EXPECT_EQ(Host().Messages().back().text,
              "Beim Kopieren des Pfades der zuletzt exportierten Datei ist ein Fehler aufgetreten!");
    Host().m_clipboardRefuses = false;
    // Not ticked: nothing stored.
    EXPECT_EQ(m_app.App().GetProfileStringRoot("Settings", "ExportActionBank", ""), "N");

    // Cancelling does nothing and stores nothing.
    Host().AnswerTaskDialog({IDCANCEL, IDC_EXPORT_ACTION_SHOW_FILE, true});
    EXPECT_EQ(Finish(3), 0);
    EXPECT_EQ(LastDialog().verificationText,
              "Diese Einstellung speichern und für weitere Finanzbuchhaltungs-Exporte verwenden");
    EXPECT_EQ(m_app.App().GetProfileStringRoot("Settings", "ExportActionFIBU", ""), "");

    // A remembered "E" outside the social-insurance group falls back to the default.
    m_app.App().WriteProfileStringRoot("Settings", "ExportActionSonstige", "E");
    Host().AnswerTaskDialog({IDCANCEL, 0, false});
    Finish(7);
    EXPECT_EQ(LastDialog().defaultRadio, IDC_EXPORT_ACTION_COPY_PATH);
    EXPECT_EQ(Radios(),
              (std::vector<int>{IDC_EXPORT_ACTION_COPY_PATH, IDC_EXPORT_ACTION_SHOW_FILE, IDC_EXPORT_ACTION_NONE}));

    // The payroll journal's months before December have no follow-up, and a
    // failed export none either.
    const size_t shown = Host().TaskDialogs().size();
    EXPECT_EQ(Finish(8), 0);
    EXPECT_EQ(Finish(9), 0);
    EXPECT_EQ(m_followUp.OnExportFinished(1, FALSE, "/anders", "", FALSE, "", "", m_settings, nullptr), 0);
    EXPECT_EQ(Host().TaskDialogs().size(), shown);
    EXPECT_EQ(m_followUp.GetLastExportPath(FALSE), m_file);
}

TEST_F(ExportFollowUpTest, TheDialogSaysWhereTheProtocolCopyIsOrWhyThereIsNone)
{
    const std::string folder = m_app.Home().File("Protokoll");
    const std::string copy = folder + "/Bank_20240203_090507_99.xml";
    const std::string full = "Die Datei konnte nicht protokolliert werden, da das Protokoll-Verzeichnis '" + folder +
                             "' voll ist!\nBitte löschen Sie Dateien aus dem Protokoll-Verzeichnis, damit weitere "
                             "Dateien protokolliert werden können!";
    struct Case {
        const char* name;
        std::string folder;
        BOOL bResult;
        std::string message;
        std::string said;  // between "erstellt" and the choices
    };
    const Case cases[] = {
        {"no copy asked for", "", FALSE, "", "!"},
        {"copied", folder, TRUE, "", " und im Verzeichnis '" + folder + "' protokolliert!"},
        {"folder full", folder, FALSE, full, "!\r\n" + full},
        {"copy failed", folder, FALSE, "",
         "! Bei der Protokollierung unter dem Namen '" + copy + "' ist ein Fehler aufgetreten."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().AnswerTaskDialog({IDCANCEL, 0, false});
        m_followUp.OnExportFinished(1, TRUE, m_file, c.folder, c.bResult, copy, c.message, m_settings, nullptr);
        EXPECT_EQ(LastDialog().content, "Die Datei '" + m_file + "' wurde erfolgreich erstellt" + c.said +
                                            "\r\n\r\nBitte wählen Sie eine der folgenden Optionen:");
    }
}

TEST_F(ExportFollowUpTest, ASocialInsuranceFileOffersTheTransferOnlyWhereTheProgramIsInstalled)
{
    // Installed: offered and chosen by default.
    CreateFolderPath(m_settings.strFolder);
    std::ofstream(m_settings.strFolder + "/ELDAWIN.EXE") << "";
    Host().AnswerTaskDialog({IDCANCEL, 0, false});
    Finish(4);
    EXPECT_EQ(Radios(), (std::vector<int>{IDC_EXPORT_ACTION_TRANSFER, IDC_EXPORT_ACTION_COPY_PATH,
                                          IDC_EXPORT_ACTION_SHOW_FILE, IDC_EXPORT_ACTION_NONE}));
    EXPECT_EQ(LastDialog().defaultRadio, IDC_EXPORT_ACTION_TRANSFER);
    EXPECT_EQ(LastDialog().verificationText,
              "Diese Einstellung speichern und für weitere Krankenkassa-Exporte verwenden");
    EXPECT_EQ(m_followUp.GetLastExportPath(TRUE), m_file);

    // Not installed (as on every Linux desktop): the dialog says that the
    // file is ready to be sent and offers its folder, also over a
    // remembered transfer; it names no missing program.
    DeleteFileForce(m_settings.strFolder + "/ELDAWIN.EXE");
    m_app.App().WriteProfileStringRoot("Settings", "ExportActionSV", "E");
    Host().AnswerTaskDialog({IDCANCEL, 0, false});
    Finish(4);
    EXPECT_EQ(Radios(),
              (std::vector<int>{IDC_EXPORT_ACTION_COPY_PATH, IDC_EXPORT_ACTION_SHOW_FILE, IDC_EXPORT_ACTION_NONE}));
    EXPECT_EQ(LastDialog().defaultRadio, IDC_EXPORT_ACTION_SHOW_FILE);
    const std::string& content = LastDialog().content;
    EXPECT_NE(content.find(" protokolliert!\r\n\r\nDie Datei ist bereit zur Übertragung an die SV.\r\n\r\nBitte "
                           "wählen Sie eine der folgenden Optionen:"),
              std::string::npos)
        << content;
    EXPECT_EQ(content.find("ELDAWIN"), std::string::npos) << content;

    // The transfer command says so too and offers the folder.
    Host().AnswerMessageBox(IDNO);
    m_followUp.StartSVTransfer(m_settings);
    ASSERT_FALSE(Host().Messages().empty());
    EXPECT_EQ(Host().Messages().back().text,
              "Die Datei '" + m_settings.strFolder +
                  "/ELDAWIN.EXE' existiert nicht! Bitte überprüfen Sie in den "
                  "Optionen die Einstellungen für das Datenübertragungsprogramm der SV.\n\nMöchten Sie stattdessen das "
                  "Verzeichnis der Datei '" +
                  m_file + "' öffnen?");
}

TEST_F(ExportFollowUpTest, CommandsOnTheLastExportSayWhatIsMissing)
{
    CExportFollowUp fresh;
    fresh.OnCopyExportPath();
    EXPECT_EQ(Host().Messages().back().text,
              "Bitte exportieren Sie zuerst eine Datei, bevor Sie diese Funktion aufrufen!");
    fresh.SetLastExport(FALSE, m_app.Home().File("weg.txt"));
    fresh.OnShowExportFile();
    EXPECT_EQ(Host().Messages().back().text,
              "Die letzte exportierte Datei '" + m_app.Home().File("weg.txt") + "' wurde bereits gelöscht!");
    // No social-insurance file yet.
    fresh.OnSVTransfer(m_settings);
    EXPECT_EQ(Host().Messages().back().text,
              "Bitte exportieren Sie zuerst eine Datei, bevor Sie diese Funktion aufrufen!");
}

TEST(ExportTransferProgram, StartsWithAnArgumentVector)
{
    CTransferProgramSettings eldawin{"/opt/sv programme", 1, "/u:\"Firma Maier\" /t; rm -rf ~"};
    EXPECT_EQ(CExportFollowUp::GetTransferProgram(eldawin, FALSE), "/opt/sv programme/ELDAWIN.EXE");
    // The path is one argument however it reads; the option text is split,
    // nothing of it is run.
    EXPECT_EQ(CExportFollowUp::GetTransferArguments(eldawin, "/home/a b/GKKDFU.txt"),
              (std::vector<std::string>{"/opt/sv programme/ELDAWIN.EXE", "/u:Firma Maier", "/t;", "rm", "-rf", "~",
                                        "/k", "/d", "/s", "/home/a b/GKKDFU.txt"}));
    // Without option text: the program, the switches and the file.
    CTransferProgramSettings plain{"/opt/sv/", 1, ""};
    EXPECT_EQ(CExportFollowUp::GetTransferArguments(plain, "/x/GKKDFU.txt"),
              (std::vector<std::string>{"/opt/sv/ELDAWIN.EXE", "/k", "/d", "/s", "/x/GKKDFU.txt"}));
    CTransferProgramSettings batch{"/opt/sv", 0, "ignored"};
    EXPECT_EQ(CExportFollowUp::GetTransferArguments(batch, "/x/GKKDFU.txt"),
              (std::vector<std::string>{"/opt/sv/GKKBATCH.EXE", "salkm", "/x/GKKDFU.txt"}));
    EXPECT_EQ(CExportFollowUp::GetTransferProgram(batch, TRUE), "/opt/sv/GKK.EXE");
}

}  // namespace
