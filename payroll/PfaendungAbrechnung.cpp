/*
 * Splits the attachable part of an employee's pay among his garnishments, stores the split as
 * PfaendungAbrechnung rows and writes a tab-separated protocol. CalcPfaendungAbrechnung runs the
 * sequence: it reads what was already paid, deletes the unpaid rows, refreshes the garnishment
 * totals, allocates the parts of the pay into one list of shares, saves them and refreshes the
 * totals again. The allocation steps hand that list on, so a later step sees what an earlier one
 * gave. Rows of a record without a key are marked until SetPfaendungAbrechnungNr ties them to it.
 */
#include "payroll/PfaendungAbrechnung.h"

#include "calc/BerDaten.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "values/FormatSafe.h"
#include "values/MulDiv.h"
#include "db/TypePtr.h"
#include "payroll/Abfrage.h"
#include "payroll/Datensatz.h"
#include "payroll/Kostenstellen.h"
#include "payroll/MarkierteZeilen.h"
#include "payroll/Spalten.h"
#include "payroll/LiveRecordLookup.h"

#include <algorithm>
#include <vector>

namespace {

// The position in the array is the kind's number, so a new name may only be added in step with the
// kinds; reordering would relabel stored garnishments.
const char* const g_PfaendungArtNamen[] = {
    "Standard", "UHF", "UHF Lfd.", "Verpfändung", "Privatkonkurs", "Zession", "Vorschuss/Darlehen",
};

// The paid rows of the record, per garnishment and maintenance part, as
// "VPfaendungAbrechnungBezahlt" gives them.
struct TBezahlt {
    LONG PfaendungNr = 0;
    LONG AusUHBetrag = 0;
    LONGLONG BezahlterBetrag = 0;
    LONGLONG KostenersatzBezahlt = 0;
    LONGLONG SpesenLfdBezahlt = 0;
    LONG Art = 0;
    LONG Abgeschlossen = 0;
    LONG Inaktiv = 0;
    CDateTime PfaendungDatum;
    LONG Rang = 0;
    std::string AZGericht;
};

// One summary row of "VPfaendungAbrechnungSummen".
struct TSumme {
    LONG PfaendungNr = 0;
    LONG Bezahlt = 0;
    LONGLONG Summe = 0;
    LONGLONG SummeKostenersatz = 0;
    LONG ErsteAbrechnung = 0;
};

// The employee comes from the live employment, not from the record handed in, so the employment
// must be positioned before any of the garnishment queries runs.
LONG Dienstnehmer()
{
    return ReadKey(FindLiveRecord(DBID_EINAUSTRITT), "DienstnehmerNr");
}

// "VPfaendungDaten" and "VPfaendungAbrechnungSummen" take the same five
// parameters. The kind 255 (every kind) is the byte's empty marker and
// arrives in the query as NULL, which the query reads as every kind.
void SetzeParameter(CAbfrage& q, CDBData* record, LONG art, BOOL mitErledigten, BOOL mitLaufendem)
{
    CTypePtr<CKey>(q.Get(), 0) = Dienstnehmer();
    CTypePtr<CByte>(q.Get(), 1) = art;
    CTypePtr<CSDate>(q.Get(), 2) = ReadDate(record, "Monat");
    CTypePtr<CBool>(q.Get(), 3) = mitErledigten ? -1 : 0;
    CTypePtr<CBool>(q.Get(), 4) = mitLaufendem ? -1 : 0;
}

// Rows are appended in the order the query delivers them. AllocatePfaendungenByRang depends on
// that order, because it takes neighbouring rows of the same rank as one group.
BOOL LesePfaendungen(CDBData* record, LONG art, BOOL mitErledigten, BOOL mitLaufendem,
                     std::vector<TPfaendungDaten>& zeilen)
{
    CAbfrage q(DBID_VPFAENDUNGDATEN, GetAbrechnungDatabase());
    SetzeParameter(q, record, art, mitErledigten, mitLaufendem);
    return q.JedeZeile([&] {
        TPfaendungDaten p;
        if (!q.LeseSchluessel("PfaendungNr", p.PfaendungNr) || !q.Lese("Rang", p.Rang) || !q.Lese("Betrag", p.Betrag) ||
            !q.Lese("GepfaendeterBetrag", p.GepfaendeterBetrag) || !q.Lese("OffenerBetrag", p.OffenerBetrag) ||
            !q.Lese("SummeSpesen", p.SummeSpesen) || !q.LeseFlag("FixbetragPfaenden", p.FixbetragPfaenden) ||
            !q.Lese("Fixbetrag", p.Fixbetrag) || !q.Lese("Kostenersatz", p.Kostenersatz) ||
            !q.LeseFlag("KostenersatzGeleistet", p.KostenersatzGeleistet) ||
            !q.LeseFlag("VolleLfdSpesen", p.VolleLfdSpesen) ||
            !q.LeseFlag("LfdSpesenVerrechnen", p.LfdSpesenVerrechnen))
            return FALSE;
        zeilen.push_back(p);
        return TRUE;
    });
}

// Asks with the same parameters as CalcPfaendungen uses for its garnishments, so that both lists
// cover the same kinds and states. A garnishment can have several summary rows, for instance paid
// and unpaid ones.
BOOL LeseSummen(CDBData* record, std::vector<TSumme>& summen)
{
    CAbfrage q(DBID_VPFAENDUNGABRECHNUNGSUMMEN, GetAbrechnungDatabase());
    SetzeParameter(q, record, PFAENDUNGSART_ALLE, TRUE, TRUE);
    return q.JedeZeile([&] {
        TSumme s;
        if (!q.LeseSchluessel("PfaendungNr", s.PfaendungNr) || !q.LeseFlag("Bezahlt", s.Bezahlt) ||
            !q.Lese("Summe", s.Summe) || !q.Lese("SummeKostenersatz", s.SummeKostenersatz) ||
            !q.LeseFlag("ErsteAbrechnung", s.ErsteAbrechnung))
            return FALSE;
        summen.push_back(s);
        return TRUE;
    });
}

BOOL LeseBezahlt(CDBData* record, std::vector<TBezahlt>& bezahlt)
{
    CAbfrage q(DBID_VPFAENDUNGABRECHNUNGBEZAHLT, GetAbrechnungDatabase());
    CTypePtr<CKey>(q.Get(), 0) = ReadKey(record, "AbrechnungNr");
    return q.JedeZeile([&] {
        TBezahlt b;
        if (!q.LeseSchluessel("PfaendungNr", b.PfaendungNr) || !q.LeseFlag("AusUHBetrag", b.AusUHBetrag) ||
            !q.Lese("BezahlterBetrag", b.BezahlterBetrag) || !q.Lese("KostenersatzBezahlt", b.KostenersatzBezahlt) ||
            !q.Lese("SpesenLfdBezahlt", b.SpesenLfdBezahlt) || !q.Lese("Art", b.Art) ||
            !q.LeseFlag("Abgeschlossen", b.Abgeschlossen) || !q.LeseFlag("Inaktiv", b.Inaktiv) ||
            !q.Lese("PfaendungDatum", b.PfaendungDatum) || !q.Lese("Rang", b.Rang) || !q.Lese("AZGericht", b.AZGericht))
            return FALSE;
        bezahlt.push_back(b);
        return TRUE;
    });
}

// What the record's paid rows already took from the two parts of the pay.
struct TBereitsBezahlt {
    LONGLONG Lfd = 0, UHF = 0, Other = 0;
    LONGLONG KostenUH = 0, KostenOther = 0;
    LONGLONG SpesenUH = 0, SpesenOther = 0;
};

// Splits the paid rows by the part of the pay they came from. A maintenance garnishment (UHF) paid
// without AusUHBetrag was served from the general part and therefore counts under Other, together
// with its costs and fees.
TBereitsBezahlt SummiereBezahlt(const std::vector<TBezahlt>& zeilen)
{
    TBereitsBezahlt b;
    for (const TBezahlt& z : zeilen) {
        if (z.Art == PFAENDUNGSART_UHF_LFD || (z.Art == PFAENDUNGSART_UHF && z.AusUHBetrag)) {
            (z.Art == PFAENDUNGSART_UHF_LFD ? b.Lfd : b.UHF) += z.BezahlterBetrag;
            b.KostenUH += z.KostenersatzBezahlt;
            b.SpesenUH += z.SpesenLfdBezahlt;
        } else {
            b.Other += z.BezahlterBetrag;
            b.KostenOther += z.KostenersatzBezahlt;
            b.SpesenOther += z.SpesenLfdBezahlt;
        }
    }
    return b;
}

std::string GeldPfaendung(LONGLONG betrag)
{
    return CTypePtr<CMoney>(betrag).GetText();
}

// The first share of the garnishment in the list: its amount is the
// garnishment's allocation so far in this settlement.
const TPfaendungAnteil* ErsterAnteil(const TPfaendungAnteile& shares, LONG pfaendungNr)
{
    for (const TPfaendungAnteil& a : shares) {
        if (a.PfaendungNr == pfaendungNr)
            return &a;
    }
    return nullptr;
}

// Counts the amount of the first share alone, without its Kostenersatz and SpesenLfd and without
// later shares of the same garnishment; 0 when it has no share yet.
LONGLONG BisherZugeteilt(const TPfaendungAnteile& shares, LONG pfaendungNr)
{
    const TPfaendungAnteil* a = ErsterAnteil(shares, pfaendungNr);
    return a ? a->Betrag : 0;
}

// Looks through all shares, so that a garnishment served from two parts of the pay is charged its
// cost compensation once.
BOOL HatKostenersatz(const TPfaendungAnteile& shares, LONG pfaendungNr)
{
    return std::any_of(shares.begin(), shares.end(),
                       [&](const TPfaendungAnteil& a) { return a.PfaendungNr == pfaendungNr && a.Kostenersatz != 0; });
}

TPfaendungAnteile::iterator NeuerAnteil(TPfaendungAnteile& shares)
{
    return shares.insert(shares.end(), TPfaendungAnteil());
}

// Period of the settlement: months when the record has 30 wage-tax days,
// else days times the wage-tax days.
struct TPeriode {
    int Index;
    int Faktor;
    // For a full month Index is 0 and Faktor 1. For 10 wage-tax days Index is 2 and Faktor 10,
    // which gives ten times the daily amount.
    LONGLONG HalbeBasis() const { return g_BerDaten.GetPfaendungHalfAmount(Index) * Faktor; }
    // The smallest amount worth distributing: entry 12 of the table for a month, entry 14 times
    // the days otherwise.
    LONGLONG Stufe() const { return g_BerDaten.GetPfaendungsbetraege().Betrag.at(12 + Index) * Faktor; }
};

}  // namespace

