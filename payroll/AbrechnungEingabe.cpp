/*
 * Gathers the input of a wage calculation from the live database records into m_in, which points
 * into vectors held by the same object. FuelleStammdaten comes first, because later steps use its
 * month and day counts. The wage-type lines are read in two passes with the same filter arguments:
 * ZaehleLohnarten counts them and totals the amounts that have a cost centre, then FuelleLohnarten
 * copies them, checks the count and reports the cost-centre shares. The year-to-date values come
 * from m_calc, so its Load must have run before FuelleWeitere.
 */
#include "payroll/AbrechnungEingabe.h"

#include "app/AppChecks.h"
#include "calc/LohnCalc.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/COV19Lohnarten.h"
#include "payroll/Datensatz.h"
#include "payroll/LaufKontext.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/Spalten.h"
#include "util/MessageBox.h"

#include <algorithm>
#include <tuple>

namespace {

// An amount limit: the empty money marker when no limit is entered.
LONGLONG Grenze(CDBData* record, const char* column)
{
    return IsColumnEmpty(record, column) ? EMPTY_MONEY : ReadMoney(record, column);
}

// A cap of a fee: -1 when none is entered.
LONGLONG Hoechstbetrag(CDBData* record, const char* column)
{
    return IsColumnEmpty(record, column) ? -1 : ReadMoney(record, column);
}

// A fixed fee: the amount (0 when empty) when the flag asks for it, else -1.
LONGLONG Fixbetrag(CDBData* record, const char* flag, const char* column)
{
    // A set flag with an empty amount gives 0, a cleared flag gives -1 even if an amount is still
    // entered.
    return ReadFlag(record, flag) ? ReadMoney(record, column) : -1;
}

// A group the record carries: 1 only for a group entered above 0. An empty
// group is no group.
LONG MitGruppe(CDBData* record, const char* column)
{
    return ReadLong(record, column) > 0;
}

}  // namespace

// The columns of the current line and of its wage type, looked up once for
// both passes.
struct CAbrechnungEingabe::TZeile {
    // The handles are bound to the records, not to a row, so one object serves a whole pass.
    // LohnartNr is the line's reference, ArtNr the wage type's own number.
    explicit TZeile(CDBData* zeilen, CDBData* lohnart)
        : pZeilen(zeilen),
          pLohnart(lohnart),
          Key(zeilen, BYTE(1)),
          LohnartNr(zeilen, "LohnartNr"),
          AbrKoStNr(zeilen, "AbrKoStNr"),
          Aufrollung(zeilen, "Aufrollung"),
          Garantie(zeilen, "COV19InnerhalbBruttoGarantie"),
          Menge(zeilen, "Menge"),
          Satz(zeilen, "Satz"),
          Betrag(zeilen, "Betrag"),
          ArtNr(lohnart, "LohnartNr"),
          Grundlohnart(lohnart, "Grundlohnart"),
          ArbKoStNr(lohnart, "ArbKoStNr"),
          AngKoStNr(lohnart, "AngKoStNr"),
          Nr(lohnart, "Nr"),
          Abzug(lohnart, "Abzug"),
          ZeitraumMonat(lohnart, "ZeitraumMonat"),
          Brutto(lohnart, "Brutto"),
          DB(lohnart, "DB"),
          DZ(lohnart, "DZ"),
          KommSt(lohnart, "KommSt"),
          J6(lohnart, "J6"),
          Schnitt(lohnart, "Schnitt"),
          GWB(lohnart, "GWB"),
          BRU(lohnart, "BRU"),
          AKU(lohnart, "AKU"),
          UEL(lohnart, "UEL"),
          UELFM(lohnart, "UELFM"),
          Sachbezug(lohnart, "Sachbezug"),
          KeineBasis(lohnart, "COV19KeineBasis"),
          SV(lohnart, "SV"),
          MV(lohnart, "MV"),
          LSt(lohnart, "LSt"),
          SZAliquot(lohnart, "SZAliquot"),
          Pfaendung(lohnart, "Pfaendung"),
          Prioritaet(lohnart, "Abrechnungprioritaet")
    {
    }

    // The return value says whether the check itself worked, take whether the line belongs to the
    // calculation; callers need both. Both passes go through here, so they judge a line by the
    // same rule.
    BOOL Filter(LONG ohneLohnartNr, BOOL covidBasis, BOOL& take, CAbrechnungCalc* calc) const
    {
        take = TRUE;
        return FilterLohnartLine(Key, Aufrollung, LohnartNr, pLohnart, ohneLohnartNr, covidBasis, take, calc);
    }

