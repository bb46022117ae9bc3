// Texts of list rows: the upper case the search and the auto-completion
// compare in, the search terms of the record list's live filter, and the
// tab-separated columns of a row text that FilterRecord overrides amend.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

// In place: a to z and ä, ö, ü become upper case; every other character,
// ß included, stays as it is.
void ToUpperDE(std::string& text);
std::string UpperDE(std::string text);

// The search text of the record list split at blanks. Every term must occur
// somewhere in a row (across its columns); an empty term (two blanks in a
// row, or no search text at all) is in every row.
class CSearchTerms {
public:
    // From an upper-cased search text; the empty text gives one empty term.
    void Assign(const std::string& upperText);
    void Clear() { m_terms.clear(); }
    // TRUE at once without a filter; else whether every term occurs in the
    // upper-cased row text.
    BOOL Matches(BOOL bNoFilter, const std::string& text) const;
    const std::vector<std::string>& Terms() const { return m_terms; }

private:
    std::vector<std::string> m_terms;
};

// Column n (from 0) of a tab-separated text: the offset of its first
// character and of the tab or end that closes it. FALSE when the text ends
// before column n begins (an empty last column counts as missing).
BOOL FindTabColumn(const std::string& text, int nColumn, size_t& start, size_t& end);
// Inserts text at the end of column n; nothing when the column is missing.
void AppendToTabColumn(std::string& row, int nColumn, const std::string& text);
// Removes column n's text and the tab after it (of the last column only its
// text); nothing when the column is missing.
void RemoveTabColumn(std::string& row, int nColumn);
