/*
 * Inserts payroll test rows table by table and returns each new key, which later helpers take to
 * link their own rows. The helpers put their default columns first and the test's values behind
 * them, then hand the list to Zeile, which writes it through InsertRecord. Values travel as text,
 * keys included. SeedMusterAngestellter chains the helpers from the municipality down to the wage
 * line, and MusterAbrechnung adds further payroll records to the rows it created.
 */
#include "tests/payroll/PayrollSeed.h"

#include "db/DBData.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "db/TypePtr.h"
#include "values/TypeText.h"
#include "platform/ui/HeadlessHost.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/support/RecordSeed.h"

#include <memory>
#include <stdexcept>

namespace {

std::string N(LONG n)
{
    return std::to_string(n);
}

}  // namespace

// Fills a record object the caller already holds, for example after AddNew; the caller still has
// to store it with Update.
void FuelleFelder(CDBData* record, const TWerte& werte)
{
    FillRecord(record, werte);
}

LONG CPayrollSeed::Zeile(WORD tableId, const TWerte& werte)
{
    return InsertRecord(m_db, tableId, werte);
}

LONG CPayrollSeed::Gemeinde(LONG bundesland)
{
    return Zeile(197, {{"Bezeichnung", "Innsbruck"}, {"Bundesland", N(bundesland)}});
}

LONG CPayrollSeed::Betrieb(LONG gemeindeNr, const TWerte& werte)
{
    TWerte alle = {{"Bezeichnung", "Betrieb"}, {"GemeindeNr", N(gemeindeNr)}};
    // The test's values follow the defaults, and the later entry for a column has to win: a
    // Pfaendung given Betrag 300,00 still carries the default 1000,00 before it. The helpers below
    // rely on the same order.
    alle.insert(alle.end(), werte.begin(), werte.end());
    return Zeile(163, alle);
}

LONG CPayrollSeed::KassaDGKonto()
{
    return Zeile(256, {{"Bezeichnung", "ÖGK Tirol"}, {"DGKontoNr", "123456"}});
}

LONG CPayrollSeed::Lohnart(const std::string& nr, const TWerte& werte)
{
    TWerte alle = {{"Nr", nr}, {"Bezeichnung", "Lohnart " + nr}};
    alle.insert(alle.end(), werte.begin(), werte.end());
    return Zeile(229, alle);
}

LONG CPayrollSeed::Dienstnehmer(LONG betriebNr, LONG gemeindeNr, const TWerte& werte)
{
    TWerte alle = {{"Nr", "1"},
                   {"Nachname", "Huber"},
                   {"Vorname", "Anna"},
                   {"Geburtsdatum", "15.05.1985"},
                   {"BetriebNr", N(betriebNr)},
                   {"GemeindeArbeitsstaetteNr", N(gemeindeNr)}};
    alle.insert(alle.end(), werte.begin(), werte.end());
    return Zeile(170, alle);
}

LONG CPayrollSeed::EinAustritt(LONG dienstnehmerNr, const std::string& eintritt, const TWerte& werte)
{
    TWerte alle = {{"DienstnehmerNr", N(dienstnehmerNr)}, {"Eintritt", eintritt}};
    alle.insert(alle.end(), werte.begin(), werte.end());
    return Zeile(184, alle);
}

// The surname repeats the default of Dienstnehmer, so a test that renames the employee passes
// Nachname here too if the two should match.
LONG CPayrollSeed::Angehoeriger(LONG dienstnehmerNr, const std::string& vorname, const std::string& geburtsdatum,
                                const TWerte& werte)
{
    TWerte alle = {{"DienstnehmerNr", N(dienstnehmerNr)},
                   {"Nachname", "Huber"},
                   {"Vorname", vorname},
                   {"Geburtsdatum", geburtsdatum},
                   {"Grad", "1"}};
    alle.insert(alle.end(), werte.begin(), werte.end());
    return Zeile(154, alle);
}

LONG CPayrollSeed::Familienbonus(LONG angehoerigerNr, const std::string& ab, const TWerte& werte)
{
    TWerte alle = {{"AngehoerigerNr", N(angehoerigerNr)}, {"AenderungAb", ab}, {"Wohnsitzstaat", "1"}};
    alle.insert(alle.end(), werte.begin(), werte.end());
    return Zeile(405, alle);
}

// The month text fills Datum as well; a record dated otherwise needs Datum among the values.
LONG CPayrollSeed::Abrechnung(LONG einAustrittNr, LONG betriebNr, LONG gemeindeNr, const std::string& monat,
                              const TWerte& werte)
{
    TWerte alle = {{"EinAustrittNr", N(einAustrittNr)},
                   {"BetriebNr", N(betriebNr)},
                   {"GemeindeArbeitsstaetteNr", N(gemeindeNr)},
                   {"Monat", monat},
                   {"Datum", monat}};
    alle.insert(alle.end(), werte.begin(), werte.end());
    return Zeile(150, alle);
}

