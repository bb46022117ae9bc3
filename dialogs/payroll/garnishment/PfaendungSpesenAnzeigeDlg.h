// CPfaendungSpesenAnzeigeDlg: page 290 "Spesen" of the garnishment record:
// the expenses the creditor charges (positive) or that reduce the claim
// (negative), kept with the framework's list commands, and whether the
// current expenses of the garnishment are settled. Their sums reach the
// garnishment in the save check of page "Daten".
#pragma once

#include "forms/DBPageDlg.h"

class CPfaendungSpesenAnzeigeDlg : public CDBPageDlg {
public:
    CPfaendungSpesenAnzeigeDlg(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner) {}

    BOOL InitDialog() override;
    BOOL FilterRecord(CDBData* pLookup, std::string& text) override;
    // The rows themselves, not the form that lists them.
    CDBData* GetListData(CType* pListField) override;
};
