// The plain records of one employee-month calculation: the input block that
// the payroll-record processing fills, the wage-type lines and family-bonus
// records hanging off it, and the result block it reads back.
//
// Money is a signed 64-bit integer in cents. Rates are 32-bit integers in
// hundredths of a percent (390 = 3.90 %). Flags are 32-bit 0/1 unless noted.
// The records hold no owned resources except the number text of a line; they
// are zeroed with one fill of zero bytes and copied member by member. The
// pointers of the input refer to arrays the caller owns; they must outlive the
// calculation, and copying an input shares them.
#pragma once

#include "calc/LohnCalcJahressummen.h"
#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <cstdint>
#include <string>

struct TLohnCalcLohnart;
struct TLohnCalcFamilienbonus;

// Side calculations copy the input by value, year totals included, and change the copy:
// BerechneATZDifferenz clears DienstnehmerKU and DienstnehmerWF there without touching the payroll
// record's input. The zero fill allows no member that owns memory, such as a string, since its
// inner state would be overwritten.
struct TLohnCalcInput : TLohnCalcJahressummen {
    // Its year chooses the rules: the partial-retirement difference starts in 2019, the short-time
    // increase in 2020 with a different reduction from 2021. Following months are stepped through
    // with a copy.
    CDateTime Monat;
    CDateTime Eintritt;
    CDateTime Austritt;
    CDateTime Entgeltanspruch;
    CDateTime Geburtsdatum;
    BYTE EintrittsmonatImJahr;
    // More than 30 days, together with a base in the second result record, make a split month. Of
    // 75 days 45 lie beyond the 30th, giving (45 + 29) / 30 = 2 following months of 30 and 15
    // days. The field briefly holds a following month's days while its positions are computed.
    WORD SVTage;
    // Divisor for the shares of a split month. If it and LStTage do not add up to SVTage,
    // BerechneFolgemonate resets it, e.g. to 75 - 20 = 55.
    WORD EntgeltanspruchTage;
    BYTE LStTage;
    BYTE MVTage;
    BYTE TETage;
    LONG AufrollungLStSZ_77_4;
    LONG AufrollungLStSZ_77_4a;
    LONG MitAufloesungsAbgabeGruppe;
    LONG AufloesungsAbgabe;
    BYTE FirmaCentausgleich;
    LONG COV19J6ErhoehungUm15Prozent;
    LONG Volljaehrig;
    LONG SVPflichtig;
    LONG LStPflichtig;
    // The value 140 switches off both bases that the employer bears alone.
    LONG Dienstverh;
    // Exchanged for Beschaeftigungsgruppe while a month before 2019 computes a following month
    // from 2019 on, then restored.
    LONG SVGruppe;
    LONG DienstnehmerSVGruppe;
    // Must not be 0 when a split month runs from before 2019 into 2019; the calculation is refused
    // otherwise.
    LONG Beschaeftigungsgruppe;
    LONG SZAnspruch;
    BYTE Angestellter;
    LONG SVBonus;
    LONG DienstnehmerPauschalierteDGA;
    LONG GfgKurzVereinbart;
    LONG MVPflichtig;
    LONG PVRueckverrechnung;
    LONG PVEntfallDNA;
    LONG AVEntfall;
    BYTE Lehrling;
    LONG DienstnehmerKU;
    LONG DienstnehmerWF;
    LONG DienstnehmerLK;
    LONG DienstnehmerSW;
    LONG DienstnehmerIE;
    LONG DienstnehmerNB;
    LONG DienstnehmerAKU;
    LONG DienstnehmerWFF;
    LONG AKUPflichtig;
    LONG MitArbeitsUeberlassungGruppe;
    LONG GeringfMonatlich;
    LONG GeringfMVMonatlich;
    LONG AeltereDNCode;
    LONG LStTyp;
    LONG Pendlerpauschale;
    LONG PendlerpauschaleAnteil;
    LONGLONG Freibetrag;
    WORD PendlerEuroKm;
    BYTE Absetzbetrag;
    BYTE AnzahlKinder;
    LONG DB;
    // A choice, not a flag: 1 adds the whole partial-retirement amount to BMGLDZ, 2 adds 20 % of
    // it (10000 gives 2000), other values add nothing.
    BYTE DZ;
    LONG KommSt;
    LONG UBahnSt;
    LONG LandarbeiterFreibetrag;
    LONG MitGewerkschaft;
    LONG GewerkschaftGWB;
    LONGLONG MaxGWB;
    LONGLONG GWBFixBetrag;
    LONG DienstnehmerBRU;
    LONG BetriebBRU;
    LONGLONG MaxBRU;
    LONGLONG BRUFixBetrag;
    LONGLONG Monatsentgelt;
    LONGLONG Stundenentgelt;
    LONGLONG UeStTeiler;
    LONGLONG AKUMinimum;
    LONGLONG AKUMaximum;
    LONG AKUProzent;
    LONGLONG WFFMinimum;
    LONGLONG WFFMaximum;
    LONG WFFProzent;
    LONGLONG VDBMGLJ6;
    LONGLONG VDBruttoSVSZ;
    LONGLONG VDBruttoLStSZ;
    LONGLONG VDJahressechstel;
    LONGLONG VD67_1Frei;
    LONG Bundesland;
    LONG Neugruendung;
    BYTE NeuFoeGBefreiung;
    LONGLONG SchnittMonatsentgelt;
    LONGLONG SchnittMonatsentgeltPflichtig;
    BYTE Dienstjahre;
    LONGLONG Abfertigung67_3;
    LONGLONG Abfertigung67_6;
    LONGLONG SummeLfd12;
    LONG Abfertigung67_6_Sozialplan;
    LONG MVAnwartschaft;
    LONG MitSV_LSt67_8c;
    LONGLONG SV_LSt67_8c;
    LONGLONG J6Korrektur;
    LONGLONG GepfaendeterBetrag;
    LONGLONG PfaendungFreibetrag;
    LONGLONG PfaendungFreibetragUHF;
    LONGLONG UnpfaendbarerBetrag;
    LONGLONG NachzahlungPfaendbar;
    LONG PfaendungFreibetragAutom;
    LONG PfaendungAbrechnungMonate;
    LONG AnzahlUnterhaltspflichtige;
    LONGLONG Kostenersatz;
    LONGLONG SpesenLfd;
    LONGLONG AufrKSG;
    LONGLONG AufrECardGebuehr;
    LONGLONG AufrGWB;
    LONGLONG AufrBRU;
    LONGLONG AufrAKU;
    LONGLONG AufrWFF;
    LONGLONG AufrSVLfd;
    LONGLONG AufrSVSZ;
    LONGLONG AufrLStLfd;
    LONGLONG AufrLStSZ;
    LONGLONG AufrLStFest;
    LONGLONG AufrBMGLLStLfd;
    BYTE AbrMarkiert;
    WORD TageLSt26_9_OhnePauschale;
    // A copied input points at the same lines, so a write through the copy changes the original's
    // lines too.
    TLohnCalcLohnart* Lohnarten;
    LONG AnzahlLohnarten;
    LONG AnzahlFamilienbonus;
    LONG* FamilienbonusBetrag;
    TLohnCalcFamilienbonus* Familienbonus;
    LONG AnzahlZuschussKB;

