#include "app/Login.h"

#include "app/AnmeldungDlg.h"
#include "app/DBWinApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "platform/locale/CharCase.h"
#include "platform/os/Random.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "util/Sha1.h"

#include <stdexcept>

namespace {

// The machine-hive values of the master password: its digest and its salt.
inline constexpr const char* kMasterDigest = "MasterKennwort";
inline constexpr const char* kMasterSalt = "MasterKennwortSalz";

// The section of the application's profile that remembers the user of each
// database file (entry: the file's path in capitals). Without an application
// object the same key of the user hive is used directly.
inline constexpr const char* kUserSection = "User";

std::string UserSectionKey()
{
    return std::string(ZIRBO_REGISTRY_KEY) + "\\" + kUserSection;
}

std::string UserEntry(const std::string& databasePath)
{
    return CharUpper(databasePath);
}

}  // namespace

std::string HashPasswordHex(const std::string& text, const std::string& salt)
{
    Sha1Context context;
    Sha1Init(&context);
    Sha1Update(salt.data(), salt.size(), &context);
    Sha1Update(text.data(), text.size(), &context);
    BYTE digest[20];
    Sha1Final(digest, &context);
    return Sha1ToHex(digest);
}

std::string MakePasswordSalt()
{
    BYTE random[20];
    if (!GetRandomBytes(random, sizeof random))
        throw std::runtime_error("Es steht keine Zufallsquelle für das Kennwort zur Verfügung!");
    return Sha1ToHex(random);
}

BOOL IsMasterPassword(const std::string& typed)
{
    std::string digest;
    std::string salt;
    if (!CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kMasterDigest, digest) || digest.empty())
        return FALSE;
    CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kMasterSalt, salt);
    return HashPasswordHex(typed, salt) == digest;
}

BOOL SetMasterPassword(const std::string& password)
{
    if (password.empty())
        return CRegistry::DeleteValue(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kMasterDigest) &&
               CRegistry::DeleteValue(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kMasterSalt);
    std::string salt = MakePasswordSalt();
    return CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kMasterSalt, salt) &&
           CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kMasterDigest, HashPasswordHex(password, salt));
}

BOOL IsPasswordAccepted(const std::string& typed, const std::string& digest, const std::string& salt)
{
    if (IsMasterPassword(typed))
        return TRUE;
    if (!digest.empty() || !typed.empty())
        return HashPasswordHex(typed, salt) == digest;
    return TRUE;
}

BOOL CheckUserLogin(LONG* pNumber, const char* pszName, const char* pszPassword)
{
    if (!pNumber || (*pNumber == -1 && !pszName))
        return FALSE;
    CDBData* pUsers = FindDBData(DBID_BENUTZER);
    if (!pUsers)
        return FALSE;
    CTypePtr<CKey> userNr(pUsers, "BenutzerNr");
    if (*pNumber == -1) {
        const std::string wanted = CharUpper(pszName);
        if (!pUsers->MoveFirst())
            return FALSE;
        for (;;) {
            if (pUsers->IsEOF())
                return FALSE;
            if (CharUpper(CTypePtr<CBaseText>(pUsers, "Name").GetValue()) == wanted)
                break;
            if (!pUsers->MoveNext())
                return FALSE;
        }
        *pNumber = userNr;
        if (*pNumber == -1 || *pNumber == EMPTY_LONG)
            return FALSE;
    } else if (!pUsers->SeekKey(*pNumber)) {
        return FALSE;
    }
    if (userNr != *pNumber)
        return FALSE;
    return IsPasswordAccepted(pszPassword ? pszPassword : "", CTypePtr<CBaseText>(pUsers, "Kennwort").GetValue(),
                              CTypePtr<CBaseText>(pUsers, "Salz").GetValue());
}

LONG GetRememberedUser(const std::string& databasePath)
{
    const std::string entry = UserEntry(databasePath);
    if (CDBWinApp* app = GetDBWinApp())
        return static_cast<LONG>(app->GetProfileInt(kUserSection, entry.c_str(), 0));
    DWORD value = 0;
    if (!CRegistry::GetDword(HKEY_CURRENT_USER, UserSectionKey(), entry, value))
        return 0;
    return static_cast<LONG>(value);
}

void RememberUser(const std::string& databasePath, LONG userNumber)
{
    const std::string entry = UserEntry(databasePath);
    if (CDBWinApp* app = GetDBWinApp())
        app->WriteProfileInt(kUserSection, entry.c_str(), static_cast<int>(userNumber));
    else
        CRegistry::SetDword(HKEY_CURRENT_USER, UserSectionKey(), entry, static_cast<DWORD>(userNumber));
}

BOOL LoginUser(CDBDatabase* pDatabase, const std::string& databasePath, const char* pszName,
               const char* pszPassword, CWnd* pParent, LONG& userNumber)
{
    CDBData login(DBID_ANMELDUNG, pDatabase);
    CTypePtr<CKey> chosen(&login, "BenutzerNr");
    if (pszName && pszPassword) {
        LONG number = -1;
        if (!CheckUserLogin(&number, pszName, pszPassword))
            return FALSE;
        chosen = number;
    } else {
        chosen = GetRememberedUser(databasePath);
        CAnmeldungDlg dlg(&login, pParent);
        if (dlg.DoModal() != IDOK)
            return FALSE;
        RememberUser(databasePath, chosen);
    }
    userNumber = chosen;
    return TRUE;
}
