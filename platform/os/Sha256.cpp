/*
 * Computes SHA-256 over data fed in pieces of any size. Update gathers bytes in m_buf and passes
 * each full 64 bytes to Block, which mixes them into m_h; Final sends the padding and the length
 * through the same Update and reads the digest from m_h. Between calls m_fill stays below 64.
 * Final leaves its padding in the state, which is why Reset must come before new data.
 */
#include "platform/os/Sha256.h"

#include <algorithm>
#include <cstring>

namespace {

std::uint32_t Rot(std::uint32_t x, int n)
{
    // n must lie between 1 and 31: for 0 the left shift would be by 32, which is undefined.
    return (x >> n) | (x << (32 - n));
}

}  // namespace

void CSha256::Reset()
{
    static const std::uint32_t init[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::memcpy(m_h, init, sizeof m_h);
    m_len = 0;
    m_fill = 0;
}

void CSha256::Update(const std::uint8_t* p, std::size_t n)
{
    m_len += n;
    // With 60 bytes waiting and 10 fed, 4 complete the block and 6 start the next one. A length of
    // 0 never touches p.
    while (n > 0) {
        size_t take = std::min(n, sizeof m_buf - m_fill);
        std::memcpy(m_buf + m_fill, p, take);
        m_fill += take;
        p += take;
        n -= take;
        if (m_fill == 64) {
            Block(m_buf);
            m_fill = 0;
        }
    }
}

CSha256::Digest CSha256::Final()
{
    // Taken before the padding, as Update counts the padding bytes into m_len too.
    const std::uint64_t bits = m_len * 8;
    std::uint8_t pad = 0x80;
    Update(&pad, 1);
    std::uint8_t zero = 0;
    // The length needs the last 8 bytes of a block. "abc" gets 0x80 and 52 zeros; with 60 bytes
    // waiting, 3 zeros fill that block and 56 more go into another.
    while (m_fill != 56)
        Update(&zero, 1);
    std::uint8_t lenBytes[8];
    for (int i = 0; i < 8; ++i)
        lenBytes[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    Update(lenBytes, 8);
    Digest out{};
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 4; ++j)
            out[i * 4 + j] = static_cast<std::uint8_t>(m_h[i] >> (24 - 8 * j));
    }
    return out;
}

void CSha256::Block(const std::uint8_t* p)
{
    static const std::uint32_t k[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
        // Words are read big-endian whatever the machine: the padded "abc" starts with 0x61626380.
        w[i] = (std::uint32_t(p[i * 4]) << 24) | (std::uint32_t(p[i * 4 + 1]) << 16) |
               (std::uint32_t(p[i * 4 + 2]) << 8) | std::uint32_t(p[i * 4 + 3]);
    }
    // A further word draws on those 2, 7, 15 and 16 places back, so they are made in rising order.
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = Rot(w[i - 15], 7) ^ Rot(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = Rot(w[i - 2], 17) ^ Rot(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = m_h[0], b = m_h[1], c = m_h[2], d = m_h[3], e = m_h[4], f = m_h[5], g = m_h[6], h = m_h[7];
    for (int i = 0; i < 64; ++i) {
        // t1 and t2 must be taken before the shift below overwrites their inputs; the sums wrap
        // modulo 2^32, as the algorithm requires.
        const std::uint32_t t1 = h + (Rot(e, 6) ^ Rot(e, 11) ^ Rot(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
        const std::uint32_t t2 = (Rot(a, 2) ^ Rot(a, 13) ^ Rot(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    m_h[0] += a;
    m_h[1] += b;
    m_h[2] += c;
    m_h[3] += d;
    m_h[4] += e;
    m_h[5] += f;
    m_h[6] += g;
    m_h[7] += h;
}

std::string CSha256::HexDigest(const void* data, std::size_t length)
{
    CSha256 sha;
    sha.Update(static_cast<const std::uint8_t*>(data), length);
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : sha.Final()) {
        // The high half comes first: 0xba gives "ba".
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}
