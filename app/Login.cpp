/*
 * Checks and stores passwords and logs a user into a database. LoginUser either passes a given
 * name and password to CheckUserLogin or runs the dialog. CheckUserLogin moves the shared live
 * Benutzer record to the wanted row, and IsLoginAccepted then judges the password on whatever row
 * the record stands on, so the positioning must come first. A matching password in an older form
 * is hashed anew at that moment, because only then is its plain text at hand.
 */
#include "app/Login.h"

#include "app/AnmeldungDlg.h"
#include "app/DBWinApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "db/DBDatabase.h"
#include "platform/locale/CharCase.h"
#include "platform/os/PasswordHash.h"
#include "platform/os/Random.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "util/AppLog.h"
#include "util/MessageBox.h"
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
    // The salt must go in before the text; the other order gives another digest, and stored hashes
    // of the older form would no longer match.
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
    // The 20 random bytes become 40 digits, and HashPasswordHex later hashes those digits as text,
    // not the raw bytes.
    return Sha1ToHex(random);
}

std::string HashPassword(const std::string& password)
{
    std::string hash = OsHashPassword(password);
    // An empty hash must not be returned: once stored, MatchesPassword would read it as "no
    // password" and accept the empty text.
    if (hash.empty())
        throw std::runtime_error("Das Kennwort kann nicht verschlüsselt werden (zu wenig Arbeitsspeicher)!");
    return hash;
}

BOOL IsOldPasswordForm(const std::string& stored)
{
    // An empty value means no password, so there is nothing to store anew.
    return !stored.empty() && (!OsIsPasswordHash(stored) || OsPasswordHashIsWeak(stored));
}

BOOL MatchesPassword(const std::string& typed, const std::string& stored, const std::string& salt)
{
    if (stored.empty())
        return typed.empty();
    // A hash recognised here carries its own salt, so the salt argument counts only for the older
    // form below, which is compared digit by digit.
    if (OsIsPasswordHash(stored))
        return OsVerifyPassword(stored, typed);
    return HashPasswordHex(typed, salt) == stored;
}

BOOL IsMasterPassword(const std::string& typed)
{
    std::string digest;
    std::string salt;
    // The test for an empty digest is essential: MatchesPassword accepts the empty text against an
    // empty hash, so without it an unset master password would let an empty entry in for every
    // user.
    if (!CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kMasterDigest, digest) || digest.empty())
        return FALSE;
    // The result is not tested because a missing salt is normal: SetMasterPassword deletes it, and
    // the newer form does not need it.
    CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kMasterSalt, salt);
    if (!MatchesPassword(typed, digest, salt))
        return FALSE;
    if (IsOldPasswordForm(digest) && !SetMasterPassword(typed))
        GetAppLog().Warning("Das Hauptkennwort konnte nicht neu gespeichert werden.");
    return TRUE;
}

BOOL SetMasterPassword(const std::string& password)
{
    // A setting without value may be missing already.
    CRegistry::DeleteValue(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kMasterSalt);
    if (password.empty())
        return CRegistry::DeleteValue(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kMasterDigest);
    return CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, kMasterDigest, HashPassword(password));
}

BOOL IsLoginAccepted(CDBData* pUsers, const std::string& typed)
{
    const std::string stored = CTypePtr<CBaseText>(pUsers, "Kennwort").GetValue();
    // The master password is tried only after the user's own has failed. This path returns before
    // the rehash, since the typed text is then not the user's password and must not replace it.
    if (!MatchesPassword(typed, stored, CTypePtr<CBaseText>(pUsers, "Salz").GetValue()))
        return IsMasterPassword(typed);
    CDBDatabase* pDatabase = pUsers->GetDatabase();
    if (!IsOldPasswordForm(stored) || !pDatabase || pDatabase->IsReadOnly())
        return TRUE;
    // Through a statement of its own, so that a failure (another workstation
    // holds the row) costs the login nothing.
    const LONG number = CTypePtr<CKey>(pUsers, "BenutzerNr");
    // HashPassword runs inside the try as well, so its exception is logged like a failed UPDATE
    // and the login still succeeds.
    try {
        pDatabase->ExecuteWithParams("UPDATE Benutzer SET Kennwort = Param0, Salz = NULL WHERE BenutzerNr = Param1",
                                     {CDaoValue(HashPassword(typed)), CDaoValue(static_cast<long>(number))});
    } catch (const std::exception& e) {
        GetAppLog().Warning("Das Kennwort des Benutzers %ld konnte nicht neu gespeichert werden: %s",
                            static_cast<long>(number), e.what());
    }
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
    // The search by name walks the table from the first row and compares both sides in capitals,
    // so "meier" finds "Meier". It leaves the record on the row found, which the password check
    // needs.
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
        // -1 is the request to search by name, so a row carrying it, or EMPTY_LONG, cannot be
        // logged in.
        if (*pNumber == -1 || *pNumber == EMPTY_LONG)
            return FALSE;
    } else if (!pUsers->SeekKey(*pNumber)) {
        return FALSE;
    }
    // Makes sure the record stands on the wanted user before that row's password is judged.
    if (userNr != *pNumber)
        return FALSE;
    return IsLoginAccepted(pUsers, pszPassword ? pszPassword : "");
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
    // Each write rewrites the settings file; a login mostly keeps the user.
    if (GetRememberedUser(databasePath) == userNumber)
        return;
    const std::string entry = UserEntry(databasePath);
    if (CDBWinApp* app = GetDBWinApp())
        app->WriteProfileInt(kUserSection, entry.c_str(), static_cast<int>(userNumber));
    else
        CRegistry::SetDword(HKEY_CURRENT_USER, UserSectionKey(), entry, static_cast<DWORD>(userNumber));
}

BOOL LoginUser(CDBDatabase* pDatabase, const std::string& databasePath, const char* pszName, const char* pszPassword,
               CWnd* pParent, LONG& userNumber)
{
    CDBData login(DBID_ANMELDUNG, pDatabase);
    // Tied to the field of the login record that the dialog also gets: a number set before DoModal
    // is the preselection, and afterwards the same variable yields the user chosen.
    CTypePtr<CKey> chosen(&login, "BenutzerNr");
    // Both must be given; a name without a password leads to the dialog, which is not handed the
    // name.
    if (pszName && pszPassword) {
        // A login given in advance (the command line's) has no dialog to
        // ask again: its refusal is told, without saying which part was
        // wrong.
        LONG number = -1;
        // Starting from -1 makes CheckUserLogin search by name and put the user's number into the
        // variable.
        if (!CheckUserLogin(&number, pszName, pszPassword)) {
            GetAppLog().Warning("LoginUser Die Anmeldung als Benutzer '%s' an der Datenbank '%s' wurde abgelehnt "
                                "(Benutzer unbekannt oder Kennwort falsch).",
                                pszName, databasePath.c_str());
            MessageBoxF(MB_ICONERROR,
                        "Die Anmeldung als Benutzer '%s' an der Datenbank '%s' ist fehlgeschlagen: der Benutzer ist "
                        "nicht bekannt oder das Kennwort ist falsch!",
                        pszName, databasePath.c_str());
            return FALSE;
        }
        chosen = number;
    } else {
        chosen = GetRememberedUser(databasePath);
        CAnmeldungDlg dlg(&login, pParent);
        // When the dialog is cancelled, nothing is remembered and userNumber keeps the caller's
        // value.
        if (dlg.DoModal() != IDOK)
            return FALSE;
        RememberUser(databasePath, chosen);
    }
    userNumber = chosen;
    return TRUE;
}
