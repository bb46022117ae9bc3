// The small handlers many data dialogs share, bound by each dialog in its
// constructor with the ids of its own controls: buttons that mark or unmark
// a selection or the twelve month check boxes, a check box that enables its
// neighbours, an edit that shows its field again when it loses the focus,
// a button that ends the dialog with its own result, the "..." buttons that
// choose a folder or a file for an edit; and the messages of the save-time
// checks several record dialogs share.
#pragma once

#include "platform/ui/WinUser.h"

#include <initializer_list>
#include <string>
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
// An edit that loses the focus shows its field again (the value as stored).
void BindKillFocusShowsField(CDBDlg& dlg, std::initializer_list<UINT> ids);
// The button ends the dialog with a result of its own (layouts are saved).
void BindEndDialogButton(CDBDlg& dlg, UINT nButtonId, INT_PTR nResult);
void BindFolderButton(CDBDlg& dlg, UINT nButtonId, std::string prompt, UINT nEditId);
void BindFileButton(CDBDlg& dlg, UINT nButtonId, std::string title, std::string defaultExt, std::string filter,
                    UINT nEditId);

// A bank account with SEPA data needs both IBAN and BIC (error icon).
int ShowIbanBicRequiredError();
