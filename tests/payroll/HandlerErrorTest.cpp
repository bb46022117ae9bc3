// A command whose handler fails in the middle of its transaction, here by
// naming a column its record lacks through each way a column is named (the
// column readers, a field handle, a payroll writer), ends alone: its
// half-done writes are rolled back, the program log names the column, the
// clerk is told, and the program goes on, so that a later command commits
// as usual. A failure inside a dialog the command opened ends the dialog and
// the command with it.
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "payroll/Spalten.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "tests/support/AppDriver.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr UINT kCommand = 0xE7F0;
constexpr UINT kDialogTemplate = 0xE7F1;

class HandlerErrorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string path = app.Home().File("Firma.zirbo");
        CopyNewEmployerDatabase(path);
        ASSERT_TRUE(m_db.OpenDatabase(path, kFixturePassword, FALSE));
        app.Document().m_pDatabase = &m_db;
        ASSERT_TRUE(app.Start());
        m_pFirma = CDBData::GetOrCreate(DBID_FIRMA, &m_db);
        ASSERT_TRUE(m_pFirma->Open());
    }
    void TearDown() override
    {
        m_pFirma->Close();
        CDBData::Release(m_pFirma);
        app.Stop();
        m_db.Close();
    }

    std::string StoredFANr()
    {
        CDaoRecordset rs(&m_db);
        rs.Open(dbOpenSnapshot, "SELECT FANr FROM Firma");
        return rs.IsEOF() ? "-" : rs.GetFieldValue(0).AsText();
    }

    // The command: writes FANr in a transaction, then runs `then` before it
    // commits.
    void Command(const std::string& fanr, std::function<void()> then)
    {
        app.MainWindow()->HandleCommand(kCommand, 0, [this, fanr, then] {
            ASSERT_TRUE(m_db.BeginTrans());
            ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Firma SET FANr = '" + fanr + "'"));
            then();
            m_db.CommitTrans();
        });
    }

    CHeadlessDriver ui;
    CAppDriver app{ui};
    CDBDatabase m_db;
    CDBData* m_pFirma = nullptr;
};

TEST_F(HandlerErrorTest, AMissingColumnEndsTheCommandAloneAndNothingOfItIsStored)
{
    const std::string before = StoredFANr();
    const struct {
        const char* way;
        const char* column;
        std::function<void(CDBData*)> name;
    } ways[] = {
        {"reader", "FehltLesen", [](CDBData* f) { ReadMoney(f, "FehltLesen"); }},
        {"handle", "FehltFeld", [](CDBData* f) { CTypePtr<CBaseText> text(f, "FehltFeld"); }},
        {"writer", "FehltSchreiben", [](CDBData* f) { SchreibeZahl(f, "FehltSchreiben", 1); }},
    };
    for (const auto& way : ways) {
        Command("77", [&] { way.name(m_pFirma); });
        const size_t shown = ui.Host().Messages().size();
        app.SendCommand(kCommand);
        app.Pump();

        EXPECT_EQ(m_db.GetWorkspace()->GetTransactionDepth(), 0) << way.way;
        EXPECT_EQ(StoredFANr(), before) << way.way;
        ASSERT_EQ(ui.Host().Messages().size(), shown + 1) << way.way;
        const std::string& told = ui.Host().Messages().back().text;
        EXPECT_EQ(told.rfind("Der Vorgang wurde wegen eines internen Fehlers abgebrochen; seine begonnenen "
                             "Änderungen wurden nicht gespeichert.\n\n",
                             0),
                  0u)
            << told;
        EXPECT_NE(told.find(way.column), std::string::npos) << told;
        EXPECT_NE(app.LogText().find("Spalte '" + std::string(way.column) + "' fehlt in"), std::string::npos)
            << way.way;
    }

    // The program lives on: the next command commits, and nobody is told.
    Command("88", [] {});
    const size_t shown = ui.Host().Messages().size();
    app.SendCommand(kCommand);
    EXPECT_EQ(StoredFANr(), "88");
    EXPECT_EQ(ui.Host().Messages().size(), shown);
    ASSERT_NE(app.MainWindow(), nullptr);
}

TEST_F(HandlerErrorTest, AFailureInADialogEndsTheDialogAndTheCommandThatOpenedIt)
{
    const std::string before = StoredFANr();
    static const DialogTemplate kTemplate{kDialogTemplate,
                                          "Fehler im Dialog",
                                          WS_POPUP | WS_CAPTION,
                                          120,
                                          40,
                                          {{IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 10, 50, 14}}};
    RegisterDialogTemplate(kTemplate);
    CDialog dialog(kDialogTemplate);
    bool afterDialog = false;
    ui.OnDialog(kDialogTemplate, [this](CDialog& dlg) {
        dlg.HandleCommand(IDOK, 0, [this] { ReadFlag(m_pFirma, "FehltImDialog"); });
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
    });
    Command("77", [&] {
        dialog.DoModal();
        afterDialog = true;
    });
    const size_t shown = ui.Host().Messages().size();
    app.SendCommand(kCommand);

    EXPECT_FALSE(afterDialog);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_db.GetWorkspace()->GetTransactionDepth(), 0);
    EXPECT_EQ(StoredFANr(), before);
    ASSERT_EQ(ui.Host().Messages().size(), shown + 1);
    EXPECT_NE(ui.Host().Messages().back().text.find("FehltImDialog"), std::string::npos);
}

}  // namespace
