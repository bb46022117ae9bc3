// The wage-type list and record dialog, driven like a user on the
// full-schema file: the defaults of a new wage type, the write protection of
// the built-in ones, the enables of the pages, the save checks and the
// update of the employees' automatic lines after a changed default value.
#include "tests/dialogs/master/MasterFixture.h"

#include "db/TableIds.h"
#include "dialogs/master/wagetypes/LohnartDlg.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"

#include <functional>

namespace {

// Each test hands its steps for the record dialog over before the list runs: NewLohnart and
// EditFirst register a handler for IDD_LOHNART and then call RunList, whose click in the list
// opens that record dialog. The list runs modally, so a handler registered after DoModalEx would
// come too late. What happened is then read back from the file with Rows, Scalar or Content.
class LohnartDlgTest : public MasterTest {
protected:
    void SetUp() override
    {
        MasterTest::SetUp();
        // An ASSERT in MasterTest::SetUp leaves only that function, so this one goes on after a
        // failed set-up. Without the check the list form would be built on a database that may not
        // be open.
        if (HasFailure())
            return;
        form = ListForm(IDD_LOHNART_LISTE);
    }
    void TearDown() override
    {
        // The form record works on db and has to be gone before the base class checks that no
        // records are left on the file and closes it.
        form.reset();
        MasterTest::TearDown();
    }

    // Inserts a wage type directly, without the dialog. The result is the record's key, the one
    // other tables store as LohnartNr, not the number in nr.
    LONG Lohnart(const std::string& nr, const std::string& name, const TRecordValues& values = {})
    {
        TRecordValues all = {{"Nr", nr}, {"Bezeichnung", name}};
        all.insert(all.end(), values.begin(), values.end());
        return Insert(DBID_LOHNART, all);
    }
    // Runs the list; its action acts on it, then the list is closed.
    void RunList(std::function<void(CDialog&)> action)
    {
        // The form of SetUp was queried before the test inserted its wage types, so each run gets
        // a freshly queried one.
        form = ListForm(IDD_LOHNART_LISTE);
        CLohnartDlg dlg(form.get(), nullptr);
        ui.OnDialog(IDD_LOHNART_LISTE, [&, action](CDialog& d) {
            action(d);
            // Closes the list once the action is through. A record dialog opened by the action
            // must have ended by then, with OK or Cancel.
            ui.PressOK(d);
        });
        // IDOK is the result of the list alone; it is the same whether the record dialog inside
        // was saved or cancelled.
        EXPECT_EQ(dlg.DoModalEx(), IDOK);
    }
    // New in the list; the record dialog gets number and name typed, then
    // the action.
    void NewLohnart(std::function<void(CDialog&)> action)
    {
        ui.OnDialog(IDD_LOHNART, [&, action](CDialog& d) {
            // Typed ahead of the action, so a test that only presses OK already has the number 900
            // and a name to save.
            ui.Type(d, IDC_LA_NR, "900");
            ui.Type(d, IDC_LA_BEZEICHNUNG, "Neue Lohnart");
            action(d);
        });
        RunList([&](CDialog& d) { ui.Click(d, IDC_DB_NEW); });
    }
    // Opens row 0 of the list, so at least one wage type must be visible. The tests using it
    // insert exactly one, which makes the row unambiguous.
    void EditFirst(std::function<void(CDialog&)> action)
    {
        ui.OnDialog(IDD_LOHNART, action);
        RunList([&](CDialog& d) {
            ui.Select(d, IDC_DB_LIST, 0);
            ui.Click(d, IDC_DB_EDIT);
        });
    }

