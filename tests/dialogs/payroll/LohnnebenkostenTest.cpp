// The non-wage labour costs of a payroll record: the employer's share of
// social insurance without the termination levy, the provision fund and the
// agency-work fund; the levies computed again from their bases for the
// record's month; the U-Bahn tax of the month only with the record's flag,
// that of the retro-calculation share always. Vienna, 2026: DB 3,7 %, DZ
// 0,36 %, municipal tax 3 %, U-Bahn tax 2,00 a week.
#include "dialogs/payroll/basis/AbrechnungLohnnebenkostenDlg.h"

#include <gtest/gtest.h>

namespace {

constexpr LONGLONG Euro(double amount)
{
    return static_cast<LONGLONG>(amount * 100 + (amount < 0 ? -0.5 : 0.5));
}

TLohnnebenkostenEingabe Record()
{
    TLohnnebenkostenEingabe e;
    e.monat = CDateTime(2026, 3, 1);
    e.bundesland = 8;
    e.brutto = Euro(3000.00);
    e.lfd.bmglSVLfd = Euro(2500.00);
    e.lfd.bmglSVSZ = Euro(500.00);
    e.lfd.bmglMVLfd = Euro(3000.00);
    e.lfd.mv = Euro(45.90);
    e.lfd.dgasv = Euro(600.00);
    e.lfd.bmglDB = Euro(3000.00);
    e.lfd.bmglDZ = Euro(3000.00);
    e.lfd.bmglKommSt = Euro(3000.00);
    e.lfd.wochenUBahnSt = 4;
    e.aufr.bmglDB = Euro(1000.00);
    e.aufr.wochenUBahnSt = 2;
    return e;
}

TEST(LohnnebenkostenTest, TheGridAndItsSums)
{
    struct Case {
        const char* name;
        BOOL ubahnSt;
        LONG aufloesungsGruppe;
        LONGLONG aufloesung;
        LONGLONG dgasv;
        // month: SV share, U-Bahn weeks and tax, sum; retro sum; total; cost
        LONGLONG sv, wochen, ubahn, summe, aufrSumme, gesamt, kosten, abgabe;
    };
    const Case cases[] = {
        {"ohne U-Bahnsteuer", FALSE, 0, 0, Euro(600.00), Euro(554.10), 0, 0, Euro(811.80), Euro(41.00), Euro(852.80),
         Euro(3852.80), 0},
        {"mit U-Bahnsteuer", TRUE, 0, 0, Euro(600.00), Euro(554.10), 4, Euro(8.00), Euro(819.80), Euro(41.00),
         Euro(860.80), Euro(3860.80), 0},
        // The termination levy is part of DGASV; the SV share leaves it out.
        {"Auflösungsabgabe", FALSE, 1, Euro(131.00), Euro(731.00), Euro(554.10), 0, 0, Euro(942.80), Euro(41.00),
         Euro(983.80), Euro(3983.80), Euro(131.00)},
        // Without its group the levy's amount is not counted.
        {"Betrag ohne Gruppe", FALSE, 0, Euro(131.00), Euro(600.00), Euro(554.10), 0, 0, Euro(811.80), Euro(41.00),
         Euro(852.80), Euro(3852.80), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLohnnebenkostenEingabe e = Record();
        e.ubahnSt = c.ubahnSt;
        e.aufloesungsAbgabeGruppe = c.aufloesungsGruppe;
        e.aufloesungsAbgabeBetrag = c.aufloesung;
        e.lfd.dgasv = c.dgasv;
        const TLohnnebenkosten k = BerechneLohnnebenkosten(e);
        EXPECT_EQ(k.lfd.bmgl[LNK_SV], Euro(3000.00));
        EXPECT_EQ(k.lfd.betrag[LNK_SV], c.sv);
        EXPECT_EQ(k.lfd.bmgl[LNK_BV], Euro(3000.00));
        EXPECT_EQ(k.lfd.betrag[LNK_BV], Euro(45.90));
        // No agency-work group: its basis, no amount.
        EXPECT_EQ(k.lfd.bmgl[LNK_AUEG], Euro(3000.00));
        EXPECT_EQ(k.lfd.betrag[LNK_AUEG], 0);
        EXPECT_EQ(k.lfd.betrag[LNK_DB], Euro(111.00));
        EXPECT_EQ(k.lfd.betrag[LNK_DZ], Euro(10.80));
        EXPECT_EQ(k.lfd.betrag[LNK_KOMMST], Euro(90.00));
        EXPECT_EQ(k.lfd.bmgl[LNK_UBAHNST], c.wochen);
        EXPECT_EQ(k.lfd.betrag[LNK_UBAHNST], c.ubahn);
        EXPECT_EQ(k.aufloesungsAbgabe, c.abgabe);
        EXPECT_EQ(k.lfd.summe, c.summe);
        // The month's sum is DGASV and the four levies.
        EXPECT_EQ(k.lfd.summe, c.dgasv + Euro(111.00) + Euro(10.80) + Euro(90.00) + c.ubahn);
        // The retro share: its U-Bahn weeks whatever the flag, DB of its basis.
        EXPECT_EQ(k.aufr.bmgl[LNK_UBAHNST], 2);
        EXPECT_EQ(k.aufr.betrag[LNK_UBAHNST], Euro(4.00));
        EXPECT_EQ(k.aufr.betrag[LNK_DB], Euro(37.00));
        EXPECT_EQ(k.aufr.betrag[LNK_SV], 0);
        EXPECT_EQ(k.aufr.summe, c.aufrSumme);
        EXPECT_EQ(k.summe, c.gesamt);
        EXPECT_EQ(k.kosten, c.kosten);
    }
}

}  // namespace
