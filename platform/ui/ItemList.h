// The item list that combo boxes and list boxes share: texts with item data
// and a selection flag, optionally kept sorted. Text search compares without
// regard to case and, for a prefix, from a start index onwards with wrap.
#pragma once

#include "platform/ui/WinUser.h"

#include <string>
#include <vector>

constexpr int CB_ERR = -1;
constexpr int LB_ERR = -1;

class CItemList {
public:
    struct Item {
        std::string text;
        DWORD_PTR data = 0;
        bool selected = false;
    };

    int Insert(int index, const std::string& text, bool sorted);
    BOOL Delete(int index);
    void Clear() { m_items.clear(); }
    int Count() const { return static_cast<int>(m_items.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    Item& operator[](int index) { return m_items[static_cast<size_t>(index)]; }
    const Item& operator[](int index) const { return m_items[static_cast<size_t>(index)]; }
    // The first item after `start` (-1: from the beginning) whose text equals
    // `text` (exact) or begins with it; -1 when there is none.
    int Find(int start, const std::string& text, bool exact) const;

private:
    std::vector<Item> m_items;
};