    // Owned here because the dialog gets only the raw pointer; it must outlive the dialog that
    // RunList builds on it.
    std::unique_ptr<CDBData> form;
};

TEST_F(LohnartDlgTest, ANewWageTypeOpensWithTheDefaultsOfACurrentWageAndCancelLeavesTheFile)
{
    // Taken over the whole file and not just Lohnart, so the comparison after Cancel also notices
    // a changed counter or a stray row in another table.
    const std::string before = Content();
    NewLohnart([&](CDialog& d) {
        struct Expected {
            UINT page;
            UINT id;
            bool checked;
        };
        // The pages are read without being opened first: Checked finds a control by the page's id
        // below the tab control. The false entries matter as much as the true ones, as they pin
        // the options that a new wage type must leave off.
        const Expected checks[] = {
            {IDD_LOHNART_SV, IDC_LA_SV_LAUFEND, true},
            {IDD_LOHNART_SV, IDC_LA_SV_KEINE, false},
            {IDD_LOHNART_SV, IDC_LA_BV_LAUFEND, true},
            {IDD_LOHNART_LST, IDC_LA_LST_LAUFEND, true},
            {IDD_LOHNART_LST, IDC_LA_MONATLICH, false},
            {IDD_LOHNART_BMGL, IDC_LA_BRUTTO, true},
            {IDD_LOHNART_BMGL, IDC_LA_DB, true},
            {IDD_LOHNART_BMGL, IDC_LA_DZ, true},
            {IDD_LOHNART_BMGL, IDC_LA_KOMMST, true},
            {IDD_LOHNART_BMGL, IDC_LA_JAHRESSECHSTEL, true},
            {IDD_LOHNART_BMGL, IDC_LA_SCHNITT, true},
            {IDD_LOHNART_BMGL, IDC_LA_GWB, true},
            {IDD_LOHNART_BMGL, IDC_LA_BRU, true},
            {IDD_LOHNART_BMGL, IDC_LA_AEKU, false},
            {IDD_LOHNART_BMGL, IDC_LA_UEL, false},
            {IDD_LOHNART_EINGABE, IDC_LA_BEIDE, true},
            {IDD_LOHNART_EINGABE, IDC_LA_AUTOALIQUOT, true},
            {IDD_LOHNART_EINGABE, IDC_LA_VORZUG, false},
            {IDD_LOHNART_EINGABE, IDC_LA_STANDARD_FIRST, true},
            {IDD_LOHNART_FIBU, IDC_LA_STEUER_FIRST, true},
            {IDD_LOHNART_KORE, IDC_LA_ARB_KEINE_KOST, false},
            {IDD_LOHNART_PFAENDUNG, IDC_LA_UNPFAENDBAR, true},
        };
        // The loop reports every mismatch from one source line, so page and control id are added
        // to tell the entries apart.
        for (const Expected& e : checks)
            EXPECT_EQ(Checked(d, e.page, e.id), e.checked) << e.page << "/" << e.id;
        // The percentage is filled in although its field is disabled under the default "keiner";
        // the next test finds it in the file as 10000.
        EXPECT_EQ(Text(d, IDD_LOHNART_EINGABE, IDC_LA_STANDARD_SATZ), "100,00");
        EXPECT_EQ(d.GetWindowText(), "Lohnart bearbeiten");
        // Default "keiner": no percentage, no fixed value; no tax, no rate.
        EXPECT_FALSE(Enabled(d, IDD_LOHNART_EINGABE, IDC_LA_STANDARD_SATZ));
        EXPECT_FALSE(Enabled(d, IDD_LOHNART_EINGABE, IDC_LA_STANDARD_FIX));
        EXPECT_FALSE(Enabled(d, IDD_LOHNART_FIBU, IDC_LA_STEUERSATZ));
        EXPECT_FALSE(Enabled(d, IDD_LOHNART_LST, IDC_LA_GRUNDLOHNART));
        ui.PressCancel(d);
    });
    EXPECT_EQ(Content(), before);
}

TEST_F(LohnartDlgTest, ANewWageTypeIsSavedWithItsDefaultsAndPriority)
{
    NewLohnart([&](CDialog& d) { ui.PressOK(d); });
    // Values come back as stored. The rate 100,00 has two implied decimals and reads 10000, a
    // ticked box such as Brutto reads -1 and a cleared one 0, while SV, MV and LSt hold the number
    // of the chosen option. The priority 100 is typed nowhere in the test, so it must come from
    // the defaults.
    EXPECT_EQ(Rows("SELECT Nr, SV, MV, LSt, Brutto, AKU, Angestellter, StandardSatz, autoaliquot, "
                   "Abrechnungprioritaet, Schreibschutz FROM Lohnart"),
              "900\t1\t1\t1\t-1\t0\t2\t10000\t-1\t100\t0\n");
    // The fixture starts the counter at 0, so 1 means that saving one wage type raised it exactly
    // once.
    EXPECT_EQ(Scalar("SELECT DataCounter FROM MultiUser"), 1);
}

TEST_F(LohnartDlgTest, ABuiltInWageTypeChangesOnlyItsInputDefaultAccountsAndAliquotChoice)
{
    // The flag Schreibschutz is what makes a wage type built-in for the dialog; the number and the
    // name play no part in this test's set-up.
    Lohnart("100", "Gehalt", {{"Schreibschutz", "J"}, {"SV", "1"}, {"LSt", "1"}});
    EditFirst([&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Lohnart bearbeiten (Schreibgeschützt)");
        struct Expected {
            UINT page;
            UINT id;
            bool enabled;
        };
        // The two kinds of control are mixed within a page: on IDD_LOHNART_BMGL the bases Brutto
        // and UEL are locked while the three SZALIQUOT options stay open. Locking or opening that
        // page as a whole would therefore fail here.
        const Expected enables[] = {
            {0, IDC_LA_NR, false},
            {0, IDC_LA_BEZEICHNUNG, false},
            {0, IDC_LA_ABZUG, false},
            {0, IDC_LA_AUSGEREIHT, true},
            {IDD_LOHNART_SV, IDC_LA_SV_LAUFEND, false},
            {IDD_LOHNART_SV, IDC_LA_BV_KEINE, false},
            {IDD_LOHNART_LST, IDC_LA_LST_LAUFEND, false},
            {IDD_LOHNART_LST, IDC_LA_MONATLICH, false},
            {IDD_LOHNART_LST, IDC_LA_GRUNDLOHNART, false},
            {IDD_LOHNART_BMGL, IDC_LA_BRUTTO, false},
            {IDD_LOHNART_BMGL, IDC_LA_UEL, false},
            {IDD_LOHNART_BMGL, IDC_LA_SZALIQUOT_FIRST, true},
            {IDD_LOHNART_BMGL, IDC_LA_SZALIQUOT_JA, true},
            {IDD_LOHNART_BMGL, IDC_LA_SZALIQUOT_LAST, true},
            {IDD_LOHNART_PFAENDUNG, IDC_LA_PF_LAUFEND, false},
            {IDD_LOHNART_EINGABE, IDC_LA_BETRAG, true},
            {IDD_LOHNART_EINGABE, IDC_LA_MENGE_SATZ, true},
            {IDD_LOHNART_EINGABE, IDC_LA_STANDARD_FIRST, true},
            {IDD_LOHNART_EINGABE, IDC_LA_VORZUG, true},
            {IDD_LOHNART_FIBU, IDC_LA_KONTO_ARB, true},
            {IDD_LOHNART_FIBU, IDC_LA_STEUER_FIRST, true},
            {IDD_LOHNART_KORE, IDC_LA_ARB_KOST, true},
            {IDD_LOHNART_KORE, IDC_LA_ARB_KEINE_KOST, true},
        };
        for (const Expected& e : enables)
            EXPECT_EQ(Enabled(d, e.page, e.id), e.enabled) << e.page << "/" << e.id;
        ui.PressCancel(d);
    });
}

// "Abzug" takes the insurance, wage-tax and assessment pages away and allows
// both input kinds for every wage-tax kind.
TEST_F(LohnartDlgTest, TheDeductionFlagDisablesThePagesItMakesMeaningless)
{
    // Kind 10 is chosen because it restricts the input kinds; only then can the test see the
    // deduction flag lift the restriction and bring it back.
    Lohnart("100", "Überstundengrundlohn", {{"LSt", "10"}, {"Eingabe", "1"}});
    EditFirst([&](CDialog& d) {
        EXPECT_TRUE(Enabled(d, IDD_LOHNART_LST, IDC_LA_LST_LAUFEND));
        EXPECT_FALSE(Enabled(d, IDD_LOHNART_EINGABE, IDC_LA_BETRAG));  // kind 10: quantity and rate only
        ui.Click(d, IDC_LA_ABZUG);
        // One control stands for each page, picked by the nested condition: SV_KEINE, LST_LAUFEND
        // or BRUTTO.
        for (UINT page : {IDD_LOHNART_SV, IDD_LOHNART_LST, IDD_LOHNART_BMGL})
            EXPECT_FALSE(Enabled(d, page,
                                 page == IDD_LOHNART_SV    ? IDC_LA_SV_KEINE
                                 : page == IDD_LOHNART_LST ? IDC_LA_LST_LAUFEND
                                                           : IDC_LA_BRUTTO))
                << page;
        EXPECT_TRUE(Enabled(d, IDD_LOHNART_EINGABE, IDC_LA_BETRAG));
        // The second click clears the flag again. Both effects must be undone, which means that
        // the wage-tax page comes back and kind 10 once more forbids the plain amount.
        ui.Click(d, IDC_LA_ABZUG);
        EXPECT_TRUE(Enabled(d, IDD_LOHNART_LST, IDC_LA_LST_LAUFEND));
        EXPECT_FALSE(Enabled(d, IDD_LOHNART_EINGABE, IDC_LA_BETRAG));
        ui.PressCancel(d);
    });
}

TEST_F(LohnartDlgTest, OvertimeSupplementsNeedABasicWageTypeOfKindTen)
{
    // Two wage types of kind 10 and one of kind 1: the combo box has to offer the first two and
    // leave out "300 Prämie".
    Lohnart("200", "Überstundengrundlohn 1", {{"LSt", "10"}});
    Lohnart("201", "Überstundengrundlohn 2", {{"LSt", "10"}});
    Lohnart("300", "Prämie", {{"LSt", "1"}});
    NewLohnart([&](CDialog& d) {
        // The page reference is kept for the whole handler, since the refused OK below leaves the
        // dialog and its pages open.
        CWnd& lst = OpenPage(d, IDD_LOHNART_LST);
        ui.Click(lst, IDC_LA_LST_UEST_ZUSCHLAG);
        EXPECT_TRUE(Enabled(d, IDD_LOHNART_LST, IDC_LA_GRUNDLOHNART));
        auto& combo = *dynamic_cast<CComboBox*>(&PageItem(d, IDD_LOHNART_LST, IDC_LA_GRUNDLOHNART));
        std::vector<std::string> choices;
        // Reads the entries in their displayed order, so the comparison covers the sorting and the
        // leading "(Kein)" as well as the filter on the kind.
        for (int i = 0; i < combo.GetCount(); ++i)
            choices.push_back(combo.GetLBText(i));
        EXPECT_EQ(choices,
                  (std::vector<std::string>{"(Kein)", "200 Überstundengrundlohn 1", "201 Überstundengrundlohn 2"}));
        // Kind 11 is entered as quantity and rate only.
        EXPECT_FALSE(Enabled(d, IDD_LOHNART_EINGABE, IDC_LA_BETRAG));
        EXPECT_TRUE(Checked(d, IDD_LOHNART_EINGABE, IDC_LA_MENGE_SATZ));
        // The first OK still has no basic wage type chosen. It must be refused and keep the dialog
        // open, so that the same handler can choose one and press OK again.
        ui.PressOK(d);
        EXPECT_EQ(ui.LastMessage(), "Es muss ein Wert für 'Grundlohnart' eingegeben werden!");
        EXPECT_EQ(Focus(), (FocusAt{IDD_LOHNART_LST, IDC_LA_GRUNDLOHNART}));
        ui.Select(lst, IDC_LA_GRUNDLOHNART, "201 Überstundengrundlohn 2");
        ui.PressOK(d);
    });
    // Grundlohnart holds the key of the basic wage type, not its number, so the table is joined to
    // itself to get back to 201. The inner join also drops the wage types that refer to no other,
    // which leaves only the new one: kind 11, input 1, basis 201.
    EXPECT_EQ(Rows("SELECT Lohnart.LSt, Lohnart.Eingabe, Basis.Nr FROM Lohnart INNER JOIN Lohnart AS Basis ON "
                   "Lohnart.Grundlohnart = Basis.LohnartNr"),
              "11\t1\t201\n");
}

// The refusals of the pages, each with its message and where the focus
// lands; the § 26 kinds Z 5b and Z 9 save without gross pay.
TEST_F(LohnartDlgTest, TheSaveChecksOfThePages)
{
    struct Case {
        const char* name;
        std::function<void(CDialog&)> input;
        const char* message;  // null: saved
        // Compared only for a refused case; the saved ones leave it empty.
        FocusAt focus;
    };
    // Builds the input step of a § 26 case. The id and the gross flag are captured by value
    // because the returned lambda runs long after this call has ended.
    auto lst = [this](UINT id, bool brutto) {
        return [this, id, brutto](CDialog& d) {
            // Brutto is ticked by default in a new wage type, so the cases without gross pay have
            // to clear it explicitly.
            ui.SetCheck(OpenPage(d, IDD_LOHNART_BMGL), IDC_LA_BRUTTO, brutto ? BST_CHECKED : BST_UNCHECKED);
            ui.Click(OpenPage(d, IDD_LOHNART_LST), static_cast<int>(id));
        };
    };
    const char* const kBrutto = "Für Lohnarten mit einer Lohnsteuer-Berechnung laut § 26 muss Brutto ausgewählt sein!";
    // The pairs show where the rule ends: "§ 26 sonstige" is refused without Brutto and saved with
    // it, and a fixed value is refused without an amount and saved with 12,50.
    const Case cases[] = {
        {"§ 26 Z 4", lst(IDC_LA_LST_26Z4, false), kBrutto, {IDD_LOHNART_BMGL, IDC_LA_BRUTTO}},
        {"§ 26 Z 5b", lst(IDC_LA_LST_26Z5B, false), nullptr, {}},
        {"§ 26 Z 7", lst(IDC_LA_LST_26Z7, false), kBrutto, {IDD_LOHNART_BMGL, IDC_LA_BRUTTO}},
        {"§ 26 Z 9", lst(IDC_LA_LST_26Z9, false), nullptr, {}},
        {"§ 26 sonstige", lst(IDC_LA_LST_26, false), kBrutto, {IDD_LOHNART_BMGL, IDC_LA_BRUTTO}},
        {"§ 26 sonstige mit Brutto", lst(IDC_LA_LST_26, true), nullptr, {}},
        {"Fixwert ohne Betrag",
         [this](CDialog& d) { ui.Click(OpenPage(d, IDD_LOHNART_EINGABE), IDC_LA_STANDARD_FIXWERT); },
         "Es muss ein Wert für 'Fixbetrag' eingegeben werden!",
         {IDD_LOHNART_EINGABE, IDC_LA_STANDARD_FIX}},
        {"Fixwert mit Betrag",
         [this](CDialog& d) {
             CWnd& page = OpenPage(d, IDD_LOHNART_EINGABE);
             // The amount field is disabled until the fixed value is chosen, hence the click
             // before the typing.
             ui.Click(page, IDC_LA_STANDARD_FIXWERT);
             ui.Type(page, IDC_LA_STANDARD_FIX, "12,50");
         },
         nullptr,
         {}},
        {"Vorsteuer ohne Satz",
         [this](CDialog& d) { ui.Click(OpenPage(d, IDD_LOHNART_FIBU), IDC_LA_STEUER_LAST); },
         "Es muss ein Wert für 'Steuersatz' eingegeben werden!",
         {IDD_LOHNART_FIBU, IDC_LA_STEUERSATZ}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case creates the number 900 again and the count below runs over the whole table, so
        // the row of the previous case has to go first.
        Sql("DELETE FROM Lohnart");
        // Without this the refusals of earlier cases would still be in MessageTexts, which is
        // compared as a whole list with one entry.
        ui.ClearMessages();
        NewLohnart([&](CDialog& d) {
            c.input(d);
            ui.PressOK(d);
            // A refused OK leaves the record dialog open, and it has to be cancelled before the
            // list can go on. For a saved case OK has already closed it and no further press is
            // needed.
            if (c.message) {
                EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
                EXPECT_EQ(ui.Messages().back().icon, MB_ICONERROR);
                EXPECT_EQ(Focus(), c.focus);
                ui.PressCancel(d);
            }
        });
        // Checks the file and not just the message: a refusal leaves no row behind, a saved case
        // exactly one.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Lohnart"), c.message ? 0 : 1);
    }
}

TEST_F(LohnartDlgTest, TheDependentControlsFollowTheirClicks)
{
    // Inserted before the dialog opens, so that the cost combo boxes can offer "10 Verwaltung".
    Insert(DBID_KOSTENSTELLE, {{"Nr", "10"}, {"Bezeichnung", "Verwaltung"}});
    NewLohnart([&](CDialog& d) {
        CWnd& eingabe = OpenPage(d, IDD_LOHNART_EINGABE);
        ui.Click(eingabe, IDC_LA_STANDARD_STUNDE);  // Stundenentgelt: a percentage, no fixed value
        EXPECT_TRUE(Enabled(d, IDD_LOHNART_EINGABE, IDC_LA_STANDARD_SATZ));
        EXPECT_FALSE(Enabled(d, IDD_LOHNART_EINGABE, IDC_LA_STANDARD_FIX));
        EXPECT_EQ(Focus(), (FocusAt{IDD_LOHNART_EINGABE, IDC_LA_STANDARD_SATZ}));
        // Switching from the percentage to the fixed value moves the focus along, so the user can
        // type into the field that now counts.
        ui.Click(eingabe, IDC_LA_STANDARD_FIXWERT);
        EXPECT_EQ(Focus(), (FocusAt{IDD_LOHNART_EINGABE, IDC_LA_STANDARD_FIX}));

        CWnd& bmgl = OpenPage(d, IDD_LOHNART_BMGL);
        // UEL and UELFM exclude each other. The three clicks test both directions: UELFM clears
        // UEL, then UEL clears UELFM.
        ui.Click(bmgl, IDC_LA_UEL);
        ui.Click(bmgl, IDC_LA_UELFM);
        EXPECT_FALSE(Checked(d, IDD_LOHNART_BMGL, IDC_LA_UEL));
        ui.Click(bmgl, IDC_LA_UEL);
        EXPECT_FALSE(Checked(d, IDD_LOHNART_BMGL, IDC_LA_UELFM));

        CWnd& kore = OpenPage(d, IDD_LOHNART_KORE);
        auto& combo = *dynamic_cast<CComboBox*>(&PageItem(d, IDD_LOHNART_KORE, IDC_LA_ARB_KOST));
        // The first entry is a real choice, the split by the employee's key, and not a blank line.
        EXPECT_EQ(combo.GetLBText(0), "(Aufteilung nach Dienstnehmer-Schlüssel)");
        // The tick and the combo box lock each other. Ticking disables the combo box; the second
        // click frees it, and choosing a cost centre then disables the tick. The ANG tick must
        // stay enabled, as the lock holds within the ARB pair only.
        ui.Click(kore, IDC_LA_ARB_KEINE_KOST);
        EXPECT_FALSE(Enabled(d, IDD_LOHNART_KORE, IDC_LA_ARB_KOST));
        ui.Click(kore, IDC_LA_ARB_KEINE_KOST);
        ui.Select(kore, IDC_LA_ARB_KOST, "10 Verwaltung");
        EXPECT_FALSE(Enabled(d, IDD_LOHNART_KORE, IDC_LA_ARB_KEINE_KOST));
        EXPECT_TRUE(Enabled(d, IDD_LOHNART_KORE, IDC_LA_ANG_KEINE_KOST));

        // Choosing a tax kind opens both the rate and the account, and the focus goes to the rate,
        // which the save check requires.
        ui.Click(OpenPage(d, IDD_LOHNART_FIBU), IDC_LA_STEUER_LAST);
        EXPECT_TRUE(Enabled(d, IDD_LOHNART_FIBU, IDC_LA_STEUERSATZ));
        EXPECT_TRUE(Enabled(d, IDD_LOHNART_FIBU, IDC_LA_STEUERKONTO));
        EXPECT_EQ(Focus(), (FocusAt{IDD_LOHNART_FIBU, IDC_LA_STEUERSATZ}));
        ui.PressCancel(d);
    });
}

TEST_F(LohnartDlgTest, TheListShowsPreferredWageTypesFirstAndRetiredOnesOnRequest)
{
    Lohnart("100", "Gehalt");
    Lohnart("050", "Prämie", {{"Vorzug", "J"}});
    Lohnart("090", "Alt", {{"ausgereiht", "J"}});
    RunList([&](CDialog& d) {
        // The form starts with the parameter for retired rows set to FALSE, so "090" is missing
        // until the box is clicked.
        EXPECT_EQ(ListRows(d), (std::vector<std::string>{"050\tPrämie", "100\tGehalt"}));
        // Row 1 is "Gehalt" while two rows are shown. When "090" comes in ahead of it, the
        // selection has to follow the record to row 2 and not stay on the index.
        ui.Select(d, IDC_DB_LIST, 1);
        ui.Click(d, IDC_LA_AUSGEREIHT);
        // The preferred "050" stays on top, the others follow by number, and the star after the
        // number marks the retired one.
        EXPECT_EQ(ListRows(d), (std::vector<std::string>{"050\tPrämie", "090 *\tAlt", "100\tGehalt"}));
        EXPECT_EQ(List(d).GetNextItem(-1, LVNI_SELECTED), 2);  // still "Gehalt"
        ui.Click(d, IDC_LA_AUSGEREIHT);
        EXPECT_EQ(ListRows(d).size(), 2u);
    });
}

// A copy of a built-in wage type, pasted, opens with the copied values and
// is saved without the write protection.
TEST_F(LohnartDlgTest, APastedCopyOfABuiltInWageTypeIsNotWriteProtected)
{
    Lohnart("100", "Gehalt", {{"Schreibschutz", "J"}, {"LSt", "2"}});
    // Registered directly and not through NewLohnart, because here the paste command opens the
    // record dialog and the copied values must not be typed over before they are checked.
    ui.OnDialog(IDD_LOHNART, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Lohnart bearbeiten");
        // The stored kind 2 has to reappear as the option IDC_LA_LST_SZ, which shows that the copy
        // carries the values of its source.
        EXPECT_TRUE(Checked(d, IDD_LOHNART_LST, IDC_LA_LST_SZ));
        EXPECT_TRUE(Enabled(d, 0, IDC_LA_BEZEICHNUNG));
        ui.Type(d, IDC_LA_NR, "101");
        ui.PressOK(d);
    });
    RunList([&](CDialog& d) {
        ui.Select(d, IDC_DB_LIST, 0);
        // Both commands go to the list dialog. Copy takes the selected row, so the selection has
        // to come first.
        d.SendMessage(WM_COMMAND, ID_EDIT_COPY, 0);   // copy
        d.SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);  // paste
    });
    // The source keeps its flag (-1) while the copy has 0; the kind 2 is the same in both rows.
    EXPECT_EQ(Rows("SELECT Nr, LSt, Schreibschutz FROM Lohnart ORDER BY Nr"), "100\t2\t-1\n101\t2\t0\n");
}

