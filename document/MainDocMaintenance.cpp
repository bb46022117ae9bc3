// CMainDoc: what a database file must pass before it is used (the version
// check), and the maintenance of the file around the open: repair, the
// follow-up checks of converted data, restore and export.
//
// The program converts no older schema yet: a file of this program at
// another version than the current one is refused, with the message of a
// version that cannot be converted. Repair, restore and export come with the
// conversion; until then they say that they are not available, and the
// follow-up checks, which concern only data converted from older versions,
// find nothing to do.
#include "document/MainDoc.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "values/TypeNum.h"
#include "db/TypePtr.h"
#include "values/TypeText.h"
#include "document/DefaultWageTypes.h"
#include "platform/ui/Afx.h"
#include "util/MessageBox.h"

namespace {

constexpr WORD DBID_VERSION = 65533;
// The identification of this program's files, and of its older product.
constexpr const char* kFileIdentification = "zirbo";
constexpr const char* kOlderFileIdentification = "QDLohn";

}  // namespace

BOOL CMainDoc::CheckDatabaseVersion(BOOL force, BOOL noQuestion)
{
    const std::string& path = m_strDatabasePath;
    const std::string& program = AfxGetAppName();
    std::string identification;
    unsigned long version = 0;
    BOOL readable = m_pDatabase->HasTableDef("Version");
    if (readable) {
        CDBData record(DBID_VERSION, m_pDatabase.get());
        readable = record.Open() && record.MoveFirst() && !record.IsEOF();
        if (readable) {
            identification = CTypePtr<CBaseText>(&record, "Kennung").GetValue();
            CTypePtr<CULong> stored(&record, "Version");
            version = stored.IsEmpty() ? 0 : static_cast<unsigned long>(stored.GetValue());
        }
    }
    if (!readable || (identification != kFileIdentification && identification != kOlderFileIdentification)) {
        MessageBoxF(MB_ICONERROR, "Die Datei '%s' ist keine '%s' - Datenbank!", path.c_str(), program.c_str());
        return FALSE;
    }
    const unsigned long current = kCurrentSchemaVersion;
    if (version > current) {
        MessageBoxF(MB_ICONERROR,
                    "Die Datenbank '%s' wurde mit einer neueren Version (%lu) von '%s' erstellt und kann nicht mit "
                    "dieser Version (%lu) des Programms verwendet werden!",
                    path.c_str(), version, program.c_str(), current);
        return FALSE;
    }
    if (version < current) {
        MessageBoxF(MB_ICONERROR,
                    "Die Datenbank '%s' wurde mit einer Version (%lu) von '%s' erstellt, von der nicht auf die "
                    "aktuelle Version (%lu) konvertiert werden kann!",
                    path.c_str(), version, program.c_str(), current);
        return FALSE;
    }
    // A current file needs no conversion; the forced run of the conversion
    // (repair) and the backup question come with it.
    (void)force;
    (void)noQuestion;
    return TRUE;
}

BOOL CMainDoc::RepairDatabase()
{
    CloseDatabase();
    MessageBoxF(MB_ICONINFORMATION, "Die Datenbank '%s' kann mit dieser Version des Programms nicht repariert werden.",
                m_strDatabasePath.c_str());
    return FALSE;
}

BOOL CMainDoc::CheckTaxOfficeAccounts()
{
    return TRUE;
}

BOOL CMainDoc::CheckAddressSplit()
{
    return TRUE;
}

BOOL CMainDoc::CorrectHousingContributions()
{
    return TRUE;
}

BOOL CMainDoc::RestoreDatabase(const std::string& backupFile)
{
    MessageBoxF(MB_ICONINFORMATION, "Die Sicherung '%s' kann mit dieser Version des Programms nicht "
                                    "wiederhergestellt werden.",
                backupFile.c_str());
    return FALSE;
}

BOOL CMainDoc::ExportToAccessFile(const std::string& target, const char* user, const char* password, int format)
{
    MessageBoxF(MB_ICONINFORMATION, "Die Datenbank kann mit dieser Version des Programms nicht nach '%s' "
                                    "exportiert werden.",
                target.c_str());
    return FALSE;
}
