// The headless host's scripted answers and records beyond message boxes.
#include "platform/ui/Afx.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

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

    // Nothing is scripted yet: the button is the request's default 6, and as the request names no
    // default radio button, the first one, 10, counts as chosen.
    TaskDialogResult first = GetHost().TaskDialog(nullptr, request);
    EXPECT_EQ(first.button, 6);
    EXPECT_EQ(first.radio, 10);
    EXPECT_FALSE(first.verified);

    // The values are button, radio button and tick of the verification box, in this order.
    ui.AnswerNextTaskDialog({7, 11, true});
    TaskDialogResult second = GetHost().TaskDialog(nullptr, request);
    EXPECT_EQ(second.button, 7);
    EXPECT_EQ(second.radio, 11);
    EXPECT_TRUE(second.verified);

    ASSERT_EQ(ui.Host().TaskDialogs().size(), 2u);
    EXPECT_EQ(ui.Host().TaskDialogs()[1].request.buttons[0].text, "&Ja, jetzt sichern");
}

// Scripted clicks in a task dialog: each radio click runs the dialog's hook
// with the box as it stands, the answer is the dialog as the clicks left it,
// and a click on what the dialog does not offer is a problem of the script.
TEST(HeadlessHost, TaskDialogClicksRunTheRadioHookAndMakeTheAnswer)
{
    CHeadlessDriver ui;
    TaskDialogDesc request;
    request.mainInstruction = "Datei erfolgreich exportiert";
    request.radioButtons = {{10, "eins"}, {11, "zwei"}};
    request.defaultRadio = 10;
    request.verificationText = "merken";
    request.verificationChecked = true;
    std::vector<std::pair<int, bool>> hooked;
    // The box is passed by reference, so what the hook writes is what the next click sees. It
    // starts ticked: 11 sees true and unticks it, 10 sees false and ticks it, 11 sees true and
    // unticks it again. The final true of the script then ticks it by hand.
    request.onRadioClick = [&](int radio, bool& verified) {
        hooked.emplace_back(radio, verified);
        verified = radio == 10;
    };

    ui.Host().ClickTaskDialogRadios({11, 10, 11}, IDOK, true);
    const TaskDialogResult clicked = GetHost().TaskDialog(nullptr, request);
    EXPECT_EQ(clicked.button, IDOK);
    EXPECT_EQ(clicked.radio, 11);
    EXPECT_TRUE(clicked.verified);  // unticked by the last click, ticked again by hand
    EXPECT_EQ(hooked, (std::vector<std::pair<int, bool>>{{11, true}, {10, false}, {11, true}}));
    EXPECT_TRUE(ui.Host().Problems().empty());

    // With its text gone the dialog has no verification box, so the scripted tick is a problem
    // just as the unknown radio button 12 is. The selection stays at the default 10.
    request.verificationText.clear();
    ui.Host().ClickTaskDialogRadios({12}, IDCANCEL, true);
    const TaskDialogResult refused = GetHost().TaskDialog(nullptr, request);
    EXPECT_EQ(refused.button, IDCANCEL);
    EXPECT_EQ(refused.radio, 10);
    EXPECT_EQ(ui.Host().Problems(),
              (std::vector<std::string>{"Optionsfeld 12 fehlt in der Aufgabe \"Datei erfolgreich exportiert\"",
                                        "die Aufgabe \"Datei erfolgreich exportiert\" hat kein Bestätigungsfeld"}));
    ui.Host().ClearRecords();
}

TEST(HeadlessHost, PickersAreCancelledUnlessScripted)
{
    CHeadlessDriver ui;
    // A cancelled picker gives an empty optional, not an empty path.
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
    // Contents are kept by format name, so this second entry leaves "text" in place.
    GetHost().SetClipboard("zirbo", "binär");
    EXPECT_EQ(GetHost().GetClipboard("text").value_or(""), "Huber\\tWien");
    EXPECT_EQ(GetHost().GetClipboard("zirbo").value_or(""), "binär");
    EXPECT_FALSE(GetHost().GetClipboard("andere"));
}

TEST(HeadlessHost, AnswerThatFitsNoButtonIsReportedAndTheDefaultTaken)
{
    // This host is installed by hand, so it has to be taken out again before it goes out of scope,
    // or the global pointer would outlive it.
    CHeadlessHost host;
    SetHost(&host);
    host.AnswerMessageBox(IDYES);
    EXPECT_EQ(AfxMessageBox("Fertig.", MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_EQ(host.Problems().size(), 1u);
    SetHost(nullptr);
}

TEST(TempFolder, IsFreshAndRemovedWithItsFiles)
{
    // Declared outside the block so that the path can still be checked once the folder object is
    // gone.
    std::filesystem::path kept;
    {
        CTempFolder folder;
        kept = folder.Path();
        EXPECT_TRUE(std::filesystem::is_empty(kept));
        // The temporary stream closes at the end of the statement, before the folder is removed.
        std::ofstream(folder.File("a.txt")) << "x";
        EXPECT_TRUE(std::filesystem::exists(folder.File("a.txt")));
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}
