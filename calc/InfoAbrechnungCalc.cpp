/*
 * Turns one set of pay particulars into engine runs and adds up pay, deductions and employer
 * costs. Calc builds one engine input, runs it for the month through Rechne and then reuses it for
 * twelve monthly runs, feeding each month's bases back as the sums of the year so far.
 * CalcBruttoFromNetto drives Calc repeatedly and changes the stored gross as it goes, so GetInput
 * afterwards shows the gross found. Rechne turns engine errors and messages into exceptions, which
 * leave the result partly filled.
 */
#include "calc/InfoAbrechnungCalc.h"

#include "calc/BerDaten.h"
#include "calc/LohnCalc.h"
#include "calc/LohnCalcAbgaben.h"
#include "calc/LohnCalcIntern.h"
#include "values/MulDiv.h"
#include "values/Type.h"

#include <cstring>

namespace {

// The largest value of a money field.
constexpr LONGLONG MAX_INFO_BETRAG = 100000000000000;
// Bounds each of the two search loops separately; a yearly search pays thirteen engine runs for
// each trial.
constexpr int MAX_RUNDEN = 50;

// The amount stays 0 from the constructor until Calc sets it. The basis flags are all set because
// the engine still tests the matching switches of its input before it charges a levy.
TLohnCalcLohnart Zeile(BYTE sv, BYTE mv, BYTE lst, BOOL j6, BOOL aku)
{
    TLohnCalcLohnart la;
    la.SV = sv;
    la.MV = mv;
    la.LSt = lst;
    la.Brutto = la.DB = la.DZ = la.KommSt = la.Schnitt = la.GWB = la.BRU = 1;
    la.J6 = j6;
    la.AKU = aku;
    la.Abrechnungprioritaet = 100;
    return la;
}

}  // namespace

// The dates are emptied after the memset, which would otherwise wipe what SetEmpty stores.
TInfoAbrechnungInput::TInfoAbrechnungInput()
{
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    Monat.SetEmpty();
    Geburtsdatum.SetEmpty();
}

CInfoAbrechnungCalc::CInfoAbrechnungCalc(const TInfoAbrechnungInput& input, TInfoAbrechnungResult* result,
                                         std::string* message)
    : m_pRes(result), m_pMessage(message)
{
    SetInput(input);
}

void CInfoAbrechnungCalc::SetInput(const TInfoAbrechnungInput& input)
{
    m_In = input;
}

void CInfoAbrechnungCalc::Fehler(const std::string& text)
{
    throw CCalcError(text);
}

// The text of an engine refusal is thrown again as a CCalcError, so callers have one way of
// failing to handle, whether the engine threw or only left a message.
void CInfoAbrechnungCalc::Rechne(const TLohnCalcInput& in, TLohnCalcResult& res)
{
    std::string meldung;
    CLohnCalc calc(in, &res, &meldung);
    try {
        calc.Berechne();
    } catch (const CCalcError& e) {
        Fehler(e.what());
    }
    // A line pass that stops reports only by its message; its results are
    // incomplete and must not be shown as the employee's pay.
    if (!meldung.empty() && meldung[0] != '\r')
        Fehler(meldung);
    // Berechne does not round the payout itself. Calc leaves FirmaCentausgleich at 0, so the net
    // stays unrounded and Centausgleich is 0.
    calc.CalcCentausgleich();
}

