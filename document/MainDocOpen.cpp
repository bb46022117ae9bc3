// CMainDoc: the open of a database, its creation and the login.
#include "document/MainDoc.h"

#include "app/Login.h"
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "values/TypeDate.h"
#include "db/TypePtr.h"
#include "document/NewDatabase.h"
#include "platform/ui/Afx.h"
#include "util/AppLog.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <filesystem>
#include <utility>

namespace {

// Two folders are the same when their normal forms are (the file system
// tells letter cases apart).
bool IsSameFolder(const std::string& a, const std::string& b)
{
    // The normal form is worked out from the text alone, without touching the disk:
    // "/data/x/../old" becomes "/data/old", but links are not followed.
    auto normal = [](const std::string& folder) {
        return RemoveTrailingBackslashes(std::filesystem::path(folder).lexically_normal().string());
    };
    // An empty folder matches nothing, not even another empty one.
    return !a.empty() && !b.empty() && normal(a) == normal(b);
}

}  // namespace

BOOL CMainDoc::OpenDatabase(const std::string& path)
{
    // The path must be set first, because the overload called next takes its file from
    // m_strDatabasePath.
    SetDatabasePath(path);
    return OpenDatabase(FALSE, -1, nullptr, nullptr, FALSE);
}

// Tries up to four names: the given one, the same with kDatabaseExtension, then, for a file of the
// older folder, its name in m_strDataFolder as it is and with the extension. m_strDatabasePath
// keeps the last name tried even on failure, and OpenDatabase offers to create the database under
// that name.
BOOL CMainDoc::FindDatabaseFile()
{
    const std::string given = m_strDatabasePath;
    if (FileExists(given))
        return TRUE;
    m_strDatabasePath = ReplaceExtension(given, kDatabaseExtension);
    if (FileExists(m_strDatabasePath))
        return TRUE;
    // A file named in the older data folder has moved into the current one,
    // perhaps renamed to the program's extension on the way.
    if (IsSameFolder(GetPathFolder(given), GetOlderDataFolder())) {
        m_strDatabasePath = CombinePath(RemoveTrailingBackslashes(m_strDataFolder), GetPathFileName(given));
        if (FileExists(m_strDatabasePath))
            return TRUE;
        m_strDatabasePath = ReplaceExtension(m_strDatabasePath, kDatabaseExtension);
    }
    return FileExists(m_strDatabasePath);
}

// The login is skipped only for the same user and exactly the same path text as in the ticket.
// With a ticket for user 3, userNr 3 passes on that path, while 5, 0 or -1 leads to the login.
BOOL CMainDoc::TakeUserWithoutLogin(long userNr, const CReopenTicket& ticket) const
{
    return userNr != -1 && userNr != 0 && userNr == ticket.userNr && !ticket.path.empty() &&
           ticket.path == m_strDatabasePath;
}