// An unknown kind, negative or past the last name, gives an empty text instead of reading outside
// the array.
const char* GetPfaendungArtName(LONG art)
{
    return art >= 0 && art < static_cast<LONG>(std::size(g_PfaendungArtNamen)) ? g_PfaendungArtNamen[art] : "";
}

// Input and result are both changed: the garnished amount goes to input, cost compensation and
// running fees to result. FALSE means a read, a write or an allocation failed, possibly after rows
// were already deleted or written, so the caller must not keep the partial state.
BOOL CalcPfaendungAbrechnung(CDBData* record, TLohnCalcInput& input, TLohnCalcResult& result, std::string& protokoll)
{
    protokoll.clear();
    const LONG aufrollungNr = ReadKey(record, "AufrollungAbrechnungNr");
    // A retro-calculation copies the amounts of the record it recalculates and neither deletes nor
    // writes settlement rows.
    if (aufrollungNr != EMPTY_LONG) {
        // The settlement of the record a retro-calculation record
        // recalculates stands.
        CDBData* second = FindLiveRecord(DBID_ABRECHNUNG, 1);
        if (!FindeOderMelde(second, aufrollungNr, "Die aufgerollte Abrechnung (", ")"))
            return FALSE;
        input.GepfaendeterBetrag = ReadMoney(second, "GepfaendeterBetrag");
        input.Kostenersatz = result.Kostenersatz = ReadMoney(second, "Kostenersatz");
        input.SpesenLfd = result.SpesenLfd = ReadMoney(second, "SpesenLfd");
        // The second live object was moved to the recalculated record to read it; here it is
        // positioned on this record's own row, provided the record has a key.
        const LONG eigene = ReadKey(record, "AbrechnungNr");
        return eigene == EMPTY_LONG || FindeOderMelde(second, eigene, "Die Abrechnung (", ")");
    }
    // Without either exempt amount the function ends before any settlement row is read or deleted.
    if (result.PfaendungFreibetrag == 0 && result.PfaendungFreibetragUHF == 0)
        return TRUE;

    std::vector<TBezahlt> bezahltZeilen;
    if (!LeseBezahlt(record, bezahltZeilen))
        return FALSE;
    const TBereitsBezahlt paid = SummiereBezahlt(bezahltZeilen);
    // The order matters: the unpaid rows of an earlier calculation go first, then the garnishment
    // totals are rewritten without them. Otherwise the allocations would start from totals that
    // still contain the old split. The protocol made here is replaced by the last call.
    if (!DeletePfaendungAbrechnungen(record) || !CalcPfaendungen(record, nullptr, protokoll))
        return FALSE;

    const TPeriode periode = input.LStTage == 30 ? TPeriode{0, 1} : TPeriode{2, input.LStTage};
    const LONGLONG halbeBasis = periode.HalbeBasis();

    // An advance is checked against its limit before anything is distributed, since
    // LimitPfaendungVorschuss can lower it in result.
    if (result.PfaendungVorschuss != 0) {
        const LONGLONG vorher = result.PfaendungVorschuss;
        const EVorschussGrenze grenze = LimitPfaendungVorschuss(result, periode.Index, periode.Faktor);
        if (grenze == EVorschussGrenze::Fehler)
            return FALSE;
        if (grenze == EVorschussGrenze::Begrenzt || result.Netto == halbeBasis) {
            // The part of the advance that was cut goes back to the net pay. An advance of 500
            // limited to 300 raises SonstAbzuege, Netto and NettoOrg by 200 each, and no
            // garnishment gets a share.
            const LONGLONG differenz = vorher - result.PfaendungVorschuss;
            result.SonstAbzuege += differenz;
            result.Netto += differenz;
            result.NettoOrg += differenz;
            return TRUE;
        }
    }

    // Rebuilds the pay before garnishment: the net already lacks the earlier garnished amount and
    // the advance, so both are added back before the exempt amounts are taken off.
    const LONGLONG basis = result.Netto + input.GepfaendeterBetrag + result.PfaendungVorschuss +
                           result.NachzahlungPfaendbar - result.UnpfaendbarerBetrag;
    // s1 lies above the general exempt amount, s2 between the maintenance and the general one, s3
    // between half the basis and the maintenance one. Basis 2000 with exempt amounts 1500 and 1200
    // and half basis 1000 gives s1 = 500, s2 = 2000 - 1200 - 500 = 300 and s3 = 200.
    const LONGLONG s1 = std::max<LONGLONG>(basis - result.PfaendungFreibetrag, 0);
    const LONGLONG s2 = std::max<LONGLONG>(basis - result.PfaendungFreibetragUHF - s1, 0);
    const LONGLONG s3 = result.PfaendungFreibetragUHF - halbeBasis;
    // What paid rows took from a part, costs and fees included, is no longer available: 500 less
    // 100 paid, 10 costs and 5 fees leaves 385. Overpaid parts stop at 0.
    LONGLONG o1 = std::max<LONGLONG>(s1 - paid.Other - paid.KostenOther - paid.SpesenOther, 0);
    LONGLONG o2 = std::max<LONGLONG>(s2 - paid.Lfd - paid.UHF - paid.KostenUH - paid.SpesenUH, 0);
    const LONGLONG stufe = periode.Stufe();
    // An amount equal to the step is dropped as well; only more than one step is distributed.
    if (o1 <= stufe)
        o1 = 0;
    if (o2 <= stufe)
        o2 = 0;

    TPfaendungAnteile shares;
    // Running maintenance is served first from the maintenance part, and its rest goes by rank to
    // the UHF garnishments. The general part follows for every kind, then s3 for advances only.
    if (o2 > 0) {
        LONGLONG rest = 0;
        if (!AllocatePfaendungenLaufend(o2, paid.Lfd, shares, record, rest))
            return FALSE;
        if (rest > 0 && !AllocatePfaendungenByRang(rest, shares, PFAENDUNGSART_UHF, record))
            return FALSE;
    }
    if (o1 > 0 && !AllocatePfaendungenByRang(o1, shares, PFAENDUNGSART_ALLE, record))
        return FALSE;
    if (s3 > 0 && !AllocatePfaendungenByRang(s3, shares, PFAENDUNGSART_VORSCHUSS, record))
        return FALSE;

    // Saving resets the cost compensation and fees in result to 0 before adding up the new shares,
    // so the paid ones may be added only afterwards.
    LONGLONG gepfaendet = 0;
    if (!SavePfaendungAnteile(shares, record, result, gepfaendet))
        return FALSE;
    input.GepfaendeterBetrag = gepfaendet + paid.Lfd + paid.Other + paid.UHF;
    result.Kostenersatz += paid.KostenUH + paid.KostenOther;
    result.SpesenLfd += paid.SpesenUH + paid.SpesenOther;
    // Runs after the save so that the stored totals include the new rows. The shares are passed
    // along because the protocol's amounts otherwise come from paid rows only.
    return CalcPfaendungen(record, &shares, protokoll);
}

