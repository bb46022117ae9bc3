// Protocol copies of the export files and the targets of the export kinds.
#include "reports/ExportProtocol.h"
#include "tests/reports/ReportText.h"
#include "tests/support/TempFolder.h"

#include "app/QDLohnApp.h"
#include "platform/ui/HeadlessHost.h"
#include "util/Files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Exercises WriteProtocolCopy and GetExportTargetOfKind against real files in a temporary folder,
// with a headless host that collects the messages a user would see. The fixture installs that
// host, creates the protocol folder and writes a small export file before each test. The tests
// then compare returned names, flags and texts with what is on disk and in the host. Two channels
// of failure are kept apart: the message handed back to the caller and the messages shown through
// the host.
class ExportProtocolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetHost(&m_host);
        m_target = m_folder.File("Export/Bank.xml");
        m_protocol = m_folder.File("Export/Protokoll");
        // Creating the nested protocol folder also creates its parent Export, which the stream on
        // the next line needs because it makes no folders itself.
        CreateFolderPath(m_protocol);
        std::ofstream(m_target) << "<Document/>";
    }
    // Runs before the fixture's members are destroyed, so the global host pointer does not outlive
    // m_host.
    void TearDown() override { SetHost(nullptr); }

    CHeadlessHost m_host;
    CTempFolder m_folder;
    std::string m_target;
    std::string m_protocol;
    // A fixed time makes the names predictable and holds every copy within one second; its parts
    // are padded with zeros, giving 20240203_090507.
    const CDateTime m_now{2024, 2, 3, 9, 5, 7};
};

TEST_F(ExportProtocolTest, CopiesOfOneSecondAreNumberedUpTo99)
{
    std::string copy, message;
    ASSERT_TRUE(WriteProtocolCopy(m_target, m_protocol, m_now, copy, message));
    EXPECT_EQ(copy, m_protocol + "/Bank_20240203_090507.xml");
    EXPECT_EQ(ReadFile(copy), "<Document/>");
    ASSERT_TRUE(WriteProtocolCopy(m_target, m_protocol, m_now, copy, message));
    EXPECT_EQ(copy, m_protocol + "/Bank_20240203_090507_1.xml");
    // The first copy has no suffix and the second has _1, so these 98 calls take _2 to _99 and use
    // up the hundred names.
    for (int i = 2; i <= 99; ++i)
        ASSERT_TRUE(WriteProtocolCopy(m_target, m_protocol, m_now, copy, message));
    EXPECT_EQ(copy, m_protocol + "/Bank_20240203_090507_99.xml");
    EXPECT_TRUE(message.empty());
    EXPECT_TRUE(m_host.Messages().empty());

    // All hundred names of the second are taken: no copy, and the message
    // for the follow-up names the folder.
    EXPECT_FALSE(WriteProtocolCopy(m_target, m_protocol, m_now, copy, message));
    // The string still holds the _99 name after the failure, so only the return value tells that
    // no copy was made.
    EXPECT_EQ(copy, m_protocol + "/Bank_20240203_090507_99.xml");
    EXPECT_EQ(message, "Die Datei konnte nicht protokolliert werden, da das Protokoll-Verzeichnis '" + m_protocol +
                           "' voll ist!\nBitte löschen Sie Dateien aus dem Protokoll-Verzeichnis, damit weitere "
                           "Dateien protokolliert werden können!");
    // A full folder is reported through the message parameter alone; the host shows nothing.
    EXPECT_TRUE(m_host.Messages().empty());
    // The next second is free again.
    EXPECT_TRUE(WriteProtocolCopy(m_target, m_protocol, CDateTime(2024, 2, 3, 9, 5, 8), copy, message));
}

TEST_F(ExportProtocolTest, AFailingCopyNamesBothFiles)
{
    std::string copy, message;
    const std::string missing = m_folder.File("Export/fehlt.txt");
    // The source was never created, so the copy itself fails. This goes to the host and leaves the
    // message parameter empty, the reverse of the full folder.
    EXPECT_FALSE(WriteProtocolCopy(missing, m_protocol, m_now, copy, message));
    EXPECT_TRUE(message.empty());
    ASSERT_EQ(m_host.Messages().size(), 1u);
    EXPECT_EQ(m_host.Messages()[0].text,
              "Fehler beim Kopieren der Datei '" + missing + "' nach '" + m_protocol + "/fehlt_20240203_090507.txt'!");
}

