// CDienstnehmerAllgDlg: page 171 "Persönliche Daten" of the employee record
// dialog: address, contact, citizenship, sex, disability and the list of
// employment periods. Its first list button reads "E&intritt" while every
// period has an exit, and "A&ustritt" while one is open: then it opens that
// period with exit date and end of pay claim set to today.
#pragma once

#include "dialogs/master/employee/DienstnehmerPageDlg.h"

class CDienstnehmerAllgDlg : public CDienstnehmerPageDlg {
public:
    CDienstnehmerAllgDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    void OnListChanged(CListWrapper& list) override;
    BOOL EditRecordDialog() override;
    void OnNewRecord() override;
    void OnEditRecord() override;

    // "behindert zu": the degree of disability is open exactly while ticked.
    void OnBehindert();

private:
    // Remembers the first period without exit of the list's rows; FALSE
    // when the rows cannot be read.
    BOOL FindOpenPeriod();
    void OnChangeBehindertSatz();

    LONG m_nOpenPeriod;
};
