// The 420-byte header of a backup, carried in the caller area of every
// archive volume.
//
// Layout (integers little-endian, texts single-byte Windows-1252):
//     0   64  signature "zirbo Sicherung", 0x1A, 0 (older product:
//             "Brindel-Lohn Sicherung", 0x1A, 0)
//    64    8  product tag "zirbo" (older product "QDLohn"), zero-terminated
//    72    4  reserved, 0
//    76   16  time of the backup: year, month, day, hour, minute, second as
//             16-bit values, then milliseconds as a 32-bit value
//    92  260  full path of the backed-up database file, zero-terminated
//   352   50  company name, zero-terminated only when shorter than 50
//   402    2  zero
//   404   16  current payroll month of the company, as the backup time
// An empty date-time has every part 99. Texts are UTF-8 on this side and
// converted to and from Windows-1252 at the boundary; characters that code
// page cannot hold become "?".
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <array>
#include <cstddef>
#include <string>

class CBackupHeader {
public:
    static constexpr std::size_t kSize = 420;

    // Both date-time fields empty, every other byte zero.
    CBackupHeader();

    // Every byte zero; a backup starts from here and fills the fields.
    void Clear() { m_data.fill(0); }

    // Signature, product tag "zirbo" and the reserved field of this program.
    void SetSignature();
    void SetBackupTime(const CDateTime& stamp) { SetStamp(76, stamp); }
    // Cut at 259 bytes.
    void SetDatabasePath(const std::string& path);
    std::string GetDatabasePath() const;
    // Cut at 50 characters.
    void SetCompanyName(const std::string& name);
    void SetPayrollMonth(const CDateTime& stamp) { SetStamp(404, stamp); }

    // One of the two signatures with its 0x1A and zero bytes, product tag
    // "zirbo" or "QDLohn" with its terminating zero, reserved field 0.
    BOOL IsValid() const;

    BYTE* GetData() { return m_data.data(); }
    const BYTE* GetData() const { return m_data.data(); }

private:
    void SetStamp(std::size_t offset, const CDateTime& stamp);
    void SetText(std::size_t offset, std::size_t size, std::size_t maxLength, const std::string& text);
    std::string GetText(std::size_t offset, std::size_t size) const;

    std::array<BYTE, kSize> m_data;
};