// Serves all running maintenance garnishments together, without regard to rank, in proportion to
// their amounts when the pay falls short. What is left comes back in remaining for the UHF
// garnishments.
BOOL AllocatePfaendungenLaufend(LONGLONG available, LONGLONG paidLfd, TPfaendungAnteile& shares, CDBData* record,
                                LONGLONG& remaining)
{
    std::vector<TPfaendungDaten> zeilen;
    if (!LesePfaendungen(record, PFAENDUNGSART_UHF_LFD, FALSE, FALSE, zeilen))
        return FALSE;
    remaining = available;
    LONGLONG sb = 0, sk = 0;
    for (const TPfaendungDaten& p : zeilen) {
        sb += p.Betrag;
        sk += p.Kostenersatz;
    }
    // When the paid rows already cover all running amounts, no share is made and remaining stays
    // at the full available amount.
    if (zeilen.empty() || sb <= paidLfd)
        return TRUE;
    const CDateTime monat = ReadDate(record, "Monat");
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const TPfaendungDaten& p = zeilen[i];
        TPfaendungAnteile::iterator a = NeuerAnteil(shares);
        a->PfaendungNr = p.PfaendungNr;
        a->AusUHBetrag = 1;
        // Scarce means the amounts and costs together use up the available sum. Costs and fees
        // then come out of the garnishment's own share instead of on top of it. A fixed-amount
        // garnishment is exempt from this.
        const BOOL knapp = sb + sk >= available && !p.FixbetragPfaenden;
        // With 300 available and claims of 200 and 400, the first gets 300 * 200 / 600 = 100 and
        // the last the remaining 200, so rounding never leaves a difference.
        if (sb > available && !p.FixbetragPfaenden)
            a->Betrag = i + 1 == zeilen.size() ? remaining : MulDivRound64(available, p.Betrag, sb);
        else
            a->Betrag = p.Betrag;
        if (!p.KostenersatzGeleistet) {
            if (!knapp) {
                // Under scarcity the costs are taken only if the share covers them: a share of 100
                // with costs of 10 becomes 90 plus 10. Otherwise they stay open.
                a->Kostenersatz = p.Kostenersatz;
            } else if (a->Betrag >= p.Kostenersatz) {
                a->Kostenersatz = p.Kostenersatz;
                a->Betrag -= p.Kostenersatz;
            }
        }
        // Calculated after the costs were taken off, because from 2017 on the fee depends on the
        // share's current amount.
        a->SpesenLfd = CalcPfaendungSpesenLfd(p, *a, monat);
        if (knapp)
            a->Betrag -= a->SpesenLfd;
        // Must come before the open expenses are allocated: that call can move the iterator to a
        // new share, and the amounts read here would then be those of an expense.
        remaining -= a->Betrag + a->Kostenersatz + a->SpesenLfd;
        if (available > sb) {
            LONGLONG used = 0;
            if (!AllocateOffenePfaendungSpesen(p.PfaendungNr, available - sb, shares, a, TRUE, used))
                return FALSE;
            remaining -= used;
        }
    }
    return TRUE;
}

