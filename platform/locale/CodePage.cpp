#include "platform/locale/CodePage.h"

#include <iconv.h>

#include <cstdint>
#include <cstring>

namespace {

const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);

const char* PageName(ECodePage page)
{
    return page == ECodePage::Windows1252 ? "CP1252//TRANSLIT" : "CP850//TRANSLIT";
}

// The bytes of the character that starts at text: the lead byte and the
// continuation bytes after it (at most three).
size_t CharacterLength(const char* text, size_t left)
{
    size_t n = 1;
    while (n < left && n < 4 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

}  // namespace

// Eight bytes at a time: every text of an export file passes here.
bool IsAscii(std::string_view text)
{
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, 8);
        if (word & 0x8080808080808080ULL)
            return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}

CCodePageConverter::CCodePageConverter(ECodePage page) : m_page(page), m_cd(kNoDescriptor) {}

CCodePageConverter::~CCodePageConverter()
{
    if (m_cd != kNoDescriptor)
        iconv_close(static_cast<iconv_t>(m_cd));
}

void CCodePageConverter::Convert(std::string_view utf8, std::string& out)
{
    out.clear();
    if (IsAscii(utf8)) {
        out.assign(utf8);
        return;
    }
    if (m_cd == kNoDescriptor)
        m_cd = iconv_open(PageName(m_page), "UTF-8");
    iconv_t cd = static_cast<iconv_t>(m_cd);
    if (cd == kNoDescriptor) {
        // No conversion to be had: the ASCII characters alone.
        for (unsigned char c : utf8)
            out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
        return;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // A transliteration is at most a few bytes a character.
    out.resize(utf8.size() * 4 + 16);
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* dst = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) != static_cast<size_t>(-1))
            break;
        if (outLeft == 0)
            break;
        // A character the page cannot spell, or no UTF-8: one "?" for it.
        const size_t skip = CharacterLength(in, inLeft);
        *dst++ = '?';
        --outLeft;
        in += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(out.size() - outLeft);
}
