// The calculation input from a stored payroll record: column by column, the
// children's family-bonus records, the line passes, and a whole record of
// 2026 that the engine calculates as it calculates the same input by hand.
#include "tests/payroll/PayrollTestDb.h"

#include "calc/LohnCalc.h"
#include "db/TypePtr.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AbrechnungEingabe.h"
#include "payroll/AbrechnungLookup.h"
#include "payroll/LaufKontext.h"
#include "payroll/LiveRecordLookup.h"
#include "tests/calc/LohnCalcFixture.h"

#include <cstring>
#include <functional>

namespace {

using LohnCalcTest::Euro;

// Each test starts from one seeded pattern employee, whose keys are kept in m_muster: the payroll
// record, the employee, the salary wage type and the fund account. A test adds its own rows
// through m_seed before it creates the record objects and positions them.
class AbrechnungEingabeTest : public PayrollDbTest {
protected:
    void SetUp() override
    {
        PayrollDbTest::SetUp();
        m_muster = SeedMusterAngestellter(m_seed);
    }

    // Every step of the input in the order of the calculation driver.
    BOOL Fuelle(CAbrechnungEingabe& eingabe, LONG ohneLohnartNr = -1)
    {
        // The && chain stops at the first step that returns FALSE. FuelleWeitere and
        // FuellePfaendung are not checked, so the comma operator turns them into true to keep them
        // in the chain. The same ohneLohnartNr goes to both line passes, because the second one
        // expects the lines that the first one counted. The empty braces pass no cost centre
        // callback.
        return eingabe.FuelleStammdaten(ohneLohnartNr) && (eingabe.FuelleWeitere(), true) &&
               eingabe.ZaehleLohnarten(ohneLohnartNr, FALSE) && eingabe.FuelleFamilienbonus() &&
               eingabe.FuelleLohnarten(-1, ohneLohnartNr, FALSE, {}) && (eingabe.FuellePfaendung(), true);
    }