    // The line's own cost centre, else the wage type's for workers (0) or
    // salaried employees (1); the empty-key marker when there is none.
    LONG Kostenstelle(BYTE angestellter) const
    {
        // The line's own cost centre wins. The fallback does not cross over: a salaried employee
        // (1) whose wage type has just ArbKoStNr gets EMPTY_LONG, and so does a value other than 0
        // and 1.
        if (!AbrKoStNr.IsEmpty())
            return AbrKoStNr.GetValue();
        if (angestellter == 0 && !ArbKoStNr.IsEmpty())
            return ArbKoStNr.GetValue();
        if (angestellter == 1 && !AngKoStNr.IsEmpty())
            return AngKoStNr.GetValue();
        return EMPTY_LONG;
    }

    static LONG Flag(const CTypePtr<CBool>& flag) { return flag.GetValue() != 0; }

    // Quantity, rate, amount, retro flag and guarantee flag come from the line, the rest from the
    // wage type. The handles read whatever rows the two records stand on, so the wage-type record
    // must match the line; FuelleLohnarten calls this after Filter, which receives that record.
    TLohnCalcLohnart Lohnart() const
    {
        TLohnCalcLohnart la;
        la.LohnartNr = ArtNr.GetValue();
        la.Nr = Nr.GetValue();
        la.Abzug = Flag(Abzug);
        la.SV = SV.GetValue();
        la.MV = MV.GetValue();
        la.LSt = LSt.GetValue();
        la.ZeitraumMonat = Flag(ZeitraumMonat);
        la.Grundlohnart = Grundlohnart.GetValue();
        la.Brutto = Flag(Brutto);
        la.DB = Flag(DB);
        la.DZ = Flag(DZ);
        la.KommSt = Flag(KommSt);
        la.J6 = Flag(J6);
        la.Schnitt = Flag(Schnitt);
        la.GWB = Flag(GWB);
        la.BRU = Flag(BRU);
        la.AKU = Flag(AKU);
        la.UEL = Flag(UEL);
        la.UELFM = Flag(UELFM);
        la.Sachbezug = Flag(Sachbezug);
        la.COV19KeineBasis = Flag(KeineBasis);
        la.COV19InnerhalbBruttoGarantie = Flag(Garantie);
        la.Menge = Menge.GetValue();
        la.Satz = Satz.GetValue();
        la.Betrag = Betrag.GetValue();
        la.Aufrollung = Flag(Aufrollung);
        la.Pfaendung = Pfaendung.GetValue();
        la.Abrechnungprioritaet = Prioritaet.GetValue();
        return la;
    }

    CDBData* pZeilen;
    CDBData* pLohnart;
    CTypePtr<CKey> Key, LohnartNr, AbrKoStNr;
    CTypePtr<CBool> Aufrollung, Garantie;
    CTypePtr<CLong> Menge;
    CTypePtr<CMoney> Satz, Betrag;
    CTypePtr<CKey> ArtNr, Grundlohnart, ArbKoStNr, AngKoStNr;
    CTypePtr<CBaseText> Nr;
    CTypePtr<CBool> Abzug, ZeitraumMonat, Brutto, DB, DZ, KommSt, J6, Schnitt, GWB, BRU, AKU, UEL, UELFM, Sachbezug,
        KeineBasis;
    CTypePtr<CByte> SV, MV, LSt, SZAliquot, Pfaendung;
    CTypePtr<CLong> Prioritaet;
};

CAbrechnungEingabe::CAbrechnungEingabe(CAbrechnungCalc& calc) : m_calc(calc) {}

CAbrechnungEingabe::~CAbrechnungEingabe() = default;

namespace {

// The run keeps the line handles under this tag.
constexpr char kZeilenHandles = 0;

}  // namespace

// Tries three sources in turn: the handles this object holds, those the active run keeps, and a
// new set. The object holds a share of what it returns, so the reference stays good until a later
// call finds other records.
const CAbrechnungEingabe::TZeile& CAbrechnungEingabe::Zeile()
{
    CDBData* zeilen = FindLiveRecord(DBID_ABRLOHNART);
    CDBData* lohnart = FindLiveRecord(DBID_LOHNART);
    auto passt = [&] { return m_pZeile && m_pZeile->pZeilen == zeilen && m_pZeile->pLohnart == lohnart; };
    if (passt())
        return *m_pZeile;
    // The live objects of a run keep their fields as long as the run: the
    // handles of one calculation serve the next.
    CLaufKontext* lauf = CLaufKontext::Aktiv();
    // The address of kZeilenHandles is the key, its value does not matter. The slot is untyped, so
    // the cast below is valid only as long as nothing but a TZeile is stored under this tag.
    std::shared_ptr<void>* gehalten = lauf ? &lauf->Gehalten(&kZeilenHandles) : nullptr;
    if (gehalten)
        m_pZeile = std::static_pointer_cast<TZeile>(*gehalten);
    if (!passt()) {
        m_pZeile = std::make_shared<TZeile>(zeilen, lohnart);
        if (gehalten)
            *gehalten = m_pZeile;
    }
    return *m_pZeile;
}

