// CCOV19KurzarbeitDlg: the wage-type assistant of COVID-19 short-time work
// (template 409, "Lohnarten-Assistent Covid-19-Kurzarbeit"). From the
// employee's bases before short-time work and the calculation of the
// payroll record it computes the three amounts the payroll record books on
// the wage types 671 "Covid-KUA Unterstützung", 672 "Covid-KUA Erhöhung
// SV" and 673 "Covid-KUA Erhöhung BV". It works on a memory record of
// table 409 and changes no stored data; the payroll record dialog reads
// the three results after IDOK and enters the lines.
//
// Amounts are raw cents, hours raw hundredths; an empty field counts as 0.
// The guaranteed gross of the month comes from the short-time band table
// (the basis itself for an apprentice). A band whose amount the program
// does not carry leaves it empty: the aliquot guarantee can then be typed
// in, and "&Ok" needs a positive one.
#pragma once

#include "forms/DBDlg.h"
#include "values/DateTime.h"

#include <string>

class CAbrechnungCalc;

enum : UINT {
    IDD_COV19_KURZARBEIT = 409,
    IDC_KUA_MONAT = 4251,               // "Monat" (static)
    IDC_KUA_BEGINN = 4236,              // "Kurzarbeit Beginn" (static)
    IDC_KUA_BMGL_SV = 4237,             // "SV-Beitragsgrundlage vor Kurzarbeit:"
    IDC_KUA_BMGL_BV = 4238,             // "BV-Beitragsgrundlage vor Kurzarbeit:"
    IDC_KUA_BRUTTOBASIS = 4239,         // "Bruttobasis vor Kurzarbeit:"
    IDC_KUA_SVTAGE = 4242,              // "SV Tage innerhalb Kurzarbeit:"
    IDC_KUA_SVTAGE_MONAT = 1574,        // the month's SV days behind "/"
    IDC_KUA_MONATSTEILER = 1136,        // "Normalstundenteiler:"
    IDC_KUA_STUNDEN_URLAUB = 4250,      // "Stunden Urlaub, Zeitausgleich oder EFZ 50 %:"
    IDC_KUA_GARANTIE_MONAT = 4243,      // "Bruttogarantie gesamter Monat:"
    IDC_KUA_ERSATZRATE = 4244,          // "Bruttoersatzrate:"
    IDC_KUA_GARANTIE_ALIQUOT = 4245,    // "Bruttogarantie aliquotiert:"
    IDC_KUA_BRUTTO_IN_GARANTIE = 4249,  // "Kurzarbeit innerhalb Bruttogarantie:"
    IDC_KUA_BRUTTO_GESAMT = 4252,       // "Kurzarbeit Brutto gesamt:"
    IDC_KUA_UNTERSTUETZUNG = 4246,      // "671 Covid-KUA Unterstützung:"
    IDC_KUA_ERHOEHUNG_SV = 4247,        // "672 Covid-KUA Erhöhung SV:"
    IDC_KUA_ERHOEHUNG_BV = 4248,        // "673 Covid-KUA Erhöhung BV:"
};

// The short-time SV days proposed for a month with svTage SV days: all of
// them, but from a start within the month (monat is its first day) the days
// from the start to the 30th, at most svTage and at least 1.
LONG COV19SVTageVorschlag(LONG svTage, const CDateTime& beginn, const CDateTime& monat);

// The three amounts from the aliquot guarantee, the gross inside the
// guarantee, the total short-time gross and the SV and BV bases before
// short-time work; all 0 without a positive aliquot guarantee.
struct TCOV19Ergebnis {
    LONGLONG Unterstuetzung;
    LONGLONG ErhoehungSV;
    LONGLONG ErhoehungBV;
};
TCOV19Ergebnis BerechneCOV19Ergebnis(LONGLONG garantieAliquot, LONGLONG bruttoInGarantie, LONGLONG bruttoGesamt,
                                     LONGLONG bmglSVVor, LONGLONG bmglBVVor);

class CCOV19KurzarbeitDlg : public CDBDlg {
public:
    // The form is a memory record of table 409; the payroll record and its
    // calculation object belong to the payroll record dialog, which has
    // just calculated the record on the short-time basis.
    CCOV19KurzarbeitDlg(CDBData* pForm, CWnd* pParent, CDBData* pAbrechnung, const CAbrechnungCalc* pCalc);

    BOOL InitDialog() override;
    BOOL CanClose() override;

    // Recomputes what depends on the control that changed; 0 everything.
    void Berechnen(UINT nCtrlId);

    LONGLONG ErgebnisUnterstuetzung = 0;
    LONGLONG ErgebnisErhoehungSV = 0;
    LONGLONG ErgebnisErhoehungBV = 0;

private:
    void Zeige(UINT nCtrlId);
    void ZeigeAusserBeimTippen(UINT nCtrlId, UINT nGetippt);
    // Reads the control into its field; FALSE when its text does not parse.
    BOOL Lies(UINT nCtrlId);
    void BerechneGarantieMonat();
    void ZeigeTabellenFehler();

    CDBData* m_pAbrechnung;
    const CAbrechnungCalc* m_pCalc;
    // Why the band table gave no guaranteed gross for the basis; empty when it did.
    std::string m_tabellenFehler;
};

// Registers template 409.
void RegisterKurzarbeitTemplates();
