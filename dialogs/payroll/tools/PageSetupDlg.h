// CPageSetupDlg: the print margins and the print adjustment, each for
// portrait and landscape pages (template 244 "Seite einrichten" with the
// pages 245 "Justierung" and 246 "Seitenränder"), over the registry-backed
// record "PrinterSettings"; the caller reads the record from the registry
// before and writes it back after OK.
//
// Values are centimetres with two decimals. The arrows beside each edit move
// its text by 0,01 cm within the field type's range (-25,00..25,00 for the
// adjustment, 0,00..25,00 for the margins); a text that does not parse counts
// as 0,00. The fields change only through the exchange at OK, where a
// margin below the printer's physical margin needs a Yes.
#pragma once

#include "forms/DBPageDlg.h"

#include <memory>

class CType;

enum : UINT {
    IDD_PAGESETUP = 244,
    IDD_PAGESETUP_JUSTIERUNG = 245,
    IDD_PAGESETUP_RAENDER = 246,
    // the margin edits of page 246, each named after its field
    IDC_PAGESETUP_PORTRAIT_LEFT = 1381,
    IDC_PAGESETUP_PORTRAIT_TOP = 1382,
    IDC_PAGESETUP_PORTRAIT_RIGHT = 1383,
    IDC_PAGESETUP_LANDSCAPE_LEFT = 1384,
    IDC_PAGESETUP_LANDSCAPE_RIGHT = 1385,
    IDC_PAGESETUP_PORTRAIT_BOTTOM = 1386,
    IDC_PAGESETUP_LANDSCAPE_TOP = 1387,
    IDC_PAGESETUP_LANDSCAPE_BOTTOM = 1388,
    // the adjustment edits of page 245
    IDC_PAGESETUP_PORTRAIT_HORZ = 1505,
    IDC_PAGESETUP_PORTRAIT_VERT = 1506,
    IDC_PAGESETUP_LANDSCAPE_HORZ = 1507,
    IDC_PAGESETUP_LANDSCAPE_VERT = 1508,
    // the arrows beside the edits, the same ids on both pages in the order
    // of the edits (page 245 has the first four)
    IDC_PAGESETUP_FIRST_ARROW = 1389,
    IDC_PAGESETUP_ARROW_2 = 1390,
    IDC_PAGESETUP_ARROW_3 = 1391,
    IDC_PAGESETUP_ARROW_4 = 1392,
    IDC_PAGESETUP_ARROW_5 = 1393,
    IDC_PAGESETUP_ARROW_6 = 1394,
    IDC_PAGESETUP_ARROW_7 = 1395,
    IDC_PAGESETUP_LAST_ARROW = 1396,
    IDC_PAGESETUP_PHYS_RAENDER = 1397,
};

// The physical margins of the default printer in hundredths of a
// centimetre, rounded up; all zero without a printer.
struct CPrinterPageMargins {
    LONG nLeft = 0;
    LONG nTop = 0;
    LONG nRight = 0;
    LONG nBottom = 0;
};
void GetPrinterPageMargins(CPrinterPageMargins& portrait, CPrinterPageMargins& landscape);

class CPageSetupDlg : public CDBDlg {
public:
    CPageSetupDlg(CDBData* pRecord, CWnd* pParent);

    CDBPageDlg* CreatePage(WORD nPageId) override;
    void OnStandard() override;
};

class CPageSetupDlgBase : public CDBPageDlg {
public:
    // The page owns the scratch value of its arrow arithmetic.
    CPageSetupDlgBase(CDBData* pRecord, CWndDBExt* pOwner, std::unique_ptr<CType> pScratch);
    ~CPageSetupDlgBase() override;

    BOOL InitDialog() override;
    LRESULT OnDeltaPos(NMHDR* pHdr);

private:
    std::unique_ptr<CType> m_pScratch;
};

class CPageSetupDlgJust : public CPageSetupDlgBase {
public:
    CPageSetupDlgJust(CDBData* pRecord, CWndDBExt* pOwner);
};

class CPageSetupDlgRand : public CPageSetupDlgBase {
public:
    CPageSetupDlgRand(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL CanClose() override;
    void OnPhysRaender();
};