    TMusterAngestellter m_muster;
};

// Compares two results field by field without stopping at the first difference, so that one run
// shows every figure that deviates.
void ExpectGleicheErgebnisse(const TLohnCalcResult& a, const TLohnCalcResult& b)
{
    // The member pointers let one loop read the same field from both results, and the name beside
    // each pointer labels a failure. A new amount of the result is compared only once it is
    // entered here.
    const std::pair<const char*, LONGLONG TLohnCalcResult::*> felder[] = {
        {"Brutto", &TLohnCalcResult::Brutto},
        {"BMGLSVLfd", &TLohnCalcResult::BMGLSVLfd},
        {"SVLfd", &TLohnCalcResult::SVLfd},
        {"DNASVLfd", &TLohnCalcResult::DNASVLfd},
        {"DGASVLfd", &TLohnCalcResult::DGASVLfd},
        {"DGASV", &TLohnCalcResult::DGASV},
        {"BMGLLStLfd", &TLohnCalcResult::BMGLLStLfd},
        {"LStLfd", &TLohnCalcResult::LStLfd},
        {"LStGesamt", &TLohnCalcResult::LStGesamt},
        {"Netto", &TLohnCalcResult::Netto},
        {"BMGLDB", &TLohnCalcResult::BMGLDB},
        {"BMGLDZ", &TLohnCalcResult::BMGLDZ},
        {"BMGLKommSt", &TLohnCalcResult::BMGLKommSt},
        {"J6", &TLohnCalcResult::J6},
        {"KU", &TLohnCalcResult::KU},
        {"WF", &TLohnCalcResult::WF},
        {"IE", &TLohnCalcResult::IE},
        {"BMGLBVLfd", &TLohnCalcResult::BMGLBVLfd},
    };
    for (const auto& [name, feld] : felder)
        EXPECT_EQ(a.*feld, b.*feld) << name;
    // All positions are compared, used or not. The label counts from 1, so index 0 is reported as
    // "Position 1".
    for (int i = 0; i < LOHNCALC_POSITIONEN; ++i) {
        EXPECT_EQ(a.Positionen[i].Basis, b.Positionen[i].Basis) << "Position " << i + 1;
        EXPECT_EQ(a.Positionen[i].Satz, b.Positionen[i].Satz) << "Position " << i + 1;
        EXPECT_EQ(a.Positionen[i].Betrag, b.Positionen[i].Betrag) << "Position " << i + 1;
    }
    EXPECT_EQ(a.Abbruchcode, b.Abbruchcode);
}

// Runs the engine twice, once on the input read from the stored record and once on an input built
// in the test, and expects the same result. An error in a column mapping shows up as a difference
// in the amounts.
TEST_F(AbrechnungEingabeTest, AStoredRecordIsCalculatedAsTheSameInputByHand)
{
    ErstelleDatensatzobjekte();
    Positioniere(m_muster.Abrechnung);
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
    calc.KeineAufrollung = 1;  // what loading a record of its own month finds
    CAbrechnungEingabe eingabe(calc);
    ASSERT_TRUE(Fuelle(eingabe)) << LastMessage();
    const TLohnCalcInput& in = eingabe.GetInput();
    EXPECT_EQ(in.Bundesland, LohnCalcTest::BUNDESLAND_TIROL);
    // Has to be an ASSERT, since the next lines read Lohnarten[0], and without lines the array is
    // null.
    ASSERT_EQ(in.AnzahlLohnarten, 1);
    EXPECT_EQ(in.Lohnarten[0].Betrag, Euro(3000));
    EXPECT_EQ(in.Lohnarten[0].Nr, "100");
    // The line pass writes not only the input but also totals into calc. With the salary as the
    // only line, the total equals its 3000 euros.
    EXPECT_EQ(calc.SummeSZAliquot1, Euro(3000));
    EXPECT_EQ(calc.AnzahlEigeneLohnarten, 1);

    TLohnCalcResult ausDatenbank{};
    std::string meldung;
    CAbrechnungLookup lookup(&m_db, GetAktuelleAbrechnung());
    CLohnCalc(in, &ausDatenbank, &meldung, nullptr, &lookup).Berechne();
    EXPECT_EQ(meldung, "");

    LohnCalcTest::TMonat hand = LohnCalcTest::Angestellter(3, Euro(3000));
    // The line built by hand takes over the key of the stored wage type, so that both inputs refer
    // to the same one.
    hand.Zeilen[0].LohnartNr = m_muster.Gehalt;
    CLohnCalcOhneWeitereAbrechnungen allein;
    const auto vonHand = LohnCalcTest::Rechne(hand, &allein);
    ASSERT_EQ(vonHand->Abbruch, "");
    ExpectGleicheErgebnisse(ausDatenbank, vonHand->Res);
    EXPECT_EQ(ausDatenbank.Netto, vonHand->Res.Netto);
    // Equal results alone would also be reached if both calculations gave zero. The lower bound
    // shows that a real net amount came out of the 3000 gross.
    EXPECT_GT(ausDatenbank.Netto, Euro(2000));
}

// One column of the record, the employment or the employee ("Tabelle.Spalte";
// no table: the payroll record) and the input field it gives.
struct TAbbildung {
    const char* pszName;
    TWerte Werte;  // typed values; "" empties the column
    // Returns LONGLONG so that flags, keys and amounts fit the same table. Amounts are in cents:
    // "12,50" is expected as 1250.
    std::function<LONGLONG(const TLohnCalcInput&)> Feld;
    LONGLONG Erwartet;
    // The last two members have defaults, so only the cases on § 77/4a that need another mode or a
    // line left out name them.
    LONG Modus = ABRMODUS_AUTOMATIK_DN;
    LONG OhneLohnartNr = -1;
};

// Finds the live record for a column name and cuts the table off that name in place:
// "EinAustritt.Eintritt" gives the employment record and leaves "Eintritt". A name without a dot
// stays as it is and means the payroll record. Any prefix other than EinAustritt leads to the
// employee, so a further table needs a branch of its own.
CDBData* Tabelle(std::string& spalte)
{
    const size_t punkt = spalte.find('.');
    if (punkt == std::string::npos)
        return FindLiveRecord(DBID_ABRECHNUNG);
    const std::string tabelle = spalte.substr(0, punkt);
    spalte = spalte.substr(punkt + 1);
    return FindLiveRecord(tabelle == "EinAustritt" ? DBID_EINAUSTRITT : DBID_DIENSTNEHMER);
}

TEST_F(AbrechnungEingabeTest, ColumnsMapToTheInputAndEmptyValuesSetNothing)
{
    const LONG kassa = m_muster.Kassa;
    using I = const TLohnCalcInput&;
    // What stands for "not set" differs by field: -1 for the fee caps, EMPTY_MONEY for the AKU
    // minimum and WFF maximum, 0 for the flags. The fixed fee follows its switch, not its amount:
    // "J" without amount gives 0, "N" with 5,00 gives -1. For the previous employer's sixth, 6000
    // over 3 months is 2000 a month, and twice that is 4000. The age counts on the first of the
    // record's month, March 2026: born on 01.03.2008 is of age, born on 02.03.2008 is not.
    const TAbbildung faelle[] = {
        {"no fee cap", {{"MaxGWB", ""}}, [](I in) { return in.MaxGWB; }, -1},
        {"fee cap", {{"MaxGWB", "12,50"}}, [](I in) { return in.MaxGWB; }, 1250},
        {"fixed fee without amount", {{"GWBFix", "J"}, {"GWBFixBetrag", ""}}, [](I in) { return in.GWBFixBetrag; }, 0},
        {"no fixed fee", {{"GWBFix", "N"}, {"GWBFixBetrag", "5,00"}}, [](I in) { return in.GWBFixBetrag; }, -1},
        {"no council fee cap", {{"MaxBRU", ""}}, [](I in) { return in.MaxBRU; }, -1},
        {"fixed council fee", {{"BRUFix", "J"}, {"BRUFixBetrag", "4,00"}}, [](I in) { return in.BRUFixBetrag; }, 400},
        {"no AKU minimum", {{"AKUMinimum", ""}}, [](I in) { return in.AKUMinimum; }, EMPTY_MONEY},
        {"AKU minimum", {{"AKUMinimum", "5,00"}}, [](I in) { return in.AKUMinimum; }, 500},
        {"no WFF maximum", {{"WFFMaximum", ""}}, [](I in) { return in.WFFMaximum; }, EMPTY_MONEY},
        {"empty levy group", {{"AufloesungsAbgabeGruppe", ""}}, [](I in) { return in.MitAufloesungsAbgabeGruppe; }, 0},
        {"levy group 0", {{"AufloesungsAbgabeGruppe", "0"}}, [](I in) { return in.MitAufloesungsAbgabeGruppe; }, 0},
        {"levy group", {{"AufloesungsAbgabeGruppe", "3"}}, [](I in) { return in.MitAufloesungsAbgabeGruppe; }, 1},
        {"empty agency group",
         {{"ArbeitsUeberlassungGruppe", ""}},
         [](I in) { return in.MitArbeitsUeberlassungGruppe; },
         0},
        {"agency group", {{"ArbeitsUeberlassungGruppe", "7"}}, [](I in) { return in.MitArbeitsUeberlassungGruppe; }, 1},
        {"empty employment kind", {{"Dienstverh", ""}}, [](I in) { return in.Dienstverh; }, EMPTY_LONG},
        {"no fund account", {{"KassaDGKontoNr", ""}}, [](I in) { return in.SVPflichtig; }, 0},
        {"fund account", {{"KassaDGKontoNr", std::to_string(kassa)}}, [](I in) { return in.SVPflichtig; }, 1},
        {"no tax kind", {{"LStTyp", ""}}, [](I in) { return in.LStPflichtig; }, 0},
        {"empty tax kind key", {{"LStTyp", ""}}, [](I in) { return in.LStTyp; }, EMPTY_LONG},
        {"no union", {{"GewerkschaftNr", ""}}, [](I in) { return in.MitGewerkschaft; }, 0},
        {"union", {{"GewerkschaftNr", "5"}}, [](I in) { return in.MitGewerkschaft; }, 1},
        {"overtime divisor", {{"UeStTeiler", "173,20"}}, [](I in) { return in.UeStTeiler; }, 17320},
        {"previous employer's sixth",
         {{"VDBMGLJ6", "6000,00"}, {"VDLStMonate", "3"}},
         [](I in) { return in.VDJahressechstel; },
         Euro(4000)},
        {"15 % one-sixth 2020",
         {{"Monat", "01.05.2020"}, {"COV19J6ErhoehungUm15Prozent", "J"}},
         [](I in) { return in.COV19J6ErhoehungUm15Prozent; },
         1},
        {"15 % one-sixth 2021",
         {{"Monat", "01.05.2021"}, {"COV19J6ErhoehungUm15Prozent", "J"}},
         [](I in) { return in.COV19J6ErhoehungUm15Prozent; },
         1},
        {"15 % one-sixth 2022",
         {{"Monat", "01.05.2022"}, {"COV19J6ErhoehungUm15Prozent", "J"}},
         [](I in) { return in.COV19J6ErhoehungUm15Prozent; },
         0},
        {"18 today", {{"Dienstnehmer.Geburtsdatum", "01.03.2008"}}, [](I in) { return in.Volljaehrig; }, 1},
        {"18 tomorrow", {{"Dienstnehmer.Geburtsdatum", "02.03.2008"}}, [](I in) { return in.Volljaehrig; }, 0},
        {"no employment group",
         {{"Dienstnehmer.Beschaeftigungsgruppe", ""}},
         [](I in) { return in.Beschaeftigungsgruppe; },
         0},
        {"entered this year",
         {{"EinAustritt.Eintritt", "17.03.2026"}},
         [](I in) { return in.EintrittsmonatImJahr; },
         3},
        {"entered before", {{"EinAustritt.Eintritt", "17.03.2025"}}, [](I in) { return in.EintrittsmonatImJahr; }, 0},
        {"§ 77/4a roll-up", {{"AufrollungLStSZ_77_4a", "J"}}, [](I in) { return in.AufrollungLStSZ_77_4a; }, 1},
        {"§ 77/4a with standard lines",
         {{"AufrollungLStSZ_77_4a", "J"}},
         [](I in) { return in.AufrollungLStSZ_77_4a; },
         0,
         ABRMODUS_STANDARDLOHNARTEN},
        {"§ 77/4a with a line left out",
         {{"AufrollungLStSZ_77_4a", "J"}},
         [](I in) { return in.AufrollungLStSZ_77_4a; },
         0,
         ABRMODUS_AUTOMATIK_DN,
         4711},
        {"older employee of kind 140",
         {{"Dienstverh", "140"}, {"Dienstnehmer.Geburtsdatum", "15.05.1960"}},
         [](I in) { return in.AeltereDNCode; },
         0x10 + 14},
    };
    ErstelleDatensatzobjekte();
    for (const TAbbildung& fall : faelle) {
        SCOPED_TRACE(fall.pszName);
        // Positioned anew for each case, because the case before edited the live records.
        Positioniere(m_muster.Abrechnung);
        for (const auto& [name, wert] : fall.Werte) {
            // A copy, since Tabelle shortens the name it is given and the case table is const.
            std::string spalte = name;
            CDBData* record = Tabelle(spalte);
            // An empty text in the table stands for a column without a value, which is set through
            // SetEmpty and not as typed text.
            if (wert.empty())
                record->FindField(spalte.c_str())->SetEmpty();
            else
                record->FindField(spalte.c_str())->SetText(wert);
        }
        CAbrechnungCalc calc(fall.Modus);
        CAbrechnungEingabe eingabe(calc);
        // The fields under test come from these two steps alone, so the line passes are left out
        // here.
        ASSERT_TRUE(eingabe.FuelleStammdaten(fall.OhneLohnartNr)) << LastMessage();
        eingabe.FuelleWeitere();
        EXPECT_EQ(fall.Feld(eingabe.GetInput()), fall.Erwartet);
        // Discards the edits, which were never saved, so that no value of this case reaches the
        // next one.
        ASSERT_TRUE(m_pAbr->CancelUpdate());
    }
    // Checked after the loop, so it covers all cases: an empty column is a normal input and must
    // not raise a message.
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

// Seeds seven dependants of whom four count as children with a bonus, and checks who is passed, in
// which order and with which of their bonus rows.
TEST_F(AbrechnungEingabeTest, ChildrenComeOldestFirstAndTwinsInKeyOrder)
{
    const LONG dn = m_muster.Dienstnehmer;
    const LONG otto = m_seed.Angehoeriger(dn, "Otto", "03.04.2008");
    // This row ends on 31.12.2025, before the record's month of March 2026, so the row from
    // 01.01.2026 below has to be chosen.
    m_seed.Familienbonus(otto, "01.01.2019", {{"AenderungBis", "31.12.2025"}});
    const LONG ottoAb2026 = m_seed.Familienbonus(otto, "01.01.2026", {{"ZuschussKB", "J"}, {"Bonustyp", "2"}});
    const LONG berta = m_seed.Angehoeriger(dn, "Berta", "10.02.2012");
    // Twins: Zora gets the smaller key, Anna comes first in the list of
    // dependants (by name).
    const LONG zora = m_seed.Angehoeriger(dn, "Zora", "05.06.2016");
    const LONG anna = m_seed.Angehoeriger(dn, "Anna", "05.06.2016");
    m_seed.Familienbonus(zora, "01.01.2019");
    m_seed.Familienbonus(anna, "01.01.2019");
    // Xaver's only row starts in 2027, so he is left out, while Berta, who has no row at all, is
    // passed. By age he would stand between Otto and Berta, so a wrong inclusion would also shift
    // the order.
    const LONG xaver = m_seed.Angehoeriger(dn, "Xaver", "01.01.2011");
    m_seed.Familienbonus(xaver, "01.01.2027");
    // The spouse has another Grad and the next dependant has none, and neither is passed as a
    // child.
    m_seed.Angehoeriger(dn, "Gatte", "01.01.1980", {{"Grad", "2"}});
    m_seed.Angehoeriger(dn, "Ohne Grad", "01.01.2013", {{"Grad", ""}});

    ErstelleDatensatzobjekte();
    Positioniere(m_muster.Abrechnung);
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
    CAbrechnungEingabe eingabe(calc);
    ASSERT_TRUE(Fuelle(eingabe)) << LastMessage();
    const TLohnCalcInput& in = eingabe.GetInput();
    ASSERT_EQ(in.AnzahlFamilienbonus, 4);
    // Birth years 2008, 2012, 2016 and 2016. The twins share a birth date, so their key decides
    // and Zora precedes Anna, although the list by name would turn them round.
    const LONG erwartet[] = {otto, berta, zora, anna};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(in.Familienbonus[i].AngehoerigerNr, erwartet[i]) << i;
        EXPECT_EQ(in.FamilienbonusBetrag[i], 1000) << i;
    }
    EXPECT_EQ(in.Familienbonus[0].FamilienbonusNr, ottoAb2026);
    EXPECT_EQ(in.Familienbonus[0].Bonustyp, 2);
    EXPECT_EQ(in.Familienbonus[0].Geburtsdatum, CDateTime(2008, 4, 3));
    // A child without family-bonus rows is passed with residence country 1.
    EXPECT_EQ(in.Familienbonus[1].FamilienbonusNr, 0);
    EXPECT_EQ(in.Familienbonus[1].Wohnsitzstaat, 1);
    EXPECT_TRUE(in.Familienbonus[1].AenderungAb.IsEmpty());
    // Only Otto's row from 2026 carries ZuschussKB, so the count is 1 of the four children.
    EXPECT_EQ(in.AnzahlZuschussKB, 1);
}

// The child's bonus row is valid from 2010 and would cover the month, so it is the month of the
// record, December 2018, that rules the bonus out.
TEST_F(AbrechnungEingabeTest, BeforeTwoThousandNineteenThereIsNoFamilyBonus)
{
    m_seed.Familienbonus(m_seed.Angehoeriger(m_muster.Dienstnehmer, "Berta", "10.02.2012"), "01.01.2010");
    const LONG abr = MusterAbrechnung(m_seed, m_muster, "01.12.2018");
    ErstelleDatensatzobjekte();
    Positioniere(abr);
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
    CAbrechnungEingabe eingabe(calc);
    ASSERT_TRUE(Fuelle(eingabe)) << LastMessage();
    EXPECT_EQ(eingabe.GetInput().AnzahlFamilienbonus, 0);
    // With a count of 0 the array is a null pointer, for the children as for the lines below. Code
    // that reads the input has to go by the count first.
    EXPECT_EQ(eingabe.GetInput().Familienbonus, nullptr);
    EXPECT_EQ(eingabe.GetInput().AnzahlLohnarten, 0);
    EXPECT_EQ(eingabe.GetInput().Lohnarten, nullptr);
}

// One call of the cost centre callback, with its arguments in their order. The defaulted
// comparison lets the test compare the whole list of calls, including their order, in one step.
struct TKoStAufruf {
    LONG Kostenstelle;
    LONGLONG Betrag;
    LONGLONG Summe;
    bool operator==(const TKoStAufruf&) const = default;
};

// Follows five lines through both passes: 3000 salary, -50 premium, 70 premium as
// retro-calculation, 999 to be left out and 100 salary under the guarantee. Each line differs in
// one property, so each total below shows which lines it takes in.
TEST_F(AbrechnungEingabeTest, LinePassesFillTheRecordsTotalsAndCostCentreShares)
{
    const LONG kst1 = m_seed.Zeile(217, {{"Nr", "10"}, {"Bezeichnung", "Verwaltung"}});
    const LONG kst2 = m_seed.Zeile(217, {{"Nr", "20"}, {"Bezeichnung", "Lager"}});
    const LONG abr = m_muster.Abrechnung;
    // The salary line of the pattern carries no cost centre; its wage type
    // gets one for salaried employees.
    const LONG praemie = m_seed.Lohnart(
        "200",
        {{"SV", "4"}, {"LSt", "1"}, {"MV", "1"}, {"Schnitt", "J"}, {"SZAliquot", "2"}, {"COV19KeineBasis", "J"}});
    const LONG abzug = m_seed.AbrLohnart(abr, praemie, "-50,00", {{"AbrKoStNr", std::to_string(kst2)}});
    const LONG aufrollung =
        m_seed.AbrLohnart(abr, praemie, "70,00", {{"Aufrollung", "J"}, {"AbrKoStNr", std::to_string(kst2)}});
    const LONG weg = m_seed.AbrLohnart(abr, praemie, "999,00");
    const LONG garantie = m_seed.AbrLohnart(abr, m_muster.Gehalt, "100,00", {{"COV19InnerhalbBruttoGarantie", "J"}});
    // Gives the salary wage type a cost centre that its lines fall back on, as they name none
    // themselves. The premium lines name theirs. It runs before the records are positioned, so
    // that they read the changed wage type.
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Lohnart SET MV = 1, AngKoStNr = " + std::to_string(kst1) +
                                " WHERE LohnartNr = " + std::to_string(m_muster.Gehalt)));

    ErstelleDatensatzobjekte();
    Positioniere(abr);
    CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
    CAbrechnungEingabe eingabe(calc);
    ASSERT_TRUE(eingabe.FuelleStammdaten(weg));
    eingabe.FuelleWeitere();
    ASSERT_TRUE(eingabe.ZaehleLohnarten(weg, FALSE));
    // Five lines are stored and the one of 999 is left out, which leaves four.
    EXPECT_EQ(eingabe.GetInput().AnzahlLohnarten, 4);
    EXPECT_EQ(calc.EigeneKostenstellen, 1);
    // Positive amounts that carry a cost centre: 3000 + 70 + 100.
    EXPECT_EQ(eingabe.GetKoStSumme(), Euro(3170));
    ASSERT_TRUE(eingabe.FuelleFamilienbonus());
    std::vector<TKoStAufruf> anteile;
    const TKoStAnteilFn koSt = [&](LONG k, LONGLONG b, LONGLONG t) {
        anteile.push_back({k, b, t});
        return TRUE;
    };
    // The first argument singles out a line without dropping the others: GetNurLohnart then points
    // to its place in the input. The second has to be the line already left out of the count.
    ASSERT_TRUE(eingabe.FuelleLohnarten(garantie, weg, FALSE, koSt)) << LastMessage();

    const TLohnCalcInput& in = eingabe.GetInput();
    ASSERT_EQ(in.AnzahlLohnarten, 4);
    // The lines keep the order in which they were stored, and the one left out leaves no gap, so
    // the 100 stands at index 3.
    const LONGLONG betraege[] = {Euro(3000), Euro(-50), Euro(70), Euro(100)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(in.Lohnarten[i].Betrag, betraege[i]) << i;
    EXPECT_EQ(in.Lohnarten[1].Nr, "200");
    EXPECT_EQ(in.Lohnarten[1].Schnitt, 1);
    EXPECT_EQ(in.Lohnarten[1].COV19KeineBasis, 1);
    EXPECT_EQ(in.Lohnarten[2].Aufrollung, 1);
    EXPECT_EQ(eingabe.GetNurLohnart(), &in.Lohnarten[3]);
    // The retro-calculation line adds to none of the record's own totals.
    EXPECT_EQ(calc.AnzahlEigeneLohnarten, 3);
    // 3000 + 100 from the two salary lines. The premium belongs to the second total, which holds
    // only the -50, as the 70 is a retro-calculation.
    EXPECT_EQ(calc.SummeSZAliquot1, Euro(3100));
    EXPECT_EQ(calc.SummeSZAliquot2, Euro(-50));
    EXPECT_EQ(calc.SummeSchnittLohnarten, Euro(-50));
    // 3000 - 50 + 100; the retro-calculation line of 70 is missing here too.
    EXPECT_EQ(calc.SummeSV1oder4, Euro(3050));
    // The two salary lines. The -50 has a wage type marked COV19KeineBasis, and the 70 is a
    // retro-calculation.
    EXPECT_EQ(calc.AnzahlCOV19Basis, 2);
    EXPECT_EQ(calc.AnzahlCOV19Garantie, 1);
    EXPECT_EQ(calc.SummeCOV19Garantie, Euro(100));
    EXPECT_EQ(calc.SVTage, 30);
    // The negative line is still reported, but with a share of 0, so the shares 3000 + 0 + 70 +
    // 100 add up to the total of 3170 that comes with every call.
    const std::vector<TKoStAufruf> erwartet = {{kst1, Euro(3000), Euro(3170)},
                                               {kst2, 0, Euro(3170)},
                                               {kst2, Euro(70), Euro(3170)},
                                               {kst1, Euro(100), Euro(3170)}};
    EXPECT_EQ(anteile, erwartet);
    (void)abzug;
    (void)aufrollung;
}

