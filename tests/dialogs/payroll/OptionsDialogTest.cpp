// The options dialog from "&Optionen (mandantenspezifisch) ...": the FIBU
// program's fields and checks, the two rulebooks, the balance-sheet date
// moved into the payroll year, "&Standard" with every default, the
// provisions basis, Cancel, and the provisions run that follows the option.
#include "app/QDLohnApp.h"
#include "dialogs/payroll/tools/OptionenDlg.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TabCtrl.h"
#include "tests/reports/MainViewFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The dialog's resource id, which InOptions uses to catch the window the menu command opens.
enum : UINT { IDD_OPTIONEN = 238 };
// Zero-based tab positions. They also index kOptionsPageIds, so both lists must keep the same
// order: PAGE_EXPORT is 2 and leads to page id 241.
enum { PAGE_ALLGEMEIN, PAGE_DRUCK, PAGE_EXPORT, PAGE_RUECKSTELLUNGEN, PAGE_PFAENDUNG };
const UINT kOptionsPageIds[] = {252, 240, 241, 287, 291};

// Runs each test against the main view with a fresh look at the single options dialog: InOptions
// opens it, ShowPage picks a page in it, and Option reads the result back from the table.
class OptionsDialogTest : public MainViewTest {
protected:
    // Opens the dialog through the menu and runs the action while it is up. The action has to end
    // the dialog itself with OK or Cancel. The ASSERTs in here leave only this helper, so a test
    // goes on after a failure.
    void InOptions(const std::function<void(CDialog&)>& action)
    {
        bool opened = false;
        // The handler has to be in place before the menu command, because the dialog is handled
        // while that command runs.
        ui.OnDialog(IDD_OPTIONEN, [&](CDialog& dlg) {
            opened = true;
            action(dlg);
        });
        ASSERT_TRUE(Driver().ChooseMenuItem({"E&xtras", "&Optionen (mandantenspezifisch) ..."})) << Messages();
        // Without this check a dialog that never opened would let the test pass, as the
        // expectations inside the action would not run.
        ASSERT_TRUE(opened);
    }
    // Brings the page to the front and hands it over.
    CWnd& ShowPage(CDialog& dlg, int index)
    {
        // The pages are children of the tab control, not of the dialog, hence the two-step lookup
        // after the tab is selected. The index must be one of the PAGE_ values, since it is used
        // unchecked.
        ui.Select(dlg, IDC_DB_TAB, index);
        return *dlg.GetDlgItem(IDC_DB_TAB)->GetDlgItem(static_cast<int>(kOptionsPageIds[index]));
    }
    // Returns the stored form of the column, so a ticked option reads "-1" and a cleared one "0".
    // The tests expect a NULL column to read as empty text.
    std::string Option(const std::string& column) { return Value("SELECT " + column + " FROM Optionen"); }
};

// Turns the BOOL into a bool that compares directly with the expected flags. The control must
// exist on the page, as the pointer is not checked.
bool Enabled(CWnd& page, UINT id)
{
    return page.GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE;
}

// Goes through the programs in one open dialog, so each choice also has to undo the one before:
// "Einfach" must disable the field that "RS-Fibu" enabled, and "Orlando FIBU" the two that "dvo"
// enabled.
TEST_F(OptionsDialogTest, TheFibuProgramEnablesItsFields)
{
    // One flag covers a single field, belegart, while dvo stands for both the client number and
    // the business year, which are enabled together.
    struct Case {
        const char* program;
        bool belegart, dvo;
    };
    // clang-format off
    const Case cases[] = {
        {"Masterfinanz® II",       false, false},
        {"RS-Fibu",                true,  false},
        {"Einfach (Tab getrennt)", false, false},
        {"SelectLine",             false, false},
        {"dvo",                    false, true},
        {"Orlando FIBU",           false, false},
    };
    // clang-format on
    InOptions([&](CDialog& dlg) {
        CWnd& page = ShowPage(dlg, PAGE_EXPORT);
        EXPECT_FALSE(Enabled(page, IDC_OPTIONEN_BELEGART));  // the stored program: Masterfinanz
        for (const Case& c : cases) {
            SCOPED_TRACE(c.program);
            ui.Select(page, IDC_OPTIONEN_FIBU_TYP, c.program);
            EXPECT_EQ(Enabled(page, IDC_OPTIONEN_BELEGART), c.belegart);
            EXPECT_EQ(Enabled(page, IDC_OPTIONEN_BETRIEBSNUMMER), c.dvo);
            EXPECT_EQ(Enabled(page, IDC_OPTIONEN_GESCHAEFTSJAHR), c.dvo);
        }
        ui.PressCancel(dlg);
    });
}

