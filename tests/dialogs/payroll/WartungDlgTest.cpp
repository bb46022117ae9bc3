// The two maintenance dialogs: the troubleshooting list with its copy for
// the support, and the database query behind the installation's access
// code, whose statement the user keeps or rolls back.
#include "tests/dialogs/payroll/PayrollDialogFixture.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "dialogs/payroll/tools/CheckErrorDlg.h"
#include "app/Login.h"
#include "dialogs/payroll/tools/DBAbfrageDlg.h"
#include "dialogs/payroll/tools/ToolTemplates.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ListCtrl.h"

#include <functional>
#include <sstream>

namespace {

std::vector<std::string> ReportLines()
{
    std::vector<std::string> lines;
    std::istringstream report(GetDllVersionReport());
    for (std::string line; std::getline(report, line);)
        lines.push_back(line);
    return lines;
}

class WartungDlgTest : public PayrollDialogTest {
protected:
    void SetUp() override
    {
        PayrollDialogTest::SetUp();
        Sql("INSERT INTO Kostenstelle (Nr, Bezeichnung) VALUES (10, 'Verwaltung')");
    }
    static void SetCode(const std::string& value)
    {
        ASSERT_TRUE(CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "DBAbfrageKennwort", value));
    }
    static std::string StoredCode()
    {
        std::string value;
        CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "DBAbfrageKennwort", value);
        return value;
    }
    INT_PTR Query(const std::function<void(CDialog&)>& action)
    {
        CDBData record(DBID_ABFRAGE, &db);
        CDBAbfrageDlg dlg(&record, nullptr);
        ui.OnDialog(DBID_ABFRAGE, action);
        return dlg.DoModalEx();
    }
    // Types the statement and the code and presses "&Ok"; the dialog stays.
    void Run(CDialog& d, const std::string& sql, const std::string& code)
    {
        ui.Type(d, IDC_ABFRAGE_SQL, sql);
        ui.Type(d, IDC_ABFRAGE_KENNWORT, code);
        ui.PressOK(d);
        EXPECT_FALSE(d.IsEnded());
    }
    // The name of the one cost centre.
    std::string Bezeichnung()
    {
        return Scalar("SELECT COUNT(*) FROM Kostenstelle WHERE Bezeichnung = 'Lager'") == 1 ? "Lager" : "Verwaltung";
    }
};

TEST_F(WartungDlgTest, TheTroubleshootingListShowsAndCopiesTheEngineReport)
{
    CDBData record(DBID_CHECKERROR, &db);
    CCheckErrorDlg dlg(&record, nullptr);
    ui.OnDialog(DBID_CHECKERROR, [&](CDialog& d) {
        ASSERT_EQ(List(d, IDC_CHECKERROR_LISTE).GetColumnCount(), 5);
        EXPECT_EQ(ListRows(d, IDC_CHECKERROR_LISTE), ReportLines());
        EXPECT_EQ(SelectedRows(d, IDC_CHECKERROR_LISTE), std::vector<int>{0});
        ui.Click(d, IDC_CHECKERROR_KOPIEREN);
        EXPECT_EQ(ui.LastMessage(), "Der Text für die Fehlerbehebung wurde erfolgreich in die Zwischenablage kopiert.");
        const std::optional<std::string> copied = ui.Host().GetClipboard("text");
        ASSERT_TRUE(copied);
        EXPECT_EQ(copied->rfind("Element\tWert vorhanden\tWert empfohlen\tStatus\tPfad\r\n", 0), 0u);
        EXPECT_EQ(copied->find("\n"), copied->find("\r\n") + 1);
        EXPECT_EQ(copied->find('\n', copied->size() - 1), copied->size() - 1);
        EXPECT_EQ(copied->find("\r\r"), std::string::npos);
        ui.PressOK(d);
    });
    EXPECT_EQ(dlg.DoModalEx(), IDOK);
}

// Without the setting there is no code at all; a code in another letter
// case is wrong; a wrong code leaves the statement unexecuted.
TEST_F(WartungDlgTest, OnlyTheExactAccessCodeRunsTheStatement)
{
    const std::string sql = "UPDATE Kostenstelle SET Bezeichnung = 'Lager'";
    CRegistry::DeleteValue(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "DBAbfrageKennwort");
    SetCode(MakeDBAbfrageKennwort("Wartung7"));
    struct Case {
        bool setting;
        const char* typed;
    };
    const Case refused[] = {{false, ""}, {false, "Wartung7"}, {true, ""}, {true, "wartung7"}, {true, "Wartung"}};
    for (const Case& c : refused) {
        if (!c.setting)
            CRegistry::DeleteValue(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "DBAbfrageKennwort");
        else if (StoredCode().empty())
            SetCode(MakeDBAbfrageKennwort("Wartung7"));
        ui.ClearMessages();
        Query([&](CDialog& d) {
            Run(d, sql, c.typed);
            ui.PressCancel(d);
        });
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Ungültiges Kennwort!"}) << c.typed;
        EXPECT_EQ(Bezeichnung(), "Verwaltung") << c.typed;
    }
}

