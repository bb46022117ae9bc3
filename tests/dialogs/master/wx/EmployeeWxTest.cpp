// The employee dialogs on the real toolkit: the list, the record dialog with
// each of its pages, the cost-centre share, the references to choose from,
// the dependant with its family-bonus page and the family-bonus period, the
// employment period with each of its pages and as one page for casual workers, each
// saved as a screenshot under build/screenshots; no two visible
// controls overlap and none is cut off, as the model placed them and as the
// toolkit did.
#include "tests/dialogs/master/EmployeeFixture.h"
#include "tests/support/DialogLayoutCheck.h"

#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/DienstnehmerDlg.h"
#include "dialogs/master/employee/DienstnehmerStammDlg.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/KoStAnteilStammDlg.h"
#include "dialogs/master/employee/MeldungReferenzDlg.h"
#include "dialogs/master/employment/AngehoerigerDlg.h"
#include "dialogs/master/employment/EinAustrittStammDlg.h"
#include "dialogs/master/employment/EmploymentIds.h"
#include "dialogs/master/employment/StornoAvisoAnAbmeldungDlg.h"
#include "forms/DBPageDlg.h"
#include "forms/NrSelection.h"
#include "forms/WndDBExt.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/TabCtrl.h"
#include "platform/wx/WxHost.h"
#include "tests/support/WxTest.h"
#include "tests/support/ListFilters.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

// Creates the folder if needed; an existing one is no error. The name must bring its own
// extension, and a picture of the same name has the same path.
std::string Screenshot(const std::string& name)
{
    std::filesystem::path shots = std::filesystem::path(ZIRBO_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    return (shots / name).string();
}

// No faults give "", so comparing the result with "" is the whole check, and a failure prints one
// fault per line.
std::string Joined(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& fault : faults)
        text += fault + "\n";
    return text;
}

// The employee fixture's file and application, with the dialogs shown on
// the toolkit.
class EmployeeWx : public EmployeeTest {
protected:
    // Runs once before the first test of the suite. The result is kept in a static because each
    // test gets a fresh fixture object.
    static void SetUpTestSuite() { s_ready = StartToolkitForTests(); }
    void SetUp() override
    {
        // The base fixture is set up even if the test is skipped below, since TearDown runs in
        // that case too and calls the base class's part.
        EmployeeTest::SetUp();
        if (!s_ready)
            GTEST_SKIP() << "kein Bildschirm (DISPLAY) für die Oberfläche";
        // The queue is one object shared by the whole process, so it is reset before the new host
        // takes over.
        CMessageQueue::Get().Reset();
        host = std::make_unique<CWxHost>();
        SetHost(host.get());
    }
    void TearDown() override
    {
        // A skipped test has no host. Otherwise the base fixture's host is put back first, so that
        // the current host does not point to a destroyed object.
        if (host) {
            SetHost(&ui.Host());
            host.reset();
        }
        EmployeeTest::TearDown();
    }
    // A fresh driver for each call, bound to the current host. It dereferences host, so it may be
    // used only after SetUp ran through without a skip.
    CWxDriver Wx() { return CWxDriver(*host); }
    // Pumps first so that pending events are handled before the picture is taken and the widgets
    // are measured. The EXPECTs let the caller go on to close its dialog even after a fault.
    void Inspect(CWnd& dlg, const std::string& shot)
    {
        Wx().Pump();
        EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot(shot)));
        EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "") << shot;
        EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "") << shot;
    }

    static inline bool s_ready = false;
    std::unique_ptr<CWxHost> host;
};

