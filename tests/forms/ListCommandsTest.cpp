// The list commands on the bookkeeping accounts, driven like a user: the
// order in which they ask the dialog's hooks, the rollback when a hook
// refuses, what reaches the file and the change counter, and the failed
// deletes (a relation, a commit another workstation blocks).
#include "tests/forms/FormsFixture.h"

#include "db/DBData.h"
#include "forms/ListWrapper.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "tests/support/ModelControls.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace {

// The list dialog of the bookkeeping accounts with every hook traced; a
// hook answers FALSE when the test refuses it.
class CTraceListDlg : public CDBDlg {
public:
    CTraceListDlg(CDBData* pForm, BOOL bTransactions) : CDBDlg(pForm, nullptr, bTransactions, TRUE, FALSE) {}

    std::vector<std::string> trace;
    std::map<std::string, BOOL> refuse;
    BOOL bDeleteAll = FALSE;

    BOOL Hook(const char* name)
    {
        trace.push_back(name);
        return refuse.count(name) ? FALSE : TRUE;
    }
    std::string Trace() const
    {
        std::string text;
        for (const std::string& step : trace)
            text += (text.empty() ? "" : " ") + step;
        return text;
    }

    BOOL CanModifyList() override { return Hook("CanModifyList"); }
    BOOL CanNewRecord() override { return Hook("CanNewRecord"); }
    BOOL CanEditRecord() override { return Hook("CanEditRecord"); }
    BOOL CanDeleteRecord() override { return Hook("CanDeleteRecord"); }
    BOOL CanDeleteAll() override { return bDeleteAll; }
    BOOL GetDeleteQuestion(CDBData* pData, std::string& text) override
    {
        return Hook("GetDeleteQuestion") && CDBDlg::GetDeleteQuestion(pData, text);
    }
    BOOL GetDeleteAllQuestion(CDBData* pData, std::string& text) override
    {
        return Hook("GetDeleteAllQuestion") && CDBDlg::GetDeleteAllQuestion(pData, text);
    }
    BOOL EditRecordDialog() override { return Hook("EditRecordDialog") && CDBDlg::EditRecordDialog(); }
    BOOL OnBeforeSave() override { return Hook("OnBeforeSave"); }
    BOOL OnAfterSave() override { return Hook("OnAfterSave"); }
    BOOL OnBeforeDelete() override { return Hook("OnBeforeDelete"); }
    void OnDeleteFailed() override { Hook("OnDeleteFailed"); }
    void OnRecordAdded(CListWrapper& list) override
    {
        Hook("OnRecordAdded");
        CDBDlg::OnRecordAdded(list);
    }
    void OnRecordEdited(CListWrapper& list, int nRow) override
    {
        Hook("OnRecordEdited");
        CDBDlg::OnRecordEdited(list, nRow);
    }
    void OnRecordDeleted(CListWrapper& list, int nRow) override
    {
        Hook("OnRecordDeleted");
        CDBDlg::OnRecordDeleted(list, nRow);
    }
    void OnAllRecordsDeleted(CListWrapper& list) override
    {
        Hook("OnAllRecordsDeleted");
        CDBDlg::OnAllRecordsDeleted(list);
    }
};

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ListCommands : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        if (HasFailure())
            return;
        Sql("DELETE FROM FIBUKonto");  // the standard accounts of the seed rows
        kasse = AddFibuKonto("2700", "Kassa");
        bank = AddFibuKonto("2800", "Bank");
        form = std::make_unique<CDBData>(IDD_FIBU_LIST, &db);
    }
    void TearDown() override
    {
        form.reset();
        FormsTest::TearDown();
    }

    // Runs the list dialog; the action acts on it as the user does.
    void RunList(CTraceListDlg& dlg, std::function<void(CDialog&)> action)
    {
        ui.OnDialog(IDD_FIBU_LIST, [&, action](CDialog& d) {
            action(d);
            ui.PressCancel(d);
        });
        EXPECT_EQ(dlg.DoModalEx(), IDCANCEL);
    }
    // The record dialog of an account answers with these values and OK.
    void AnswerRecord(const std::string& nr, const std::string& bezeichnung)
    {
        ui.OnDialog(DBID_FIBUKONTO, [this, nr, bezeichnung](CDialog& d) {
            ui.Type(d, IDC_NR, nr);
            ui.Type(d, IDC_BEZEICHNUNG, bezeichnung);
            ui.PressOK(d);
        });
    }
    static CListCtrl& List(CDialog& d) { return *dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST)); }
    static std::vector<std::string> Rows(CDialog& d)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < List(d).GetItemCount(); ++i)
            rows.push_back(RowText(List(d), i));
        return rows;
    }

    // The first row is deleted with Yes to the question, and the delete
    // fails: reported as failed, the row kept in the list and in the file.
    void ExpectFailedDelete()
    {
        CTraceListDlg dlg(form.get(), TRUE);
        ui.AnswerNextMessageBox(IDYES);
        BOOL deleted = TRUE;
        std::vector<std::string> rows;
        RunList(dlg, [&](CDialog& d) {
            ui.Select(d, IDC_DB_LIST, 0);
            deleted = dlg.DeleteRecord();
            rows = Rows(d);
            EXPECT_EQ(List(d).GetNextItem(-1, LVNI_SELECTED), 0);
        });
        EXPECT_FALSE(deleted);
        EXPECT_EQ(dlg.Trace(), "CanDeleteRecord GetDeleteQuestion OnBeforeDelete OnDeleteFailed");
        EXPECT_EQ(rows, (std::vector<std::string>{"2700\tKassa", "2800\tBank"}));
        EXPECT_EQ(FibuCount(), 2);
        EXPECT_EQ(DataCounter(), 0);
    }

    LONG kasse = 0;
    LONG bank = 0;
    std::unique_ptr<CDBData> form;
};

