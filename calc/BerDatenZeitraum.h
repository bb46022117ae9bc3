// The layout of the built-in statutory period records and of every sub-table
// they point to.
//
// Units: every amount is an integer in hundredths of the currency unit of the
// period (schilling up to the records of 2001, euro from 2002-01-01), so
// 40800.00 is stored as 4080000. Every rate is an integer in hundredths of a
// percent (450 = 4.50 %, 10000 = 100 %). These are the units of the statutory
// tables; a caller that keeps money in finer units scales the amounts itself.
//
// A period record holds from its valid-from month until the next record
// begins; the last one stays in force without an end. Records share their
// sub-tables: a sub-table is given once, from the first record for which its
// values hold.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// Valid-from month of a record or of a row of a sub-table.
struct TBerDatenMonat {
    std::int16_t Jahr;
    std::uint16_t Monat;

    constexpr int Index() const { return Jahr * 12 + (Monat - 1); }
    friend constexpr bool operator==(TBerDatenMonat a, TBerDatenMonat b) = default;
};

// Employment kind. The key is a bit set for the standard kinds (0 fully
// insured, 0x80 marginal, 0x40 free service contract, 0x20 casual, the
// combinations 0xA0 and 0xC0, and 140 temporary staff) and a single value for
// the special kinds 7, 8, 10 and 11.
struct TDienstverhaeltnisart {
    std::int32_t Key;
    const char* LangText;
    const char* KurzText;
    std::int32_t Anzeigen;  // shown in the filtered employment-kind list
    std::int32_t Art;       // kind code, 1 or 2
    std::int32_t Seit2016;
    std::int32_t Flag3;
    std::int32_t Geringfuegig;
    std::int32_t Flag5;
    std::int32_t Flag6;
    std::span<const std::int32_t> Gruppen;  // allowed contribution-group keys, in list order
};

// Field numbers of the yes/no fields of a contribution group, as a bit set:
// bit n stands for field n (11 salaried ... 20 derived, 24 to 26 the
// exemption flags).
constexpr std::uint32_t BG(int field)
{
    return 1u << field;
}

// Contribution group. Up to 2018 the key is a small number and the text the
// code ("A1"); from 2019 the text is code, " - " and short text ("B001 - Arb.").
struct TBeitragsgruppe {
    std::int32_t Key;
    const char* Text;
    std::int32_t KVGesamt;
    std::int32_t KVDN;
    std::int32_t UV;
    std::int32_t PVGesamt;
    std::int32_t PVDN;
    std::int32_t AVGesamt;
    std::int32_t AVDN;
    std::uint32_t Felder;                                   // BG(10) ... BG(20) that are 1
    std::int32_t Typ;                                       // 0 before 2019; 2, 5, 22 or 99 from 2019
    std::uint32_t Befreiungen;                              // BG(24) ... BG(26) that are 1
    std::array<std::array<std::int32_t, 2>, 5> Zuschlaege;  // allowed supplement pairs, {0, 0} unused

    constexpr bool Feld(int field) const { return ((Felder | Befreiungen) >> field) & 1u; }
    constexpr bool IsAlternativAnteil() const { return Feld(10); }
    constexpr bool IsAngestellter() const { return Feld(11); }
    constexpr bool IsLehrling() const { return Feld(12); }
    constexpr bool IsKategorie(int category) const { return Feld(12 + category); }  // 1..4
    constexpr bool IsBonus() const { return Feld(17); }
    constexpr bool IsVerwendbar() const { return Feld(18); }
    constexpr bool IsBefreiung() const { return Feld(19); }
    constexpr bool IsAbgeleitet() const { return Feld(20); }
};

// Additional contribution collected with social insurance.
struct TZusatzbeitrag {
    const char* Name;   // "KU", "WF", "LK", "SW", "IE", "NB", from 2026-01 "WFW"
    std::int32_t Wert;  // 1 in every entry
    std::int32_t Gesamt;
    std::int32_t DN;
};

struct TLStTyp {
    std::int32_t Key;
    const char* LangText;
    const char* KurzText;
};

// Commuter-allowance step: step 0 no allowance, 1-3 small, 4-7 large.
struct TPendlerpauschale {
    const char* Text;
    std::int64_t Betrag;  // per month
    std::int32_t KmVon;
    std::int32_t KmBis;      // 0 = open
    std::int64_t EuroProKm;  // per km and year (commuter euro), 0 before 2011
};

struct TPendlerAnteil {
    const char* Text;
    std::int32_t Zaehler;
    std::int32_t Nenner;
    std::int32_t MindestTage;
};

struct TSVGrenzen {
    std::int64_t HBGLMonat;   // maximum contribution base per month
    std::int64_t HBGLSZJahr;  // of special payments per year
    std::int64_t GeringfuegigMonat;
    std::int64_t GeringfuegigTag;
    std::int64_t Krankenscheingebuehr;
    std::int64_t ServiceEntgelt;  // e-card fee
    std::int32_t BVRate;
    std::int32_t Rate8;
    std::int64_t AVMinderung1;
    std::int64_t AVMinderung2;
    std::int64_t AVMinderung3;
    std::int64_t Aufloesungsabgabe;
    std::int64_t AVMinderungLehrling1;
    std::int64_t AVMinderungLehrling2;
};

// A yearly income limit with its correction amount (tax credits up to 2004).
struct TLStGrenzeBetrag {
    std::int64_t Grenze;
    std::int64_t Betrag;
};

