// SHA-1 (FIPS 180-1) with a streaming interface, for the stored digests of
// user passwords. The context lives with the caller; nothing is allocated.
#pragma once

#include "platform/base/WinTypes.h"

#include <cstddef>
#include <string>

struct Sha1Context {
    DWORD count[2];   // bytes fed so far, low word first
    DWORD state[5];   // H0..H4
    BYTE buffer[64];  // the part of the message not yet compressed
};

void Sha1Init(Sha1Context* context);
void Sha1Update(const void* data, std::size_t length, Sha1Context* context);
void Sha1Final(BYTE digest[20], Sha1Context* context);
void Sha1Digest(BYTE digest[20], const void* data, std::size_t length);
// Compresses the full block buffer into the state.
void Sha1Transform(Sha1Context* context);

// The 20 bytes as 40 lowercase hexadecimal digits, in output order.
std::string Sha1ToHex(const BYTE digest[20]);