// The rows sit on the edges of the range: 0 and 1000000 are refused, 1 and 999999 pass. With
// 999999 and no year the complaint is about the year. "RS-Fibu" saves with both fields empty, so
// the check belongs to "dvo" alone.
TEST_F(OptionsDialogTest, DvoNeedsClientNumberAndBusinessYear)
{
    const char* const number = "Bitte geben Sie einen Wert für die Betriebsnummer von 1 bis 999999 ein!";
    const char* const year = "Bitte geben Sie einen Wert für das Geschäftsjahr ein!";
    struct Case {
        const char* program;
        const char* klient;
        const char* jahr;
        const char* refusal;  // "" : saved
    };
    // clang-format off
    const Case cases[] = {
        {"dvo",     "",        "2026", number},
        {"dvo",     "0",       "2026", number},
        {"dvo",     "1000000", "2026", number},
        {"dvo",     "999999",  "",     year},
        {"dvo",     "1",       "2026", ""},
        {"RS-Fibu", "",        "",     ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.klient + " " + c.jahr);
        // Each row starts from stored "dvo" (type 5) with both values NULL, so nothing saved by an
        // earlier row can satisfy the check. It also means that the two fields are enabled when
        // the dialog opens.
        Sql("UPDATE Optionen SET ExportFIBUTyp = 5, ExportKlientennummer = NULL, ExportGeschaeftsjahr = NULL");
        ui.ClearMessages();
        InOptions([&](CDialog& dlg) {
            CWnd& page = ShowPage(dlg, PAGE_EXPORT);
            ui.Type(page, IDC_OPTIONEN_BETRIEBSNUMMER, c.klient);
            ui.Type(page, IDC_OPTIONEN_GESCHAEFTSJAHR, c.jahr);
            // The program is chosen after the typing because "RS-Fibu" disables both fields.
            ui.Select(page, IDC_OPTIONEN_FIBU_TYP, c.program);
            // Leaves the export page before OK, so that the check below can tell whether a refusal
            // moves the tab.
            ShowPage(dlg, PAGE_ALLGEMEIN);
            ui.PressOK(dlg);
            // The first character of the refusal decides: an empty string begins with the
            // terminating zero and means that the dialog must close.
            EXPECT_EQ(dlg.IsEnded() != FALSE, !*c.refusal);
            if (*c.refusal) {
                // The tab stays where it was.
                EXPECT_EQ(dynamic_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_DB_TAB))->GetCurSel(), PAGE_ALLGEMEIN);
                // A refused OK leaves the dialog open, so it still has to be ended here.
                ui.PressCancel(dlg);
            }
        });
        // Messages() puts a line break after each text. Comparing the whole string therefore also
        // proves that no second message followed the first.
        EXPECT_EQ(Messages(), *c.refusal ? std::string(c.refusal) + "\n" : std::string());
        if (*c.refusal) {
            EXPECT_EQ(ui.Messages().back().icon, static_cast<UINT>(MB_ICONERROR));
            // The column was set to NULL above, so empty text shows that the refused input did not
            // reach the table.
            EXPECT_EQ(Option("ExportKlientennummer"), "");
        } else {
            EXPECT_EQ(Option("ExportFIBUTyp"), std::string(c.program) == "dvo" ? "5" : "2");
        }
    }
}