TEST_F(ListCommands, NewWritesTheRecordAfterOkAndShowsItAtItsPlace)
{
    CTraceListDlg dlg(form.get(), TRUE);
    AnswerRecord("2750", "Kassa Filiale");
    std::vector<std::string> rows;
    RunList(dlg, [&](CDialog& d) {
        EXPECT_EQ(Rows(d), (std::vector<std::string>{"2700\tKassa", "2800\tBank"}));
        ui.Click(d, IDC_DB_NEW);
        rows = Rows(d);
        EXPECT_EQ(List(d).GetNextItem(-1, LVNI_SELECTED), 1);
    });
    EXPECT_EQ(dlg.Trace(), "CanModifyList CanNewRecord EditRecordDialog OnBeforeSave OnAfterSave OnRecordAdded");
    EXPECT_EQ(rows, (std::vector<std::string>{"2700\tKassa", "2750\tKassa Filiale", "2800\tBank"}));
    EXPECT_EQ(FibuCount(), 3);
    EXPECT_EQ(DataCounter(), 1);
    EXPECT_EQ(dlg.GetCounterSeen(), 1);  // its own change: no reload
}

// Each hook of New, Edit, Delete and Delete all refuses: the command asks nothing
// after the refusing hook, and nothing reaches the file, not even the counter.
TEST_F(ListCommands, EveryHookThatRefusesRollsItsCommandBack)
{
    struct Refusal {
        UINT command;
        std::string hook;
        std::string trace;
    };
    const std::string newRecord = "CanModifyList CanNewRecord EditRecordDialog OnBeforeSave OnAfterSave";
    const std::string edit = "CanModifyList CanEditRecord EditRecordDialog OnAfterSave";
    const std::string del = "CanDeleteRecord GetDeleteQuestion OnBeforeDelete";
    const std::vector<Refusal> cases = {
        {IDC_DB_NEW, "CanModifyList", "CanModifyList"},
        {IDC_DB_NEW, "CanNewRecord", "CanModifyList CanNewRecord"},
        {IDC_DB_NEW, "EditRecordDialog", "CanModifyList CanNewRecord EditRecordDialog"},
        {IDC_DB_NEW, "OnBeforeSave", "CanModifyList CanNewRecord EditRecordDialog OnBeforeSave"},
        {IDC_DB_NEW, "OnAfterSave", newRecord},
        {IDC_DB_EDIT, "CanModifyList", "CanModifyList"},
        {IDC_DB_EDIT, "CanEditRecord", "CanModifyList CanEditRecord"},
        {IDC_DB_EDIT, "EditRecordDialog", "CanModifyList CanEditRecord EditRecordDialog"},
        {IDC_DB_EDIT, "OnAfterSave", edit},
        {IDC_DB_DELETE, "CanDeleteRecord", "CanDeleteRecord"},
        {IDC_DB_DELETE, "GetDeleteQuestion", "CanDeleteRecord GetDeleteQuestion"},
        {IDC_DB_DELETE, "OnBeforeDelete", del + " OnDeleteFailed"},
        {IDC_DB_DELETE_ALL, "GetDeleteAllQuestion", "GetDeleteAllQuestion"},
        {IDC_DB_DELETE_ALL, "CanDeleteRecord", "GetDeleteAllQuestion CanDeleteRecord"},
        {IDC_DB_DELETE_ALL, "OnBeforeDelete", "GetDeleteAllQuestion CanDeleteRecord OnBeforeDelete"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " " + c.hook);
        CTraceListDlg dlg(form.get(), TRUE);
        dlg.refuse[c.hook] = TRUE;
        // Delete all is a command of the context menu, not a button.
        const bool bDeleteAll = c.command == IDC_DB_DELETE_ALL;
        dlg.bDeleteAll = bDeleteAll;
        if (c.trace.find("EditRecordDialog ") != std::string::npos)
            AnswerRecord("2810", "Bank Austria");
        if (c.trace.find("OnBeforeDelete") != std::string::npos || (bDeleteAll && c.hook != "GetDeleteAllQuestion"))
            ui.AnswerNextMessageBox(IDYES);
        std::vector<std::string> rows;
        RunList(dlg, [&](CDialog& d) {
            ui.Select(d, IDC_DB_LIST, 1);
            if (bDeleteAll)
                d.SendMessage(WM_COMMAND, c.command, 0);
            else
                ui.Click(d, static_cast<int>(c.command));
            rows = Rows(d);
        });
        EXPECT_EQ(dlg.Trace(), c.trace);
        EXPECT_EQ(rows, (std::vector<std::string>{"2700\tKassa", "2800\tBank"}));
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FIBUKonto WHERE Bezeichnung IN ('Kassa', 'Bank')"), 2);
        EXPECT_EQ(FibuCount(), 2);
        EXPECT_EQ(DataCounter(), 0);
    }
}

