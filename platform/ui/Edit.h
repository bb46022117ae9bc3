// CEdit: a single- or multi-line text field. Setting its text, from code as
// well as by typing, notifies the parent (EN_UPDATE, then EN_CHANGE), unless
// the text stays the same. Typing is refused on a read-only, disabled or
// hidden edit and is cut at the text limit; text set from code is not cut.
// Gaining and losing the focus notify the parent (EN_SETFOCUS,
// EN_KILLFOCUS). Keystrokes (WM_CHAR, Backspace as character 8, WM_KEYDOWN
// of Delete)
// edit the text at the selection. The edit commands WM_CUT, WM_COPY,
// WM_PASTE and WM_CLEAR act on the selection through the host's clipboard
// (plain text, format "text"); EM_SETSEL selects, EM_SETCUEBANNER sets the
// hint shown while the edit is empty. The model keeps no undo: EM_CANUNDO
// answers 0 and EM_UNDO does nothing. An edit of style ES_UPPERCASE turns
// the letters typed into capitals (a to z, ä, ö, ü); a multi-line edit
// takes the character of Enter as a line break ("\n").
#pragma once

#include "platform/ui/EditText.h"
#include "platform/ui/Wnd.h"

class CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
    {
        return CreateEx(0, "Edit", "", style, rect, parent, id);
    }

    void SetWindowText(const std::string& text) override;
    void SetLimitText(UINT max) { m_limit = max; }
    UINT GetLimitText() const { return m_limit; }
    void SetReadOnly(BOOL readOnly = TRUE) { ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0); }
    void SetSel(int start, int end);
    void GetSel(int& start, int& end) const;
    // The selected part of the text.
    std::string GetSelText() const;
    const std::string& GetCueBanner() const { return m_cue; }

    // The user replaces the whole text (typing into an emptied field).
    // FALSE when the edit did not take input.
    BOOL Type(const std::string& text);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    BOOL TakesInput() const;
    BOOL ReplaceSel(const std::string& with);
    UINT m_limit = 30000;
    std::string m_cue;
    CEditText m_edit;
};
