// Tab pages: a data dialog shows a large record on the pages that the table
// registry lists for its id, inside the tab control 1028. Each page is a
// CDBPageDlg with its own binding on the same record; validation, closing,
// column widths and the Tab key run across all of them. A page the user may
// not see (CanShowPage) is never shown, neither by a click on its tab nor
// by a stored tab.
#include "forms/WndDBExt.h"

#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "db/TableRegistry.h"
#include "forms/DBPageDlg.h"
#include "platform/ui/Afx.h"
#include "platform/ui/TabCtrl.h"
#include "util/MessageBox.h"

#include <algorithm>

namespace {

// Where a page with a template of its own size stands in the tab control.
constexpr LONG kPageLeft = 8;
// Distance between the lower edge of the tab headers and the top of such a page.
constexpr LONG kPageGap = 2;

// Gives null if the control is missing or is of another class, so each caller tests the result.
CTabCtrl* TabOf(CWnd* pOwner)
{
    return dynamic_cast<CTabCtrl*>(pOwner->GetDlgItem(IDC_DB_TAB));
}

}  // namespace

// TRUE also covers a dialog without pages. After FALSE m_pages keeps its full size with null slots
// behind the failed page, which FindPage and DestroyPages test for.
BOOL CWndDBExt::CreateTabPages()
{
    const CDBTableDesc* pDesc = CTableRegistry::Find(MapLayoutID(GetDlgID()));
    CTabCtrl* pTab = TabOf(m_pOwner);
    if (!pDesc || pDesc->nPages <= 0 || !pTab)
        return TRUE;
    m_pages.clear();
    m_pages.resize(static_cast<size_t>(pDesc->nPages));
    int nFirstAllowed = -1;
    for (LONG i = 0; i < pDesc->nPages; ++i) {
        const CDBPageDesc& entry = pDesc->pPages[i];
        const WORD nPageId = static_cast<WORD>(entry.nTemplateId);
        pTab->InsertItem(i, entry.pszCaption ? entry.pszCaption : "");
        // A forbidden page still gets its tab and its window, so tab index and index in m_pages
        // stay the same.
        if (nFirstAllowed < 0 && CanShowPage(nPageId))
            nFirstAllowed = i;
        CDBPageDlg* pPage = CreatePage(nPageId);
        // m_pages takes ownership before Create runs, so the early return below leaks nothing.
        m_pages[static_cast<size_t>(i)].reset(pPage);
        if (!pPage || !pPage->Create(nPageId, pTab) || pPage->IsEnded())
            return FALSE;
        // EnablePageControls finds the page by this id among the children of the tab control.
        pPage->SetDlgCtrlID(nPageId);
    }
    CRect item;
    pTab->GetItemRect(0, item);
    for (const auto& pPage : m_pages) {
        if (pPage->IsLaidOutByOrder()) {
            pPage->MoveWindow(pTab->GetPageRect());
        } else {
            // The page keeps its size and only moves: with item.bottom 20, a page of 300 x 200
            // lands at (8, 22, 308, 222).
            const CRect rect = pPage->GetWindowRect();
            const LONG top = item.bottom + kPageGap;
            pPage->MoveWindow(CRect(kPageLeft, top, kPageLeft + rect.Width(), top + rect.Height()));
        }
        pPage->ShowWindow(SW_HIDE);
    }
    if (nFirstAllowed >= 0)
        ShowPage(nFirstAllowed);
    // A new record always starts on its first allowed page.
    const CDBRecordset* pRecordset = m_pRecord ? m_pRecord->GetRecordset() : nullptr;
    // Must follow ShowPage above, so that the first allowed page is already up as the fallback. It
    // also runs when there is no record or its recordset is closed.
    if (!(pRecordset && pRecordset->IsOpen() && pRecordset->IsAddingNew()))
        RestoreActiveTab();
    return TRUE;
}

WORD CWndDBExt::MapLayoutID(WORD nDlgId)
{
    return nDlgId;
}

CDBPageDlg* CWndDBExt::CreatePage(WORD)
{
    return new CDBPageDlg(m_pRecord, this);
}

BOOL CWndDBExt::CanShowPage(WORD)
{
    return TRUE;
}

// Out-of-range indexes give null, so callers may pass the -1 of GetActivePage or of a tab control
// without a selection.
CDBPageDlg* CWndDBExt::GetPage(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPageCount() ? m_pages[static_cast<size_t>(nIndex)].get() : nullptr;
}

int CWndDBExt::GetActivePage() const
{
    // Tests the style bit of the page itself, which stays set even while a parent window is
    // hidden.
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[static_cast<size_t>(i)]->GetStyle() & WS_VISIBLE)
            return i;
    return -1;
}

void CWndDBExt::ShowPage(int nIndex)
{
    CDBPageDlg* pPage = GetPage(nIndex);
    // A refusal changes neither the selected tab nor the visible page.
    if (!pPage || !CanShowPage(pPage->GetDlgID()))
        return;
    if (CTabCtrl* pTab = TabOf(m_pOwner); pTab && pTab->GetCurSel() != nIndex)
        pTab->SetCurSel(nIndex);
    pPage->ShowWindow(SW_SHOW);
    for (const auto& pOther : m_pages)
        if (pOther.get() != pPage)
            pOther->ShowWindow(SW_HIDE);
}

void CWndDBExt::NextPage()
{
    CTabCtrl* pTab = TabOf(m_pOwner);
    if (!pTab || m_pages.empty())
        return;
    // Wraps at the end: with 3 pages, index 2 gives (2 + 1) % 3 = 0.
    ShowPage((pTab->GetCurSel() + 1) % GetPageCount());
    m_pOwner->SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pTab->GetSafeHwnd()), TRUE);
}