TEST_F(ListCommands, CancelInTheRecordDialogLeavesTheFileAsItWas)
{
    const std::string before = FileBytes(path);
    CTraceListDlg dlg(form.get(), TRUE);
    ui.OnDialog(DBID_FIBUKONTO, [this](CDialog& d) {
        ui.Type(d, IDC_NR, "2750");
        ui.Type(d, IDC_BEZEICHNUNG, "Kassa Filiale");
        ui.PressCancel(d);
    });
    ui.OnDialog(DBID_FIBUKONTO, [this](CDialog& d) {
        ui.Type(d, IDC_BEZEICHNUNG, "Kassa Wien");
        ui.PressCancel(d);
    });
    std::vector<std::string> rows;
    RunList(dlg, [&](CDialog& d) {
        ui.Click(d, IDC_DB_NEW);
        ui.Click(d, IDC_DB_EDIT);
        rows = Rows(d);
    });
    EXPECT_EQ(dlg.Trace(), "CanModifyList CanNewRecord EditRecordDialog CanModifyList CanEditRecord "
                           "EditRecordDialog");
    EXPECT_EQ(rows, (std::vector<std::string>{"2700\tKassa", "2800\tBank"}));
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(ListCommands, EditAsksItsHooksAndRefreshesTheRow)
{
    CTraceListDlg dlg(form.get(), TRUE);
    AnswerRecord("2810", "Bank Austria");
    std::vector<std::string> rows;
    RunList(dlg, [&](CDialog& d) {
        ui.Select(d, IDC_DB_LIST, 1);
        ui.Click(d, IDC_DB_EDIT);
        rows = Rows(d);
    });
    EXPECT_EQ(dlg.Trace(), "CanModifyList CanEditRecord EditRecordDialog OnAfterSave OnRecordEdited");
    EXPECT_EQ(rows, (std::vector<std::string>{"2700\tKassa", "2810\tBank Austria"}));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FIBUKonto WHERE Bezeichnung = 'Bank Austria'"), 1);
    EXPECT_EQ(DataCounter(), 1);
}

TEST_F(ListCommands, DeleteAsksWithNoAsDefaultAndDeletesOnlyOnYes)
{
    CTraceListDlg dlg(form.get(), TRUE);
    std::vector<std::string> afterNo;
    std::vector<std::string> afterYes;
    RunList(dlg, [&](CDialog& d) {
        ui.Select(d, IDC_DB_LIST, 0);
        ui.Click(d, IDC_DB_DELETE);  // the box is left to its default: No
        afterNo = Rows(d);
        ui.AnswerNextMessageBox(IDYES);
        ui.Click(d, IDC_DB_DELETE);
        afterYes = Rows(d);
        EXPECT_EQ(List(d).GetNextItem(-1, LVNI_SELECTED), 0);
    });
    ASSERT_GE(ui.Messages().size(), 2u);
    const MessageRecord& box = ui.Messages()[0];
    EXPECT_EQ(box.text, "Sind Sie sicher, dass Sie den Datensatz löschen wollen?");
    EXPECT_EQ(box.icon, MB_ICONQUESTION);
    EXPECT_EQ(box.defaultButton, IDNO);
    EXPECT_EQ(afterNo.size(), 2u);
    EXPECT_EQ(afterYes, (std::vector<std::string>{"2800\tBank"}));
    EXPECT_EQ(dlg.Trace(), "CanDeleteRecord GetDeleteQuestion CanDeleteRecord GetDeleteQuestion OnBeforeDelete "
                           "OnRecordDeleted");
    EXPECT_EQ(FibuCount(), 1);
    EXPECT_EQ(DataCounter(), 1);
}

// A union pays through the account: the relation refuses the delete, which
// is reported, and the row stays in the list and in the file.
TEST_F(ListCommands, ADeleteARelationRefusesReportsFailureAndKeepsTheRow)
{
    Sql("INSERT INTO Gewerkschaft (Bezeichnung, GWB, SEPAAktiv, ausgereiht, FIBUKontoNr) "
        "VALUES ('GPA', 100, 0, FALSE, " +
        std::to_string(kasse) + ")");
    ExpectFailedDelete();
    EXPECT_NE(ui.LastMessage().find("Gewerkschaft"), std::string::npos) << ui.LastMessage();
}

// Another workstation reads while the delete commits: the commit fails, the
// delete is rolled back and reported as failed, and the list keeps its row.
TEST_F(ListCommands, ADeleteWhoseCommitFailsReportsFailureAndKeepsTheRow)
{
    CDBDatabase other("Arbeitsplatz 2");
    ASSERT_TRUE(other.OpenDatabase(path, kFixturePassword, FALSE));
    ASSERT_TRUE(other.BeginTrans());
    CDBData reader(DBID_FIBUKONTO, &other);
    ASSERT_TRUE(reader.MoveFirst());

    ExpectFailedDelete();
    other.Rollback();
    reader.Close();
    other.Close();
    // The question, then why the delete failed: the lock of the other one.
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_NE(ui.Messages()[1].text.find("gesperrt"), std::string::npos) << ui.Messages()[1].text;
}

TEST_F(ListCommands, DeleteAllGoesWholeOrNotAtAll)
{
    AddFibuKonto("2900", "Sparbuch");
    {
        // The second row refuses: it is selected and every row stays.
        int refused = 0;
        struct CRefuseSecond : CTraceListDlg {
            using CTraceListDlg::CTraceListDlg;
            int n = 0;
            BOOL CanDeleteRecord() override
            {
                const BOOL bAsked = CTraceListDlg::CanDeleteRecord();
                return ++n != 2 && bAsked;
            }
        } second(form.get(), TRUE);
        second.bDeleteAll = TRUE;
        ui.AnswerNextMessageBox(IDYES);
        RunList(second, [&](CDialog& d) {
            d.SendMessage(WM_COMMAND, IDC_DB_DELETE_ALL, 0);
            EXPECT_EQ(Rows(d).size(), 3u);
            refused = List(d).GetNextItem(-1, LVNI_SELECTED);
        });
        EXPECT_EQ(refused, 1);
        EXPECT_EQ(second.Trace(), "GetDeleteAllQuestion CanDeleteRecord OnBeforeDelete CanDeleteRecord");
        EXPECT_EQ(FibuCount(), 3);
        EXPECT_EQ(DataCounter(), 0);
    }
    CTraceListDlg dlg(form.get(), TRUE);
    dlg.bDeleteAll = TRUE;
    ui.AnswerNextMessageBox(IDYES);
    RunList(dlg, [&](CDialog& d) {
        d.SendMessage(WM_COMMAND, IDC_DB_DELETE_ALL, 0);
        EXPECT_EQ(Rows(d).size(), 0u);
    });
    EXPECT_EQ(dlg.Trace(), "GetDeleteAllQuestion CanDeleteRecord OnBeforeDelete CanDeleteRecord OnBeforeDelete "
                           "CanDeleteRecord OnBeforeDelete OnAllRecordsDeleted");
    EXPECT_EQ(ui.Messages().back().text, "Sind Sie sicher, dass Sie alle Datensätze löschen wollen?");
    EXPECT_EQ(FibuCount(), 0);
    EXPECT_EQ(DataCounter(), 1);  // once for the whole command
}

TEST_F(ListCommands, DeleteAllIsNotOfferedUnlessTheDialogAllowsIt)
{
    CTraceListDlg dlg(form.get(), TRUE);
    RunList(dlg, [&](CDialog& d) { d.SendMessage(WM_COMMAND, IDC_DB_DELETE_ALL, 0); });
    EXPECT_EQ(dlg.Trace(), "");
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(FibuCount(), 2);
}

// A save the database refuses opens the record dialog again with the input;
// a Cancel there then rolls everything back.
TEST_F(ListCommands, ASaveThatFailsReopensTheRecordDialog)
{
    Sql("CREATE UNIQUE INDEX IDX_FIBUKonto_Nr ON FIBUKonto (Nr)");
    CTraceListDlg dlg(form.get(), TRUE);
    std::string shownAgain;
    AnswerRecord("2800", "Bank doppelt");
    ui.OnDialog(DBID_FIBUKONTO, [&](CDialog& d) {
        shownAgain = d.GetDlgItemText(IDC_BEZEICHNUNG);
        ui.PressCancel(d);
    });
    RunList(dlg, [&](CDialog& d) { ui.Click(d, IDC_DB_NEW); });
    EXPECT_EQ(shownAgain, "Bank doppelt");
    EXPECT_EQ(dlg.Trace(), "CanModifyList CanNewRecord EditRecordDialog EditRecordDialog");
    EXPECT_FALSE(ui.Messages().empty());  // the duplicate, reported by the save
    EXPECT_EQ(FibuCount(), 2);
    EXPECT_EQ(DataCounter(), 0);
}

// Without counter tracking nothing moves the counter; a jump made by
// another workstation is not taken as seen, so the list would reload.
TEST_F(ListCommands, TheCounterMovesOnlyWithCommitsAndTracksOnlyOwnSteps)
{
    CTraceListDlg dlg(form.get(), TRUE);
    AnswerRecord("2750", "Kassa Filiale");
    AnswerRecord("2760", "Kassa Graz");
    RunList(dlg, [&](CDialog& d) {
        ui.Click(d, IDC_DB_NEW);
        EXPECT_EQ(dlg.GetCounterSeen(), 1);
        Sql("UPDATE MultiUser SET DataCounter = DataCounter + 2");  // another workstation
        ui.Click(d, IDC_DB_NEW);
        EXPECT_EQ(DataCounter(), 4);
        EXPECT_EQ(dlg.GetCounterSeen(), 1);
    });
    CDBDlg plain(form.get(), nullptr, TRUE, FALSE, FALSE);
    AnswerRecord("2770", "Kassa Linz");
    ui.OnDialog(IDD_FIBU_LIST, [&](CDialog& d) {
        ui.Click(d, IDC_DB_NEW);
        ui.PressCancel(d);
    });
    plain.DoModalEx();
    EXPECT_EQ(FibuCount(), 5);
    EXPECT_EQ(DataCounter(), 4);
}

// Copy and paste through the record clipboard: the pasted record opens in
// the record dialog filled from the clipboard, so the user confirms it; Cut
// copies and then deletes with the usual question.
TEST_F(ListCommands, PasteOpensTheRecordDialogOnTheCopyAndCutDeletesAfterCopying)
{
    CTraceListDlg dlg(form.get(), TRUE);
    std::string pasted;
    ui.OnDialog(DBID_FIBUKONTO, [&](CDialog& d) {
        pasted = d.GetDlgItemText(IDC_NR) + "/" + d.GetDlgItemText(IDC_BEZEICHNUNG);
        EXPECT_TRUE(dlg.IsPasteMode());
        EXPECT_TRUE(dlg.IsAdding());
        ui.Type(d, IDC_NR, "2801");
        ui.PressOK(d);
    });
    ui.AnswerNextMessageBox(IDYES);
    std::vector<std::string> rows;
    BOOL cut = FALSE;
    RunList(dlg, [&](CDialog& d) {
        ui.Select(d, IDC_DB_LIST, 1);
        d.SendMessage(WM_COMMAND, ID_EDIT_COPY, 0);
        d.SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);
        ui.Select(d, IDC_DB_LIST, 0);
        cut = dlg.CutRecord();
        rows = Rows(d);
    });
    EXPECT_EQ(pasted, "2800/Bank");
    EXPECT_TRUE(cut);
    EXPECT_FALSE(dlg.IsPasteMode());
    EXPECT_EQ(rows, (std::vector<std::string>{"2800\tBank", "2801\tBank"}));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FIBUKonto WHERE Nr = '2700'"), 0);
    EXPECT_EQ(DataCounter(), 2);
}