BOOL CAbrechnungEingabe::FuelleStammdaten(LONG ohneLohnartNr)
{
    CDBData* r = FindLiveRecord(DBID_ABRECHNUNG);
    CDBData* ea = FindLiveRecord(DBID_EINAUSTRITT);
    CDBData* dn = FindLiveRecord(DBID_DIENSTNEHMER);
    TLohnCalcInput& in = m_in;

    // Dates.
    in.Monat = ReadDate(r, "Monat");
    in.Eintritt = ReadDate(ea, "Eintritt");
    in.Austritt = ReadDate(ea, "Austritt");
    in.Entgeltanspruch = ReadDate(ea, "Entgeltanspruch");
    in.Geburtsdatum = ReadDate(dn, "Geburtsdatum");
    // The entry month counts only when the entry lies in the year of Monat or later. For Monat in
    // May 2024, an entry in March 2024 gives 3 and one in November 2023 gives 0, as does a missing
    // entry date.
    in.EintrittsmonatImJahr =
        !in.Eintritt.IsEmpty() && in.Eintritt.m_nYear >= in.Monat.m_nYear ? static_cast<BYTE>(in.Eintritt.m_nMonth) : 0;
    const int jahr = in.Monat.m_nYear;

    // Days, kinds of employment and insurance.
    in.SVTage = static_cast<WORD>(ReadLong(r, "SVTage"));
    in.EntgeltanspruchTage = static_cast<WORD>(ReadLong(r, "EntgeltanspruchTage"));
    in.LStTage = static_cast<BYTE>(ReadLong(r, "LStTage"));
    in.MVTage = static_cast<BYTE>(ReadLong(r, "MVTage"));
    in.TETage = static_cast<BYTE>(ReadLong(r, "TETage"));
    in.AufrollungLStSZ_77_4 = ReadFlag(r, "AufrollungLStSZ_77_4");
    // Read from the record only when ohneLohnartNr is -1 and the caller is not after standard
    // wage-type lines; otherwise 0.
    in.AufrollungLStSZ_77_4a =
        m_calc.Modus == ABRMODUS_STANDARDLOHNARTEN || ohneLohnartNr != -1 ? 0 : ReadFlag(r, "AufrollungLStSZ_77_4a");
    in.MitAufloesungsAbgabeGruppe = MitGruppe(r, "AufloesungsAbgabeGruppe");
    in.AufloesungsAbgabe = ReadFlag(ea, "AufloesungsAbgabe");
    in.FirmaCentausgleich = static_cast<BYTE>(ReadLong(r, "FirmaCentausgleich"));
    // Outside 2020 and 2021 the result is 0 whatever is stored. Within them the flag of the record
    // or the one in m_calc is enough; Reset clears the latter, so Load must have run before.
    in.COV19J6ErhoehungUm15Prozent = (jahr == 2020 || jahr == 2021) &&
                                     (ReadFlag(r, "COV19J6ErhoehungUm15Prozent") || m_calc.COV19J6ErhoehungUm15Prozent);
    // 216 months are 18 years. With Monat at 1 May 2024 the limit is 1 May 2006: born on that day
    // counts as of age, born on 2 May 2006 does not. A missing birth date counts as of age.
    CDateTime volljaehrigAb = in.Monat;
    volljaehrigAb.SubtractMonths(216);
    in.Volljaehrig = in.Geburtsdatum.IsEmpty() || !(in.Geburtsdatum > volljaehrigAb);
    in.SVPflichtig = !IsColumnEmpty(r, "KassaDGKontoNr");
    in.LStPflichtig = !IsColumnEmpty(r, "LStTyp");
    in.Dienstverh = ReadKey(r, "Dienstverh");
    in.SVGruppe = ReadKey(r, "SVGruppe");
    in.DienstnehmerSVGruppe = ReadKey(r, "DienstnehmerSVGruppe");
    in.Beschaeftigungsgruppe = ReadLong(dn, "Beschaeftigungsgruppe");

    in.DienstnehmerPauschalierteDGA = ReadFlag(r, "DienstnehmerPauschalierteDGA");
    in.GfgKurzVereinbart = ReadFlag(r, "GfgKurzVereinbart");
    in.SZAnspruch = ReadFlag(r, "SZAnspruch");
    in.Lehrling = static_cast<BYTE>(ReadLong(r, "Lehrling"));
    in.DienstnehmerKU = ReadFlag(r, "DienstnehmerKU");
    in.DienstnehmerWF = ReadFlag(r, "DienstnehmerWF");
    in.DienstnehmerLK = ReadFlag(r, "DienstnehmerLK");
    in.DienstnehmerSW = ReadFlag(r, "DienstnehmerSW");
    in.DienstnehmerIE = ReadFlag(r, "DienstnehmerIE");
    in.DienstnehmerNB = ReadFlag(r, "DienstnehmerNB");
    in.DienstnehmerAKU = ReadFlag(r, "DienstnehmerAKU");
    in.DienstnehmerWFF = ReadFlag(r, "DienstnehmerWFF");
    in.MitArbeitsUeberlassungGruppe = MitGruppe(r, "ArbeitsUeberlassungGruppe");
    in.SVBonus = ReadFlag(r, "SVBonus");
    in.MVPflichtig = ReadFlag(r, "MVPflichtig");
    in.PVRueckverrechnung = ReadFlag(r, "PVRueckverrechnung");
    in.PVEntfallDNA = ReadFlag(r, "PVEntfallDNA");
    in.AVEntfall = ReadFlag(r, "AVEntfall");
    in.Angestellter = static_cast<BYTE>(ReadLong(r, "Angestellter"));
    in.GeringfMonatlich = ReadFlag(r, "GeringfMonatlich");
    in.GeringfMVMonatlich = ReadFlag(r, "GeringfMVMonatlich");
    in.AKUPflichtig = 0;
    // Needs the month, the birth date and the three flags read above, so it must stay below them.
    // It also gives the addition below a fresh base: for Dienstverh 140 a code of 3 becomes 19
    // (0x13), and stays 19 when the object is filled again.
    in.AeltereDNCode = GetAeltereDNCode(in.Monat, in.Geburtsdatum, in.SVBonus, in.DienstnehmerIE, in.AVEntfall);
    if (in.Dienstverh == 140)
        in.AeltereDNCode += 0x10;

    // Wage tax.
    in.LStTyp = ReadKey(r, "LStTyp");
    in.Pendlerpauschale = ReadKey(r, "Pendlerpauschale");
    in.PendlerpauschaleAnteil = ReadKey(r, "PendlerpauschaleAnteil");
    in.Freibetrag = ReadMoney(r, "Freibetrag");
    in.PendlerEuroKm = static_cast<WORD>(ReadLong(r, "PendlerEuroKm"));
    in.Absetzbetrag = static_cast<BYTE>(ReadLong(r, "Absetzbetrag"));
    in.AnzahlKinder = static_cast<BYTE>(ReadLong(r, "AnzahlKinder"));

    // Employer levies, fees and pay.
    in.DB = ReadFlag(r, "DB");
    in.DZ = static_cast<BYTE>(ReadLong(r, "DZ"));
    in.KommSt = ReadFlag(r, "KommSt");
    in.UBahnSt = ReadFlag(r, "UBahnSt");
    in.LandarbeiterFreibetrag = ReadFlag(r, "LandarbeiterFreibetrag");
    in.MitGewerkschaft = !IsColumnEmpty(r, "GewerkschaftNr");
    in.GewerkschaftGWB = ReadLong(r, "GewerkschaftGWB");
    in.MaxGWB = Hoechstbetrag(r, "MaxGWB");
    in.GWBFixBetrag = Fixbetrag(r, "GWBFix", "GWBFixBetrag");
    in.DienstnehmerBRU = ReadFlag(r, "DienstnehmerBRU");
    in.BetriebBRU = ReadLong(r, "BetriebBRU");
    in.MaxBRU = Hoechstbetrag(r, "MaxBRU");
    in.BRUFixBetrag = Fixbetrag(r, "BRUFix", "BRUFixBetrag");
    in.Monatsentgelt = ReadMoney(r, "Monatsentgelt");
    in.Stundenentgelt = ReadMoney(r, "Stundenentgelt");
    in.UeStTeiler = static_cast<DWORD>(ReadLong(r, "UeStTeiler"));
    in.AKUMinimum = Grenze(r, "AKUMinimum");
    in.AKUMaximum = Grenze(r, "AKUMaximum");
    in.AKUProzent = ReadLong(r, "AKUProzent");
    in.WFFMinimum = Grenze(r, "WFFMinimum");
    in.WFFMaximum = Grenze(r, "WFFMaximum");
    in.WFFProzent = ReadLong(r, "WFFProzent");
    in.VDBMGLJ6 = ReadMoney(r, "VDBMGLJ6");
    in.VDBruttoSVSZ = ReadMoney(r, "VDBruttoSVSZ");
    in.VDBruttoLStSZ = ReadMoney(r, "VDBruttoLStSZ");
    // Derived, not read: VDBMGLJ6 must already be filled, and the month count goes only into this
    // call.
    in.VDJahressechstel = CalcJahressechstel(in.VDBMGLJ6, static_cast<BYTE>(ReadLong(r, "VDLStMonate")), nullptr);
    in.VD67_1Frei = ReadMoney(r, "VD67_1Frei");
    in.J6Korrektur = ReadMoney(r, "J6Korrektur");
    if (!FuelleBundesland(r))
        return FALSE;
    // This is the employee's establishment, while FuelleBundesland uses the payroll record's; the
    // two numbers can differ. The search leaves the live record on the employee's establishment.
    const LONG betriebNr = ReadKey(dn, "BetriebNr");
    if (!FindeOderMelde(FindLiveRecord(DBID_BETRIEB), betriebNr, "Der Betrieb (", ") des Dienstnehmers"))
        return FALSE;
    in.Neugruendung = ReadFlag(r, "Neugruendung");
    return TRUE;
}

