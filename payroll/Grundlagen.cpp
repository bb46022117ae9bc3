/*
 * Fills the live payroll record with the data its calculation starts from, taken from the
 * employee, the employment, the business, the contribution account and the union.
 * CopyGrundlagenFromStamm loads the year's sums, gathers the live records in a TStamm and runs
 * Kopiere under FangeRechenfehler, which turns a calculation error into a message. Kopiere writes
 * column by column, and several steps read back columns written earlier to the same record, so its
 * order is part of the logic. The record's month selects the legal rules, with breaks at 2013,
 * 2019 and 2020. Nothing is saved here.
 */
#include "payroll/Grundlagen.h"

#include "app/AppChecks.h"
#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "db/TypePtr.h"
#include "payroll/Abfrage.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/Datensatz.h"
#include "payroll/Jahressummen.h"
#include "payroll/Kostenstellen.h"
#include "payroll/LaufKontext.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/MonatsTage.h"
#include "payroll/Neugruendung.h"
#include "payroll/Rechenfehler.h"
#include "payroll/Spalten.h"
#include "util/MessageBox.h"

#include <algorithm>

namespace {

constexpr LONG DIENSTVERH_GERINGFUEGIG = 0x80;
constexpr LONG GRUPPE_AUFLOESUNGSABGABE = 920;
constexpr LONG GRUPPE_UEBERLASSUNG_ARBEITER = 911;
constexpr LONG GRUPPE_UEBERLASSUNG_ANGESTELLTER = 912;
constexpr LONG KASSATYP_VORSCHREIBEVERFAHREN = 1;
constexpr LONG GRUND_OHNE_ROLLUNG = 7;

// Employee columns taken over unchanged (an empty value stays empty), in
// their places in the order of writing.
const char* const g_EntgeltSpalten[] = {"BetriebNr", "GemeindeArbeitsstaetteNr", "Monatsentgelt"};
const char* const g_ArbeitszeitSpalten[] = {"UeStTeiler", "Stundenentgelt", "Wochenstunden", "Teilzeit"};
const char* const g_DienstverhSpalten[] = {"Dienstverh", "SZAnspruch", "Angestellter", "Lehrling"};
const char* const g_AKUWFFSpalten[] = {"AKUMinimum", "AKUMaximum", "AKUProzent",
                                       "WFFMinimum", "WFFMaximum", "WFFProzent"};
const char* const g_LStSpalten[] = {"LStTyp", "Pendlerpauschale"};
const char* const g_AbgabenSpalten[] = {"Absetzbetrag", "AnzahlKinder", "GatteNr", "DB", "DZ", "KommSt", "UBahnSt"};
const char* const g_BankSpalten[] = {"Bank", "BLZ", "KontoNr", "ISOCode", "BankKontoNr", "UeberweisungsTyp"};
const char* const g_UrlaubSpalten[] = {"Stichtag", "Anspruch", "RestUrlaub"};
const char* const g_VordienstgeberSpalten[] = {"VDBMGLJ6",   "VDBruttoSVSZ", "VDBruttoLStSZ",
                                               "VD67_1Frei", "VDJ6",         "VDLStMonate"};

// Employee flags that arrive as FALSE when empty: record column, employee
// column.
struct TFlagSpalte {
    const char* pszSpalte;
    const char* pszDienstnehmer;
};
const TFlagSpalte g_SVFlags[] = {
    {"SVBonus", "SVBonus"},           {"MVPflichtig", "MVPflichtig"}, {"PVRueckverrechnung", "PVRueckverrechnung"},
    {"PVEntfallDNA", "PVEntfallDNA"}, {"AVEntfall", "AVEntfall"},
};
const TFlagSpalte g_UmlagenFlags[] = {
    {"DienstnehmerKU", "KU"}, {"DienstnehmerWF", "WF"}, {"DienstnehmerLK", "LK"},   {"DienstnehmerSW", "SW"},
    {"DienstnehmerIE", "IE"}, {"DienstnehmerNB", "NB"}, {"DienstnehmerAKU", "AKU"}, {"DienstnehmerWFF", "WFF"},
};
const TFlagSpalte g_LStFlags[] = {
    {"LandarbeiterFreibetrag", "LandarbeiterFreibetrag"},
    {"NutzungWerkverkehr", "NutzungWerkverkehr"},
    {"NutzungFirmenKFZ", "NutzungFirmenKFZ"},
};

// The array is taken by reference so that N follows from the list; a column can be added to a list
// without keeping a count.
template <size_t N>
void Kopiere(CDBData* r, CDBData* dn, const char* const (&spalten)[N])
{
    for (const char* spalte : spalten)
        KopiereSpalte(r, dn, spalte);
}

template <size_t N>
void KopiereFlags(CDBData* r, CDBData* dn, const TFlagSpalte (&flags)[N])
{
    for (const TFlagSpalte& f : flags)
        SchreibeFlag(r, f.pszSpalte, ReadFlag(dn, f.pszDienstnehmer));
}

// The live records one copy works on, passed to the helpers as a unit. The pointers are borrowed,
// m is the record's own month, and betrieb may only be read when betriebGefunden is TRUE.
struct TStamm {
    CDBData* r;
    CDBData* ea;
    CDBData* dn;
    CDateTime m;
    BOOL betriebGefunden;
    CDBData* betrieb;
};

// The § 77/4a roll-up: from February 2020 on, in December or at an exit
// whose reason asks for it; an employment that ends in its first month is
// left as it is. The exit counts from its own month on: an exit entered in
// advance does not check the sixth of the months before it, which would
// tax their special payments at the tariff that the year's control sixth
// leaves at the fixed rate.
void SchreibeAufrollung77_4a(const TStamm& s)
{
    // Returning leaves the column as it stands rather than writing FALSE. The month test applies
    // to the January of each later year as well, not just to 2020.
    if (s.m < CDateTime(2020, 1, 1) || s.m.m_nMonth <= 1)
        return;
    const CDateTime eintritt = ReadDate(s.ea, "Eintritt");
    const CDateTime austritt = ReadDate(s.ea, "Austritt");
    if (IsInMonth(austritt, eintritt))
        return;
    // Going to the first of the month before adding one avoids landing on a day the next month
    // lacks. For a record of March 2021 the bound is 1 April 2021: an exit on 31 March or earlier
    // counts, one on 1 April does not.
    CDateTime folgemonat = s.m;
    folgemonat.SetFirstDayOfMonth();
    folgemonat.AddMonths(1);
    const BOOL ausgetreten = !austritt.IsEmpty() && austritt < folgemonat;
    const LONG grund = ReadKey(s.ea, "Grund");
    // December rolls up whatever the reason. In other months an exit with an empty reason or with
    // reason 7 writes FALSE.
    const BOOL rollung = s.m.m_nMonth == 12 || (ausgetreten && grund != EMPTY_LONG && grund != GRUND_OHNE_ROLLUNG);
    SchreibeFlag(s.r, "AufrollungLStSZ_77_4a", rollung);
}

BOOL SchreibeKassaTyp(const TStamm& s)
{
    const LONG kontoNr = ReadKey(s.dn, "KassaDGKontoNr");
    if (kontoNr == EMPTY_LONG) {
        // Without a contribution account the type is 0, and that is not an error.
        SchreibeZahl(s.r, "KassaTyp", 0);
        return TRUE;
    }
    CDatensatzObjekt konto(DBID_KASSADGKONTO);
    if (!FindeOderMelde(konto, kontoNr, "Das Beitragskonto (", ") der Krankenkasse"))
        return FALSE;
    const LONG kassaNr = ReadKey(konto, "KassaNr");
    CDatensatzObjekt kassa(DBID_KASSA);
    if (!FindeOderMelde(kassa, kassaNr, "Die Krankenkasse (", ") des Beitragskontos"))
        return FALSE;
    // From 2019 the type is 0 for all insurers, yet the account and the insurer are still looked
    // up, so a missing one fails the copy in these months too.
    SchreibeZahl(s.r, "KassaTyp", s.m < CDateTime(2019, 1, 1) ? ReadLong(kassa, "KassaTyp") : 0);
    return TRUE;
}

void SchreibeGruppen(const TStamm& s)
{
    if (s.m < CDateTime(2019, 1, 1)) {
        KopiereSpalte(s.r, "DienstnehmerSVGruppe", s.dn, "SVGruppe");
        KopiereSpalte(s.r, "SVGruppe", s.dn, "SVGruppe");
        // Both columns start with the employee's group; SVGruppe is then replaced by the group
        // that GetBeitragsgruppeEntryAt gives for the flat-rate flag and the month. Without an
        // entry the employee's group stays. The flag is read from the payroll record, so it must
        // have been written before.
        const TBeitragsgruppe* gruppe =
            GetBeitragsgruppeEntryAt(ReadKey(s.r, "SVGruppe"), ReadFlag(s.r, "DienstnehmerPauschalierteDGA"), s.m);
        if (gruppe)
            SchreibeZahl(s.r, "SVGruppe", gruppe->Key);
        SchreibeFlag(s.r, "GfgKurzVereinbart", FALSE);
        return;
    }
    const LONG gruppe = ReadLong(s.dn, "Beschaeftigungsgruppe");
    SchreibeZahl(s.r, "DienstnehmerSVGruppe", gruppe);
    SchreibeZahl(s.r, "SVGruppe", gruppe);
    // IstGeringfuegig looks at Dienstverh of the payroll record, which Kopiere has to copy before
    // calling this.
    SchreibeFlag(s.r, "GfgKurzVereinbart", IstGeringfuegig(s.r) && ReadFlag(s.ea, "GfgKurzVereinbart"));
}

BOOL SchreibeGewerkschaft(const TStamm& s)
{
    KopiereSpalte(s.r, s.dn, "GewerkschaftNr");
    const LONG nr = ReadKey(s.dn, "GewerkschaftNr");
    // Without a union, GewerkschaftGWB and MaxGWB are not written and keep what the record holds.
    if (nr == EMPTY_LONG)
        return TRUE;
    CDatensatzObjekt gewerkschaft(DBID_GEWERKSCHAFT);
    if (!FindeOderMelde(gewerkschaft, nr, "Die Gewerkschaft (", ") des Dienstnehmers"))
        return FALSE;
    KopiereSpalte(s.r, "GewerkschaftGWB", gewerkschaft, "GWB");
    KopiereSpalte(s.r, gewerkschaft, "MaxGWB");
    return TRUE;
}

// IBAN and BIC of the kind of transfer; a domestic transfer keeps them.
void SchreibeUeberweisung(const TStamm& s)
{
    switch (ReadLong(s.dn, "UeberweisungsTyp")) {
    case 1:
        KopiereSpalte(s.r, "IBAN", s.dn, "SEPAIBAN");
        KopiereSpalte(s.r, "SwiftCode", s.dn, "SEPABIC");
        break;
    case 2:
        KopiereSpalte(s.r, s.dn, "SwiftCode");
        KopiereSpalte(s.r, s.dn, "IBAN");
        break;
    default:
        break;
    }
}

BOOL SchreibeArbeitstage(const TStamm& s, WORD table, const char* spalte)
{
    const LONG dn = ReadKey(s.dn, "DienstnehmerNr");
    CLaufKontext* lauf = CLaufKontext::Aktiv();
    // During a payroll run the shared context may already know that the employee has no rows in
    // this table; the answer is then 0 without a query. Outside a run there is no context and the
    // rows are read.
    if (lauf && lauf->OhneZeilen(table, dn)) {
        SchreibeZahl(s.r, spalte, 0);
        return TRUE;
    }
    CDatensatzObjekt zeilen(table);
    DWORD summe = 0;
    // The filter limits the rows to this employee, and the sum counts the working days that fall
    // into the record's month. A failure of either step ends the copy instead of writing 0.
    if (!zeilen->SeekFilter("DienstnehmerNr", dn) || !CalcWorkingDaysForPeriod(summe, zeilen, s.m))
        return FALSE;
    SchreibeZahl(s.r, spalte, static_cast<LONG>(summe));
    return TRUE;
}

// From 2019 the dependants with maintenance duty in the month.
BOOL SchreibeUnterhaltspflichtige(const TStamm& s)
{
    if (s.m < CDateTime(2019, 1, 1)) {
        KopiereSpalte(s.r, s.dn, "AnzahlUnterhaltspflichtige");
        return TRUE;
    }
    // The query counts over the employee's dependants: none, no row.
    const LONG dn = ReadKey(s.dn, "DienstnehmerNr");
    CLaufKontext* lauf = CLaufKontext::Aktiv();
    if (lauf && !lauf->HatZeilen(DBID_ANGEHOERIGER, dn)) {
        SchreibeZahl(s.r, "AnzahlUnterhaltspflichtige", 0);
        return TRUE;
    }
    CAbfrage q(DBID_VANGEHOERIGERCOUNTAB2019, GetAbrechnungDatabase());
    CTypePtr<CKey>(q.Get(), 0) = dn;
    CTypePtr<CSDate>(q.Get(), 1) = s.m;
    LONG anzahl = 0;
    // No row is a valid result and leaves the count at 0; only a failed open or a failed read
    // returns FALSE.
    if (!q.Open() || (!q.IsEOF() && !q.Lese("AnzahlUHPflichtig", anzahl)))
        return FALSE;
    SchreibeZahl(s.r, "AnzahlUnterhaltspflichtige", anzahl);
    return TRUE;
}

// Writes the columns in a fixed order, because later steps read earlier results from the record:
// Dienstverh comes before the flat-rate flag, that flag before the contribution groups, KassaTyp
// before GeringfMonatlich, and this before GeringfMVMonatlich. Returns FALSE at the first failing
// look-up; columns written up to then are not reset.
BOOL Kopiere(const TStamm& s, const CAbrechnungCalc& jahr, BOOL keepCostCentres)
{
    const CQDLohnApp& app = LohnApp();
    CDBData* r = s.r;
    CDBData* dn = s.dn;
    TMonatsTage tage;
    GetMonatsTage(tage.SVTage, tage.EntgeltanspruchTage, tage.LStTage, tage.MVTage, tage.Wochen, s.m);

    // Caps the value at 500; 30 days pass unchanged.
    SchreibeZahl(r, "SVTage", std::min<LONG>(tage.SVTage, 500));
    SchreibeZahl(r, "EntgeltanspruchTage", tage.EntgeltanspruchTage);
    SchreibeZahl(r, "LStTage", tage.LStTage);
    SchreibeZahl(r, "MVTage", tage.MVTage);
    SchreibeZahl(r, "FirmaCentausgleich", app.GetCentausgleich());
    Kopiere(r, dn, g_EntgeltSpalten);
    // Without a business record the column is left alone, as are BetriebBRU and MaxBRU further
    // down.
    if (s.betriebGefunden) {
        SchreibeFlag(r, "Neugruendung",
                     IsNeugruendungBeguenstigt(s.m, ReadFlag(s.betrieb, "Neugruendung"),
                                               ReadDate(s.betrieb, "GegruendetAm"),
                                               ReadDate(s.betrieb, "NeugruendungEintrittErsterDN"),
                                               ReadDate(s.ea, "Eintritt"), ReadLong(dn, "NeugruendungZeitraum")));
    }
    Kopiere(r, dn, g_ArbeitszeitSpalten);
    // The group is set only for employees marked as hired out: Angestellter 0 gives 911, 1 gives
    // 912, and any other value gives 0, as does a missing mark.
    LONG ueberlassung = 0;
    if (ReadFlag(dn, "ArbeitsUeberlassung")) {
        const LONG angestellter = ReadLong(dn, "Angestellter");
        ueberlassung = angestellter == 0   ? GRUPPE_UEBERLASSUNG_ARBEITER
                       : angestellter == 1 ? GRUPPE_UEBERLASSUNG_ANGESTELLTER
                                           : 0;
    }
    SchreibeZahl(r, "ArbeitsUeberlassungGruppe", ueberlassung);
    KopiereSpalte(r, dn, "Bemerkung");
    SchreibeAufrollung77_4a(s);
    // Needs all three: a month from 2020 to 2022, Lehrling equal to 0 and the employee's
    // short-time work flag.
    const BOOL covidJahr = s.m.m_nYear >= 2020 && s.m.m_nYear <= 2022;
    SchreibeFlag(r, "COV19J6ErhoehungUm15Prozent",
                 covidJahr && ReadLong(dn, "Lehrling") == 0 && ReadFlag(dn, "COV19Kurzarbeit"));
    KopiereSpalte(r, dn, "KassaDGKontoNr");
    if (!SchreibeKassaTyp(s))
        return FALSE;
    Kopiere(r, dn, g_DienstverhSpalten);
    // The employee's flag counts only in a marginal employment; a flag left on an employee of
    // another kind becomes FALSE here.
    SchreibeFlag(r, "DienstnehmerPauschalierteDGA", IstGeringfuegig(r) && ReadFlag(dn, "PauschalierteDGA"));
    SchreibeGruppen(s);
    KopiereSpalte(r, dn, "Geschaeftsfuehrer");
    KopiereFlags(r, dn, g_SVFlags);
    // Reads the value KopiereFlags has just written to the record, so it has to stay behind that
    // call.
    SchreibeFlag(r, "MVAnwartschaft", ReadFlag(r, "MVPflichtig"));
    KopiereFlags(r, dn, g_UmlagenFlags);
    Kopiere(r, dn, g_AKUWFFSpalten);
    // The levy is due once: the exit must lie in this month, the employment must be marked, and
    // the year's sums must not hold one yet. With AnzahlAufloesungsAbgabe at 1 the group becomes 0
    // even in the exit month.
    const BOOL abgabe = IsInMonth(ReadDate(s.ea, "Austritt"), s.m) && ReadFlag(s.ea, "AufloesungsAbgabe") &&
                        jahr.AnzahlAufloesungsAbgabe == 0;
    SchreibeZahl(r, "AufloesungsAbgabeGruppe", abgabe ? GRUPPE_AUFLOESUNGSABGABE : 0);
    KopiereSpalte(r, dn, "SchwerarbeitTaetigkeit");
    // Monthly treatment follows from the program setting or from KassaTyp 1. Since
    // SchreibeKassaTyp writes 0 from 2019 on, only the setting counts from then.
    SchreibeFlag(r, "GeringfMonatlich",
                 app.IsGeringfMonatlich() || ReadLong(r, "KassaTyp") == KASSATYP_VORSCHREIBEVERFAHREN);
    // The record's own month decides, not the payroll period the program
    // stands on: retro-calculations and conversions copy records of other
    // months.
    SchreibeFlag(r, "GeringfMVMonatlich",
                 s.m < CDateTime(2019, 1, 1) ? ReadFlag(r, "GeringfMonatlich") : app.IsGeringfMVMonatlich());
    Kopiere(r, dn, g_LStSpalten);
    // Months before 2013 get the fixed value 2 in place of the employee's share, and PendlerEuroKm
    // is not written for them.
    if (s.m < CDateTime(2013, 1, 1))
        SchreibeZahl(r, "PendlerpauschaleAnteil", 2);
    else
        KopiereSpalte(r, dn, "PendlerpauschaleAnteil");
    KopiereSpalte(r, dn, "Freibetrag");
    if (!(s.m < CDateTime(2013, 1, 1)))
        KopiereSpalte(r, dn, "PendlerEuroKm");
    Kopiere(r, dn, g_AbgabenSpalten);
    SchreibeZahl(r, "WochenUBahnSt", tage.Wochen);
    KopiereSpalte(r, dn, "UBahnStGrund");
    KopiereFlags(r, dn, g_LStFlags);
    if (!SchreibeGewerkschaft(s))
        return FALSE;
    SchreibeFlag(r, "GWBFix", ReadFlag(dn, "GWBFix"));
    KopiereSpalte(r, dn, "GWBFixBetrag");
    SchreibeFlag(r, "DienstnehmerBRU", ReadFlag(dn, "BRU"));
    if (s.betriebGefunden) {
        KopiereSpalte(r, "BetriebBRU", s.betrieb, "BRU");
        KopiereSpalte(r, s.betrieb, "MaxBRU");
    }
    SchreibeFlag(r, "BRUFix", ReadFlag(dn, "BRUFix"));
    KopiereSpalte(r, dn, "BRUFixBetrag");
    Kopiere(r, dn, g_BankSpalten);
    SchreibeUeberweisung(s);
    Kopiere(r, dn, g_UrlaubSpalten);
    if (!SchreibeArbeitstage(s, DBID_URLAUB, "UrlaubAkt") || !SchreibeArbeitstage(s, DBID_KRANKENSTAND, "KSTageAkt"))
        return FALSE;
    Kopiere(r, dn, g_VordienstgeberSpalten);
    // The parameter is handed on to GetKoStAnteile, and its failure fails the whole copy.
    if (!GetKoStAnteile(keepCostCentres) || !SchreibeUnterhaltspflichtige(s))
        return FALSE;
    // Only a record being added gets this default; copying into an existing record again keeps the
    // choice stored there.
    const CDBRecordset* rs = r->GetRecordset();
    if (rs && rs->IsAddingNew())
        SchreibeFlag(r, "PfaendungFreibetragAutom", TRUE);
    return TRUE;
}

}  // namespace

