// Passwords and the login of a user into an employer database.
//
// Table "Benutzer" keeps per user the hash of the password ("Kennwort", empty
// for a user without password). Setting a password stores HashPassword of
// it, an Argon2id hash that carries its parameters and salt, and empties
// "Salz". Files of older programs keep the older form: a salt ("Salz", 40
// lowercase hexadecimal digits) and SHA-1 of the salt's bytes followed by the
// password's bytes (HashPasswordHex, 40 lowercase hexadecimal digits); such a
// password is checked that way once and stored in the new form at that
// login (IsLoginAccepted). The master password and the access code of the
// database query dialog follow the same rule in their settings.
//
// A typed password is accepted for a user when
// 1. it is the user's password: the user has a stored hash or the typed
//    text is not empty, and the typed text matches the stored hash, or
// 2. the user has no password and the typed text is empty, or
// 3. it is the installation's master password (a setting of the machine
//    hive, kept as a hash; while none is set there is no master password at
//    all).
//
// The user who last logged in is remembered per database file in the user
// hive (section "User", the file's full path in capitals, the user number).
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

class CDBData;
class CDBDatabase;
class CWnd;

// The hash a password is stored as; throws std::runtime_error when the
// system cannot make one.
std::string HashPassword(const std::string& password);
// Whether a stored hash is of the older form (or of weaker parameters) and
// is to be stored anew at the next login.
BOOL IsOldPasswordForm(const std::string& stored);
// Whether the typed text matches a stored hash of either form (with the
// salt of the older one); an empty hash matches the empty text only.
BOOL MatchesPassword(const std::string& typed, const std::string& stored, const std::string& salt);

// The older form: the digest of salt and text as 40 lowercase hexadecimal
// digits, and its salt of 40 lowercase hexadecimal digits from the system's
// cryptographic random source (throws std::runtime_error when the system
// has none).
std::string HashPasswordHex(const std::string& text, const std::string& salt);
std::string MakePasswordSalt();

// The master password of the installation: TRUE when one is set and the
// typed text is it (a hash of the older form is then stored anew).
// SetMasterPassword keeps its hash in the machine hive; an empty text
// removes it.
BOOL IsMasterPassword(const std::string& typed);
BOOL SetMasterPassword(const std::string& password);

// The password rule for the user the record stands on (table "Benutzer");
// a password of the user's own in the older form is then stored anew,
// unless the file is open for reading only (a failure there is logged and
// does not stop the login).
BOOL IsLoginAccepted(CDBData* pUsers, const std::string& typed);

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
BOOL LoginUser(CDBDatabase* pDatabase, const std::string& databasePath, const char* pszName, const char* pszPassword,
               CWnd* pParent, LONG& userNumber);