TEST_F(ExportProtocolTest, EachKindHasItsFileAndFlags)
{
    CExportPaths paths;
    paths.strBankTxt = m_folder.File("Export/Firma/Bank.txt");
    paths.strBankXml = m_folder.File("Export/Firma/Bank.xml");
    paths.strFibuTxt = m_folder.File("Export/Firma/FIBU.txt");
    paths.strGkkdfuTxt = m_folder.File("Export/Firma/GKKDFU.txt");
    paths.strGemeindeXml = m_folder.File("Export/Firma/Gemeinde.xml");
    paths.strDienstgeberabgabeXml = m_folder.File("Export/Firma/Dienstgeberabgabe.xml");
    paths.strProtokoll = m_folder.File("Export/Firma/Protokoll");
    const std::string user = m_folder.File("Eigene/Lohnjournal.txt");
    struct Case {
        int nKind;
        std::string path;
        BOOL bAppend, bConfirm, bProtocol, bAllowEmpty;
    };
    // Kinds 0, 1 and 3 to 6 write to a configured path and ask before overwriting; the others take
    // the user's path without asking. Only 9 and 10 append, only 8 and 9 go without a protocol
    // copy, and 8 to 10 accept an empty export.
    const Case cases[] = {
        {0, paths.strBankTxt, FALSE, TRUE, TRUE, FALSE},
        {1, paths.strBankXml, FALSE, TRUE, TRUE, FALSE},
        {2, user, FALSE, FALSE, TRUE, FALSE},
        {3, paths.strFibuTxt, FALSE, TRUE, TRUE, FALSE},
        {4, paths.strGkkdfuTxt, FALSE, TRUE, TRUE, FALSE},
        {5, paths.strGemeindeXml, FALSE, TRUE, TRUE, FALSE},
        {6, paths.strDienstgeberabgabeXml, FALSE, TRUE, TRUE, FALSE},
        {7, user, FALSE, FALSE, TRUE, FALSE},
        {8, user, FALSE, FALSE, FALSE, TRUE},
        {9, user, TRUE, FALSE, FALSE, TRUE},
        {10, user, TRUE, FALSE, TRUE, TRUE},
        {11, user, FALSE, FALSE, TRUE, FALSE},
    };
    for (const Case& c : cases) {
        std::string path, protocol;
        // The value 2 is neither TRUE nor FALSE, so a flag the call leaves unset fails its
        // comparison below.
        BOOL bAppend = 2, bConfirm = 2, bProtocol = 2, bAllowEmpty = 2;
        ASSERT_TRUE(GetExportTargetOfKind(c.nKind, paths, user, path, protocol, bAppend, bConfirm, bProtocol,
                                          bAllowEmpty))
            << c.nKind;
        EXPECT_EQ(path, c.path) << c.nKind;
        // Without a protocol copy the folder comes back empty even though the paths name one, as
        // for kinds 8 and 9.
        EXPECT_EQ(protocol, c.bProtocol ? paths.strProtokoll : std::string()) << c.nKind;
        EXPECT_EQ(bAppend, c.bAppend) << c.nKind;
        EXPECT_EQ(bConfirm, c.bConfirm) << c.nKind;
        EXPECT_EQ(bProtocol, c.bProtocol) << c.nKind;
        EXPECT_EQ(bAllowEmpty, c.bAllowEmpty) << c.nKind;
    }
    // The folders are made for the run.
    EXPECT_TRUE(DirectoryExists(m_folder.File("Export/Firma/Protokoll")));
    // SetUp made only Export/Protokoll, so this folder of the user's path comes from the calls
    // above.
    EXPECT_TRUE(DirectoryExists(m_folder.File("Eigene")));
    EXPECT_TRUE(m_host.Messages().empty());

    // A kind beyond 11, a user's path that is empty, or no protocol folder.
    std::string path, protocol;
    BOOL a, b, c, d;
    EXPECT_FALSE(GetExportTargetOfKind(12, paths, user, path, protocol, a, b, c, d));
    EXPECT_FALSE(GetExportTargetOfKind(7, paths, std::string(), path, protocol, a, b, c, d));
    CExportPaths noProtocol = paths;
    noProtocol.strProtokoll.clear();
    EXPECT_FALSE(GetExportTargetOfKind(1, noProtocol, user, path, protocol, a, b, c, d));
    // Kind 8 makes no protocol copy, so the missing folder that stops kind 1 does not matter here.
    EXPECT_TRUE(GetExportTargetOfKind(8, noProtocol, user, path, protocol, a, b, c, d));
    // One message for each of the three refusals; the successful call for kind 8 adds none.
    ASSERT_EQ(m_host.Messages().size(), 3u);
    for (const MessageRecord& m : m_host.Messages())
        EXPECT_EQ(m.text, "Fehlende Datei- bzw. Pfad-Angabe für diesen Export!");
}

}  // namespace
