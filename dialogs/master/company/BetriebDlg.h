// The establishments: the list CBetriebDlg (form record and template 162
// "Betriebe-Stamm bearbeiten"), the record dialog CBetriebStammDlg
// (template 163 "Betrieb bearbeiten", five pages) and its page "Allgemein",
// CBetriebAllgDlg.
//
// A new establishment takes the bookkeeping account named "Centausgleich"
// (in any case) as both its rounding accounts. The municipality decides
// whether the U-Bahn-tax expense accounts are open (Vienna only); "*"
// creates a new municipality in its own dialog. The relief periods of the
// new-business-foundation act are shown as soon as their dates are typed.
//
// The save check asks before an existing establishment changes its
// municipality, refuses the relief without both its dates or with a first
// employee before the founding, and checks the works council's IBAN and BIC
// of each group when a sender account pays the council.
#pragma once

#include "dialogs/master/MasterListDlg.h"
#include "forms/DBPageDlg.h"
#include "values/DateTime.h"

#include <string>

class CBetriebDlg : public CMasterListDlg {
public:
    CBetriebDlg(CDBData* pForm, CWnd* pParent);
    BOOL EditRecordDialog() override;

protected:
    INT_PTR RunRecordDialog(CDBData* pRecord) override;
};

class CBetriebStammDlg : public CDBDlg {
public:
    CBetriebStammDlg(CDBData* pRecord, CWnd* pParent);

    BOOL InitDialog() override;
    CDBPageDlg* CreatePage(WORD nPageId) override;
    BOOL CanClose() override;

private:
    BOOL CheckNeugruendung();
    // One group of the works council: its IBAN and BIC.
    BOOL CheckBetriebsratKonto(const char* pszIban, const char* pszBic, UINT nIbanId, UINT nBicId,
                               const char* pszQuestion);

    LONG m_nGemeindeNr = 0;
};

// The relief periods as the page shows them (dates "dd.mm.yyyy").
std::string FormatNeugruendungInfo(BOOL bNeugruendung, const CDateTime& gegruendetAm, const CDateTime& ersterDN);

class CBetriebAllgDlg : public CDBPageDlg {
public:
    CBetriebAllgDlg(CDBData* pRecord, CWndDBExt* pOwner);

    void OnGemeinde();
    void OnNewGemeinde();
    void OnGegruendetAm();
    void OnNeugruendung();
    void OnEintrittErsterDN();
    void ShowNeugruendungInfo();
};
