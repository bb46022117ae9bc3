// CJahrLoeschenDlg: "Abrechnungen löschen" (template 264), the year up to
// which the payroll records of closed years are deleted. The combo 2270
// offers the years from the first to the last that may be deleted, the last
// one preselected; OK always closes, an empty or too late year becomes the
// last year. The record is the memory record 264 with the key `Jahr`.
//
// CJahrLoeschenAnzeige shows it for the deletion of the payroll layer
// (RegisterJahrLoeschenDlg), on a memory record of its own per call.
#pragma once

#include "forms/DBDlg.h"
#include "payroll/JahrLoeschen.h"

class CJahrLoeschenDlg : public CDBDlg {
public:
    CJahrLoeschenDlg(CDBData* pRecord, CWnd* pParent, WORD nFirstYear, WORD nLastYear);

    BOOL InitDialog() override;
    BOOL CanClose() override;

private:
    WORD m_nFirstYear;
    WORD m_nLastYear;
};

class CJahrLoeschenAnzeige : public CJahrLoeschenDlgAnzeige {
public:
    int Zeige(UINT erstes, UINT letztes, UINT& jahr) override;
};
