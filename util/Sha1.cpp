/*
 * Computes SHA-1 digests, in one call with Sha1Digest or piece by piece with Sha1Init, any number
 * of Sha1Update calls and one Sha1Final. The context carries the byte count, the five state words
 * and a 64-byte buffer; each time the buffer is full, Sha1Transform mixes it into the state. A
 * context must be initialised again before it serves another message.
 */
#include "util/Sha1.h"

#include <cstring>

namespace {

inline DWORD Rol(DWORD value, int bits)
{
    // bits must lie between 1 and 31, because 0 would shift a 32-bit value by 32, which is
    // undefined.
    return (value << bits) | (value >> (32 - bits));
}

}  // namespace

void Sha1Init(Sha1Context* context)
{
    context->count[0] = context->count[1] = 0;
    context->state[0] = 0x67452301;
    context->state[1] = 0xEFCDAB89;
    context->state[2] = 0x98BADCFE;
    context->state[3] = 0x10325476;
    context->state[4] = 0xC3D2E1F0;
    std::memset(context->buffer, 0, sizeof context->buffer);
}

void Sha1Transform(Sha1Context* context)
{
    DWORD w[80];
    for (int i = 0; i < 16; ++i) {
        const BYTE* p = context->buffer + 4 * i;
        // Bytes are joined with the highest first, whatever the byte order of the machine: 01 02
        // 03 04 gives 0x01020304.
        w[i] = (DWORD(p[0]) << 24) | (DWORD(p[1]) << 16) | (DWORD(p[2]) << 8) | DWORD(p[3]);
    }
    for (int i = 16; i < 80; ++i)
        w[i] = Rol(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);

    DWORD a = context->state[0], b = context->state[1], c = context->state[2], d = context->state[3],
          e = context->state[4];
    for (int i = 0; i < 80; ++i) {
        DWORD f, k;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        // The sum is meant to wrap modulo 2^32. t is taken before the shifting below, which
        // overwrites the values it uses.
        DWORD t = Rol(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = Rol(b, 30);
        b = a;
        a = t;
    }
    // The result is added to the old state, which chains each block to those before it.
    context->state[0] += a;
    context->state[1] += b;
    context->state[2] += c;
    context->state[3] += d;
    context->state[4] += e;
}

void Sha1Update(const void* data, std::size_t length, Sha1Context* context)
{
    const BYTE* bytes = static_cast<const BYTE*>(data);
    // The fill level of the buffer is not stored but follows from the byte count, so it must be
    // read before the count grows.
    std::size_t pos = context->count[0] % 64;
    std::uint64_t total = (std::uint64_t(context->count[1]) << 32 | context->count[0]) + length;
    context->count[0] = static_cast<DWORD>(total);
    context->count[1] = static_cast<DWORD>(total >> 32);
    while (length > 0) {
        // With 60 bytes buffered and 10 new ones, the first round takes 4 and transforms the
        // block, the second leaves 6 in the buffer.
        std::size_t take = 64 - pos < length ? 64 - pos : length;
        std::memcpy(context->buffer + pos, bytes, take);
        pos += take;
        bytes += take;
        length -= take;
        if (pos == 64) {
            Sha1Transform(context);
            pos = 0;
        }
    }
}

void Sha1Final(BYTE digest[20], Sha1Context* context)
{
    // The count is in bytes, while the padding needs the length in bits.
    std::uint64_t bits = (std::uint64_t(context->count[1]) << 32 | context->count[0]) * 8;
    std::size_t pos = context->count[0] % 64;
    context->buffer[pos++] = 0x80;
    // The last 8 bytes of a block are kept for the length. After 55 message bytes the mark ends at
    // 56 and all fits; after 56 it ends at 57, so this block is filled with zeros and another one
    // follows.
    if (pos > 56) {
        std::memset(context->buffer + pos, 0, 64 - pos);
        Sha1Transform(context);
        pos = 0;
    }
    std::memset(context->buffer + pos, 0, 56 - pos);
    for (int i = 0; i < 8; ++i)
        context->buffer[56 + i] = static_cast<BYTE>(bits >> (56 - 8 * i));
    Sha1Transform(context);
    // Each state word gives four bytes, highest first: byte 5 is state[1] shifted right by 16.
    for (int i = 0; i < 20; ++i)
        digest[i] = static_cast<BYTE>(context->state[i / 4] >> (24 - 8 * (i % 4)));
}

void Sha1Digest(BYTE digest[20], const void* data, std::size_t length)
{
    Sha1Context context;
    Sha1Init(&context);
    Sha1Update(data, length, &context);
    Sha1Final(digest, &context);
}

std::string Sha1ToHex(const BYTE digest[20])
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 20; ++i) {
        // The high half comes first and leading zeros stay, so 0x0a becomes "0a" and the text has
        // 40 characters.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}
