// The page-setup dialog from "Seite ein&richten...": the arrows beside the
// amounts, the question for a margin below the printer's physical margin,
// "phys. &Ränder" and "&Standard".
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "dialogs/payroll/tools/PageSetupDlg.h"
#include "forms/WndDBExt.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "tests/reports/MainViewFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Opens the dialog through the menu like the options tests, but its values live in the registry,
// so Stored reads them from there.
class PageSetupDialogTest : public MainViewTest {
protected:
    // The action must end the dialog with OK or Cancel. The flag catches a menu command that opens
    // nothing, which would otherwise skip the action's expectations unnoticed.
    void InPageSetup(const std::function<void(CDialog&)>& action)
    {
        bool opened = false;
        ui.OnDialog(IDD_PAGESETUP, [&](CDialog& dlg) {
            opened = true;
            action(dlg);
        });
        ASSERT_TRUE(Driver().ChooseMenuItem({"&Datei", "Seite ein&richten..."})) << Messages();
        ASSERT_TRUE(opened);
    }
    static CTabCtrl& Tab(CDialog& dlg) { return *dynamic_cast<CTabCtrl*>(dlg.GetDlgItem(IDC_DB_TAB)); }
    // Pages are found by resource id below the tab control. Both lookups are dereferenced
    // unchecked, so the id must belong to a page of this dialog.
    static CWnd& Page(CDialog& dlg, UINT id) { return *Tab(dlg).GetDlgItem(static_cast<int>(id)); }
    std::string Stored(const char* name)
    {
        // Loads the application's own settings record anew, so the text returned is what was saved
        // and not what the record held in memory. Values assigned to that record but not saved are
        // replaced.
        CDBData* printer = App().GetPrinterSettingsRecord();
        EXPECT_TRUE(printer->LoadFromRegistry());
        return printer->FindField(name)->FormatDisplay();
    }
    // A printer whose unprintable offset is 0,42 cm at the left of a portrait page.
    void PrinterWithLeftOffset()
    {
        // 99 dots at 600 dpi are 99 / 600 * 2.54 = 0.419 cm, shown as 0,42. The vertical offset is
        // 0 so that only the left margin can raise a question in portrait.
        ui.Host().m_printer.dpiX = 600;
        ui.Host().m_printer.offsetX = 99;
        ui.Host().m_printer.offsetY = 0;
    }
};

// Margins run from 0,00 to 25,00 and adjustments go down to -25,00; a step beyond a limit leaves
// the value there. Text that is no number, or none at all, counts as 0, so one step up gives 0,01.
TEST_F(PageSetupDialogTest, ArrowsStepByAHundredthWithinTheTypesRange)
{
    // The arrows are controls of their own, so each row names the edit and the arrows that belong
    // to it. A delta counts hundredths: 1,5 with 5 steps becomes 1,55.
    struct Case {
        UINT page, edit, arrows;
        const char* start;
        int delta;
        const char* result;
    };
    // clang-format off
    const Case cases[] = {
        {IDD_PAGESETUP_RAENDER,    IDC_PAGESETUP_PORTRAIT_LEFT,     IDC_PAGESETUP_FIRST_ARROW, "24,99",  1, "25,00"},
        {IDD_PAGESETUP_RAENDER,    IDC_PAGESETUP_PORTRAIT_LEFT,     IDC_PAGESETUP_FIRST_ARROW, "25,00",  1, "25,00"},
        {IDD_PAGESETUP_RAENDER,    IDC_PAGESETUP_LANDSCAPE_BOTTOM,  IDC_PAGESETUP_LAST_ARROW,  "0,00",  -1, "0,00"},
        {IDD_PAGESETUP_RAENDER,    IDC_PAGESETUP_LANDSCAPE_RIGHT,   IDC_PAGESETUP_ARROW_7,     "Rand",   1, "0,01"},
        {IDD_PAGESETUP_RAENDER,    IDC_PAGESETUP_PORTRAIT_TOP,      IDC_PAGESETUP_ARROW_2,     "1,5",    5, "1,55"},
        {IDD_PAGESETUP_JUSTIERUNG, IDC_PAGESETUP_PORTRAIT_HORZ,     IDC_PAGESETUP_FIRST_ARROW, "0,00",  -1, "-0,01"},
        {IDD_PAGESETUP_JUSTIERUNG, IDC_PAGESETUP_LANDSCAPE_VERT,    IDC_PAGESETUP_ARROW_4,     "-25,00", -1, "-25,00"},
        {IDD_PAGESETUP_JUSTIERUNG, IDC_PAGESETUP_LANDSCAPE_HORZ,    IDC_PAGESETUP_ARROW_3,     "",       1, "0,01"},
    };
    // clang-format on
    InPageSetup([&](CDialog& dlg) {
        // The rows share one open dialog. Each writes its own start text first, so the result of
        // an earlier row does not matter.
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.edit) + " " + c.start);
            // The margins are the second tab and the adjustment is the first.
            ui.Select(dlg, IDC_DB_TAB, c.page == IDD_PAGESETUP_RAENDER ? 1 : 0);
            CWnd& page = Page(dlg, c.page);
            page.GetDlgItem(static_cast<int>(c.edit))->SetWindowText(c.start);
            auto* arrows = dynamic_cast<CSpinButtonCtrl*>(page.GetDlgItem(static_cast<int>(c.arrows)));
            ASSERT_NE(arrows, nullptr);
            arrows->ClickArrow(c.delta);
            EXPECT_EQ(page.GetDlgItemText(static_cast<int>(c.edit)), c.result);
        }
        ui.PressCancel(dlg);
    });
    // Reaching a limit or starting from unreadable text must not raise a message.
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(Stored("PortraitLeft"), "2,00");  // the arrows changed only the edits
}

