// The payroll lists, the automatic payroll selection, the payroll record,
// the notification dialogs and the change list on the wx presenter: each
// shown, saved as a screenshot under build/screenshots, and checked for
// overlapping and clipped controls as the model and the toolkit placed them.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "dialogs/payroll/kurzarbeit/COV19KurzarbeitDlg.h"
#include "dialogs/payroll/record/AbrechnungDlg.h"
#include "dialogs/payroll/record/AbrechnungStammDlg.h"
#include "dialogs/payroll/record/AenderungDlg.h"
#include "dialogs/payroll/record/NachrichtDlg.h"
#include "forms/NrSelection.h"
#include "payroll/AbrechnungCalc.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/DialogLayout.h"
#include "tests/dialogs/payroll/NumberText.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/ModelControls.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/ListFilters.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// SetUp points ZIRBO_HOME to the test's own folder, creates the application object with March 2026
// as its period, and stores one employee with one notification. The tests add what else they need,
// reach the employee through dn, and pass their dialogs to Inspect or register a handler of their
// own for closer checks. TearDown takes these steps back in reverse order, so the environment
// variable is restored after the database and the application are gone.
class RecordDialogsOnWx : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        if (IsSkipped())
            return;
        // The dialog sizes the resizable dialogs keep go to this test's folder.
        if (const char* saved = std::getenv("ZIRBO_HOME"))
            savedHome = saved;
        ::setenv("ZIRBO_HOME", home.Path().c_str(), 1);
        RegisterPayrollTemplates();
        // Created after ZIRBO_HOME has been redirected, so a look at that variable from here on
        // leads to the test's folder.
        app = std::make_unique<CQDLohnApp>();
        // The period and the boundary of closed months are both 1 March 2026, the month the tests
        // below use for their records and queries.
        app->SetCurrentPeriod(CDateTime(2026, 3, 1));
        app->SetMonthCloseBoundary(CDateTime(2026, 3, 1));
        path = home.File("Firma.zirbo");
        CopyFullSchemaDatabase(path);
        ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
        // Rows are inserted parents first, since each key returned here is written into a later
        // row: the establishment needs the municipality, the account needs the fund, and the
        // employee needs all but the fund directly.
        const LONG gemeinde = InsertRecord(db, DBID_GEMEINDE, {{"Bezeichnung", "Innsbruck"}, {"Bundesland", "7"}});
        const LONG betrieb =
            InsertRecord(db, DBID_BETRIEB, {{"Bezeichnung", "Werkstatt"}, {"GemeindeNr", S(gemeinde)}});
        const LONG kassa = InsertRecord(db, DBID_KASSA, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "1"}});
        const LONG konto = InsertRecord(db, DBID_KASSADGKONTO,
                                        {{"Bezeichnung", "ÖGK Tirol"}, {"DGKontoNr", "123456"}, {"KassaNr", S(kassa)}});
        dn = InsertRecord(db, DBID_DIENSTNEHMER,
                          {{"Nr", "1"},
                           {"Nachname", "Huber"},
                           {"Vorname", "Anna"},
                           {"BetriebNr", S(betrieb)},
                           {"GemeindeArbeitsstaetteNr", S(gemeinde)},
                           {"KassaDGKontoNr", S(konto)}});
        // The date lies in March 2026 and between the two outer dates that SetNotificationParams
        // sets, 1 December 2025 and 1 May 2026.
        InsertRecord(db, DBID_NACHRICHT,
                     {{"DienstnehmerNr", std::to_string(dn)},
                      {"Datum", "20.03.2026"},
                      {"Nachricht", "Prämie nicht vergessen"}});
    }
    void TearDown() override
    {
        // The database is closed while the application object still exists.
        db.Close();
        app.reset();
        // An empty text stands for a variable that was not set before the test, so it is removed
        // again. One that was set but empty is removed as well.
        if (savedHome.empty())
            ::unsetenv("ZIRBO_HOME");
        else
            ::setenv("ZIRBO_HOME", savedHome.c_str(), 1);
        CWxTest::TearDown();
    }

    // Shows the dialog, checks its look and closes it with the button.
    void Inspect(CDBDlg& dlg, const std::string& shot, UINT close, int templateId = -1)
    {
        // Registered ahead of DoModalEx, because that call returns only after the dialog has
        // ended, and the click at the end of this handler is what ends it.
        dlg.HandleMessage(WM_FIRSTSHOWN, [&, shot, close](WPARAM, LPARAM) -> LRESULT {
            // A failed EXPECT does not leave the handler, so the closing click is still reached
            // and the modal loop cannot hang on a layout finding.
            EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot(shot + ".png")));
            EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "") << shot;
            EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "") << shot;
            Wx().UserClick(*dlg.GetDlgItem(static_cast<int>(close)));
            return 0;
        });
        // A result of -1 means that the dialog did not run. The handler with all its checks would
        // then have been passed over, and without this line the test would pass unnoticed.
        EXPECT_NE(dlg.DoModalEx(templateId), -1) << shot;
    }
    // The parameters of a notification query: the month, no reminders of
    // cut-off dates, the employee.
    void SetNotificationParams(WORD query)
    {
        // The query is looked up among the existing records, so callers create the form that
        // brings it along first. A failed assertion leaves this helper only; the calling test goes
        // on.
        CDBData* q = FindDBData(query);
        ASSERT_NE(q, nullptr);
        CTypePtr<CSDate>(q, 0) = CDateTime(2026, 3, 1);
        CTypePtr<CBool>(q, 1) = FALSE;
        CTypePtr<CKey>(q, 2) = dn;
        // The last two dates span the time around the month in the first parameter: from three
        // months before March 2026 to two months after it.
        CTypePtr<CSDate>(q, 3) = CDateTime(2025, 12, 1);
        CTypePtr<CSDate>(q, 4) = CDateTime(2026, 5, 1);
        // Comes after all five parameters are set, so that the query runs once with the complete
        // set.
        q->Requery();
    }

    CTempFolder home;
    std::string savedHome;
    CDBDatabase db;
    std::string path;
    std::unique_ptr<CQDLohnApp> app;
    LONG dn = 0;
};