TEST_F(EmployeeWx, TheListAndTheRecordDialogWithEachPage)
{
    // Values are given as text in the Austrian form, with a decimal comma and day.month.year.
    const LONG key = AddEmployee({{"Nr", "1"},
                                  {"Nachname", "Huber"},
                                  {"Vorname", "Anna"},
                                  {"Geburtsdatum", "01.02.1980"},
                                  {"Strasse", "Hauptstraße"},
                                  {"Hausnummer", "5"},
                                  {"PLZ", "8010"},
                                  {"Ort", "Graz"},
                                  {"Staat", "1"},
                                  {"Monatsteiler", "173,00"},
                                  {"Monatsentgelt", "2500,00"},
                                  {"Stundenentgelt", "14,45"},
                                  {"AbfMonatsentgelt", "2500,00"},
                                  {"AbfSonderzahlung", "416,67"},
                                  {"AbfMonatsentgeltSchnitt", "2916,67"},
                                  {"AbfBerechtigtAb", "01.01.2023"},
                                  // a five-digit bank code and eleven-character BICs stand whole
                                  {"BLZ", "38000"},
                                  {"KontoNr", "12345678901"},
                                  {"SEPABIC", "RZSTAT2GXXX"},
                                  {"SwiftCode", "DEUTDEFFXXX"}});
    AddPeriod(key, "01.01.2020", "");
    // A second employee for the list; the record dialog further down seeks the first one by its
    // key.
    AddEmployee({{"Nr", "2"}, {"Nachname", "Berger"}, {"Vorname", "Hans"}, {"Geburtsdatum", "03.04.1975"}});
    // An insurer account and a child for the social-insurance, tax and
    // dependants pages.
    const LONG kassa = InsertRecord(db, 209, {{"Bezeichnung", "ÖGK Steiermark"}, {"KassaTyp", "0"}});
    // The account refers to the insurer by key, so the insurer is inserted first.
    const LONG konto = InsertRecord(
        db, 256, {{"Bezeichnung", "Dienstgeberkonto"}, {"DGKontoNr", "7654321"}, {"KassaNr", std::to_string(kassa)}});
    InsertRecord(db, 154,
                 {{"DienstnehmerNr", std::to_string(key)},
                  {"Nachname", "Huber"},
                  {"Vorname", "Lena"},
                  {"Grad", "1"},
                  {"Geburtsdatum", "12.04.2015"}});
    // Written afterwards by UPDATE, because the employee was added before the account existed and
    // its key was known.
    Sql("UPDATE Dienstnehmer SET KassaDGKontoNr = " + std::to_string(konto) +
        ", Angestellter = 1, LStTyp = 0, "
        "Absetzbetrag = 2 WHERE DienstnehmerNr = " +
        std::to_string(key));
    // An establishment and a municipality with the long names of real ones,
    // and automatic wage lines with five-digit amounts: the combo boxes and
    // the list's columns show them whole.
    const LONG wien = InsertRecord(db, 197, {{"Bezeichnung", "Magistrat der Stadt Wien"}, {"Bundesland", "8"}});
    const LONG werkstatt =
        InsertRecord(db, 163, {{"Bezeichnung", "Werkstatt Favoriten"}, {"GemeindeNr", std::to_string(wien)}});
    // Replaces the employee's establishment and place of work with the rows just inserted, whose
    // keys exist only now.
    Sql("UPDATE Dienstnehmer SET BetriebNr = " + std::to_string(werkstatt) +
        ", GemeindeArbeitsstaetteNr = " + std::to_string(wien) + " WHERE DienstnehmerNr = " + std::to_string(key));
    // The wage types come before the lines that refer to them by key.
    const LONG gehalt = InsertRecord(db, 229, {{"Nr", "9100"}, {"Bezeichnung", "Gehalt"}});
    const LONG zuschlag =
        InsertRecord(db, 229, {{"Nr", "9215"}, {"Bezeichnung", "Überstundenzuschlag 50 % steuerfrei"}});
    InsertRecord(db, 159,
                 {{"DienstnehmerNr", std::to_string(key)},
                  {"LohnartNr", std::to_string(gehalt)},
                  {"Betrag", "11021,50"},
                  {"Jaenner", "J"}});
    // The figures agree with each other: 12,50 times 221,44 is 2768,00. The line before has an
    // amount but no quantity or rate, so both kinds of row stand in the list.
    InsertRecord(db, 159,
                 {{"DienstnehmerNr", std::to_string(key)},
                  {"LohnartNr", std::to_string(zuschlag)},
                  {"Menge", "12,50"},
                  {"Satz", "221,44"},
                  {"Betrag", "2768,00"},
                  {"Jaenner", "J"}});

    CDBData& form = *FindDBData(DBID_DIENSTNEHMER_STAMM);
    // The filters are set before the dialog is built on the form.
    ASSERT_TRUE(SetEmployeeListFilters(form));
    CDienstnehmerDlg list(&form, nullptr);
    // The handler runs within DoModalEx below and closes the list itself. Without the click the
    // modal loop would wait for a user.
    list.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        Inspect(list, "dienstnehmer-liste.png");
        Wx().UserClick(*list.GetDlgItem(IDOK));
        return 0;
    });
    list.DoModalEx();

    employee = std::make_unique<CDBData>(170, &db);
    // The order counts: the record is first placed on the employee, then its child tables are
    // narrowed to that employee, and then editing begins.
    ASSERT_TRUE(employee->SeekKey(key));
    ASSERT_TRUE(employee->FilterChildren());
    ASSERT_TRUE(employee->Edit());
    CDienstnehmerStammDlg record(employee.get(), nullptr, FALSE);
    record.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        // The cast yields null if the control is no tab control, and the dereference relies on it
        // being one.
        auto& tab = *dynamic_cast<CTabCtrl*>(record.GetDlgItem(IDC_DB_TAB));
        for (int i = 0; i < record.GetPageCount(); ++i) {
            // The index serves both as tab position and as page number. The tab is switched
            // through the toolkit, and the check of GetActivePage shows that the dialog's model
            // followed.
            Wx().UserSelect(tab, i);
            Wx().Pump();
            EXPECT_EQ(record.GetActivePage(), i);
            // The picture is named after the page's dialog id, not its position, so a changed page
            // order does not mix up the names.
            Inspect(record, "dienstnehmer-seite-" + std::to_string(record.GetPage(i)->GetDlgID()) + ".png");
        }
        Wx().UserClick(*record.GetDlgItem(IDCANCEL));
        return 0;
    });
    // IDCANCEL proves that the dialog ended through the handler's click and not because it failed
    // to open.
    EXPECT_EQ(record.DoModalEx(), IDCANCEL);
}

