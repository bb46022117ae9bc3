// The small handlers many data dialogs share, bound by each dialog in its
// constructor with the ids of its own controls: buttons that mark or unmark
// a selection or the twelve month check boxes, a check box that enables its
// neighbours, an edit that shows its field again when it loses the focus,
// a button that ends the dialog with its own result, the "..." buttons that
// choose a folder or a file for an edit, the size handlers of resizable
// dialogs; and the messages of the save-time checks several record dialogs
// share.
#pragma once

#include "platform/ui/ResizeHelper.h"
#include "platform/ui/WinUser.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class CDBDlg;

// The twelve month check boxes of the month dialogs (January to December).
constexpr UINT IDC_MONTH_FIRST = 1974;
constexpr UINT IDC_MONTH_LAST = 1985;

// Checks (BST_CHECKED) or unchecks every month check box of the dialog.
void CheckAllMonths(CDBDlg& dlg, int nCheck);

// "Alle"/"Keine" of the dialog's own ids: the selection list's marks.
void BindMarkButtons(CDBDlg& dlg, UINT nAllId, UINT nNoneId);
// "Alle"/"Keine" of the dialog's own ids: the twelve month check boxes.
void BindMonthButtons(CDBDlg& dlg, UINT nAllId, UINT nNoneId);
// The search dialogs: OK, and a double click on the record list, take the
// key of the list's current row as the dialog's result and end it with
// IDOK (nothing stored of the layout); without a current row the user is
// told to choose one and the dialog stays open.
void BindSearchChoice(CDBDlg& dlg, LONG& nResultKey);


// Resizable dialogs hold a resize helper and bind its handlers in their
// constructor: WM_SIZE lays the dialog out as usual, then moves the anchored
// controls; WM_GETMINMAXINFO answers the helper's least size; WM_DESTROY
// saves the dialog's size ("UISettings"), then ends as usual.
void BindResizableDialog(CDBDlg& dlg, CResizeHelper& resize);
// Registers a control with the helper: its left-top corner follows the
// dialog's growth by anchor1, its right-bottom corner by anchor2.
BOOL SetResizeAnchor(CResizeHelper& resize, UINT id, ResizeAnchor anchor1, ResizeAnchor anchor2);

// The initialisation of a resizable dialog, once its controls stand: the
// dialog's present size becomes the helper's base and least size, the
// controls get their anchors, then the size the user left the dialog with
// last time is restored.
struct ResizeRule {
    UINT id;
    ResizeAnchor anchor1;
    ResizeAnchor anchor2;
};
void InitResizableDialog(CDBDlg& dlg, CResizeHelper& resize, std::initializer_list<ResizeRule> rules);

// A bank account with SEPA data needs both IBAN and BIC (error icon).
int ShowIbanBicRequiredError();
