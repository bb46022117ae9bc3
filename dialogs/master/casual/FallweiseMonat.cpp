/*
 * Works out the month dialog's state from plain day numbers and keys. TagImMonat turns dates into
 * days, BaueTagesplan lays the rows onto a map of the month, and TagesFarben, WerteAuswahlAus and
 * IstBefehlAktiv work from that map or its counters. The sign of a key tells the kind of row:
 * positive for a run, negative for a cancellation. ExportFor and EinAustrittLayout stand apart and
 * choose an export and a template for a command.
 */
#include "dialogs/master/casual/FallweiseMonat.h"

#include "calc/LohnCalc.h"
#include "forms/WndDBExt.h"
#include "values/DateTime.h"

#include <algorithm>

// For a period starting on 1 March, 28 February gives 0, 5 March gives 5, 1 April gives 99 and an
// empty date -1. periodStart must be the first of the month, or the days before it count as an
// earlier month.
int TagImMonat(const CDateTime& date, const CDateTime& periodStart)
{
    if (date.IsEmpty())
        return kOffen;
    const CDateTime periodEnd(periodStart.m_nYear, periodStart.m_nMonth, periodStart.GetDaysInMonth());
    if (date < periodStart)
        return 0;
    if (date > periodEnd)
        return kNachMonat;
    return date.m_nDay;
}

// Rows are applied in list order, so a later row overwrites the days of an earlier one. A run
// without an entry date matches neither branch and is left out, even from the selection.
TFallweiseMonat BaueTagesplan(const std::vector<TFallweiseZeile>& zeilen, int tageImMonat, LONG gewaehlt)
{
    TFallweiseMonat m;
    const int letzter = std::min(tageImMonat, 31);
    for (const TFallweiseZeile& z : zeilen) {
        if (z.einAustrittNr != 0 && z.von != kOffen) {
            // An entry before the month (0) starts on day 1; one after it (99) lies above
            // `letzter` and marks nothing.
            const int erster = std::max(z.von, 1);
            if (z.bis == kOffen) {
                m.offenerLauf = z.einAustrittNr;
                // Just the first day is marked here; the rest waits until the other rows have
                // taken their days.
                if (erster <= letzter)
                    m.tage[static_cast<size_t>(erster)] = z.einAustrittNr;
            } else {
                if (z.abrechnungNr != 0) {
                    ++m.abgerechnet;
                    m.summeBrutto += z.brutto;
                    m.summeNetto += z.netto;
                }
                for (int tag = erster; tag <= std::min(z.bis, letzter); ++tag)
                    m.tage[static_cast<size_t>(tag)] = z.einAustrittNr;
            }
            if (z.einAustrittNr == gewaehlt) {
                m.laufGewaehlt = TRUE;
                m.gewaehlteAbrechnungNr = z.abrechnungNr;
                m.gewaehlteNormalAbrechnungNr = z.normalAbrechnungNr;
            }
        } else if (z.stornoNr != 0) {
            ++m.stornos;
            if (!z.exportiert)
                ++m.stornosNichtExportiert;
            // A cancellation without an end marks no day, because 0 lies below the lowest start,
            // 1.
            const int bis = z.bis == kOffen ? 0 : std::min(z.bis, letzter);
            for (int tag = std::max(z.von, 1); tag <= bis; ++tag)
                m.tage[static_cast<size_t>(tag)] = -z.stornoNr;
            if (-z.stornoNr == gewaehlt)
                m.stornoGewaehlt = TRUE;
        }
    }
    // The open run holds every free day from its first day on, up to the
    // first day of another row.
    if (m.offenerLauf != 0) {
        // With open run 7 from day 10 and run 8 on days 15 and 16, days 10 to 14 become 7 and the
        // loop stops at 15; day 17 stays free.
        bool imLauf = false;
        for (size_t tag = 1; tag <= 31; ++tag) {
            if (m.tage[tag] == m.offenerLauf)
                imLauf = true;
            else if (imLauf && m.tage[tag] == 0 && static_cast<int>(tag) <= letzter)
                m.tage[tag] = m.offenerLauf;
            else if (imLauf)
                break;
        }
    }
    return m;
}

