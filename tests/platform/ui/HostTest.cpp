// The headless host's scripted answers and records beyond message boxes.
#include "platform/ui/Afx.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(HeadlessHost, TaskDialogTakesDefaultsOrTheScriptedAnswerAndIsRecorded)
{
    CHeadlessDriver ui;
    TaskDialogDesc request;
    request.windowTitle = "Datenbankaktualisierung";
    request.mainInstruction = "Soll vorher gesichert werden?";
    request.buttons = {{6, "&Ja, jetzt sichern"}, {7, "&Nein, ohne Sicherung"}, {2, "&abbrechen"}};
    request.defaultButton = 6;
    request.radioButtons = {{10, "eins"}, {11, "zwei"}};
    request.verificationText = "Nicht mehr fragen";
    request.commandLinks = true;
    request.allowCancel = true;

    TaskDialogResult first = GetHost().TaskDialog(nullptr, request);
    EXPECT_EQ(first.button, 6);
    EXPECT_EQ(first.radio, 10);
    EXPECT_FALSE(first.verified);

    ui.AnswerNextTaskDialog({7, 11, true});
    TaskDialogResult second = GetHost().TaskDialog(nullptr, request);
    EXPECT_EQ(second.button, 7);
    EXPECT_EQ(second.radio, 11);
    EXPECT_TRUE(second.verified);

    ASSERT_EQ(ui.Host().TaskDialogs().size(), 2u);
    EXPECT_EQ(ui.Host().TaskDialogs()[1].request.buttons[0].text, "&Ja, jetzt sichern");
}

TEST(HeadlessHost, PickersAreCancelledUnlessScripted)
{
    CHeadlessDriver ui;
    EXPECT_FALSE(GetHost().PromptFileName(nullptr, FileDialogDesc{}));
    ui.Host().AnswerFileDialog(std::string("/tmp/lohn.zirbo"));
    EXPECT_EQ(GetHost().PromptFileName(nullptr, FileDialogDesc{}).value_or(""), "/tmp/lohn.zirbo");
    ui.Host().AnswerFolderDialog(std::string("/tmp"));
    EXPECT_EQ(GetHost().BrowseForFolder(nullptr, FolderDialogDesc{}).value_or(""), "/tmp");
}

TEST(HeadlessHost, ClipboardKeepsEachFormat)
{
    CHeadlessDriver ui;
    GetHost().SetClipboard("text", "Huber\\tWien");
    GetHost().SetClipboard("zirbo", "binär");
    EXPECT_EQ(GetHost().GetClipboard("text").value_or(""), "Huber\\tWien");
    EXPECT_EQ(GetHost().GetClipboard("zirbo").value_or(""), "binär");
    EXPECT_FALSE(GetHost().GetClipboard("andere"));
}

TEST(HeadlessHost, AnswerThatFitsNoButtonIsReportedAndTheDefaultTaken)
{
    CHeadlessHost host;
    SetHost(&host);
    host.AnswerMessageBox(IDYES);
    EXPECT_EQ(AfxMessageBox("Fertig.", MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_EQ(host.Problems().size(), 1u);
    SetHost(nullptr);
}

TEST(TempFolder, IsFreshAndRemovedWithItsFiles)
{
    std::filesystem::path kept;
    {
        CTempFolder folder;
        kept = folder.Path();
        EXPECT_TRUE(std::filesystem::is_empty(kept));
        std::ofstream(folder.File("a.txt")) << "x";
        EXPECT_TRUE(std::filesystem::exists(folder.File("a.txt")));
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}