// Serves garnishments rank by rank. A first pass counts those that take part, a second distributes
// to one group of equal rank at a time, and each group gets what the earlier ones left.
BOOL AllocatePfaendungenByRang(LONGLONG available, TPfaendungAnteile& shares, LONG art, CDBData* record)
{
    std::vector<TPfaendungDaten> zeilen;
    if (!LesePfaendungen(record, art, FALSE, FALSE, zeilen))
        return FALSE;

    // Selection: ranks in order until the open claims pass the available
    // amount; every garnishment of the rank that crosses it takes part. A
    // claim already covered in this settlement is passed over.
    auto gedeckt = [&](const TPfaendungDaten& p) { return p.OffenerBetrag == BisherZugeteilt(shares, p.PfaendungNr); };
    LONG gezaehlt = 0;
    LONGLONG offen = 0;
    LONG letzterRang = 0;
    for (const TPfaendungDaten& p : zeilen) {
        // With 500 available, two claims of 300 and 400 in rank 1 and one of 100 in rank 2, both
        // of rank 1 are counted (700 in total); rank 2 then ends the count.
        if (offen > available && p.Rang != letzterRang)
            break;
        if (gedeckt(p))
            continue;
        ++gezaehlt;
        offen += p.OffenerBetrag;
        letzterRang = p.Rang;
    }
    if (gezaehlt == 0)
        return TRUE;

    const CDateTime monat = ReadDate(record, "Monat");
    const BOOL uhf = art == PFAENDUNGSART_UHF;
    // Current is the share to fill next. One that stays without a garnishment number does no harm,
    // since SavePfaendungAnteile passes over it.
    TPfaendungAnteile::iterator current = NeuerAnteil(shares);
    size_t i = 0;
    while (gezaehlt > 0 && available > 0 && i < zeilen.size()) {
        if (gedeckt(zeilen[i])) {
            ++i;
            continue;
        }
        // Finds the end of the group: neighbouring rows with the same rank share the available
        // amount.
        size_t ende = i;
        while (ende < zeilen.size() && zeilen[ende].Rang == zeilen[i].Rang)
            ++ende;
        LONGLONG gOffen = 0, gSumme = 0, gKosten = 0;
        for (size_t j = i; j < ende; ++j) {
            // gOffen, the claims still open after earlier parts of this settlement, decides
            // whether the money is short. gSumme, the original claims with expenses, is the base
            // of the proportional split.
            gOffen += zeilen[j].OffenerBetrag - BisherZugeteilt(shares, zeilen[j].PfaendungNr);
            gSumme += zeilen[j].Betrag + zeilen[j].SummeSpesen;
            gKosten += zeilen[j].Kostenersatz;
        }
        const size_t n = ende - i;
        LONGLONG remaining = available;
        LONGLONG allocated = 0;
        for (size_t j = i; j < ende; ++j) {
            const TPfaendungDaten& p = zeilen[j];
            const BOOL letztes = j + 1 == ende;
            const LONGLONG bisher = BisherZugeteilt(shares, p.PfaendungNr);
            // The member's open claim without its expenses, which are allocated as shares of their
            // own further down.
            const LONGLONG offenMitglied = p.OffenerBetrag - p.SummeSpesen - bisher;
            LONGLONG ueberlauf = 0;
            // Once the claim itself is fully garnished the member gets no share for it, and only
            // its open expenses can still receive money.
            if (p.Betrag > p.GepfaendeterBetrag) {
                TPfaendungAnteil& a = *current;
                a.PfaendungNr = p.PfaendungNr;
                a.AusUHBetrag = uhf ? 1 : 0;
                // A fixed amount comes first. If money is short, a single member takes everything,
                // otherwise each takes its proportion and the last the rest: 300 for claims of 400
                // and 800 gives 100 and 200. With enough money the whole open claim is covered.
                if (p.FixbetragPfaenden)
                    a.Betrag = p.Fixbetrag;
                else if (gOffen > available)
                    a.Betrag = n == 1    ? available
                               : letztes ? available - allocated
                                         : MulDivRound64(available, p.Betrag, gSumme);
                else
                    a.Betrag = offenMitglied;
                // A share never exceeds the open claim. With a share of 200 and 150 open, 50
                // become overflow, which can pay the fee and open expenses of the same
                // garnishment.
                if (a.Betrag > offenMitglied) {
                    ueberlauf = a.Betrag - offenMitglied;
                    a.Betrag = offenMitglied;
                }
                const BOOL knapp = gOffen + gKosten >= available && !p.FixbetragPfaenden;
                // Costs are charged once: not if already paid in an earlier settlement, and not if
                // another share of this settlement carries them.
                if (!p.KostenersatzGeleistet && p.Kostenersatz != 0 && !HatKostenersatz(shares, p.PfaendungNr)) {
                    if (!knapp) {
                        a.Kostenersatz = p.Kostenersatz;
                    } else if (a.Betrag >= p.Kostenersatz) {
                        a.Kostenersatz = p.Kostenersatz;
                        a.Betrag -= p.Kostenersatz;
                    }
                }
                // A garnishment that already received an amount from another part of the pay had
                // its running fee worked out there.
                if (bisher == 0) {
                    const LONGLONG s = CalcPfaendungSpesenLfd(p, a, monat);
                    if (!knapp) {
                        a.SpesenLfd = s;
                    } else if (a.Betrag > s) {
                        a.SpesenLfd = s;
                        // The fee uses the overflow first. A share of 150 with a fee of 3 and an
                        // overflow of 5 stays at 150 and leaves 2; with an overflow of 1 it falls
                        // to 148.
                        const LONGLONG ausUeberlauf = std::min(ueberlauf, s);
                        ueberlauf -= ausUeberlauf;
                        a.Betrag -= s - ausUeberlauf;
                    }
                }
                const LONGLONG anteil = a.Betrag + a.Kostenersatz + a.SpesenLfd;
                allocated += anteil;
                remaining -= anteil;
            }
            // The last member of a group without overflow of its own offers whatever the group has
            // left to its open expenses. If nothing is left, the call allocates nothing.
            if (letztes && ueberlauf == 0)
                ueberlauf = remaining;
            LONGLONG used = 0;
            if (!AllocateOffenePfaendungSpesen(p.PfaendungNr, ueberlauf, shares, current, uhf, used))
                return FALSE;
            allocated += used;
            remaining -= used;
            --gezaehlt;
            if (gezaehlt > 0 && remaining > 0)
                current = NeuerAnteil(shares);
        }
        available -= allocated;
        i = ende;
    }
    return TRUE;
}

