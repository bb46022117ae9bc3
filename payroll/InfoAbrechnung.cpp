/*
 * Turns the particulars of one stored row into the input of the information calculator and puts
 * the amounts it returns back into the same row. Two tables pair column names with member
 * pointers, one for the flags read and one for the results written, so a further column of either
 * kind takes one more table row. The input is gathered completely before the calculator runs, and
 * results are written only when the run has left no message. A text reported by the calculator and
 * a caught exception end in the same error box.
 */
#include "payroll/InfoAbrechnung.h"

#include "app/AppChecks.h"
#include "calc/InfoAbrechnungCalc.h"
#include "payroll/Spalten.h"
#include "util/MessageBox.h"

#include <string>

namespace {

// The 32-bit flags of the input, read 1 when set, 0 when not or empty.
struct TInfoFlagSpalte {
    const char* pszSpalte;
    // Points at a member and not at an object, so the table can be constant and LeseEingabe
    // applies it to the input it is filling.
    LONG TInfoAbrechnungInput::*pFeld;
};

// clang-format off
const TInfoFlagSpalte kFlags[] = {
    {"KeineSV",                      &TInfoAbrechnungInput::KeineSV},
    {"KeineLSt",                     &TInfoAbrechnungInput::KeineLSt},
    {"DienstnehmerPauschalierteDGA", &TInfoAbrechnungInput::DienstnehmerPauschalierteDGA},
    {"GfgKurzVereinbart",            &TInfoAbrechnungInput::GfgKurzVereinbart},
    {"SZAnspruch",                   &TInfoAbrechnungInput::SZAnspruch},
    {"Geschaeftsfuehrer",            &TInfoAbrechnungInput::Geschaeftsfuehrer},
    {"SVBonus",                      &TInfoAbrechnungInput::SVBonus},
    {"MVPflichtig",                  &TInfoAbrechnungInput::MVPflichtig},
    {"PVRueckverrechnung",           &TInfoAbrechnungInput::PVRueckverrechnung},
    {"PVEntfallDNA",                 &TInfoAbrechnungInput::PVEntfallDNA},
    {"AVEntfall",                    &TInfoAbrechnungInput::AVEntfall},
    {"KU",                           &TInfoAbrechnungInput::KU},
    {"WF",                           &TInfoAbrechnungInput::WF},
    {"LK",                           &TInfoAbrechnungInput::LK},
    {"SW",                           &TInfoAbrechnungInput::SW},
    {"IE",                           &TInfoAbrechnungInput::IE},
    {"NB",                           &TInfoAbrechnungInput::NB},
    {"AKU",                          &TInfoAbrechnungInput::AKU},
    {"WFF",                          &TInfoAbrechnungInput::WFF},
    {"DB",                           &TInfoAbrechnungInput::DB},
    {"KommSt",                       &TInfoAbrechnungInput::KommSt},
    {"UBahnSt",                      &TInfoAbrechnungInput::UBahnSt},
};
// clang-format on

// The result columns, written under the names of the result block.
struct TInfoErgebnisSpalte {
    // In each row of kErgebnisse the column is spelled like its member. The compiler checks the
    // member but not the string, so a renamed column has to be followed by hand.
    const char* pszSpalte;
    LONGLONG TInfoAbrechnungResult::*pFeld;
};

// clang-format off
const TInfoErgebnisSpalte kErgebnisse[] = {
    {"LfdMonat",          &TInfoAbrechnungResult::LfdMonat},
    {"LfdJahr",           &TInfoAbrechnungResult::LfdJahr},
    {"SZJahr",            &TInfoAbrechnungResult::SZJahr},
    {"BruttoMonat",       &TInfoAbrechnungResult::BruttoMonat},
    {"BruttoJahr",        &TInfoAbrechnungResult::BruttoJahr},
    {"SVDNAMonat",        &TInfoAbrechnungResult::SVDNAMonat},
    {"SVDNAJahr",         &TInfoAbrechnungResult::SVDNAJahr},
    {"LStMonat",          &TInfoAbrechnungResult::LStMonat},
    {"LStJahr",           &TInfoAbrechnungResult::LStJahr},
    {"NettoMonat",        &TInfoAbrechnungResult::NettoMonat},
    {"NettoJahr",         &TInfoAbrechnungResult::NettoJahr},
    {"FB67_1Jahr",        &TInfoAbrechnungResult::FB67_1Jahr},
    {"J6Jahr",            &TInfoAbrechnungResult::J6Jahr},
    {"NettoSchnittMonat", &TInfoAbrechnungResult::NettoSchnittMonat},
    {"SVDGAMonat",        &TInfoAbrechnungResult::SVDGAMonat},
    {"SVDGAJahr",         &TInfoAbrechnungResult::SVDGAJahr},
    {"DBMonat",           &TInfoAbrechnungResult::DBMonat},
    {"DBJahr",            &TInfoAbrechnungResult::DBJahr},
    {"DZMonat",           &TInfoAbrechnungResult::DZMonat},
    {"DZJahr",            &TInfoAbrechnungResult::DZJahr},
    {"KommStMonat",       &TInfoAbrechnungResult::KommStMonat},
    {"KommStJahr",        &TInfoAbrechnungResult::KommStJahr},
    {"UBahnStMonat",      &TInfoAbrechnungResult::UBahnStMonat},
    {"UBahnStJahr",       &TInfoAbrechnungResult::UBahnStJahr},
    {"LNKMonat",          &TInfoAbrechnungResult::LNKMonat},
    {"LNKJahr",           &TInfoAbrechnungResult::LNKJahr},
    {"KostenMonat",       &TInfoAbrechnungResult::KostenMonat},
    {"KostenJahr",        &TInfoAbrechnungResult::KostenJahr},
};
// clang-format on

TInfoAbrechnungInput LeseEingabe(CDBData* r, BOOL bJaehrlich, LONG nBundesland)
{
    TInfoAbrechnungInput in;
    in.Jaehrlich = bJaehrlich ? 1 : 0;
    for (const TInfoFlagSpalte& f : kFlags)
        in.*f.pFeld = ReadFlag(r, f.pszSpalte);
    // The gross of the chosen period is read even when the gross is to be searched; the net then
    // goes to the calculator separately, as an argument.
    in.Brutto = ReadMoney(r, bJaehrlich ? "BruttoJahr" : "BruttoMonat");
    // SVTage and PendlerEuroKm have room for 0 to 65535, the BYTE members for 0 to 255. The casts
    // drop higher bits, so 256 in a BYTE column would arrive as 0.
    in.SVTage = static_cast<WORD>(ReadLong(r, "SVTage"));
    in.LStTage = static_cast<BYTE>(ReadLong(r, "LStTage"));
    in.MVTage = static_cast<BYTE>(ReadLong(r, "MVTage"));
    in.AnzahlSZ = static_cast<BYTE>(ReadLong(r, "AnzahlSZ"));
    in.Dienstverh = ReadKey(r, "Dienstverh");
    in.SVGruppe = ReadKey(r, "SVGruppe");
    in.DienstnehmerSVGruppe = ReadKey(r, "DienstnehmerSVGruppe");
    in.Lehrling = static_cast<BYTE>(ReadLong(r, "Lehrling"));
    in.Angestellter = static_cast<BYTE>(ReadLong(r, "Angestellter"));
    in.LStTyp = ReadKey(r, "LStTyp");
    in.Pendlerpauschale = ReadLong(r, "Pendlerpauschale");
    in.PendlerpauschaleAnteil = ReadLong(r, "PendlerpauschaleAnteil");
    in.PendlerEuroKm = static_cast<WORD>(ReadLong(r, "PendlerEuroKm"));
    in.Absetzbetrag = static_cast<BYTE>(ReadLong(r, "Absetzbetrag"));
    in.AnzahlKinder = static_cast<BYTE>(ReadLong(r, "AnzahlKinder"));
    in.DZ = static_cast<BYTE>(ReadLong(r, "DZ"));
    // No column of the row: the caller looks it up through the establishment, so it comes in as a
    // parameter.
    in.Bundesland = nBundesland;
    in.Monat = ReadDate(r, "Monat");
    in.Geburtsdatum = ReadDate(r, "Geburtsdatum");
    return in;
}

}  // namespace

