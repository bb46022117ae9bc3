// CLohnartCalcDlg: the one dialog that edits a wage-type line, be it an
// employee's automatic line (table AutoLohnart, template 159), a line of a
// payroll record (AbrLohnart, template 152) or a line of the pay
// distribution (template 152). It offers the wage types, proposes the
// amount the wage type's default value gives for the employee, keeps
// quantity × rate = amount while the user types, and checks the line before
// the opener saves it. The dialog itself saves nothing.
//
// The amount of a quantity-and-rate line is quantity (hundredths) × rate
// (thousandths) / 1000, rounded to whole cents, halves away from zero; when
// that overflows the amount stays empty and the save asks for smaller
// values. Text that does not parse as quantity or rate leaves the value as
// it was, without a message.
//
// The lines of the three kinds differ only in what the dialog shows and
// asks: automatic lines may take the default value of the wage type at
// every payroll (then quantity, rate and amount stay empty), payroll lines
// know whether the record is a short-time-work payroll and whether the
// employment has an exit, pay-distribution lines never aliquot.
//
// It works on the document's live records: the wage types (the chosen one
// is positioned), the employee (his divisors), the payroll record (its
// month) and the cost centres.
#pragma once

#include "forms/DBDlg.h"

class CAbrechnungCalc;

enum : BYTE {
    LINE_AUTOMATIK = 0,   // an employee's automatic line
    LINE_ABRECHNUNG = 1,  // a line of a payroll record
    LINE_VERTEILUNG = 2,  // a line of the pay distribution
};

class CLohnartCalcDlg : public CDBDlg {
public:
    // dnAngestellter: 0 blue-collar, 1 white-collar. pKontext: the
    // calculation the proposal takes its sums from (none: 0). pNetto
    // receives the state of "Netto" when the line is accepted.
    CLohnartCalcDlg(CDBData* pRecord, CWnd* pParent, BYTE nDNAngestellter, BYTE nVerwendung,
                    BOOL bKurzarbeitAktiv = FALSE, BOOL bAustrittErfasst = FALSE,
                    const CAbrechnungCalc* pKontext = nullptr, BOOL* pNettoErgebnis = nullptr);

    BOOL InitDialog() override;
    void GetNullColumnText(std::string& text, UINT nCtrlId) override;
    BOOL CanClose() override;

    // With bDefaults an automatic line takes whether it uses the wage
    // type's default value. FALSE (OK disabled) when the wage type cannot
    // be positioned.
    BOOL LoadLohnart(BOOL bDefaults);
    void OnSelchangeLohnart();
    void OnStandardwert();
    void OnSelchangeKostenstelle();
    void OnChangeMengeSatz();
    void CalcBetrag();

private:
    // The chosen wage type: the live record, positioned by LoadLohnart.
    CDBData* Lohnart() const;
    BOOL ZeigtStandardwert() const;
    BOOL CheckRequiredValues();
    BOOL CheckDienstnehmerArt();
    BOOL ShowPfaendungNotes();
    BOOL CheckKurzarbeit();
    BOOL CheckAustritt();

    BYTE m_nVerwendung;
    BYTE m_nDNAngestellter;
    BOOL m_bBetragEingabe = TRUE;
    BYTE m_nLohnartAngestellter = 0;
    BOOL m_bKurzarbeitAktiv;
    BOOL m_bAustrittErfasst;
    const CAbrechnungCalc* m_pKontext;
    BOOL* m_pNettoErgebnis;
};
