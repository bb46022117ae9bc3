// CPfaendungUebersichtDlg: "Pfändung" (template 293), the garnishments the
// calculation of one payroll record took into account, one row per line of
// the overview text (tab-separated: rank, date, court reference, amount,
// garnished now, open, kind). The payroll record dialog opens it.
#pragma once

#include "forms/DBDlg.h"

#include <string>

class CPfaendungUebersichtDlg : public CDBDlg {
public:
    CPfaendungUebersichtDlg(CDBData* pForm, CWnd* pParent, const std::string& uebersicht);

    BOOL InitDialog() override;

private:
    const std::string& m_uebersicht;
};
