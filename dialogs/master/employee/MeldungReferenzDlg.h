// CMeldungReferenzDlg: the references of sent social-insurance messages
// (template 401, "Referenzen gesendeter Meldungen"), a selection list over
// the rows of MeldungReferenz its opener has filtered; "Auswählen" hands
// the marked references back in the selection.
#pragma once

#include "forms/DBDlg.h"

class CMeldungReferenzDlg : public CDBDlg {
public:
    CMeldungReferenzDlg(CDBData* pForm, CNrSelection* pSelection, CWnd* pParent);

    CDBData* GetListData(CType* pListField) override;
    BOOL EditRecordDialog() override { return TRUE; }
};
