// CLohnCalc: one employee-month from the wage-type lines to net pay.
//
// The engine works on its private copy of the input block, the caller's
// result block and the statutory values of the payroll month, which it reads
// through the period cursor g_BerDaten. It never touches the database; the
// facts of the employment's other records of the month and the employee's
// garnishments come through a CLohnCalcLookup (no lookup object: the record
// stands alone in its month and nothing is garnished).
//
// Rounding: every amount computed from a rate or a share is rounded half away
// from zero to the cent (MulDivRound64, mode 0); a proportional share never
// exceeds its total.
//
// Failures:
// - A refusal is thrown as CCalcError (values/CalcError.h) with the text.
//   Nothing after it runs; Abbruchcode of the result names
//   the reason where one is defined. The period cursor and the checked
//   arithmetic throw the same type ("Fehlerhafte Zeitraumangabe!",
//   "Überlauf bei Berechnung!", "Division durch 0!").
// - A message that does not stop the calculation goes into the caller's
//   message string. A message beginning with "\r" is a Yes/No question;
//   any other is an error that keeps the record from being saved. An error,
//   once set, is never replaced by a later message; a question gives way to
//   a later question or error.
// - A lookup that cannot be answered stops the calculation with an error.
//
// One object is used for one calculation: construct, Berechne, read the
// result, destroy.
#pragma once

#include "calc/LohnCalcLookup.h"
#include "calc/LohnCalcTypes.h"
#include "calc/PfaendungSummen.h"
#include "values/CalcError.h"

#include <initializer_list>
#include <string>
#include <vector>

// The share that still fits under a limit of which `used` is already taken.
LONGLONG ClampToLimit(LONGLONG used, LONGLONG value, LONGLONG limit);
LONGLONG NotNegative64(LONGLONG value);
BOOL IsSameMonth(const CDateTime& a, const CDateTime& b, BOOL withinDays);
BOOL IsSameDay2017(const CDateTime& a, const CDateTime& b);

// Previous employer's one-sixth: sum x 2 / months; 0 for no months or on
// overflow. Also written to *out when given.
LONGLONG CalcJahressechstel(LONGLONG sum, LONG months, LONGLONG* out);

// A child's amount through its country factor (thousandths) from 2019.
LONG CalcFamilienbonusAnteil(LONG amount, LONG index, LONG count, const LONG* factors, BOOL shared);

// Add-on contribution on a current and a special-payment base; every out
// value and sum may be null. Returns the employer part of the special
// payment, taken as a difference so that the parts add up to the total.
LONGLONG CalcZusatzbeitrag(LONGLONG lfd, LONGLONG sz, LONG rateTotal, LONG rateDN, LONGLONG* basis, LONGLONG* betrag,
                           LONGLONG* dnLfd, LONGLONG* dgLfd, LONGLONG* dnSZ, LONGLONG* dgSZ);

// One call of the wage-tax tariff.
struct TLohnCalcTarif {
    LONGLONG Betrag = 0;    // monthly taxable amount
    LONG LStTyp = 0;        // 3 marks a pensioner
    LONGLONG Abzug = 0;     // taken off the monthly tax (commuter euro)
    BYTE Absetzbetrag = 0;  // sole-earner credit code
    BYTE AnzahlKinder = 0;
    LONG Tage = 30;                     // wage-tax days of the month, 1..30
    LONGLONG* Familienbonus = nullptr;  // out: family bonus used
};

// Carry record of a split month (calc/LohnCalcSplit.h): the caller's array
// of the following months' result records, filled by Berechne when the
// month is split. May be null: the following months are then counted but
// not computed.
struct TLohnCalcSplitCarry;

class CLohnCalc {
public:
    CLohnCalc(const TLohnCalcInput& input, TLohnCalcResult* result, std::string* message,
              TLohnCalcSplitCarry* carry = nullptr, CLohnCalcLookup* lookup = nullptr);
    ~CLohnCalc();
    CLohnCalc(const CLohnCalc&) = delete;
    CLohnCalc& operator=(const CLohnCalc&) = delete;

