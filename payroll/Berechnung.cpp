/*
 * Takes the live payroll record through one calculation: gather the input, let the engine compute,
 * settle garnishments, then store the results and bring the dependent rows into line. The steps
 * share one input and one result structure, and the CAbrechnungCalc carries texts and status out
 * to the caller. Two kinds of failure are kept apart throughout: a failed database step returns
 * FALSE, while a calculation that stops with a message returns TRUE with the text set. The order
 * is binding, since garnishment changes the net pay the engine found, and follow-up records are
 * touched only once the main record's results are stored.
 */
#include "payroll/Berechnung.h"

#include "calc/LohnCalc.h"
#include "calc/LohnCalcSplit.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AbrechnungEingabe.h"
#include "payroll/AbrechnungLookup.h"
#include "payroll/AufrollungAuftrag.h"
#include "payroll/Datensatz.h"
#include "payroll/Folgeabrechnungen.h"
#include "payroll/Kostenstellen.h"
#include "payroll/LaufKontext.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/MBGMCheck.h"
#include "payroll/MonatsTage.h"
#include "payroll/Neugruendung.h"
#include "payroll/PfaendungAbrechnung.h"
#include "payroll/Rechenfehler.h"
#include "payroll/Spalten.h"
#include "payroll/StoreCalcResults.h"
#include "util/MessageBox.h"

#include <algorithm>
#include <iterator>

