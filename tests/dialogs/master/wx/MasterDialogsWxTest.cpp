// Every template of the master-table dialogs on the wx presenter: each list
// dialog and each record dialog with every one of its pages is shown, saved
// as a screenshot under build/screenshots, and must pass the layout checks
// of the window model and of the toolkit (no overlaps, nothing clipped).
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/MasterTemplates.h"
#include "dialogs/master/accounts/AccountTemplates.h"
#include "dialogs/master/accounts/BankKontoDlg.h"
#include "dialogs/master/accounts/GemeindeDlg.h"
#include "dialogs/master/accounts/GewerkschaftDlg.h"
#include "dialogs/master/accounts/KassaDlg.h"
#include "dialogs/master/accounts/KostenstelleDlg.h"
#include "dialogs/master/company/BetriebDlg.h"
#include "dialogs/master/company/CompanyTemplates.h"
#include "dialogs/master/company/FirmaDlg.h"
#include "dialogs/master/search/SearchDlg.h"
#include "dialogs/master/wagetypes/AutoLohnartStammDlg.h"
#include "dialogs/master/wagetypes/LohnartDlg.h"
#include "dialogs/master/wagetypes/LohnartStammDlg.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"
#include "forms/Finanzamt.h"
#include "forms/Gemeinde.h"
#include "forms/WndDBExt.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/TabCtrl.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/LiveRecords.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs the master-table dialogs modally against a freshly seeded database in a temporary folder.
// SetUp writes linked rows and keeps the employee's key. The tests then pair a dialog class with
// its form or table, mostly through InspectList, InspectNew and InspectStored. Control is
// inverted: a handler for WM_FIRSTSHOWN goes in first, the modal call blocks, and the handler
// takes the pictures and clicks the button that ends the call. Record dialogs work on a row in add
// or edit mode that is cancelled afterwards, so nothing they show is stored, and TearDown checks
// that no record is still attached to the database.
class MasterDialogsOnWx : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        // A skip in the base SetUp returns from that function only, so it has to be asked for here
        // before the database is copied and opened.
        if (IsSkipped())
            return;
        RegisterMasterTemplates();
        path = home.File("Firma.zirbo");
        // The fixture is built anew for each test, so each test works on its own copy and may
        // change rows freely.
        CopyFullSchemaDatabase(path);
        // A failed ASSERT leaves SetUp at once; the test body is then not run, but TearDown still
        // is.
        ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
        ASSERT_TRUE(db.ExecuteSQL("INSERT INTO MultiUser (DataCounter) VALUES (0)"));
        // The municipality goes in first because the establishment and the employee below store
        // its key. Field values are passed as text, so keys go through std::to_string and amounts
        // carry a decimal comma.
        const LONG gemeinde = InsertRecord(db, DBID_GEMEINDE,
                                           {{"Bezeichnung", "Wien"},
                                            {"Bundesland", "8"},
                                            {"PLZ", "1010"},
                                            {"Ort", "Wien"},
                                            {"GemeindeKennziffer", "90101"},
                                            {"GemeindeNummer", "1"}});
        const LONG betrieb = InsertRecord(
            db, DBID_BETRIEB,
            {{"Bezeichnung", "Zentrale"}, {"PLZ", "1010"}, {"Ort", "Wien"}, {"GemeindeNr", std::to_string(gemeinde)}});
        // The key is kept in a member because the wage type lines of a later test belong to this
        // employee.
        dienstnehmerNr = InsertRecord(db, DBID_DIENSTNEHMER,
                                      {{"Nr", "1"},
                                       {"Nachname", "Huber"},
                                       {"Vorname", "Anna"},
                                       {"BetriebNr", std::to_string(betrieb)},
                                       {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)},
                                       {"Monatsentgelt", "3000,00"}});
        InsertRecord(db, DBID_LOHNART,
                     {{"Nr", "100"},
                      {"Bezeichnung", "Gehalt"},
                      {"Standard", "1"},
                      {"StandardSatz", "100,00"},
                      {"Angestellter", "2"}});
        InsertRecord(db, DBID_BANKKONTO, {{"Bezeichnung", "Hausbank"}, {"KontoNr", "1234"}, {"BLZ", "11000"}});
        InsertRecord(db, DBID_KOSTENSTELLE, {{"Nr", "10"}, {"Bezeichnung", "Verwaltung"}});
        // LongValuesStandWholeInTheirFields counts on this row: it updates Firma without a WHERE
        // and then opens the first row.
        InsertRecord(db, DBID_FIRMA, {{"Bezeichnung", "Muster GmbH"}, {"Monat", "01.01.2026"}});
    }
    void TearDown() override
    {
        // Asked before Close, while records could still be attached to the open database. The
        // records of the tests are locals and are destroyed by now, so a name in this text means
        // that a dialog kept one. This also runs after a skipped SetUp, when db was not opened.
        EXPECT_EQ(RecordsLeftOn(&db), "") << "the dialogs left records of the file behind";
        db.Close();
        CWxTest::TearDown();
    }

    // The dialog's look on the screen, checked as the model placed it and
    // as the toolkit did.
    void Inspect(CWnd& dlg, const std::string& shot)
    {
        // The name comes without its extension, so that callers can append a page number to it
        // first.
        EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot(shot + ".png")));
        // The findings are joined into one text and compared with the empty one, so a failure
        // prints what was found. EXPECT lets the toolkit's check run even if the model's has
        // failed.
        EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "") << shot;
        EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "") << shot;
    }
    // Runs the dialog, inspects it and every page of its tab control, and
    // closes it with the button.
    void InspectRun(CDialog& dlg, const std::function<INT_PTR()>& run, const std::string& shot, UINT close)
    {
        // Installed before run() because the message arrives inside the modal call. Capturing the
        // dialog by reference holds since run() does not return before the dialog has ended.
        dlg.HandleMessage(WM_FIRSTSHOWN, [&, shot, close](WPARAM, LPARAM) -> LRESULT {
            // The cast gives null both when the dialog has no such control and when the control is
            // no tab; either way one picture is taken.
            auto* tab = dynamic_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_DB_TAB));
            if (!tab) {
                Inspect(dlg, shot);
            } else {
                // Pages count from 0 but pictures from 1: with the name "firma", page 0 is saved
                // as firma-1.png and page 1 as firma-2.png.
                for (int i = 0; i < tab->GetItemCount(); ++i) {
                    Wx().UserSelect(*tab, i);
                    // Lets the work queued by the page change run, so the new page is measured and
                    // not a half-built one.
                    Wx().Pump();
                    Inspect(dlg, shot + "-" + std::to_string(i + 1));
                }
            }
            // This click ends the modal loop. Without it run() would not return and the test would
            // hang.
            Wx().UserClick(*dlg.GetDlgItem(static_cast<int>(close)));
            return 0;
        });
        run();
    }
    template <class TList>
    void InspectList(WORD formId, const std::string& shot)
    {
        // Lists are opened over a form id, unlike the record dialogs below, which take a table id.
        CDBData form(formId, &db);
        // Clears the first unnamed field of the form's first relation before the dialog is built
        // on it. A form without a relation, or whose relation has no unnamed field, is shown
        // unchanged.
        if (CDBData* query = form.GetFirstFieldRelation(); query && query->GetUnnamedFieldCount() > 0)
            CTypePtr<CBool>(query, 0) = FALSE;
        TList dlg(&form, nullptr);
        InspectRun(
            dlg, [&] { return dlg.DoModalEx(); }, shot, IDOK);
    }
    // A record dialog on a new row of the table.
    template <class TDialog, class... TArgs>
    void InspectNew(WORD tableId, const std::string& shot, TArgs... args)
    {
        // The trailing arguments go on to the dialog's constructor, as the FALSE for CFirmaDlg
        // does. If the ASSERT below fails, only this helper returns; the calling test goes on with
        // its next dialog.
        CDBData record(tableId, &db);
        ASSERT_TRUE(record.Open() && record.AddNew());
        TDialog dlg(&record, nullptr, args...);
        InspectRun(
            dlg, [&] { return dlg.DoModalEx(); }, shot, IDCANCEL);
        // Drops the new row, so the table is the same for whatever is shown next.
        record.CancelUpdate();
    }

    // A record dialog on a stored row of the table (the first without a key).
    template <class TDialog, class... TArgs>
    void InspectStored(WORD tableId, LONG key, const std::string& shot, TArgs... args)
    {
        CDBData record(tableId, &db);
        // A key of 0 means the first row and so cannot name a row itself. The chain stops at the
        // first step that fails, so Edit is not called without a row.
        ASSERT_TRUE(record.Open() && (key ? record.SeekKey(key) : record.MoveFirst()) && record.Edit());
        TDialog dlg(&record, nullptr, args...);
        InspectRun(
            dlg, [&] { return dlg.DoModalEx(); }, shot, IDCANCEL);
        record.CancelUpdate();
    }

    // Members are destroyed in reverse order, so the database goes before the folder that holds
    // its file.
    CTempFolder home;
    CDBDatabase db;
    std::string path;
    LONG dienstnehmerNr = 0;
};

