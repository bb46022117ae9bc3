// Passwords and the login of a user into an employer database.
//
// Table "Benutzer" keeps per user a salt ("Salz", 40 lowercase hexadecimal
// digits) and the digest of the password ("Kennwort": SHA-1 of the salt's
// bytes followed by the password's bytes, as 40 lowercase hexadecimal
// digits, or empty for a user without password). Setting a password takes a
// new salt: Salz = MakePasswordSalt(), Kennwort = HashPasswordHex(password,
// Salz).
//
// A typed password is accepted for a user when
// 1. it is the installation's master password (a setting of the machine
//    hive, kept as a salted digest; while none is set there is no master
//    password at all), or
// 2. the user has a stored digest or the typed text is not empty, and the
//    digest of the typed text with the user's salt equals the stored one, or
// 3. the user has no password and the typed text is empty.
//
// The user who last logged in is remembered per database file in the user
// hive (section "User", the file's full path in capitals, the user number).
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

class CDBDatabase;
class CWnd;

// The digest of salt and text as 40 lowercase hexadecimal digits.
std::string HashPasswordHex(const std::string& text, const std::string& salt);
// A new salt of 40 lowercase hexadecimal digits from the system's
// cryptographic random source; throws std::runtime_error when the system
// has none.
std::string MakePasswordSalt();

// The master password of the installation: TRUE when one is set and the
// typed text is it. SetMasterPassword keeps its salted digest in the machine
// hive; an empty text removes it.
BOOL IsMasterPassword(const std::string& typed);
BOOL SetMasterPassword(const std::string& password);

// The password rule above for a user's stored digest and salt.
BOOL IsPasswordAccepted(const std::string& typed, const std::string& digest, const std::string& salt);

// Checks a login against the live users record (table "Benutzer"): by number,
// or with *pNumber == -1 by name (the first user whose "Name" equals it
// without regard to case; *pNumber then gets the user's number). FALSE when
// no such user exists or the password rule refuses the password.
BOOL CheckUserLogin(LONG* pNumber, const char* pszName, const char* pszPassword);

// The user remembered for a database file, 0 when none.
LONG GetRememberedUser(const std::string& databasePath);
void RememberUser(const std::string& databasePath, LONG userNumber);

// The login when a database opens: with name and password both given they
// are checked without a dialog and nothing is remembered; otherwise the
// login dialog runs over `parent` with the remembered user of the file
// preselected, and the chosen user is remembered. TRUE with the user's
// number when a user is logged in; loading the user's rights is left to the
// caller.
BOOL LoginUser(CDBDatabase* pDatabase, const std::string& databasePath, const char* pszName,
               const char* pszPassword, CWnd* pParent, LONG& userNumber);