// An automatic run keeps the handles on the columns of the lines and their
// wage types for all its calculations: each one reads the lines and wage
// types as they are when it runs.
TEST_F(AbrechnungEingabeTest, InsideARunEveryCalculationReadsTheLinesAsTheyAreThen)
{
    const LONG abr = m_muster.Abrechnung;
    const LONG praemie = m_seed.Lohnart("200", {{"SV", "4"}, {"Schnitt", "J"}});
    ErstelleDatensatzobjekte();
    // The premium lines added in the loop are written inside this transaction and taken back by
    // the rollback at the end.
    ASSERT_TRUE(m_db.BeginTrans());
    {
        // Lives across all three calculations, which is the point of the test, and ends with its
        // block before the transaction is rolled back.
        CLaufKontext lauf(&m_db, 1);
        // The cases build on each other: a line added in one stays for the next, so each lists all
        // lines up to then, and their order matters.
        const struct {
            const char* pszBetrag;  // of a new premium line, null: none
            std::vector<LONGLONG> Betraege;
            std::vector<LONG> Schnitt;
        } faelle[] = {
            {nullptr, {Euro(3000)}, {0}},
            {"70,00", {Euro(3000), Euro(70)}, {0, 1}},
            {"-20,00", {Euro(3000), Euro(70), Euro(-20)}, {0, 1, 1}},
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.Betraege.size());
            if (f.pszBetrag)
                m_seed.AbrLohnart(abr, praemie, f.pszBetrag);
            Positioniere(abr);
            // The calculation and its input are new for each case, so only the run context could
            // carry something over from the one before.
            CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
            CAbrechnungEingabe eingabe(calc);
            ASSERT_TRUE(Fuelle(eingabe)) << LastMessage();
            const TLohnCalcInput& in = eingabe.GetInput();
            ASSERT_EQ(in.AnzahlLohnarten, static_cast<LONG>(f.Betraege.size()));
            for (size_t i = 0; i < f.Betraege.size(); ++i) {
                EXPECT_EQ(in.Lohnarten[i].Betrag, f.Betraege[i]) << i;
                EXPECT_EQ(in.Lohnarten[i].Schnitt, f.Schnitt[i]) << i;
                // In this test Schnitt is 1 just for the premium, so the flag also tells which
                // wage type key is expected. A handle left on the previous line's wage type would
                // fail here.
                EXPECT_EQ(in.Lohnarten[i].LohnartNr, f.Schnitt[i] ? praemie : m_muster.Gehalt) << i;
            }
        }
    }
    ASSERT_TRUE(m_db.Rollback());
}