// The federal state of the record's establishment; an establishment or a
// municipality that is not there is reported by name. A run determines the
// state of each establishment once.
BOOL CAbrechnungEingabe::FuelleBundesland(CDBData* r)
{
    const LONG betriebNr = ReadKey(r, "BetriebNr");
    CLaufKontext* lauf = CLaufKontext::Aktiv();
    LONG bekannt = 0;
    // A hit skips both lookups and their messages. Only a state that was determined successfully
    // is remembered below, so a failing establishment is looked up and reported again next time.
    if (lauf && lauf->Bundesland(betriebNr, bekannt)) {
        m_in.Bundesland = bekannt;
        return TRUE;
    }
    CDatensatzObjekt betrieb(DBID_BETRIEB);
    if (!FindeOderMelde(betrieb, betriebNr, "Der Betrieb (", ") der Abrechnung"))
        return FALSE;
    const LONG gemeindeNr = ReadKey(betrieb, "GemeindeNr");
    CDatensatzObjekt gemeinde(DBID_GEMEINDE);
    if (!FindeOderMelde(gemeinde, gemeindeNr, "Die Gemeinde (", ") des Betriebs der Abrechnung"))
        return FALSE;
    long bundesland = 0;
    if (!GetBetriebBundesland(betriebNr, bundesland))
        return FALSE;
    m_in.Bundesland = static_cast<LONG>(bundesland);
    if (lauf)
        lauf->MerkeBundesland(betriebNr, m_in.Bundesland);
    return TRUE;
}