// Ticking one rulebook clears the other and ticks the namespace (ISO) box; clearing the ticked one
// clears the namespace too. Both rulebooks may be off, but they are never on together after a
// click.
TEST_F(OptionsDialogTest, OneRulebookAtATimeWithTheNamespaceFollowing)
{
    // Starts with rulebook 90 on but the namespace off, so that the namespace tick seen after the
    // first click comes from the click and not from the record.
    Sql("UPDATE Optionen SET ExportBankRulebook60 = 0, ExportBankRulebookISO = 0, ExportBankRulebook90 = -1");
    InOptions([&](CDialog& dlg) {
        CWnd& page = ShowPage(dlg, PAGE_EXPORT);
        auto checked = [&](UINT id) { return page.IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED; };
        ui.SetCheck(page, IDC_OPTIONEN_RULEBOOK60, BST_CHECKED);
        EXPECT_TRUE(checked(IDC_OPTIONEN_RULEBOOK_ISO));
        EXPECT_FALSE(checked(IDC_OPTIONEN_RULEBOOK90));
        ui.SetCheck(page, IDC_OPTIONEN_RULEBOOK90, BST_CHECKED);
        EXPECT_TRUE(checked(IDC_OPTIONEN_RULEBOOK_ISO));
        EXPECT_FALSE(checked(IDC_OPTIONEN_RULEBOOK60));
        // Clearing the ticked rulebook must not bring the other one back; the same is then tried
        // from the side of rulebook 60.
        ui.SetCheck(page, IDC_OPTIONEN_RULEBOOK90, BST_UNCHECKED);
        EXPECT_FALSE(checked(IDC_OPTIONEN_RULEBOOK_ISO));
        EXPECT_FALSE(checked(IDC_OPTIONEN_RULEBOOK60));
        ui.SetCheck(page, IDC_OPTIONEN_RULEBOOK60, BST_CHECKED);
        ui.SetCheck(page, IDC_OPTIONEN_RULEBOOK60, BST_UNCHECKED);
        EXPECT_FALSE(checked(IDC_OPTIONEN_RULEBOOK_ISO));
        ui.SetCheck(page, IDC_OPTIONEN_RULEBOOK90, BST_CHECKED);
        ui.PressOK(dlg);
    });
    // The last click before OK ticked rulebook 90, so 90 and the namespace are stored as -1 and 60
    // as 0.
    EXPECT_EQ(Option("ExportBankRulebook60"), "0");
    EXPECT_EQ(Option("ExportBankRulebookISO"), "-1");
    EXPECT_EQ(Option("ExportBankRulebook90"), "-1");
}