TEST_F(RecordDialogsOnWx, ThePayrollListsAndTheRecord)
{
    // One form serves the manual and the automatic payroll dialog below, so both show the list
    // with the filters set here.
    CDBData form(DBID_ABRECHNUNG_LISTE, &db);
    CDBData* list = FindDBData(DBID_VABRECHNUNG);
    ASSERT_NE(list, nullptr);
    SetPayrollListFilters(*list, CDateTime(2026, 3, 1));
    {
        CAbrechnungDlg dlg(&form, nullptr, nullptr);
        Inspect(dlg, "manuelle-abrechnung", IDOK);
    }
    {
        CNrSelection selection;
        CAutoAbrechnungDlg dlg(&form, &selection, nullptr);
        // The template number is given explicitly here, where the other dialogs leave the default
        // of -1 to DoModalEx.
        Inspect(dlg, "automatische-abrechnung", IDCANCEL, 157);
    }
    {
        CDBData record(DBID_ABRECHNUNG, &db);
        // The new record is left unsaved: it gives the dialog something to show and is dropped
        // after the dialog closes.
        ASSERT_TRUE(record.Open() && record.AddNew() && record.FilterChildren());
        CTypePtr<CSDate>(&record, "Monat") = CDateTime(2026, 3, 1);
        CAbrechnungStammDlg dlg(&record, nullptr, TRUE, nullptr);
        Inspect(dlg, "abrechnung-anzeigen", IDCANCEL);
        record.CancelUpdate();
    }
}