TEST_F(MasterDialogsOnWx, TheListDialogs)
{
    // SetUp adds no rows for KASSA, GEWERKSCHAFT and FIBUKONTO, so those lists show just what the
    // copied file brings along.
    InspectList<CLohnartDlg>(IDD_LOHNART_LISTE, "lohnarten");
    InspectList<CBetriebDlg>(IDD_BETRIEB_LISTE, "betriebe");
    InspectList<CKassaDlg>(IDD_KASSA_LISTE, "krankenkassen");
    InspectList<CGemeindeDlg>(IDD_GEMEINDE_LISTE, "gemeinden");
    InspectList<CGewerkschaftDlg>(IDD_GEWERKSCHAFT_LISTE, "gewerkschaften");
    InspectList<CBankKontoDlg>(IDD_BANKKONTO_LISTE, "bankkonten");
    InspectList<CKostenstelleDlg>(IDD_KOSTENSTELLE_LISTE, "kostenstellen");
    InspectList<CFIBUKontoDlg>(IDD_FIBUKONTO_LISTE, "fibu-konten");
}

TEST_F(MasterDialogsOnWx, TheRecordDialogsWithTheirPages)
{
    InspectNew<CLohnartStammDlg>(DBID_LOHNART, "lohnart");
    InspectNew<CFirmaDlg>(DBID_FIRMA, "firma", FALSE);
    InspectNew<CBetriebStammDlg>(DBID_BETRIEB, "betrieb");
    InspectNew<CKassaStammDlg>(DBID_KASSA, "krankenkasse");
    InspectNew<CGemeindeStammDlg>(DBID_GEMEINDE, "gemeinde");
    InspectNew<CGewerkschaftStammDlg>(DBID_GEWERKSCHAFT, "gewerkschaft");
    InspectNew<CBankKontoStammDlg>(DBID_BANKKONTO, "bankkonto");
    {
        // This table and the two below are shown by the plain CDBDlg. The block ends the dialog
        // and its record before the next ones are opened.
        CDBData record(DBID_KASSADGKONTO, &db);
        ASSERT_TRUE(record.Open() && record.AddNew());
        CDBDlg dlg(&record, nullptr, FALSE, FALSE, FALSE);
        InspectRun(
            dlg, [&] { return dlg.DoModalEx(); }, "beitragskontonummer", IDCANCEL);
        record.CancelUpdate();
    }
    for (WORD id : {DBID_KOSTENSTELLE, DBID_FIBUKONTO}) {
        CDBData record(id, &db);
        ASSERT_TRUE(record.Open() && record.AddNew());
        CDBDlg dlg(&record, nullptr, FALSE, FALSE, FALSE);
        InspectRun(
            dlg, [&] { return dlg.DoModalEx(); }, id == DBID_KOSTENSTELLE ? "kostenstelle" : "fibu-konto", IDCANCEL);
        record.CancelUpdate();
    }
}

