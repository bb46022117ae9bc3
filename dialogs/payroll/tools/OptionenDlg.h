// COptionenDlg: the employer's options, the one row of table "Optionen"
// (template 238 "Optionen" with the pages 252 "Allgemein", 240 "Druck", 241
// "Export", 287 "Rückstellungen" and 291 "Pfändung"). The caller puts the
// row into edit mode before and saves it after OK; columns shown on no page
// are saved as they were read.
//
// The balance-sheet date keeps its day and month and takes the year of the
// payroll month on opening; 29 February in a year without it becomes
// 28 February. "&Standard" writes the defaults into the row's fields after a
// question; only OK saves them.
#pragma once

#include "forms/DBPageDlg.h"

enum : UINT {
    IDD_OPTIONEN_DRUCK = 240,
    IDD_OPTIONEN_EXPORT = 241,
    IDD_OPTIONEN_RUECKSTELLUNGEN = 287,
    IDC_OPTIONEN_AUSZAHLUNGSNACHWEIS = 4067,
    IDC_OPTIONEN_FIBU_TYP = 1632,
    IDC_OPTIONEN_BELEGART = 1890,
    IDC_OPTIONEN_BETRIEBSNUMMER = 2227,
    IDC_OPTIONEN_GESCHAEFTSJAHR = 2228,
    IDC_OPTIONEN_SV_PROG_DIR = 1502,
    IDC_OPTIONEN_SV_PROG_DIR_SUCHEN = 1503,
    IDC_OPTIONEN_RULEBOOK60 = 4158,
    IDC_OPTIONEN_RULEBOOK_ISO = 4159,
    IDC_OPTIONEN_RULEBOOK90 = 4280,
    IDC_OPTIONEN_RSBMGL = 2137,
    IDC_OPTIONEN_BILANZSTICHTAG = 1724,
};

// The FIBU program whose export needs the client number and business year.
inline constexpr LONG kFibuTypDvo = 5;
inline constexpr LONG kFibuTypRS = 2;

class CDateTime;

// The balance-sheet date moved into the year: day and month kept, the time
// 00:00; 29 February becomes 28 February in a year without it.
CDateTime ShiftBilanzstichtag(const CDateTime& stored, int nYear);

class COptionenDlg : public CDBDlg {
public:
    COptionenDlg(CDBData* pRecord, CWnd* pParent);

    BOOL InitDialog() override;
    CDBPageDlg* CreatePage(WORD nPageId) override;
    void OnStandard() override;
};

class COptionenDlgDruck : public CDBPageDlg {
public:
    COptionenDlgDruck(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner) {}
    BOOL InitDialog() override;
};

class COptionenDlgExport : public CDBPageDlg {
public:
    COptionenDlgExport(CDBData* pRecord, CWndDBExt* pOwner);
    BOOL InitDialog() override;
    BOOL CanClose() override;

    void OnFIBUTypChanged();
    void OnRulebook60();
    void OnRulebook90();
    void OnBrowseSVProgDir();

private:
    LONG GetSelectedFIBUTyp();
    // One rulebook box was clicked: ISO follows it, and a ticked one unticks the other.
    void OnRulebook(UINT nCtrlId, const char* pszField, UINT nOtherId);
};

class COptionenDlgRueckstellungen : public CDBPageDlg {
public:
    COptionenDlgRueckstellungen(CDBData* pRecord, CWndDBExt* pOwner) : CDBPageDlg(pRecord, pOwner) {}
    BOOL InitDialog() override;
};
