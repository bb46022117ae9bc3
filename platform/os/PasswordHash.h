// Passwords kept for a later check: an Argon2id hash (memory-hard, so that a
// stolen file or settings hive does not let anyone try passwords quickly),
// as one text of the standard form that carries its own parameters and salt
// ("$argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash>", at most 127 characters).
// A new hash takes 64 MiB of memory and two passes, libsodium's
// interactive limits. Reentrant; nothing is kept between calls.
#pragma once

#include <string>

// The hash of a password with a fresh salt; empty when the system could not
// make one (no memory, no random source).
std::string OsHashPassword(const std::string& password);

// Whether the text is a hash of the form above (whatever its parameters).
bool OsIsPasswordHash(const std::string& text);

// Whether the password is the one the hash was made of; false for any text
// that is no such hash.
bool OsVerifyPassword(const std::string& hash, const std::string& password);

// Whether a hash of the form above was made with weaker parameters than a
// new one gets, so that it should be made again at the next check.
bool OsPasswordHashIsWeak(const std::string& hash);
