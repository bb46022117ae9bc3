/*
 * Acts on the window model as a user would and turns whatever does not work into test failures.
 * The constructor installs the scripted host and the destructor reports its leftovers before
 * taking it away, so windows should be driven only in between. Actions on a dialog first resolve
 * the control by id and then dispatch on its actual class. Menu actions share one path walk that
 * refreshes each popup on the way.
 */
#include "tests/support/HeadlessDriver.h"

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/TabCtrl.h"

#include <gtest/gtest.h>

namespace {

// Types characters into the focused window, one WM_CHAR each.
BOOL TypeChars(const std::string& text)
{
    CWnd* target = CWnd::GetFocus();
    if (!target)
        return FALSE;
    // The handle is kept because a character may destroy the window; the loop then stops instead
    // of using a dead pointer. All characters go to the window focused at the start, even if the
    // focus moves.
    HWND handle = target->GetSafeHwnd();
    for (size_t i = 0; i < text.size() && CWnd::FromHandle(handle);) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the UTF-8 sequence, so one character makes one
        // message. For "ä" (C3 A4) the length is 2, the lead byte leaves 3, and 3 * 64 + 0x24
        // gives 0xE4.
        size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? c : c & (0x3F >> (length - 1));
        for (size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        target->SendMessage(WM_CHAR, code, 0);
        i += length;
    }
    return TRUE;
}

}  // namespace

CHeadlessDriver::CHeadlessDriver()
{
    // Clears messages left by an earlier test before the new host is in place.
    CMessageQueue::Get().Reset();
    SetHost(&m_host);
}

CHeadlessDriver::~CHeadlessDriver()
{
    // ADD_FAILURE does not leave the function, so the host is still removed and the queue emptied
    // afterwards.
    for (const std::string& problem : m_host.Problems())
        ADD_FAILURE() << problem;
    if (size_t pending = m_host.PendingAnswers())
        ADD_FAILURE() << pending << " vorbereitete Antwort(en) wurden nicht gebraucht";
    SetHost(nullptr);
    CMessageQueue::Get().Reset();
}

// Throws rather than recording a failure, so a missing control also ends the calling test step.
CWnd& CHeadlessDriver::Control(CWnd& dlg, int id)
{
    CWnd* control = dlg.GetDlgItem(id);
    if (!control)
        throw std::runtime_error("Steuerelement " + std::to_string(id) + " fehlt");
    return *control;
}

void CHeadlessDriver::Type(CWnd& dlg, int id, const std::string& text)
{
    CWnd& control = Control(dlg, id);
    // Stays FALSE for a control of any other class, which then fails the expectation below.
    BOOL taken = FALSE;
    if (auto* edit = dynamic_cast<CEdit*>(&control))
        taken = edit->Type(text);
    else if (auto* combo = dynamic_cast<CComboBox*>(&control))
        taken = combo->Type(text);
    EXPECT_TRUE(taken) << "Steuerelement " << id << " nimmt keine Eingabe an";
}

void CHeadlessDriver::Click(CWnd& dlg, int id)
{
    auto* button = dynamic_cast<CButton*>(&Control(dlg, id));
    // ASSERT leaves only this method; the test that called it runs on with the failure recorded.
    ASSERT_NE(button, nullptr) << "Steuerelement " << id << " ist keine Schaltfläche";
    EXPECT_TRUE(button->IsWindowEnabled() && button->IsWindowVisible())
        << "Schaltfläche " << id << " ist nicht bedienbar";
    button->Click();
}

void CHeadlessDriver::SetCheck(CWnd& dlg, int id, int check)
{
    auto* button = dynamic_cast<CButton*>(&Control(dlg, id));
    ASSERT_NE(button, nullptr);
    // Three clicks at most: enough to go once round a three-state box, and an end for a state the
    // button never reaches.
    for (int i = 0; i < 3 && button->GetCheck() != check; ++i)
        button->Click();
    EXPECT_EQ(button->GetCheck(), check) << "Kontrollkästchen " << id;
}

