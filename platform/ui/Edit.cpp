/*
 * Turns keystrokes, clipboard commands and calls into changes of the edit's text. The selection
 * lives in m_edit, which edits a copy of the text; only an accepted result goes through
 * SetWindowText, which skips equal texts and notifies the parent. The text limit and the selection
 * count characters, not bytes, so the helpers here walk UTF-8 sequences.
 */
#include "platform/ui/Edit.h"

#include "platform/ui/Host.h"

namespace {

// The first `count` characters of a UTF-8 text.
std::string LeftChars(const std::string& text, size_t count)
{
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls on
        // a lead byte and splits no character: "äb" with count 1 gives the two bytes of "ä".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == count)
            return text.substr(0, i);
    }
    return text;
}

// ES_UPPERCASE: a to z and the umlauts typed become capitals.
std::string Capitals(std::string text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 'a' && c <= 'z')
            text[i] = static_cast<char>(c - 'a' + 'A');
        else if (c == 0xC3 && i + 1 < text.size()) {
            const unsigned char next = static_cast<unsigned char>(text[i + 1]);
            // In UTF-8 these small letters lie 0x20 above their capitals in the second byte: ä is
            // C3 A4, Ä is C3 84. Other characters after C3, such as ß, stay as they are.
            if (next == 0xA4 || next == 0xB6 || next == 0xBC)  // ä ö ü
                text[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        }
    }
    return text;
}

}  // namespace

std::string CodePointToUtf8(char32_t c)
{
    std::string out;
    // The ranges need one to four bytes, six bits in each continuation byte: 0xE4 (ä) gives 0xC0 |
    // 3 and 0x80 | 0x24, that is C3 A4.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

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
    m_edit.SetSel(start, end);
}

void CEdit::GetSel(int& start, int& end) const
{
    m_edit.GetSel(m_text, start, end);
}

BOOL CEdit::TakesInput() const
{
    return !(m_style & ES_READONLY) && IsWindowEnabled() && IsWindowVisible();
}

BOOL CEdit::Type(const std::string& text)
{
    if (!TakesInput())
        return FALSE;
    SetFocus();
    // The cut happens here because SetWindowText itself takes a text of any length.
    SetWindowText(LeftChars((m_style & ES_UPPERCASE) ? Capitals(text) : text, m_limit));
    m_edit.SetSel(-1, -1);
    return TRUE;
}

std::string CEdit::GetSelText() const
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    // Selection positions are characters while substr wants bytes, so the head's byte size is the
    // offset: for "äbc" with selection 1 to 2 the head is "ä" (2 bytes), and "äb" without it
    // leaves "b".
    std::string head = LeftChars(m_text, static_cast<size_t>(start));
    return LeftChars(m_text, static_cast<size_t>(end)).substr(head.size());
}

BOOL CEdit::ReplaceSel(const std::string& with)
{
    std::string text = m_text;
    // Works on a copy: a result over the limit is refused as a whole, not shortened as in Type.
    if (!m_edit.Type(text, with) || LeftChars(text, m_limit) != text)
        return FALSE;
    SetWindowText(text);
    return TRUE;
}

LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case EM_SETSEL:
        m_edit.SetSel(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    case EM_SCROLLCARET:
    case EM_CANUNDO:
    case EM_UNDO:
        return 0;
    case EM_SETCUEBANNER:
        // lParam carries a pointer to the text itself; null clears the hint.
        m_cue = lParam ? reinterpret_cast<const char*>(lParam) : "";
        Changed(WindowChange::State);
        return TRUE;
    case WM_COPY:
    case WM_CUT:
        // Copying also works on a read-only edit, cutting needs one that takes input. An empty
        // selection leaves the clipboard as it was.
        if (!GetSelText().empty() && !(message == WM_CUT && !TakesInput())) {
            GetHost().SetClipboard("text", GetSelText());
            if (message == WM_CUT)
                ReplaceSel(std::string());
        }
        return 0;
    case WM_CLEAR:
        if (TakesInput())
            ReplaceSel(std::string());
        return 0;
    case WM_SETFOCUS:
        NotifyParent(EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(EN_KILLFOCUS);
        return 0;
    case WM_PASTE:
        if (TakesInput())
            if (std::optional<std::string> text = GetHost().GetClipboard("text"))
                ReplaceSel(*text);
        return 0;
    default:
        break;
    }
    bool isChar = message == WM_CHAR;
    bool isDelete = message == WM_KEYDOWN && wParam == VK_DELETE;
    if (!(isChar || isDelete) || !TakesInput())
        return CWnd::WindowProc(message, wParam, lParam);
    std::string text = m_text;
    // Control characters give no text, so an Enter in a single-line edit changes nothing but still
    // counts as handled. VK_DELETE is 0x2E, the code of ".", which is why isDelete has to be asked
    // first below.
    std::string typed = wParam >= 0x20 ? CodePointToUtf8(static_cast<char32_t>(wParam)) : std::string();
    if (m_style & ES_UPPERCASE)
        typed = Capitals(typed);
    // A multi-line edit takes Enter as a line break.
    if (isChar && wParam == VK_RETURN && (m_style & ES_MULTILINE))
        typed = "\n";
    bool changed = isDelete            ? m_edit.Delete(text)
                   : wParam == VK_BACK ? m_edit.Backspace(text)
                   : !typed.empty()    ? m_edit.Type(text, typed)
                                       : false;
    if (changed && LeftChars(text, m_limit) == text)
        SetWindowText(text);
    return 0;
}
