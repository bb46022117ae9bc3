// SHA-256 (FIPS 180-4) over bytes fed in pieces: the digest of the database
// password and the check of the program the support launcher carries.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class CSha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    CSha256() { Reset(); }
    void Reset();
    void Update(const std::uint8_t* data, std::size_t length);
    // The digest of everything fed since the last reset; the object must be
    // reset before it is fed again.
    Digest Final();

    // The digest of one buffer, as 64 lower-case hexadecimal digits.
    static std::string HexDigest(const void* data, std::size_t length);

private:
    void Block(const std::uint8_t* p);

    std::uint32_t m_h[8];
    std::uint8_t m_buf[64];
    std::size_t m_fill;
    std::uint64_t m_len;
};