    // Every byte zero: the five dates are therefore zero, not empty; callers
    // fill every date the calculation reads.
    TLohnCalcInput();
    TLohnCalcInput(const TLohnCalcInput&) = default;
    TLohnCalcInput& operator=(const TLohnCalcInput&) = default;
};

// Wage-tax kinds of a line (field LSt).
enum ELohnCalcLStArt : BYTE {
    // The values serve as indexes into g_LohnCalcLStArten, and LST_LAUFEND also into the engine's
    // m_LSt. They must stay free of gaps, and a new kind goes before LST_ANZAHL, which grows with
    // it.
    LST_KEINE = 0,
    LST_LAUFEND = 1,
    LST_67_1 = 2,
    LST_67_3 = 3,
    LST_67_6 = 4,
    LST_67_7 = 5,
    LST_67_8A = 6,
    LST_67_8B = 7,
    LST_67_8C = 8,
    LST_68_1 = 9,
    LST_68_2_GRUNDLOHN = 10,
    LST_68_2_ZUSCHLAG = 11,
    LST_68_2_PAUSCHALE = 12,
    LST_68_6 = 13,
    LST_3 = 14,
    LST_3_1_11A = 15,
    LST_3_1_13B = 16,
    LST_3_1_15_MONATLICH = 17,
    LST_3_1_15_JAEHRLICH = 18,
    LST_3_1_15_BEZUGSUMWANDLUNG = 19,
    LST_3_1_15B = 20,
    LST_3_1_15C = 21,
    LST_3_1_16D_CARSHARING = 22,
    LST_3_1_16D_GUTSCHEINE = 23,
    LST_3_1_21 = 24,
    LST_3_1_35 = 25,
    LST_4_1_2 = 26,
    LST_4_1_3 = 27,
    LST_15_2_1 = 28,
    LST_15_2_2_00 = 29,
    LST_15_2_2_15 = 30,
    LST_15_2_2_20 = 31,
    LST_15_2_2_SCHN = 32,
    LST_15_2_SONSTIGE = 33,
    LST_16_2 = 34,
    LST_16_1_3 = 35,
    LST_16_1_4 = 36,
    LST_26_4 = 37,
    LST_26_5B = 38,
    LST_26_7 = 39,
    LST_26_9 = 40,
    LST_26_SONST = 41,
    LST_124B_408 = 42,
    LST_ANZAHL = 43
};

