// Exchange of field values with the dialog controls that show them, and the
// label words that name a control in messages. Every message goes out with
// the error icon; an exchange never throws for bad input but answers FALSE
// after its message, and the dialog binding decides what follows.
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "util/MessageBox.h"
#include "values/Type.h"
#include "values/TypeBool.h"
#include "values/TypeNum.h"

namespace {

void ShowError(const std::string& text)
{
    MessageBoxF(MB_ICONERROR, "%s", text.c_str());
}

void ShowChoiceMissing(CWnd* pControl)
{
    MessageBoxF(MB_ICONERROR, MSG_CHOICE_REQUIRED, GetControlLabelText(pControl).c_str());
}

// Item data carry record keys in their low 32 bits.
LONG KeyOf(std::uint64_t nData)
{
    return static_cast<LONG>(static_cast<DWORD>(nData));
}

// The current row of a choice control, -1 for none: a drop-down combo box
// without a selection offers the item whose text equals its edit text; a
// list view answers its first selected row when single-selection, else its
// focused row.
int CurrentRow(CWnd* pControl)
{
    if (auto* pCombo = dynamic_cast<CComboBox*>(pControl)) {
        int nSel = pCombo->GetCurSel();
        if (nSel < 0 && pCombo->GetComboKind() == CBS_DROPDOWN)
            nSel = pCombo->FindStringExact(-1, pCombo->GetWindowText());
        return nSel;
    }
    if (auto* pList = dynamic_cast<CListBox*>(pControl))
        return pList->GetCurSel();
    if (auto* pView = dynamic_cast<CListCtrl*>(pControl))
        return pView->GetNextItem(-1, pView->IsSingleSel() ? LVNI_SELECTED : LVNI_FOCUSED);
    return -1;
}

std::uint64_t RowData(CWnd* pControl, int nRow)
{
    if (auto* pCombo = dynamic_cast<CComboBox*>(pControl))
        return pCombo->GetItemData(nRow);
    if (auto* pList = dynamic_cast<CListBox*>(pControl))
        return pList->GetItemData(nRow);
    if (auto* pView = dynamic_cast<CListCtrl*>(pControl))
        return static_cast<std::uint64_t>(pView->GetItemData(nRow));
    return static_cast<std::uint64_t>(-1);
}

int FindRow(CWnd* pControl, LONG nKey)
{
    int nCount = 0;
    if (auto* pCombo = dynamic_cast<CComboBox*>(pControl))
        nCount = pCombo->GetCount();
    else if (auto* pList = dynamic_cast<CListBox*>(pControl))
        nCount = pList->GetCount();
    else if (auto* pView = dynamic_cast<CListCtrl*>(pControl))
        nCount = pView->GetItemCount();
    for (int i = 0; i < nCount; ++i)
        if (KeyOf(RowData(pControl, i)) == nKey)
            return i;
    return -1;
}

// Selects a row (-1: none). A list view moves selection and focus to the
// row and leaves an already selected row of a single-selection list alone.
void SelectRow(CWnd* pControl, int nRow)
{
    if (auto* pCombo = dynamic_cast<CComboBox*>(pControl)) {
        pCombo->SetCurSel(nRow);
    } else if (auto* pList = dynamic_cast<CListBox*>(pControl)) {
        pList->SetCurSel(nRow);
    } else if (auto* pView = dynamic_cast<CListCtrl*>(pControl)) {
        if (nRow >= 0 && pView->IsSingleSel() && pView->GetItemState(nRow, LVIS_SELECTED))
            return;
        for (int i = pView->GetNextItem(-1, LVNI_SELECTED); i >= 0; i = pView->GetNextItem(i, LVNI_SELECTED))
            if (i != nRow)
                pView->SetItemState(i, 0, LVIS_SELECTED);
        if (nRow >= 0) {
            pView->SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            pView->EnsureVisible(nRow, FALSE);
        }
    }
}

// The base form: an edit or static control shows the plain text (an edit
// limited to the width), any other control the lookup text; a save parses
// the control's text.
BOOL ExchangeText(CType& value, CWnd* pControl, BOOL bSave)
{
    const LONG nKind = value.GetControlKind();
    if (nKind == CTRL_NONE || !pControl)
        return TRUE;
    if (nKind == CTRL_STATIC && bSave)
        return TRUE;
    if (!bSave) {
        if (nKind == CTRL_EDIT) {
            if (auto* pEdit = dynamic_cast<CEdit*>(pControl))
                pEdit->SetLimitText(value.GetWidth());
            pControl->SetWindowText(value.GetPlainText());
        } else {
            pControl->SetWindowText(value.GetLookupText(FALSE, TRUE));
        }
        return TRUE;
    }
    try {
        value.SetText(pControl->GetWindowText());
    } catch (const CUserException&) {
        ShowError(value.GetInvalidValueMessage(pControl));
        return FALSE;
    }
    if (value.IsEmpty() && !value.MayBeEmpty()) {
        MessageBoxF(MB_ICONERROR, MSG_VALUE_REQUIRED, GetControlLabelText(pControl).c_str());
        return FALSE;
    }
    return TRUE;
}

// Check boxes show a boolean: checked exactly for a non-empty 1. A box
// with three states shows the empty value as its third state.
template <class T>
BOOL ExchangeCheckBox(T& value, CWnd* pControl, BOOL bSave)
{
    auto* pButton = dynamic_cast<CButton*>(pControl);
    if (value.GetControlKind() != CTRL_CHECKBOX || !pButton)
        return ExchangeText(value, pControl, bSave);
    const DWORD kind = pButton->GetStyle() & 0xF;
    const BOOL bThreeStates = kind == BS_3STATE || kind == BS_AUTO3STATE;
    if (bSave) {
        if (bThreeStates && pButton->GetCheck() == BST_INDETERMINATE)
            value.SetEmpty();
        else
            value.SetValue(pButton->GetCheck() == BST_CHECKED ? 1 : 0);
    } else if (bThreeStates && value.IsEmpty()) {
        pButton->SetCheck(BST_INDETERMINATE);
    } else {
        pButton->SetCheck(!value.IsEmpty() && value.GetValue() == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
    return TRUE;
}

// A radio group shows the index of its checked button. The group runs from
// the given first button up to the next group-style window; other controls
// between its buttons (the date beside a choice) are passed over and not
// counted.
BOOL ExchangeRadioGroup(CByte& value, CWnd* pControl, BOOL bSave)
{
    if (value.GetControlKind() != CTRL_RADIO || !pControl)
        return ExchangeText(value, pControl, bSave);
    if (bSave)
        value.SetEmpty();
    else if (value.IsEmpty())
        value.SetValue(0);
    LONG nIndex = 0;
    for (CWnd* pWnd = pControl;;) {
        auto* pButton = dynamic_cast<CButton*>(pWnd);
        if (pButton && (pWnd == pControl || pButton->IsRadio())) {
            if (!bSave)
                pButton->SetCheck(nIndex == value.GetValue() ? BST_CHECKED : BST_UNCHECKED);
            else if (pButton->GetCheck() == BST_CHECKED)
                value.SetValue(nIndex);
            ++nIndex;
        }
        pWnd = pWnd->GetWindow(GW_HWNDNEXT);
        if (!pWnd || (pWnd->GetStyle() & WS_GROUP) || pWnd == pControl)
            break;
    }
    if (bSave && value.IsEmpty() && !value.MayBeEmpty()) {
        ShowChoiceMissing(pControl);
        return FALSE;
    }
    return TRUE;
}

// A key chooses a row of a combo box, list box or list view by item data.
BOOL ExchangeChoice(CKey& value, CWnd* pControl, BOOL bSave)
{
    const LONG nKind = value.GetControlKind();
    const bool bChoice = nKind == CTRL_COMBOBOX || nKind == CTRL_LISTBOX || nKind == CTRL_LISTVIEW;
    if (!bChoice || !pControl)
        return ExchangeText(value, pControl, bSave);
    if (!bSave) {
        int nRow = value.IsEmpty() ? (nKind == CTRL_COMBOBOX ? 0 : -1) : FindRow(pControl, value.GetValue());
        SelectRow(pControl, nRow);
        return TRUE;
    }
    int nRow = CurrentRow(pControl);
    LONG nKey = nRow >= 0 ? KeyOf(RowData(pControl, nRow)) : -1;
    if (nRow < 0 || nKey == -1 || nKey == EMPTY_LONG)
        value.SetEmpty();
    else
        value.SetValue(nKey);
    bool bMissing = value.IsEmpty() && !value.MayBeEmpty();
    if (nKind == CTRL_COMBOBOX && nRow < 0 && !pControl->GetWindowText().empty())
        bMissing = true;
    if (bMissing) {
        ShowChoiceMissing(pControl);
        return FALSE;
    }
    return TRUE;
}

}  // namespace

std::string GetControlLabelText(CWnd* pControl)
{
    CWnd* pPrev = pControl ? pControl->GetWindow(GW_HWNDPREV) : nullptr;
    if (!pPrev || pPrev->GetClassName() != "Static")
        return {};
    std::string text = pPrev->GetWindowText();
    if (!text.empty() && text.back() == ':')
        text.pop_back();
    if (size_t nAmp = text.find('&'); nAmp != std::string::npos)
        text.erase(nAmp, 1);
    return text.empty() ? std::string() : "für '" + text + "' ";
}

std::string CType::GetInvalidValueMessage(CWnd* pControl) const
{
    return FormatInvalidValueMessage(GetControlLabelText(pControl));
}

LONG GetWindowControlKind(const CWnd* pControl)
{
    if (!pControl)
        return CTRL_NONE;
    const std::string& cls = pControl->GetClassName();
    if (cls == "Button") {
        switch (pControl->GetStyle() & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            return CTRL_BUTTON;
        case BS_AUTOCHECKBOX:
        case BS_AUTO3STATE:
            return CTRL_CHECKBOX;
        case BS_AUTORADIOBUTTON:
            return CTRL_RADIO;
        default:
            return CTRL_NONE;
        }
    }
    if (cls == "ComboBox" || cls == "ComboLBox")
        return CTRL_COMBOBOX;
    if (cls == "Edit")
        return CTRL_EDIT;
    if (cls == "ListBox")
        return CTRL_LISTBOX;
    if (cls == "SysListView32")
        return CTRL_LISTVIEW;
    if (cls == "Static")
        return CTRL_STATIC;
    return CTRL_NONE;
}

BOOL CType::ExchangeControl(CWnd* pControl, BOOL bSave)
{
    if (auto* pBool = dynamic_cast<CBool*>(this))
        return ExchangeCheckBox(*pBool, pControl, bSave);
    if (auto* pFlag = dynamic_cast<CBoolEx*>(this))
        return ExchangeCheckBox(*pFlag, pControl, bSave);
    if (auto* pByte = dynamic_cast<CByte*>(this))
        return ExchangeRadioGroup(*pByte, pControl, bSave);
    if (auto* pKey = dynamic_cast<CKey*>(this))
        return ExchangeChoice(*pKey, pControl, bSave);
    return ExchangeText(*this, pControl, bSave);
}