// Works out the running fee and, as a side effect, marks the share as ErsteAbrechnung when the
// higher rate applies. Through the saved row that mark becomes VolleLfdSpesen in CalcPfaendungen,
// which leads to the lower rate next time.
LONGLONG CalcPfaendungSpesenLfd(const TPfaendungDaten& garnishment, TPfaendungAnteil& share, const CDateTime& month)
{
    if (!garnishment.LfdSpesenVerrechnen)
        return 0;
    // Months before 2017 take the fee from the whole claim, later ones from the amount allocated
    // now.
    const LONGLONG basis = month.m_nYear < 2017 ? garnishment.Betrag : share.Betrag;
    if (garnishment.GepfaendeterBetrag == 0 || !garnishment.VolleLfdSpesen) {
        share.ErsteAbrechnung = 1;
        // Two percent, at most 800: a basis of 30000 gives 600, one of 50000 would give 1000 and
        // is cut to 800.
        return std::min<LONGLONG>(MulDivRound64(2 * basis, 1, 100), 800);
    }
    // One percent, at most 400: 30000 gives 300, and 50000 is cut from 500 to 400.
    return std::min<LONGLONG>(MulDivRound64(basis, 1, 100), 400);
}

// Gives the surplus to the garnishment's open expenses in the query's order, one share per
// expense. A surplus of 50 for expenses of 30 and 40 gives 30 and 20, and used becomes 50. Zero or
// less allocates nothing.
BOOL AllocateOffenePfaendungSpesen(LONG pfaendungNr, LONGLONG surplus, TPfaendungAnteile& shares,
                                   TPfaendungAnteile::iterator& current, BOOL ausUH, LONGLONG& used)
{
    used = 0;
    CAbfrage q(DBID_VPFAENDUNGSPESENOFFEN, GetAbrechnungDatabase());
    CTypePtr<CKey>(q.Get(), 0) = pfaendungNr;
    if (!q.Open())
        return FALSE;
    while (!q.IsEOF() && surplus > 0) {
        LONG spesenNr = 0;
        LONGLONG offen = 0;
        if (!q.LeseSchluessel("PfaendungSpesenNr", spesenNr) || !q.Lese("BetragOffen", offen))
            return FALSE;
        // An unfilled share is used first; a filled one is kept and a new one added. Afterwards
        // current points to the last expense share, which callers must expect.
        if (current->PfaendungNr != EMPTY_LONG)
            current = NeuerAnteil(shares);
        current->AusUHBetrag = ausUH ? 1 : 0;
        current->PfaendungNr = pfaendungNr;
        current->PfaendungSpesenNr = spesenNr;
        current->Betrag = std::min(offen, surplus);
        current->Kostenersatz = 0;
        used += current->Betrag;
        surplus -= current->Betrag;
        if (!q.MoveNext())
            return FALSE;
    }
    return TRUE;
}

