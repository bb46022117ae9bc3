/*
 * Shows the notifications of a month in two list dialogs, one for a group of employees and one for
 * a single employee, and checks the date in the form of a single notification. Both lists run the
 * base InitDialog first and then look at the row count: an empty list closes the dialog at once,
 * with a message if the caller asked for one. Resizing is set up only when the dialog stays open.
 */
#include "dialogs/payroll/record/NachrichtDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/payroll/record/RecordTemplates.h"
#include "forms/ListWrapper.h"
#include "forms/SharedHandlers.h"
#include "platform/ui/ListCtrl.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"

namespace {

// A missing list control counts as empty too, so the dialog closes instead of standing there
// without rows.
BOOL ListeLeer(CWnd& dlg)
{
    auto* list = dynamic_cast<CListCtrl*>(dlg.GetDlgItem(IDC_DB_LIST));
    return !list || list->GetItemCount() == 0;
}

std::string MonatstextNachricht(const CDateTime& monat)
{
    return monat.FormatMonthName(TRUE);
}

}  // namespace

// ---- CNachrichtDlg ------------------------------------------------------------------------------

CNachrichtDlg::CNachrichtDlg(CDBData* pForm, CWnd* pParent, BOOL bLeerHinweis)
    : CDBDlg(pForm, pParent, FALSE, FALSE, FALSE), m_bLeerHinweis(bLeerHinweis)
{
    BindResizableDialog(*this, m_resize);
}

BOOL CNachrichtDlg::InitDialog()
{
    const CDateTime monat = GetQDLohnApp()->GetPeriod();
    // The template decides the wording: if it has a Cancel button, the title reads
    // "Benachrichtigungen der markierten Dienstnehmer anzeigen", otherwise "Benachrichtigungen
    // anzeigen". The inserted text brings its own trailing space, so neither form gets a double
    // one.
    SetWindowText(FormatSafe("Benachrichtigungen %sanzeigen (%s)",
                             GetDlgItem(IDCANCEL) ? "der markierten Dienstnehmer " : "",
                             MonatstextNachricht(monat).c_str()));
    if (!CDBDlg::InitDialog())
        return FALSE;
    if (ListeLeer(*this)) {
        if (m_bLeerHinweis)
            MessageBoxF(MB_ICONINFORMATION, "Es sind keine Benachrichtigungen für das Monat %s vorhanden!",
                        MonatstextNachricht(monat).c_str());
        // Ends with IDOK, so from the result alone a caller cannot tell an empty list from one the
        // user confirmed.
        EndDialog(IDOK);
        return TRUE;
    }
    // The list is tied to two opposite corners and grows with the window; the buttons have both
    // anchors at the bottom right, so they move and keep their size.
    InitResizableDialog(*this, m_resize,
                        {{IDC_DB_LIST, kAnchorTopLeft, kAnchorBottomRight},
                         {IDOK, kAnchorBottomRight, kAnchorBottomRight},
                         {IDCANCEL, kAnchorBottomRight, kAnchorBottomRight}});
    return TRUE;
}

void CNachrichtDlg::UpdateButtons() {}

// Reports each command as disabled, whatever its id, which keeps the list for viewing only.
BOOL CNachrichtDlg::IsCommandEnabled(UINT)
{
    return FALSE;
}

// ---- CAbrechnungNachrichtDlg ----------------------------------------------------------------------

CAbrechnungNachrichtDlg::CAbrechnungNachrichtDlg(CDBData* pForm, CWnd* pParent, const CDateTime& monat,
                                                 BOOL bLeerHinweis)
    : CDBDlg(pForm, pParent, FALSE, FALSE, FALSE), m_monat(monat), m_bLeerHinweis(bLeerHinweis)
{
    BindResizableDialog(*this, m_resize);
}

BOOL CAbrechnungNachrichtDlg::InitDialog()
{
    std::string name;
    if (CDBData* dienstnehmer = FindDBData(DBID_DIENSTNEHMER))
        dienstnehmer->GetDisplayText(name, FALSE, TRUE);
    // The month comes from the caller here, not from the application's current period as in
    // CNachrichtDlg.
    SetWindowText(FormatSafe("Benachrichtigungen anzeigen (%s) - [%s]", MonatstextNachricht(m_monat).c_str(),
                             name.c_str()));
    if (!CDBDlg::InitDialog())
        return FALSE;
    if (ListeLeer(*this)) {
        if (m_bLeerHinweis)
            MessageBoxF(MB_ICONINFORMATION,
                        "Es sind keine Benachrichtigungen für diesen Dienstnehmer für das Monat %s vorhanden!",
                        MonatstextNachricht(m_monat).c_str());
        EndDialog(IDOK);
        return TRUE;
    }
    InitResizableDialog(*this, m_resize,
                        {{IDC_DB_LIST, kAnchorTopLeft, kAnchorBottomRight},
                         {IDOK, kAnchorBottomRight, kAnchorBottomRight}});
    return TRUE;
}

void CAbrechnungNachrichtDlg::UpdateButtons() {}

BOOL CAbrechnungNachrichtDlg::IsCommandEnabled(UINT)
{
    return FALSE;
}

// ---- CNachrichtStammDlg ---------------------------------------------------------------------------

CNachrichtStammDlg::CNachrichtStammDlg(CDBData* pRecord, CWnd* pParent) : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE)
{
}

// A date before the month after the first open payroll month lies where
// nobody is reminded of it any more.
BOOL CNachrichtStammDlg::CanClose()
{
    CDateTime grenze = GetQDLohnApp()->GetMonthCloseBoundary();
    // The day is set to the first before the month is added, so a boundary such as 31 January
    // cannot run into a shorter month. A boundary of 15 March gives 1 April: 31 March still brings
    // the question, 1 April passes.
    grenze.SetFirstDayOfMonth();
    grenze.AddMonths(1);
    const CTypePtr<CSDate> datum(GetRecord(), "Datum");
    // An empty date is treated like one that is too early; testing it first means its value is not
    // read.
    if (datum.IsEmpty() || datum.GetValue() < grenze) {
        // "No" is the default button, so pressing Enter by habit keeps the dialog open and puts
        // the user back in the date field.
        if (MessageBoxF(MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2,
                        "Das Datum liegt bereits in der Vergangenheit oder im aktuellen Monat, und Sie werden daher "
                        "nicht mehr benachrichtigt!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?") !=
            IDYES) {
            GotoControl(IDC_NACHRICHT_DATUM);
            return FALSE;
        }
    }
    return TRUE;
}