void CWndDBExt::PrevPage()
{
    CTabCtrl* pTab = TabOf(m_pOwner);
    if (!pTab || m_pages.empty())
        return;
    // Adding the page count first keeps the left side of % from going negative: with 3 pages,
    // index 0 gives (0 + 3 - 1) % 3 = 2.
    ShowPage((pTab->GetCurSel() + GetPageCount() - 1) % GetPageCount());
    m_pOwner->SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pTab->GetSafeHwnd()), TRUE);
}

void CWndDBExt::OnSelchangeTab()
{
    CTabCtrl* pTab = TabOf(m_pOwner);
    CDBPageDlg* pPage = pTab ? GetPage(pTab->GetCurSel()) : nullptr;
    if (!pPage)
        return;
    if (CanShowPage(pPage->GetDlgID())) {
        ShowPage(pTab->GetCurSel());
        pTab->SetFocus();
        return;
    }
    // The click has already selected the forbidden tab, so ShowPage moves the selection to the
    // first allowed page, not back to the former one, before the message appears.
    for (int i = 0; i < GetPageCount(); ++i) {
        if (CanShowPage(m_pages[static_cast<size_t>(i)]->GetDlgID())) {
            ShowPage(i);
            break;
        }
    }
    MessageBoxF(MB_ICONINFORMATION, "Sie sind nicht berechtigt, diese Seite anzuzeigen!");
}

void CWndDBExt::GotoPageControl(WORD nPageId, UINT nCtrlId)
{
    for (int i = 0; i < GetPageCount(); ++i) {
        CDBPageDlg* pPage = m_pages[static_cast<size_t>(i)].get();
        if (pPage->GetDlgID() != nPageId)
            continue;
        // The page has to be visible before one of its controls can take the focus.
        ShowPage(i);
        if (CWnd* pControl = pPage->GetDlgItem(static_cast<int>(nCtrlId)))
            pPage->SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pControl->GetSafeHwnd()), TRUE);
        return;
    }
}

void CWndDBExt::EnablePageControls(WORD nPageId, BOOL bEnable)
{
    CTabCtrl* pTab = TabOf(m_pOwner);
    CWnd* pPage = pTab ? pTab->GetDlgItem(nPageId) : nullptr;
    if (!pPage)
        return;
    // 0xFFFF is the 16-bit form of IDC_STATIC (-1), so plain labels keep their state.
    for (CWnd* pChild : pPage->GetChildren())
        if (pChild->GetDlgCtrlID() != 0xFFFF)
            pChild->EnableWindow(bEnable);
}

CDBPageDlg* CWndDBExt::FindPage(WORD nPageId)
{
    for (const auto& pPage : m_pages)
        if (pPage && pPage->GetDlgID() == nPageId)
            return pPage.get();
    return nullptr;
}

void CWndDBExt::DestroyPages()
{
    for (auto& pPage : m_pages) {
        // The window goes first, while its page object still exists; a slot may be null after a
        // failed CreateTabPages.
        if (pPage)
            pPage->DestroyWindow();
        pPage.reset();
    }
    m_pages.clear();
}

// ---- the Tab key ---------------------------------------------------------------------

std::vector<CWnd*> DialogTabStops(const CWnd* pContainer)
{
    // Takes direct children only: the stops of the owner include the tab control but not the
    // controls on its pages, which is the gap OnTabKey bridges.
    std::vector<CWnd*> stops;
    for (CWnd* pChild : pContainer->GetChildren())
        if ((pChild->GetStyle() & WS_TABSTOP) && pChild->IsWindowEnabled() && pChild->IsWindowVisible())
            stops.push_back(pChild);
    return stops;
}

BOOL CWndDBExt::OnTabKey(MSG*)
{
    CTabCtrl* pTab = TabOf(m_pOwner);
    if (m_pages.empty() || !pTab)
        return FALSE;
    const BOOL bShift = AfxIsKeyDown(VK_SHIFT);
    if (AfxIsKeyDown(VK_CONTROL)) {
        if (bShift)
            PrevPage();
        else
            NextPage();
        return TRUE;
    }
    CWnd* pFocus = CWnd::GetFocus();
    // Without Shift the focus must be on the tab control itself to enter the page. With Shift it
    // must be on the stop after it: for stops A, tab, B and focus on B, (2 + 3 - 1) % 3 = 1 is the
    // tab control.
    CWnd* pTarget = pFocus;
    if (bShift) {
        const std::vector<CWnd*> stops = DialogTabStops(m_pOwner);
        auto at = std::find(stops.begin(), stops.end(), pFocus);
        // A focus inside a page is not among the owner's stops; the null target then makes the
        // method return FALSE.
        pTarget = at != stops.end() && !stops.empty()
                      ? stops[(static_cast<size_t>(at - stops.begin()) + stops.size() - 1) % stops.size()]
                      : nullptr;
    }
    CDBPageDlg* pPage = GetPage(GetActivePage());
    if (pTarget != pTab || !pPage)
        return FALSE;
    const std::vector<CWnd*> stops = DialogTabStops(pPage);
    // front() and back() need at least one element, so a page without stops leaves the key
    // unhandled.
    if (stops.empty())
        return FALSE;
    CWnd* pInto = bShift ? stops.back() : stops.front();
    pPage->SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pInto->GetSafeHwnd()), TRUE);
    return TRUE;
}
