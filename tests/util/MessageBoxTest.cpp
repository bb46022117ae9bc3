/*
 * Checks how a printf-style call becomes a message box, as recorded by the headless driver: text,
 * caption, icon, buttons, default button and help id. Each test creates its own driver before the
 * first call, so its list of messages starts empty. A box without a scripted answer returns its
 * default button.
 */
#include "util/MessageBox.h"

#include "tests/support/HeadlessDriver.h"

#include <gtest/gtest.h>

TEST(MessageBoxF, ShowsFormattedTextWithIconButtonsAndProgramName)
{
    CHeadlessDriver ui;
    ui.AnswerNextMessageBox(IDNO);
    // MB_DEFBUTTON2 makes the second button the default, which is No in a Yes/No box.
    int answer = MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                             "%lu Dienstnehmer werden abgerechnet!\n\nWollen Sie die Abrechnungen speichern?", 12ul);
    EXPECT_EQ(answer, IDNO);
    ASSERT_EQ(ui.Messages().size(), 1u);
    const MessageRecord& box = ui.Messages()[0];
    EXPECT_EQ(box.text, "12 Dienstnehmer werden abgerechnet!\n\nWollen Sie die Abrechnungen speichern?");
    EXPECT_EQ(box.caption, "zirbo");
    EXPECT_EQ(box.icon, MB_ICONQUESTION);
    EXPECT_EQ(box.buttons, (std::vector<int>{IDYES, IDNO}));
    EXPECT_EQ(box.defaultButton, IDNO);
}

TEST(MessageBoxF, PlainTextAndPercentSignPassUnchanged)
{
    CHeadlessDriver ui;
    MessageBoxF(MB_ICONERROR, "Überlauf bei Berechnung!");
    // Text without arguments is still a format string, so a percent sign has to be doubled.
    MessageBoxF(MB_ICONINFORMATION, "100 %% erledigt");
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].text, "Überlauf bei Berechnung!");
    EXPECT_EQ(ui.Messages()[0].icon, MB_ICONERROR);
    // A type with just an icon has no button bits, which means a single OK button.
    EXPECT_EQ(ui.Messages()[0].buttons, std::vector<int>{IDOK});
    EXPECT_EQ(ui.Messages()[1].text, "100 % erledigt");
}

TEST(MessageBoxF, TypeWithoutIconGetsTheFrameworkDefault)
{
    CHeadlessDriver ui;
    // The icon follows the buttons: the two types with OK get the exclamation mark, the two with
    // Yes and No the question mark.
    MessageBoxF(MB_OK, "a");
    MessageBoxF(MB_OKCANCEL, "b");
    MessageBoxF(MB_YESNO, "c");
    MessageBoxF(MB_YESNOCANCEL, "d");
    std::vector<UINT> icons;
    for (const MessageRecord& box : ui.Messages())
        icons.push_back(box.icon);
    EXPECT_EQ(icons, (std::vector<UINT>{MB_ICONEXCLAMATION, MB_ICONEXCLAMATION, MB_ICONQUESTION, MB_ICONQUESTION}));
}

TEST(MessageBoxF, UnscriptedQuestionTakesTheDefaultButtonSoOnlyYesConsents)
{
    CHeadlessDriver ui;
    EXPECT_EQ(MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "Sicher?"), IDNO);
    // Without MB_DEFBUTTON2 the default is Yes, so a question whose default must not consent has
    // to pass that flag.
    EXPECT_EQ(MessageBoxF(MB_YESNO | MB_ICONQUESTION, "Sicher?"), IDYES);
}

TEST(MessageBoxF, TextIsCutAfter4095Characters)
{
    CHeadlessDriver ui;
    std::string exact(4095, 'x');
    MessageBoxF(MB_OK, "%s", exact.c_str());
    EXPECT_EQ(ui.LastMessage(), exact);

    // Two-byte characters count as one and are never split.
    std::string umlauts;
    // 4100 characters of two bytes each exceed the limit by five; what remains is 4095 characters,
    // or 8190 bytes.
    for (int i = 0; i < 4100; ++i)
        umlauts += "ä";
    MessageBoxF(MB_OK, "%s", umlauts.c_str());
    EXPECT_EQ(ui.LastMessage().size(), 4095u * 2);
}

TEST(MessageBoxHelpF, PassesTheHelpId)
{
    CHeadlessDriver ui;
    MessageBoxHelpF(MB_ICONINFORMATION, 4711, "Hilfe %d", 1);
    EXPECT_EQ(ui.Messages().at(0).helpId, 4711u);
    EXPECT_EQ(ui.LastMessage(), "Hilfe 1");
}

TEST(ShowLastWin32Error, ShowsCodeAndSystemText)
{
    CHeadlessDriver ui;
    // ENOENT is 2 on Linux, the number expected in the text. It is set right before the call,
    // since other calls in between could change errno.
    errno = ENOENT;
    ShowLastWin32Error();
    const MessageRecord& box = ui.Messages().at(0);
    // rfind from position 0 tests for a prefix. The system's own text after it depends on the
    // locale, so apart from that only the final exclamation mark is checked.
    EXPECT_EQ(box.text.rfind("Win32-Fehler 2:\n\n", 0), 0u) << box.text;
    EXPECT_EQ(box.text.back(), '!');
    EXPECT_EQ(box.icon, MB_ICONINFORMATION);
}