void CAbrechnungEingabe::FuelleWeitere()
{
    CDBData* r = FindLiveRecord(DBID_ABRECHNUNG);
    TLohnCalcInput& in = m_in;

    in.NeuFoeGBefreiung = 0;
    in.SchnittMonatsentgelt = ReadMoney(r, "SchnittMonatsentgelt");
    in.SchnittMonatsentgeltPflichtig = ReadMoney(r, "SchnittMonatsentgeltPflichtig");
    in.Dienstjahre = static_cast<BYTE>(ReadLong(r, "Dienstjahre"));
    in.Abfertigung67_3 = ReadMoney(r, "Abfertigung67_3");
    in.Abfertigung67_6 = ReadMoney(r, "Abfertigung67_6");
    in.SummeLfd12 = ReadMoney(r, "SummeLfd12");
    in.Abfertigung67_6_Sozialplan = ReadFlag(r, "Abfertigung67_6_Sozialplan");
    in.MVAnwartschaft = ReadFlag(r, "MVAnwartschaft");
    // ReadMoney gives 0 for an empty amount, so this flag is what tells an entered 0 from no
    // entry.
    in.MitSV_LSt67_8c = !IsColumnEmpty(r, "SV_LSt67_8c");
    in.SV_LSt67_8c = ReadMoney(r, "SV_LSt67_8c");

    // Copies just the year-to-date base part of m_calc. It overwrites every inherited member of
    // the input, so a value meant to replace one has to be set after this line.
    static_cast<TLohnCalcJahressummen&>(in) = m_calc;

    in.AufrKSG = ReadMoney(r, "AufrKSG");
    in.AufrECardGebuehr = ReadMoney(r, "AufrECardGebuehr");
    in.AufrGWB = ReadMoney(r, "AufrGWB");
    in.AufrBRU = ReadMoney(r, "AufrBRU");
    in.AufrAKU = ReadMoney(r, "AufrAKU");
    in.AufrWFF = ReadMoney(r, "AufrWFF");
    in.AufrSVLfd = ReadMoney(r, "AufrSVLfd");
    in.AufrSVSZ = ReadMoney(r, "AufrSVSZ");
    in.AufrLStLfd = ReadMoney(r, "AufrLStLfd");
    in.AufrLStSZ = ReadMoney(r, "AufrLStSZ");
    in.AufrLStFest = ReadMoney(r, "AufrLStFest");
    in.AufrBMGLLStLfd = ReadMoney(r, "AufrBMGLLStLfd");

    in.AbrMarkiert = static_cast<BYTE>(ReadLong(r, "AbrMarkiert"));
    in.TageLSt26_9_OhnePauschale = static_cast<WORD>(ReadLong(r, "TageLSt26_9_OhnePauschale"));
}

