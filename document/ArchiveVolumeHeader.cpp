/*
 * Reads and writes the header byte by byte, so its layout does not depend on the host's byte
 * order; SetCallerArea and Set leave the stored checksum as it was, so UpdateChecksum must follow
 * the last change.
 */
#include "document/ArchiveVolumeHeader.h"

#include <algorithm>
#include <cstring>
#include <numeric>

void CArchiveVolumeHeader::SetCallerArea(const void* data, std::size_t length)
{
    length = std::min(length, kCallerAreaSize);
    std::fill_n(m_data.begin(), kCallerAreaSize, BYTE{0});
    // With length 0 the data pointer is not touched and may be null.
    if (length > 0)
        std::memcpy(m_data.data(), data, length);
    // A full area of 1024 bytes, 0x400, is stored as 00 04.
    m_data[1024] = static_cast<BYTE>(length & 0xFF);
    m_data[1025] = static_cast<BYTE>(length >> 8);
    m_data[1026] = 0;
    m_data[1027] = 0;
}

DWORD CArchiveVolumeHeader::ComputeChecksum() const
{
    return std::accumulate(m_data.begin(), m_data.begin() + kChecksumSpan, DWORD{0},
                           [](DWORD sum, BYTE b) { return sum + b; });
}

DWORD CArchiveVolumeHeader::Get(std::size_t offset) const
{
    return DWORD{m_data[offset]} | DWORD{m_data[offset + 1]} << 8 | DWORD{m_data[offset + 2]} << 16 |
           DWORD{m_data[offset + 3]} << 24;
}

void CArchiveVolumeHeader::Set(std::size_t offset, DWORD value)
{
    for (std::size_t i = 0; i < 4; ++i)
        m_data[offset + i] = static_cast<BYTE>(value >> (8 * i));
}
