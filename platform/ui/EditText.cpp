/*
 * Applies keystrokes to a text the caller owns; only the selection is kept here. Each operation
 * reads the selection with GetSel, widens it if needed and hands the range to Replace, which
 * converts character positions to bytes.
 */
#include "platform/ui/EditText.h"

#include <algorithm>

namespace {

int CharCount(const std::string& text)
{
    int chars = 0;
    for (unsigned char c : text)
        chars += (c & 0xC0) != 0x80;
    return chars;
}

size_t ByteOffset(const std::string& text, int chars)
{
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars-- == 0)
            return i;
    return text.size();
}

}  // namespace

void CEditText::GetSel(const std::string& text, int& start, int& end) const
{
    int length = CharCount(text);
    // The text can change without this class being told, so stored positions are clamped on each
    // reading: 2 to 9 in a text of 5 characters reads as 2 to 5.
    start = std::clamp(m_start, 0, length);
    end = m_end < 0 ? length : std::clamp(m_end, 0, length);
    if (end < start)
        std::swap(start, end);
}

bool CEditText::Replace(std::string& text, int start, int end, const std::string& with)
{
    size_t from = ByteOffset(text, start);
    size_t to = ByteOffset(text, end);
    std::string changed = text.substr(0, from) + with + text.substr(to);
    // The caret moves behind the inserted text even when the text stays equal and false is
    // returned.
    m_start = m_end = start + CharCount(with);
    if (changed == text)
        return false;
    text = changed;
    return true;
}

bool CEditText::Type(std::string& text, const std::string& chars)
{
    int start, end;
    GetSel(text, start, end);
    return Replace(text, start, end, chars);
}

bool CEditText::Backspace(std::string& text)
{
    int start, end;
    GetSel(text, start, end);
    // With the caret at 3 and nothing selected, the range becomes 2 to 3.
    if (start == end && start > 0)
        --start;
    return Replace(text, start, end, std::string());
}

bool CEditText::Delete(std::string& text)
{
    int start, end;
    GetSel(text, start, end);
    if (start == end && end < CharCount(text))
        ++end;
    return Replace(text, start, end, std::string());
}
