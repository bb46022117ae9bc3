/*
 * Lets the user pick printouts from a fixed table and then runs them. The dialog filters the table
 * by the search text and keeps the commands of the listed rows in a vector parallel to the list;
 * the print button turns the selected rows into a list of commands. RunSchnellDruck takes that
 * list once the dialog has ended, asks about large choices, reports what is unavailable and runs
 * the rest.
 */
#include "dialogs/payroll/tools/SchnellDruckDlg.h"

#include "dialogs/payroll/tools/ToolTemplates.h"
#include "forms/ListText.h"
#include "forms/ListWrapper.h"
#include "forms/SharedHandlers.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"

#include <cstdio>

namespace {

// The largest choice that runs without a question: five start at once, six ask. The question's
// text spells out the 5 as well, so change both together.
constexpr size_t kOhneFrage = 5;

// Serves both as the text of the list row and as the text searched, so the search matches what the
// user sees.
std::string Zeile(const CSchnellDruckZeile& row)
{
    char nr[24];
    std::snprintf(nr, sizeof nr, "%ld", static_cast<long>(row.nNr));
    return std::string(nr) + "\t" + row.pszTitel + "\n";
}

// Compares whole comma-separated parts with the number as text: "1,4,5" matches 1, 4 and 5, but
// not 14 or 45. Parts are not trimmed, so " 4" differs from "4".
bool IstEineNummer(const std::string& search, LONG nr)
{
    char text[24];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(nr));
    size_t start = 0;
    // The bound includes size() so that an empty last part is still compared, which
    // std::string::compare allows at that position. After the last part, start is size() + 1 and
    // the loop ends.
    while (start <= search.size()) {
        const size_t comma = search.find(',', start);
        const size_t end = comma == std::string::npos ? search.size() : comma;
        if (search.compare(start, end - start, text) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

// The pointers lead into the constant table and stay valid after the call.
std::vector<const CSchnellDruckZeile*> FindSchnellDruckZeilen(const std::string& search)
{
    const std::string upper = UpperDE(search);
    std::vector<const CSchnellDruckZeile*> rows;
    for (const CSchnellDruckZeile& row : g_SchnellDruck) {
        // An empty search takes every row. A lone "4" also finds 14 and 40, as it is part of their
        // lines, while "1,4" normally fits no line as text and so takes just the numbers 1 and 4.
        if (search.empty() || UpperDE(Zeile(row)).find(upper) != std::string::npos || IstEineNummer(search, row.nNr))
            rows.push_back(&row);
    }
    return rows;
}

CSchnellDruckDlg::CSchnellDruckDlg(CDBData* pRecord, CWnd* pParent) : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE)
{
    HandleCommand(IDC_DB_SEARCH, EN_CHANGE, [this] { FillList(FALSE); });
    HandleCommand(IDC_SCHNELLDRUCK_ALLE, BN_CLICKED, [this] { SelectAll(TRUE); });
    HandleCommand(IDC_SCHNELLDRUCK_KEINE, BN_CLICKED, [this] { SelectAll(FALSE); });
    HandleCommand(IDC_SCHNELLDRUCK_DRUCKEN, BN_CLICKED, [this] { OnDrucken(); });
    BindResizableDialog(*this, m_resize);
}

BOOL CSchnellDruckDlg::InitDialog()
{
    if (!CDBDlg::InitDialog())
        return FALSE;
    if (CWnd* pSuche = GetDlgItem(IDC_DB_SEARCH))
        pSuche->SendMessage(EM_SETCUEBANNER, TRUE,
                            reinterpret_cast<LPARAM>("Suche mit Stichwort nach Ausdruck oder mit Nummer nach mehreren "
                                                     "Ausdrucken (z.B.: 1,4,5)"));
    // Forced, because the edit and m_strLastSearch are both empty at opening and the comparison in
    // FillList would otherwise leave the list empty.
    FillList(TRUE);
    InitResizableDialog(*this, m_resize,
                        {{IDC_DB_SEARCH, kAnchorTopLeft, kAnchorTopRight},
                         {IDC_DB_LIST2, kAnchorTopLeft, kAnchorBottomRight},
                         {IDC_SCHNELLDRUCK_ALLE, kAnchorBottomRight, kAnchorBottomRight},
                         {IDC_SCHNELLDRUCK_KEINE, kAnchorBottomRight, kAnchorBottomRight},
                         {IDC_SCHNELLDRUCK_DRUCKEN, kAnchorBottomRight, kAnchorBottomRight},
                         {IDCANCEL, kAnchorBottomRight, kAnchorBottomRight}});
    return TRUE;
}

// Refilling deletes the rows and with them their selection, so a choice does not carry over from
// one search to the next.
void CSchnellDruckDlg::FillList(BOOL bForce)
{
    auto* pList = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_DB_LIST2));
    if (!pList)
        return;
    const std::string search = GetDlgItemText(IDC_DB_SEARCH);
    if (!bForce && search == m_strLastSearch)
        return;
    m_strLastSearch = search;
    pList->DeleteAllItems();
    m_listed.clear();
    for (const CSchnellDruckZeile* row : FindSchnellDruckZeilen(search)) {
        ListViewAddRow(pList, Zeile(*row), row->nNr);
        // Entry i must belong to list row i, since OnDrucken looks the command up by row index.
        // Sorting the list alone would print the wrong documents.
        m_listed.push_back(row->nCommand);
    }
    if (pList->GetItemCount() > 0) {
        ListViewSetCurSel(pList, 0);
        ListViewSetFocusItem(pList, 0);
    }
    UpdateControls(FALSE);
}