namespace {

const char* const TEXT_DATENBANKFEHLER = "Datenbank-Fehler bei Abrechnung!";

enum : BYTE {
    STATUS_NEUGRUENDUNG_AUTOMATISCH = 14,
    STATUS_NEUGRUENDUNG = 8,
};

// The new-business-founding check; its text stops the calculation.
BOOL PruefeNeugruendung(CAbrechnungCalc* calc, CDBData* r)
{
    CDBData* betrieb = FindLiveRecord(DBID_BETRIEB);
    const CDateTime monat = ReadDate(r, "Monat");
    const BOOL neugruendung = ReadFlag(betrieb, "Neugruendung");
    const CDateTime gegruendet = ReadDate(betrieb, "GegruendetAm");
    const CDateTime ersterDN = ReadDate(betrieb, "NeugruendungEintrittErsterDN");
    const CDateTime eintritt = ReadDate(FindLiveRecord(DBID_EINAUSTRITT), "Eintritt");
    const LONG zeitraum = ReadLong(FindLiveRecord(DBID_DIENSTNEHMER), "NeugruendungZeitraum");
    // The first call, with TRUE as its last argument, is made for every record that gets here; the
    // second, with FALSE, only when the record carries the Neugruendung flag and the first found
    // nothing to say.
    std::string text = CheckNeugruendung(monat, neugruendung, gegruendet, ersterDN, eintritt, zeitraum, TRUE);
    if (!text.empty())
        calc->Status = STATUS_NEUGRUENDUNG_AUTOMATISCH;
    if (ReadFlag(r, "Neugruendung") && text.empty()) {
        text = CheckNeugruendung(monat, neugruendung, gegruendet, ersterDN, eintritt, zeitraum, FALSE);
        calc->Status = STATUS_NEUGRUENDUNG;
    }
    if (text.empty())
        return FALSE;
    calc->FehlerText = text;
    return TRUE;
}

// The shares of 0 % go; the rounding rest of the others is added to the
// first, so that they make 100 %.
BOOL NormaliseKoStAnteile()
{
    CDBData* anteile = FindLiveRecord(DBID_ABRKOSTANTEIL);
    if (!anteile->MoveFirst())
        return FALSE;
    LONGLONG summe = 0;
    BOOL mitZeilen = FALSE;
    while (!anteile->IsEOF()) {
        const LONG satz = ReadLong(anteile, "AnteilSatz");
        if (satz == 0) {
            if (!anteile->Delete())
                return FALSE;
        } else {
            summe += satz;
            mitZeilen = TRUE;
        }
        if (!anteile->MoveNext())
            return FALSE;
    }
    // Shares are in hundredths of a percent, so 10000 is the whole. Without any remaining row
    // there is nothing to put the rest on.
    if (!mitZeilen || summe == 10000)
        return TRUE;
    // The zero shares are gone by now, so the first row is one that counts. Three shares of 3333
    // add up to 9999, and the first becomes 3333 + 10000 - 9999 = 3334.
    if (!anteile->MoveFirst() || !anteile->Edit())
        return FALSE;
    SchreibeZahl(anteile, "AnteilSatz", static_cast<LONG>(ReadLong(anteile, "AnteilSatz") + 10000 - summe));
    return anteile->Update();
}

// Net to gross for one line: the engine finds the amount and the line keeps
// it. A refusal of the search is shown as a notice, its cap and a refusal of
// the calculation as errors; a refused search or calculation gives the line
// 0.
BOOL BerechneNettoBrutto(CAbrechnungCalc* calc, CAbrechnungEingabe& eingabe, TLohnCalcLohnart& zeile, LONG nurLohnartNr)
{
    TLohnCalcResult result{};
    CAbrechnungLookup lookup(GetAbrechnungDatabase(), GetAktuelleAbrechnung());
    CLohnCalc::NettoBrutto ausgang = CLohnCalc::NettoBrutto::Gefunden;
    std::string fehler;
    // FALSE here means that the calculation was broken off with a text, which is then in fehler;
    // the engine's own verdict on the search is in ausgang.
    if (!FangeRechenfehler(
            [&] {
                CLohnCalc engine(eingabe.GetInput(), &result, &calc->FehlerText, nullptr, &lookup);
                ausgang = engine.CalcNettoBrutto(zeile);
            },
            fehler)) {
        zeile.Betrag = 0;
        MessageBoxF(MB_ICONERROR, "%s", fehler.c_str());
    } else if (ausgang == CLohnCalc::NettoBrutto::Abgelehnt) {
        MessageBoxF(MB_ICONINFORMATION, "%s", calc->FehlerText.c_str());
    } else if (ausgang == CLohnCalc::NettoBrutto::Begrenzt) {
        MessageBoxF(MB_ICONERROR, "%s", calc->FehlerText.c_str());
    }
    CDBData* zeilen = FindLiveRecord(DBID_ABRLOHNART);
    // Reached after each outcome, so the 0 of a broken-off calculation is stored as well and
    // replaces the amount entered before.
    if (!FindeOderMelde(zeilen, nurLohnartNr, "Die Lohnart der Abrechnung (", ")") || !zeilen->Edit())
        return FALSE;
    SchreibeGeld(zeilen, "Betrag", zeile.Betrag);
    return zeilen->Update();
}

// The settlement of the employee's garnishments and what it takes from the
// net pay.
BOOL BerechnePfaendung(CAbrechnungCalc* calc, CDBData* r, TLohnCalcInput& in, TLohnCalcResult& result,
                       CAbrechnungLookup& lookup)
{
    LONG anzahl = 0;
    if (!lookup.GetPfaendungAnzahl(in.Monat, anzahl))
        return FALSE;
    // Without a garnishment for the month the result stays exactly as the engine left it.
    if (anzahl < 1)
        return TRUE;
    if (!CalcPfaendungAbrechnung(r, in, result, calc->PfaendungText))
        return FALSE;
    result.GepfaendeterBetrag = in.GepfaendeterBetrag;
    // Running expenses and cost refund are taken off together with the garnished amount: 5 + 10 +
    // 200 makes 215, and a Netto of 1500 falls to 1285. All three totals move by the same sum so
    // that they stay consistent with each other.
    const LONGLONG abzug = result.SpesenLfd + result.Kostenersatz + in.GepfaendeterBetrag;
    result.SonstAbzuege -= abzug;
    result.Netto -= abzug;
    result.NettoOrg -= abzug;
    return TRUE;
}

// A stop with a text must not carry reason 0, so a missing code becomes 1 and any other is passed
// on.
BYTE StatusNachText(const TLohnCalcResult& result)
{
    return result.Abbruchcode != 0 ? result.Abbruchcode : 1;
}

BOOL Berechne(CAbrechnungCalc* calc, LONG nurLohnartNr, LONG ohneLohnartNr, BOOL covidBasis, TLohnCalcResult& result)
{
    CDBData* r = FindLiveRecord(DBID_ABRECHNUNG);
    // A record with a value in OrigAbrechnungNrUEL is not calculated at all; the cleared text
    // makes the caller see it as done.
    if (!IsColumnEmpty(r, "OrigAbrechnungNrUEL")) {
        calc->FehlerText.clear();
        return TRUE;
    }
    // Set in advance, so that a FALSE return below leaves a text even where the failing step
    // supplies none.
    calc->FehlerText = TEXT_DATENBANKFEHLER;
    CAbrechnungEingabe eingabe(*calc);
    if (!eingabe.FuelleStammdaten(ohneLohnartNr))
        return FALSE;
    if (PruefeNeugruendung(calc, r))
        return TRUE;
    eingabe.FuelleWeitere();
    if (!eingabe.ZaehleLohnarten(ohneLohnartNr, covidBasis))
        return FALSE;

    // Read before the flag may be overwritten. With EigeneKostenstellen the record is switched to
    // automatic cost centres, and in both cases the old shares are deleted because the lines build
    // them anew.
    const BOOL automatisch = ReadFlag(r, "AutomKostenstellen");
    if (calc->EigeneKostenstellen)
        SchreibeFlag(r, "AutomKostenstellen", TRUE);
    const BOOL kostenstellen = automatisch || calc->EigeneKostenstellen;
    if (kostenstellen && !LoescheKoStAnteile())
        return FALSE;

    CMBGMCheck mbgm(*calc, ohneLohnartNr, covidBasis);
    if (!mbgm.Vorbereiten() || !eingabe.FuelleFamilienbonus())
        return FALSE;
    // Stays empty without automatic cost centres, and the existing shares are then left alone.
    TKoStAnteilFn koSt;
    if (kostenstellen) {
        koSt = [r](LONG kostenstelle, LONGLONG betrag, LONGLONG summe) {
            return AddKoStAnteil(kostenstelle, betrag, summe, FindLiveRecord(DBID_ABRKOSTANTEIL),
                                 CTypePtr<CKey>(r, "AbrechnungNr"));
        };
    }
    if (!eingabe.FuelleLohnarten(nurLohnartNr, ohneLohnartNr, covidBasis, koSt))
        return FALSE;
    // Has to wait until all lines have added their shares, as the rest can only be known from the
    // full sum.
    if (kostenstellen && !NormaliseKoStAnteile())
        return FALSE;
    // Null when no single line was asked for or the line does not take part; the full calculation
    // then follows.
    if (TLohnCalcLohnart* zeile = eingabe.GetNurLohnart())
        return BerechneNettoBrutto(calc, eingabe, *zeile, nurLohnartNr);

    TLohnCalcInput& in = eingabe.GetInput();
    TLohnCalcSplitCarry folge;
    CAbrechnungLookup lookup(GetAbrechnungDatabase(), GetAktuelleAbrechnung());
    BOOL ok = TRUE;
    std::string text;
    const BOOL durch = FangeRechenfehler(
        [&] {
            eingabe.FuellePfaendung();
            CLohnCalc engine(in, &result, &calc->FehlerText, &folge, &lookup);
            engine.Berechne();
            const LONG kennzeichen[ABR_ERGEBNISKENNZEICHEN] = {result.FB68Geteilt, result.MehrereAbrechnungenImMonat,
                                                               result.Mehrtaegig2016, result.Mehrtaegig2017,
                                                               result.AufloesungsAbgabeOffen};
            std::copy(std::begin(kennzeichen), std::end(kennzeichen), calc->ErgebnisKennzeichen);
            // Runs after the engine, whose net pay it reduces, and before the cent rounding below,
            // which has to see the reduced figure. The return leaves only the lambda, so a
            // database failure is passed on through ok.
            ok = BerechnePfaendung(calc, r, in, result, lookup);
            if (!ok)
                return;
            // For May 2012 alone the week count is taken from GetMonatsTage instead of the
            // engine's result.
            if (in.Monat == CDateTime(2012, 5, 1)) {
                WORD sv = 0, anspruch = 0;
                BYTE lst = 0, mv = 0, wochen = 0;
                GetMonatsTage(sv, anspruch, lst, mv, wochen, in.Monat);
                result.WochenUBahnSt = wochen;
            }
            engine.CalcCentausgleich();
        },
        text);
    // Nothing has been stored in the record at this point, so its former results remain.
    if (!durch) {
        calc->FehlerText = text;
        calc->Status = StatusNachText(result);
        return TRUE;
    }
    if (!ok)
        return FALSE;

    calc->Status = result.Abbruchcode;
    // The changes are measured either against the second live object of the table or against the
    // record itself. AenderungText is cleared first, because its content decides further down
    // whether the record gets a new date.
    CDBData* vergleich = calc->VergleichGespeichert ? FindLiveRecord(DBID_ABRECHNUNG, 1) : r;
    calc->AenderungText.clear();
    StoreCalcResults(r, result, *calc, vergleich);
    if (!mbgm.Pruefen(in.Monat, in, result, folge.Anzahl))
        return FALSE;

    const BOOL ohneFolge = folge.Anzahl == 0 || folge.Folgemonate.empty();
    // The follow-up records write lines of their own: the lines an automatic
    // run keeps go into the file first, and the turn goes on through it.
    if (CLaufKontext* lauf = CLaufKontext::Aktiv();
        lauf && !ohneFolge && !lauf->SchreibeZeilen(FindLiveRecord(DBID_ABRLOHNART), EMPTY_LONG))
        return FALSE;
    if (!FangeRechenfehler(
            [&] {
                // Old follow-up records are dealt with in either case; new ones are written only
                // when the split produced months for them.
                ok = DeleteFolgeabrechnungen(r, ohneFolge) &&
                     (ohneFolge || UpdateFolgeabrechnungen(r, in, folge, *calc));
            },
            text)) {
        // Unlike after an engine refusal, the record already holds the new results here.
        calc->FehlerText = text;
        calc->Status = StatusNachText(result);
        return TRUE;
    }
    if (!ok)
        return FALSE;

    ReiheAufrollungEin(*calc, ReadKey(r, "AbrechnungNr"), in, result);
    // A recalculation that changed nothing keeps the old Datum.
    if (!calc->AenderungText.empty()) {
        CDateTime jetzt;
        jetzt.SetNow();
        SchreibeDatum(r, "Datum", jetzt);
    }
    return TRUE;
}

}  // namespace

BOOL DoBerechnung(CAbrechnungCalc* calc, LONG nurLohnartNr, LONG ohneLohnartNr, BOOL covidBasis)
{
    // Texts raised outside the engine's and the follow-up records' units
    // (storing the results, cost-centre shares) end the calculation the same
    // way: as its error text, never as an exception leaving the step.
    TLohnCalcResult result{};
    BOOL ok = FALSE;
    std::string text;
    if (!FangeRechenfehler([&] { ok = Berechne(calc, nurLohnartNr, ohneLohnartNr, covidBasis, result); }, text)) {
        // The result is declared outside Berechne so that a reason code set before the break-off
        // can still be read here.
        calc->FehlerText = text;
        calc->Status = StatusNachText(result);
        return TRUE;
    }
    return ok;
}