// Social-insurance kinds of a line (field SV).
enum ELohnCalcSVArt : BYTE {
    SV_KEINE = 0,
    SV_LAUFEND = 1,
    SV_SONDERZAHLUNG = 2,
    SV_UNBEZAHLTER_URLAUB = 3,
    SV_TEILENTGELT = 4,
    SV_ATZ_DNA_LFD = 5,
    SV_ATZ_DNA_SZ = 6,
    SV_ATZ_DIFF_LFD = 7,
    SV_ATZ_DIFF_SZ = 8,
    SV_COV19_KA = 9,
    SV_ANZAHL = 10
};

// Owns memory through Nr, so a line must be copied as an object; copying its bytes would leave two
// strings holding the same buffer.
struct TLohnCalcLohnart {
    LONG LohnartNr;
    std::string Nr;
    LONG Abzug;
    BYTE SV;
    BYTE MV;
    BYTE LSt;
    LONG ZeitraumMonat;
    LONG Grundlohnart;
    LONG Brutto;
    LONG DB;
    LONG DZ;
    LONG KommSt;
    LONG J6;
    LONG Schnitt;
    LONG GWB;
    LONG BRU;
    LONG AKU;
    LONG UEL;
    LONG UELFM;
    LONG Sachbezug;
    LONG COV19KeineBasis;
    LONG COV19InnerhalbBruttoGarantie;
    LONG Menge;
    LONGLONG Satz;
    LONGLONG Betrag;
    LONG Aufrollung;
    BYTE Pfaendung;
    LONG Abrechnungprioritaet;

    TLohnCalcLohnart();
};

struct TLohnCalcFamilienbonus {
    LONG FamilienbonusNr;
    LONG AngehoerigerNr;
    CDateTime Geburtsdatum;
    CDateTime AenderungAb;
    CDateTime AenderungBis;
    BYTE Bonustyp;
    LONG Wohnsitzstaat;
    LONG FamilienbeihilfeBezieher;
    LONG Unterhaltspflicht;
    LONG ZuschussKB;

