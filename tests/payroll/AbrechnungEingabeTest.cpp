// The calculation input from a stored payroll record: column by column, the
// children's family-bonus records, the line passes, and a whole record of
// 2026 that the engine calculates as it calculates the same input by hand.
#include "tests/payroll/PayrollTestDb.h"

#include "calc/LohnCalc.h"
#include "db/TypePtr.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AbrechnungEingabe.h"
#include "payroll/AbrechnungLookup.h"
#include "payroll/TableIds.h"
#include "tests/calc/LohnCalcFixture.h"

#include <cstring>
#include <functional>

namespace {

using LohnCalcTest::Euro;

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
        return eingabe.FuelleStammdaten(ohneLohnartNr) && (eingabe.FuelleWeitere(), true) &&
               eingabe.ZaehleLohnarten(ohneLohnartNr, FALSE) && eingabe.FuelleFamilienbonus() &&
               eingabe.FuelleLohnarten(-1, ohneLohnartNr, FALSE, {}) && (eingabe.FuellePfaendung(), true);
    }

    TMusterAngestellter m_muster;
};

void ExpectGleicheErgebnisse(const TLohnCalcResult& a, const TLohnCalcResult& b)
{
    const std::pair<const char*, LONGLONG TLohnCalcResult::*> felder[] = {
        {"Brutto", &TLohnCalcResult::Brutto},         {"BMGLSVLfd", &TLohnCalcResult::BMGLSVLfd},
        {"SVLfd", &TLohnCalcResult::SVLfd},           {"DNASVLfd", &TLohnCalcResult::DNASVLfd},
        {"DGASVLfd", &TLohnCalcResult::DGASVLfd},     {"DGASV", &TLohnCalcResult::DGASV},
        {"BMGLLStLfd", &TLohnCalcResult::BMGLLStLfd}, {"LStLfd", &TLohnCalcResult::LStLfd},
        {"LStGesamt", &TLohnCalcResult::LStGesamt},   {"Netto", &TLohnCalcResult::Netto},
        {"BMGLDB", &TLohnCalcResult::BMGLDB},         {"BMGLDZ", &TLohnCalcResult::BMGLDZ},
        {"BMGLKommSt", &TLohnCalcResult::BMGLKommSt}, {"J6", &TLohnCalcResult::J6},
        {"KU", &TLohnCalcResult::KU},                 {"WF", &TLohnCalcResult::WF},
        {"IE", &TLohnCalcResult::IE},                 {"BMGLBVLfd", &TLohnCalcResult::BMGLBVLfd},
    };
    for (const auto& [name, feld] : felder)
        EXPECT_EQ(a.*feld, b.*feld) << name;
    for (int i = 0; i < LOHNCALC_POSITIONEN; ++i) {
        EXPECT_EQ(a.Positionen[i].Basis, b.Positionen[i].Basis) << "Position " << i + 1;
        EXPECT_EQ(a.Positionen[i].Satz, b.Positionen[i].Satz) << "Position " << i + 1;
        EXPECT_EQ(a.Positionen[i].Betrag, b.Positionen[i].Betrag) << "Position " << i + 1;
    }
    EXPECT_EQ(a.Abbruchcode, b.Abbruchcode);
}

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
    ASSERT_EQ(in.AnzahlLohnarten, 1);
    EXPECT_EQ(in.Lohnarten[0].Betrag, Euro(3000));
    EXPECT_EQ(in.Lohnarten[0].Nr, "100");
    EXPECT_EQ(calc.SummeSZAliquot1, Euro(3000));
    EXPECT_EQ(calc.AnzahlEigeneLohnarten, 1);

    TLohnCalcResult ausDatenbank{};
    std::string meldung;
    CAbrechnungLookup lookup(&m_db, GetAktuelleAbrechnung());
    CLohnCalc(in, &ausDatenbank, &meldung, nullptr, &lookup).Berechne();
    EXPECT_EQ(meldung, "");

    LohnCalcTest::TMonat hand = LohnCalcTest::Angestellter(3, Euro(3000));
    hand.Zeilen[0].LohnartNr = m_muster.Gehalt;
    CLohnCalcOhneWeitereAbrechnungen allein;
    const auto vonHand = LohnCalcTest::Rechne(hand, &allein);
    ASSERT_EQ(vonHand->Abbruch, "");
    ExpectGleicheErgebnisse(ausDatenbank, vonHand->Res);
    EXPECT_EQ(ausDatenbank.Netto, vonHand->Res.Netto);
    EXPECT_GT(ausDatenbank.Netto, Euro(2000));
}

}  // namespace
