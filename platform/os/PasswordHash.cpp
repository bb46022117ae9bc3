/*
 * Makes and checks password hashes with libsodium's Argon2id. A stored text must pass
 * OsIsPasswordHash before it is copied into the fixed array that the library reads. Failures show
 * up as an empty hash or as a password that does not match.
 */
#include "platform/os/PasswordHash.h"

#include <sodium.h>

#include <cstring>

namespace {

// The library sets itself up once (it may be asked again at any time).
bool Ready()
{
    // sodium_init gives 1 when it was set up before and -1 on failure.
    return sodium_init() >= 0;
}

}  // namespace

std::string OsHashPassword(const std::string& password)
{
    char hash[crypto_pwhash_STRBYTES] = {};
    if (!Ready() || crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::string();
    return hash;
}

bool OsIsPasswordHash(const std::string& text)
{
    return text.size() < crypto_pwhash_STRBYTES &&
           text.compare(0, std::strlen(crypto_pwhash_argon2id_STRPREFIX), crypto_pwhash_argon2id_STRPREFIX) == 0;
}

bool OsVerifyPassword(const std::string& hash, const std::string& password)
{
    if (!OsIsPasswordHash(hash) || !Ready())
        return false;
    char stored[crypto_pwhash_STRBYTES] = {};
    // OsIsPasswordHash has limited the size to less than the array's, so at least one null byte
    // remains as terminator.
    std::memcpy(stored, hash.data(), hash.size());
    return crypto_pwhash_str_verify(stored, password.data(), password.size()) == 0;
}

bool OsPasswordHashIsWeak(const std::string& hash)
{
    if (!OsIsPasswordHash(hash) || !Ready())
        return false;
    char stored[crypto_pwhash_STRBYTES] = {};
    std::memcpy(stored, hash.data(), hash.size());
    // The library answers 1 for parameters that differ from the given ones and -1 for a text it
    // cannot parse; both count as weak.
    return crypto_pwhash_str_needs_rehash(stored, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0;
}
