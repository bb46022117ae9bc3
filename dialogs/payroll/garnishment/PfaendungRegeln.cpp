/*
 * Works out new ranks, totals, the cost reimbursement and the bank data checks of garnishments
 * from plain values, without touching a record or a window. Stufe picks the cost amounts by date
 * for both ComputeKostenersatz and KostenersatzEuro, so the calculated amount and the euro amounts
 * named for the options come from the same constants. The functions keep no state and can be
 * called in any order.
 */
#include "dialogs/payroll/garnishment/PfaendungRegeln.h"

#include "payroll/PfaendungAbrechnung.h"
#include "values/MulDiv.h"

namespace {

constexpr LONGLONG kVATPercent = 20;

// The cost amounts in cents by period: option 0 (higher), option 1 (lower).
struct TKostenStufe {
    LONGLONG hoch;
    LONGLONG niedrig;
    BOOL mitUSt;
};
constexpr TKostenStufe kAb2017{3500, 2500, FALSE};
constexpr TKostenStufe kBis2016{2500, 1500, TRUE};

const TKostenStufe& Stufe(const CDateTime& datum)
{
    return IsKostenersatzAb2017(datum) ? kAb2017 : kBis2016;
}

}  // namespace

std::vector<LONG> RenumberPfaendungRaenge(const std::vector<TPfaendungRang>& raenge)
{
    std::vector<LONG> neu;
    neu.reserve(raenge.size());
    for (const TPfaendungRang& r : raenge)
        neu.push_back(r.rang);
    size_t i = 0;
    LONG prev = 1;
    // An open first rank of 2 or more drops to 1. prev keeps the old rank so that equal ranks
    // after it follow: 4, 4, 7 becomes 1, 1, 2.
    if (!raenge.empty() && raenge[0].rang >= 2 && !raenge[0].abgeschlossen) {
        prev = raenge[0].rang;
        neu[0] = 1;
        i = 1;
    }
    LONG next = 1;
    for (; i < raenge.size(); ++i) {
        const LONG r = raenge[i].rang;
        // A gap or a repeat of the previous rank is renumbered, while a rank of next + 1 stays as
        // it is. Open ranks 1, 3, 3, 5 become 1, 2, 2, 3: the first 3 raises next to 2, the second
        // equals prev and reuses it, and 5 raises it to 3.
        if (r - next > 1 || r == prev) {
            if (!raenge[i].abgeschlossen) {
                if (r != prev)
                    ++next;
                neu[i] = next;
            } else {
                next = r;
            }
        } else {
            next = r;
        }
        prev = r;
    }
    return neu;
}

LONGLONG PfaendungGesamtbetrag(const TPfaendungBetraege& p)
{
    return p.betrag + p.kostenersatz + p.summeSpesen + p.summeAbzug;
}

TPfaendungSummen SummePfaendungen(const std::vector<TPfaendungBetraege>& pfaendungen)
{
    TPfaendungSummen summen;
    LONGLONG gepfaendet = 0;
    for (const TPfaendungBetraege& p : pfaendungen) {
        // Current maintenance leaves the loop before gepfaendet is added, so what was garnished
        // for it does not reduce offen.
        if (p.art == PFAENDUNGSART_UHF_LFD) {
            summen.laufend += p.betrag;
            continue;
        }
        summen.gesamt += PfaendungGesamtbetrag(p);
        gepfaendet += p.gepfaendet;
    }
    summen.offen = summen.gesamt - gepfaendet;
    return summen;
}

BOOL IsKostenersatzAb2017(const CDateTime& datum)
{
    // 31 December 2016 itself still gets the old amounts.
    return datum > CDateTime(2016, 12, 31);
}

TKostenersatz ComputeKostenersatz(const CDateTime& datum, LONG kosten, BOOL inklUSt)
{
    const TKostenStufe& stufe = Stufe(datum);
    LONGLONG betrag = 0;
    // An empty option (-1) counts like option 0; from 2 on betrag stays 0.
    if (kosten <= 0)
        betrag = stufe.hoch;
    else if (kosten == 1)
        betrag = stufe.niedrig;
    TKostenersatz ersatz;
    if (!stufe.mitUSt) {
        ersatz.kostenersatz = betrag;
        return ersatz;
    }
    // For 2500 cents including VAT the share is 2500 - 2083 = 417 and the total stays 2500;
    // otherwise 500 is added, giving 3000.
    if (inklUSt) {
        ersatz.steuerAnteil = betrag - MulDivRound64(betrag, 100, 100 + kVATPercent);
        ersatz.kostenersatz = betrag;
    } else {
        ersatz.steuerAnteil = MulDivRound64(betrag, kVATPercent, 100);
        ersatz.kostenersatz = betrag + ersatz.steuerAnteil;
    }
    return ersatz;
}

std::pair<LONG, LONG> KostenersatzEuro(const CDateTime& datum)
{
    const TKostenStufe& stufe = Stufe(datum);
    return {static_cast<LONG>(stufe.hoch / 100), static_cast<LONG>(stufe.niedrig / 100)};
}

BOOL IsKontoVollstaendig(const TBankdaten& b)
{
    return !b.bank.empty() && !b.blz.empty() && !b.kontoNr.empty();
}

BOOL IsSEPAVollstaendig(const TBankdaten& b, BOOL rulebook)
{
    return !b.bank.empty() && !b.iban.empty() && (!b.bic.empty() || rulebook);
}

BOOL IsBankverbindungVollstaendig(const TBankdaten& b, BOOL rulebook)
{
    return b.sepa ? IsSEPAVollstaendig(b, rulebook) : IsKontoVollstaendig(b);
}

BOOL IsIbanBicStimmig(const TBankdaten& b, BOOL rulebook)
{
    return rulebook || b.iban.empty() == b.bic.empty();
}
