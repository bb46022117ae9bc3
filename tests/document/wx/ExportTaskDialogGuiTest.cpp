// The follow-up question after an export on the real toolkit: a click on
// another action unticks "Diese Einstellung speichern ...", a click on the
// preselected one ticks it again, and OK returns the action clicked last.
// Saved as screenshots under build/screenshots.
#include "document/ExportTaskDialog.h"
#include "platform/ui/FrameWnd.h"
#include "tests/support/TestFrame.h"
#include "tests/support/WxTest.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

using ExportTaskDialogGui = CWxTest;

TEST_F(ExportTaskDialogGui, AClickOnAnotherActionUnticksTheBoxAndThePreselectedOneTicksIt)
{
    CExportTaskDialog dialog(nullptr, "Bank", IDC_EXPORT_ACTION_COPY_PATH, "exportierte", "Bank-Exporte",
                             "/srv/lohn/Bank-2026-12.xml", FALSE);
    // The user acts from the timer of a window of the test while the
    // dialog's modal loop runs in the toolkit; the last step ends it.
    CTestFrame helper;
    ASSERT_TRUE(helper.Create("Hilfe", CRect(0, 0, 10, 10)));
    std::vector<std::optional<TaskDialogResult>> seen;
    helper.HandleMessage(WM_TIMER, [&](WPARAM, LPARAM) -> LRESULT {
        helper.KillTimer(1);
        seen.push_back(Wx().TaskDialogState());
        EXPECT_TRUE(Wx().SaveTaskDialogScreenshot(Screenshot("export-aufgabe.png")));
        EXPECT_TRUE(Wx().UserClickTaskDialogRadio(IDC_EXPORT_ACTION_SHOW_FILE));
        seen.push_back(Wx().TaskDialogState());
        EXPECT_TRUE(Wx().SaveTaskDialogScreenshot(Screenshot("export-aufgabe-andere-aktion.png")));
        EXPECT_FALSE(Wx().UserClickTaskDialogRadio(IDC_EXPORT_ACTION_TRANSFER));  // not offered for Bank
        EXPECT_TRUE(Wx().UserClickTaskDialogRadio(IDC_EXPORT_ACTION_COPY_PATH));
        seen.push_back(Wx().TaskDialogState());
        EXPECT_TRUE(Wx().UserClickTaskDialogRadio(IDC_EXPORT_ACTION_NONE));
        seen.push_back(Wx().TaskDialogState());
        EXPECT_TRUE(Wx().UserPressTaskDialogButton(IDOK));
        return 0;
    });
    helper.SetTimer(1, 100);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    helper.DestroyWindow();

    EXPECT_EQ(dialog.GetSelectedRadioButton(), IDC_EXPORT_ACTION_NONE);
    // The radio selected and the box's tick before the first click and after each.
    // clang-format off
    const std::vector<std::pair<int, bool>> expected = {
        {IDC_EXPORT_ACTION_COPY_PATH, true},
        {IDC_EXPORT_ACTION_SHOW_FILE, false},
        {IDC_EXPORT_ACTION_COPY_PATH, true},
        {IDC_EXPORT_ACTION_NONE,      false},
    };
    // clang-format on
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(seen[i].has_value());
        EXPECT_EQ(std::make_pair(seen[i]->radio, seen[i]->verified), expected[i]);
    }
    EXPECT_FALSE(Wx().TaskDialogState().has_value());
}

}  // namespace
