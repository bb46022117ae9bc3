// The search dialogs over the built-in directories: the user types words,
// the list shows the rows whose text holds every word (upper case, as
// substrings, in any order), the first row found is selected, and OK (or a
// double click, or Enter in the search edit or the list) takes the selected
// row. Without a selected row OK says
// "Bitte wählen Sie einen Eintrag aus!" and the dialog stays open.
//
// CSearchFinanzamtDlg (template 295) over the tax offices searches the row
// text followed by the office's second name and starts with one character;
// CSearchGemeindeKennzifferDlg (template 281) over the municipality codes
// searches the row text and starts with two characters. Column clicks sort
// the list.
#pragma once

#include "forms/DBDlg.h"

#include <string>
#include <vector>

class CSearchDlg : public CDBDlg {
public:
    INT_PTR DoModal() override;
    BOOL InitDialog() override;
    void OnSearchChange();
    BOOL OnReturnKey(UINT nFocusId) override;

    // The directory row chosen with OK; -1 until then.
    LONG GetChosenRow() const { return m_nChosenRow; }

protected:
    struct Column {
        const char* pszCaption;
        int nWidth;
    };
    CSearchDlg(WORD nTemplateId, CWnd* pParent, std::string startText, size_t nMinLength);

    virtual const std::vector<Column>& Columns() const = 0;
    virtual int GetRowCount() = 0;
    virtual std::string FormatRow(int row) = 0;
    // The text the words are looked for in.
    virtual std::string SearchedText(int row) { return FormatRow(row); }

private:
    void Fill();

    WORD m_nTemplateId;
    std::string m_strSearch;
    size_t m_nMinLength;
    LONG m_nChosenRow = -1;
};

class CSearchFinanzamtDlg : public CSearchDlg {
public:
    CSearchFinanzamtDlg(CWnd* pParent, std::string startText);

protected:
    const std::vector<Column>& Columns() const override;
    int GetRowCount() override;
    std::string FormatRow(int row) override;
    std::string SearchedText(int row) override;
};

class CSearchGemeindeKennzifferDlg : public CSearchDlg {
public:
    CSearchGemeindeKennzifferDlg(CWnd* pParent, std::string startText);

protected:
    const std::vector<Column>& Columns() const override;
    int GetRowCount() override;
    std::string FormatRow(int row) override;
};
