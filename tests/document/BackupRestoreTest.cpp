// Backup and restore of the document's database through the archive: a
// restored file equals the original, also over three volumes of a removable
// medium; a damaged archive or a target in use leave the database as it was.
#include "document/BackupHeader.h"
#include "document/BackupRestore.h"
#include "document/ExportTaskDialog.h"
#include "tests/support/ScriptedHost.h"
#include "tests/document/OldDatabase.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Runs backup and restore on a fresh copy of the employer database in a temporary folder, with a
// scripted host in place of the user. A test queues its answers to dialogs before the call that
// asks for them, then checks the recorded messages, the bytes of the database and the entries of
// the folder. The host and the backup medium are set outside the fixture object, so TearDown has
// to take both back before the members are destroyed.
class BackupRestoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetHost(&m_host);
        m_path = m_folder.File("Firma.zirbo");
        m_archive = m_folder.File("Sicherung.zirbobackup");
        CopyNewEmployerDatabase(m_path);
        SetBackupMediumForTest(CBackupMedium{});
    }
    void TearDown() override
    {
        SetBackupMediumForTest(std::nullopt);
        SetHost(nullptr);
    }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageRecord& m : m_host.Messages())
            texts.push_back(m.text);
        return texts;
    }

    // Lists whatever lies directly in the temporary folder, so a temporary file left behind by a
    // backup or restore makes the comparison fail. The names are sorted because a directory
    // iterator gives no fixed order.
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    CScriptedHost m_host;
    CTempFolder m_folder;
    std::string m_path;
    // Only a path at first: SetUp creates no file here, so a test that restores has to call
    // BackupDatabase before.
    std::string m_archive;
};

TEST_F(BackupRestoreTest, ARestoredBackupIsTheSameDatabase)
{
    CTestDocumentFile doc(m_path);
    // The database is open when the backup starts, and the backup has to close it by itself, which
    // the check after it confirms.
    ASSERT_TRUE(doc.GetDBDatabase().OpenDatabase(m_path, kFixturePassword, FALSE));
    // With TRUE the backup succeeds without telling the user; FALSE brings up the task dialog that
    // the menu test answers.
    ASSERT_TRUE(BackupDatabase(doc, m_archive, TRUE));
    EXPECT_FALSE(doc.IsDatabaseOpen());
    EXPECT_TRUE(m_host.Messages().empty());

    // The restore proposes the backed-up file; the user takes another name.
    const std::string restored = m_folder.File("Zurück.zirbo");
    // The answer must be queued before the call, since RestoreDatabase asks for the target while
    // it runs.
    m_host.AnswerFileDialog(restored);
    ASSERT_TRUE(RestoreDatabase(doc, m_archive)) << ::testing::PrintToString(MessageTexts());
    // A successful restore also moves the document from the backed-up file to the restored one.
    EXPECT_EQ(restored, doc.GetDatabasePath());
    EXPECT_EQ(1, doc.m_nRemembered);
    EXPECT_EQ(ReadFileBytes(m_path), ReadFileBytes(restored));
    ASSERT_EQ(1u, m_host.Messages().size());
    EXPECT_EQ("Datenbank '" + restored + "' erfolgreich aus '" + m_archive + "' wiederhergestellt ...",
              m_host.Messages()[0].text);
    EXPECT_EQ(MB_ICONINFORMATION, m_host.Messages()[0].icon);
    EXPECT_EQ((std::vector<std::string>{"Firma.zirbo", "Sicherung.zirbobackup", "Zurück.zirbo"}), FolderEntries());
}

TEST_F(BackupRestoreTest, TheArchiveCarriesTheCompanyAndThePathOfTheDatabase)
{
    CTestDocumentFile doc(m_path);
    ASSERT_TRUE(BackupDatabase(doc, m_archive, TRUE));
    std::ifstream in(m_archive, std::ios::binary);
    CBackupHeader header;
    // The header is read straight from the first bytes of the archive, so it has to stand there
    // unpacked and ahead of the data.
    in.read(reinterpret_cast<char*>(header.GetData()), CBackupHeader::kSize);
    EXPECT_TRUE(header.IsValid());
    // Reading up to the first zero is enough for the 11 letters of this name; a name of 50 bytes
    // would have no zero inside its field.
    EXPECT_EQ("Musterfirma", std::string(reinterpret_cast<const char*>(header.GetData() + 352)));
    EXPECT_EQ(m_path, header.GetDatabasePath());
    EXPECT_NE(header.GetData()[406], 99);  // the payroll month's month, not empty
}