// Employees with an hourly wage, and one without, each with an automatic
// line of the wage type.
class LohnartFolgeTest : public LohnartDlgTest {
protected:
    void SetUp() override
    {
        LohnartDlgTest::SetUp();
        // Same reason as in the base class: a failed set-up does not stop this function by itself.
        if (HasFailure())
            return;
        const LONG gemeinde = SeedGemeinde("Wien", 8);
        const LONG betrieb = SeedBetrieb(gemeinde);
        // Starts on a default other than the hourly one, which is stored as 7, so that choosing
        // the hourly wage is a real change.
        lohnart = Lohnart("500", "Überstunden", {{"Standard", "9"}, {"StandardSatz", "100,00"}, {"Eingabe", "1"}});
        const LONG mitStunden = SeedDienstnehmer(betrieb, gemeinde, {{"Stundenentgelt", "14,05"}});
        // The number 2 is given because SeedDienstnehmer would otherwise use 1 for this employee
        // too.
        const LONG ohneStunden = SeedDienstnehmer(betrieb, gemeinde, {{"Nr", "2"}, {"Monatsentgelt", "2000,00"}});
        // The figures fit together (2,50 × 1,000 = 2,50) but lie far from anything an hourly wage
        // of 14,05 yields, so a rewritten line cannot be mistaken for an untouched one.
        Insert(DBID_AUTOLOHNART, {{"DienstnehmerNr", std::to_string(mitStunden)},
                                  {"LohnartNr", std::to_string(lohnart)},
                                  {"Menge", "2,50"},
                                  {"Satz", "1,000"},
                                  {"Betrag", "2,50"}});
        Insert(DBID_AUTOLOHNART, {{"DienstnehmerNr", std::to_string(ohneStunden)},
                                  {"LohnartNr", std::to_string(lohnart)},
                                  {"Menge", "1,00"},
                                  {"Satz", "9,000"},
                                  {"Betrag", "9,00"}});
    }
    // Ordered by key, so the line of the employee with the hourly wage comes first. The values are
    // unscaled: 2,50 reads 250 and the rate 1,000 reads 1000.
    std::string Zeilen() { return Rows("SELECT Menge, Satz, Betrag FROM AutoLohnart ORDER BY AutoLohnartNr"); }

