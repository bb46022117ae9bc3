/*
 * Holds the queue of pending automatic retro-calculations and decides whether a finished
 * calculation adds an entry. ReiheAufrollungEin first looks for a pending entry of the same record
 * to replace, then fills a new one from input and result and notes changed corrections in the
 * change text.
 */
#include "payroll/AufrollungAuftrag.h"

#include "values/FormatSafe.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AenderungText.h"

std::vector<TAufrollungAuftrag>& AufrollungAuftraege()
{
    static std::vector<TAufrollungAuftrag> auftraege;
    return auftraege;
}

void ReiheAufrollungEin(CAbrechnungCalc& calc, LONG abrechnungNr, const TLohnCalcInput& in,
                        const TLohnCalcResult& result)
{
    const int jahr = in.Monat.m_nYear;
    const BOOL gewollt =
        (jahr == 2020 && in.AufrollungLStSZ_77_4a && result.J6Rest != 0) ||
        (jahr >= 2021 && result.J6KorrekturGeaendert && (in.AufrollungLStSZ_77_4a || in.MitJ6Korrektur));
    if (!gewollt)
        return;

    std::vector<TAufrollungAuftrag>& queue = AufrollungAuftraege();
    const LONG nr = abrechnungNr;
    BYTE busy = 0;
    LONG order = -1;
    BOOL ersetzt = FALSE;
    // busy gathers the Erledigt marks met so far. Before one is met, an entry of this record is
    // erased and the walk ends, since the iterator is no longer valid; after one, order becomes
    // that entry's Reihenfolge plus 1.
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        busy |= it->Erledigt;
        if (it->AbrechnungNr != nr)
            continue;
        if (!busy) {
            queue.erase(it);
            ersetzt = TRUE;
            break;
        }
        order = it->Reihenfolge + 1;
    }
    // While this record's entry 0 is worked off, order is 1 and a follow-up passes from 2021; at
    // entry 1 it is 2 and is refused.
    if (!ersetzt && busy && (jahr < 2021 || order < 0 || order > 1))
        return;

    if (queue.capacity() == 0)
        queue.reserve(1000);
    TAufrollungAuftrag a{};
    a.Monat = in.Monat;
    a.AbrechnungNr = nr;
    a.Erledigt = 0;
    a.Reihenfolge = order > 0 ? order : 0;
    a.J6 = result.J6;
    a.Aufrollung2020Betrag = result.J6Rest;
    a.J6Frei = result.J6Frei;
    a.J6Ueber = result.J6Ueber;
    a.BGLSVSZ = result.BGLSVSZ;
    a.J6Kontrolle = result.J6Kontrolle;
    a.Aufrollung2020Kennzeichen = calc.MitJ6Korrektur;
    a.AufrollungAb2021Kennzeichen = result.J6KorrekturGeaendert;
    for (int m = 0; m <= 12; ++m) {
        a.J6Korrektur[m] = result.J6KorrekturNeu[m];
        if (a.J6Korrektur[m] != 0)
            a.AufrollungenAnlegen = 1;
        a.J6KorrekturAlt[m] = calc.J6KorrekturMonat[m];
        if (a.J6Korrektur[m] != a.J6KorrekturAlt[m]) {
            const std::string name = m >= 1 ? CDateTime(jahr, m, 1).FormatMonthName(FALSE) : std::string();
            AppendMoneyChange(a.J6Korrektur[m], a.J6KorrekturAlt[m], calc.AenderungText,
                              FormatSafe("J/6 - Korrektur § 77/4a %s", name.c_str()).c_str());
        }
    }
    queue.push_back(a);
}