void CInfoAbrechnungCalc::Calc(BOOL mitJahr)
{
    TInfoAbrechnungResult& r = *m_pRes;
    std::memset(static_cast<void*>(&r), 0, sizeof(r));

    // A yearly gross is spread over the twelve months and the special
    // payments; the current pay is the month's gross either way.
    LONGLONG brutto = m_In.Brutto;
    // With two special payments a yearly 42000.00 is divided by 14, giving 3000.00 a month. The
    // divisor is at least 12.
    if (m_In.Jaehrlich)
        brutto = MulDivRound64(brutto, 1, 12 + m_In.AnzahlSZ);
    r.LfdMonat = brutto;
    r.LfdJahr = 12 * brutto;

    TLohnCalcInput in;
    in.Monat = m_In.Monat;
    in.Eintritt = m_In.Monat;
    // The assumed entry stays fixed for the yearly loop and still lies before its January: a
    // payroll month of December gives December of the previous year.
    in.Eintritt.SubtractMonths(12);
    in.Austritt.SetEmpty();
    in.Geburtsdatum = m_In.Geburtsdatum;
    if (in.Geburtsdatum.IsEmpty()) {
        in.Geburtsdatum = m_In.Monat;
        in.Geburtsdatum.SubtractMonths(360);
    }
    in.SVTage = m_In.SVTage;
    in.LStTage = m_In.LStTage;
    in.MVTage = m_In.MVTage;
    in.Volljaehrig = 1;
    // The row stores exemptions and the engine expects obligations, hence the negation.
    in.SVPflichtig = !m_In.KeineSV;
    in.LStPflichtig = !m_In.KeineLSt;
    in.Dienstverh = m_In.Dienstverh;
    in.SVGruppe = m_In.SVGruppe;
    in.DienstnehmerSVGruppe = m_In.DienstnehmerSVGruppe;
    in.SZAnspruch = m_In.SZAnspruch;
    in.Angestellter = m_In.Angestellter;
    in.SVBonus = m_In.SVBonus;
    in.DienstnehmerPauschalierteDGA = m_In.DienstnehmerPauschalierteDGA;
    in.GfgKurzVereinbart = m_In.GfgKurzVereinbart;
    in.MVPflichtig = m_In.MVPflichtig;
    in.PVRueckverrechnung = m_In.PVRueckverrechnung;
    in.PVEntfallDNA = m_In.PVEntfallDNA;
    in.AVEntfall = m_In.AVEntfall;
    in.Lehrling = m_In.Lehrling;
    in.DienstnehmerKU = m_In.KU;
    in.DienstnehmerWF = m_In.WF;
    in.DienstnehmerLK = m_In.LK;
    in.DienstnehmerSW = m_In.SW;
    in.DienstnehmerIE = m_In.IE;
    in.DienstnehmerNB = m_In.NB;
    in.DienstnehmerAKU = m_In.AKU;
    in.DienstnehmerWFF = m_In.WFF;
    in.LStTyp = m_In.LStTyp;
    in.Pendlerpauschale = m_In.Pendlerpauschale;
    in.PendlerpauschaleAnteil = m_In.PendlerpauschaleAnteil;
    in.PendlerEuroKm = m_In.PendlerEuroKm;
    in.Absetzbetrag = m_In.Absetzbetrag;
    in.AnzahlKinder = m_In.AnzahlKinder;
    in.DB = m_In.DB;
    in.DZ = m_In.DZ;
    in.KommSt = m_In.KommSt;
    in.UBahnSt = m_In.UBahnSt;
    in.Bundesland = m_In.Bundesland;
    // Takes the date of birth from the engine input, not from the row, so that the substituted one
    // counts when the row has none.
    in.AeltereDNCode = GetAeltereDNCode(m_In.Monat, in.Geburtsdatum, m_In.SVBonus, m_In.IE, m_In.AVEntfall);
    if (m_In.Dienstverh == 140)
        in.AeltereDNCode |= 0x10;

    // The engine reads the lines through a pointer to this array, so the yearly loop only has to
    // change the amount of the second line. In the month run that amount is 0, and without a claim
    // to special payments the line keeps its default kinds.
    TLohnCalcLohnart zeilen[2];
    zeilen[0] = Zeile(SV_LAUFEND, 1, LST_LAUFEND, TRUE, TRUE);
    zeilen[0].Betrag = brutto;
    const BOOL sz = m_In.SZAnspruch != 0;
    if (sz)
        zeilen[1] = Zeile(SV_SONDERZAHLUNG, 2, LST_67_1, FALSE, FALSE);
    in.Lohnarten = zeilen;
    in.AnzahlLohnarten = 2;

    // The month.
    TLohnCalcResult res{};
    Rechne(in, res);
    r.BruttoMonat = res.Brutto;
    r.SVDNAMonat = res.SVGesamt;
    r.LStMonat = res.LStGesamt;
    r.NettoMonat = res.Netto;
    r.SVDGAMonat = res.BV + res.DGAUmlLfd + res.DGASVLfd;
    g_BerDaten.SetPeriod(m_In.Monat, TRUE);
    r.DBMonat = CalcDB(res.BMGLDB, m_In.Monat, TRUE);
    r.DZMonat = CalcDZ(res.BMGLDZ, m_In.Bundesland, m_In.Monat, TRUE);
    r.KommStMonat = CalcKommSt(res.BMGLKommSt, LohnCalcIntern::LEER_KEY, m_In.Monat, TRUE);
    // The weekly rate of the input's month serves both periods, as 4 weeks and as 52 weeks: 2.00 a
    // week gives 8.00 a month but 104.00 a year, not twelve times 8.00.
    const LONGLONG ubahnWoche = m_In.UBahnSt ? GetUBahnStWeeklyAt(m_In.Monat, TRUE) : 0;
    r.UBahnStMonat = 4 * ubahnWoche;
    r.LNKMonat = r.SVDGAMonat + r.DBMonat + r.DZMonat + r.KommStMonat + r.UBahnStMonat;
    r.KostenMonat = r.LNKMonat + r.BruttoMonat;
    // The yearly fields computed below keep the 0 from the memset.
    if (!mitJahr)
        return;

    // The year: the special payments fall in its first months.
    for (int monat = 1; monat <= 12; ++monat) {
        in.Monat = CDateTime(m_In.Monat.m_nYear, monat, m_In.Monat.m_nDay);
        // Two special payments fall in January and February, each as high as the monthly gross.
        zeilen[1].Betrag = sz && monat <= m_In.AnzahlSZ ? brutto : 0;
        res = TLohnCalcResult{};
        Rechne(in, res);
        // Added only after the run, so that the engine sees the earlier months alone: the March
        // run gets the sums of January and February.
        in.SummeBMGLJ6 += res.BMGLJ6;
        in.SummeBMGLSVSZ += res.BMGLSVSZ;
        in.SummeBruttoLStSZ += res.BruttoLStSZ;
        in.SummeBruttoLStSZUnterJ6 += res.BruttoLStSZUnterJ6;
        in.SummeBMGLLStSZ += res.BMGLLStSZ;
        in.SummeBMGLLStSZAkt += res.BMGLLStSZAkt;
        in.SummeLStSZ += res.LStSZ;
        in.SummeFB67_1 += res.FB67_1;

        r.SZJahr += zeilen[1].Betrag;
        r.BruttoJahr += res.Brutto;
        r.SVDNAJahr += res.SVGesamt;
        r.LStJahr += res.LStGesamt;
        r.NettoJahr += res.Netto;
        r.FB67_1Jahr += res.FB67_1;
        r.SVDGAJahr += res.DGAUmlSZ + res.DGASVSZ + res.BV + res.DGAUmlLfd + res.DGASVLfd;
        r.DBJahr += CalcDB(res.BMGLDB, in.Monat, TRUE);
        r.DZJahr += CalcDZ(res.BMGLDZ, m_In.Bundesland, in.Monat, TRUE);
        r.KommStJahr += CalcKommSt(res.BMGLKommSt, LohnCalcIntern::LEER_KEY, in.Monat, TRUE);
        // Assigned, not added: the sixth is already a yearly figure, and December's value remains.
        r.J6Jahr = res.J6;
    }
    // Includes the special payments, unlike NettoMonat.
    r.NettoSchnittMonat = MulDivRound64(r.NettoJahr, 1, 12);
    r.UBahnStJahr = 52 * ubahnWoche;
    r.LNKJahr = r.UBahnStJahr + r.KommStJahr + r.DZJahr + r.DBJahr + r.SVDGAJahr;
    r.KostenJahr = r.LNKJahr + r.BruttoJahr;
}