    LONG lohnart = 0;
};

TEST_F(LohnartFolgeTest, ANewHourlyDefaultAsksAndYesRewritesTheLinesOfTheEmployeesWithAnHourlyWage)
{
    const std::string vorher = Zeilen();
    // 150 % of the hourly wage.
    auto aendern = [this](CDialog& d) {
        CWnd& page = OpenPage(d, IDD_LOHNART_EINGABE);
        ui.Click(page, IDC_LA_STANDARD_STUNDE);
        ui.Type(page, IDC_LA_STANDARD_SATZ, "150,00");
        ui.PressOK(d);
    };
    // The answer has to be queued before the run, because the question appears inside the OK of
    // the record dialog.
    ui.AnswerNextMessageBox(IDNO);
    EditFirst(aendern);
    ASSERT_EQ(MessageTexts(),
              std::vector<std::string>{
                  "Wollen Sie die Beträge der automatischen Lohnart 'Überstunden' im Dienstnehmer-Stamm "
                  "für zukünftige Abrechnungen mit dem Standardwert 'Stundenentgelt' des jeweiligen "
                  "Dienstnehmers aktualisieren?"});
    EXPECT_EQ(ui.Messages()[0].defaultButton, IDNO);
    EXPECT_EQ(Zeilen(), vorher);
    // No refuses only the update of the employees' lines. The wage type itself is saved with its
    // new default.
    EXPECT_EQ(Scalar("SELECT Standard FROM Lohnart"), 7);

    // Back to "Schnitt 2" asks nothing; then the hourly default again, Yes.
    ui.ClearMessages();
    // The run answered with No has already stored the hourly default, so repeating the same edit
    // would change nothing. Moving to another default first makes the next run a change again.
    EditFirst([&](CDialog& d) {
        ui.Click(OpenPage(d, IDD_LOHNART_EINGABE), IDC_LA_STANDARD_SCHNITT2);
        ui.PressOK(d);
    });
    EXPECT_TRUE(ui.Messages().empty());
    ui.AnswerNextMessageBox(IDYES);
    // Only the first line may change, so the expected text keeps everything after the first line
    // break of the old one. The amount comes from the unrounded rate: 2,50 × 21,080 would give
    // 52,70, not 52,69.
    EditFirst(aendern);
    // 14,05 × 150 % = 21,075: the rate 21,080, 2,50 × 21,075 = 52,6875 → 52,69.
    EXPECT_EQ(Zeilen(), "250\t21080\t5269\n" + vorher.substr(vorher.find('\n') + 1));
}

TEST_F(LohnartFolgeTest, ChangingOnlyTheNameAsksNothing)
{
    const std::string vorher = Zeilen();
    // The hourly employee and the automatic lines are there as in the test above, but the default
    // value stays as it was, and that alone keeps the question away.
    EditFirst([&](CDialog& d) {
        ui.Type(d, IDC_LA_BEZEICHNUNG, "Mehrstunden");
        ui.PressOK(d);
    });
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(Zeilen(), vorher);
    EXPECT_EQ(Rows("SELECT Bezeichnung FROM Lohnart"), "Mehrstunden\n");
}

}  // namespace