    TLohnCalcFamilienbonus();
};

// One accounting position of the monthly contribution-basis report.
struct TLohnCalcPosition {
    // A base of 0 marks an empty position: Vermindert then subtracts nothing and returns the other
    // position unchanged.
    LONGLONG Basis;
    LONG Satz;
    // Rounded before one position is subtracted from another, so it may differ from Basis times
    // Satz: on 100 cents, 10.40 % gives 10 and 2.60 % gives 3, hence 7, while 7.80 % would give 8.
    LONGLONG Betrag;
    LONG Teiler;
    // Copied as a bare pointer, so the text must outlive every record that holds it.
    const char* Code;
};

// Number of accounting positions; they are numbered 1..105 and stored from
// index 0.
inline constexpr int LOHNCALC_POSITIONEN = 105;

// Following months are cleared with memset, so no member may own memory or need a constructor. An
// amount that is to be shared out by days in a split month must also be listed in
// g_GeteilteFelder, which takes LONGLONG members; otherwise it stays whole with the month.
struct TLohnCalcResult {
    LONG ZeitraumMonat;
    LONGLONG KSG;
    LONGLONG KSGBar;
    LONGLONG ECardGebuehr;
    LONG AufloesungsAbgabeGruppe;
    LONGLONG AufloesungsAbgabeBetrag;
    LONGLONG GWB;
    LONGLONG BRU;
    LONGLONG AKU;
    LONGLONG WFF;
    LONGLONG BMGLAKU;
    LONGLONG Brutto;
    LONGLONG BruttoOrg;
    // Includes the special bases: the pay actually earned in short-time work is this less
    // BMGLCOV19KA, e.g. 200000 - 40000 = 160000.
    LONGLONG BMGLSVLfd;
    LONGLONG SVLfd;
    LONGLONG BMGLSVSZ;
    LONGLONG SVSZ;
    LONGLONG FreiSV;
    LONGLONG SVGesamt;
    // A following month receives its share of this and of BMGLSVSZBrutto, but AddiereFolgemonate
    // leaves both out.
    LONGLONG BMGLSVLfdBrutto;
    LONGLONG BMGLSVSZBrutto;
    // In a following month this is the share of SVGesamt less reductions, plus that month's own
    // reductions: with 60000, 6000 and 30 of 60 days the share is 27000, and 3000 of its own make
    // 30000.
    LONGLONG EinbehalteneSV;
    LONGLONG Beitrag950;
    LONGLONG DNAATZLfd;
    LONGLONG DNAATZSZ;
    LONGLONG BMGLATZLfd;
    LONGLONG BMGLATZSZ;
    // Any value other than 0 starts the short-time calculation, whereas a partial-retirement base
    // has to be above 0.
    LONGLONG BMGLCOV19KA;
    LONGLONG BMGLLStLfd;
    LONGLONG LStLfd;
    LONGLONG BMGLLStSZ;
    LONGLONG LStSZ;
    LONGLONG BMGLLStFest;
    LONGLONG LStFest;
    LONGLONG FreiLSt;
    LONGLONG LStGesamt;
    LONGLONG SonstAbzuege;
    LONGLONG Centausgleich;
    LONGLONG Netto;
    LONGLONG NettoOrg;
    LONGLONG FB67_1;
    LONGLONG FB68_1;
    LONGLONG FB68_1Ueber;
    LONGLONG ZS3_1_15;
    LONGLONG MARabatt3_1_21;
    LONGLONG ZS3_1_11A;
    LONG Ueberstunden;
    LONGLONG FB68_2;
    LONGLONG J6Normal;
    LONGLONG J6Erhoeht;
    LONGLONG J6;
    LONGLONG J6Rest;
    LONGLONG J6Frei;
    LONGLONG J6Ueber;
    LONGLONG BGLSVSZ;
    LONGLONG J6KontrolleNormal;
    LONGLONG J6KontrolleErhoeht;
    LONGLONG J6Kontrolle;
    LONGLONG J6KontrolleRest;
    LONGLONG J6KorrekturNeu[13];
    LONG J6KorrekturGeaendert;
    LONGLONG DGASVLfd;
    LONGLONG DNASVLfd;
    LONGLONG DGASVSZ;
    LONGLONG DNASVSZ;
    // Reductions of the special accounting groups: slot 0 unemployment
    // insurance, 1 group 930, 2 flat-rate charge of marginal employment,
    // 3 and 4 pension-insurance reduction (employee share, share of total).
    LONGLONG AVMinderungLfd[5];
    // Splitting a month moves all five slots, but the withheld contributions count slots 0 and 3
    // alone.
    LONGLONG AVMinderungSZ[5];
    LONG AVMinderungGruppeLfd[5];
    LONG AVMinderungGruppeSZ[5];
    LONGLONG SV_BruttoLSt67_3_8;
    LONGLONG DGAUmlLfd;
    LONGLONG DNAUmlLfd;
    LONGLONG DGAUmlSZ;
    LONGLONG DNAUmlSZ;
    LONGLONG DGASV;
    LONGLONG BMGLKU;
    LONGLONG BMGLWF;
    LONGLONG BMGLLK;
    LONGLONG BMGLLKSZ;
    LONGLONG BMGLSW;
    LONGLONG BMGLIE;
    LONGLONG BMGLNB;
    LONGLONG KU;
    LONGLONG WF;
    LONGLONG WFW;
    LONGLONG LK;
    LONGLONG LKSZ;
    LONGLONG SW;
    LONGLONG IE;
    LONGLONG NB;
    LONGLONG BMGLBVLfd;
    LONGLONG BMGLBVSZ;
    LONGLONG BV;
    LONGLONG BMGLUnbUrlaub;
    LONGLONG BMGLUnbUrlaubBrutto;
    LONGLONG BMGLTeilentgelt;
    LONGLONG BruttoGesamt;
    LONGLONG BruttoLStSZ;
    LONGLONG BruttoLStSZUnterJ6;
    LONGLONG BMGLLStSZAkt;
    LONGLONG BMGLJ6;
    LONGLONG BMGLJ6UEL;
    LONGLONG J6Basis;
    LONGLONG J6BasisErhoeht;
    LONGLONG BMGLDB;
    LONGLONG BMGLDZ;
    LONGLONG BMGLKommSt;
    LONGLONG BMGLSchnitt;
    // In a side calculation this takes the month's income without the special basis: 50000 here,
    // 200000 in BMGLSVLfd and an increase of 40000 leave 210000.
    LONGLONG MonatBMGLSVLfd;
    LONGLONG MonatBMGLSVSZ;
    LONG MitUEL;
    // Position n lies at index n - 1, so callers of Pos must pass 1 to 105.
    TLohnCalcPosition Positionen[LOHNCALC_POSITIONEN];
    LONGLONG BMGLSZTarifLfd;
    LONGLONG BMGLLSt26_4;
    LONGLONG BMGLLSt26_5b;
    LONGLONG BMGLLSt26_7;
    LONGLONG BMGLLSt26_9;
    LONGLONG BMGLLSt124bZ408;
    LONGLONG BMGLLSt3_1_35;
    LONGLONG SVLfdSZLSt124bZ408;
    LONGLONG BMGLLSt26_Sonst;
    LONGLONG BMGLLSt3_1_13b;
    LONGLONG BMGLLSt3_1_15b;
    LONGLONG BMGLLSt3_1_15c;
    LONGLONG BMGLLSt3_1_16d;
    LONGLONG BMGLLSt3_1_17b;
    LONGLONG BMGLLSt3_1_21Unter20;
    LONGLONG BMGLLSt4_1_2;
    LONGLONG BMGLLSt4_1_3;
    LONGLONG BMGLLSt15_2_1;
    LONGLONG BMGLLSt15_2_2_00;
    LONGLONG BMGLLSt15_2_2_15;
    LONGLONG BMGLLSt15_2_2_20;
    LONGLONG BMGLLSt15_2_2_Schn;
    LONGLONG BMGLLSt15;
    LONGLONG FB68_6;
    LONGLONG BMGLLStFreiZukunftssicherung;
    LONGLONG BMGLLStFreiSonst;
    LONGLONG ApothekerKU;
    LONGLONG MitgliedsbeitragApotheker;
    LONGLONG PendlerpauschaleAliquot;
    LONGLONG FreibetragAliquot;
    LONGLONG LandarbeiterFreibetragAliquot;
    LONGLONG PendlerEuro;
    LONGLONG BruttoLSt67_8Frei;
    LONGLONG BruttoLSt69;
    LONGLONG SV_BruttoLSt69;
    LONGLONG LSt_BruttoLSt69;
    LONG TageLSt26_9;
    BYTE Abbruchcode;
    // A group cannot be divided by days, so a following month takes it whole while the amounts
    // beside it are shared out.
    LONG NeugruendungSVGruppe1;
    LONGLONG NeugruendungBMGLSVLfd1;
    LONGLONG NeugruendungBMGLSVSZ1;
    LONGLONG NeugruendungSVLfd1;
    LONGLONG NeugruendungSVSZ1;
    LONG NeugruendungSVGruppe2;
    LONGLONG NeugruendungBMGLSVLfd2;
    LONGLONG NeugruendungBMGLSVSZ2;
    LONGLONG NeugruendungSVLfd2;
    LONGLONG NeugruendungSVSZ2;
    LONG ArbeitsUeberlassungGruppe;
    LONGLONG ArbeitsUeberlassungBetrag;
    LONG FB68Geteilt;
    LONG MehrereAbrechnungenImMonat;
    LONG Mehrtaegig2016;
    LONG Mehrtaegig2017;
    LONG AufloesungsAbgabeOffen;
    LONGLONG GepfaendeterBetrag;
    LONGLONG PfaendungFreibetrag;
    LONGLONG PfaendungFreibetragUHF;
    LONGLONG UnpfaendbarerBetrag;
    LONGLONG PfaendungVorschuss;
    LONGLONG NachzahlungPfaendbar;
    LONGLONG Kostenersatz;
    LONGLONG SpesenLfd;
    LONGLONG FamilienbonusPlus;
    LONG WochenUBahnSt;
};

