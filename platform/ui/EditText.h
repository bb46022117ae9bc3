// The text of an edit field with its selection, as keystrokes change it:
// a typed character replaces the selection, Backspace and Delete remove
// the selection or the character before or after the caret. Positions
// count characters of the UTF-8 text; an end of -1 means the end.
#pragma once

#include <string>

// One character as UTF-8.
std::string CodePointToUtf8(char32_t c);

class CEditText {
public:
    // TRUE when the text changed.
    bool Type(std::string& text, const std::string& chars);
    bool Backspace(std::string& text);
    bool Delete(std::string& text);
    void SetSel(int start, int end) { m_start = start, m_end = end; }
    void GetSel(const std::string& text, int& start, int& end) const;
    void SelectAll() { m_start = 0, m_end = -1; }

private:
    bool Replace(std::string& text, int start, int end, const std::string& with);
    int m_start = 0;
    int m_end = 0;
};