    void Berechne();
    void CalcCentausgleich();

    // Parts of the calculation that other steps and the payroll layer call.
    LONGLONG BerechneLStTarif(const TLohnCalcTarif& arg);
    LONGLONG LStFestsatz20(LONGLONG basis);
    LONGLONG LStFestsatz2(LONGLONG basis);
    LONGLONG ZusatzbeitraegeDNAnteil(LONGLONG basis);

private:
    struct TGrundlohn {
        LONG LohnartNr;
        std::string Nr;
        LONG Prioritaet;
        LONG Menge;
        LONGLONG Satz;
        LONGLONG Betrag;
    };

    // Line pass and driver.
    BOOL SummiereLohnarten();
    void BerechneLaufend();
    void BerechneUmlagen();

    // The steps of the line pass for one line, in their order.
    struct TZeile;
    void SummiereLohnart(const TZeile& z);
    void SummiereAbzug(const TZeile& z);
    void SummiereBrutto(const TZeile& z);
    void SummiereSV(const TZeile& z);
    void SummiereMV(const TZeile& z);
    void SummiereLSt(const TZeile& z);
    void PruefeArten(const TZeile& z);
    void VerteileNachLStArt(const TZeile& z);
    void SummiereKennzeichen(const TZeile& z);
    // The pay's entitlement ends in 2019 or later.
    BOOL AustrittAb2019() const;
    // The steps after the lines, in their order: the bases the employer
    // bears alone, the yearly limits of the tax-free kinds and the checks of
    // the sums.
    void BerechneATZDifferenz();
    void BerechneCOV19KAErhoehung();
    void BegrenzeZukunftssicherung();
    void BegrenzeMitarbeiterrabatt();
    void UebernehmeAushilfen();
    void PruefeNeugruendung();
    BOOL PruefeVorzeichen();
    void UebernehmeTeilentgelt();
    void UebernehmeOeffiTicket();
    void BegrenzeHomeoffice();
    void BegrenzeMitarbeiterpraemie();
    void BegrenzeGewinnbeteiligung();
    void BegrenzeKinderbetreuung();
    void HalteBasenFest();
    void UebernehmeVorarbeitgeber();
    void SetzeFamilienbonusFaktoren();

    // The bases the employer bears alone (LohnCalcSonderbasen.cpp): the
    // accounting positions of a scratch record that carries only such a
    // basis, and what the employer takes over added to gross pay and, of it,
    // `laufend` to the taxable current pay.
    static TLohnCalcResult Nebenrechnung(const TLohnCalcInput& in, LONGLONG lfd, LONGLONG sz, LONGLONG monatLfd,
                                         LONGLONG monatSZ);
    void ErhoeheUmUebernommenes(LONGLONG betrag, LONGLONG laufend);

    // Social insurance and its accounting positions.
    void BerechneGrundlagen();
    void BegrenzeHBGL(TLohnCalcResult& res, TLohnCalcResult& res2);
    void BerechneSV();
    void BerechneMBGMPositionen(TLohnCalcResult& res, TLohnCalcResult& res2, BOOL folgemonat);
    // The steps of the accounting positions, in their order, on the bases
    // and rates of one record.
    struct TMBGM;
    TMBGM MBGMGrundlagen(TLohnCalcResult& res, TLohnCalcResult& res2, BOOL folgemonat) const;
    void SetzeBeitragsPositionen(TMBGM& m);
    void SetzeWien7Positionen(TMBGM& m);
    void SetzeAVMinderungPositionen(TMBGM& m);
    LONGLONG AVMinderungPosition(TLohnCalcPosition& pos, LONGLONG basis, LONGLONG einkommen,
                                 std::initializer_list<const TLohnCalcPosition*> dn = {}) const;
    void SetzeNeugruendungPositionen(TMBGM& m);
    void SetzeAeltereDNPositionen(TMBGM& m);
    void SetzePVKuerzungPositionen(TMBGM& m);
    void SetzePauschalePositionen(TMBGM& m);
    void SetzeArbeitsUeberlassungPositionen(TMBGM& m);
    void SetzeLKPositionen(TMBGM& m);
    void SetzeMVPositionen(TMBGM& m);
    void SetzeGebuehrPositionen(TMBGM& m);
    void SetzeZusatzPositionen(TMBGM& m);

