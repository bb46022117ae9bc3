// The single-byte code pages of the files that the outside world reads:
// Windows-1252 (the "ANSI" page of Western Europe) and the OEM page 850.
// Texts inside the program are UTF-8; a converter turns them into the
// page's bytes, one byte a character, so that widths cut afterwards count
// the bytes of the file.
//
// A character the page lacks is transliterated where the C library knows a
// spelling (in the C locale "€" becomes "EUR" in page 850), otherwise it
// becomes "?"; a byte sequence that is no UTF-8 becomes "?" too. Nothing
// throws. Text of the ASCII range is taken over as it is without asking the
// library. A converter is not shared between threads.
#pragma once

#include <string>
#include <string_view>

enum class ECodePage { Windows1252, Oem850 };

// Whether every byte of the text is below 0x80: such a text has the same
// bytes in UTF-8 and in both pages.
bool IsAscii(std::string_view text);

class CCodePageConverter {
public:
    explicit CCodePageConverter(ECodePage page);
    ~CCodePageConverter();
    CCodePageConverter(const CCodePageConverter&) = delete;
    CCodePageConverter& operator=(const CCodePageConverter&) = delete;

    ECodePage GetPage() const { return m_page; }
    // Replaces out with the page's bytes of the UTF-8 text.
    void Convert(std::string_view utf8, std::string& out);
    std::string Convert(std::string_view utf8)
    {
        std::string out;
        Convert(utf8, out);
        return out;
    }

private:
    ECodePage m_page;
    void* m_cd;  // the library's conversion descriptor, opened on first use
};
