// The icons of message boxes and task dialogs on the real toolkit: each
// kind of message shows the toolkit's stock icon of its kind (a box without
// one the framework's default for its buttons), a task dialog its main and
// its footer icon, the program's own icon where it names its picture 128.
// Saved as screenshots under build/screenshots.
#include "platform/ui/FrameWnd.h"
#include "tests/support/TestFrame.h"
#include "tests/support/WxTest.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using WxMessageIcons = CWxTest;

// Opens what `show` shows and, from a timer of the model while it is on
// screen, notes its icons, saves its picture and presses `button`; the
// answer of `show`.
int WhileShown(CWxHost& host, const std::string& screenshot, int button, std::vector<std::string>& icons,
               const std::function<int()>& show)
{
    CTestFrame helper;
    EXPECT_TRUE(helper.Create("Hilfe", CRect(0, 0, 10, 10)));
    helper.HandleMessage(WM_TIMER, [&](WPARAM, LPARAM) -> LRESULT {
        helper.KillTimer(1);
        icons = CWxDriver(host).TaskDialogIcons();
        EXPECT_TRUE(CWxDriver(host).SaveTaskDialogScreenshot(screenshot)) << screenshot;
        EXPECT_TRUE(CWxDriver(host).UserPressTaskDialogButton(button)) << screenshot;
        return 0;
    });
    helper.SetTimer(1, 100);
    const int answer = show();
    helper.DestroyWindow();
    return answer;
}

TEST_F(WxMessageIcons, EveryKindOfMessageBoxShowsItsIcon)
{
    // clang-format off
    const struct {
        const char* name;
        UINT type;
        int press;
        const char* icon;
    } cases[] = {
        {"fehler",         MB_OK | MB_ICONERROR,                      IDOK,  "wxART_ERROR"},
        {"hinweis",        MB_OK | MB_ICONINFORMATION,                IDOK,  "wxART_INFORMATION"},
        {"warnung",        MB_OKCANCEL | MB_ICONEXCLAMATION,          IDCANCEL, "wxART_WARNING"},
        {"frage",          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO,  "wxART_QUESTION"},
        // Without an icon of its own: OK boxes the exclamation mark, Yes/No
        // questions the question mark.
        {"ohne-symbol-ok", MB_OK,                                     IDOK,  "wxART_WARNING"},
        {"ohne-symbol-ja", MB_YESNOCANCEL,                            IDYES, "wxART_QUESTION"},
    };
    // clang-format on
    for (const auto& c : cases) {
        std::vector<std::string> icons;
        const int answer = WhileShown(*host, Screenshot(std::string("meldung-") + c.name + ".png"), c.press, icons,
                                      [&] { return host->MessageBox(nullptr, "Ein Text.", "zirbo", c.type, 0); });
        EXPECT_EQ(answer, c.press) << c.name;
        EXPECT_EQ(icons, std::vector<std::string>{c.icon}) << c.name;
    }
}

TEST_F(WxMessageIcons, ATaskDialogShowsItsMainAndFooterIconAndTheProgramsOwn)
{
    TaskDialogDesc request;
    request.windowTitle = "zirbo";
    request.mainInstruction = "Neue zirbo Version verfügbar";
    request.content = "Die Version 3.70.02 ist verfügbar.";
    request.footer = "Für die Installation der neuen Version muss zirbo beendet werden!";
    request.footerIcon = MB_ICONINFORMATION;
    request.commonButtons = {IDOK};
    struct Case {
        const char* name;
        UINT mainIcon;
        bool programIcon;  // the program gave its icon
        std::vector<std::string> icons;
    };
    // clang-format off
    const Case cases[] = {
        {"warnung",              MB_ICONWARNING, false, {"wxART_WARNING", "wxART_INFORMATION"}},
        {"programm-ohne-symbol", 128,            false, {"wxART_INFORMATION", "wxART_INFORMATION"}},
        {"programm",             128,            true,  {"zirbo", "wxART_INFORMATION"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        if (c.programIcon) {
            std::ifstream in(std::string(ZIRBO_SOURCE_DIR) + "/program/zirbo.svg", std::ios::binary);
            const std::vector<unsigned char> svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            ASSERT_FALSE(svg.empty());
            host->SetProgramIcon(svg.data(), svg.size());
        }
        request.mainIcon = c.mainIcon;
        std::vector<std::string> icons;
        WhileShown(*host, Screenshot(std::string("aufgabe-symbol-") + c.name + ".png"), IDOK, icons,
                   [&] { return host->TaskDialog(nullptr, request).button; });
        EXPECT_EQ(icons, c.icons) << c.name;
    }
}

}  // namespace