TEST_F(AbrechnungEingabeTest, ShortTimeBasisListsTheCurrentLinesLeftOut)
{
    const LONG abr = m_muster.Abrechnung;
    // The four wage types are all marked COV19KeineBasis and differ in SV and LSt, which decide
    // the group. The last one, with SV 2, belongs to none: its line is left out of the basis
    // without being listed.
    const LONG gruppe1 = m_seed.Lohnart("300", {{"SV", "1"}, {"MV", "1"}, {"LSt", "1"}, {"COV19KeineBasis", "J"}});
    const LONG gruppe2 = m_seed.Lohnart("301", {{"SV", "9"}, {"MV", "1"}, {"COV19KeineBasis", "J"}});
    const LONG gruppe3 = m_seed.Lohnart("302", {{"MV", "1"}, {"LSt", "0"}, {"COV19KeineBasis", "J"}});
    const LONG keine = m_seed.Lohnart("303", {{"SV", "2"}, {"MV", "1"}, {"COV19KeineBasis", "J"}});
    const LONG z1 = m_seed.AbrLohnart(abr, gruppe1, "10,00");
    m_seed.AbrLohnart(abr, gruppe1, "11,00", {{"Aufrollung", "J"}});
    const LONG z2 = m_seed.AbrLohnart(abr, gruppe2, "12,00");
    const LONG z3 = m_seed.AbrLohnart(abr, gruppe3, "13,00");
    m_seed.AbrLohnart(abr, keine, "14,00");

    ErstelleDatensatzobjekte();
    Positioniere(abr);
    CAbrechnungCalc calc(ABRMODUS_ABRECHNUNG_DLG);
    // A leftover entry that must be gone after the count, which shows that the first pass starts
    // the lists afresh and does not append to them.
    calc.COV19LohnartenGruppe1 = {4711};
    CAbrechnungEingabe eingabe(calc);
    ASSERT_TRUE(eingabe.FuelleStammdaten(-1));
    eingabe.FuelleWeitere();
    // TRUE asks for the short-time basis, so lines whose wage type is marked COV19KeineBasis are
    // not counted. Of the six lines stored, four drop out. The second pass gets the same TRUE, or
    // its lines would not match the count.
    ASSERT_TRUE(eingabe.ZaehleLohnarten(-1, TRUE));
    // The salary and the retro-calculation line take part.
    EXPECT_EQ(eingabe.GetInput().AnzahlLohnarten, 2);
    EXPECT_EQ(calc.COV19LohnartenGruppe1, std::vector<LONG>{z1});
    EXPECT_EQ(calc.COV19LohnartenGruppe2, std::vector<LONG>{z2});
    EXPECT_EQ(calc.COV19LohnartenGruppe3, std::vector<LONG>{z3});
    ASSERT_TRUE(eingabe.FuelleFamilienbonus());
    ASSERT_TRUE(eingabe.FuelleLohnarten(-1, -1, TRUE, {}));
    // The salary stands at index 0, so the retro-calculation line of 11 follows at 1, although its
    // wage type is the one of the line of 10 that was left out.
    EXPECT_EQ(eingabe.GetInput().Lohnarten[1].Betrag, Euro(11));
    // The second pass lists nothing again.
    EXPECT_EQ(calc.COV19LohnartenGruppe1.size(), 1u);
}