// The fields are as wide as the font on the screen needs: a five-digit
// bank code, an eleven-character BIC and a fund's code stand whole.
TEST_F(MasterDialogsOnWx, LongValuesStandWholeInTheirFields)
{
    // The key is needed because SetUp has already stored another bank account, which the first row
    // could turn out to be.
    const LONG konto = InsertRecord(db, DBID_BANKKONTO,
                                    {{"Bezeichnung", "Raiffeisen-Landesbank Steiermark AG"},
                                     {"KontoNr", "12345678901"},
                                     {"BLZ", "38000"},
                                     {"SEPABIC", "RZSTAT2GXXX"},
                                     {"SEPAIBAN", "AT483800000012345678"},
                                     {"EDIBank", "RZSTAT2G"}});
    InspectStored<CBankKontoStammDlg>(DBID_BANKKONTO, konto, "bankkonto-werte");
    // Written by SQL before the record is opened, so the dialog reads the long values from the
    // table.
    ASSERT_TRUE(db.ExecuteSQL("UPDATE Firma SET MVKLeitzahl = '71400', FASEPABIC = 'BUNDATWWXXX'"));
    InspectStored<CFirmaDlg>(DBID_FIRMA, 0, "firma-werte", FALSE);
}

TEST_F(MasterDialogsOnWx, TheWageTypeLineDialogs)
{
    CDBData dienstnehmer(DBID_DIENSTNEHMER, &db);
    ASSERT_TRUE(dienstnehmer.Open() && dienstnehmer.SeekKey(dienstnehmerNr));
    // One class serves both templates: 159 runs with LINE_AUTOMATIK and 152 with LINE_ABRECHNUNG.
    // The number is also passed to DoModalEx, so constructor argument and template have to agree.
    for (UINT templateId : {159u, 152u}) {
        CDBData line(DBID_AUTOLOHNART, &db);
        ASSERT_TRUE(line.Open() && line.AddNew());
        // The line gets its employee before the dialog is built on it.
        CTypePtr<CKey>(&line, "DienstnehmerNr") = dienstnehmerNr;
        CLohnartCalcDlg dlg(&line, nullptr, 1, templateId == 159 ? LINE_AUTOMATIK : LINE_ABRECHNUNG);
        InspectRun(
            dlg, [&] { return dlg.DoModalEx(static_cast<int>(templateId)); },
            templateId == 159 ? "automatische-lohnart" : "lohnart-auswaehlen", IDCANCEL);
        line.CancelUpdate();
    }
}