TEST_F(EmployeeWx, TheShareAndTheReferenceDialogs)
{
    const LONG key = AddEmployee({{"Nr", "1"}, {"Nachname", "Huber"}});
    InsertRecord(db, 217, {{"Nr", "100"}, {"Bezeichnung", "Verwaltung"}});
    CDBData share(215, &db);
    // The dialog edits a record that has been begun but not stored. After the cancel, CancelUpdate
    // drops it.
    ASSERT_TRUE(share.AddNew());
    CKoStAnteilStammDlg shareDlg(&share, nullptr);
    shareDlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        Inspect(shareDlg, "kostenstellen-anteil.png");
        Wx().UserClick(*shareDlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_EQ(shareDlg.DoModalEx(), IDCANCEL);
    share.CancelUpdate();

    // Two rows of the same type and time that differ in their reference, so the list has a real
    // choice to show.
    for (const char* referenz : {"2024-0001-VS", "2024-0002-VS"})
        InsertRecord(db, 334,
                     {{"DienstnehmerNr", std::to_string(key)},
                      {"Typ", "VS"},
                      {"Zeitpunkt", "01.03.2024"},
                      {"Referenz", referenz}});
    // The references of the employee's insurance-number requests, as the
    // page "Sonstiges" filters them.
    CDBData& form = *FindDBData(DBID_MELDUNGREFERENZ_AUSWAHL);
    // The rows to choose from belong to the lookup record of the form's first field, so the filter
    // is put there, before the dialog opens.
    ASSERT_TRUE(form.GetField(0)->GetLookupRecord()->SetFilter("DienstnehmerNr = " + std::to_string(key) +
                                                               " AND Typ = 'VS'"));
    // Declared before the dialog that gets its address, so it outlives it. The dialog is
    // cancelled, and the test reads nothing from it.
    CNrSelection selection;
    CMeldungReferenzDlg references(&form, &selection, nullptr);
    references.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        Inspect(references, "meldung-referenzen.png");
        Wx().UserClick(*references.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_EQ(references.DoModalEx(), IDCANCEL);
}

TEST_F(EmployeeWx, TheDependantAndItsFamilyBonusDialogs)
{
    const LONG key = AddEmployee({{"Nr", "1"}, {"Nachname", "Huber"}});
    // The child carries the employee's key, and the bonus periods below carry the child's, so the
    // three levels are built from the top down.
    const LONG child = InsertRecord(db, 154,
                                    {{"DienstnehmerNr", std::to_string(key)},
                                     {"Nachname", "Huber"},
                                     {"Vorname", "Lena"},
                                     {"Grad", "1"},
                                     {"Geburtsdatum", "12.04.2015"}});
    // One closed period from 2019 to 2022 and an open one that follows it without a gap from 2023.
    for (const auto& [ab, bis] : {std::pair{"01.01.2019", "31.12.2022"}, std::pair{"01.01.2023", ""}}) {
        TRecordValues values = {{"AngehoerigerNr", std::to_string(child)},
                                {"AenderungAb", ab},
                                {"Bonustyp", "1"},
                                {"Wohnsitzstaat", "1"},
                                {"Unterhaltspflicht", "J"},
                                {"FamilienbeihilfeBezieher", "J"},
                                {"ZuschussKB", "N"}};
        // Tests the first character, not the pointer, which is not null even for "". For the open
        // period the end date is left out of the values altogether.
        if (*bis)
            values.push_back({"AenderungBis", bis});
        InsertRecord(db, 405, values);
    }
    CDBData dependant(154, &db);
    ASSERT_TRUE(dependant.SeekKey(child));
    // Narrows the child tables to this dependant, so that its two bonus periods are there when the
    // dialog is shown.
    ASSERT_TRUE(dependant.FilterChildren());
    ASSERT_TRUE(dependant.Edit());
    CAngehoerigerStammDlg dependantDlg(&dependant, nullptr, key);
    dependantDlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        Inspect(dependantDlg, "angehoeriger.png");
        Wx().UserClick(*dependantDlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_EQ(dependantDlg.DoModalEx(), IDCANCEL);
    // Ends the edit on the dependant before the next part begins a new bonus record.
    dependant.CancelUpdate();

    CDBData bonus(405, &db);
    ASSERT_TRUE(bonus.AddNew());
    // The new period is still empty; the dependant it is for reaches the dialog as an argument
    // instead of being written into the record here.
    CFamilienbonusDlg bonusDlg(&bonus, nullptr, child);
    bonusDlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        Inspect(bonusDlg, "familienbonus.png");
        Wx().UserClick(*bonusDlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_EQ(bonusDlg.DoModalEx(), IDCANCEL);
    bonus.CancelUpdate();
}

// Keys typed into an empty edit of a new dependant and of a new family-bonus
// period arrive in their order, also the first one.
TEST_F(EmployeeWx, KeysTypedIntoAnEmptyEditArriveInTheirOrder)
{
    const LONG key = AddEmployee({{"Nr", "1"}, {"Nachname", "Huber"}});
    CDBData dependant(154, &db);
    ASSERT_TRUE(dependant.AddNew());
    // A new record has no employee yet, so the key is entered by hand, as well as being passed to
    // the dialog.
    CTypePtr<CKey>(&dependant, "DienstnehmerNr") = key;
    CAngehoerigerStammDlg dependantDlg(&dependant, nullptr, key);
    // Filled inside the modal loop and compared after it. If the handler did not run, the list
    // stays empty and the comparison fails.
    std::vector<std::string> shown;
    dependantDlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        Wx().Pump();
        // The second edit is typed into right after the first, so the change of keyboard focus
        // between them is covered as well.
        for (UINT id : {IDC_ANG_NACHNAME, IDC_ANG_VORNAME}) {
            CWnd& edit = *dependantDlg.GetDlgItem(id);
            EXPECT_TRUE(Wx().UserTypeKeys(edit, "Lena")) << id;
            // Joins what the widget shows with what the model holds. A first key that came late
            // would give something like "enaL|enaL", and text that did not reach the model would
            // differ after the bar.
            shown.push_back(Wx().WidgetText(edit) + "|" + edit.GetWindowText());
        }
        Wx().UserClick(*dependantDlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    dependantDlg.DoModalEx();
    dependant.CancelUpdate();
    EXPECT_EQ(shown, (std::vector<std::string>{"Lena|Lena", "Lena|Lena"}));

    CDBData bonus(405, &db);
    ASSERT_TRUE(bonus.AddNew());
    // EMPTY_LONG stands in place of a dependant's key: the test types into the date edits and
    // stores nothing.
    CFamilienbonusDlg bonusDlg(&bonus, nullptr, EMPTY_LONG);
    // The list is used again; the names from the first dialog would otherwise stand before the
    // dates.
    shown.clear();
    bonusDlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        Wx().Pump();
        for (UINT id : {IDC_FB_AB, IDC_FB_BIS}) {
            CWnd& edit = *bonusDlg.GetDlgItem(id);
            // Typed as a complete date with its dots, so the text is expected back unchanged from
            // both widget and model.
            EXPECT_TRUE(Wx().UserTypeKeys(edit, "01.03.2024")) << id;
            shown.push_back(Wx().WidgetText(edit) + "|" + edit.GetWindowText());
        }
        Wx().UserClick(*bonusDlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    bonusDlg.DoModalEx();
    bonus.CancelUpdate();
    EXPECT_EQ(shown, (std::vector<std::string>{"01.03.2024|01.03.2024", "01.03.2024|01.03.2024"}));
}

TEST_F(EmployeeWx, TheEmploymentPeriodWithEachPageAndForCasualWorkers)
{
    const LONG key = AddEmployee({{"Nr", "1"}, {"Nachname", "Huber"}});
    const LONG nr =
        InsertRecord(db, 184, {{"DienstnehmerNr", std::to_string(key)}, {"Eintritt", "01.01.2024"}, {"Gesetz", "1"}});
    // Both passes open the same stored period, each through its own record object. Cancelling the
    // dialog and the update leaves the row as it was for the second pass.
    for (const BOOL bCasual : {FALSE, TRUE}) {
        CDBData period(184, &db);
        ASSERT_TRUE(period.SeekKey(nr));
        ASSERT_TRUE(period.Edit());
        CEinAustrittStammDlg dlg(&period, nullptr, 0, bCasual, CDateTime(1980, 1, 1), CDateTime(2024, 1, 1),
                                 CDateTime());
        dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
            // The casual form has a template of its own and is inspected as a single page; the
            // regular one is walked through tab by tab.
            if (bCasual) {
                Inspect(dlg, "einaustritt-fallweise.png");
            } else {
                auto& tab = *dynamic_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_DB_TAB));
                for (int i = 0; i < dlg.GetPageCount(); ++i) {
                    Wx().UserSelect(tab, i);
                    Wx().Pump();
                    Inspect(dlg, "einaustritt-seite-" + std::to_string(dlg.GetPage(i)->GetDlgID()) + ".png");
                }
            }
            Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
            return 0;
        });
        // The argument chooses the template: the casual one by its id, or -1 for the dialog's own.
        // It has to agree with bCasual, which the constructor received.
        EXPECT_EQ(dlg.DoModalEx(bCasual ? IDD_EINAUSTRITT_FALLWEISE : -1), IDCANCEL);
        period.CancelUpdate();
    }
}

TEST_F(EmployeeWx, TheCancellationOfAMinimumDataRegistration)
{
    const LONG key = AddEmployee({{"Nr", "1"}, {"Nachname", "Huber"}, {"Dienstverh", "32"}});
    CDBData storno(DBID_STORNOAVISOANABMELDUNG, &db);
    ASSERT_TRUE(storno.AddNew());
    // Fills the begun record in memory with a two-day cancellation. It is not stored, and
    // CancelUpdate drops it at the end.
    FillRecord(&storno,
               {{"DienstnehmerNr", std::to_string(key)}, {"StornoVon", "10.03.2024"}, {"StornoBis", "11.03.2024"}});
    CStornoAvisoAnAbmeldungDlg dlg(&storno, nullptr, CDateTime(1980, 1, 1), CDateTime(), CDateTime());
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        Inspect(dlg, "storno-mindestangaben.png");
        Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_EQ(dlg.DoModalEx(), IDCANCEL);
    storno.CancelUpdate();
}

// The "*" buttons beside the establishment, the municipality and the paying
// account open the record dialogs of their tables on the screen, which fit
// it; cancelled, nothing is added.
TEST_F(EmployeeWx, TheStarButtonsOpenTheRecordDialogsOfTheirTables)
{
    const LONG key = AddEmployee({{"Nr", "1"}, {"Nachname", "Huber"}, {"Vorname", "Anna"}});
    employee = std::make_unique<CDBData>(170, &db);
    ASSERT_TRUE(employee->SeekKey(key) && employee->FilterChildren() && employee->Edit());
    CDienstnehmerStammDlg record(employee.get(), nullptr, FALSE);
    // Collects the window titles in the order the dialogs opened; the comparison at the end checks
    // number, order and titles at once.
    std::vector<std::string> opened;
    // Runs inside the loop of the dialog the button opened.
    record.HandleMessage(WM_APP + 2, [&](WPARAM, LPARAM) -> LRESULT {
        // The topmost modal dialog is the one the button opened. If none stands above the record
        // dialog, the handler returns without noting anything, and the final comparison of the
        // titles fails.
        CDialog* shown = CMessageQueue::Get().GetTopModal();
        if (!shown || shown == &record)
            return 0;
        opened.push_back(shown->GetWindowText());
        // The title was added just before, so the pictures are numbered from stern-1.png to
        // stern-3.png.
        Inspect(*shown, "stern-" + std::to_string(opened.size()) + ".png");
        // Ends the inner modal loop, and with it the click on the star button that is still
        // waiting in the outer handler.
        Wx().UserClick(*shown->GetDlgItem(IDCANCEL));
        return 0;
    });
    record.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        auto& tab = *dynamic_cast<CTabCtrl*>(record.GetDlgItem(IDC_DB_TAB));
        for (CWnd* star : {record.GetDlgItem(IDC_DN_BETRIEB_EDIT), record.GetDlgItem(IDC_DN_GEMEINDE_EDIT)}) {
            // Posted before the click, because the click does not return until the opened dialog
            // is closed. The message waits in the queue and is handled by that dialog's loop;
            // posted afterwards it would come too late to close it.
            record.PostMessage(WM_APP + 2);
            Wx().UserClick(*star);
        }
        // The bank page is looked for by its dialog id, so its place among the tabs does not
        // matter.
        for (int i = 0; i < record.GetPageCount(); ++i)
            if (record.GetPage(i)->GetDlgID() == IDD_DN_BANK)
                Wx().UserSelect(tab, i);
        // Pumped before the message is posted, not after: a pump in between could deliver the
        // message while no dialog is open yet, and nothing would then close the one the button
        // opens.
        Wx().Pump();
        record.PostMessage(WM_APP + 2);
        // This button is fetched from the active page, which the selection above made the bank
        // page. The two earlier ones are found through the record dialog itself.
        Wx().UserClick(*record.GetPage(record.GetActivePage())->GetDlgItem(IDC_DN_BANKKONTO_EDIT));
        Wx().UserClick(*record.GetDlgItem(IDCANCEL));
        return 0;
    });
    EXPECT_EQ(record.DoModalEx(), IDCANCEL);
    EXPECT_EQ(opened, (std::vector<std::string>{"Betrieb bearbeiten", "Gemeinde bearbeiten", "Bankkonten bearbeiten"}));
}