// The second line pass stops at the end of the rows and reports lines that
// changed since the first pass counted them, instead of reading past the end.
TEST_F(AbrechnungEingabeTest, LinesThatChangeBetweenThePassesStopTheCalculation)
{
    const LONG abr = m_muster.Abrechnung;
    const LONG zweite = m_seed.AbrLohnart(abr, m_muster.Gehalt, "100,00");
    // The order matters, as both cases work on the same rows: the first starts with two lines and
    // deletes one, the second starts with the remaining line and adds one.
    for (const bool entfernt : {true, false}) {
        SCOPED_TRACE(entfernt ? "line deleted" : "line added");
        ErstelleDatensatzobjekte();
        Positioniere(abr);
        CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
        CAbrechnungEingabe eingabe(calc);
        ASSERT_TRUE(eingabe.FuelleStammdaten(-1));
        ASSERT_TRUE(eingabe.ZaehleLohnarten(-1, FALSE));
        EXPECT_EQ(eingabe.GetInput().AnzahlLohnarten, entfernt ? 2 : 1);
        if (entfernt)
            ASSERT_TRUE(m_db.ExecuteSQL("DELETE FROM AbrLohnart WHERE AbrLohnartNr = " + std::to_string(zweite)));
        else
            m_seed.AbrLohnart(abr, m_muster.Gehalt, "100,00");
        // Clears the messages recorded so far, so that the single one expected below can only come
        // from the second pass.
        m_host.ClearRecords();
        EXPECT_FALSE(eingabe.FuelleLohnarten(-1, -1, FALSE, {}));
        ASSERT_EQ(m_host.Messages().size(), 1u);
        EXPECT_EQ(m_host.Messages()[0].icon, static_cast<UINT>(MB_ICONERROR));
        // The message names the lines found first and the lines counted second: after the deletion
        // 1 instead of 2, after the addition 2 instead of 1.
        EXPECT_NE(m_host.Messages()[0].text.find(entfernt ? "(1 statt 2 Lohnarten)" : "(2 statt 1 Lohnarten)"),
                  std::string::npos)
            << m_host.Messages()[0].text;
        m_pAbr->CancelUpdate();
    }
}

