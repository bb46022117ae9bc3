#include "platform/ui/Edit.h"


namespace {

// The first `count` characters of a UTF-8 text.
std::string LeftChars(const std::string& text, size_t count)
{
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == count)
            return text.substr(0, i);
    }
    return text;
}

}  // namespace

void CEdit::SetWindowText(const std::string& text)
{
    if (text == m_text)
        return;
    CWnd::SetWindowText(text);
    NotifyParent(EN_UPDATE);
    NotifyParent(EN_CHANGE);
}

void CEdit::SetSel(int start, int end)
{
    m_selStart = start;
    m_selEnd = end;
}

void CEdit::GetSel(int& start, int& end) const
{
    start = m_selStart;
    end = m_selEnd;
}

BOOL CEdit::Type(const std::string& text)
{
    if ((m_style & ES_READONLY) || !IsWindowEnabled() || !IsWindowVisible())
        return FALSE;
    SetFocus();
    SetWindowText(LeftChars(text, m_limit));
    return TRUE;
}