// The limit itself is allowed: 0,42 closes without a question, 0,30 asks. After No the dialog
// stays open on the margin in question; after Yes the small value is saved as typed.
TEST_F(PageSetupDialogTest, AMarginBelowThePrintersAsksFirst)
{
    PrinterWithLeftOffset();
    const char* const question = "Der Wert für 'Links' liegt außerhalb des bedruckbaren Bereichs (= 0,42 cm)!\n"
                                 "Sind Sie sicher, dass Sie trotzdem fortfahren wollen?";
    struct Case {
        const char* typed;
        int answer;  // 0: no question
        bool closed;
        const char* stored;
    };
    // clang-format off
    const Case cases[] = {
        {"0,30", IDNO,  false, "2,00"},
        {"0,30", IDYES, true,  "0,30"},
        {"0,42", 0,     true,  "0,42"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.answer));
        ui.ClearMessages();
        // A row with 0 queues no answer, since no question is expected that could use it up.
        if (c.answer)
            ui.AnswerNextMessageBox(c.answer);
        InPageSetup([&](CDialog& dlg) {
            ui.Select(dlg, IDC_DB_TAB, 1);
            ui.Type(Page(dlg, IDD_PAGESETUP_RAENDER), IDC_PAGESETUP_PORTRAIT_LEFT, c.typed);
            ui.PressOK(dlg);
            EXPECT_EQ(dlg.IsEnded() != FALSE, c.closed);
            if (!c.closed) {
                // After No the user must be back at the field to correct: the margins tab is still
                // in front and the left edit has the focus.
                EXPECT_EQ(Tab(dlg).GetCurSel(), 1);
                const CWnd* focus = CWnd::GetFocus();
                EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, static_cast<int>(IDC_PAGESETUP_PORTRAIT_LEFT));
                ui.PressCancel(dlg);
            }
        });
        EXPECT_EQ(Messages(), c.answer ? std::string(question) + "\n" : std::string());
        // The question has to default to No, so that pressing Enter does not accept an unprintable
        // margin.
        if (c.answer) {
            EXPECT_EQ(ui.Messages()[0].defaultButton, IDNO);
        }
        EXPECT_EQ(Stored("PortraitLeft"), c.stored);
    }
}