// Day and month stay and only the year is replaced by that of the payroll period, forwards or
// backwards: 2030-12-31 becomes 2026-12-31. A 28 February stays the 28th in a leap year and is not
// stretched to the month's end.
TEST_F(OptionsDialogTest, TheBalanceSheetDateMovesIntoThePayrollYear)
{
    EXPECT_EQ(ShiftBilanzstichtag(CDateTime(2019, 6, 30), 2025), CDateTime(2025, 6, 30));
    // The date appears in three forms: ISO text as stored, the German form in the edit, and ISO
    // text again after OK. The year is that of the payroll period.
    struct Case {
        const char* stored;
        int year;
        const char* shown;
        const char* saved;
    };
    const Case cases[] = {
        {"2019-06-30", 2025, "30.06.2025", "2025-06-30"},
        {"2024-02-29", 2025, "28.02.2025", "2025-02-28"},  // no 29 February in 2025
        {"2023-02-28", 2024, "28.02.2024", "2024-02-28"},
        {"2020-02-29", 2024, "29.02.2024", "2024-02-29"},
        {"2030-12-31", 2026, "31.12.2026", "2026-12-31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Sql(std::string("UPDATE Optionen SET Bilanzstichtag = '") + c.stored + "'");
        // Date and period must both be set before the dialog opens, because the edit is expected
        // to show the moved date at once.
        SetPeriod(CDateTime(c.year, 3, 1), CDateTime(c.year, 3, 1));
        InOptions([&](CDialog& dlg) {
            CWnd& page = ShowPage(dlg, PAGE_RUECKSTELLUNGEN);
            EXPECT_EQ(page.GetDlgItemText(IDC_OPTIONEN_BILANZSTICHTAG), c.shown);
            // Nothing is edited, yet OK writes the moved date: a plain OK is enough to change the
            // record.
            ui.PressOK(dlg);
        });
        EXPECT_EQ(Option("Bilanzstichtag"), c.saved);
    }
    // The messages are not cleared between the rows, so this covers the five runs together: the
    // date moves without a word.
    EXPECT_EQ(Messages(), "");
}

// Every column Standard writes, with a value that is not its default and the
// default; then the columns it keeps.
struct OptionDefault {
    // The second member is an SQL literal for the UPDATE, the third the plain text read back. Text
    // therefore has quotes only in the former: 'XY' is written, ED is expected. For the kept
    // columns both name the same value.
    const char* column;
    const char* other;
    const char* standard;
};

// clang-format off
const OptionDefault kDefaults[] = {
    {"KScheinStichtag",             "15",          "31"},
    {"StichtagMeldung",             "0",           "-1"},
    {"ForceWith3Dec",               "-1",          "0"},
    {"Zinssatz",                    "250",         "400"},
    {"Altersunterscheidung",        "0",           "-1"},
    {"Preview",                     "0",           "-1"},
    {"PrintATS",                    "-1",          "0"},
    {"PrintUrlaub",                 "0",           "-1"},
    {"PrintKosten",                 "-1",          "0"},
    {"PrintDatum",                  "0",           "-1"},
    {"PrintQuarter",                "-1",          "0"},
    {"PrintKSQuer",                 "-1",          "0"},
    {"PrintEntgelt",                "-1",          "0"},
    {"PrintGKK",                    "0",           "-1"},
    {"PrintAuszahlungsnachweisTyp", "2",           "1"},
    {"ExportFIBUTyp",               "3",           "1"},
    {"ExportKassaNr",               "'XY'",        "ED"},
    {"ExportSVTest",                "-1",          "0"},
    {"ExportSVProgTyp",             "0",           "1"},
    {"ExportSVProgDir",             "'/opt/elda'", "/opt/GKKDFU"},
    {"ExportSVProgParam",           "'-x'",        ""},
    {"ExportBankRulebook60",        "0",           "-1"},
    {"ExportBankRulebookISO",       "0",           "-1"},
    {"ExportBankSEPATimestamp",     "-1",          "0"},
    {"ELDAHeader",                  "-1",          "0"},
    {"HinweisUnterJL16",            "0",           "-1"},
    {"HinweisAnAb",                 "0",           "-1"},
    {"HinweisECard",                "0",           "-1"},
    {"PreviewAgain",                "0",           "-1"},
    {"ExportBankSALA",              "-1",          "0"},
    {"UrlaubKSNichtVerw",           "-1",          "0"},
    // kept
    {"Wertpapierdeckung",           "1500",        "1500"},
    {"ExportBelegart",              "'AB'",        "AB"},
    {"ExportKlientennummer",        "4711",        "4711"},
    {"ExportGeschaeftsjahr",        "'2026'",      "2026"},
    {"ExportBankFile",              "'/srv/b'",    "/srv/b"},
    {"RSBMGL",                      "3",           "3"},
    {"PfaendenEinspruchsfrist",     "-1",          "-1"},
    {"KeineIBANPruefungWarn",       "-1",          "-1"},
    {"KeineAutoLohnartenWarn",      "-1",          "-1"},
    {"ExportBankRulebook90",        "-1",          "-1"},
};
// clang-format on

TEST_F(OptionsDialogTest, StandardWritesEveryDefaultOnlyAfterYesAndOk)
{
    // Joins the table into one SET list, "KScheinStichtag = 15, StichtagMeldung = 0, ...", so a
    // single statement moves the record away from its defaults.
    std::string update;
    for (const OptionDefault& d : kDefaults)
        update += (update.empty() ? "" : ", ") + std::string(d.column) + " = " + d.other;
    Sql("UPDATE Optionen SET " + update + ", Bilanzstichtag = '2019-06-30'");
    CDateTime today;
    today.SetNow();
    // The default balance-sheet date is the end of the current calendar year, so it has to be
    // computed and cannot stand in the table.
    const std::string yearEnd = std::to_string(today.m_nYear) + "-12-31";
    struct Run {
        int answer;
        bool ok;
        bool reset;
    };
    // The run that really resets comes last, because the two before it need the non-default values
    // still in the record.
    for (const Run& run : {Run{IDNO, true, false}, Run{IDYES, false, false}, Run{IDYES, true, true}}) {
        SCOPED_TRACE(std::to_string(run.answer) + (run.ok ? " OK" : " Abbrechen"));
        // IFNULL makes a missing date visible as "-", since GROUP_CONCAT skips NULL values. The
        // value is taken before the dialog opens, for the comparison after Cancel.
        const std::string before = Value("SELECT GROUP_CONCAT(IFNULL(Bilanzstichtag, '-')) FROM Optionen");
        ui.ClearMessages();
        // The answer has to be queued before the click that raises the question.
        ui.AnswerNextMessageBox(run.answer);
        InOptions([&](CDialog& dlg) {
            ui.Click(dlg, IDC_DB_STANDARD);
            const CWnd* focus = CWnd::GetFocus();
            // The focus moves to OK whichever way the question was answered. A missing focus
            // counts as 0 and fails.
            EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, IDOK);
            if (run.answer == IDYES) {
                // After Yes the page already shows the default, although nothing is stored until
                // OK.
                EXPECT_EQ(ShowPage(dlg, PAGE_RUECKSTELLUNGEN).GetDlgItemText(IDC_OPTIONEN_BILANZSTICHTAG),
                          "31.12." + std::to_string(today.m_nYear));
            }
            run.ok ? ui.PressOK(dlg) : ui.PressCancel(dlg);
        });
        EXPECT_EQ(Messages(), "Sind Sie sicher, dass Sie alle Optionen auf die Standard-Werte rücksetzen wollen?\n");
        EXPECT_EQ(ui.Messages()[0].defaultButton, IDNO);
        for (const OptionDefault& d : kDefaults) {
            std::string other = d.other;
            // Strips the SQL quotes for the comparison: 'XY' has four characters, and two from
            // position 1 leave XY.
            if (other.front() == '\'')
                other = other.substr(1, other.size() - 2);
            EXPECT_EQ(Option(d.column), run.reset ? d.standard : other) << d.column;
        }
        // No followed by OK is left out here, because OK also saves the date moved into the
        // payroll year, so neither value has to match.
        if (run.reset) {
            EXPECT_EQ(Option("Bilanzstichtag"), yearEnd);
        } else if (!run.ok) {
            EXPECT_EQ(Option("Bilanzstichtag"), before);
        }
    }
}