LONG CPayrollSeed::AbrLohnart(LONG abrechnungNr, LONG lohnartNr, const std::string& betrag, const TWerte& werte)
{
    TWerte alle = {{"AbrechnungNr", N(abrechnungNr)}, {"LohnartNr", N(lohnartNr)}, {"Betrag", betrag}};
    alle.insert(alle.end(), werte.begin(), werte.end());
    return Zeile(152, alle);
}

LONG CPayrollSeed::MBGMZeile(LONG abrechnungNr, LONG sortId, const TWerte& werte)
{
    TWerte alle = {{"AbrechnungNr", N(abrechnungNr)}, {"SortId", N(sortId)}, {"GroupInfo", "TA"}};
    alle.insert(alle.end(), werte.begin(), werte.end());
    return Zeile(337, alle);
}

// The defaults describe a garnishment the settlement takes up at once: open, active, rank 1, kind
// 0 and a claim of 1000,00. An empty list is therefore enough for a test that needs just one.
LONG CPayrollSeed::Pfaendung(LONG dienstnehmerNr, const TWerte& werte)
{
    TWerte alle = {
        {"DienstnehmerNr", N(dienstnehmerNr)}, {"Datum", "01.01.2026"}, {"Rang", "1"},    {"Betrag", "1000,00"},
        {"GlaeubigerName", "Gläubiger"},       {"Abgeschlossen", "N"},  {"Inaktiv", "N"}, {"Art", "0"}};
    alle.insert(alle.end(), werte.begin(), werte.end());
    return Zeile(275, alle);
}

// Holds neither keys nor a month, so a test can also put these columns on a record it builds
// itself and add the rest afterwards.
TWerte MusterAbrechnungWerte()
{
    return {{"SVTage", "30"},
            {"EntgeltanspruchTage", "30"},
            {"LStTage", "30"},
            {"MVTage", "30"},
            {"SVGruppe", std::to_string(LohnCalcTest::GRUPPE_ANGESTELLTER)},
            {"DienstnehmerSVGruppe", std::to_string(LohnCalcTest::GRUPPE_ANGESTELLTER)},
            {"SZAnspruch", "J"},
            {"Angestellter", "1"},
            {"DienstnehmerKU", "J"},
            {"DienstnehmerWF", "J"},
            {"DienstnehmerIE", "J"},
            {"LStTyp", "0"},
            {"PendlerpauschaleAnteil", "2"},
            {"DB", "J"},
            {"DZ", "1"},
            {"KommSt", "J"}};
}

TMusterAngestellter SeedMusterAngestellter(CPayrollSeed& seed, const std::string& monat)
{
    TMusterAngestellter m;
    m.Gemeinde = seed.Gemeinde(LohnCalcTest::BUNDESLAND_TIROL);
    m.Betrieb = seed.Betrieb(m.Gemeinde);
    m.Kassa = seed.KassaDGKonto();
    m.Gehalt = seed.Lohnart("100", {{"SV", "1"},
                                    {"LSt", "1"},
                                    {"Brutto", "J"},
                                    {"DB", "J"},
                                    {"DZ", "J"},
                                    {"KommSt", "J"},
                                    {"J6", "J"},
                                    {"SZAliquot", "1"}});
    m.Dienstnehmer = seed.Dienstnehmer(m.Betrieb, m.Gemeinde);
    // An entry in 2015 keeps the payroll records of 2016 that the expense test adds within the
    // employment.
    m.EinAustritt = seed.EinAustritt(m.Dienstnehmer, "01.03.2015");
    // m is still partly empty here. MusterAbrechnung reads Gemeinde, Betrieb, Kassa and
    // EinAustritt from it, so these four have to be set by now.
    m.Abrechnung = MusterAbrechnung(seed, m, monat);
    m.Zeile = seed.AbrLohnart(m.Abrechnung, m.Gehalt, "3000,00");
    return m;
}

LONG MusterAbrechnung(CPayrollSeed& seed, const TMusterAngestellter& m, const std::string& monat, const TWerte& werte,
                      LONG einAustrittNr)
{
    // Three layers, the later over the earlier: the pattern's columns, the fund account of m, then
    // the caller's values, which can replace even the account.
    TWerte alle = MusterAbrechnungWerte();
    alle.push_back({"KassaDGKontoNr", std::to_string(m.Kassa)});
    alle.insert(alle.end(), werte.begin(), werte.end());
    // 0 means that no employment was given and selects the one in m.
    return seed.Abrechnung(einAustrittNr ? einAustrittNr : m.EinAustritt, m.Betrieb, m.Gemeinde, monat, alle);
}
