// Wage types and the COVID-19 short-time basis: the tests of a wage type and
// the filter of a line.
#include "payroll/COV19Lohnarten.h"

#include "payroll/AbrechnungCalc.h"
#include "payroll/LiveRecordLookup.h"
#include "tests/payroll/PayrollTestDb.h"

#include <gtest/gtest.h>

namespace {

// Turns a number of the case table into a typed value. A negative number means empty: the value is
// built with 0, because a cast of -1 to BYTE would give 255, and is then emptied.
CTypePtr<CByte> Art(int wert)
{
    CTypePtr<CByte> art(static_cast<BYTE>(wert < 0 ? 0 : wert));
    if (wert < 0)
        art.SetEmpty();
    return art;
}

CTypePtr<CBool> Flag(int wert)
{
    CTypePtr<CBool> flag(wert < 0 ? 0 : wert);
    if (wert < 0)
        flag.SetEmpty();
    return flag;
}

// Each row runs through all three group tests, so a row of group 1 must also fail groups 2 and 3,
// and a row with 0 must fail all three. Groups need MV 1 and a set KeineBasis; what separates them
// is SV and LSt. SV 9 with LSt 0 or empty is group 2, but SV 9 with LSt 1 is none.
TEST(COV19Lohnarten, GroupsOfTheWageTypesOutOfTheBasis)
{
    constexpr int E = -1;  // empty
    struct TFall {
        int SV, MV, LSt, KeineBasis;
        int Gruppe;  // 0: none
    } faelle[] = {
        {1, 1, 1, 1, 1}, {1, 1, 1, 0, 0}, {1, 1, 1, E, 0}, {9, 1, E, 1, 2}, {9, 1, 0, 1, 2},
        {9, 1, 1, 1, 0}, {E, 1, 0, 1, 3}, {0, 1, E, 1, 3}, {E, E, 0, 1, 0}, {2, 1, 0, 1, 0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.SV << "/" << f.MV << "/" << f.LSt << "/" << f.KeineBasis);
        const auto sv = Art(f.SV), mv = Art(f.MV), lst = Art(f.LSt);
        const auto keine = Flag(f.KeineBasis);
        EXPECT_EQ(IsCOV19Gruppe1(sv, mv, lst, keine), f.Gruppe == 1);
        EXPECT_EQ(IsCOV19Gruppe2(sv, mv, lst, keine), f.Gruppe == 2);
        EXPECT_EQ(IsCOV19Gruppe3(sv, mv, lst, keine), f.Gruppe == 3);
    }
    // Only the first call is in the basis. The others change one argument each: the third to 0 or
    // 255, or the fourth to 1.
    EXPECT_TRUE(IsCOV19BasisLohnart(1, 1, 1, 0));
    EXPECT_FALSE(IsCOV19BasisLohnart(1, 1, 0, 0));
    EXPECT_FALSE(IsCOV19BasisLohnart(1, 1, 1, 1));
    EXPECT_FALSE(IsCOV19BasisLohnart(1, 1, 255, 0));  // an empty provision-fund kind
}

using COV19FilterTest = PayrollDbTest;

TEST_F(COV19FilterTest, FilterOfALine)
{
    const TMusterAngestellter m = SeedMusterAngestellter(m_seed);
    const LONG gruppe1 = m_seed.Lohnart("300", {{"SV", "1"}, {"MV", "1"}, {"LSt", "1"}, {"COV19KeineBasis", "J"}});
    const LONG laufend = m_seed.AbrLohnart(m.Abrechnung, gruppe1, "10,00");
    const LONG aufrollung = m_seed.AbrLohnart(m.Abrechnung, gruppe1, "10,00", {{"Aufrollung", "J"}});
    ErstelleDatensatzobjekte();
    Positioniere(m.Abrechnung);
    CDBData* zeilen = FindLiveRecord(DBID_ABRLOHNART);
    CDBData* lohnart = FindLiveRecord(DBID_LOHNART);
    // The typed pointers are bound once and follow their record: after a MoveNext or SeekKey they
    // give the value of the new row.
    const CTypePtr<CKey> key(zeilen, "AbrLohnartNr");
    const CTypePtr<CKey> lohnartNr(zeilen, "LohnartNr");
    const CTypePtr<CBool> aufr(zeilen, "Aufrollung");
    const CTypePtr<CKey> position(lohnart, "LohnartNr");

    // With short time on, a line of a group 1 wage type drops out and its type is listed in the
    // calculation, while the retro-calculation line of the same type still takes part and lists
    // nothing.
    struct TFall {
        const char* pszName;
        LONG Zeile;
        LONG Ohne;
        BOOL KA;
        BOOL Teil;
        LONG Positioniert;  // the wage type the record stands on afterwards, 0: not moved
        size_t Gelistet;
    } faelle[] = {
        {"every line takes part", m.Zeile, -1, FALSE, TRUE, m.Gehalt, 0},
        {"the excluded line is not looked up", laufend, laufend, FALSE, FALSE, 0, 0},
        {"short time: a current line out of the basis", laufend, -1, TRUE, FALSE, gruppe1, 1},
        {"short time: its retro-calculation line", aufrollung, -1, TRUE, TRUE, gruppe1, 0},
        {"short time: a basis line", m.Zeile, -1, TRUE, TRUE, m.Gehalt, 0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        ASSERT_TRUE(zeilen->MoveFirst());
        // The asserted MoveNext ends the test when a line is not found, instead of looping on.
        while (key.GetValue() != f.Zeile)
            ASSERT_TRUE(zeilen->MoveNext());
        // The wage type starts on another row than the expected one, so that a lookup shows as a
        // move. The excluded line starts on Gehalt though its own type is gruppe1, so an unwanted
        // lookup would show too.
        ASSERT_TRUE(lohnart->SeekKey(m.Gehalt == f.Positioniert ? gruppe1 : m.Gehalt));
        const LONG vorher = position.GetValue();
        CAbrechnungCalc calc(ABRMODUS_ABRECHNUNG_DLG);
        // Preset to the opposite of the expected result: a filter that left it unset would fail.
        BOOL teil = !f.Teil;
        ASSERT_TRUE(FilterLohnartLine(key, aufr, lohnartNr, lohnart, f.Ohne, f.KA, teil, &calc));
        EXPECT_EQ(teil, f.Teil);
        EXPECT_EQ(position.GetValue(), f.Positioniert ? f.Positioniert : vorher);
        EXPECT_EQ(calc.COV19LohnartenGruppe1.size(), f.Gelistet);
    }

    // A wage type that is not there: FALSE, after a message that names it.
    ASSERT_TRUE(zeilen->Edit());
    // The unknown number stands only in the edit buffer, where lohnartNr reads it; CancelUpdate
    // below drops it again.
    CTypePtr<CKey>(zeilen, "LohnartNr") = 4711;
    BOOL teil = FALSE;
    EXPECT_FALSE(FilterLohnartLine(key, aufr, lohnartNr, lohnart, -1, FALSE, teil, nullptr));
    ASSERT_EQ(m_host.Messages().size(), 1u);
    // rfind from position 0 finds the text only at the start, so the message may go on after it.
    EXPECT_EQ(LastMessage().rfind("Die Lohnart (Nr. 4711) einer Zeile der Abrechnung wurde nicht gefunden!", 0), 0u);
    zeilen->CancelUpdate();
}

}  // namespace
