/*
 * Runs the program on the headless driver ui for each test and gives tests short ways to fill
 * databases, script the login and read back what was shown. SetUp starts the program and TearDown
 * stops it; a test may call StartProgram again, which first ends the running one. Whatever goes
 * through m_app or m_pTemplate needs a started program.
 */
#include "tests/document/MainDocFixture.h"

#include "app/AnmeldungDlg.h"
#include "app/Login.h"
#include "db/DBDatabase.h"
#include "platform/ui/FrameWnd.h"
#include "util/Files.h"

#include <algorithm>

void MainDocFixture::SetUp()
{
    StartProgram();
}

void MainDocFixture::TearDown()
{
    StopProgram();
    // Read after the program has stopped, so that problems met while it closes count too.
    for (const std::string& problem : ui.Host().Problems())
        ADD_FAILURE() << problem;
}

void MainDocFixture::StartProgram(std::function<std::unique_ptr<CMainDoc>()> makeDocument)
{
    StopProgram();
    auto docTemplate = std::make_unique<CMainDocTemplate>(std::move(makeDocument));
    // Taken before the move below, which leaves docTemplate null; Doc() reaches the document
    // through this pointer, which owns nothing.
    m_pTemplate = docTemplate.get();
    m_app = std::make_unique<CAppDriver>(ui, std::move(docTemplate));
    ASSERT_TRUE(m_app->Start());
    m_app->Pump();
}

void MainDocFixture::StopProgram()
{
    // With nothing running this does nothing, so StartProgram can call it before the first start.
    if (!m_app)
        return;
    EXPECT_EQ(m_app->Stop(), 0);
    m_app.reset();
    m_pTemplate = nullptr;
}

std::string MainDocFixture::NewFile(const std::string& name)
{
    // An absolute name is taken as it is, any other goes under the data folder; name must not be
    // empty, since its first character is read.
    const std::string path = name.front() == '/' ? name : CombinePath(m_app->DataFolder(), name);
    CreateFolderPath(GetParentFolder(path));
    CopyNewEmployerDatabase(path);
    return path;
}

void MainDocFixture::Sql(const std::string& path, const std::vector<std::string>& statements)
{
    CDBDatabase db;
    ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE)) << Messages();
    for (const std::string& sql : statements)
        ASSERT_TRUE(db.ExecuteSQL(sql)) << sql << "\n" << Messages();
    db.Close();
}

long MainDocFixture::AddAnna(const std::string& path)
{
    const std::string salt = MakePasswordSalt();
    Sql(path, {"INSERT INTO Benutzer (BenutzerNr, Name, Kennwort, Salz, Admin, Rechte) VALUES (2, 'Anna', '" +
               HashPasswordHex("anna", salt) + "', '" + salt + "', FALSE, 0)"});
    return 2;
}

void MainDocFixture::ScriptLogin(const char* user, const char* password)
{
    // The handler holds only the two pointers and runs when the dialog shows: their text must live
    // until then, as string literals do.
    ui.OnDialog(IDD_ANMELDUNG, [this, user, password](CDialog& dlg) {
        if (!user) {
            ui.PressCancel(dlg);
            return;
        }
        ui.Select(dlg, IDC_ANMELDUNG_BENUTZER, std::string(user));
        ui.Type(dlg, IDC_ANMELDUNG_KENNWORT, password);
        ui.PressOK(dlg);
    });
}

int MainDocFixture::LoginDialogs() const
{
    const auto& run = ui.Host().DialogsRun();
    return static_cast<int>(std::count(run.begin(), run.end(), IDD_ANMELDUNG));
}

std::string MainDocFixture::Messages() const
{
    std::string text;
    for (const MessageRecord& m : ui.Messages())
        text += m.text + "\n";
    return text;
}

bool MainDocFixture::Shown(const std::string& text) const
{
    for (const MessageRecord& m : ui.Messages())
        if (m.text == text)
            return true;
    return false;
}

std::string MainDocFixture::Pane(int n) const
{
    auto* frame = dynamic_cast<CFrameWnd*>(m_app->MainWindow());
    CStatusBar* bar = frame ? frame->GetStatusBar() : nullptr;
    return bar ? bar->GetPaneText(n) : std::string();
}

std::string MainDocFixture::Caption() const
{
    return m_app->MainWindow() ? m_app->MainWindow()->GetWindowText() : std::string();
}
