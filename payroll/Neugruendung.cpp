/*
 * Decides whether a payroll month falls into a relief period of a newly founded business, and
 * produces the German message that stops the calculation when the master data do not fit.
 * GetNeugruendungZeitraeume derives the check date and both periods from the dates alone;
 * IsNeugruendungBeguenstigt and CheckNeugruendung each call it and test the check date against the
 * result. Nothing is stored between calls, and dates are compared without their time of day.
 */
#include "payroll/Neugruendung.h"

#include "values/Type.h"

namespace {

// The date without its time; an empty date stays empty.
CDateTime OhneZeit(CDateTime date)
{
    if (!date.IsEmpty())
        date.ClearTime();
    return date;
}

// The last day of the n-th month, counting the date's own month as the first.
CDateTime MonatsEnde(CDateTime date, WORD n)
{
    // Going to the first day before adding months keeps day 31 from running into a shorter month.
    // With 15.03.2020 and n = 12: 01.03.2020, then 01.03.2021, then 28.02.2021.
    date.SetFirstDayOfMonth();
    date.AddMonths(n);
    date.SubtractDays(1);
    return date;
}

// Both ends count as inside. An empty start means there is no period, so the answer is FALSE
// whatever the other dates hold.
BOOL Innerhalb(const CDateTime& date, const CDateTime& von, const CDateTime& bis)
{
    return !von.IsEmpty() && von <= date && date <= bis;
}

}  // namespace

void GetNeugruendungZeitraeume(const CDateTime& month, const CDateTime& founding, const CDateTime& firstHiring,
                               const CDateTime& entry, CDateTime& checkDate, CDateTime& p1Start, CDateTime& p1End,
                               CDateTime& p2Start, CDateTime& p2End, CDateTime* foundingDate, CDateTime* windowEnd)
{
    const CDateTime monat = OhneZeit(month);
    const CDateTime eintritt = OhneZeit(entry);
    CDateTime eintrittsMonat = eintritt;
    eintrittsMonat.SetFirstDayOfMonth();
    // The entry date replaces the month only when month is the first day of the entry month, so
    // callers must pass a payroll month as its first day.
    checkDate = !eintritt.IsEmpty() && monat == eintrittsMonat ? eintritt : monat;

    CDateTime f = OhneZeit(founding);
    CDateTime h = OhneZeit(firstHiring);
    CDateTime w;
    p1Start = p1End = p2Start = p2End = CDateTime();
    // A first hiring on the founding day itself is accepted. Otherwise f is emptied too, so that
    // foundingDate reports no date along with the empty periods.
    if (f.IsEmpty() || h.IsEmpty() || h < f) {
        f = CDateTime();
    } else {
        w = MonatsEnde(f, 36);
        p1Start = f;
        p1End = MonatsEnde(f, 12);
        p2Start = h;
        p2End = MonatsEnde(h, 12);
        // Founded 15.03.2020, first hiring 10.06.2022: W is 28.02.2023 and cuts period 2, which
        // would run to 31.05.2023. A first hiring after W leaves a start behind the end, so no
        // date lies inside.
        if (w < p2End)
            p2End = w;
    }
    if (foundingDate)
        *foundingDate = f;
    if (windowEnd)
        *windowEnd = w;
}

BOOL IsNeugruendungBeguenstigt(const CDateTime& month, BOOL businessFlag, const CDateTime& founding,
                               const CDateTime& firstHiring, const CDateTime& entry, LONG periodKind)
{
    if (!businessFlag)
        return FALSE;
    CDateTime check, p1Start, p1End, p2Start, p2End;
    GetNeugruendungZeitraeume(month, founding, firstHiring, entry, check, p1Start, p1End, p2Start, p2End);
    if (periodKind == 2)
        return Innerhalb(check, p1Start, p1End);
    if (periodKind == 3)
        return Innerhalb(check, p2Start, p2End);
    return FALSE;
}

// The tests build on each other: the periods are worked out only once both dates are known to be
// present and in order.
std::string CheckNeugruendung(const CDateTime& month, BOOL businessFlag, const CDateTime& founding,
                              const CDateTime& firstHiring, const CDateTime& entry, LONG periodKind, BOOL automatic)
{
    if (!businessFlag) {
        if (automatic)
            return "";
        return "Um die Begünstigungen für das Neuförderungsgesetz aktivieren zu können, müssen Sie im "
               "Betriebe-Stamm die Neugründung für den Betrieb dieses Dienstnehmers aktivieren.";
    }
    if (founding.IsEmpty() || firstHiring.IsEmpty()) {
        if (automatic)
            return "Um die automatische Prüfung der Begünstigung für das Neuförderungsgesetz nutzen zu können, "
                   "müssen Sie im Betriebe-Stamm Werte für 'Gründungsdatum' und für 'Einstellung erster "
                   "Dienstnehmer' für den Betrieb dieses Dienstnehmers eingeben.";
        return "Um die Begünstigungen für das Neuförderungsgesetz aktivieren zu können, müssen Sie im "
               "Betriebe-Stamm Werte für 'Gründungsdatum' und für 'Einstellung erster Dienstnehmer' für den "
               "Betrieb dieses Dienstnehmers eingeben.";
    }
    if (OhneZeit(firstHiring) < OhneZeit(founding))
        return "Die Einstellung von Dienstnehmern ist erst nach der Gründung des Betriebes zulässig! Bitte "
               "korrigieren Sie im Sie im Betriebe-Stamm die Werte für 'Gründungsdatum' und für 'Einstellung "
               "erster Dienstnehmer' für den Betrieb dieses Dienstnehmers.";
    CDateTime check, p1Start, p1End, p2Start, p2End;
    GetNeugruendungZeitraeume(month, founding, firstHiring, entry, check, p1Start, p1End, p2Start, p2End);
    // Only period 1 is tested here; a check date that lies in period 2 alone brings no message.
    if ((periodKind == 1 || periodKind == EMPTY_LONG) && Innerhalb(check, p1Start, p1End))
        return "Um die Begünstigungen für das Neuförderungsgesetz aktivieren zu können, müssen Sie im "
               "Dienstnehmer-Stamm einen Neuförderungs-Zeitraum für diesen Dienstnehmer setzen.";
    // A founding on 31.12.2011 is still refused, one on 01.01.2012 passes. Dropping the time keeps
    // a late hour on the last day from counting as later.
    if (periodKind == 3 && !(CDateTime(2011, 12, 31) < OhneZeit(founding)))
        return "Der Zeitraum 'Zeitraum mit Beschränkung der DN-Anzahl' kann nur für Betriebe verwendet werden, "
               "welche nach dem 31.12.2011 gegründet wurden. Bitte passen Sie Sie im Dienstnehmer-Stamm den "
               "Neuförderungs-Zeitraum für diesen Dienstnehmer entsprechend an.";
    return "";
}
