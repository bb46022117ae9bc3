// The built-in statutory tables, each in its own file. A sub-table that changes
// over time is a list of generations: each row holds from its month until the
// next row's month. The period records (BerDatenZeitraeume.cpp) take for every
// sub-table the generation in force at their own valid-from month.
#pragma once

#include "calc/BerDatenZeitraum.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <span>

template <class T>
struct TAb {
    TBerDatenMonat Ab;
    T Werte;
};

// One field of the wage-tax parameters with the months of its changes; unused
// change slots have year 0.
struct TLStParameterAenderung {
    TBerDatenMonat Ab;
    std::int64_t Wert;
};
struct TLStParameterFeld {
    int Feld;
    std::int64_t TLStParameter::*Member;
    std::array<TLStParameterAenderung, 8> Aenderungen;
};

extern const TBerDatenMonat g_BerDatenGueltigAb[];
extern const std::size_t g_BerDatenGueltigAbCount;

extern const TAb<TSVGrenzen> g_SVGrenzen[];
extern const std::size_t g_SVGrenzenCount;
extern const TAb<std::span<const TZusatzbeitrag>> g_Zusatzbeitraege[];
extern const std::size_t g_ZusatzbeitraegeCount;
extern const TAb<TAbgabensaetze> g_Abgabensaetze[];
extern const std::size_t g_AbgabensaetzeCount;
extern const TAb<TPfaendungsbetraege> g_Pfaendungsbetraege[];
extern const std::size_t g_PfaendungsbetraegeCount;
extern const TLStParameterFeld g_LStParameterFelder[];
extern const std::size_t g_LStParameterFelderCount;
extern const TAb<std::span<const TLStGrenzeBetrag>> g_LStAbsetzbetragListen[];
extern const std::size_t g_LStAbsetzbetragListenCount;
extern const TAb<std::span<const TLStTarifstufe>> g_LStTarife[];
extern const std::size_t g_LStTarifeCount;
extern const TLStTyp g_LStTypen[];
extern const std::size_t g_LStTypenCount;
extern const TAb<std::span<const TPendlerpauschale>> g_Pendlerpauschalen[];
extern const std::size_t g_PendlerpauschalenCount;
extern const TAb<std::span<const TPendlerAnteil>> g_PendlerAnteile[];
extern const std::size_t g_PendlerAnteileCount;
extern const TAb<TAltersgrenzen> g_Altersgrenzen[];
extern const std::size_t g_AltersgrenzenCount;
extern const TAbfertigungsstufe g_Abfertigungsstufen[];
extern const std::size_t g_AbfertigungsstufenCount;
extern const TAb<std::span<const TFamilienbonusFaktor>> g_FamilienbonusFaktoren[];
extern const std::size_t g_FamilienbonusFaktorenCount;
extern const TDienstverhaeltnisart g_Dienstverhaeltnisarten[];
extern const std::size_t g_DienstverhaeltnisartenCount;

// The built-in group tables; the bound is the number of entries of each.
extern const TBeitragsgruppe g_Beitragsgruppen_2018_07[145];
extern const TBeitragsgruppe g_Beitragsgruppen_2019_01[111];
extern const TBeitragsgruppe g_Beitragsgruppen_2020_01[110];
extern const TBeitragsgruppe g_Beitragsgruppen_2023_01[110];
extern const TBeitragsgruppe g_Beitragsgruppen_2024_01[110];
extern const TBeitragsgruppe g_Beitragsgruppen_2026_01[111];

// Contribution-group tables by period, with the number of entries that the
// period's published table has.
struct TBeitragsgruppenGeneration {
    TBerDatenMonat Ab;
    std::span<const TBeitragsgruppe> Tabelle;
    std::size_t AnzahlVeroeffentlicht;
};
extern const TBeitragsgruppenGeneration g_BeitragsgruppenGenerationen[];
extern const std::size_t g_BeitragsgruppenGenerationenCount;