BOOL BerechneInfoAbrechnung(CDBData* pRecord, BOOL bJaehrlich, BOOL bAusNetto)
{
    long nBundesland = 0;
    // The null test has to stand first, because the lookup already reads from the record.
    if (!pRecord || !GetBetriebBundesland(ReadLong(pRecord, "BetriebNr"), nBundesland))
        return FALSE;
    TInfoAbrechnungResult res{};
    std::string meldung;
    // The calculator is given the addresses of res and meldung, so both are declared before it and
    // outlive it.
    CInfoAbrechnungCalc calc(LeseEingabe(pRecord, bJaehrlich, static_cast<LONG>(nBundesland)), &res, &meldung);
    try {
        if (bAusNetto)
            calc.CalcBruttoFromNetto(ReadMoney(pRecord, bJaehrlich ? "NettoJahr" : "NettoMonat"));
        else
            calc.Calc(TRUE);
    } catch (const std::exception& e) {
        // The exception's text replaces whatever was reported before it and takes the common error
        // path below.
        meldung = e.what();
    }
    if (!meldung.empty()) {
        // front() needs a text that is not empty, which the test above ensures. One character
        // goes: "\r\nText" becomes "\nText", and a lone "\r" still leads to a box, then an empty
        // one, and to FALSE.
        if (meldung.front() == '\r')
            meldung.erase(0, 1);
        // Passed through "%s" so that a percent sign in the text is printed and not read as a
        // format.
        MessageBoxF(MB_ICONERROR, "%s", meldung.c_str());
        return FALSE;
    }
    // The monthly and yearly gross and net are results as well as possible inputs: this loop
    // replaces the amount the run started from, and a second run starts from what is written here.
    for (const TInfoErgebnisSpalte& s : kErgebnisse)
        SchreibeGeld(pRecord, s.pszSpalte, res.*s.pFeld);
    return TRUE;
}
