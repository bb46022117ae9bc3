// CMasterListDlg: the list dialog of a master table (wage types,
// establishments, funds, municipalities, unions, bank accounts, cost
// centres). It works on a form record whose list 1040 shows a saved query of
// the table with one parameter, "show the retired rows too"; New, Edit and
// Delete work on the live record object of the table itself, inside one
// transaction each, and move the change counter.
//
// A retired row shows " *" behind its first column; the check box 1715
// "ausgereiht" puts its state into the query's parameter, reads the query
// again and reloads the list keeping the selected row. A failing requery
// leaves the list as it was (the database layer has shown why).
#pragma once

#include "forms/DBDlg.h"

class CMasterListDlg : public CDBDlg {
public:
    // nTableId: the stored table the list commands write.
    CMasterListDlg(CDBData* pForm, CWnd* pParent, WORD nTableId);

    CDBData* GetListData(CType* pListField) override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    BOOL EditRecordDialog() override;

    void OnAusgereiht();

protected:
    // The record dialog of the list's record, modal, with this dialog as
    // parent; its end code.
    virtual INT_PTR RunRecordDialog(CDBData* pRecord) = 0;

private:
    WORD m_nTableId;
};

// The row text of a retired row gets " *" behind its first column; TRUE.
BOOL MarkRetiredRow(CDBData* pLookup, std::string& text);

// The check box of retired rows in the list dialogs and record dialogs.
constexpr UINT IDC_AUSGEREIHT = 1715;