// Without the federal state of the record's establishment, or without the
// employee's establishment, there is nothing to calculate: the step stops
// after the record layer's message.
TEST_F(AbrechnungEingabeTest, AnEstablishmentThatIsNotThereStopsTheInput)
{
    ErstelleDatensatzobjekte();
    for (const char* tabelle : {"Abrechnung", "Dienstnehmer"}) {
        SCOPED_TRACE(tabelle);
        const std::string fehlt = std::string(tabelle) == "Abrechnung" ? "Der Betrieb (Nr. 4711) der Abrechnung"
                                                                       : "Der Betrieb (Nr. 4711) des Dienstnehmers";
        Positioniere(m_muster.Abrechnung);
        // Both records have a column BetriebNr, so the same assignment below serves both cases and
        // only the record it goes to differs.
        CDBData* record = std::string(tabelle) == "Abrechnung" ? m_pAbr : FindLiveRecord(DBID_DIENSTNEHMER);
        // Points the live record to an establishment that was not seeded. The key is not saved, so
        // the stored rows stay intact for the second case.
        CTypePtr<CKey>(record, "BetriebNr") = 4711;
        m_host.ClearRecords();
        CAbrechnungCalc calc(ABRMODUS_AUTOMATIK_DN);
        CAbrechnungEingabe eingabe(calc);
        EXPECT_FALSE(eingabe.FuelleStammdaten(-1));
        // Exactly one message: the step stops at the first establishment it cannot find and adds
        // no further message of its own.
        EXPECT_EQ(m_host.Messages().size(), 1u);
        EXPECT_EQ(LastMessage(), fehlt + " wurde nicht gefunden!\n\nDienstnehmer: Huber Anna (Nr. 1)\n"
                                         "Abrechnungsmonat: März 2026");
        // Drops the changed key, so that the second case fails on the employee's establishment and
        // not again on the one of the record.
        ASSERT_TRUE(m_pAbr->CancelUpdate());
    }
}

}  // namespace