// Reason codes of a refused calculation (Abbruchcode).
enum ELohnCalcAbbruch : BYTE {
    // Matches a cleared result, which therefore counts as not refused until a code is set. The
    // numbers have gaps at 7, 11 and 14, so each value is written out.
    ABBRUCH_KEIN = 0,
    ABBRUCH_ALLGEMEIN = 1,
    ABBRUCH_SCHNITT_67_3 = 2,
    ABBRUCH_SCHNITT_PFLICHTIG_67_3 = 3,
    ABBRUCH_67_6 = 4,
    ABBRUCH_STEUERART = 5,
    ABBRUCH_DIENSTVERH = 6,
    ABBRUCH_NEUGRUENDUNG = 8,
    ABBRUCH_NACHZAHLUNG = 9,
    ABBRUCH_TEILENTGELT = 10,
    ABBRUCH_MONATSENTGELT = 12,
    ABBRUCH_UESTTEILER = 13,
    ABBRUCH_LEHRLING = 15
};

// Texts of the wage-tax kinds of a line, as the wage-type dialog shows them;
// indexed by the kind 0..42.
struct TLohnCalcCodeText {
    BYTE Code;
    const char* Text;
};
// A definition with too few entries would still compile and leave the last texts null, so a new
// kind needs its entry here too.
extern const TLohnCalcCodeText g_LohnCalcLStArten[LST_ANZAHL];
