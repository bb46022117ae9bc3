// The retro-calculation list, the choice of its first month and the pay
// distribution on the wx presenter: each shown with rows, saved as a
// screenshot under build/screenshots, and checked for overlapping and
// clipped controls as the model and the toolkit placed them.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "dialogs/payroll/retro/AufrollungDlg.h"
#include "dialogs/payroll/retro/EntgeltVerteilungDlg.h"
#include "forms/WndDBExt.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/ListCtrl.h"
#include "tests/dialogs/payroll/NumberText.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/SchemaFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WxTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The pay distribution's own opening calculates the record; here the
// template is shown on the record's lines as they stand.
class CVerteilungAnsicht : public CEntgeltVerteilung {
public:
    using CEntgeltVerteilung::CEntgeltVerteilung;
    // Goes straight to CDBDlg::InitDialog and passes over the opening of CEntgeltVerteilung.
    // Calling the direct base class here would bring the calculation back. The title is fixed text
    // and not taken from the record.
    BOOL InitDialog() override
    {
        SetWindowText("Entgelt verteilen (April 2026) - [1 Huber Anna]");
        return CDBDlg::InitDialog();
    }
};

// SetUp prepares an employee with payroll records for February to April 2026, with April as the
// current period. The earlier months consist of pairs, an original and its retro-calculation,
// linked by key. The tests query these rows or open a new record, and Inspect runs the dialog. As
// in a stack, TearDown closes the database first, then drops the application and restores
// ZIRBO_HOME last.
class RetroDialogsOnWx : public CWxTest {
protected:
    void SetUp() override
    {
        CWxTest::SetUp();
        if (IsSkipped())
            return;
        // The old value is kept before it is overwritten, so that TearDown can put it back.
        if (const char* saved = std::getenv("ZIRBO_HOME"))
            savedHome = saved;
        ::setenv("ZIRBO_HOME", home.Path().c_str(), 1);
        RegisterPayrollTemplates();
        app = std::make_unique<CQDLohnApp>();
        // With April 2026 as period and boundary, the February and March records below lie before
        // it.
        app->SetCurrentPeriod(CDateTime(2026, 4, 1));
        app->SetMonthCloseBoundary(CDateTime(2026, 4, 1));
        path = home.File("Firma.zirbo");
        CopyFullSchemaDatabase(path);
        ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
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
        ea = InsertRecord(db, DBID_EINAUSTRITT, {{"DienstnehmerNr", S(dn)}, {"Eintritt", "01.01.2020"}});
        // The group was not given when the employee was inserted, so the stored value is read back
        // for the payroll records.
        CDaoRecordset gruppe(&db);
        gruppe.Open(dbOpenSnapshot, "SELECT SVGruppe FROM Dienstnehmer");
        // Holds the columns that all payroll records here have in common. It must be filled before
        // the first call of Abrechnung, which appends it to the values it is given.
        basis = {{"EinAustrittNr", S(ea)},
                 {"SVGruppe", gruppe.GetFieldValue(0).AsText()},
                 {"DienstnehmerSVGruppe", gruppe.GetFieldValue(0).AsText()},
                 {"BetriebNr", S(betrieb)},
                 {"GemeindeArbeitsstaetteNr", S(gemeinde)},
                 {"KassaDGKontoNr", S(konto)},
                 {"Angestellter", "1"},
                 {"SVTage", "30"},
                 {"LStTage", "30"},
                 {"Datum", "10.04.2026"}};
        const LONG lohnart = InsertRecord(db, DBID_LOHNART, {{"Nr", "9100"}, {"Bezeichnung", "Gehalt"}});
        const LONG praemie = InsertRecord(db, DBID_LOHNART, {{"Nr", "9300"}, {"Bezeichnung", "Prämie"}});
        // February appears twice and March once, which makes three pairs. In each, the original is
        // marked as recalculated in April 2026, and the second record names the original's key and
        // the same April. The original goes in first because its key is needed.
        for (const char* monat : {"01.02.2026", "01.02.2026", "01.03.2026"}) {
            const LONG original = Abrechnung({{"Monat", monat}, {"AufgerolltMonat", "01.04.2026"}});
            Abrechnung({{"Monat", monat}, {"AufrollungAbrechnungNr", S(original)}, {"AufrollungMonat", "01.04.2026"}});
        }
        // The April record has no link in either direction, being an ordinary payroll record.
        april = Abrechnung({{"Monat", "01.04.2026"}});
        InsertRecord(db, DBID_ABRLOHNART,
                     {{"AbrechnungNr", S(april)}, {"LohnartNr", S(lohnart)}, {"Betrag", "1500,00"}});
        // This line has quantity and rate, 2,00 times 120,000 giving 240,00, while the salary line
        // above has an amount alone.
        InsertRecord(db, DBID_ABRLOHNART,
                     {{"AbrechnungNr", S(april)},
                      {"LohnartNr", S(praemie)},
                      {"Menge", "2,00"},
                      {"Satz", "120,000"},
                      {"Betrag", "240,00"}});
    }
    void TearDown() override
    {
        db.Close();
        app.reset();
        if (savedHome.empty())
            ::unsetenv("ZIRBO_HOME");
        else
            ::setenv("ZIRBO_HOME", savedHome.c_str(), 1);
        CWxTest::TearDown();
    }