// A new employment period, opened over the dialog the user was typing in,
// takes the keyboard on "Beschäftigt ab" of the registration page: what the
// user types next lands there.
TEST_F(EmployeeWx, ANewPeriodTakesTheTypedEntryDate)
{
    const LONG key = AddEmployee({{"Nr", "1"}, {"Nachname", "Huber"}});
    CDBData dependant(154, &db);
    ASSERT_TRUE(dependant.AddNew());
    CTypePtr<CKey>(&dependant, "DienstnehmerNr") = key;
    CAngehoerigerStammDlg owner(&dependant, nullptr, key);
    CDBData period(184, &db);
    ASSERT_TRUE(period.AddNew());
    CTypePtr<CKey>(&period, "DienstnehmerNr") = key;
    // Built with the owner as parent and the entry date as the control to start on, but shown only
    // from the owner's timer handler.
    CEinAustrittStammDlg dlg(&period, &owner, IDC_EA_EINTRITT, FALSE, CDateTime(1980, 1, 1), CDateTime(), CDateTime());
    std::string typed;
    // The user types into the owner, which then opens the period; once it is
    // on screen the user types on.
    owner.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        // The work is put off to a timer, so the handler of the first showing returns and the loop
        // runs on for 300 ms before anything is typed.
        owner.SetTimer(1, 300);
        return 0;
    });
    owner.HandleMessage(WM_TIMER, [&](WPARAM, LPARAM) -> LRESULT {
        // Stopped first, because the timer would fire again while the inner modal loop runs and
        // would open the same dialog a second time.
        owner.KillTimer(1);
        // Puts the keyboard into the owner's edit, so that the new dialog really has to take it
        // away from another window.
        EXPECT_TRUE(Wx().UserClickAndTypeKeys(*owner.GetDlgItem(IDC_ANG_NACHNAME), "Huber"));
        // Blocks until the period dialog is closed by its own timer handler. The owner can be
        // cancelled only after that.
        dlg.DoModalEx();
        Wx().UserClick(*owner.GetDlgItem(IDCANCEL));
        return 0;
    });
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        dlg.SetTimer(2, 300);
        return 0;
    });
    dlg.HandleMessage(WM_TIMER, [&](WPARAM, LPARAM) -> LRESULT {
        // One shot is enough here too: the pumping below could otherwise deliver the timer again
        // and start this handler inside itself.
        dlg.KillTimer(2);
        CWnd& entry = *dlg.GetPage(0)->GetDlgItem(IDC_EA_EINTRITT);
        // As a user waits until the dialog stands in front: on a busy
        // machine the toolkit may show it a moment after it opened.
        for (int i = 0; i < 100 && !Wx().WidgetActive(entry); ++i) {
            // At most 100 turns of 50 ms, about five seconds. If the edit does not become active
            // in that time, the test types anyway and the comparison at the end shows the failure.
            Wx().Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Names no control, so the keys go wherever the keyboard is. A click into the edit would
        // set the focus itself and prove nothing about the dialog.
        Wx().UserTypeKeysOn("01.03.2026");
        // Typed stays empty if this handler did not run, so the comparison at the end also notices
        // a period dialog that did not open.
        typed = Wx().WidgetText(entry) + "|" + entry.GetWindowText();
        Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    owner.DoModalEx();
    period.CancelUpdate();
    dependant.CancelUpdate();
    EXPECT_EQ(typed, "01.03.2026|01.03.2026");
}

// The first key typed into an edit right after a click put the keyboard
// there arrives first, also while the machine is busy: fifty rounds of
// clicking into the two name fields of a dependant, in turn, and typing at
// once, with two busy threads beside the test.
TEST_F(EmployeeWx, KeysTypedRightAfterAClickArriveInTheirOrderUnderLoad)
{
    const LONG key = AddEmployee({{"Nr", "1"}, {"Nachname", "Huber"}});
    CDBData dependant(154, &db);
    ASSERT_TRUE(dependant.AddNew());
    CTypePtr<CKey>(&dependant, "DienstnehmerNr") = key;
    CAngehoerigerStammDlg dlg(&dependant, nullptr, key);
    // Atomic because the two threads read it while the test's thread writes it. Declared before
    // the threads, which hold a reference to it.
    std::atomic<bool> busy{true};
    std::vector<std::thread> load;
    for (int i = 0; i < 2; ++i)
        load.emplace_back([&busy] {
            // Volatile keeps the compiler from dropping the pointless arithmetic; the unsigned
            // overflow wraps around and is harmless.
            volatile unsigned long n = 0;
            while (busy)
                n = n * 31 + 7;
        });
    // Holds just the rounds that went wrong, each with its number, so one bad round does not end
    // the run and a failure lists them together.
    std::vector<std::string> wrong;
    dlg.HandleMessage(WM_FIRSTSHOWN, [&](WPARAM, LPARAM) -> LRESULT {
        dlg.SetTimer(1, 200);
        return 0;
    });
    dlg.HandleMessage(WM_TIMER, [&](WPARAM, LPARAM) -> LRESULT {
        dlg.KillTimer(1);
        // 25 rounds over two edits make the fifty clicks. The two names differ, so keys that land
        // in the wrong field are noticed.
        for (int round = 0; round < 25; ++round) {
            for (const auto& [id, text] :
                 {std::pair<UINT, const char*>{IDC_ANG_NACHNAME, "Lena"}, {IDC_ANG_VORNAME, "Maria"}}) {
                CWnd& edit = *dlg.GetDlgItem(id);
                // Emptied beforehand, since the same name was typed here in the round before and
                // could otherwise pass for the new input.
                edit.SetWindowText("");
                EXPECT_TRUE(Wx().UserClickAndTypeKeys(edit, text));
                const std::string shown = Wx().WidgetText(edit) + "|" + edit.GetWindowText();
                // Widget and model must both hold the exact text; with "Lena" the expected value
                // is "Lena|Lena".
                if (shown != std::string(text) + "|" + text)
                    wrong.push_back(std::to_string(round) + ": " + shown);
            }
        }
        Wx().UserClick(*dlg.GetDlgItem(IDCANCEL));
        return 0;
    });
    dlg.DoModalEx();
    // Must come before the joins, which would otherwise wait forever. No ASSERT may stand between
    // the start of the threads and here: leaving early would destroy running threads, and that
    // ends the whole program.
    busy = false;
    for (std::thread& t : load)
        t.join();
    dependant.CancelUpdate();
    EXPECT_EQ(Joined(wrong), "");
}

}  // namespace