// A stored record whose lines carry five-digit amounts shows them whole in
// its line list, beside quantity and rate.
TEST_F(RecordDialogsOnWx, TheRecordShowsItsLinesLargeAmountsWhole)
{
    const LONG ea = InsertRecord(db, DBID_EINAUSTRITT, {{"DienstnehmerNr", S(dn)}, {"Eintritt", "01.01.2020"}});
    // Reads back what is stored for the employee, so the payroll record gets the same group,
    // establishment, municipality and account. The group was not given in SetUp and so has to come
    // from the table.
    CDaoRecordset employee(&db);
    employee.Open(dbOpenSnapshot,
                  "SELECT SVGruppe, BetriebNr, GemeindeArbeitsstaetteNr, KassaDGKontoNr FROM Dienstnehmer");
    // The index follows the order of the SELECT: 0 is the group, 1 the establishment, 2 the
    // municipality, 3 the account. It works only while the recordset is open, so the fields are
    // used before Close.
    const auto field = [&](int i) { return employee.GetFieldValue(i).AsText(); };
    const LONG nr = InsertRecord(db, DBID_ABRECHNUNG,
                                 {{"EinAustrittNr", S(ea)},
                                  {"Monat", "01.03.2026"},
                                  {"SVGruppe", field(0)},
                                  {"DienstnehmerSVGruppe", field(0)},
                                  {"BetriebNr", field(1)},
                                  {"GemeindeArbeitsstaetteNr", field(2)},
                                  {"KassaDGKontoNr", field(3)},
                                  {"Angestellter", "1"},
                                  {"SVTage", "30"},
                                  {"LStTage", "30"},
                                  {"Datum", "10.03.2026"}});
    employee.Close();
    const LONG gehalt = InsertRecord(db, DBID_LOHNART, {{"Nr", "9100"}, {"Bezeichnung", "Gehalt"}});
    const LONG stunden = InsertRecord(db, DBID_LOHNART, {{"Nr", "9105"}, {"Bezeichnung", "Mehrstunden 50%"}});
    // Amounts are written with a decimal comma and no thousands separator. The list is expected to
    // add the separator: 11021,50 must appear as 11.021,50.
    InsertRecord(db, DBID_ABRLOHNART, {{"AbrechnungNr", S(nr)}, {"LohnartNr", S(gehalt)}, {"Betrag", "11021,50"}});
    // The figures agree with each other: 12,50 times 221,440 is 2768,00.
    InsertRecord(db, DBID_ABRLOHNART,
                 {{"AbrechnungNr", S(nr)},
                  {"LohnartNr", S(stunden)},
                  {"Menge", "12,50"},
                  {"Satz", "221,440"},
                  {"Betrag", "2768,00"}});
    CDBData record(DBID_ABRECHNUNG, &db);
    ASSERT_TRUE(record.Open() && record.SeekKey(nr) && record.FilterChildren());
    CAbrechnungStammDlg dlg(&record, nullptr, TRUE, nullptr);
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        auto* list = dynamic_cast<CListCtrl*>(dlg.GetDlgItem(IDC_DB_LIST));
        std::string rows;
        // Without a list the loop does not run and the collected text stays empty, so the two
        // searches below fail with a message instead of the test crashing.
        for (int i = 0; list && i < list->GetItemCount(); ++i)
            rows += RowText(*list, i) + "\n";
        // Searches the text of all rows together, so the order of the lines does not matter. A
        // shortened amount would not match.
        EXPECT_NE(rows.find("11.021,50"), std::string::npos) << rows;
        EXPECT_NE(rows.find("2.768,00"), std::string::npos) << rows;
        EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot("abrechnung-grosse-betraege.png")));
        EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "");
        EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "");
        Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_NE(dlg.DoModalEx(), -1);
}

// Enlarged by the user, the record's list grows and every result stays in
// its frame beside its label.
TEST_F(RecordDialogsOnWx, TheRecordKeepsItsResultsInPlaceWhenEnlarged)
{
    CDBData record(DBID_ABRECHNUNG, &db);
    ASSERT_TRUE(record.Open() && record.AddNew() && record.FilterChildren());
    CTypePtr<CSDate>(&record, "Monat") = CDateTime(2026, 3, 1);
    CAbrechnungStammDlg dlg(&record, nullptr, TRUE, nullptr);
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        // Taken before the resize, as the reference for the growth check further down.
        const CRect list = dlg.GetDlgItem(IDC_DB_LIST)->GetWindowRect();
        const CRect client = dlg.GetClientRect();
        EXPECT_TRUE(Wx().UserResize(dlg, client.Width() + 30, client.Height() + 16));
        // The new size has to be worked through before the positions are read, otherwise the old
        // layout could be measured.
        Wx().Pump();
        EXPECT_GT(dlg.GetDlgItem(IDC_DB_LIST)->GetWindowRect().Height(), list.Height());
        // A result stands on the row of its label, right of it.
        const std::pair<UINT, UINT> results[] = {{IDC_ABR_NETTO_LABEL, IDC_ABR_NETTO},
                                                 {IDC_ABR_BMGL_LFD_LABEL, IDC_ABR_BMGL_LFD},
                                                 {IDC_ABR_LSTTAGE_LABEL, IDC_ABR_LSTTAGE}};
        for (const auto& [label, value] : results) {
            const CRect l = dlg.GetDlgItem(static_cast<int>(label))->GetWindowRect();
            const CRect v = dlg.GetDlgItem(static_cast<int>(value))->GetWindowRect();
            // The tops may differ by less than the height of the label. With a label 13 high at
            // 100, a value at 112 passes and one at 113 fails.
            EXPECT_LT(std::abs(l.top - v.top), l.Height()) << value;
            // Compares the left edges only; whether the two overlap is left to the layout checks
            // below.
            EXPECT_GT(v.left, l.left) << value;
        }
        EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "");
        EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "");
        EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot("abrechnung-vergroessert.png")));
        Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    dlg.DoModalEx();
    record.CancelUpdate();
}

