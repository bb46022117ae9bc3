/*
 * Prepares and compares the texts of list rows. Search terms are split from text that is already
 * upper case, and Matches raises each row to the same form before looking for them. The tab column
 * functions share FindTabColumn, which yields a half-open byte range that the other two edit.
 */
#include "forms/ListText.h"

#include <algorithm>

void ToUpperDE(std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        char& c = text[i];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c == '\xC3' && i + 1 < text.size()) {
            // ä ö ü (C3 A4, C3 B6, C3 BC) to Ä Ö Ü (C3 84, C3 96, C3 9C)
            char& next = text[++i];
            // In UTF-8 the capital umlaut's second byte is 0x20 lower, so the text keeps its
            // length: C3 A4 becomes C3 84.
            if (next == '\xA4' || next == '\xB6' || next == '\xBC')
                next = static_cast<char>(next - 0x20);
        }
    }
}

std::string UpperDE(std::string text)
{
    ToUpperDE(text);
    return text;
}

void CSearchTerms::Assign(const std::string& upperText)
{
    m_terms.clear();
    size_t from = 0;
    for (;;) {
        const size_t blank = upperText.find(' ', from);
        m_terms.push_back(upperText.substr(from, blank == std::string::npos ? std::string::npos : blank - from));
        if (blank == std::string::npos)
            break;
        from = blank + 1;
    }
}

BOOL CSearchTerms::Matches(BOOL bNoFilter, const std::string& text) const
{
    // After Clear there are no terms at all, and all_of then also gives a match.
    if (bNoFilter || std::all_of(m_terms.begin(), m_terms.end(), [](const std::string& term) { return term.empty(); }))
        return TRUE;
    // One buffer for every row: a fill tests thousands of them.
    thread_local std::string upper;
    upper.assign(text);
    ToUpperDE(upper);
    for (const std::string& term : m_terms)
        if (upper.find(term) == std::string::npos)
            return FALSE;
    return TRUE;
}

BOOL FindTabColumn(const std::string& text, int nColumn, size_t& start, size_t& end)
{
    size_t at = 0;
    for (int i = 0; i < nColumn; ++i) {
        const size_t tab = text.find('\t', at);
        if (tab == std::string::npos)
            return FALSE;
        at = tab + 1;
    }
    // On FALSE, start and end stay untouched. In "A\tB\tC", column 1 gives start 2 and end 3.
    if (at >= text.size())
        return FALSE;
    start = at;
    end = text.find('\t', at);
    if (end == std::string::npos)
        end = text.size();
    return TRUE;
}

void AppendToTabColumn(std::string& row, int nColumn, const std::string& text)
{
    size_t start = 0;
    size_t end = 0;
    if (FindTabColumn(row, nColumn, start, end))
        row.insert(end, text);
}

void RemoveTabColumn(std::string& row, int nColumn)
{
    size_t start = 0;
    size_t end = 0;
    // Taking the closing tab along moves later columns up: "A\tB\tC" without column 1 is "A\tC".
    if (FindTabColumn(row, nColumn, start, end))
        row.erase(start, end < row.size() ? end - start + 1 : end - start);
}
