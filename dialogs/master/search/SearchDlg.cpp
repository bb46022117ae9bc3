/*
 * Runs a modal word search over a directory that a derived class supplies through its columns, row
 * count and row texts. DoModal picks the template, InitDialog builds the columns and runs the
 * first Fill, and each real change of the search text runs Fill again. Fill empties the list and
 * adds the matching rows, each with its directory row number. BindSearchChoice, called in the
 * constructor, ties the choice to m_nChosenRow, which callers read after the dialog has closed.
 */
#include "dialogs/master/search/SearchDlg.h"

#include "dialogs/master/search/SearchTemplates.h"
#include "forms/Finanzamt.h"
#include "forms/Gemeinde.h"
#include "forms/ListText.h"
#include "forms/ListWrapper.h"
#include "forms/SharedHandlers.h"
#include "forms/WndDBExt.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListCtrl.h"

namespace {

// The characters of a UTF-8 text (a continuation byte is part of the one
// before it).
size_t CountCharacters(const std::string& text)
{
    // "Ö" is the two bytes C3 96; 96 & C0 gives 80, so only C3 is counted. Counting bytes would
    // let a single umlaut pass a minimum of two characters.
    size_t count = 0;
    for (const unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

// Splits at blanks and drops empty pieces: "WIEN  10" with two blanks gives "WIEN" and "10". A
// text of blanks only, or an empty one, gives no words.
std::vector<std::string> SearchWords(const std::string& upperText)
{
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= upperText.size()) {
        const size_t blank = upperText.find(' ', start);
        const size_t end = blank == std::string::npos ? upperText.size() : blank;
        if (end > start)
            words.push_back(upperText.substr(start, end - start));
        // Steps over the blank. After the last word end is the text's size, so start becomes
        // larger than the size and the loop ends.
        start = end + 1;
    }
    return words;
}

}  // namespace

CSearchDlg::CSearchDlg(WORD nTemplateId, CWnd* pParent, std::string startText, size_t nMinLength)
    : CDBDlg(nullptr, pParent, FALSE, FALSE, FALSE),
      m_nTemplateId(nTemplateId),
      m_strSearch(std::move(startText)),
      m_nMinLength(nMinLength)
{
    HandleCommand(IDC_DB_SEARCH, EN_CHANGE, [this] { OnSearchChange(); });
    BindSearchChoice(*this, m_nChosenRow);
}

INT_PTR CSearchDlg::DoModal()
{
    // Must be set before the base call, which creates the window from it. The help id takes the
    // same number.
    m_templateId = m_nTemplateId;
    m_nHelpId = m_nTemplateId;
    return CDBDlg::DoModal();
}

BOOL CSearchDlg::InitDialog()
{
    if (!CDBDlg::InitDialog())
        return FALSE;
    auto* pList = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_DB_LIST));
    if (!pList)
        return FALSE;
    int index = 0;
    for (const Column& column : Columns())
        pList->InsertColumn(index++, column.pszCaption, LVCFMT_LEFT, ScaleToScreenFont(column.nWidth));
    // Setting the text can raise EN_CHANGE, but m_strSearch already holds the same text, so
    // OnSearchChange returns at once and the list is filled only by the explicit call below.
    SetDlgItemText(IDC_DB_SEARCH, m_strSearch);
    Fill();
    return TRUE;
}

void CSearchDlg::OnSearchChange()
{
    const std::string text = GetDlgItemText(IDC_DB_SEARCH);
    if (text == m_strSearch)
        return;
    m_strSearch = text;
    Fill();
}

// The first row found is selected after every refill, so Enter takes it at
// once, as OK does; the framework's search in the list has nothing to find
// here.
BOOL CSearchDlg::OnReturnKey(UINT nFocusId)
{
    if (nFocusId != IDC_DB_SEARCH && nFocusId != IDC_DB_LIST)
        return CDBDlg::OnReturnKey(nFocusId);
    // Posted rather than sent, so that the key message is finished before the dialog reacts. IDOK
    // with a zero high word looks like a click on OK and takes the same path.
    PostMessage(WM_COMMAND, IDOK, 0);
    return TRUE;
}

void CSearchDlg::Fill()
{
    auto* pList = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_DB_LIST));
    if (!pList)
        return;
    // Cleared before the length check, so that shortening the text below the minimum leaves an
    // empty list and not the rows of the previous search.
    pList->DeleteAllItems();
    const std::vector<std::string> words = SearchWords(UpperDE(m_strSearch));
    // The check for no words is needed besides the length: blanks count as characters, and with no
    // word to fail on, every row would match.
    if (CountCharacters(m_strSearch) < m_nMinLength || words.empty())
        return;
    // Two letters match thousands of municipalities: the list is shown
    // once, when all its rows are in.
    pList->SetRedraw(FALSE);
    const int count = GetRowCount();
    for (int row = 0; row < count; ++row) {
        const std::string searched = UpperDE(SearchedText(row));
        bool all = true;
        for (const std::string& word : words)
            all = all && searched.find(word) != std::string::npos;
        if (all)
            ListViewAddRow(pList, FormatRow(row), row);
    }
    pList->SetRedraw(TRUE);
    if (pList->GetItemCount() > 0)
        ListViewSetCurSel(pList, 0);
}

// ---- tax offices ------------------------------------------------------------------------------

CSearchFinanzamtDlg::CSearchFinanzamtDlg(CWnd* pParent, std::string startText)
    : CSearchDlg(IDD_SEARCH_FINANZAMT, pParent, std::move(startText), 1)
{
}

// Returned by reference, so the vector is static and outlives the call. Captions and widths become
// list columns in this order.
const std::vector<CSearchDlg::Column>& CSearchFinanzamtDlg::Columns() const
{
    // clang-format off
    static const std::vector<Column> kColumns = {
        {"Finanzamt", 200},
        {"PLZ",       40},
        {"Ort",       200},
        {"Straße",    100},
        {"FA-Nr.",    50},
    };
    // clang-format on
    return kColumns;
}

int CSearchFinanzamtDlg::GetRowCount()
{
    return CFinanzamt().GetCount();
}

std::string CSearchFinanzamtDlg::FormatRow(int row)
{
    return CFinanzamt().FormatRow(row);
}

std::string CSearchFinanzamtDlg::SearchedText(int row)
{
    CFinanzamt finanzamt;
    return finanzamt.FormatRow(row) + finanzamt.GetColumnText(row, 10);
}

// ---- municipality codes -----------------------------------------------------------------------

CSearchGemeindeKennzifferDlg::CSearchGemeindeKennzifferDlg(CWnd* pParent, std::string startText)
    : CSearchDlg(IDD_SEARCH_GEMEINDE, pParent, std::move(startText), 2)
{
}

const std::vector<CSearchDlg::Column>& CSearchGemeindeKennzifferDlg::Columns() const
{
    // clang-format off
    static const std::vector<Column> kColumns = {
        {"Kennziffer",     70},
        {"PLZ",            40},
        {"Gemeinde",       200},
        {"Ortskennziffer", 80},
        {"Ort",            200},
    };
    // clang-format on
    return kColumns;
}

int CSearchGemeindeKennzifferDlg::GetRowCount()
{
    return CGemeinde().GetCount();
}

std::string CSearchGemeindeKennzifferDlg::FormatRow(int row)
{
    return CGemeinde().FormatRowAlt(row);
}
