/*
 * Assembles the period records from tables that list values by the month they start to apply. For
 * each valid-from month it picks the row in force from every dated table and replays the wage-tax
 * parameter changes up to that month. The records mostly point into those tables; the wage-tax
 * parameters are the part computed here, held in a vector beside the records. All of it is built
 * on the first call of GetBerDatenZeitraeume.
 */
#include "calc/BerDatenZeitraum.h"

#include "calc/data/BerDatenTabellen.h"

#include <vector>

namespace {

// The row of a generation list in force at a month: the last row that does
// not begin after it.
template <class Row>
const Row& InForce(const Row* rows, std::size_t count, TBerDatenMonat month)
{
    // Rows must be in ascending order and count at least 1. With rows from 2002-01, 2005-01 and
    // 2011-01, month 2008-03 stops at the second; a month before the first row still gets the
    // first.
    std::size_t i = 0;
    while (i + 1 < count && rows[i + 1].Ab.Index() <= month.Index())
        ++i;
    return rows[i];
}

// Records hold pointers into LStParameter, so both vectors get their full size up front and must
// not grow or be copied afterwards.
struct TBerDatenAufbau {
    std::vector<TBerDatenZeitraum> Zeitraeume;
    std::vector<TLStParameter> LStParameter;
    std::size_t Anzahl = 0;

    TBerDatenAufbau() : Zeitraeume(g_BerDatenGueltigAbCount), LStParameter(g_BerDatenGueltigAbCount)
    {
        Anzahl = g_BerDatenGueltigAbCount;
        for (std::size_t n = 0; n < Anzahl; ++n) {
            const TBerDatenMonat ab = g_BerDatenGueltigAb[n];
            TLStParameter& lst = LStParameter[n];
            for (std::size_t f = 0; f < g_LStParameterFelderCount; ++f) {
                const TLStParameterFeld& feld = g_LStParameterFelder[f];
                // Later entries overwrite earlier ones, so changes must be listed in ascending
                // order. Year 0 marks an unused entry, and a field without an applicable change
                // stays 0.
                for (const TLStParameterAenderung& a : feld.Aenderungen)
                    if (a.Ab.Jahr != 0 && a.Ab.Index() <= ab.Index())
                        lst.*feld.Member = a.Wert;
            }
            const auto& listen = InForce(g_LStAbsetzbetragListen, g_LStAbsetzbetragListenCount, ab);
            lst.Liste1 = listen.Werte;
            lst.Liste2 = listen.Werte;

            TBerDatenZeitraum& z = Zeitraeume[n];
            z.GueltigAb = ab;
            z.Dienstverhaeltnisarten = {g_Dienstverhaeltnisarten, g_DienstverhaeltnisartenCount};
            z.Beitragsgruppen = InForce(g_BeitragsgruppenGenerationen, g_BeitragsgruppenGenerationenCount, ab).Tabelle;
            z.Zusatzbeitraege = InForce(g_Zusatzbeitraege, g_ZusatzbeitraegeCount, ab).Werte;
            z.LStTypen = {g_LStTypen, g_LStTypenCount};
            z.Pendlerpauschalen = InForce(g_Pendlerpauschalen, g_PendlerpauschalenCount, ab).Werte;
            // InForce returns a reference into the table, not a copy, so this address stays valid
            // after the constructor.
            z.SVGrenzen = &InForce(g_SVGrenzen, g_SVGrenzenCount, ab).Werte;
            z.LStParameter = &lst;
            z.LStTarifstufen = InForce(g_LStTarife, g_LStTarifeCount, ab).Werte;
            z.Abgabensaetze = &InForce(g_Abgabensaetze, g_AbgabensaetzeCount, ab).Werte;
            z.Altersgrenzen = &InForce(g_Altersgrenzen, g_AltersgrenzenCount, ab).Werte;
            z.Abfertigungsstufen = {g_Abfertigungsstufen, g_AbfertigungsstufenCount};
            z.Pfaendungsbetraege = &InForce(g_Pfaendungsbetraege, g_PfaendungsbetraegeCount, ab).Werte;
            z.PendlerAnteile = InForce(g_PendlerAnteile, g_PendlerAnteileCount, ab).Werte;
            z.FamilienbonusFaktoren = InForce(g_FamilienbonusFaktoren, g_FamilienbonusFaktorenCount, ab).Werte;
        }
    }
};

}  // namespace

std::span<const TBerDatenZeitraum> GetBerDatenZeitraeume()
{
    // Built once and kept until the program ends, so the returned span and the pointers in the
    // records can be held by callers.
    static const TBerDatenAufbau aufbau;
    return {aufbau.Zeitraeume.data(), aufbau.Anzahl};
}