std::array<TTagAussehen, 32> TagesFarben(const std::array<LONG, 32>& tage, LONG gewaehlt)
{
    std::array<TTagAussehen, 32> farben{};
    LONG letzterLauf = 0;
    int laeufe = 0;
    for (size_t tag = 1; tag <= 31; ++tag) {
        const LONG e = tage[tag];
        if (e > 0) {
            // Free days and cancellations do not reset the count, so the days 5, 5, 0, 5, 8 show
            // run 5 in blue throughout and run 8 in green.
            if (e != letzterLauf) {
                ++laeufe;
                letzterLauf = e;
            }
            farben[tag].hintergrund = laeufe % 2 == 1 ? kFarbeLaufUngerade : kFarbeLaufGerade;
        } else if (e < 0) {
            farben[tag].hintergrund = kFarbeStorno;
        }
        // Without the test for 0, free days would turn bold when `gewaehlt` is 0.
        farben[tag].fett = e != 0 && e == gewaehlt;
    }
    return farben;
}

// The clicked range ends in one of three ways: as the row it starts on, as the days of the open
// run, or as the free days left once occupied ones are cut off.
TKalenderWahl WerteAuswahlAus(const TFallweiseMonat& m, LONG gewaehlt, int von, int bis, int tageImMonat)
{
    TKalenderWahl w;
    const int ende = std::min(tageImMonat, 31);
    // Clamped to the month; a selection wholly outside it only refreshes.
    if (von < 1) {
        if (bis < 1) {
            w.nurAktualisieren = TRUE;
            return w;
        }
        von = 1;
    }
    // In a month of 30 days, 28 to 33 becomes 28 to 30, while 31 to 33 only refreshes.
    if (bis > ende) {
        if (von > ende) {
            w.nurAktualisieren = TRUE;
            return w;
        }
        bis = ende;
    }
    const LONG offen = m.offenerLauf;
    LONG treffer = m.tage[static_cast<size_t>(von)];
    int ersterOffen = 0;
    int letzterOffen = 0;
    for (int i = 1; i <= 31; ++i) {
        const LONG e = m.tage[static_cast<size_t>(i)];
        if (e == 0)
            continue;
        if (offen != 0) {
            if (e == offen && ersterOffen == 0)
                ersterOffen = i;
            if (e != offen && ersterOffen != 0 && letzterOffen == 0)
                letzterOffen = i - 1;
        }
        if (i < von || i > bis)
            continue;
        // An occupied day inside the range: the range moves off its run.
        if (e != treffer)
            treffer = EMPTY_LONG;
        // j runs to the end of the occupied block, across different rows with no free day between
        // them. A range of 3 to 12 becomes 9 to 12 when days 6 to 8 are occupied, and 3 to 9 when
        // days 10 to 14 are.
        int j = i;
        while (j < 31 && m.tage[static_cast<size_t>(j + 1)] != 0)
            ++j;
        if (j < bis)
            von = j + 1;
        else
            bis = i - 1;
        i = j;
    }
    if (offen != 0 && letzterOffen == 0)
        letzterOffen = ende;

    // A start that was moved off its run no longer matches: with a run on 5 to 8, the range 5 to
    // 12 now starts on 9 and goes on as the free days 9 to 12.
    if (treffer != 0 && von >= 1 && von <= 31 && treffer == m.tage[static_cast<size_t>(von)]) {
        // The selection lay on one row: that row, with the days as clicked.
        w.zeileWaehlen = treffer != gewaehlt;
        w.schluessel = treffer;
        w.auswahl = TRUE;
        return w;
    }
    w.listeLeeren = TRUE;
    // An open run takes the place of the free days, in line with IstBefehlAktiv, which blocks a
    // new entry while a run is open.
    if (offen != 0) {
        von = ersterOffen;
        bis = letzterOffen;
        w.schluessel = offen;
        w.zeileWaehlen = TRUE;
    }
    // `von` is 0 when the open run has no day in this month; the row is then selected without
    // days.
    w.auswahl = !(von == 0 || bis < von || von > ende);
    w.von = von;
    w.bis = bis;
    return w;
}