TEST_F(BackupRestoreTest, ThreeVolumesOfARemovableMediumAreAskedForInTurn)
{
    CTestDocumentFile doc(m_path);
    ASSERT_TRUE(BackupDatabase(doc, m_archive, TRUE));
    // A first backup in one piece gives the size from which the volume capacity is worked out. If
    // whole is 31056, the stream counts as 30000 bytes and a volume gets 1056 + 10000 + 200 =
    // 11256. Two volumes then carry 20400 bytes of the stream, too few, and three carry up to
    // 30600. The sum needs a stream of more than 1200 bytes, or two volumes would do.
    const auto whole = fs::file_size(m_archive);
    fs::remove(m_archive);
    // The messages are compared as one complete list at the end, so it must start empty here. It
    // is not cleared again between backup and restore.
    m_host.ClearRecords();

    // Each volume takes a little more than a third of the stream.
    SetBackupMediumForTest(CBackupMedium{TRUE, 1056 + (whole - 1056) / 3 + 200});
    ASSERT_TRUE(BackupDatabase(doc, m_archive, TRUE));
    // One of the three volumes keeps the name of the archive itself, so two numbered files are
    // expected and a third would mean a fourth volume.
    EXPECT_TRUE(fs::exists(m_folder.File("Sicherung.z01")));
    EXPECT_TRUE(fs::exists(m_folder.File("Sicherung.z02")));
    EXPECT_FALSE(fs::exists(m_folder.File("Sicherung.z03")));

    const std::string restored = m_folder.File("Zurück.zirbo");
    m_host.AnswerFileDialog(restored);
    ASSERT_TRUE(RestoreDatabase(doc, m_archive)) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(ReadFileBytes(m_path), ReadFileBytes(restored));
    // The first three requests come from the backup and the next three from the restore, which
    // starts again at volume 1.
    const std::vector<std::string> expected = {
        "Bitte Diskette 1 einlegen ...",
        "Bitte Diskette 2 einlegen ...",
        "Bitte Diskette 3 einlegen ...",
        "Bitte Diskette 1 einlegen ...",
        "Bitte Diskette 2 einlegen ...",
        "Bitte Diskette 3 einlegen ...",
        "Datenbank '" + restored + "' erfolgreich aus '" + m_archive + "' wiederhergestellt ...",
    };
    EXPECT_EQ(expected, MessageTexts());
}

TEST_F(BackupRestoreTest, ADamagedArchiveIsRefusedAndTheDatabaseStaysAsItWas)
{
    CTestDocumentFile doc(m_path);
    ASSERT_TRUE(BackupDatabase(doc, m_archive, TRUE));
    {
        // One byte changed for sure (a byte that already held the new value
        // would leave the archive whole).
        std::fstream archive(m_archive, std::ios::binary | std::ios::in | std::ios::out);
        const auto middle = static_cast<std::streamoff>(fs::file_size(m_archive) / 2);
        archive.seekg(middle);
        const char byte = static_cast<char>(archive.get());
        // Reading the byte moved the position on by one, so it is set back to hit the same byte. A
        // file stream also needs a seek between reading and writing.
        archive.seekp(middle);
        // XOR with a nonzero value changes any byte, for example 0x00 to 0x5A and 0x5A to 0x00.
        // The stream closes at the end of this block, which puts the change into the file before
        // the restore reads it.
        archive.put(static_cast<char>(byte ^ 0x5A));
    }
    const std::string before = ReadFileBytes(m_path);
    // Taken after the backup, so the list already holds the archive and any further entry comes
    // from the restore.
    const auto entries = FolderEntries();
    ASSERT_TRUE(doc.GetDBDatabase().OpenDatabase(m_path, kFixturePassword, FALSE));

    // The target is the open database itself, so a restore that wrote into it before finding the
    // damage would destroy it.
    m_host.AnswerFileDialog(m_path);
    EXPECT_FALSE(RestoreDatabase(doc, m_archive));
    ASSERT_FALSE(m_host.Messages().empty());
    EXPECT_EQ("Daten fehlerhaft!", m_host.Messages().back().text);
    EXPECT_EQ(before, ReadFileBytes(m_path));
    EXPECT_EQ(entries, FolderEntries());
    EXPECT_EQ(m_path, doc.GetDatabasePath());
}

TEST_F(BackupRestoreTest, ARestoreCancelledHalfWayLeavesTheDatabaseAndNoTemporaryFile)
{
    CTestDocumentFile doc(m_path);
    ASSERT_TRUE(BackupDatabase(doc, m_archive, TRUE));
    const std::string before = ReadFileBytes(m_path);
    m_host.AnswerFileDialog(m_path);
    // The key counts as held down from before the call, so the restore meets the cancel while it
    // is working, after the file dialog has been answered.
    m_host.SetKeyDown(VK_ESCAPE, true);
    EXPECT_FALSE(RestoreDatabase(doc, m_archive));
    m_host.SetKeyDown(VK_ESCAPE, false);
    EXPECT_TRUE(m_host.Messages().empty()) << "a cancel has no message of its own";
    EXPECT_EQ(before, ReadFileBytes(m_path));
    // Neither a partly restored file nor a temporary one may remain beside the database and its
    // archive.
    EXPECT_EQ((std::vector<std::string>{"Firma.zirbo", "Sicherung.zirbobackup"}), FolderEntries());
}