// The button fills the edits only; the first dialog is cancelled and the stored top margin is
// still 1,00. Landscape swaps the two offsets, so its left margin takes the 0,50 of the portrait
// top.
TEST_F(PageSetupDialogTest, PhysicalMarginsFillTheEightEdits)
{
    PrinterWithLeftOffset();
    ui.Host().m_printer.dpiY = 600;
    // 118 dots at 600 dpi are 118 / 600 * 2.54 = 0.4995 cm, which rounds to 0,50.
    ui.Host().m_printer.offsetY = 118;  // 0,50 cm
    InPageSetup([&](CDialog& dlg) {
        ui.Select(dlg, IDC_DB_TAB, 1);
        CWnd& page = Page(dlg, IDD_PAGESETUP_RAENDER);
        ui.Click(page, IDC_PAGESETUP_PHYS_RAENDER);
        // Portrait left, top, right, bottom; then landscape, turned.
        const std::pair<UINT, const char*> shown[] = {
            {IDC_PAGESETUP_PORTRAIT_LEFT, "0,42"},   {IDC_PAGESETUP_PORTRAIT_TOP, "0,50"},
            {IDC_PAGESETUP_PORTRAIT_RIGHT, "0,42"},  {IDC_PAGESETUP_PORTRAIT_BOTTOM, "0,50"},
            {IDC_PAGESETUP_LANDSCAPE_LEFT, "0,50"},  {IDC_PAGESETUP_LANDSCAPE_TOP, "0,42"},
            {IDC_PAGESETUP_LANDSCAPE_RIGHT, "0,50"}, {IDC_PAGESETUP_LANDSCAPE_BOTTOM, "0,42"},
        };
        for (const auto& [id, text] : shown)
            EXPECT_EQ(page.GetDlgItemText(static_cast<int>(id)), text) << id;
        const CWnd* focus = CWnd::GetFocus();
        EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, static_cast<int>(IDC_PAGESETUP_PORTRAIT_LEFT));
        ui.PressCancel(dlg);
    });
    EXPECT_EQ(Stored("PortraitTop"), "1,00");
    // Without a printer the button gives 0,00 instead of failing, and OK then stores that 0,00
    // because there is no physical margin to compare it with.
    ui.Host().m_printer.available = false;
    InPageSetup([&](CDialog& dlg) {
        ui.Select(dlg, IDC_DB_TAB, 1);
        CWnd& page = Page(dlg, IDD_PAGESETUP_RAENDER);
        ui.Click(page, IDC_PAGESETUP_PHYS_RAENDER);
        EXPECT_EQ(page.GetDlgItemText(IDC_PAGESETUP_PORTRAIT_LEFT), "0,00");
        ui.PressOK(dlg);  // no printer: no question
    });
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(Stored("PortraitLeft"), "0,00");
}

TEST_F(PageSetupDialogTest, StandardRestoresTheDefaultsOnlyAfterYes)
{
    // Runs parallel to the defaults below, joined by index: PortraitLeft and LandscapeTop are the
    // two with 2,00.
    const char* const fields[] = {"PortraitHorz",  "PortraitVert", "LandscapeHorz",  "LandscapeVert",
                                  "PortraitLeft",  "PortraitTop",  "PortraitRight",  "PortraitBottom",
                                  "LandscapeLeft", "LandscapeTop", "LandscapeRight", "LandscapeBottom"};
    const char* const defaults[] = {"0,00", "0,00", "0,00", "0,00", "2,00", "1,00",
                                    "1,00", "1,00", "1,00", "2,00", "1,00", "1,00"};
    CDBData* printer = App().GetPrinterSettingsRecord();
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        // The values are seeded again for each answer. They must be saved before the dialog opens,
        // and 3,33 is no field's default, so a reset and an untouched field cannot be mistaken for
        // each other.
        ASSERT_TRUE(printer->LoadFromRegistry());
        for (const char* field : fields)
            printer->FindField(field)->SetText("3,33");
        ASSERT_TRUE(printer->SaveToRegistry());
        ui.ClearMessages();
        ui.AnswerNextMessageBox(answer);
        InPageSetup([&](CDialog& dlg) {
            ui.Click(dlg, IDC_DB_STANDARD);
            const CWnd* focus = CWnd::GetFocus();
            EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, IDOK);
            // OK is pressed after both answers. After No it has to save the 3,33 values unchanged.
            ui.PressOK(dlg);
        });
        // Exactly one message also means that OK raised no question about the margins.
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text,
                  "Sind Sie sicher, dass Sie die Justierung und die Seitenränder auf die Standard-Werte rücksetzen "
                  "wollen?");
        for (size_t i = 0; i < std::size(fields); ++i)
            EXPECT_EQ(Stored(fields[i]), answer == IDYES ? defaults[i] : "3,33") << fields[i];
    }
}

}  // namespace