// Writes one row per share. The garnished total holds the amounts alone; cost compensation and
// running fees are summed separately in result.
BOOL SavePfaendungAnteile(const TPfaendungAnteile& shares, CDBData* record, TLohnCalcResult& result,
                          LONGLONG& gepfaendet)
{
    gepfaendet = result.Kostenersatz = result.SpesenLfd = 0;
    CDateTime heute;
    heute.SetNow();
    heute.ClearTime();
    const LONG abrechnungNr = ReadKey(record, "AbrechnungNr");
    CDatensatzObjekt zeilen(DBID_PFAENDUNGABRECHNUNG);
    for (const TPfaendungAnteil& a : shares) {
        if (a.PfaendungNr == EMPTY_LONG)
            continue;
        if (!zeilen->AddNew())
            return FALSE;
        SchreibeZahl(zeilen, "PfaendungNr", a.PfaendungNr);
        SchreibeZahl(zeilen, "PfaendungSpesenNr", a.PfaendungSpesenNr);
        SchreibeGeld(zeilen, "Betrag", a.Betrag);
        SchreibeGeld(zeilen, "Kostenersatz", a.Kostenersatz);
        SchreibeGeld(zeilen, "SpesenLfd", a.SpesenLfd);
        SchreibeFlag(zeilen, "AusUHBetrag", a.AusUHBetrag);
        SchreibeDatum(zeilen, "Datum", heute);
        // A record not yet saved has no key to store, so its rows are marked instead and their
        // keys remembered, to be found again by the delete or by the later binding.
        if (abrechnungNr != EMPTY_LONG)
            SchreibeZahl(zeilen, "AbrechnungNr", abrechnungNr);
        else
            SchreibeFlag(zeilen, "Markiert", TRUE);
        if (a.ErsteAbrechnung)
            SchreibeFlag(zeilen, "ErsteAbrechnung", TRUE);
        if (!zeilen->Update())
            return FALSE;
        // The row's key is read after the save and remembered, so that only this run's marked rows
        // are touched later.
        if (abrechnungNr == EMPTY_LONG)
            MerkeMarkierung(DBID_PFAENDUNGABRECHNUNG, ReadKey(zeilen, "PfaendungAbrechnungNr"));
        gepfaendet += a.Betrag;
        result.Kostenersatz += a.Kostenersatz;
        result.SpesenLfd += a.SpesenLfd;
    }
    return TRUE;
}

