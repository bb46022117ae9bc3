// The auto-completion of drop-down combo boxes. The state is one set for
// the whole program (user-interface thread only): the no-completion flag
// while Backspace or Delete is handled, and the combo box and offset of the
// last match on a second part of an item, so that typing on keeps matching
// that part.
#include "forms/ListText.h"
#include "forms/ListWrapper.h"
#include "platform/ui/ComboBox.h"

namespace {

constexpr size_t kMaxTypedChars = 79;

bool g_bNoCompletion = false;
HWND g_hLastCombo = nullptr;
size_t g_nLastOffset = 0;  // bytes into the upper-cased item text

// The characters of the first `bytes` bytes of a UTF-8 text.
int CharsIn(const std::string& text, size_t bytes)
{
    int chars = 0;
    for (size_t i = 0; i < bytes && i < text.size(); ++i)
        chars += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return chars;
}

std::string FirstChars(const std::string& text, size_t count)
{
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == count)
            return text.substr(0, i);
    return text;
}

bool PartEquals(const std::string& item, size_t at, const std::string& typed, size_t from)
{
    const size_t length = typed.size() - from;
    return at + length <= item.size() && item.compare(at, length, typed, from, length) == 0;
}

// The start of an item's second part: after " / ", else after the first blank.
size_t SecondPart(const std::string& item)
{
    const size_t slash = item.find(" / ");
    if (slash != std::string::npos)
        return slash + 3;
    const size_t blank = item.find(' ');
    return blank != std::string::npos ? blank + 1 : std::string::npos;
}

void ComboAutoComplete(CComboBox* pCombo)
{
    if (g_bNoCompletion)
        return;
    const std::string typed = UpperDE(FirstChars(pCombo->GetWindowText(), kMaxTypedChars));
    if (typed.empty())
        return;
    size_t length = typed.size();
    std::vector<std::string> items;
    for (int i = 0; i < pCombo->GetCount(); ++i)
        items.push_back(UpperDE(pCombo->GetLBText(i)));
    int nMatch = -1;
    if (g_hLastCombo == pCombo->GetSafeHwnd() && g_nLastOffset > 0 && g_nLastOffset < length) {
        for (int i = 0; i < static_cast<int>(items.size()) && nMatch < 0; ++i)
            if (PartEquals(items[i], g_nLastOffset, typed, g_nLastOffset))
                nMatch = i;
    }
    if (nMatch < 0) {
        g_nLastOffset = 0;
        for (int i = 0; i < static_cast<int>(items.size()) && nMatch < 0; ++i)
            if (PartEquals(items[i], 0, typed, 0))
                nMatch = i;
    }
    if (nMatch < 0) {
        for (int i = 0; i < static_cast<int>(items.size()) && nMatch < 0; ++i) {
            const size_t at = SecondPart(items[i]);
            if (at != std::string::npos && PartEquals(items[i], at, typed, 0)) {
                nMatch = i;
                g_nLastOffset = at;
                g_hLastCombo = pCombo->GetSafeHwnd();
                length += at;
            }
        }
    }
    if (nMatch < 0)
        return;
    pCombo->SetCurSel(nMatch);
    const int nSelStart = CharsIn(items[nMatch], length);
    pCombo->SetEditSel(nSelStart, -1);
    if (CWnd* pParent = pCombo->GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(pCombo->GetDlgCtrlID()), CBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
    pCombo->SetEditSel(nSelStart, -1);
}

}  // namespace

BOOL ComboEnableAutoComplete(CWnd* pWnd)
{
    auto* pCombo = dynamic_cast<CComboBox*>(pWnd);
    if (!pCombo || pCombo->GetComboKind() != CBS_DROPDOWN)
        return FALSE;
    pCombo->HandleMessage(WM_COMMAND, [pCombo](WPARAM wParam, LPARAM lParam) {
        if (LOWORD(wParam) == CComboBox::kEditId && HIWORD(wParam) == EN_UPDATE)
            ComboAutoComplete(pCombo);
        return pCombo->CallPrevious(WM_COMMAND, wParam, lParam);
    });
    // Deleting characters is not undone by a completion.
    auto passDeleting = [pCombo](UINT message, WPARAM wParam, LPARAM lParam) {
        const bool bDeleting = (message == WM_CHAR && wParam == VK_BACK) ||
                               (message == WM_KEYDOWN && wParam == static_cast<WPARAM>(VK_DELETE));
        const bool bWas = g_bNoCompletion;
        g_bNoCompletion = g_bNoCompletion || bDeleting;
        const LRESULT result = pCombo->CallPrevious(message, wParam, lParam);
        g_bNoCompletion = bWas;
        return result;
    };
    pCombo->HandleMessage(WM_CHAR, [passDeleting](WPARAM w, LPARAM l) { return passDeleting(WM_CHAR, w, l); });
    pCombo->HandleMessage(WM_KEYDOWN, [passDeleting](WPARAM w, LPARAM l) { return passDeleting(WM_KEYDOWN, w, l); });
    return TRUE;
}