// OK only where the dialog has an OK button; without a Cancel button,
// Cancel takes the OK path with its checks.
TEST_F(ListCommands, OkAndCancelFollowTheButtonsTheDialogHas)
{
    constexpr UINT IDD_NUR_OK = 9520;
    constexpr UINT IDD_OHNE_KNOEPFE = 9521;
    // clang-format off
    static const DialogTemplate okOnly{IDD_NUR_OK, "Nur Ok", WS_POPUP | WS_CAPTION, 0, 0, {
        {0xFFFF, "Static", "Nummer:", SS_LEFT, 0, 0, 0, 0},
        {IDC_NR, "Edit",   "",        WS_TABSTOP | WS_BORDER, 0, 0, 0, 0},
        {IDOK,   "Button", "&Ok",     BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 0, 0},
    }};
    static const DialogTemplate none{IDD_OHNE_KNOEPFE, "Ohne Knöpfe", WS_POPUP | WS_CAPTION, 0, 0, {
        {0xFFFF, "Static", "Nummer:", SS_LEFT, 0, 0, 0, 0},
        {IDC_NR, "Edit",   "",        WS_TABSTOP | WS_BORDER, 0, 0, 0, 0},
    }};
    // clang-format on
    RegisterDialogTemplates({&okOnly, &none});
    CDBData konto(DBID_FIBUKONTO, &db);
    ASSERT_TRUE(konto.SeekKey(bank));

    CDBDlg withOk(&konto, nullptr, FALSE, FALSE, FALSE);
    ui.OnDialog(IDD_NUR_OK, [&](CDialog& d) {
        ui.Type(d, IDC_NR, "");
        withOk.OnCancel();  // validates like OK: the empty number is refused
        EXPECT_FALSE(withOk.IsEnded());
        EXPECT_EQ(ui.LastMessage(), "Es muss ein Wert für 'Nummer' eingegeben werden!");
        ui.Type(d, IDC_NR, "2899");
        withOk.OnCancel();
    });
    EXPECT_EQ(withOk.DoModalEx(IDD_NUR_OK), IDOK);

    CDBDlg without(&konto, nullptr, FALSE, FALSE, FALSE);
    ui.OnDialog(IDD_OHNE_KNOEPFE, [&](CDialog& d) {
        without.OnOK();
        without.OnCancel();
        EXPECT_FALSE(without.IsEnded());
        d.EndDialog(IDABORT);
    });
    EXPECT_EQ(without.DoModalEx(IDD_OHNE_KNOEPFE), IDABORT);
}

