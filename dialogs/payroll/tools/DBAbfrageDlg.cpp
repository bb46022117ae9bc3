#include "dialogs/payroll/tools/DBAbfrageDlg.h"

#include "app/Login.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "util/MessageBox.h"

#include <chrono>
#include <thread>

namespace {

constexpr const char* kSetting = "DBAbfrageKennwort";
constexpr const char* kPrefix = "sha1$";
constexpr size_t kHexLength = 40;
constexpr UINT kAbfrage = 4266;
constexpr UINT kKennwort = 1327;

// Salt and digest of a setting in digest form; FALSE for any other text.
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

}  // namespace

std::string MakeDBAbfrageKennwort(const std::string& code)
{
    const std::string salt = MakePasswordSalt();
    return kPrefix + salt + "$" + HashPasswordHex(code, salt);
}

BOOL IsDBAbfrageKennwort(const std::string& typed)
{
    std::string value;
    if (!CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kSetting, value) || value.empty())
        return FALSE;
    std::string salt;
    std::string digest;
    if (!SplitDigest(value, salt, digest)) {
        // The clear text of an older installation becomes its digest.
        const std::string stored = MakeDBAbfrageKennwort(value);
        CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kSetting, stored);
        SplitDigest(stored, salt, digest);
    }
    return HashPasswordHex(typed, salt) == digest;
}

CDBAbfrageDlg::CDBAbfrageDlg(CDBData* pRecord, CWnd* pParent) : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE)
{
    HandleCommand(IDOK, BN_CLICKED, [this] { OnAusfuehren(); });
    HandleCommand(IDCANCEL, BN_CLICKED, [this] { CloseDialog(IDOK); });
}

void CDBAbfrageDlg::OnAusfuehren()
{
    if (!IsDBAbfrageKennwort(GetDlgItemText(kKennwort))) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        MessageBoxF(MB_ICONERROR, "Ungültiges Kennwort!");
        return;
    }
    RunStatement(GetDlgItemText(kAbfrage));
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