// Rewrites the totals of every garnishment from its settlement rows instead of adding to them, so
// repeated calls give the same result. It then builds the protocol from the paid rows and, if
// given, the new shares.
BOOL CalcPfaendungen(CDBData* record, const TPfaendungAnteile* shares, std::string& protokoll)
{
    std::vector<TPfaendungDaten> pfaendungen;
    std::vector<TSumme> summen;
    if (!LesePfaendungen(record, PFAENDUNGSART_ALLE, TRUE, TRUE, pfaendungen) || !LeseSummen(record, summen))
        return FALSE;
    protokoll.clear();
    CDatensatzObjekt pfaendung(DBID_PFAENDUNG);
    for (const TPfaendungDaten& p : pfaendungen) {
        if (!FindeOderMelde(pfaendung, p.PfaendungNr, "Die Pfändung (", ")"))
            return FALSE;
        LONGLONG gesamt = 0, bezahlt = 0, kostenersatz = 0;
        BOOL erste = FALSE;
        for (const TSumme& s : summen) {
            if (s.PfaendungNr != p.PfaendungNr)
                continue;
            // Cost compensation counts towards the garnished and the paid total, running fees do
            // not.
            gesamt += s.Summe + s.SummeKostenersatz;
            if (s.Bezahlt)
                bezahlt += s.Summe + s.SummeKostenersatz;
            kostenersatz += s.SummeKostenersatz;
            erste = erste || s.ErsteAbrechnung;
        }
        if (!pfaendung->Edit())
            return FALSE;
        SchreibeGeld(pfaendung, "BezahlterBetrag", bezahlt);
        SchreibeGeld(pfaendung, "GepfaendeterBetrag", gesamt);
        SchreibeFlag(pfaendung, "KostenersatzGeleistet", kostenersatz > 0);
        SchreibeFlag(pfaendung, "VolleLfdSpesen", erste);
        // The expenses are brought up to date in the same pass, so that claim and expenses reflect
        // the same settlement rows.
        if (!pfaendung->Update() || !UpdatePfaendungSpesen(p.PfaendungNr))
            return FALSE;

        LONGLONG betrag = 0;
        if (!GetPfaendungBezahlt(record, p.PfaendungNr, betrag))
            return FALSE;
        if (shares) {
            for (const TPfaendungAnteil& a : *shares) {
                if (a.PfaendungNr == p.PfaendungNr)
                    betrag += a.Betrag + a.Kostenersatz;
            }
        }
        // Only garnishments that receive something in this record get a line.
        if (betrag > 0) {
            const LONG art = ReadLong(pfaendung, "Art");
            const LONGLONG forderung = ReadMoney(pfaendung, "Betrag") + ReadMoney(pfaendung, "Kostenersatz") +
                                       ReadMoney(pfaendung, "SummeSpesen") + ReadMoney(pfaendung, "SummeAbzug");
            // Running maintenance shows its regular amount, since it is due again and not paid
            // down. For the others a claim of 1000 with 50 costs and 20 expenses, of which 400 are
            // garnished, leaves 670.
            const LONGLONG offen = art == PFAENDUNGSART_UHF_LFD
                                       ? ReadMoney(pfaendung, "Betrag")
                                       : forderung - ReadMoney(pfaendung, "GepfaendeterBetrag");
            protokoll += FormatSafe("%ld\t%s\t%s\t%s\t%s\t%s\t%s\n", static_cast<long>(ReadLong(pfaendung, "Rang")),
                                    ReadDate(pfaendung, "Datum").FormatDate().c_str(),
                                    ReadText(pfaendung, "AZGericht").c_str(), GeldPfaendung(forderung).c_str(),
                                    GeldPfaendung(betrag).c_str(), GeldPfaendung(offen).c_str(),
                                    GetPfaendungArtName(art));
        }
    }
    return AppendClosedPfaendungen(record, protokoll);
}