TEST_F(BackupRestoreTest, ADatabaseInUseElsewhereIsNotReplaced)
{
    CTestDocumentFile doc(m_path);
    ASSERT_TRUE(BackupDatabase(doc, m_archive, TRUE));
    // A second connection within the same process plays the other computer. It is opened after the
    // backup, so only the restore meets it.
    CDBDatabase otherWorkstation;
    ASSERT_TRUE(otherWorkstation.OpenDatabase(m_path, kFixturePassword, TRUE));
    const std::string before = ReadFileBytes(m_path);

    m_host.AnswerFileDialog(m_path);
    EXPECT_FALSE(RestoreDatabase(doc, m_archive));
    ASSERT_FALSE(m_host.Messages().empty());
    EXPECT_NE(std::string::npos, m_host.Messages().back().text.find("bereits auf einem anderen Rechner verwendet"))
        << m_host.Messages().back().text;
    // Closed before the file and the folder are compared, so that both checks see the state
    // without the second connection.
    otherWorkstation.Close();
    EXPECT_EQ(before, ReadFileBytes(m_path));
    EXPECT_EQ((std::vector<std::string>{"Firma.zirbo", "Sicherung.zirbobackup"}), FolderEntries());
}

TEST_F(BackupRestoreTest, AFileThatIsNoArchiveIsRefusedBeforeAnyQuestion)
{
    CTestDocumentFile doc(m_path);
    // The database file itself is passed as the archive. No answer for a file dialog is queued,
    // and the single message shows that the refusal comes first.
    EXPECT_FALSE(RestoreDatabase(doc, m_path));
    ASSERT_EQ(1u, m_host.Messages().size());
    EXPECT_EQ("Die Datei '" + m_path + "' ist keine Sicherungsdatei oder ist beschädigt!", m_host.Messages()[0].text);

    m_host.ClearRecords();
    // A missing file gets a message of its own, distinct from the one for a file that is no
    // archive.
    EXPECT_FALSE(RestoreDatabase(doc, m_folder.File("fehlt.zirbobackup")));
    ASSERT_EQ(1u, m_host.Messages().size());
    EXPECT_EQ("Die Datei '" + m_folder.File("fehlt.zirbobackup") + "' existiert nicht!", m_host.Messages()[0].text);
}

TEST_F(BackupRestoreTest, AfterABackupFromTheMenuTheUserMayCopyThePathOfTheArchive)
{
    CTestDocumentFile doc(m_path);
    // The default choice is to show the file, so the path reaches the clipboard only because this
    // answer picks the other option.
    m_host.AnswerTaskDialog({IDOK, IDC_EXPORT_ACTION_COPY_PATH, false});
    ASSERT_TRUE(BackupDatabase(doc, m_archive, FALSE));
    ASSERT_EQ(1u, m_host.TaskDialogs().size());
    const TaskDialogDesc& dialog = m_host.TaskDialogs()[0].request;
    EXPECT_EQ("Datenbank erfolgreich gesichert", dialog.mainInstruction);
    EXPECT_EQ("Die Datenbank '" + m_path + "' wurde erfolgreich nach '" + m_archive + "' gesichert!", dialog.content);
    EXPECT_EQ(IDC_EXPORT_ACTION_SHOW_FILE, dialog.defaultRadio);
    EXPECT_EQ("Diese Einstellung speichern und für weitere Sicherungen verwenden", dialog.verificationText);
    // An empty clipboard becomes an empty string here, which differs from the path and fails the
    // check instead of throwing.
    EXPECT_EQ(m_archive, m_host.GetClipboard("text").value_or(""));

    // A clipboard that another program holds: the user is told.
    m_host.m_clipboardRefuses = true;
    m_host.ClearRecords();
    m_host.AnswerTaskDialog({IDOK, IDC_EXPORT_ACTION_COPY_PATH, false});
    // The backup still returns success: the archive is already written, and only the copying of
    // its path has failed.
    ASSERT_TRUE(BackupDatabase(doc, m_folder.File("zweite.zirbobackup"), FALSE));
    ASSERT_EQ(1u, m_host.Messages().size());
    EXPECT_EQ("Beim Kopieren des Pfades der gesicherten Datei ist ein Fehler aufgetreten!", m_host.Messages()[0].text);
    // The type may carry button flags beside the icon, so the mask leaves just the icon bits to
    // compare.
    EXPECT_EQ(MB_ICONERROR, m_host.Messages()[0].type & MB_ICONMASK);
}