    // The values are taken by copy, so appending the common columns leaves the caller's list
    // alone. Callers pass only what differs and should not repeat a column of basis.
    LONG Abrechnung(TRecordValues values)
    {
        values.insert(values.end(), basis.begin(), basis.end());
        return InsertRecord(db, DBID_ABRECHNUNG, values);
    }

    // `columns`: the headings the list 1040 must show (-1: not checked).
    void Inspect(CDBDlg& dlg, const std::string& shot, UINT close, int templateId = -1, int columns = -1)
    {
        dlg.HandleMessage(WM_FIRSTSHOWN, [&, shot, close, columns](WPARAM, LPARAM) -> LRESULT {
            if (columns >= 0) {
                auto* list = dynamic_cast<CListCtrl*>(dlg.GetDlgItem(IDC_DB_LIST));
                // A missing list counts as -1, which cannot equal an expected count of 0 or more.
                // For six expected columns the check then reports -1 against 6 instead of using a
                // null pointer.
                EXPECT_EQ(list ? list->GetColumnCount() : -1, columns) << shot;
            }
            EXPECT_TRUE(Wx().SaveScreenshot(dlg, Screenshot(shot + ".png")));
            EXPECT_EQ(Joined(CheckDialogLayout(dlg)), "") << shot;
            EXPECT_EQ(Joined(Wx().CheckWidgetLayout(dlg)), "") << shot;
            // Comes last, since the click ends the modal loop and with it the time in which the
            // window can be examined.
            Wx().UserClick(*dlg.GetDlgItem(static_cast<int>(close)));
            return 0;
        });
        // Catches a dialog that did not open, in which case the handler and its checks would not
        // have run.
        EXPECT_NE(dlg.DoModalEx(templateId), -1) << shot;
    }

    CTempFolder home;
    std::string savedHome;
    CDBDatabase db;
    std::string path;
    std::unique_ptr<CQDLohnApp> app;
    LONG dn = 0;
    LONG ea = 0;
    LONG april = 0;
    TRecordValues basis;
};

TEST_F(RetroDialogsOnWx, TheRetroCalculationsAndTheirFirstMonth)
{
    CDBData abrechnung(DBID_ABRECHNUNG, &db);
    CDBData form(155, &db);
    CDBData* query = FindDBData(DBID_VAUFROLLUNG);
    ASSERT_NE(query, nullptr);
    // The first parameter matches the month written into the retro-calculations in SetUp, the
    // second is the key of the employee's entry. Both are set before Requery runs the query.
    CTypePtr<CSDate>(query, 0) = CDateTime(2026, 4, 1);
    CTypePtr<CKey>(query, 1) = ea;
    ASSERT_TRUE(query->Requery());
    {
        // The dialog gets the address of this date, so it is declared before the dialog and
        // outlives it.
        CDateTime start;
        CAufrollungDlg dlg(&form, nullptr, ea, FALSE, FALSE, &start, nullptr);
        Inspect(dlg, "aufrollung", IDOK);
    }
    {
        CDBData monat(156, &db);
        CAufrollungMonatDlg dlg(&monat, nullptr, 1);
        Inspect(dlg, "aufrollung-erstellen-ab", IDCANCEL);
    }
}

TEST_F(RetroDialogsOnWx, ThePayDistribution)
{
    CDBData record(DBID_ABRECHNUNG, &db);
    ASSERT_TRUE(record.Open() && record.AddNew() && record.FilterChildren());
    CTypePtr<CSDate>(&record, "Monat") = CDateTime(2026, 4, 1);
    CVerteilungAnsicht dlg(&record, nullptr);
    // Template 310 is named explicitly, and the list must show exactly six columns.
    Inspect(dlg, "entgelt-verteilen", IDCANCEL, 310, 6);
    // Discards the new record, which was needed for the display alone.
    record.CancelUpdate();
}

}  // namespace