// First pass over the lines. It fixes two figures the second pass needs before it starts: the
// number of lines, and the total of the amounts with a cost centre, against which each share is
// reported.
BOOL CAbrechnungEingabe::ZaehleLohnarten(LONG ohneLohnartNr, BOOL covidBasis)
{
    const TZeile& z = Zeile();
    if (!z.pZeilen->MoveFirst())
        return FALSE;
    const BYTE angestellter = static_cast<BYTE>(ReadLong(FindLiveRecord(DBID_ABRECHNUNG), "Angestellter"));
    m_calc.EigeneKostenstellen = 0;
    m_calc.COV19LohnartenGruppe1.clear();
    m_calc.COV19LohnartenGruppe2.clear();
    m_calc.COV19LohnartenGruppe3.clear();
    m_koStSumme = 0;
    m_in.AnzahlLohnarten = 0;
    while (!z.pZeilen->IsEOF()) {
        BOOL take = TRUE;
        if (!z.Filter(ohneLohnartNr, covidBasis, take, &m_calc))
            return FALSE;
        if (take) {
            if (!z.AbrKoStNr.IsEmpty())
                m_calc.EigeneKostenstellen = 1;
            // Zero and negative amounts take no part in the total. Lines of 100, -30 and 50 that
            // all have a cost centre give 150, and the second pass reports them as 100, 0 and 50
            // of 150.
            if (z.Kostenstelle(angestellter) != EMPTY_LONG && z.Betrag.GetValue() > 0)
                m_koStSumme += z.Betrag.GetValue();
            ++m_in.AnzahlLohnarten;
        }
        if (!z.pZeilen->MoveNext())
            return FALSE;
    }
    return TRUE;
}

