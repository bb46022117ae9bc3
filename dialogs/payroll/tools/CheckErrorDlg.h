// CCheckErrorDlg: "Fehlerbehebung" (template 167), the versions and paths of
// the database-engine files the program runs on, one row per file in list
// 1696. "&Kopieren" puts a fresh report with its header line on the
// clipboard as plain text with CR LF line ends.
#pragma once

#include "forms/DBDlg.h"

class CCheckErrorDlg : public CDBDlg {
public:
    CCheckErrorDlg(CDBData* pRecord, CWnd* pParent);

    BOOL InitDialog() override;

private:
    void OnKopieren();
};
