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
// The controls are enabled while the check box is checked; the dialog's
// initialisation calls EnableByCheck once for the state it opens with.
void BindCheckEnables(CDBDlg& dlg, UINT nCheckId, std::vector<UINT> ids);
void EnableByCheck(CDBDlg& dlg, UINT nCheckId, const std::vector<UINT>& ids);
// The button ends the dialog with a result of its own (layouts are saved).
void BindEndDialogButton(CDBDlg& dlg, UINT nButtonId, INT_PTR nResult);

// Cancel (and with it Escape and the window's close box) closes like OK:
// the same reading of the controls and the same closing checks.
void BindCancelClosesLikeOK(CDBDlg& dlg);
// The search dialogs: OK, and a double click on the record list, take the
// key of the list's current row as the dialog's result and end it with
// IDOK (nothing stored of the layout); without a current row the user is
// told to choose one and the dialog stays open.
void BindSearchChoice(CDBDlg& dlg, LONG& nResultKey);

// The controls are enabled exactly when the command is (a dialog's
// UpdateButtons for buttons that act on the current row like Edit).
void EnableByCommand(CDBDlg& dlg, UINT nCommand, std::initializer_list<UINT> ids);
// Posts the command of the first of the buttons that is there and enabled;
// FALSE when none is.
BOOL PostFirstEnabledCommand(CDBDlg& dlg, std::initializer_list<UINT> ids);

// The month radio buttons of the retro-calculation month dialog ("Jänner"
// to "Dezember"); the months after nMonth (0 = January) are disabled.
constexpr UINT IDC_RETRO_MONTH_FIRST = 1262;
constexpr UINT IDC_RETRO_MONTH_LAST = 1273;
void DisableMonthsAfter(CDBDlg& dlg, int nMonth);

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
