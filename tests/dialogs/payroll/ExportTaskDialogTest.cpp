// The follow-up question after an export or a backup: the stored letter per
// kind of file decides the preselected action ("E" only where the transfer
// program is offered), OK with the box ticked stores the chosen action's
// letter, and the content names the file and the protocol copy.
#include "app/QDLohnApp.h"
#include "document/ExportTaskDialog.h"
#include "tests/reports/MainViewFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the export dialog against a scripted task dialog host and compares what it asked for and
// what it stored. A test writes a letter to the settings, constructs `CExportTaskDialog`, queues
// an answer and calls `DoModal`; afterwards `Shown` gives the request as the host received it and
// `StoredAction` the letter left behind. The order matters: the letter has to be stored before
// construction, the answer queued before the modal call. Settings are kept per kind, so a case
// that reuses a kind writes its own starting letter first.
class ExportTaskDialogTest : public MainViewTest {
protected:
    // A missing entry and a stored empty letter both come back as an empty string.
    std::string StoredAction(const std::string& kind)
    {
        return App().GetProfileStringRoot("Settings", ("ExportAction" + kind).c_str(), "");
    }
    // Writes the same key that `StoredAction` reads, for example "ExportActionSV" for the kind
    // "SV".
    void StoreAction(const std::string& kind, const std::string& letter)
    {
        App().WriteProfileStringRoot("Settings", ("ExportAction" + kind).c_str(), letter.c_str());
    }
    // Takes the most recent request, so at least one `DoModal` must have run before the call.
    const TaskDialogDesc& Shown() { return ui.Host().TaskDialogs().back().request; }
};

// Keeps the order of the buttons, so comparing the result also checks the order in which the
// actions are offered.
std::vector<int> RadioIds(const TaskDialogDesc& desc)
{
    std::vector<int> ids;
    for (const TaskDialogButton& radio : desc.radioButtons)
        ids.push_back(radio.id);
    return ids;
}

TEST_F(ExportTaskDialogTest, TheStoredLetterPreselectsItsAction)
{
    struct Case {
        const char* kind;
        BOOL transfer;
        // The fallback: the table expects it for an empty letter, for the unknown letter "Q" and
        // for "E" when the transfer is not offered.
        int defaultAction;
        const char* stored;
        int preselected;
    };
    // clang-format off
    const Case cases[] = {
        {"SV",   TRUE,  IDC_EXPORT_ACTION_TRANSFER,  "",   IDC_EXPORT_ACTION_TRANSFER},
        {"SV",   TRUE,  IDC_EXPORT_ACTION_TRANSFER,  "C",  IDC_EXPORT_ACTION_COPY_PATH},
        {"SV",   TRUE,  IDC_EXPORT_ACTION_TRANSFER,  "X",  IDC_EXPORT_ACTION_SHOW_FILE},
        {"SV",   TRUE,  IDC_EXPORT_ACTION_TRANSFER,  "N",  IDC_EXPORT_ACTION_NONE},
        {"SV",   TRUE,  IDC_EXPORT_ACTION_TRANSFER,  "Ex", IDC_EXPORT_ACTION_TRANSFER},
        {"Bank", FALSE, IDC_EXPORT_ACTION_COPY_PATH, "E",  IDC_EXPORT_ACTION_COPY_PATH},  // no transfer for Bank
        {"Bank", FALSE, IDC_EXPORT_ACTION_COPY_PATH, "Q",  IDC_EXPORT_ACTION_COPY_PATH},
        {"Bank", FALSE, IDC_EXPORT_ACTION_COPY_PATH, "N",  IDC_EXPORT_ACTION_NONE},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.stored);
        // Must come before the constructor, because the preselection is already queried before the
        // dialog is shown.
        StoreAction(c.kind, c.stored);
        CExportTaskDialog dialog(nullptr, c.kind, c.defaultAction, "exportierte", "Bank-Exporte", "/srv/a.txt",
                                 c.transfer);
        EXPECT_EQ(dialog.GetDefaultAction(), c.preselected);
        // The box is reported as ticked together with Cancel, so the check at the end proves that
        // Cancel outweighs the tick.
        ui.AnswerNextTaskDialog({IDCANCEL, c.preselected, true});
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(Shown().defaultRadio, c.preselected);
        EXPECT_TRUE(Shown().verificationChecked);
        std::vector<int> offered = {IDC_EXPORT_ACTION_COPY_PATH, IDC_EXPORT_ACTION_SHOW_FILE, IDC_EXPORT_ACTION_NONE};
        // The transfer comes first in the list when it is offered; the other three keep their
        // order either way.
        if (c.transfer)
            offered.insert(offered.begin(), IDC_EXPORT_ACTION_TRANSFER);
        EXPECT_EQ(RadioIds(Shown()), offered);
        EXPECT_EQ(StoredAction(c.kind), c.stored);  // Cancel stores nothing
    }
}