// Needs the month that FuelleStammdaten sets. The lists and both pointers are emptied before the
// year check, so a month before 2019 ends with no entries and null pointers instead of those of an
// earlier call.
BOOL CAbrechnungEingabe::FuelleFamilienbonus()
{
    m_familienbonus.clear();
    m_familienbonusBetrag.clear();
    m_in.AnzahlFamilienbonus = 0;
    m_in.Familienbonus = nullptr;
    m_in.FamilienbonusBetrag = nullptr;
    if (m_in.Monat.m_nYear < 2019)
        return TRUE;
    CDBData* kinder = FindLiveRecord(DBID_ANGEHOERIGER);
    CDBData* bonus = FindLiveRecord(DBID_FAMILIENBONUS);
    const CDateTime& monat = m_in.Monat;
    m_in.AnzahlZuschussKB = 0;
    if (!kinder->MoveFirst())
        return FALSE;
    while (!kinder->IsEOF()) {
        if (ReadLong(kinder, "Grad") == 1) {
            const LONG kind = ReadKey(kinder, "AngehoerigerNr");
            const CDateTime geburtsdatum = ReadDate(kinder, "Geburtsdatum");
            if (!bonus->SeekFilter("AngehoerigerNr", kind) || !bonus->MoveFirst())
                return FALSE;
            // A child without a single bonus row still gets an entry, with Wohnsitzstaat 1 and no
            // FamilienbonusNr read. A child whose rows all lie outside the month gets none.
            if (bonus->IsEOF()) {
                TLohnCalcFamilienbonus fb;
                fb.AngehoerigerNr = kind;
                fb.Geburtsdatum = geburtsdatum;
                fb.Wohnsitzstaat = 1;
                m_familienbonus.push_back(fb);
            }
            while (!bonus->IsEOF()) {
                const CDateTime ab = ReadDate(bonus, "AenderungAb");
                const CDateTime bis = ReadDate(bonus, "AenderungBis");
                // Both ends are inclusive and an empty AenderungBis is open-ended. For Monat 1 May
                // 2024, a row up to 1 May 2024 counts, one up to 30 April 2024 does not. Several
                // matching rows of a child each give an entry.
                if (!(ab > monat) && (bis.IsEmpty() || !(bis < monat))) {
                    TLohnCalcFamilienbonus fb;
                    fb.FamilienbonusNr = ReadKey(bonus, "FamilienbonusNr");
                    fb.AngehoerigerNr = ReadKey(bonus, "AngehoerigerNr");
                    fb.Geburtsdatum = geburtsdatum;
                    fb.AenderungAb = ab;
                    fb.AenderungBis = bis;
                    fb.Bonustyp = static_cast<BYTE>(ReadLong(bonus, "Bonustyp"));
                    fb.Wohnsitzstaat = ReadKey(bonus, "Wohnsitzstaat");
                    fb.FamilienbeihilfeBezieher = ReadFlag(bonus, "FamilienbeihilfeBezieher");
                    fb.Unterhaltspflicht = ReadFlag(bonus, "Unterhaltspflicht");
                    fb.ZuschussKB = ReadFlag(bonus, "ZuschussKB");
                    if (fb.ZuschussKB)
                        ++m_in.AnzahlZuschussKB;
                    m_familienbonus.push_back(fb);
                }
                if (!bonus->MoveNext())
                    return FALSE;
            }
        }
        if (!kinder->MoveNext())
            return FALSE;
    }
    // Oldest child first; the cap of the bonus falls on the younger ones.
    // Children born on the same day (twins) keep the order of their keys, so
    // that every calculation of the month caps the same child.
    std::sort(m_familienbonus.begin(), m_familienbonus.end(),
              [](const TLohnCalcFamilienbonus& a, const TLohnCalcFamilienbonus& b) {
                  const CDateTime& ga = a.Geburtsdatum;
                  const CDateTime& gb = b.Geburtsdatum;
                  if (ga != gb)
                      return ga < gb;
                  // FamilienbonusNr settles the order of several rows of one child, since
                  // std::sort does not keep equal elements in place.
                  return std::tie(a.AngehoerigerNr, a.FamilienbonusNr) < std::tie(b.AngehoerigerNr, b.FamilienbonusNr);
              });
    m_in.AnzahlFamilienbonus = static_cast<LONG>(m_familienbonus.size());
    // One start value for each entry, at the same index as its child. The pointers below are taken
    // last, because adding to a vector can move its storage.
    m_familienbonusBetrag.assign(m_familienbonus.size(), 1000);
    if (!m_familienbonus.empty()) {
        m_in.Familienbonus = m_familienbonus.data();
        m_in.FamilienbonusBetrag = m_familienbonusBetrag.data();
    }
    return TRUE;
}

