// The municipalities: the list CGemeindeDlg (form record and template 196
// "Gemeinde-Stamm bearbeiten") and the record dialog CGemeindeStammDlg
// (template 197 "Gemeinde bearbeiten") with the pages "Allgemein", the bank
// page and the bookkeeping accounts. The municipality dialog is also the
// one the establishment page opens for a new municipality ("*").
//
// The federal state decides whether the U-Bahn-tax clearing account is open
// (Vienna only). The municipality code can be taken from the built-in
// directory ("..."). "Allgemein" names the municipality's own municipal-tax
// rate of the current payroll month when it differs from the standard rate.
//
// The save check refuses a second target municipality of the municipal-tax
// return, asks before a municipality changes its federal state and when its
// code is not in the directory (as typed: "010101" is not "10101"), and
// checks the bank connection when a sender account pays the municipality.
#pragma once

#include "dialogs/master/MasterListDlg.h"

class CGemeindeDlg : public CMasterListDlg {
public:
    CGemeindeDlg(CDBData* pForm, CWnd* pParent);

protected:
    INT_PTR RunRecordDialog(CDBData* pRecord) override;
};

class CGemeindeStammDlg : public CDBDlg {
public:
    CGemeindeStammDlg(CDBData* pRecord, CWnd* pParent);

    BOOL InitDialog() override;
    CDBPageDlg* CreatePage(WORD nPageId) override;
    BOOL CanClose() override;
    void OnBundesland();
    void OnSearchKennziffer();

private:
    void ShowKommStSatz();
    BOOL CheckKommStZiel();

    LONG m_nBundesland = 0;
    BOOL m_bKommSt = FALSE;
};

// A municipal-tax rate as "Allgemein" names it: the two-decimal number
// without trailing zeros and comma (300 "3", 250 "2,5", 275 "2,75").
std::string FormatKommStSatz(LONG nSatz);