// Reaches only the rows now listed: after a search, "Alle" selects the hits and not the whole
// table.
void CSchnellDruckDlg::SelectAll(BOOL bSelect)
{
    auto* pList = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_DB_LIST2));
    if (!pList)
        return;
    // Holds back repainting while up to the whole table changes; it must be switched on again
    // before returning.
    pList->SetRedraw(FALSE);
    for (int i = 0; i < pList->GetItemCount(); ++i)
        ListViewSetSelected(pList, i, bSelect);
    pList->SetRedraw(TRUE);
    if (pList->GetItemCount() > 0)
        ListViewSetFocusItem(pList, 0);
    UpdateControls(FALSE);
}

// Closes with IDOK even when nothing is selected; RunSchnellDruck treats the empty list as nothing
// to do.
void CSchnellDruckDlg::OnDrucken()
{
    m_chosen.clear();
    if (auto* pList = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_DB_LIST2)))
        for (int i = 0; i < pList->GetItemCount() && i < static_cast<int>(m_listed.size()); ++i)
            if (ListViewIsSelected(pList, i))
                m_chosen.push_back(m_listed[static_cast<size_t>(i)]);
    CloseDialog(IDOK);
}

const CSchnellDruckZeile* FindSchnellDruckZeile(UINT nCommand)
{
    for (const CSchnellDruckZeile& row : g_SchnellDruck)
        if (row.nCommand == nCommand)
            return &row;
    return nullptr;
}

// The return value is the dialog's result, not the success of printing: it stays IDOK when the
// user answers No to the question or nothing was available.
INT_PTR RunSchnellDruck(CDBData* pRecord, CWnd* pParent, const std::function<BOOL(UINT)>& isAvailable,
                        const std::function<void(UINT)>& run)
{
    CSchnellDruckDlg dlg(pRecord, pParent);
    const INT_PTR result = dlg.DoModalEx();
    const std::vector<UINT> chosen = dlg.GetChosenCommands();
    if (result != IDOK || chosen.empty())
        return result;
    if (chosen.size() > kOhneFrage &&
        MessageBoxF(MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2,
                    "Sie haben mehr als 5 Ausdrucke ausgewählt und die Verarbeitung kann nicht unterbrochen werden. "
                    "Möchten Sie trotzdem fortfahren?") != IDYES)
        return result;
    // The printouts the program does not have yet are named before the
    // others run.
    std::vector<UINT> available;
    std::string missing;
    size_t nMissing = 0;
    for (UINT nCommand : chosen) {
        // Both functions are tested before use, as calling an empty std::function throws. If
        // either is empty, every chosen printout is reported as unavailable.
        if (run && isAvailable && isAvailable(nCommand)) {
            available.push_back(nCommand);
        } else if (const CSchnellDruckZeile* row = FindSchnellDruckZeile(nCommand)) {
            // The line break comes first, so the names follow the heading directly, one on each
            // line.
            missing += FormatSafe("\r\n%ld %s", static_cast<long>(row->nNr), row->pszTitel);
            ++nMissing;
        }
    }
    if (nMissing > 0)
        MessageBoxF(MB_ICONINFORMATION, "%s%s",
                    nMissing == 1 ? "Dieser Ausdruck ist in dieser Version noch nicht verfügbar:"
                                  : "Diese Ausdrucke sind in dieser Version noch nicht verfügbar:",
                    missing.c_str());
    for (UINT nCommand : available)
        run(nCommand);
    return result;
}