void CInfoAbrechnungCalc::CalcBruttoFromNetto(LONGLONG netto)
{
    const BOOL jaehrlich = m_In.Jaehrlich != 0;
    auto rechne = [&]() {
        Calc(jaehrlich);
        return jaehrlich ? m_pRes->NettoJahr : m_pRes->NettoMonat;
    };

    // The search starts with the gross equal to the net and then adds the shortfall: if 2000.00
    // yields only 1600.00, the next trial is 2400.00.
    m_In.Brutto = netto;
    LONGLONG n = rechne();
    for (int runde = 0; n != netto && runde < MAX_RUNDEN && m_In.Brutto >= 0; ++runde) {
        m_In.Brutto += netto - n;
        n = rechne();
    }
    // The descent never goes below a gross of 0: the engine refuses a
    // negative gross, and no net is reached by one.
    LONGLONG schritt = 1000;
    // Several grosses can round to the same net, so the search steps down while the net still
    // matches. From 200037, with 200000 as the lowest match, steps of 1000 and 100 fail, 10
    // succeeds three times and 1 seven times; then the step becomes 0 and the loop ends. Shrinking
    // the step uses up a round too.
    for (int runde = 0; runde < MAX_RUNDEN && m_In.Brutto >= 0 && schritt > 0; ++runde) {
        if (m_In.Brutto < schritt) {
            schritt /= 10;
            continue;
        }
        m_In.Brutto -= schritt;
        if (rechne() != netto) {
            m_In.Brutto += schritt;
            schritt /= 10;
        }
    }
    if (m_In.Brutto < 0)
        m_In.Brutto = 0;
    if (m_In.Brutto > MAX_INFO_BETRAG)
        Fehler(TEXT_INFO_BRUTTO_BEREICH);
    // The last trial may have been a rejected step, whose figures still stand in the result, and a
    // monthly search has not filled the year.
    Calc(TRUE);
}
