/*
 * Stores list entries and finds them by text, with case folded for ASCII letters and for Ä, Ö and
 * Ü in UTF-8. Two kinds of key are at work: sorted insertion compares SortKey, which also reduces
 * umlauts to base letters, while Find compares Folded text, so a search for "a" does not hit "Ä".
 * Both keys are computed anew for each comparison pass.
 */
#include "platform/ui/ItemList.h"

#include <algorithm>

namespace {

// Case-insensitive compare of ASCII letters and of the German umlauts,
// as the lists sort and search names.
std::string Folded(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < text.size()) {
            // Both bytes of the pair are consumed here, so the second is never taken for a
            // character of its own. Ä (C3 84) becomes ä (C3 A4); ß (C3 9F) stays as it is.
            unsigned char d = static_cast<unsigned char>(text[i + 1]);
            if (d == 0x84 || d == 0x96 || d == 0x9C)  // Ä Ö Ü
                d = static_cast<unsigned char>(d + 0x20);
            out += static_cast<char>(c);
            out += static_cast<char>(d);
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The sort key: case folded, umlauts sorted as their base letters and ß as
// "ss" (the dictionary order of German names).
std::string SortKey(const std::string& text)
{
    // Folding first means only the lower-case umlauts need a case below: "Öl" gives "ol" and
    // "Straße" gives "strasse".
    std::string folded = Folded(text);
    std::string out;
    for (size_t i = 0; i < folded.size(); ++i) {
        if (static_cast<unsigned char>(folded[i]) == 0xC3 && i + 1 < folded.size()) {
            switch (static_cast<unsigned char>(folded[i + 1])) {
            case 0xA4:
                out += 'a';
                ++i;
                continue;
            case 0xB6:
                out += 'o';
                ++i;
                continue;
            case 0xBC:
                out += 'u';
                ++i;
                continue;
            case 0x9F:
                out += "ss";
                ++i;
                continue;
            default:
                break;
            }
        }
        out += folded[i];
    }
    return out;
}

}  // namespace

int CItemList::Insert(int index, const std::string& text, bool sorted)
{
    if (sorted) {
        // The new item goes before the first greater key, so equal keys keep their order of
        // insertion. This relies on the items already being in key order; the index passed in is
        // ignored.
        std::string key = SortKey(text);
        auto at =
            std::find_if(m_items.begin(), m_items.end(), [&](const Item& item) { return SortKey(item.text) > key; });
        index = static_cast<int>(at - m_items.begin());
    } else if (index < 0 || index > Count()) {
        index = Count();
    }
    m_items.insert(m_items.begin() + index, Item{text, 0, false});
    return index;
}

BOOL CItemList::Delete(int index)
{
    if (!Valid(index))
        return FALSE;
    m_items.erase(m_items.begin() + index);
    return TRUE;
}

int CItemList::Find(int start, const std::string& text, bool exact) const
{
    std::string key = Folded(text);
    int count = Count();
    // The start item itself is tried last: with 4 items and start 2 the order is 3, 0, 1, 2. An
    // empty list skips the loop, and with it the modulo by zero.
    for (int n = 1; n <= count; ++n) {
        int i = (start + n) % count;
        if (start < 0)
            i = n - 1;
        std::string item = Folded(m_items[static_cast<size_t>(i)].text);
        if (exact ? item == key : item.compare(0, key.size(), key) == 0)
            return i;
    }
    return -1;
}