// Recalculates what each expense has received. One without any settlement row gets 0, which also
// takes back amounts whose rows were deleted.
BOOL UpdatePfaendungSpesen(LONG pfaendungNr)
{
    struct TVerrechnet {
        LONG SpesenNr;
        LONGLONG Betrag;
    };
    // The sums are collected first and the query's scope ends before the expense rows are edited.
    std::vector<TVerrechnet> verrechnet;
    {
        CAbfrage q(DBID_VPFAENDUNGSPESENABRECHNUNG, GetAbrechnungDatabase());
        CTypePtr<CKey>(q.Get(), 0) = pfaendungNr;
        const BOOL ok = q.JedeZeile([&] {
            TVerrechnet v{};
            if (!q.LeseSchluessel("PfaendungSpesenNr", v.SpesenNr) || !q.Lese("SpesenVerrechnet", v.Betrag))
                return FALSE;
            verrechnet.push_back(v);
            return TRUE;
        });
        if (!ok)
            return FALSE;
    }
    CDatensatzObjekt spesen(DBID_PFAENDUNGSPESEN);
    if (!spesen->SeekFilter("PfaendungNr", pfaendungNr) || !spesen->MoveFirst())
        return FALSE;
    while (!spesen->IsEOF()) {
        const LONG nr = ReadKey(spesen, "PfaendungSpesenNr");
        LONGLONG summe = 0;
        for (const TVerrechnet& v : verrechnet) {
            if (v.SpesenNr == nr)
                summe += v.Betrag;
        }
        if (!spesen->Edit())
            return FALSE;
        SchreibeGeld(spesen, "GepfaendeterBetrag", summe);
        // An expense counts as garnished only when the sum matches its amount exactly; a partial
        // payment leaves it open.
        SchreibeFlag(spesen, "Gepfaendet", summe == ReadMoney(spesen, "Betrag"));
        if (!spesen->Update() || !spesen->MoveNext())
            return FALSE;
    }
    return TRUE;
}

// Adds amount and cost compensation over all paid rows of the garnishment in this record, from
// either part of the pay. Running fees are left out, as in the protocol's share amounts.
BOOL GetPfaendungBezahlt(CDBData* record, LONG pfaendungNr, LONGLONG& amount)
{
    amount = 0;
    std::vector<TBezahlt> zeilen;
    if (!LeseBezahlt(record, zeilen))
        return FALSE;
    for (const TBezahlt& z : zeilen) {
        if (z.PfaendungNr == pfaendungNr)
            amount += z.BezahlterBetrag + z.KostenersatzBezahlt;
    }
    return TRUE;
}

// Adds the garnishments that were paid in this record but have since been closed or set inactive.
// The lines keep the seven columns of CalcPfaendungen: the claim stays empty and the state stands
// in place of the open amount.
BOOL AppendClosedPfaendungen(CDBData* record, std::string& protokoll)
{
    std::vector<TBezahlt> zeilen;
    if (!LeseBezahlt(record, zeilen))
        return FALSE;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const TBezahlt& z = zeilen[i];
        if (!z.Abgeschlossen && !z.Inaktiv)
            continue;
        // The rows of one garnishment follow each other; its line comes once.
        if (i > 0 && zeilen[i - 1].PfaendungNr == z.PfaendungNr)
            continue;
        // The sum starts at the garnishment's first row and runs to its last neighbour, so the
        // query must keep the rows of one garnishment together.
        LONGLONG summe = 0;
        for (size_t j = i; j < zeilen.size() && zeilen[j].PfaendungNr == z.PfaendungNr; ++j)
            summe += zeilen[j].BezahlterBetrag + zeilen[j].KostenersatzBezahlt;
        protokoll += FormatSafe("%ld\t%s\t%s\t\t%s\t%s\t%s\n", static_cast<long>(z.Rang),
                                z.PfaendungDatum.FormatDate().c_str(), z.AZGericht.c_str(),
                                GeldPfaendung(summe).c_str(), z.Abgeschlossen ? "Abgeschlossen" : "Inaktiv",
                                GetPfaendungArtName(z.Art));
    }
    return TRUE;
}

// Clears the way for a new split. For a saved record the paid rows stay, because
// CalcPfaendungAbrechnung deducts them from what is available.
BOOL DeletePfaendungAbrechnungen(CDBData* record)
{
    const LONG nr = ReadKey(record, "AbrechnungNr");
    // Without a key only rows this run has marked may go, since other marked rows can belong to
    // somebody else's unsaved record. With no marks there is nothing to delete and the result is
    // TRUE.
    if (nr == EMPTY_LONG)
        return !HatEigeneMarkierungen(DBID_PFAENDUNGABRECHNUNG) ||
               GetAbrechnungDatabase()->ExecuteSQL("DELETE FROM PfaendungAbrechnung WHERE Markiert = TRUE AND " +
                                                   EigeneMarkierungen(DBID_PFAENDUNGABRECHNUNG,
                                                                      "PfaendungAbrechnungNr"));
    return GetAbrechnungDatabase()->ExecuteSQL(FormatSafe(
        "DELETE FROM PfaendungAbrechnung WHERE AbrechnungNr = %ld AND Bezahlt = FALSE", static_cast<long>(nr)));
}

// Ties the waiting rows to the record once it has a key and removes their mark. It must run after
// the record was saved; BindeNeueAbrechnung calls it there.
BOOL SetPfaendungAbrechnungNr(LONG abrechnungNr)
{
    if (HatEigeneMarkierungen(DBID_PFAENDUNGABRECHNUNG) &&
        !GetAbrechnungDatabase()->ExecuteSQL(FormatSafe(
            "UPDATE PfaendungAbrechnung SET AbrechnungNr = %ld, Markiert = FALSE WHERE Markiert = TRUE AND %s",
            static_cast<long>(abrechnungNr),
            EigeneMarkierungen(DBID_PFAENDUNGABRECHNUNG, "PfaendungAbrechnungNr").c_str())))
        return FALSE;
    // The remembered keys are dropped only after the update succeeded; on failure they remain, so
    // the rows can still be found.
    VergissMarkierungen(DBID_PFAENDUNGABRECHNUNG);
    return TRUE;
}
