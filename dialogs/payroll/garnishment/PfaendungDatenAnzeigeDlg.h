// CPfaendungDatenAnzeigeDlg: page 277 "Daten" of the garnishment record:
// date, objection deadline, rank, amount, who ordered it, its kind with the
// dependant of a maintenance claim, a fixed amount, the employer's paying
// account and the states "Inaktiv" and "Abgeschlossen". A new garnishment
// starts today with a deadline 28 days later. Its save check runs first of
// the pages; saving a new "Privatkonkurs" offers to set the employee's other
// open garnishments inactive (maintenance claims aside).
#pragma once

#include "forms/DBPageDlg.h"

class CPfaendungDatenAnzeigeDlg : public CDBPageDlg {
public:
    CPfaendungDatenAnzeigeDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    void GetNullColumnText(std::string& text, UINT nCtrlId) override;
    BOOL CanClose() override;

    // The date of edit 2010 into Datum; FALSE, and nothing changed, when it
    // is empty or no date.
    BOOL ParseDatum();

    void OnZustaendigkeit();
    void OnArt();
    void OnFixbetrag();
    void OnChangeDatum();
    void OnBankKonto();

private:
    void RecomputeKostenersatz();
    BOOL Refuse(const char* pszText, UINT nCtrlId);
    BOOL TakeSpesenSummen();
    BOOL OfferPrivatkonkurs();
};
