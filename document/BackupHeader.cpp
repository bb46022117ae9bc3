/*
 * Builds, checks and reads back the fixed-size block that identifies a backup, addressing a single
 * byte array by offset. Texts pass through Convert on their way in and out, so lengths are counted
 * in Windows-1252 bytes, while stamps are written byte by byte and so do not depend on the
 * machine's byte order. Validation looks only at the first 76 bytes; times and texts are taken as
 * they are.
 */
#include "document/BackupHeader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <string_view>

namespace {

// The explicit length takes in the literal's own zero: 15 letters, 0x1A and the zero make 17.
// Comparing all of them also checks the terminator.
constexpr std::string_view kSignature("zirbo Sicherung\x1A", 17);
constexpr std::string_view kOlderSignature("Brindel-Lohn Sicherung\x1A", 24);
constexpr std::string_view kProductTag("zirbo", 6);
constexpr std::string_view kOlderProductTag("QDLohn", 7);

// Converts between UTF-8 and Windows-1252; an input sequence the target
// cannot take becomes "?" and the conversion goes on after it.
std::string Convert(const char* to, const char* from, std::string_view text)
{
    std::string out;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(text);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        // A full buffer (E2BIG) is no error: its bytes are appended above and the loop goes on
        // where iconv stopped.
        std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, outPtr);
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // EILSEQ or EINVAL: skip one whole UTF-8 sequence (or one byte).
            std::size_t skip = 1;
            // Continuation bytes (10xxxxxx) go with their lead byte, so a three-byte arrow E2 86
            // 92 yields one "?" and not three.
            if (std::strcmp(from, "UTF-8") == 0)
                while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80)
                    ++skip;
            out.push_back('?');
            in += skip;
            inLeft -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

BOOL StartsWith(const BYTE* data, std::string_view prefix)
{
    return std::memcmp(data, prefix.data(), prefix.size()) == 0;
}

}  // namespace

CBackupHeader::CBackupHeader()
{
    Clear();
    SetStamp(76, CDateTime());
    SetStamp(404, CDateTime());
}

void CBackupHeader::SetSignature()
{
    // 76 bytes reach through the reserved field and stop just before the backup time.
    std::fill_n(m_data.begin(), 76, BYTE{0});
    std::memcpy(m_data.data(), kSignature.data(), kSignature.size());
    std::memcpy(m_data.data() + 64, kProductTag.data(), kProductTag.size());
}

void CBackupHeader::SetDatabasePath(const std::string& path)
{
    // Converting before the cut keeps it from splitting a character; 259 of 260 leaves a closing
    // zero.
    SetText(92, 260, 259, Convert("CP1252", "UTF-8", path));
}

std::string CBackupHeader::GetDatabasePath() const
{
    return Convert("UTF-8", "CP1252", GetText(92, 260));
}

void CBackupHeader::SetCompanyName(const std::string& name)
{
    SetText(352, 50, 50, Convert("CP1252", "UTF-8", name));
}

BOOL CBackupHeader::IsValid() const
{
    const BYTE* d = m_data.data();
    BOOL signature = StartsWith(d, kSignature) || StartsWith(d, kOlderSignature);
    BOOL tag = StartsWith(d + 64, kProductTag) || StartsWith(d + 64, kOlderProductTag);
    BOOL reserved = d[72] == 0 && d[73] == 0 && d[74] == 0 && d[75] == 0;
    return signature && tag && reserved;
}

void CBackupHeader::SetStamp(std::size_t offset, const CDateTime& stamp)
{
    const WORD words[] = {static_cast<WORD>(stamp.m_nYear),
                          stamp.m_nMonth,
                          stamp.m_nDay,
                          stamp.m_nHour,
                          stamp.m_nMinute,
                          stamp.m_nSecond};
    for (WORD w : words) {
        // Low byte first: 2024 is 0x07E8 and is stored as E8 07.
        m_data[offset++] = static_cast<BYTE>(w);
        m_data[offset++] = static_cast<BYTE>(w >> 8);
    }
    for (int i = 0; i < 4; ++i)
        m_data[offset++] = static_cast<BYTE>(stamp.m_nMilliseconds >> (8 * i));
}

void CBackupHeader::SetText(std::size_t offset, std::size_t size, std::size_t maxLength, const std::string& text)
{
    std::fill_n(m_data.begin() + offset, size, BYTE{0});
    std::memcpy(m_data.data() + offset, text.data(), std::min(text.size(), maxLength));
}

std::string CBackupHeader::GetText(std::size_t offset, std::size_t size) const
{
    const char* begin = reinterpret_cast<const char*>(m_data.data() + offset);
    // The search ends at the field's size, so a 50-byte company name without a zero is read whole.
    return std::string(begin, std::find(begin, begin + size, '\0'));
}
