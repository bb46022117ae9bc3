// Empty markers of the input block and the few texts built from parts.
#include "calc/LohnCalcIntern.h"

#include "calc/LohnCalcPeriode.h"

namespace LohnCalcIntern {

// JahrMonat supplies yyyymm, so 15 March 2024 becomes 202403 * 100 + 15 = 20240315, and later days
// compare as larger numbers.
int JahrMonatTag(const CDateTime& d)
{
    return LohnCalcPeriode::JahrMonat(d) * 100 + LohnCalcPeriode::Tag(d);
}

namespace {

// Serves LONG and BYTE flags alike by widening to LONG for Gesetzt. A set flag keeps its value,
// which need not be 1.
template <class T>
void Flag(T& v)
{
    if (!Gesetzt(static_cast<LONG>(v)))
        v = 0;
}

// A byte code whose empty marker (255) means "none".
void Code(BYTE& v)
{
    if (v == LEER_BYTE)
        v = 0;
}

void Betrag(LONGLONG& v)
{
    v = Geld(v);
}

}  // namespace

// Changes the input in place. Plain comparisons with 0, such as the test of SchnittMonatsentgelt
// in CalcAbfertigung67_3, then catch a missing amount as well as a zero one.
void NormalisiereEingabe(TLohnCalcInput& in)
{
    // The fields are listed by hand, so a new flag of the input keeps its empty marker until it is
    // added here.
    for (LONG* f : {&in.AufrollungLStSZ_77_4,
                    &in.AufrollungLStSZ_77_4a,
                    &in.MitAufloesungsAbgabeGruppe,
                    &in.AufloesungsAbgabe,
                    &in.COV19J6ErhoehungUm15Prozent,
                    &in.Volljaehrig,
                    &in.SVPflichtig,
                    &in.LStPflichtig,
                    &in.SZAnspruch,
                    &in.SVBonus,
                    &in.DienstnehmerPauschalierteDGA,
                    &in.GfgKurzVereinbart,
                    &in.MVPflichtig,
                    &in.PVRueckverrechnung,
                    &in.PVEntfallDNA,
                    &in.AVEntfall,
                    &in.DienstnehmerKU,
                    &in.DienstnehmerWF,
                    &in.DienstnehmerLK,
                    &in.DienstnehmerSW,
                    &in.DienstnehmerIE,
                    &in.DienstnehmerNB,
                    &in.DienstnehmerAKU,
                    &in.DienstnehmerWFF,
                    &in.AKUPflichtig,
                    &in.MitArbeitsUeberlassungGruppe,
                    &in.GeringfMonatlich,
                    &in.GeringfMVMonatlich,
                    &in.DB,
                    &in.KommSt,
                    &in.UBahnSt,
                    &in.LandarbeiterFreibetrag,
                    &in.MitGewerkschaft,
                    &in.Neugruendung,
                    &in.Abfertigung67_6_Sozialplan,
                    &in.MVAnwartschaft,
                    &in.MitSV_LSt67_8c,
                    &in.KeineAufrollung,
                    &in.MitJ6Korrektur,
                    &in.PfaendungFreibetragAutom})
        Flag(*f);
    // The byte flags need a loop of their own because an initializer list holds pointers of one
    // type only.
    for (BYTE* b : {&in.Angestellter, &in.NeuFoeGBefreiung, &in.AbrMarkiert})
        Flag(*b);
    for (BYTE* b : {&in.EintrittsmonatImJahr, &in.LStTage, &in.MVTage, &in.TETage, &in.FirmaCentausgleich, &in.Lehrling,
                    &in.Absetzbetrag, &in.AnzahlKinder, &in.DZ, &in.Dienstjahre})
        Code(*b);
    // Compared with the key marker alone. Flag would also clear a genuine key of 255, since
    // Gesetzt treats that value as empty.
    for (LONG* k : {&in.Pendlerpauschale, &in.PendlerpauschaleAnteil, &in.AeltereDNCode, &in.Bundesland,
                    &in.GewerkschaftGWB, &in.DienstnehmerBRU, &in.BetriebBRU, &in.AKUProzent, &in.WFFProzent})
        if (*k == LEER_KEY)
            *k = 0;
    // Here an empty amount means 0. The limits and fixed amounts in the last loop are kept apart
    // because for them 0 is a real value and -1 stands for none.
    for (LONGLONG* m :
         {&in.Freibetrag, &in.Monatsentgelt, &in.Stundenentgelt, &in.UeStTeiler, &in.VDBMGLJ6, &in.VDBruttoSVSZ,
          &in.VDBruttoLStSZ, &in.VDJahressechstel, &in.VD67_1Frei, &in.SchnittMonatsentgelt,
          &in.SchnittMonatsentgeltPflichtig, &in.Abfertigung67_3, &in.Abfertigung67_6, &in.SummeLfd12, &in.SV_LSt67_8c,
          &in.GepfaendeterBetrag, &in.Kostenersatz, &in.SpesenLfd, &in.J6Korrektur})
        Betrag(*m);
    // A missing maximum or fixed amount of the union fee and the works-council
    // levy means none.
    for (LONGLONG* m : {&in.MaxGWB, &in.GWBFixBetrag, &in.MaxBRU, &in.BRUFixBetrag})
        if (*m == LEER_GELD)
            *m = -1;
}

// The ziffer goes in between the two fixed parts and must not be null. Starting from a std::string
// is what makes the + join the parts, as two plain character pointers cannot be added.
std::string TextZukunft(const char* ziffer)
{
    return std::string("Eine Lohnart mit LSt lt. EStG § 3 Abs. 1 ") + ziffer +
           " wird erst von einer zukünftigen Programmversion unterstützt!";
}

}  // namespace LohnCalcIntern