void CHeadlessDriver::Select(CWnd& dlg, int id, int index)
{
    CWnd& control = Control(dlg, id);
    // A tab that is already current counts as selected without a click; a control of an
    // unsupported class leaves this FALSE.
    BOOL taken = FALSE;
    if (auto* combo = dynamic_cast<CComboBox*>(&control))
        taken = combo->SelectItem(index);
    else if (auto* list = dynamic_cast<CListBox*>(&control))
        taken = list->ClickItem(index);
    else if (auto* view = dynamic_cast<CListCtrl*>(&control))
        taken = view->ClickItem(index);
    else if (auto* tab = dynamic_cast<CTabCtrl*>(&control))
        taken = tab->GetCurSel() == index || tab->ClickTab(index);
    EXPECT_TRUE(taken) << "Auswahl " << index << " in Steuerelement " << id;
}

void CHeadlessDriver::Select(CWnd& dlg, int id, const std::string& text)
{
    CWnd& control = Control(dlg, id);
    // -1 means not found. In list views and tabs the search stops at the first match, so
    // duplicates resolve to the lowest index.
    int index = -1;
    if (auto* combo = dynamic_cast<CComboBox*>(&control))
        index = combo->FindStringExact(-1, text);
    else if (auto* list = dynamic_cast<CListBox*>(&control))
        index = list->FindStringExact(-1, text);
    else if (auto* view = dynamic_cast<CListCtrl*>(&control)) {
        for (int i = 0; i < view->GetItemCount() && index < 0; ++i)
            if (view->GetItemText(i, 0) == text)
                index = i;
    } else if (auto* tab = dynamic_cast<CTabCtrl*>(&control)) {
        for (int i = 0; i < tab->GetItemCount() && index < 0; ++i)
            if (tab->GetItemText(i) == text)
                index = i;
    }
    ASSERT_GE(index, 0) << "\"" << text << "\" fehlt in Steuerelement " << id;
    // Only the index is worked out here; the overload makes the selection, so both forms act on
    // the control alike.
    Select(dlg, id, index);
}

void CHeadlessDriver::Press(int vk)
{
    EXPECT_TRUE(PressKey(vk)) << "keine Taste ohne Fokus";
}

void CHeadlessDriver::TypeKeys(const std::string& text)
{
    EXPECT_TRUE(TypeChars(text)) << "keine Eingabe ohne Fokus";
}

std::string CHeadlessDriver::LastMessage() const
{
    return Messages().empty() ? std::string() : Messages().back().text;
}

void CHeadlessDriver::Pump()
{
    CMessageQueue::Get().Pump();
}

void CHeadlessDriver::AdvanceClock(ULONGLONG ms)
{
    // The clock moves first, so the pump already runs at the new time.
    m_host.AdvanceClock(ms);
    Pump();
}

const CMenu::Item* CHeadlessDriver::OpenMenuItem(CFrameWnd& frame, const std::vector<std::string>& path)
{
    CMenu* menu = frame.GetMenu();
    // Points into the menu's own items, so use the result before the menu is changed. An empty
    // path returns null.
    const CMenu::Item* found = nullptr;
    for (const std::string& text : path) {
        if (!menu)
            return nullptr;
        // Sent before the search because handlers may change the popup's items or their state. The
        // menu bar itself is no popup and gets no such message.
        if (menu != frame.GetMenu())
            frame.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu));
        found = nullptr;
        // Compares the text before the tab that separates the shortcut; without a tab the whole
        // text counts.
        for (const CMenu::Item& item : menu->GetItems())
            if (item.text.substr(0, item.text.find('\t')) == text) {
                found = &item;
                break;
            }
        if (!found)
            return nullptr;
        // Null for a plain item, so a path that goes on below one ends in null.
        menu = found->popup.get();
    }
    return found;
}

bool CHeadlessDriver::IsMenuItemEnabled(CFrameWnd& frame, const std::vector<std::string>& path)
{
    const CMenu::Item* item = OpenMenuItem(frame, path);
    return item && !(item->flags & (MF_GRAYED | MF_DISABLED));
}

BOOL CHeadlessDriver::ChooseMenuItem(CFrameWnd& frame, const std::vector<std::string>& path)
{
    const CMenu::Item* item = OpenMenuItem(frame, path);
    // An item that opens a popup is refused as well, since it has no command to send.
    if (!item || item->popup || (item->flags & (MF_GRAYED | MF_DISABLED)))
        return FALSE;
    // A zero high word and a zero last argument mark the command as coming from a menu, not from a
    // control or shortcut key.
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(item->id), 0), 0);
    return TRUE;
}