// Second pass, valid only after ZaehleLohnarten with the same ohneLohnartNr and covidBasis. It
// calls koSt while it copies and totals the lines, so shares may already have been reported when a
// later row or the count check fails.
BOOL CAbrechnungEingabe::FuelleLohnarten(LONG nurLohnartNr, LONG ohneLohnartNr, BOOL covidBasis,
                                         const TKoStAnteilFn& koSt)
{
    const TZeile& z = Zeile();
    const BYTE angestellter = static_cast<BYTE>(ReadLong(FindLiveRecord(DBID_ABRECHNUNG), "Angestellter"));
    CAbrechnungCalc& c = m_calc;
    c.SummeSchnittLohnarten = c.SummeSZAliquot1 = c.SummeSZAliquot2 = 0;
    // Stays 0 until a line that is not a retro line is found, so a record with retro lines alone
    // reports no insurance days, whereas LStTage is taken over in either case.
    c.SVTage = 0;
    c.LStTage = m_in.LStTage;
    const LONG anzahl = m_in.AnzahlLohnarten;
    m_lohnarten.clear();
    m_lohnarten.reserve(anzahl > 0 ? anzahl : 0);
    // Index of the line nurLohnartNr in m_lohnarten; it stays -1 when no copied line has that key.
    m_nurLohnart = -1;
    // Null until the pass has succeeded, so a failure leaves no pointer into a half-filled list.
    m_in.Lohnarten = nullptr;
    if (!z.pZeilen->MoveFirst())
        return FALSE;
    c.SummeCOV19Garantie = c.SummeSV1oder4 = 0;
    c.AnzahlCOV19Garantie = c.AnzahlCOV19Basis = c.AnzahlEigeneLohnarten = 0;

    // Every row is visited, and the pass never reads past the last one: when
    // it finds another number of lines than the first pass counted, the
    // lines changed in between and the calculation stops.
    LONG gefunden = 0;
    while (!z.pZeilen->IsEOF()) {
        BOOL take = TRUE;
        if (!z.Filter(ohneLohnartNr, covidBasis, take, nullptr))
            return FALSE;
        // Only accepted lines raise gefunden, and it goes on counting past anzahl without copying.
        // With 3 lines counted and 4 found, three are copied and the message below says 4 instead
        // of 3.
        if (take && ++gefunden <= anzahl) {
            if (z.Key.GetValue() == nurLohnartNr)
                m_nurLohnart = static_cast<int>(m_lohnarten.size());
            const TLohnCalcLohnart la = z.Lohnart();
            m_lohnarten.push_back(la);
            // Retro lines are handed to the calculation but stay out of the totals of the record's
            // own lines. They still take part in the cost-centre shares below.
            if (!la.Aufrollung) {
                if (la.Schnitt)
                    c.SummeSchnittLohnarten += la.Betrag;
                if (z.SZAliquot.GetValue() == 1)
                    c.SummeSZAliquot1 += la.Betrag;
                else if (z.SZAliquot.GetValue() == 2)
                    c.SummeSZAliquot2 += la.Betrag;
                c.SVTage = m_in.SVTage;
                ++c.AnzahlEigeneLohnarten;
                if (IsCOV19BasisLohnart(la.SV, la.LSt, la.MV, la.COV19KeineBasis))
                    ++c.AnzahlCOV19Basis;
                if (la.COV19InnerhalbBruttoGarantie) {
                    ++c.AnzahlCOV19Garantie;
                    c.SummeCOV19Garantie += la.Betrag;
                }
                if (la.SV == 1 || la.SV == 4)
                    c.SummeSV1oder4 += la.Betrag;
            }
            const LONG kostenstelle = z.Kostenstelle(angestellter);
            // An empty koSt skips the reporting. Amounts below 0 are passed as 0 to match the
            // total of the first pass; that total is 0 when no line with a cost centre has a
            // positive amount.
            if (koSt && kostenstelle != EMPTY_LONG && !koSt(kostenstelle, la.Betrag > 0 ? la.Betrag : 0, m_koStSumme))
                return FALSE;
        }
        if (!z.pZeilen->MoveNext())
            return FALSE;
    }
    if (gefunden != anzahl) {
        MessageBoxF(MB_ICONERROR,
                    "Die Lohnarten der Abrechnung haben sich während der Berechnung geändert (%ld statt %ld "
                    "Lohnarten)!\n\nBitte berechnen Sie die Abrechnung erneut.",
                    static_cast<long>(gefunden), static_cast<long>(anzahl));
        return FALSE;
    }
    if (!m_lohnarten.empty())
        m_in.Lohnarten = m_lohnarten.data();
    return TRUE;
}

void CAbrechnungEingabe::FuellePfaendung()
{
    CDBData* r = FindLiveRecord(DBID_ABRECHNUNG);
    TLohnCalcInput& in = m_in;
    // Set to 0 on each filling instead of being read; the other garnishment values are taken from
    // the payroll record as stored.
    in.GepfaendeterBetrag = 0;
    in.PfaendungFreibetragAutom = ReadFlag(r, "PfaendungFreibetragAutom");
    in.PfaendungFreibetrag = ReadMoney(r, "PfaendungFreibetrag");
    in.PfaendungFreibetragUHF = ReadMoney(r, "PfaendungFreibetragUHF");
    in.UnpfaendbarerBetrag = ReadMoney(r, "UnpfaendbarerBetrag");
    in.NachzahlungPfaendbar = ReadMoney(r, "NachzahlungPfaendbar");
    in.AnzahlUnterhaltspflichtige = ReadLong(r, "AnzahlUnterhaltspflichtige");
    in.PfaendungAbrechnungMonate = ReadLong(r, "PfaendungAbrechnungMonate");
    in.Kostenersatz = ReadMoney(r, "Kostenersatz");
    in.SpesenLfd = ReadMoney(r, "SpesenLfd");
}