TEST_F(RecordDialogsOnWx, TheNotificationsAndTheChangeLists)
{
    {
        CDBData form(236, &db);
        // The parameters are set anew in each block, after its own form has been created and
        // before the dialog reads the query.
        SetNotificationParams(65471);
        CNachrichtDlg dlg(&form, nullptr, TRUE);
        Inspect(dlg, "benachrichtigungen", IDOK);
    }
    {
        CDBData form(158, &db);
        SetNotificationParams(65471);
        CNachrichtDlg dlg(&form, nullptr, FALSE);
        Inspect(dlg, "benachrichtigungen-markierte", IDCANCEL);
    }
    {
        CDBData form(153, &db);
        // This dialog reads another query, which takes the same five parameters in the same order.
        SetNotificationParams(DBID_VABRNACHRICHT);
        CAbrechnungNachrichtDlg dlg(&form, nullptr, CDateTime(2026, 3, 1), TRUE);
        Inspect(dlg, "benachrichtigungen-dienstnehmer", IDOK);
    }
    {
        CDBData record(DBID_NACHRICHT, &db);
        ASSERT_TRUE(record.Open() && record.AddNew());
        CNachrichtStammDlg dlg(&record, nullptr);
        Inspect(dlg, "benachrichtigung-bearbeiten", IDCANCEL);
        record.CancelUpdate();
    }
    // Rows are separated by line breaks and fields by tabs: label, old amount, new amount,
    // difference. In the first row 3.650,00 less 3.000,00 gives 650,00, in the second 2.900,00
    // less 2.487,90 gives 412,10.
    const std::string changes = "Brutto\t3.000,00\t3.650,00\t650,00\nAuszahlungsbetrag\t2.487,90\t2.900,00\t412,10";
    // One dialog class is shown with three forms; the number of the form and the closing button
    // change from run to run.
    for (const auto& [id, shot, close] :
         {std::tuple{253, "aenderungen-anzeigen", IDOK}, std::tuple{254, "aenderungen-frage", IDCANCEL},
          std::tuple{266, "aenderungen-gruppen", IDCANCEL}}) {
        CDBData form(static_cast<WORD>(id), &db);
        // The keyword makes the name refer to the class even where something else of the same name
        // is in scope.
        class CAenderungDlg dlg(&form, nullptr, changes, "", FALSE);
        Inspect(dlg, shot, static_cast<UINT>(close));
    }
}

// The short-time work assistant with the amounts of a month that began
// short-time work on the 16th.
TEST_F(RecordDialogsOnWx, TheShortTimeWorkAssistant)
{
    // The live employee record, as the payroll record dialog positions it.
    CDBData* dienstnehmer = CDBData::GetOrCreate(DBID_DIENSTNEHMER, &db);
    ASSERT_TRUE(dienstnehmer->SeekKey(dn) && dienstnehmer->Edit());
    // The start on 16 March falls inside the month of the payroll record below, which makes it a
    // month that is only partly short-time work.
    CTypePtr<CSDate>(dienstnehmer, "COV19BeginnKurzarbeit") = CDateTime(2026, 3, 16);
    CTypePtr<CMoney>(dienstnehmer, "COV19BMGLSVVorKurzarbeit") = 600000;
    CTypePtr<CMoney>(dienstnehmer, "COV19BMGLBVVorKurzarbeit") = 650000;
    CTypePtr<CMoney>(dienstnehmer, "COV19BruttoBasisVorKurzarbeit") = 1074000;
    CDBData record(DBID_ABRECHNUNG, &db);
    ASSERT_TRUE(record.Open() && record.AddNew());
    CTypePtr<CSDate>(&record, "Monat") = CDateTime(2026, 3, 1);
    CTypePtr<CKey>(&record, "SVTage") = 30;
    CTypePtr<CKey>(&record, "Lehrling") = 0;
    CTypePtr<CMoney>(&record, "Brutto") = 300000;
    // The dialog gets pointers to this calculation and to the record, so both are filled before it
    // opens and must live as long as it does.
    CAbrechnungCalc calc(ABRMODUS_ABRECHNUNG_DLG);
    calc.SummeCOV19Garantie = 300000;
    CDBData form(IDD_COV19_KURZARBEIT, &db);
    CCOV19KurzarbeitDlg dlg(&form, nullptr, &record, &calc);
    Inspect(dlg, "covid-kua-assistent", IDCANCEL);
    // The dialog object outlives its window, so the result can still be read after the cancel. The
    // expected figure belongs to the amounts and dates set above.
    EXPECT_EQ(dlg.ErgebnisUnterstuetzung, 118444);
    record.CancelUpdate();
    // The employee record came from GetOrCreate, so its edit is cancelled first and it is then
    // handed back with Release. The pointer must not be used after that.
    dienstnehmer->CancelUpdate();
    CDBData::Release(dienstnehmer);
}

}  // namespace