// The search dialogs as they open, and after the clerk typed a search that
// lists longer rows: every column stays inside the list.
TEST_F(MasterDialogsOnWx, TheSearchDialogs)
{
    CSearchFinanzamtDlg finanzamt(nullptr, "wien");
    InspectRun(
        finanzamt, [&] { return finanzamt.DoModal(); }, "finanzamt-suchen", IDCANCEL);
    CSearchGemeindeKennzifferDlg gemeinde(nullptr, "eisenstadt");
    InspectRun(
        gemeinde, [&] { return gemeinde.DoModal(); }, "gemeinde-kennziffer-suchen", IDCANCEL);
    // Matched by index with the dialogs below: entry 0 is typed into the Finanzamt search, entry 1
    // into the Gemeinde search.
    const std::pair<const char*, const char*> retyped[] = {{"amt", "finanzamt-suchen-alle"},
                                                           {"wien 1100", "gemeinde-kennziffer-wien"}};
    CSearchFinanzamtDlg finanzamtAgain(nullptr, "wien");
    CSearchGemeindeKennzifferDlg gemeindeAgain(nullptr, "eisenstadt");
    CSearchDlg* dialogs[] = {&finanzamtAgain, &gemeindeAgain};
    for (size_t i = 0; i < 2; ++i) {
        CSearchDlg& dlg = *dialogs[i];
        const auto [typed, shot] = retyped[i];
        // InspectRun would take its picture before anything is typed, so these dialogs get a
        // handler of their own.
        dlg.HandleMessage(WM_FIRSTSHOWN, [&, typed, shot](WPARAM, LPARAM) -> LRESULT {
            dlg.SetDlgItemText(IDC_DB_SEARCH, typed);
            Wx().Pump();
            Inspect(dlg, shot);
            Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
            return 0;
        });
        dlg.DoModal();
    }
}

