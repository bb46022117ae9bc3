// The 1056-byte header at the start of every archive volume.
//
// Layout (all integers little-endian):
//      0  1024  caller area (the backup header), the rest zero
//   1024     2  caller-area length
//   1026     2  zero
//   1028     4  size of the original file
//   1032     4  volume number, 1 for the first volume
//   1036     4  last-volume flag
//   1040     4  last-write time of the original file, seconds since 1970 UTC, signed
//   1044     4  running byte sum of the compressed stream up to this volume
//   1048     4  running byte sum of the original bytes read so far
//   1052     4  checksum: byte sum of offsets 0 to 1047
// Sums add every byte as unsigned 8-bit and wrap modulo 2^32. The checksum
// does not cover the original-bytes sum; that sum is checked against the
// decoded data instead.
#pragma once

#include "platform/base/WinTypes.h"

#include <array>
#include <cstddef>

class CArchiveVolumeHeader {
public:
    static constexpr std::size_t kSize = 1056;
    static constexpr std::size_t kCallerAreaSize = 1024;
    static constexpr std::size_t kChecksumSpan = 1048;

    CArchiveVolumeHeader() { Clear(); }

    void Clear() { m_data.fill(0); }

    BYTE* GetData() { return m_data.data(); }
    const BYTE* GetData() const { return m_data.data(); }

    // Copies the caller's data into the caller area (cut at 1024 bytes) and
    // records its length.
    void SetCallerArea(const void* data, std::size_t length);
    WORD GetCallerAreaLength() const { return static_cast<WORD>(Get(1024) & 0xFFFF); }

    DWORD GetOriginalSize() const { return Get(1028); }
    void SetOriginalSize(DWORD size) { Set(1028, size); }
    DWORD GetVolumeNumber() const { return Get(1032); }
    void SetVolumeNumber(DWORD number) { Set(1032, number); }
    BOOL IsLastVolume() const { return Get(1036) != 0; }
    void SetLastVolume(BOOL last) { Set(1036, last ? 1 : 0); }
    LONG GetFileTime() const { return static_cast<LONG>(Get(1040)); }
    void SetFileTime(LONG seconds) { Set(1040, static_cast<DWORD>(seconds)); }
    DWORD GetStreamSum() const { return Get(1044); }
    void SetStreamSum(DWORD sum) { Set(1044, sum); }
    DWORD GetOriginalSum() const { return Get(1048); }
    void SetOriginalSum(DWORD sum) { Set(1048, sum); }
    DWORD GetChecksum() const { return Get(1052); }

    DWORD ComputeChecksum() const;
    void UpdateChecksum() { Set(1052, ComputeChecksum()); }
    BOOL IsChecksumValid() const { return GetChecksum() == ComputeChecksum(); }

private:
    DWORD Get(std::size_t offset) const;
    void Set(std::size_t offset, DWORD value);

    std::array<BYTE, kSize> m_data;
};