// Runs the provisions command twice, first with the basis "Standard" and then with none, and
// compares the employee's AbfMonatsentgelt after each run.
TEST_F(OptionsDialogTest, TheProvisionsRunFollowsTheChosenBasis)
{
    SeedEmployee("1", {{"Monatsentgelt", "3000,00"}});
    Sql("UPDATE Optionen SET RSBMGL = NULL");
    InOptions([&](CDialog& dlg) {
        CWnd& page = ShowPage(dlg, PAGE_RUECKSTELLUNGEN);
        auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(IDC_OPTIONEN_RSBMGL));
        ASSERT_NE(combo, nullptr);
        // A NULL in the column must select the first entry, "(Kein)".
        EXPECT_EQ(combo->GetCurSel(), 0);
        EXPECT_EQ(page.GetDlgItemText(IDC_OPTIONEN_RSBMGL), "(Kein)");
        ui.Select(page, IDC_OPTIONEN_RSBMGL, "Standard");
        ui.PressOK(dlg);
    });
    EXPECT_EQ(Option("RSBMGL"), "1");
    ui.ClearMessages();
    ui.AnswerNextMessageBox(IDYES);
    ASSERT_TRUE(Driver().ChooseMenuItem({"E&xtras", "Rückstellung BMGL berechnen"})) << Messages();
    // Amounts are stored in hundredths, so the seeded 3000,00 is expected as 300000.
    EXPECT_EQ(Value("SELECT AbfMonatsentgelt FROM Dienstnehmer WHERE Nr = '1'"), "300000");

    // Back to no basis: the next run leaves the basis as it is.
    Sql("UPDATE Dienstnehmer SET AbfMonatsentgelt = 100000");
    InOptions([&](CDialog& dlg) {
        ui.Select(ShowPage(dlg, PAGE_RUECKSTELLUNGEN), IDC_OPTIONEN_RSBMGL, "(Kein)");
        ui.PressOK(dlg);
    });
    // "(Kein)" is stored without a value and not as a number.
    EXPECT_EQ(Option("RSBMGL"), "");
    ui.AnswerNextMessageBox(IDYES);
    ASSERT_TRUE(Driver().ChooseMenuItem({"E&xtras", "Rückstellung BMGL berechnen"})) << Messages();
    // A run with a basis would give 300000 for this employee, so the 100000 written beforehand can
    // only remain if the run left it alone.
    EXPECT_EQ(Value("SELECT AbfMonatsentgelt FROM Dienstnehmer WHERE Nr = '1'"), "100000");
}

}  // namespace