// Enter takes the row found first, as OK does: from the search edit and
// from the list. (What Enter posts runs once the handler of the first
// showing is through; the check posted after it cancels a dialog that
// Enter did not end.)
TEST_F(MasterDialogsOnWx, EnterInASearchTakesTheSelectedRow)
{
    // Returns the dialog's result; focus names the control that receives Enter, the search edit or
    // the list.
    auto enter = [&](CSearchDlg& dlg, const std::string& typed, int focus) {
        dlg.HandleMessage(WM_FIRSTSHOWN, [&, typed, focus](WPARAM, LPARAM) -> LRESULT {
            EXPECT_TRUE(Wx().UserTypeKeys(*dlg.GetDlgItem(IDC_DB_SEARCH), typed));
            // The typed search has to be worked off first, or Enter could meet the rows listed
            // before it.
            Wx().Pump();
            EXPECT_TRUE(Wx().UserTypeKeys(*dlg.GetDlgItem(focus), "\r"));
            dlg.PostMessage(WM_APP + 1);
            return 0;
        });
        // If Enter fails to end the dialog, the cancel makes DoModal return IDCANCEL, so the
        // caller's ASSERT_EQ fails instead of the test hanging.
        dlg.HandleMessage(WM_APP + 1, [&](WPARAM, LPARAM) -> LRESULT {
            if (!dlg.IsEnded())
                Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
            return 0;
        });
        return dlg.DoModal();
    };
    CSearchFinanzamtDlg finanzamt(nullptr, "");
    ASSERT_EQ(enter(finanzamt, "feldk", IDC_DB_SEARCH), IDOK);
    // The chosen row is an index into the Finanzamt table, read only after the ASSERT has shown
    // that the dialog ended with OK.
    EXPECT_STREQ(CFinanzamt().GetColumnText(static_cast<int>(finanzamt.GetChosenRow()), 0), "Finanzamt Feldkirch");
    CSearchGemeindeKennzifferDlg gemeinde(nullptr, "");
    ASSERT_EQ(enter(gemeinde, "eisenstadt 7000", IDC_DB_LIST), IDOK);
    EXPECT_EQ(CGemeinde().FormatRow(static_cast<int>(gemeinde.GetChosenRow())), "10101");
}

// The relief periods of a new business fill the information text of the
// establishment's first page; the three lines stand whole.
TEST_F(MasterDialogsOnWx, TheReliefPeriodsOfAnEstablishment)
{
    CDBData record(DBID_BETRIEB, &db);
    ASSERT_TRUE(record.Open() && record.AddNew());
    CBetriebStammDlg dlg(&record, nullptr);
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        // The fields lie on the first page and are looked up there, while the Cancel button
        // belongs to the dialog itself.
        CWnd& page = *dlg.GetPage(0);
        Wx().UserClick(*page.GetDlgItem(IDC_BETRIEB_NEUGRUENDUNG));
        Wx().UserType(*page.GetDlgItem(IDC_BETRIEB_GEGRUENDET), "15.03.2020");
        Wx().UserType(*page.GetDlgItem(IDC_BETRIEB_ERSTER_DN), "01.06.2020");
        Wx().Pump();
        // "Rahmenzeitraum:" has 15 characters, so just the heading is compared; that the whole
        // text fits is left to Inspect.
        EXPECT_EQ(page.GetDlgItemText(IDC_BETRIEB_NEUFOEG_INFO).substr(0, 15), "Rahmenzeitraum:");
        Inspect(dlg, "betrieb-neugruendung");
        Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    dlg.DoModalEx();
    record.CancelUpdate();
}

}  // namespace