// The statement's changes stay only after a Yes; a failing statement
// leaves nothing behind; several statements run one after the other.
TEST_F(WartungDlgTest, TheStatementRunsInATransactionTheUserConfirms)
{
    SetCode(MakeDBAbfrageKennwort("Wartung7"));
    const std::string before = Content();
    const std::string question = "OK! Anzahl Datensätze: 1\n\nSollen die Änderungen übernommen werden?";
    EXPECT_EQ(Query([&](CDialog& d) {
                  ui.AnswerNextMessageBox(IDNO);
                  Run(d, "UPDATE Kostenstelle SET Bezeichnung = 'Lager'", "Wartung7");
                  EXPECT_EQ(ui.LastMessage(), question);
                  EXPECT_EQ(ui.Messages().back().defaultButton, IDNO);
                  EXPECT_EQ(Bezeichnung(), "Verwaltung");

                  ui.AnswerNextMessageBox(IDYES);
                  Run(d, "DELETE FROM Kostenstelle WHERE Nr = 99", "Wartung7");
                  EXPECT_EQ(ui.LastMessage(), "OK! Anzahl Datensätze: 0\n\nSollen die Änderungen übernommen werden?");

                  ui.ClearMessages();
                  Run(d, "UPDATE KeineTabelle SET X = 1", "Wartung7");
                  ASSERT_EQ(ui.Messages().size(), 1u);
                  EXPECT_NE(ui.LastMessage().find("KeineTabelle"), std::string::npos);
                  ui.PressCancel(d);  // "&Abbrechen" closes like OK
              }),
              IDOK);
    EXPECT_EQ(Content(), before);

    Query([&](CDialog& d) {
        ui.AnswerNextMessageBox(IDYES);
        Run(d, "UPDATE Kostenstelle SET Bezeichnung = 'Lager'", "Wartung7");
        ui.PressCancel(d);
    });
    EXPECT_EQ(Bezeichnung(), "Lager");
}

// Older installations kept the code in clear text, or as a salted SHA-1
// digest: a clear text becomes a hash at the first check, a digest when the
// right code first meets it; a wrong code changes nothing. From then on the
// hash (Argon2id, with its parameters) is what is compared; the code
// appears in no message and in no log.
TEST_F(WartungDlgTest, AnOlderCodeBecomesItsHashOnFirstUse)
{
    const std::string salt = MakePasswordSalt();
    const std::string digest = "sha1$" + salt + "$" + HashPasswordHex("Wartung7", salt);
    for (const std::string& older : {std::string("Wartung7"), digest}) {
        SCOPED_TRACE(older);
        SetCode(older);
        EXPECT_FALSE(IsDBAbfrageKennwort("falsch"));
        const std::string afterWrong = StoredCode();
        EXPECT_EQ(afterWrong == older, older == digest);
        EXPECT_TRUE(IsDBAbfrageKennwort("Wartung7"));
        const std::string stored = StoredCode();
        EXPECT_EQ(stored.find("Wartung7"), std::string::npos);
        EXPECT_EQ(stored.rfind("$argon2id$v=19$m=65536,t=2,p=1$", 0), 0u) << stored;
        EXPECT_TRUE(IsDBAbfrageKennwort("Wartung7"));
        EXPECT_FALSE(IsDBAbfrageKennwort("wartung7"));
        EXPECT_EQ(StoredCode(), stored);
    }
    // The same code twice gets two salts.
    EXPECT_NE(MakeDBAbfrageKennwort("Wartung7"), MakeDBAbfrageKennwort("Wartung7"));

    Query([&](CDialog& d) {
        ui.AnswerNextMessageBox(IDNO);
        Run(d, "DELETE FROM Kostenstelle", "Wartung7");
        ui.PressCancel(d);
    });
    for (const std::string& text : MessageTexts())
        EXPECT_EQ(text.find("Wartung7"), std::string::npos) << text;
    EXPECT_EQ(app.LogText().find("Wartung7"), std::string::npos);
}

}  // namespace