// The kind is tested as a bit, not as a value: 0x81 counts as marginal, 0x01 does not. The marker
// for an empty column is ruled out first, so that its bits are never taken for a kind.
BOOL IstGeringfuegig(CDBData* record)
{
    const LONG dienstverh = ReadKey(record, "Dienstverh");
    return dienstverh != EMPTY_LONG && (dienstverh & DIENSTVERH_GERINGFUEGIG) != 0;
}

// Expects the live payroll record to be open for adding or editing with its month set, and the
// live employment and employee to stand on the matching records. Only the business is looked up
// here. On FALSE the record may be partly filled, since there is no undo.
BOOL CopyGrundlagenFromStamm(BOOL keepCostCentres)
{
    CAbrechnungCalc jahr(ABRMODUS_GRUNDLAGEN);
    if (!LoadJahressummen(&jahr))
        return FALSE;
    // The values follow the order of the struct's fields. Month and business are filled in
    // afterwards, because reading them needs the pointers set here.
    TStamm s{FindLiveRecord(DBID_ABRECHNUNG),
             FindLiveRecord(DBID_EINAUSTRITT),
             FindLiveRecord(DBID_DIENSTNEHMER),
             CDateTime(),
             FALSE,
             FindLiveRecord(DBID_BETRIEB)};
    s.m = ReadDate(s.r, "Monat");
    // A missing business is tolerated; the columns that depend on it are then skipped.
    s.betriebGefunden = Finde(s.betrieb, ReadKey(s.dn, "BetriebNr"));
    BOOL ok = FALSE;
    std::string text;
    // ok turns TRUE only when Kopiere runs to its end, so neither a caught calculation error nor a
    // failed look-up can pass as success.
    if (!FangeRechenfehler([&] { ok = Kopiere(s, jahr, keepCostCentres); }, text)) {
        // The text is passed as an argument, not as the format, so a percent sign in it does no
        // harm.
        MessageBoxF(MB_ICONERROR, "%s", text.c_str());
        return FALSE;
    }
    return ok;
}
