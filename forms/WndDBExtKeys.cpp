// The keyboard and the mouse of every data dialog: keys on the record list
// (Insert adds, Delete deletes, Space edits, Ctrl+C/X/V copy, cut and paste
// records), typing in the list jumps into the search edit and the arrow keys
// back, Enter can act as Tab; the list's notifications; the context menu of
// the list commands or of a text field, and the help of the dialog or of the
// tab page under the pointer.
#include "forms/WndDBExt.h"

#include "app/DBWinApp.h"
#include "db/DBData.h"
#include "values/Type.h"
#include "forms/DBPageDlg.h"
#include "forms/ListWrapper.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TabCtrl.h"
#include "util/MessageBox.h"

namespace {

// Input reaches this code through PreTranslateMessage, where TRUE ends a message and FALSE passes
// it on, in some branches with its window or key rewritten so that another control receives it.
// List commands are posted to m_pOwner as WM_COMMAND instead of being run here, so they start
// after the current message is done. Keys and context menu share the checks of IsCommandEnabled
// and CanPaste, so a change to one side usually needs the same change on the other. The context
// menu also leaves a help request in m_helpRequest, which OnContextHelp uses up once.
constexpr UINT kHelpContextCommand = 8;

// Virtual key codes of letters and digits equal their upper-case ASCII codes, hence the character
// ranges; the digits of the numeric keypad have other codes and do not match. Delete gets this far
// from the record list only when its command is disabled, because PreTranslateMessage tries the
// list command first.
BOOL IsSearchRedirectKey(int vk)
{
    return (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9') || vk == VK_DELETE;
}

}  // namespace

// ---- list notifications ---------------------------------------------------------------

LRESULT CWndDBExt::OnListNotify(NMHDR* pHdr)
{
    switch (pHdr->code) {
    case LVN_COLUMNCLICK:
        SortByColumn(reinterpret_cast<NMLISTVIEW*>(pHdr)->iSubItem);
        break;
    case LVN_ITEMCHANGED: {
        const auto* pItem = reinterpret_cast<NMLISTVIEW*>(pHdr);
        // A nonzero suppress count drops the notification, so row changes the program makes under
        // it post no update.
        if (ListNotifySuppressCount != 0 || !(pItem->uChanged & LVIF_STATE))
            break;
        // The XOR leaves the state bits that changed. A row going from 0 to focused and selected
        // (3) gives 3, which contains the selected bit 2; a row that only gains the focus gives 1
        // and posts nothing. A check box going from 0x1000 to 0x2000 gives 0x3000, inside the
        // state image mask.
        const UINT nDiff = pItem->uOldState ^ pItem->uNewState;
        if ((nDiff & LVIS_SELECTED) || (m_bCheckBoxes && (nDiff & LVIS_STATEIMAGEMASK)))
            PostListUpdate();
        break;
    }
    case NM_RCLICK: {
        // The menu opens through PreTranslateMessage, as for any right click.
        CListWrapper list = GetRecordList();
        // A right click beside the rows leaves no current row and opens no menu from here.
        if (list.GetCurSel() != -1) {
            const POINT pt = reinterpret_cast<NMLISTVIEW*>(pHdr)->ptAction;
            // Posted, not sent: a sent message would bypass the message loop and with it
            // PreTranslateMessage. The point stays in client coordinates of the list, which is
            // what that method expects.
            list.GetControl()->PostMessage(WM_RBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        }
        break;
    }
    case NM_DBLCLK:
        OnListDblClk();
        break;
    default:
        break;
    }
    return 0;
}

BOOL CWndDBExt::OnListDblClk()
{
    CListWrapper list = GetRecordList();
    m_bRowActive = IsRowActive(list, list.GetCurSel());
    // In a selection list a double click accepts the dialog; in a list of editable records it
    // opens the record.
    const UINT nCommand = m_pSelection ? static_cast<UINT>(IDOK) : static_cast<UINT>(IDC_DB_EDIT);
    if (IsCommandEnabled(nCommand))
        m_pOwner->PostMessage(WM_COMMAND, nCommand, 0);
    return TRUE;
}

BOOL CWndDBExt::OnListReturn()
{
    // Enter on an empty list adds a record.
    CWnd* pEdit = m_pOwner->GetDlgItem(IDC_DB_EDIT);
    CWnd* pNew = m_pOwner->GetDlgItem(IDC_DB_NEW);
    auto* pEditButton = dynamic_cast<CButton*>(pEdit);
    // Enter becomes New when Edit still has the default button style but is disabled, as there is
    // no record to edit. In other cases FALSE lets the key go its usual way.
    if (!pEditButton || !pNew || pEdit->IsWindowEnabled() || pEditButton->GetButtonStyle() != BS_DEFPUSHBUTTON ||
        !pNew->IsWindowEnabled())
        return FALSE;
    m_pOwner->PostMessage(WM_COMMAND, IDC_DB_NEW, 0);
    return TRUE;
}

// TRUE means the key is used up. With the live filter on, the list already follows the search
// text, so Enter in the search edit starts no search and PreTranslateMessage may still turn it
// into a Tab.
BOOL CWndDBExt::OnReturnKey(UINT nFocusId)
{
    if (nFocusId == IDC_DB_LIST)
        return OnListReturn();
    if (nFocusId == IDC_DB_SEARCH && !m_bLiveFilter) {
        // The key counts as handled even when nothing is found, so that a miss does not also press
        // the default button.
        FindInList(TRUE);
        return TRUE;
    }
    return FALSE;
}

BOOL CWndDBExt::PostListCommand(MSG*, UINT nCommand, BOOL bCheck)
{
    // Only on the record list: in a text field the keys keep their text meaning.
    CWnd* pFocus = CWnd::GetFocus();
    // Callers pass bCheck as FALSE for the clipboard commands, since they have already tested the
    // New or Edit command that those depend on.
    if (!pFocus || pFocus->GetDlgCtrlID() != IDC_DB_LIST || (bCheck && !IsCommandEnabled(nCommand)))
        return FALSE;
    m_pOwner->PostMessage(WM_COMMAND, nCommand, 0);
    return TRUE;
}

// The menu takes its wording from the caption of the matching button, so both read alike. A
// command without a control or caption yields FALSE and is left out of the menu.
BOOL CWndDBExt::GetCommandText(UINT nCommand, std::string& text)
{
    if (nCommand == IDC_DB_DELETE_ALL) {
        text = "&Alle löschen";
        return TRUE;
    }
    CWnd* pControl = m_pOwner->GetDlgItem(static_cast<int>(nCommand));
    text = pControl ? pControl->GetWindowText() : std::string();
    return !text.empty();
}

// ---- keys -------------------------------------------------------------------------------

BOOL CWndDBExt::PreTranslateMessage(MSG* pMsg)
{
    CWnd* pWindow = CWnd::FromHandle(pMsg->hwnd);
    if (pMsg->message == WM_RBUTTONUP && pWindow) {
        // The macros keep the sign of the coordinates: a low word of 0xFFFF becomes -1, not 65535.
        POINT pt{GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
        pWindow->ClientToScreen(pt);
        // Id 0 stands for the dialog itself and makes ShowContextMenu skip the control lookup.
        const UINT nId = pWindow == m_pOwner ? 0u : static_cast<UINT>(pWindow->GetDlgCtrlID());
        ShowContextMenu(nId, pt.x, pt.y);
        return TRUE;
    }
    if (pMsg->message != WM_KEYDOWN)
        return FALSE;
    const int vk = static_cast<int>(pMsg->wParam);
    const BOOL bCtrl = AfxIsKeyDown(VK_CONTROL);
    switch (vk) {
    case VK_TAB:
        // A Tab that OnTabKey does not take runs through HandleSearchKey unchanged and so reaches
        // the dialog manager.
        if (OnTabKey(pMsg))
            return TRUE;
        break;
    case VK_RETURN: {
        if (bCtrl)
            return FALSE;
        CWnd* pFocus = CWnd::GetFocus();
        // 0xFFFF stands for no focus and matches neither of the two controls OnReturnKey tests.
        if (OnReturnKey(pFocus ? static_cast<UINT>(pFocus->GetDlgCtrlID()) : 0xFFFFu))
            return TRUE;
        const CDBWinApp* pApp = GetDBWinApp();
        // A focused button keeps Enter, so that the key can still press it.
        if (pApp && pApp->IsReturnAsTab() && pFocus && GetControlKind(pFocus) != CTRL_BUTTON) {
            // On to the next field; the dialog manager takes the Tab when
            // the pages do not.
            pMsg->wParam = VK_TAB;
            return OnTabKey(pMsg);
        }
        return FALSE;
    }
    case VK_SPACE:
        // Ctrl+Space comes through here too: the check mark branch of HandleSearchKey is reached
        // only if the edit command was not posted.
        if (PostListCommand(pMsg, IDC_DB_EDIT, TRUE))
            return TRUE;
        break;
    case VK_INSERT:
        if (PostListCommand(pMsg, IDC_DB_NEW, TRUE))
            return TRUE;
        break;
    case VK_DELETE:
        if (PostListCommand(pMsg, IDC_DB_DELETE, TRUE))
            return TRUE;
        break;
    case 'C':
        // Without Ctrl the letter falls through to HandleSearchKey and can start a search. The
        // same holds for V and X below.
        if (bCtrl && IsCommandEnabled(IDC_DB_EDIT) && PostListCommand(pMsg, ID_EDIT_COPY, FALSE))
            return TRUE;
        break;
    case 'V':
        if (bCtrl && IsCommandEnabled(IDC_DB_NEW) && m_pListData && m_pListData->CanPaste(m_pOwner) &&
            PostListCommand(pMsg, ID_EDIT_PASTE, FALSE))
            return TRUE;
        break;
    case 'X':
        // Cut depends on both New and Edit, the same pair that enables its entry in
        // ShowContextMenu.
        if (bCtrl && IsCommandEnabled(IDC_DB_NEW) && IsCommandEnabled(IDC_DB_EDIT) &&
            PostListCommand(pMsg, ID_EDIT_CUT, FALSE))
            return TRUE;
        break;
    default:
        break;
    }
    return HandleSearchKey(pMsg, vk, bCtrl);
}

BOOL CWndDBExt::HandleSearchKey(MSG* pMsg, int vk, BOOL bCtrl)
{
    auto* pSearch = dynamic_cast<CEdit*>(m_pOwner->GetDlgItem(IDC_DB_SEARCH));
    CWnd* pList = m_pOwner->GetDlgItem(IDC_DB_LIST);
    // Dialogs without the main list can use the second one for the arrow keys; typing into the
    // search edit is redirected from the main list alone.
    if (!pList)
        pList = m_pOwner->GetDlgItem(IDC_DB_LIST2);
    CWnd* pFocus = CWnd::GetFocus();
    // Callers must have checked pSearch. Selecting the old text lets the next typed character
    // replace it.
    auto focusSearch = [&] {
        SetFocusTo(pSearch);
        if (!pSearch->GetWindowText().empty()) {
            pSearch->SendMessage(EM_SETSEL, 0, -1);
            pSearch->SendMessage(EM_SCROLLCARET);
        }
    };
    if (pSearch && (vk == VK_F3 || (vk == 'F' && bCtrl))) {
        focusSearch();
        return TRUE;
    }
    // Check boxes are switched on at the first use, then the selected rows are toggled. The key is
    // consumed, so no blank lands in the search text.
    if (vk == VK_SPACE && bCtrl && m_pSelection && pSearch && pList) {
        EnableCheckMarks();
        ToggleSelectedChecks();
        if (pFocus == pSearch) {
            pSearch->SendMessage(EM_SETSEL, 0, -1);
            pSearch->SendMessage(EM_SCROLLCARET);
        }
        return TRUE;
    }
    if ((vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT) && pSearch && pFocus == pSearch && pList) {
        SetFocusTo(pList);
        // The focus change alone would not redirect this message, which is already addressed to
        // the edit. With the new window and FALSE, the same key press also moves within the list.
        pMsg->hwnd = pList->GetSafeHwnd();
        return FALSE;
    }
    // Ctrl and Alt combinations stay with the list and the dialog as shortcuts.
    if (pSearch && pFocus && pFocus->GetDlgCtrlID() == IDC_DB_LIST && !bCtrl && !AfxIsKeyDown(VK_MENU) &&
        IsSearchRedirectKey(vk)) {
        // Typing in the list starts the search text with the key.
        focusSearch();
        // focusSearch has selected the old search text, so the redirected letter replaces it, and
        // a redirected Delete empties the edit.
        pMsg->hwnd = pSearch->GetSafeHwnd();
        return FALSE;
    }
    return FALSE;
}

// ---- the context menu -----------------------------------------------------------------

void CWndDBExt::ShowContextMenu(UINT nCtrlId, int x, int y)
{
    CMenu menu;
    CWnd* pControl = nCtrlId ? m_pOwner->GetDlgItem(static_cast<int>(nCtrlId)) : nullptr;
    auto* pEdit = dynamic_cast<CEdit*>(pControl);
    // An edit that is bound as some other kind of control does not get the text commands.
    const BOOL bEditMenu = pEdit && GetControlKind(pControl) == CTRL_EDIT;
    if (nCtrlId == IDC_DB_LIST) {
        int nEntries = 0;
        for (UINT nCommand : {IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE, IDC_DB_MARK_ALL, IDC_DB_MARK_NONE,
                              IDC_DB_STANDARD, IDC_DB_DELETE_ALL}) {
            std::string text;
            // List commands that are disabled are left out, whereas the clipboard entries further
            // down stay visible but grayed.
            if (!IsCommandEnabled(nCommand) || !GetCommandText(nCommand, text))
                continue;
            // The part after the tab is the shortcut column. The keys named there are handled in
            // PreTranslateMessage and must match it.
            if (nCommand == IDC_DB_NEW)
                text += "\tEinfg";
            else if (nCommand == IDC_DB_DELETE)
                text += "\tEntf";
            else if (nCommand == IDC_DB_EDIT)
                text += "\tLeertaste";
            menu.AppendMenu(MF_STRING, nCommand, text);
            ++nEntries;
        }
        if (HasContextMenu()) {
            // Without entries above it a separator would open the menu.
            if (nEntries)
                menu.AppendMenu(MF_SEPARATOR);
            const BOOL bNew = IsCommandEnabled(IDC_DB_NEW);
            const BOOL bEdit = IsCommandEnabled(IDC_DB_EDIT);
            const BOOL bPaste = bNew && m_pListData && m_pListData->CanPaste(m_pOwner);
            CDBData* pRecords = m_pListField ? m_pListField->GetLookupRecord() : nullptr;
            // This test moves the lookup record to its first row; code after it cannot rely on the
            // earlier position.
            const BOOL bCopyAll = m_pListData && pRecords && pRecords->MoveFirst() && !pRecords->IsEOF();
            menu.AppendMenu(bNew && bEdit ? MF_STRING : MF_GRAYED, ID_EDIT_CUT, "&Ausschneiden\tStrg+X");
            menu.AppendMenu(bEdit ? MF_STRING : MF_GRAYED, ID_EDIT_COPY, "&Kopieren\tStrg+C");
            menu.AppendMenu(bPaste ? MF_STRING : MF_GRAYED, ID_EDIT_PASTE, "&Einfügen\tStrg+V");
            menu.AppendMenu(bCopyAll ? MF_STRING : MF_GRAYED, ID_EDIT_COPY_ALL, "Alle k&opieren");
            menu.AppendMenu(MF_SEPARATOR);
        } else if (nEntries) {
            menu.AppendMenu(MF_SEPARATOR);
        }
    } else if (bEditMenu) {
        SetFocusTo(pEdit);
        const BOOL bReadOnly = (pEdit->GetStyle() & ES_READONLY) != 0;
        const BOOL bSelected = !pEdit->GetSelText().empty();
        const BOOL bClipboardText = GetHost().GetClipboard("text").has_value();
        int nStart = 0;
        int nEnd = 0;
        pEdit->GetSel(nStart, nEnd);
        // For a text of six characters the range 0 to 6 counts as everything selected. An empty
        // field gives 0 to 0 with length 0 and so also grays the entry.
        const BOOL bAllSelected = nStart == 0 && nEnd == pEdit->GetWindowTextLength();
        menu.AppendMenu(pEdit->SendMessage(EM_CANUNDO) ? MF_STRING : MF_GRAYED, ID_EDIT_UNDO, "&Rückgängig");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(!bReadOnly && bSelected ? MF_STRING : MF_GRAYED, ID_EDIT_CUT, "&Ausschneiden");
        menu.AppendMenu(bSelected ? MF_STRING : MF_GRAYED, ID_EDIT_COPY, "&Kopieren");
        menu.AppendMenu(!bReadOnly && bClipboardText ? MF_STRING : MF_GRAYED, ID_EDIT_PASTE, "&Einfügen");
        menu.AppendMenu(!bReadOnly && bSelected ? MF_STRING : MF_GRAYED, ID_EDIT_CLEAR, "&Löschen");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(bAllSelected ? MF_GRAYED : MF_STRING, ID_EDIT_SELECT_ALL, "Alles &markieren");
        menu.AppendMenu(MF_SEPARATOR);
    }
    // Stored before the menu opens, because the posted help command carries neither control nor
    // position. A nonzero cbSize marks the request as pending for OnContextHelp.
    m_helpRequest = HELPINFO{};
    m_helpRequest.cbSize = sizeof(HELPINFO);
    m_helpRequest.iContextType = HELPINFO_WINDOW;
    m_helpRequest.iCtrlId = static_cast<int>(nCtrlId);
    m_helpRequest.hItemHandle = pControl ? pControl->GetSafeHwnd() : m_pOwner->GetSafeHwnd();
    m_helpRequest.MousePos = POINT{x, y};
    menu.AppendMenu(MF_STRING, ID_CONTEXT_HELP, "Direkt&hilfe\tF1");
    const UINT nChosen = GetHost().TrackPopupMenu(m_pOwner, menu, x, y);
    // The clipboard ids mean records when posted to the dialog. For a text field they are
    // therefore sent straight to the edit as window messages below, and just the remaining ids go
    // to the dialog.
    if (!bEditMenu) {
        m_pOwner->PostMessage(WM_COMMAND, nChosen, 0);
        return;
    }
    switch (nChosen) {
    case ID_EDIT_CLEAR:
        pEdit->SendMessage(WM_CLEAR);
        break;
    case ID_EDIT_COPY:
        pEdit->SendMessage(WM_COPY);
        break;
    case ID_EDIT_CUT:
        pEdit->SendMessage(WM_CUT);
        break;
    case ID_EDIT_PASTE:
        pEdit->SendMessage(WM_PASTE);
        break;
    case ID_EDIT_SELECT_ALL:
        pEdit->SendMessage(EM_SETSEL, 0, -1);
        pEdit->SendMessage(EM_SCROLLCARET);
        break;
    case ID_EDIT_UNDO:
        pEdit->SendMessage(EM_UNDO);
        break;
    default:
        m_pOwner->PostMessage(WM_COMMAND, nChosen, 0);
        break;
    }
}

// ---- context help ---------------------------------------------------------------------------

DWORD CWndDBExt::GetHelpTopic(const HELPINFO& info)
{
    // A result of 0 means no help. Id -1 is the usual id of static texts, which have no topic of
    // their own.
    if (info.iContextType != HELPINFO_WINDOW || info.iCtrlId == -1)
        return 0;
    WORD nHelpId = 0;
    auto* pTab = dynamic_cast<CTabCtrl*>(m_pOwner->GetDlgItem(IDC_DB_TAB));
    if (info.iCtrlId == static_cast<int>(IDC_DB_TAB) && pTab && !m_pages.empty()) {
        // The page of the tab under the pointer, whichever page shows.
        POINT origin{0, 0};
        pTab->ClientToScreen(origin);
        // Item rectangles are in client coordinates, the pointer in screen coordinates. With the
        // tab control at 200,100 and the pointer at 260,110 the test uses 60,10.
        const LONG x = info.MousePos.x - origin.x;
        const LONG y = info.MousePos.y - origin.y;
        for (int i = 0; i < pTab->GetItemCount() && i < GetPageCount(); ++i) {
            CRect rect;
            // Right and bottom edges are excluded, so neighbouring tabs do not both match. A
            // pointer on no tab leaves the id at 0.
            if (pTab->GetItemRect(i, rect) && x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom)
                nHelpId = GetPage(i)->GetHelpID();
        }
    } else {
        nHelpId = GetHelpID();
    }
    // The id goes into the high word with the top bit set: 0x0123 becomes 0x81230000. It has to
    // stay below 0x8000, or the 32-bit sum wraps.
    return nHelpId ? 0x80000000u + static_cast<DWORD>(nHelpId) * 0x10000u : 0;
}

BOOL CWndDBExt::OnHelpInfo(HELPINFO* pInfo)
{
    if (const DWORD nTopic = pInfo ? GetHelpTopic(*pInfo) : 0)
        if (CDBWinApp* pApp = GetDBWinApp())
            pApp->WinHelp(nTopic, kHelpContextCommand);
    // Reported as handled even without a topic or an application.
    return TRUE;
}

void CWndDBExt::OnContextHelp()
{
    if (m_helpRequest.cbSize == 0)
        return;
    HELPINFO request = m_helpRequest;
    // Clearing the size in the member, after the copy was taken, makes the request good for one
    // use; the copy keeps its valid size.
    m_helpRequest.cbSize = 0;
    OnHelpInfo(&request);
}

// ---- shared helpers ---------------------------------------------------------------------------

void CWndDBExt::GotoControl(UINT nCtrlId)
{
    // WM_NEXTDLGCTL lets the dialog manager move the focus and keep the default button in step,
    // which a plain focus change would not do. A missing control is ignored.
    if (CWnd* pControl = m_pOwner->GetDlgItem(static_cast<int>(nCtrlId)))
        m_pOwner->SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pControl->GetSafeHwnd()), TRUE);
}

int CWndDBExt::ShowControlError(const char* pszText, UINT nCtrlId)
{
    // The focus moves first, so that it is on the faulty field when the message box closes. The
    // text is passed as an argument of "%s", so percent signs in it print as they are.
    GotoControl(nCtrlId);
    return MessageBoxF(MB_ICONERROR, "%s", pszText);
}
