// The database password's digest: PBKDF2 with HMAC-SHA-256 over a random
// salt, so the file holds nothing from which the password can be read back
// or cheaply guessed.
#include "platform/dao/DaoEngine.h"
#include "platform/os/Sha256.h"

#include <sys/random.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

using Digest = CSha256::Digest;

// Hashes twice: first the inner pad and the message, then the outer pad and that first digest.
// Both pads come from one 64-byte key block, filled with zeros behind a short key; a key over 64
// bytes is replaced by its own 32-byte digest.
Digest Hmac(const std::string& key, const uint8_t* msg, size_t n)
{
    uint8_t k[64] = {};
    if (key.size() > 64) {
        CSha256 h;
        h.Update(reinterpret_cast<const uint8_t*>(key.data()), key.size());
        Digest d = h.Final();
        std::memcpy(k, d.data(), d.size());
    } else {
        std::memcpy(k, key.data(), key.size());
    }
    uint8_t ipad[64], opad[64];
    for (int i = 0; i < 64; ++i) {
        ipad[i] = k[i] ^ 0x36;
        opad[i] = k[i] ^ 0x5c;
    }
    CSha256 inner;
    inner.Update(ipad, 64);
    inner.Update(msg, n);
    Digest id = inner.Final();
    CSha256 outer;
    outer.Update(opad, 64);
    outer.Update(id.data(), id.size());
    return outer.Final();
}

// The count is not stored beside the salt and digest, so changing it makes CheckPassword refuse
// every password stored before.
constexpr int kIterations = 20000;

}  // namespace

std::string DaoPasswordDigest(const std::string& salt, const std::string& password)
{
    // PBKDF2-HMAC-SHA256, one block of 32 bytes.
    std::string block = salt;
    // The block number 1 as four big-endian bytes. The explicit length is needed because the
    // literal starts with a zero byte and would otherwise end there.
    block += std::string("\0\0\0\1", 4);
    Digest u = Hmac(password, reinterpret_cast<const uint8_t*>(block.data()), block.size());
    Digest t = u;
    for (int i = 1; i < kIterations; ++i) {
        u = Hmac(password, u.data(), u.size());
        for (size_t j = 0; j < t.size(); ++j)
            t[j] ^= u[j];
    }
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : t) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

// Sixteen random bytes become 32 hex characters, and it is that text, not the bytes, that enters
// the digest.
std::string DaoRandomSalt()
{
    uint8_t bytes[16];
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        throw CDaoException(3000, "No random data for the password salt.");
    }
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}