// Wage-tax parameters; field numbers in the comments.
struct TLStParameter {
    std::int64_t SZSatz;                       // 1 fixed rate of special payments (rate)
    std::int64_t SZFreibetrag;                 // 2
    std::int64_t SZFreigrenze;                 // 3
    std::int64_t Aufrollung77Prozent;          // 4 percent
    std::int64_t Aufrollung77Basis;            // 5
    std::int64_t ZuschlaegeFreibetrag;         // 6 per month
    std::int64_t UeberstundenAnzahl;           // 7 hundredths of an hour
    std::int64_t UeberstundenFreibetrag;       // 8
    std::int64_t Freibetrag686;                // 9
    std::int64_t Zukunftsvorsorge;             // 10 § 3/1 Z15 per year
    std::int64_t AVABOhneKind;                 // 11
    std::int64_t AVABEinKind;                  // 12
    std::int64_t AVABZweitesKind;              // 13
    std::int64_t AVABWeiteresKind;             // 14
    std::int64_t SonderausgabenPauschale;      // 15
    std::int64_t WerbungskostenPauschale;      // 16
    std::int64_t LandarbeiterFreibetrag;       // 17
    std::int64_t Verkehrsabsetzbetrag;         // 18
    std::int64_t Arbeitnehmerabsetzbetrag;     // 19
    std::int64_t Pensionistenabsetzbetrag;     // 20
    std::int64_t Absetzbetrag;                 // 21
    std::span<const TLStGrenzeBetrag> Liste1;  // 22-23
    std::span<const TLStGrenzeBetrag> Liste2;  // 24-25
    std::int64_t AbsetzbetragRunden;           // 26 flag
    std::int64_t PensionistEinschleifVon;      // 27
    std::int64_t PensionistEinschleifBis;      // 28
    std::int64_t TarifBetrag;                  // 29
    std::int64_t FesterSatz20;                 // 30 rate
    std::int64_t FesterSatz2;                  // 31 rate
    std::int64_t VoruebergehendTag;            // 32
    std::int64_t VoruebergehendWoche;          // 33
    std::int64_t SZStufen;                     // 34 flag
    std::int64_t SZStufe1Breite;               // 35
    std::int64_t SZStufe1Satz;                 // 36 rate
    std::int64_t SZStufe2Breite;               // 37
    std::int64_t SZStufe2Satz;                 // 38 rate
    std::int64_t SZStufe3Breite;               // 39
    std::int64_t Mitarbeiterrabatt;            // 40 § 3/1 Z21 per year
    std::int64_t Familienbonus;                // 41 per child and month
    std::int64_t Familienbonus18;              // 42 per child over 18 and month
    std::int64_t Par26Z9Jahr;                  // 43
    std::int64_t Par26Z9Tage;                  // 44 days
    std::int64_t Par124bZ408;                  // 45
    std::int64_t Par3Z35;                      // 46
    std::int64_t Kinderbetreuung;              // 47 per child and year
};

// Wage-tax bracket. From 2005 the tax of a yearly income E in the bracket is
// (E - Von) x Zaehler / Nenner + Steuer; up to 2004 Satz is the marginal rate.
struct TLStTarifstufe {
    std::int64_t Von;
    std::int32_t Satz;
    std::int64_t Zaehler;
    std::int64_t Nenner;
    std::int64_t Steuer;
};

struct TAbgabensaetze {
    std::int32_t DB;
    std::array<std::int32_t, 9> DZ;  // by federal-state code 0..8 (8 = Vienna)
    std::int32_t KommSt;
    std::int64_t UBahnWoche;
    std::int64_t DBFreibetragGrenze;
    std::int64_t DBFreibetrag;
    std::int32_t DBReduziert;
};

struct TAltersgrenzen {
    std::array<std::uint8_t, 8> Bytes;  // step, men, women, months, men and women beyond 50 in months, 0, 0
};

struct TAbfertigungsstufe {
    std::uint8_t Jahre;
    std::uint8_t Monatsentgelte;
};

// Garnishment amounts, in this order: base, raised base, maintenance per
// dependant, maximum calculation base, rounding steps, rounding steps of the
// second kind (each per month, week and day), then two further amounts.
struct TPfaendungsbetraege {
    std::array<std::int64_t, 20> Betrag;
};

struct TFamilienbonusFaktor {
    std::int32_t Staat;   // key of the country list
    std::int32_t Faktor;  // thousandths
};

// One built-in period record.
struct TBerDatenZeitraum {
    TBerDatenMonat GueltigAb;
    std::span<const TDienstverhaeltnisart> Dienstverhaeltnisarten;
    std::span<const TBeitragsgruppe> Beitragsgruppen;
    std::span<const TZusatzbeitrag> Zusatzbeitraege;
    std::span<const TLStTyp> LStTypen;
    std::span<const TPendlerpauschale> Pendlerpauschalen;
    const TSVGrenzen* SVGrenzen;
    const TLStParameter* LStParameter;
    std::span<const TLStTarifstufe> LStTarifstufen;
    const TAbgabensaetze* Abgabensaetze;
    const TAltersgrenzen* Altersgrenzen;
    std::span<const TAbfertigungsstufe> Abfertigungsstufen;
    const TPfaendungsbetraege* Pfaendungsbetraege;
    std::span<const TPendlerAnteil> PendlerAnteile;
    std::span<const TFamilienbonusFaktor> FamilienbonusFaktoren;
};

// The 51 records in ascending order of their valid-from month.
std::span<const TBerDatenZeitraum> GetBerDatenZeitraeume();