// The unions' list shows a query: Edit finds the row's record by a filter
// on the key column; a row whose record the query does not hold is
// reported and no record dialog opens.
TEST_F(ListCommands, EditOnAQueryFindsTheRecordByItsKeyOrSaysItIsMissing)
{
    Sql("INSERT INTO Gewerkschaft (Bezeichnung, GWB, SEPAAktiv, ausgereiht) VALUES ('GBH', 100, 0, FALSE)");
    Sql("INSERT INTO Gewerkschaft (Bezeichnung, GWB, SEPAAktiv, ausgereiht) VALUES ('GPA', 100, 0, FALSE)");
    struct CUnionListDlg : CDBDlg {
        using CDBDlg::CDBDlg;
        std::vector<std::string> opened;
        BOOL EditRecordDialog() override
        {
            opened.push_back(GetListDataRecord()->FindField("Bezeichnung")->GetPlainText());
            return FALSE;
        }
    };
    CDBData unions(IDD_UNION_LIST, &db);
    CUnionListDlg dlg(&unions, nullptr, TRUE, TRUE, FALSE);
    ui.OnDialog(IDD_UNION_LIST, [&](CDialog& d) {
        ASSERT_EQ(List(d).GetItemCount(), 2);
        ui.Select(d, IDC_DB_LIST, 1);
        ui.Click(d, IDC_DB_EDIT);
        List(d).SetItemData(0, 999999);  // a key the query does not hold
        ui.Select(d, IDC_DB_LIST, 0);
        ui.Click(d, IDC_DB_EDIT);
        ui.PressCancel(d);
    });
    dlg.DoModalEx();
    EXPECT_EQ(dlg.opened, std::vector<std::string>{"GPA"});
    EXPECT_EQ(ui.LastMessage(), "Datensatz konnte nicht gefunden werden (GewerkschaftNr=999999)!");
    EXPECT_EQ(DataCounter(), 0);
}

}  // namespace
