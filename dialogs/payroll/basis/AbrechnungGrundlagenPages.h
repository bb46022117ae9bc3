// The eight pages of the calculation basis of a payroll record (dialog 141).
// Each works on the payroll record the dialog edits. Five of them are the
// employee's pages on the payroll record, which repeats the employee's
// columns: they pass the record's own month as the period of every rule,
// and replace the hooks of their employee page where the payroll record
// keeps a value under another name or as a bit of its flag word. The other
// three are pages of their own.
#pragma once

#include "dialogs/master/employee/DienstnehmerAbgabenDlg.h"
#include "dialogs/master/employee/DienstnehmerBankDlg.h"
#include "dialogs/master/employee/DienstnehmerKOREDlg.h"
#include "dialogs/master/employee/DienstnehmerSVDlg.h"
#include "dialogs/master/employee/DienstnehmerVorbezugDlg.h"
#include "forms/DBPageDlg.h"
#include "values/DateTime.h"

// The payroll record's month (first day).
CDateTime GrundlagenMonat(CDBData* pRecord);
// A record of a retro-calculation (AufrollungAbrechnungNr set).
BOOL IstAufrollung(CDBData* pRecord);
// Positions the statutory period data on the month; FALSE after showing
// the error of a month they do not know.
BOOL SetzeBerDatenPeriode(const CDateTime& monat);

// Page 142 "Allgemein": establishment, municipality, pay, days, mBGM and
// cent rounding.
class CAbrechnungGrundlagenAllgDlg : public CDBPageDlg {
public:
    CAbrechnungGrundlagenAllgDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    // 2401 "Auflösungsabgabe abführen" is open only in a month with a
    // termination levy, and ticked when the record carries one.
    void UpdateAufloesungsAbgabe();
    void OnSelchangeBetrieb();
    void OnSelchangeGemeinde();
};

// Page 143 "Sozialversicherung".
class CAbrechnungGrundlagenSVDlg : public CDienstnehmerSVDlg {
public:
    CAbrechnungGrundlagenSVDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;

    void OnPVHalb() override;
    void OnPVEntfallDNA() override;
    void EnableInsurerControls(BOOL bEnable) override;
    void UpdateArbeitsUeberlassung() override;
    void AfterLevyDefaults() override;
    // The record keeps its own fund type: always TRUE.
    BOOL LoadKassaTyp() override;
    BOOL GetKU() override;
    BOOL GetIE() override;
    BOOL GetAKU() override;
    BOOL GetWFF() override;
    void UpdateUBahnSt() override;

    void OnSelchangeKrankenkasse();
    void ShowArbeitsUeberlassung();
    void OnKassaTyp();
    void OnMVPflichtig();
    // "BV-Tage:" of page 142 is open while the record is BV-liable and has
    // an insurer account.
    void UpdateBVTageControl();
    void OnGeringfMonatlich();
};

// Page 144 "Abgaben".
class CAbrechnungGrundlagenAbgabenDlg : public CDienstnehmerAbgabenDlg {
public:
    CAbrechnungGrundlagenAbgabenDlg(CDBData* pRecord, CWndDBExt* pOwner);

    void UpdateUBahnStControls(BOOL bFocus) override;
    void EnableGWBFixBetrag(BOOL bEnable) override;
    void EnableBRUFixBetrag(BOOL bEnable) override;

    // The employee page's rule, then the chosen union's rate and maximum
    // into the record (a union not found leaves them).
    void OnSelchangeGewerkschaft();
};

// Page 145 "Bank": SEPA and foreign connections share IBAN and BIC.
class CAbrechnungGrundlagenBankDlg : public CDienstnehmerBankDlg {
public:
    CAbrechnungGrundlagenBankDlg(CDBData* pRecord, CWndDBExt* pOwner);

    BOOL InitDialog() override;
    void OnSelchangeBankKonto();
    void OnUeberweisungsTyp();
};

// Page 147 "Vorbezüge/Abfertigung": the employee's prior-earnings page on
// the payroll record.
class CAbrechnungGrundlagenVorbezugDlg : public CDienstnehmerVorbezugDlg {
public:
    using CDienstnehmerVorbezugDlg::CDienstnehmerVorbezugDlg;
};

// Page 148 "Kostenrechnung": the record's cost-centre shares, or those of
// its wage-type lines while 2243 is ticked.
class CAbrechnungGrundlagenKOREDlg : public CDienstnehmerKOREDlg {
public:
    CAbrechnungGrundlagenKOREDlg(CDBData* pRecord, CWndDBExt* pOwner, BOOL* pKoStAusLohnarten);

    BOOL InitDialog() override;
    void OnKoStAusLohnarten();

private:
    BOOL* m_pKoStAusLohnarten;
};

// Page 146 "Urlaub/Krankenstand": the labels name the record's month.
class CAbrechnungGrundlagenUrlaubKSDlg : public CDBPageDlg {
public:
    using CDBPageDlg::CDBPageDlg;

    BOOL InitDialog() override;
};

// Page 279 "Pfändung": the allowances are typed or computed.
class CAbrechnungGrundlagenPfaendungDlg : public CDBPageDlg {
public:
    CAbrechnungGrundlagenPfaendungDlg(CDBData* pRecord, CWndDBExt* pOwner);

    void OnFreibetraegeBerechnen();
};