// The radio button in the answer decides the letter, not the preselected transfer action.
TEST_F(ExportTaskDialogTest, OkWithTheBoxTickedStoresTheChosenLetter)
{
    struct Case {
        int radio;
        bool verified;
        // The letter expected afterwards; "-" in the last case means that the starting value was
        // left alone.
        const char* stored;
    };
    // clang-format off
    const Case cases[] = {
        {IDC_EXPORT_ACTION_TRANSFER,  true,  "E"},
        {IDC_EXPORT_ACTION_COPY_PATH, true,  "C"},
        {IDC_EXPORT_ACTION_SHOW_FILE, true,  "X"},
        {IDC_EXPORT_ACTION_NONE,      true,  "N"},
        {IDC_EXPORT_ACTION_COPY_PATH, false, "-"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        // "-" is none of the action letters. Resetting it for each case keeps a letter stored by
        // the previous case from passing as the new result.
        StoreAction("SV", "-");
        CExportTaskDialog dialog(nullptr, "SV", IDC_EXPORT_ACTION_TRANSFER, "exportierte", "Krankenkassa-Exporte",
                                 "/srv/a.xml", TRUE);
        ui.AnswerNextTaskDialog({IDOK, c.radio, c.verified});
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetSelectedRadioButton(), c.radio);
        EXPECT_EQ(StoredAction("SV"), c.stored);
    }
    // Looks at the last dialog of the loop; the end of the sentence is the plural text handed to
    // the constructor.
    EXPECT_EQ(Shown().verificationText, "Diese Einstellung speichern und für weitere Krankenkassa-Exporte verwenden");
}

// A click on another action unticks "Diese Einstellung speichern ...", a
// click on the preselected one ticks it again; OK stores only with the box
// ticked, also when the user ticked it again by hand.
TEST_F(ExportTaskDialogTest, AClickOnAnotherActionUnticksTheBoxAndThePreselectedOneTicksIt)
{
    struct Case {
        const char* stored;  // before; "-" for none of the letters
        // Clicked in this order, and the last click decides the box: with copy preselected, {show,
        // copy} first unticks and then ticks it, so "C" is stored.
        std::vector<int> clicks;
        // Ticks the box by hand after the clicks. With {show} this turns "nothing stored" into
        // "X".
        bool thenTick;
        int chosen;
        bool verified;
        const char* storedAfter;
    };
    // The actions the clicks reach: copy the path, show the file, nothing.
    constexpr int copy = IDC_EXPORT_ACTION_COPY_PATH, show = IDC_EXPORT_ACTION_SHOW_FILE, none = IDC_EXPORT_ACTION_NONE;
    // clang-format off
    const Case cases[] = {
        {"-", {show},             false, show, false, "-"},
        {"-", {show, copy},       false, copy, true,  "C"},
        {"-", {none, show},       false, show, false, "-"},
        {"-", {show},             true,  show, true,  "X"},
        {"-", {copy},             false, copy, true,  "C"},
        {"X", {copy},             false, copy, false, "X"},  // the stored action is the preselected one
        {"X", {copy, none, show}, false, show, true,  "X"},
        {"N", {copy},             true,  copy, true,  "C"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " " + ::testing::PrintToString(c.clicks));
        // "-" leaves the default, copy the path, preselected; "X" and "N" move the preselection
        // and with it the click that ticks the box.
        StoreAction("Bank", c.stored);
        CExportTaskDialog dialog(nullptr, "Bank", IDC_EXPORT_ACTION_COPY_PATH, "exportierte", "Bank-Exporte",
                                 "/srv/a.txt", FALSE);
        ui.Host().ClickTaskDialogRadios(c.clicks, IDOK, c.thenTick);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetSelectedRadioButton(), c.chosen);
        // The state of the box when OK ended the dialog, as opposed to the state it was opened
        // with.
        EXPECT_EQ(ui.Host().TaskDialogs().back().answer.verified, c.verified);
        EXPECT_EQ(StoredAction("Bank"), c.storedAfter);
    }
    // The host keeps its own list of problems, which the comparisons above would not reveal.
    EXPECT_EQ(ui.Host().Problems(), std::vector<std::string>{});
}

TEST_F(ExportTaskDialogTest, TheContentNamesTheFileAndTheProtocolCopy)
{
    struct Case {
        BOOL written;
        const char* folder;
        // When given, this text follows the success sentence on a new line and replaces the
        // built-in sentence about the failed protocol copy.
        const char* error;
        const char* content;
    };
    // Follows the content in every case, so the table lists only the part that varies.
    const char* const tail = "\r\n\r\nBitte wählen Sie eine der folgenden Optionen:";
    // clang-format off
    const Case cases[] = {
        {FALSE, "",           "",            "Die Datei '/srv/a.txt' wurde erfolgreich erstellt!"},
        {TRUE,  "/srv/prot",  "",            "Die Datei '/srv/a.txt' wurde erfolgreich erstellt und im Verzeichnis "
                                             "'/srv/prot' protokolliert!"},
        {FALSE, "/srv/prot",  "",            "Die Datei '/srv/a.txt' wurde erfolgreich erstellt! Bei der Protokollierung "
                                             "unter dem Namen 'a-1.txt' ist ein Fehler aufgetreten."},
        {FALSE, "/srv/prot",  "Platte voll", "Die Datei '/srv/a.txt' wurde erfolgreich erstellt!\r\nPlatte voll"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // An empty folder means no protocol was wanted and nothing is said about it; a folder with
        // `written` FALSE is reported as a failed copy, naming "a-1.txt".
        CExportTaskDialog dialog(nullptr, "Bank", IDC_EXPORT_ACTION_COPY_PATH, "exportierte", "Bank-Exporte",
                                 "/srv/a.txt", FALSE, c.written, c.folder, "a-1.txt", c.error);
        ui.AnswerNextTaskDialog({IDCANCEL, IDC_EXPORT_ACTION_COPY_PATH, true});
        dialog.DoModal();
        EXPECT_EQ(Shown().content, std::string(c.content) + tail);
        EXPECT_EQ(Shown().mainInstruction, "Datei erfolgreich exportiert");
    }
}

}  // namespace
