/*
 * Attaches shared behaviour to a dialog by registering lambdas for its commands, notifications and
 * messages. The lambdas hold the dialog, the result key and the resize helper by reference, so
 * these must outlive each handler call that uses them. A resizable dialog is bound by
 * BindResizableDialog and set up by InitResizableDialog.
 */
#include "forms/SharedHandlers.h"

#include "forms/DBDlg.h"
#include "forms/ListWrapper.h"
#include "platform/ui/ListCtrl.h"
#include "util/MessageBox.h"

void CheckAllMonths(CDBDlg& dlg, int nCheck)
{
    // The ids must be consecutive: 1974 to 1985 gives twelve boxes.
    for (UINT id = IDC_MONTH_FIRST; id <= IDC_MONTH_LAST; ++id)
        dlg.CheckDlgButton(static_cast<int>(id), nCheck);
}

void BindMarkButtons(CDBDlg& dlg, UINT nAllId, UINT nNoneId)
{
    dlg.HandleCommand(nAllId, BN_CLICKED, [&dlg] { dlg.OnMarkAll(); });
    dlg.HandleCommand(nNoneId, BN_CLICKED, [&dlg] { dlg.OnMarkNone(); });
}

void BindMonthButtons(CDBDlg& dlg, UINT nAllId, UINT nNoneId)
{
    dlg.HandleCommand(nAllId, BN_CLICKED, [&dlg] { CheckAllMonths(dlg, BST_CHECKED); });
    dlg.HandleCommand(nNoneId, BN_CLICKED, [&dlg] { CheckAllMonths(dlg, BST_UNCHECKED); });
}


void BindSearchChoice(CDBDlg& dlg, LONG& nResultKey)
{
    auto choose = [&dlg, &nResultKey] {
        auto* pList = dynamic_cast<CListCtrl*>(dlg.GetDlgItem(IDC_DB_LIST));
        // A missing list control takes the same path as a list without a current row; nResultKey
        // keeps its value.
        if (!pList || ListViewGetCurSel(pList) < 0) {
            MessageBoxF(MB_ICONERROR, "%s", "Bitte wählen Sie einen Eintrag aus!");
            return;
        }
        nResultKey = ListViewGetCurSelData(pList);
        dlg.EndDialog(IDOK);
    };
    // Both handlers keep their own copy of choose, which outlives this function.
    dlg.HandleCommand(IDOK, BN_CLICKED, choose);
    dlg.HandleNotify(IDC_DB_LIST, NM_DBLCLK, [choose](NMHDR*) -> LRESULT {
        choose();
        return 0;
    });
}


void BindResizableDialog(CDBDlg& dlg, CResizeHelper& resize)
{
    dlg.HandleMessage(WM_SIZE, [&dlg, &resize](WPARAM wParam, LPARAM lParam) {
        // The usual layout runs first, so that the anchored controls have the last word.
        const LRESULT result = dlg.CallPrevious(WM_SIZE, wParam, lParam);
        resize.Layout();
        return result;
    });
    dlg.HandleMessage(WM_GETMINMAXINFO, [&resize](WPARAM, LPARAM lParam) -> LRESULT {
        // Windows can send this message while the window is being created, before Init has run.
        if (auto* info = reinterpret_cast<MINMAXINFO*>(lParam); info && resize.IsInitialised())
            resize.GetMinMaxInfo(*info);
        return 0;
    });
    // Runs from the dialog's own destruction too, after its derived parts
    // (and with them the helper) are gone: it must not touch the helper.
    dlg.HandleMessage(WM_DESTROY, [&dlg](WPARAM wParam, LPARAM lParam) {
        dlg.SaveWindowSize();
        return dlg.CallPrevious(WM_DESTROY, wParam, lParam);
    });
}

BOOL SetResizeAnchor(CResizeHelper& resize, UINT id, ResizeAnchor anchor1, ResizeAnchor anchor2)
{
    return resize.SetAnchor(id, anchor1, anchor2);
}

void InitResizableDialog(CDBDlg& dlg, CResizeHelper& resize, std::initializer_list<ResizeRule> rules)
{
    resize.Init(dlg);
    for (const ResizeRule& rule : rules)
        SetResizeAnchor(resize, rule.id, rule.anchor1, rule.anchor2);
    // Restoring comes last: done before Init, the remembered size would become the base and least
    // size.
    dlg.RestoreWindowSize();
}

int ShowIbanBicRequiredError()
{
    return MessageBoxF(MB_ICONERROR, "%s",
                       "Bei Auswahl eines Bankkontos und Angabe einer SEPA-Kontoverbindung müssen sowohl \"IBAN\" "
                       "als auch \"BIC\" befüllt werden. \r\n\r\nAlternativ können Sie unter Extras > Optionen "
                       "(mandantenspezifisch) > Export die Option \"SEPA Rulebook 6.0\" aktivieren, um die BIC "
                       "nicht mehr erfassen zu müssen. Dies erfordert eine aktuelle Version Ihrer "
                       "Telebanking-Software.");
}