// A backup whose target is the database (by its own name, through a link,
// a hard link or a roundabout path) or a file the engine keeps beside it is
// refused with a message before anything is written; the database stays.
TEST_F(BackupRestoreTest, ABackupOntoTheDatabaseOrOneOfItsFilesIsRefused)
{
    fs::create_directory(m_folder.Path() / "sub");
    fs::create_symlink(m_path, m_folder.File("Verweis.zirbobackup"));
    // A hard link is a second name with equal rights, so resolving the path does not lead back to
    // Firma.zirbo; only the identity of the file tells that both are the same.
    fs::create_hard_link(m_path, m_folder.File("Zweitname.zirbobackup"));
    // The link leads from sub back to the folder above it, so sub/zurück/Firma.zirbo is the
    // database under another path.
    fs::create_directory_symlink(m_folder.Path(), m_folder.File("sub/zurück"));
    // The last two targets are names beside the database that the test never creates, so the
    // refusal cannot depend on the file being there. The final one also reaches its folder through
    // the link.
    const std::string targets[] = {
        m_path,
        m_folder.File("Verweis.zirbobackup"),
        m_folder.File("Zweitname.zirbobackup"),
        m_folder.File("sub/../Firma.zirbo"),
        m_folder.File("sub/zurück/Firma.zirbo"),
        m_path + "-journal",
        m_folder.File("sub/zurück/Firma.zirbo-wal"),
    };
    const std::string before = ReadFileBytes(m_path);
    CTestDocumentFile doc(m_path);
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        m_host.ClearRecords();
        EXPECT_FALSE(BackupDatabase(doc, target, TRUE));
        ASSERT_EQ(1u, m_host.Messages().size());
        EXPECT_EQ("Die Sicherungsdatei '" + target + "' ist die Datenbank '" + m_path +
                      "' selbst oder eine ihrer Dateien! Die Sicherung würde die Datenbank zerstören.\n\nBitte "
                      "wählen Sie für die Sicherung eine andere Datei.",
                  m_host.Messages()[0].text);
        EXPECT_EQ(MB_ICONERROR, m_host.Messages()[0].icon);
        EXPECT_EQ(before, ReadFileBytes(m_path));
        // For the journal target this shows that the refusal came before the file was created.
        EXPECT_FALSE(fs::exists(m_path + "-journal"));
    }
    // An ordinary target still works with the same document, so the refusals left nothing behind
    // that blocks a backup.
    EXPECT_TRUE(BackupDatabase(doc, m_archive, TRUE));

    // Chosen in the prompt, the target is refused before the database closes.
    ASSERT_TRUE(doc.GetDBDatabase().OpenDatabase(m_path, kFixturePassword, FALSE));
    m_host.ClearRecords();
    m_host.AnswerFileDialog(m_folder.File("sub/zurück/Firma.zirbo"));
    std::string chosen;
    EXPECT_FALSE(SelectBackupFile(doc, chosen));
    ASSERT_EQ(1u, m_host.Messages().size());
    // A result of 0 means that the message begins with this text; the rest of it is checked in the
    // loop above.
    EXPECT_EQ(0u, m_host.Messages()[0].text.find("Die Sicherungsdatei '" + m_folder.File("sub/zurück/Firma.zirbo")));
    EXPECT_TRUE(doc.IsDatabaseOpen());
}

// A restore onto a database reached through a link replaces the file the
// link points to; the link stays a link and the two never split.
TEST_F(BackupRestoreTest, ARestoreThroughALinkReplacesTheFileItPointsTo)
{
    CTestDocumentFile doc(m_path);
    ASSERT_TRUE(BackupDatabase(doc, m_archive, TRUE));
    // Read while the database still equals what the archive holds, so it serves as the expected
    // result of the restore.
    const std::string backedUp = ReadFileBytes(m_path);
    const std::string link = m_folder.File("Verweis.zirbo");
    fs::create_symlink(m_path, link);
    {
        CDBDatabase db;
        ASSERT_TRUE(db.OpenDatabase(m_path, kFixturePassword, FALSE));
        // Without a change the file would hold the expected bytes even if the restore did nothing;
        // the ASSERT_NE below makes sure that the change reached the file.
        ASSERT_TRUE(db.ExecuteSQL("UPDATE Firma SET Bezeichnung = 'Geändert'"));
        db.Close();
    }
    ASSERT_NE(backedUp, ReadFileBytes(m_path));

    m_host.AnswerFileDialog(link);
    ASSERT_TRUE(RestoreDatabase(doc, m_archive)) << ::testing::PrintToString(MessageTexts());
    // is_symlink looks at the link itself and does not follow it. A restore that put the new file
    // in place of the link would fail here and would leave the changed database at m_path.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(backedUp, ReadFileBytes(m_path));
    EXPECT_EQ(backedUp, ReadFileBytes(link));
}

}  // namespace
