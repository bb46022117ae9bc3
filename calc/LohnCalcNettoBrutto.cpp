// Net-to-gross: the amount of one line for which the whole month pays out a
// given net. The rules of tax and contributions are not inverted; the month
// is calculated again and again, first stepping on the net difference, then
// trimming the amount in decimal steps while the net stays where it is.
#include "calc/LohnCalc.h"

#include "calc/LohnCalcIntern.h"
#include "calc/LohnCalcPeriode.h"
#include "values/FormatSafe.h"

using namespace LohnCalcIntern;
using namespace LohnCalcPeriode;

namespace {

// Calculations of the approach and the trimming together.
constexpr int MAX_ITERATIONEN = 50;
// The largest value of a money field.
constexpr LONGLONG MAX_BETRAG = 100000000000000;

}  // namespace

CLohnCalc::NettoBrutto CLohnCalc::CalcNettoBrutto(TLohnCalcLohnart& lohnart)
{
    const BOOL erhoeht = !Gesetzt(lohnart.Abzug) && Gesetzt(lohnart.Brutto);
    const LONGLONG ziel = lohnart.Betrag;
    lohnart.Betrag = 0;

    // One complete calculation of the month with the line's present amount.
    // A refused calculation leaves its text in the message and the result as
    // far as it got; the search goes on from that net.
    auto netto = [&]() {
        CLohnCalc calc(m_In, m_pRes, m_pMessage, nullptr, m_pLookup);
        try {
            calc.Berechne();
        } catch (const CCalcError& e) {
            *m_pMessage = e.what();
        }
        return m_pRes->Netto;
    };

    const LONGLONG n0 = netto();
    if (erhoeht && n0 > ziel) {
        *m_pMessage = FormatSafe("Netto/Brutto-Rechnung kann nicht durchgeführt werden, da der Netto-Betrag der "
                                 "restlichen Lohnarten (= %s) bereits größer als der gewünschte Netto-Betrag (= %s) "
                                 "ist!",
                                 Anzeige(n0).c_str(), Anzeige(ziel).c_str());
        return NettoBrutto::Abgelehnt;
    }
    if (!erhoeht && n0 < ziel) {
        *m_pMessage = FormatSafe("Netto/Brutto-Rechnung kann nicht durchgeführt werden, da die Lohnart den "
                                 "Netto-Betrag verringert und der Netto-Betrag der restlichen Lohnarten (= %s) "
                                 "bereits kleiner als der gewünschte Netto-Betrag (= %s) ist!",
                                 Anzeige(n0).c_str(), Anzeige(ziel).c_str());
        return NettoBrutto::Abgelehnt;
    }

    int iterationen = 0;
    LONGLONG n = n0;
    while (n != ziel && iterationen < MAX_ITERATIONEN && lohnart.Betrag >= 0) {
        lohnart.Betrag += erhoeht ? ziel - n : n - ziel;
        n = netto();
        ++iterationen;
    }
    if (n == n0) {
        lohnart.Betrag = 0;
        return NettoBrutto::Gefunden;
    }

    // Rounding of taxes and contributions lets a range of amounts give the
    // same net; the search keeps the one with the least effect.
    const LONGLONG n1 = n;
    LONGLONG schritt = 1000;
    while (iterationen < MAX_ITERATIONEN && lohnart.Betrag >= 0 && schritt != 0) {
        const LONGLONG vorher = lohnart.Betrag;
        lohnart.Betrag += erhoeht ? -schritt : schritt;
        ++iterationen;
        if (netto() != n1) {
            lohnart.Betrag = vorher;
            schritt /= 10;
        }
    }

    if (lohnart.Betrag < 0) {
        lohnart.Betrag = 0;
        return NettoBrutto::Gefunden;
    }
    if (lohnart.Betrag > MAX_BETRAG) {
        lohnart.Betrag = MAX_BETRAG;
        *m_pMessage = FormatSafe("Notwendiger Brutto-Betrag der Lohnart übersteigt %s!", Anzeige(MAX_BETRAG).c_str());
        return NettoBrutto::Begrenzt;
    }
    return NettoBrutto::Gefunden;
}