    void BerechneZusatzbeitraege();
    void BerechneSVSummen();
    void UebernehmeMBGMPositionen(TLohnCalcResult& res, TLohnCalcResult& res2, LONGLONG summe20);
    LONGLONG SVBeitrag(LONGLONG basis, LONG gruppe) const;
    LONGLONG SVBeitragDG(LONGLONG basis, LONG gruppe) const;
    LONGLONG CalcAVMinderung(LONGLONG basis, LONGLONG einkommen, LONGLONG* slot, LONG* code,
                             TLohnCalcPosition* pos) const;
    LONGLONG CalcGruppe930(LONGLONG basis, LONGLONG* slot, LONG* code) const;
    LONGLONG CalcGeringfuegigPauschale(LONGLONG basis, LONGLONG* slot, LONG* code) const;
    // The pension-reduction group when the reduction applies to this record, else 0.
    LONG AnwendbarePVKuerzungGruppe() const;
    LONGLONG CalcPVKuerzung(LONGLONG basis, LONGLONG* slot, LONG* code) const;
    LONGLONG CalcPVKuerzungGesamt(LONGLONG basis, LONGLONG* slot, LONG* code) const;

    // Wage tax.
    void VerteileSV();
    void CalcSonstigeBezuege();
    void CalcSonderzahlungen();
    // The phases of the special payments, in their order (LohnCalcSZ.cpp).
    struct TSZTeile;
    struct TJ6Ueberhang;
    LONGLONG BerechneJ6Rest();
    TSZTeile BesteuereSZ67_1(LONGLONG rest);
    void BegrenzeLStSZ77_4();
    LONGLONG SVAnteilLfd(LONGLONG teil, BOOL ganz);
    LONGLONG SVAnteilSZ(LONGLONG teil, BOOL ganz);
    void PruefeJ6Jahr();
    TJ6Ueberhang J6UeberhangDerMonate() const;
    void KorrigiereJ6Bis2020();
    void KorrigiereJ6Ab2021(const TJ6Ueberhang& u);
    void UebernehmeJ6Korrekturen();
    void VerwirfJ6Korrekturen();
    LONGLONG Abfertigung67_6Grenze();
    void BesteuereAbfertigung67_6(TSZTeile& teile);
    void UebernehmeTarifteil(LONGLONG tarif);

    LONGLONG CalcLStSZ67_1(LONGLONG basis, LONGLONG bisher, LONGLONG* ueber);
    void CalcAbfertigung67_3();
    void CalcBezuege67_7_8();
    void CalcZulagen68();
    void CalcLStLfd();
    void CalcSummenNetto();

    // Messages.
    void SetMessage(const std::string& text);
    [[noreturn]] void Refuse(const std::string& text, BYTE abbruchcode = 0);

    TLohnCalcInput m_In;
    TLohnCalcResult* m_pRes;
    TLohnCalcResult m_Res2;
    TLohnCalcSplitCarry* m_pCarry;
    std::string* m_pMessage;
    CLohnCalcLookup* m_pLookup;

    // Working sums of the line pass.
    LONGLONG m_LSt[LST_ANZAHL] = {};
    LONGLONG m_SZ0 = 0;  // kind 0, special-payment lines
    LONGLONG m_SZ1 = 0;  // kind 1, special-payment lines
    LONGLONG m_SZ67_1OhneSV = 0, m_SZ67_1SVLfd = 0, m_SZ67_1SVSZ = 0;
    LONGLONG m_SZ67_6OhneSV = 0, m_SZ67_6SVLfd = 0, m_SZ67_6SVSZ = 0;
    LONGLONG m_67_8aLfd = 0, m_67_8aSZ = 0, m_67_8bLfd = 0, m_67_8bSZ = 0;
    LONGLONG m_3_1_35SZ = 0;
    LONGLONG m_124bOhneSV = 0, m_124bLfd = 0, m_124bSZ = 0;
    LONGLONG m_Abzug19 = 0;
    LONGLONG m_FreiCOV19 = 0;
    LONGLONG m_BasisGWB = 0;
    LONGLONG m_BasisBRU = 0;
    LONGLONG m_NettoKorrektur = 0;
    LONG m_TageLSt26_9 = 0;
    LONGLONG m_Summe20 = 0;        // lines of the 20 % cap of the employee share
    LONGLONG m_BMGLSVLfdKeep = 0;  // bases as the line pass left them
    LONGLONG m_BMGLSVSZKeep = 0;
    LONGLONG m_BMGLJ6Zeilen = 0;  // one-sixth basis of the lines alone