BOOL CMainDoc::OpenDatabase(BOOL exclusive, long userNr, const char* user, const char* password, BOOL noQuestion)
{
    CloseDatabase();
    // Only this open may take the user of the database just closed.
    const CReopenTicket ticket = std::exchange(m_reopen, CReopenTicket{});
    CDBDataList& list = GetDBDataList();
    CProgressGuard progress;
    progress.SetStatusText("Öffne Datenbank '%s' ...", m_strDatabasePath.c_str());
    // Three steps come before the table loop (version, user table, login) and one follows for each
    // table: 40 tables make 43. A Step that returns false ends the open.
    progress.ShowProgressBar(list.GetCount() + 3);

    if (!FindDatabaseFile()) {
        if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                        "Die Datenbank '%s' existiert nicht!\n\nSoll Sie erstellt werden?",
                        m_strDatabasePath.c_str()) != IDYES)
            return FALSE;
        // The display ends here because the creation shows a progress display of its own.
        // CreateDatabase then comes back into this method to open the finished file.
        progress.End();
        return CreateDatabase();
    }

    // A file whose write permission is taken away is opened for reading only;
    // nothing writes to it then, an upgrade neither. So is a file the engine
    // finds it cannot write (its header marks it read-only, or its folder
    // takes no journal).
    const BOOL fileReadOnly = !IsFileWritable(m_strDatabasePath);
    if (!m_pDatabase->OpenDatabase(m_strDatabasePath, GetDatabasePassword(), exclusive, fileReadOnly))
        return FALSE;
    // fileReadOnly stays separate from readOnly because the two cases get different messages at
    // the end.
    const BOOL readOnly = fileReadOnly || m_pDatabase->IsReadOnly();
    // Must come before the tables are opened: an upgrade closes the connection, replaces the file
    // by its changed copy and opens it again. A read-only file passes only if it already has the
    // current version.
    if (!progress.Step() || !CheckDatabaseVersion(FALSE, noQuestion)) {
        CloseConnection();
        return FALSE;
    }

    CDBData* users = CDBData::GetStorageData(list.Find(DBID_BENUTZER_STAMM));
    if (!progress.Step() || !users || !users->Open()) {
        CloseConnection();
        return FALSE;
    }

    CQDLohnApp* app = GetQDLohnApp();
    long loggedIn = userNr;
    if (!progress.Step()) {
        CloseConnection();
        return FALSE;
    }
    // This branch loads the rights itself; in the other one LoginUser does so.
    if (TakeUserWithoutLogin(userNr, ticket)) {
        if (app)
            app->LoadUserRights(userNr);
    } else {
        if (!LoginUser(user, password)) {
            CloseConnection();
            return FALSE;
        }
        // The caller's userNr may be -1, so the number comes from the application after the login.
        loggedIn = app ? app->GetUserNr() : 0;
    }

    for (CDBData* record = list.GetFirst(); record; record = list.GetNext()) {
        const BOOL opened = record->Open();
        // A table that fails to open leads to the repair question below; one that opened while
        // Step returned false just ends the open.
        const BOOL goOn = opened && progress.Step();
        if (goOn)
            continue;
        CloseConnection();
        if (opened)
            return FALSE;
        progress.End();
        if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                        "Wollen Sie versuchen, die Datenbank zu reparieren?") != IDYES)
            return FALSE;
        if (!RepairDatabase())
            return FALSE;
        // The retry drops the caller's exclusive mode, user and password, so the login is asked
        // again.
        return OpenDatabase(FALSE, -1, nullptr, nullptr, FALSE);
    }

    CDBData* options = list.Find(DBID_OPTIONEN);
    if (!options || !options->MoveFirst() || options->IsEOF()) {
        MessageBoxF(MB_ICONERROR,
                    "Die Datenbank '%s' kann aufgrund eines Datenintegritätsfehlers nicht geöffnet werden!",
                    m_strDatabasePath.c_str());
        CloseDatabase();
        return FALSE;
    }

    CDBData* company = list.Find(DBID_FIRMA);
    // Besides proving that a row exists, MoveFirst places the record from which "Monat" is read
    // below.
    if (!company || !company->MoveFirst() || company->IsEOF()) {
        MessageBoxF(MB_ICONERROR,
                    "Die Datenbank '%s' enthält keine Firmendaten (die Tabelle 'Firma' ist leer) und kann nicht "
                    "geöffnet werden!",
                    m_strDatabasePath.c_str());
        CloseDatabase();
        return FALSE;
    }

    if (app) {
        const CDateTime month = CTypePtr<CSDate>(company, "Monat").GetValue();
        // The company's month becomes both the close boundary and the current period. A database
        // created in June opens in January, the month WriteFirmaRow stores.
        app->SetMonthCloseBoundary(month);
        app->SetCurrentPeriod(month);
        app->ResetEmployeeFilter();
        app->LoadCompanyCache();
        app->LoadOptions();
        app->LoadCalcParameters();
        app->SetAufrollungWartung(0);
    }

    // Set only after all tables and both required rows have passed; OnBackupDatabase reads it to
    // reopen for the same user.
    m_nLoggedInUser = loggedIn;
    RememberPath();
    UpdateStatusBarPanes();
    SetOpenMenu();

    // The checks after an open store their results: they wait for an open
    // that may write.
    if (fileReadOnly) {
        MessageBoxF(MB_ICONINFORMATION,
                    "Die Datenbank '%s' ist schreibgeschützt und wurde nur zum Lesen geöffnet.\n\nÄnderungen, "
                    "Abrechnungen und Umstellungen können nicht gespeichert werden. Heben Sie den Schreibschutz der "
                    "Datei auf und öffnen Sie sie erneut, um mit ihr zu arbeiten.",
                    m_strDatabasePath.c_str());
    } else if (readOnly) {
        MessageBoxF(MB_ICONINFORMATION,
                    "Die Datenbank '%s' kann nur gelesen werden und wurde nur zum Lesen geöffnet: die Datei ist als "
                    "schreibgeschützt gekennzeichnet, oder im Ordner der Datei können keine Dateien angelegt "
                    "werden.\n\nÄnderungen, Abrechnungen und Umstellungen können nicht gespeichert werden. Sorgen "
                    "Sie dafür, dass Datei und Ordner beschrieben werden können, und öffnen Sie die Datenbank "
                    "erneut, um mit ihr zu arbeiten.",
                    m_strDatabasePath.c_str());
        GetAppLog().Warning("CMainDoc::OpenDatabase Die Datenbank '%s' kann nicht beschrieben werden und wurde nur "
                            "zum Lesen geöffnet.",
                            m_strDatabasePath.c_str());
    } else if (!CheckTaxOfficeAccounts() || !CheckAddressSplit() || !CorrectHousingContributions()) {
        return FALSE;
    }

    GetAppLog().Info("Datenbank geöffnet: %s", GetDatabasePath().c_str());
    return TRUE;
}

BOOL CMainDoc::CreateDatabase()
{
    CloseDatabase();
    // The callback passes TRUE for noQuestion, which suppresses the backup question, and -1 as the
    // user, which leads to the login.
    return CreateNewDatabase(m_strDatabasePath, GetDatabasePassword(),
                             [this] { return OpenDatabase(FALSE, -1, nullptr, nullptr, TRUE); });
}

// Loads the rights of the user who logged in but leaves m_nLoggedInUser alone; setting it is up to
// the callers.
BOOL CMainDoc::LoginUser(const char* user, const char* password)
{
    LONG number = 0;
    if (!::LoginUser(m_pDatabase.get(), m_strDatabasePath, user, password, AfxGetMainWnd(), number))
        return FALSE;
    if (CQDLohnApp* app = GetQDLohnApp())
        app->LoadUserRights(number);
    return TRUE;
}

// For the user already logged in this only reloads the rights; otherwise a login follows. With
// user 3 logged in, 3 asks nothing, while 5 asks, and whoever logs in then becomes
// m_nLoggedInUser. A failed login keeps the old number.
BOOL CMainDoc::LoginUser(long userNo)
{
    if (!IsDatabaseOpen())
        return FALSE;
    if (userNo == 0 || userNo == -1 || userNo != m_nLoggedInUser) {
        if (!LoginUser(nullptr, nullptr))
            return FALSE;
        if (const CQDLohnApp* app = GetQDLohnApp())
            m_nLoggedInUser = app->GetUserNr();
        return TRUE;
    }
    if (CQDLohnApp* app = GetQDLohnApp())
        app->LoadUserRights(userNo);
    return TRUE;
}
