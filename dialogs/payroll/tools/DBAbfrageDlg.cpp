#include "dialogs/payroll/tools/DBAbfrageDlg.h"

#include "app/Login.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "dialogs/payroll/tools/ToolTemplates.h"
#include "platform/os/PasswordHash.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "util/MessageBox.h"

#include <chrono>
#include <thread>

namespace {

constexpr const char* kSetting = "DBAbfrageKennwort";
constexpr const char* kPrefix = "sha1$";
constexpr size_t kHexLength = 40;

// Salt and digest of a setting in the older digest form; FALSE for any other
// text.
BOOL SplitDigest(const std::string& value, std::string& salt, std::string& digest)
{
    const size_t prefix = std::char_traits<char>::length(kPrefix);
    if (value.size() != prefix + kHexLength + 1 + kHexLength || value.compare(0, prefix, kPrefix) != 0 ||
        value[prefix + kHexLength] != '$')
        return FALSE;
    salt = value.substr(prefix, kHexLength);
    digest = value.substr(prefix + kHexLength + 1);
    return TRUE;
}

void StoreDBAbfrageKennwort(const std::string& code)
{
    CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kSetting, MakeDBAbfrageKennwort(code));
}

}  // namespace

std::string MakeDBAbfrageKennwort(const std::string& code)
{
    return HashPassword(code);
}

// The setting holds the hash of the code; the older digest form is checked
// that way once and the clear text of still older installations is taken as
// the code, and both are stored as a hash when they first meet this check.
BOOL IsDBAbfrageKennwort(const std::string& typed)
{
    std::string value;
    if (!CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kSetting, value) || value.empty())
        return FALSE;
    std::string salt;
    std::string digest;
    if (OsIsPasswordHash(value)) {
        if (!MatchesPassword(typed, value, std::string()))
            return FALSE;
        if (IsOldPasswordForm(value))
            StoreDBAbfrageKennwort(typed);
        return TRUE;
    }
    if (!SplitDigest(value, salt, digest)) {
        StoreDBAbfrageKennwort(value);
        return typed == value;
    }
    if (!MatchesPassword(typed, digest, salt))
        return FALSE;
    StoreDBAbfrageKennwort(typed);
    return TRUE;
}

CDBAbfrageDlg::CDBAbfrageDlg(CDBData* pRecord, CWnd* pParent) : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE)
{
    HandleCommand(IDOK, BN_CLICKED, [this] { OnAusfuehren(); });
    HandleCommand(IDCANCEL, BN_CLICKED, [this] { CloseDialog(IDOK); });
}

void CDBAbfrageDlg::OnAusfuehren()
{
    if (!IsDBAbfrageKennwort(GetDlgItemText(IDC_ABFRAGE_KENNWORT))) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        MessageBoxF(MB_ICONERROR, "Ungültiges Kennwort!");
        return;
    }
    RunStatement(GetDlgItemText(IDC_ABFRAGE_SQL));
}

void CDBAbfrageDlg::RunStatement(const std::string& sql)
{
    CDBDatabase* db = GetRecord() ? GetRecord()->GetDatabase() : nullptr;
    if (!db || !db->BeginTrans())
        return;
    long count = 0;
    if (!db->ExecuteSQLCount(sql, count)) {
        db->Rollback();
        return;
    }
    if (MessageBoxF(MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2,
                    "OK! Anzahl Datensätze: %ld\n\nSollen die Änderungen übernommen werden?", count) == IDYES)
        db->CommitTrans();
    else
        db->Rollback();
}