    std::vector<TGrundlohn> m_Grundlohn;  // § 68/2 base-pay lines by priority
    std::vector<LONG> m_Zuschlag;         // base wage types of § 68/2 premium lines

    LONGLONG m_LStLfdBasis = 0;
    LONGLONG m_SVUnbUrlaub = 0;
    LONGLONG m_SVLfdAnteilSZ = 0, m_SVSZAnteilSZ = 0;
    LONGLONG m_SVAnteil67_8a = 0, m_SVAnteil67_8b = 0;
    LONGLONG m_TarifTeil = 0;

    // ---- Garnishment and net-to-gross (LohnCalcPfaendung.cpp, LohnCalcNettoBrutto.cpp) ----
public:
    // What the net-to-gross search has to tell besides the amount. A refusal
    // (shown with the information icon) and the cap (shown with the error
    // icon) leave their text in the caller's message string, where the
    // caller shows it before it calculates the record with the amount found.
    enum class NettoBrutto { Gefunden, Abgelehnt, Begrenzt };

    // Net-to-gross: `lohnart` is an element of the input's line array whose
    // amount is the net the month shall pay out. The amount is replaced by
    // the gross found; the result record and the message hold the last
    // calculation, unless the search refuses or caps the amount.
    NettoBrutto CalcNettoBrutto(TLohnCalcLohnart& lohnart);

    // Line pass: one line's amount into the sums of its garnishment category.
    void SummierePfaendung(const TLohnCalcLohnart& la);
    // The garnishment step of Berechne, after the net totals: the exempt
    // amounts, the unseizable amount, the advances and the seizable back
    // pay. Without a lookup object the employee has no garnishment.
    void CalcPfaendungFreibetraege();
    void CalcPfaendbareNettobetraege();
    // Exempt amount of one net amount. `tage` -1 (pay at the end of
    // employment): month entries for `modus` months, fewer than one counting
    // as one. Otherwise `modus` 0: day entries for `tage` days; any other
    // `modus`: month entries for one month. Never negative.
    LONGLONG CalcExistenzminimum(LONGLONG betrag, LONG angehoerige, BOOL szAnspruch, LONG modus, LONG tage) const;
    LONGLONG SummePfaendbar() const;

    // Garnishment sums by category; the steps of the other payments correct
    // them before the garnishment step.
    TPfaendungSummen PfaendungSummen[PFAENDUNG_KATEGORIEN] = {};

    // Split months (LohnCalcSplit.cpp), run by Berechne around the
    // current-pay and tax steps. The month is split when the second
    // result record holds a current or special-payment SV basis and the
    // record has more than 30 SV days.
    BOOL IstGeteilterMonat() const;
    // Two passes (`teil`): pass 0 before the current-pay step, where the
    // month gives away the share of the days beyond the 30th and the
    // following months take theirs; pass 1 at the end, the following months
    // again, now with the contributions of the second record, and from 2019
    // the withheld SV of the month.
    void BerechneFolgemonate(int teil);
    // Moves a share of the second record for `tage` days into `ziel`
    // (ziel -= faktor x share); `final` moves the withheld SV instead.
    void TeileFolgemonat(TLohnCalcResult& ziel, LONG tage, LONG faktor, BOOL final);
    // Counts the following months into the result (faktor -1) or takes them
    // out again (+1).
    void AddiereFolgemonate(LONG faktor);
};
