// Dialog layouts the user left behind, per user in the profile section
// "UISettings", one integer value per item named after the dialog's id:
// "Dlg%04X" + "Width"/"Height" (size of a resizable dialog), "TabDlg%04X"
// (the active tab) and "ListCtrl%04X%02X" (width of a list-view column).
// A value that is missing or cannot be read counts as 0: nothing is
// restored. Registry failures are not reported.
#include "forms/WndDBExt.h"

#include "app/DBWinApp.h"
#include "values/FormatSafe.h"
#include "values/Type.h"
#include "forms/DBPageDlg.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"

namespace {

constexpr const char* kSection = "UISettings";

int ReadInt(const std::string& name)
{
    CDBWinApp* pApp = GetDBWinApp();
    return pApp ? static_cast<int>(pApp->GetProfileInt(kSection, name.c_str(), 0)) : 0;
}

void WriteInt(const std::string& name, int nValue)
{
    if (CDBWinApp* pApp = GetDBWinApp())
        pApp->WriteProfileInt(kSection, name.c_str(), nValue);
}

std::string SizeName(WORD nDlgId, const char* pszItem)
{
    return FormatSafe("Dlg%04X%s", nDlgId, pszItem);
}

// Deletes every value of the section whose name begins with the prefix:
// the enumeration starts again from the first value after each deletion.
void DeleteValuesStartingWith(const std::string& prefix)
{
    CDBWinApp* pApp = GetDBWinApp();
    if (!pApp || pApp->GetRegistryKeyText().empty())
        return;
    const std::string key = "Software\\" + pApp->GetRegistryKeyText() + "\\" + pApp->GetProfileName() + "\\" + kSection;
    for (;;) {
        bool bDeleted = false;
        std::string name;
        RegValue value;
        for (DWORD i = 0; CRegistry::EnumValue(HKEY_CURRENT_USER, key, i, name, value); ++i) {
            if (name.compare(0, prefix.size(), prefix) == 0) {
                bDeleted = CRegistry::DeleteValue(HKEY_CURRENT_USER, key, name);
                break;
            }
        }
        if (!bDeleted)
            return;
    }
}

}  // namespace

void CWndDBExt::RestoreWindowSize()
{
    m_bSizeRestored = TRUE;
    const int nWidth = ReadInt(SizeName(GetDlgID(), "Width"));
    const int nHeight = ReadInt(SizeName(GetDlgID(), "Height"));
    if (nWidth == 0 || nHeight == 0)
        return;
    const CRect rect = m_pOwner->GetWindowRect();
    m_pOwner->MoveWindow(CRect(rect.left, rect.top, rect.left + nWidth, rect.top + nHeight));
}

void CWndDBExt::SaveWindowSize()
{
    if (!m_bSizeRestored)
        return;
    const CRect rect = m_pOwner->GetWindowRect();
    WriteInt(SizeName(GetDlgID(), "Width"), static_cast<int>(rect.Width()));
    WriteInt(SizeName(GetDlgID(), "Height"), static_cast<int>(rect.Height()));
}

void CWndDBExt::SaveActiveTab()
{
    auto* pTab = dynamic_cast<CTabCtrl*>(m_pOwner->GetDlgItem(IDC_DB_TAB));
    if (m_pages.empty() || !pTab)
        return;
    WriteInt(FormatSafe("TabDlg%04X", GetDlgID()), pTab->GetCurSel());
}

void CWndDBExt::RestoreActiveTab()
{
    const int nTab = ReadInt(FormatSafe("TabDlg%04X", GetDlgID()));
    ShowPage(static_cast<UINT>(nTab) < static_cast<UINT>(GetPageCount()) ? nTab : 0);
}

void CWndDBExt::LoadListLayouts()
{
    for (CWnd* pChild : m_pOwner->GetChildren())
        if (GetControlKind(pChild) == CTRL_LISTVIEW)
            ListViewLoadColumnWidths(pChild, GetDlgID());
}

void CWndDBExt::SaveListLayouts()
{
    for (CWnd* pChild : m_pOwner->GetChildren())
        if (GetControlKind(pChild) == CTRL_LISTVIEW)
            ListViewSaveColumnWidths(pChild, GetDlgID());
    for (const auto& pPage : m_pages)
        pPage->SaveListLayouts();
}

void CWndDBExt::SaveLayoutsOnClose()
{
    SaveListLayouts();
    SaveActiveTab();
}

void ListViewLoadColumnWidths(CWnd* pWnd, WORD nDlgId)
{
    auto* pList = dynamic_cast<CListCtrl*>(pWnd);
    for (int n = 0; pList && n < pList->GetColumnCount(); ++n) {
        const int nWidth = ReadInt(FormatSafe("ListCtrl%04X%02X", nDlgId, n));
        if (nWidth != 0)
            pList->SetColumnWidth(n, nWidth & 0xFFFF);
    }
}

void ListViewSaveColumnWidths(CWnd* pWnd, WORD nDlgId)
{
    auto* pList = dynamic_cast<CListCtrl*>(pWnd);
    for (int n = 0; pList && n < pList->GetColumnCount(); ++n)
        WriteInt(FormatSafe("ListCtrl%04X%02X", nDlgId, n), pList->GetColumnWidth(n));
}

void ResetListLayouts()
{
    DeleteValuesStartingWith("ListCtrl");
}

void ResetDialogSizes()
{
    DeleteValuesStartingWith("Dlg");
}
