// The auto-completion of a drop-down combo box, typed key by key.
#include "forms/ListWrapper.h"
#include "platform/ui/ComboBox.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/ModelControls.h"

#include <gtest/gtest.h>

// Each case types its keys into an emptied box and compares the text and the start of the selected
// completion. The start counts characters, not bytes: 1 after "ö". For "an" it is 8, the six
// characters of "Maier " plus the two typed.
TEST(ComboAutoComplete, CompletesOnTheTextOrItsSecondPartAndLetsDeletingBe)
{
    struct Case {
        std::string keys;  // \b is Backspace
        std::string text;
        int selStart;
    };
    // After "ma\b" the text is "Ma": the capital comes from the completed item and stays.
    const std::vector<Case> cases = {
        {"ma", "Maier Anna", 2},  {"an", "Maier Anna", 8},                     // after the first blank
        {"hu", "12 / Huber", 7},                                               // after " / "
        {"hub", "12 / Huber", 8},                                              // typing on keeps to the second part
        {"ö", "Österreich", 1},   {"x", "x", 1},           {"ma\b", "Ma", 2},  // Backspace takes the completion away
    };
    CHeadlessDriver ui;
    CComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWN | WS_VISIBLE, CRect(0, 0, 100, 20), nullptr, 1113));
    for (const char* item : {"Maier Anna", "12 / Huber", "Österreich"})
        combo.AddString(item);
    ASSERT_TRUE(ComboEnableAutoComplete(&combo));
    for (const Case& c : cases) {
        combo.SetWindowText("");
        for (size_t i = 0; i < c.keys.size();) {
            const unsigned char first = static_cast<unsigned char>(c.keys[i]);
            // One WM_CHAR per character, so UTF-8 is decoded first. Only one and two bytes are
            // handled, enough for these keys: "ö" is C3 B6 and gives F6.
            const size_t length = first < 0x80 ? 1 : 2;
            char32_t code = length == 1 ? first : ((first & 0x1F) << 6) | (c.keys[i + 1] & 0x3F);
            combo.SendMessage(WM_CHAR, code == '\b' ? VK_BACK : code, 0);
            i += length;
        }
        int start = -1;
        int end = -1;
        ComboEditSel(combo, start, end);
        EXPECT_EQ(combo.GetWindowText(), c.text) << c.keys;
        EXPECT_EQ(start, c.selStart) << c.keys;
    }
    CComboBox list;
    ASSERT_TRUE(list.Create(CBS_DROPDOWNLIST | WS_VISIBLE, CRect(0, 0, 100, 20), nullptr, 1114));
    // A pure drop-down list has no edit field to complete in, so the call refuses it.
    EXPECT_FALSE(ComboEnableAutoComplete(&list));
}