BOOL IstBefehlAktiv(UINT befehl, const TFallweiseMonat& m, const TFallweiseStatus& s)
{
    const BOOL lauf = s.zeileAktiv && m.laufGewaehlt;
    // A casual or a regular payroll record counts alike: with either one the run can be neither
    // deleted nor billed again.
    const BOOL ohneAbrechnung = m.gewaehlteAbrechnungNr == 0 && m.gewaehlteNormalAbrechnungNr == 0;
    const BOOL offen = m.offenerLauf != 0;
    switch (befehl) {
    case IDC_FW_EINAUSTRITT:
        return !offen;
    case IDC_FW_EINTRITT:
    case IDC_FW_STORNO_NEU:
        return !offen && s.kalenderAuswahl;
    case IDC_FW_AUSTRITT:
        return offen;
    case IDC_FW_BEARBEITEN:
        return lauf;
    case IDC_FW_LOESCHEN:
        return lauf && ohneAbrechnung;
    case IDC_FW_STORNO_BEARB:
    case IDC_FW_STORNO_LOESCH:
        return m.stornoGewaehlt;
    case IDC_FW_ABR_NEU:
        // The open run is excluded, so it needs its exit before it can be billed.
        return lauf && ohneAbrechnung && s.gewaehlt != m.offenerLauf && !s.abgeschlossen;
    case IDC_FW_ABR_BEARB:
        return lauf && !ohneAbrechnung;
    case IDC_FW_ABR_LOESCH:
        return lauf && !ohneAbrechnung && !s.abgeschlossen;
    case IDC_FW_VERTEILEN:
        return s.gezaehlt > 0 && !s.abgeschlossen;
    case IDC_FW_EXPORT_ANM:
        // From 2019 this button and the next stay enabled whatever the counts; before, there must
        // be an unbilled run or an unsent cancellation.
        return s.ab2019 || s.gezaehltOhneAbrechnung > 0;
    case IDC_FW_EXPORT_STORNO:
        return s.ab2019 || m.stornosNichtExportiert > 0;
    case IDC_FW_EXPORT_ANABM:
        return s.gezaehlt > 0 && (m.abgerechnet > 0 || s.ab2019);
    case IDC_DB_DELETE_ALL:
        return FALSE;
    default:
        return TRUE;
    }
}

CasualExport ExportFor(UINT befehl, BOOL ab2019)
{
    if (befehl == IDC_FW_EXPORT_STORNO)
        return ab2019 ? CasualExport::StornoAnAbmeldung : CasualExport::StornoMindestangabenAnmeldung;
    if (befehl == IDC_FW_EXPORT_ANM && !ab2019)
        return CasualExport::MindestangabenAnmeldung;
    // Serves 41550 in both periods and 41637 from 2019 on.
    return CasualExport::AnAbmeldung;
}

WORD EinAustrittLayout(UINT befehl, BOOL neu, BOOL auswahl, BOOL fallweise, const CDateTime& s, const CDateTime& e,
                       const CDateTime& gespeicherterEintritt, const CDateTime& gespeicherterAustritt)
{
    constexpr WORD kEinePage = 306;
    constexpr WORD kVoll = 184;
    // Comes before the test of `fallweise`, so a new row without a calendar selection gets 306 in
    // either case.
    if (neu && !auswahl)
        return kEinePage;
    if (!fallweise)
        return kVoll;
    switch (befehl) {
    case IDC_FW_BEARBEITEN:
        // Goes by the stored dates; the calendar selection plays no part when a run is edited.
        return IsSameMonth(gespeicherterEintritt, gespeicherterAustritt, TRUE) ? kEinePage : kVoll;
    case IDC_FW_EINTRITT:
        return kEinePage;
    case IDC_FW_EINAUSTRITT:
        return IsSameMonth(s, e, TRUE) ? kEinePage : kVoll;
    case IDC_FW_AUSTRITT:
        // The stored entry counts too: an entry on 28 February with an exit on 3 March takes 184,
        // although the selected days lie in one month.
        return IsSameMonth(s, e, TRUE) && IsSameMonth(gespeicherterEintritt, e, TRUE) ? kEinePage : kVoll;
    default:
        return kVoll;
    }
}
