// A year of the automatic payroll for employees whose special payments stay
// within the control sixth of the year: each ends the year with them taxed at
// the fixed rate, whether an exit on 31 December is entered in advance or the
// employment began on the first of a later month.
//
// The year of a whole-year employee is compared with an independent figure:
// for 3200,00 a month in Tyrol the official gross-to-net calculator of 2026
// (twelve months' wage tax and that of one monthly salary as holiday and as
// Christmas bonus), for 3000,00 the year of 3.667,18 that the independent
// calculation of the issue gave. An entrant on the first of a month pays the
// whole-year employee's monthly wage tax for each month employed and the
// fixed rate on its special payments.
#include "payroll/AutoAbrechnung.h"

#include "platform/ui/WinUser.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/payroll/LaufTestDb.h"
#include "tests/support/BmfCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace {

struct TFall {
    const char* pszName;
    long long nGehalt;        // a month, in cents
    int nErsterMonat;         // of the entry, on the 1st
    const char* pszAustritt;  // entered before the year's payroll, or nullptr
};

// clang-format off
const TFall kFaelle[] = {
    {"3200,00 all year, no exit",                     320000, 1, nullptr},
    {"3200,00, exit on 31 December entered in advance", 320000, 1, "31.12.2026"},
    {"3200,00, entry on 1 February",                  320000, 2, nullptr},
    {"3200,00, entry on 1 March",                     320000, 3, nullptr},
    {"3200,00, entry on 1 April",                     320000, 4, nullptr},
    {"3000,00 all year, no exit",                     300000, 1, nullptr},
    {"3000,00, exit on 31 December entered in advance", 300000, 1, "31.12.2026"},
    {"3000,00, entry on 1 February",                  300000, 2, nullptr},
    {"3000,00, entry on 1 March",                     300000, 3, nullptr},
    {"3000,00, entry on 1 April",                     300000, 4, nullptr},
};
// clang-format on

class JahressechstelLauf : public LaufTest {
protected:
    // The year's wage tax of a whole-year employee by salary: the official
    // calculator's figures of 3200,00, the issue's of 3000,00.
    std::map<long long, long long> UnabhaengigeJahre()
    {
        std::map<long long, long long> jahre = {{300000, 366718}};
        const BmfCases::TJson wurzel = BmfCases::CJsonLeser(BmfCases::Lies(BmfCases::FallDatei())).Wert();
        const BmfCases::TJson* faelle = wurzel.Feld("faelle");
        EXPECT_NE(faelle, nullptr);
        for (const BmfCases::TJson& f : faelle ? faelle->Liste : std::vector<BmfCases::TJson>{}) {
            const BmfCases::TJson* land = f.Feld("opt") ? f.Feld("opt")->Feld("land") : nullptr;
            if (f.Feld("fall")->Text == "basis" && f.Feld("brutto")->Zahl == 3200 && land && land->Text == "tirol")
                jahre[320000] =
                    std::llround((12 * f.Feld("lst")->Zahl + f.Feld("lstUZ")->Zahl + f.Feld("lstWR")->Zahl) * 100);
        }
        EXPECT_EQ(jahre.size(), 2u);
        return jahre;
    }

    // Every case an employee of its own, salaried in Tyrol with the standard
    // wage tax: the salary in every month and one special payment
    // ("Sonderzahlung" standard value) in June and in November.
    std::vector<LONG> Belegschaft()
    {
        for (const char* tabelle :
             {"AbrLohnart", "AbrmBGMZeile", "AbrechnungEx", "Abrechnung", "AutoLohnart", "EinAustritt"})
            EXPECT_TRUE(m_db.ExecuteSQL(std::string("DELETE FROM ") + tabelle));
        const LONG sonder = m_seed.Lohnart("300", {{"SV", "2"},
                                                   {"LSt", "2"},
                                                   {"Brutto", "J"},
                                                   {"DB", "J"},
                                                   {"DZ", "J"},
                                                   {"KommSt", "J"},
                                                   {"SZAliquot", "2"},
                                                   {"Standard", "13"},
                                                   {"StandardSatz", "100,00"}});
        std::vector<LONG> einAustritte;
        for (const TFall& f : kFaelle) {
            const std::string nr = N(static_cast<LONG>(einAustritte.size()) + 1);
            const LONG dn =
                einAustritte.empty()
                    ? m_muster.Dienstnehmer
                    : m_seed.Dienstnehmer(m_muster.Betrieb, m_muster.Gemeinde,
                                          {{"Nr", nr}, {"Vorname", "Max" + nr}, {"KassaDGKontoNr", N(m_muster.Kassa)}});
            char gehalt[32], eintritt[16];
            std::snprintf(gehalt, sizeof gehalt, "%lld,00", f.nGehalt / 100);
            std::snprintf(eintritt, sizeof eintritt, "01.%02d.2026", f.nErsterMonat);
            GehaltAutomatisch(dn, gehalt);
            m_seed.Zeile(DBID_AUTOLOHNART,
                         {{"DienstnehmerNr", N(dn)}, {"LohnartNr", N(sonder)}, {"Juni", "J"}, {"November", "J"}});
            TWerte ea;
            if (f.pszAustritt)
                ea = {{"Austritt", f.pszAustritt}, {"Entgeltanspruch", f.pszAustritt}, {"Grund", "4"}};
            einAustritte.push_back(m_seed.EinAustritt(dn, eintritt, ea));
        }
        EXPECT_TRUE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET SZAnspruch = -1, Angestellter = 1, LStTyp = 0, "
                                    "KU = -1, WF = -1, IE = -1, DB = -1, DZ = 1, KommSt = -1, AutoAbrechnung = -1, "
                                    "Beschaeftigungsgruppe = " +
                                    N(LohnCalcTest::GRUPPE_ANGESTELLTER) +
                                    ", SVGruppe = " + N(LohnCalcTest::GRUPPE_ANGESTELLTER)));
        ErstelleDatensatzobjekte();
        return einAustritte;
    }

    // The automatic payroll of every month of 2026 over the employments that
    // have begun.
    void Jahr(const std::vector<LONG>& einAustritte)
    {
        for (int monat = 1; monat <= 12; ++monat) {
            std::vector<LONG> auswahl;
            for (size_t i = 0; i < std::size(kFaelle); ++i)
                if (kFaelle[i].nErsterMonat <= monat)
                    auswahl.push_back(Auswahl(einAustritte[i]));
            m_pApp->SetCurrentPeriod(CDateTime(2026, monat, 1));
            m_host.AnswerMessageBox(IDYES);
            ASSERT_TRUE(AbrechnenAlle(auswahl)) << monat << "\n" << Meldungen();
        }
    }

    // A sum over the records of the year that stand (retro-calculated months
    // in their last version), in cents as the records keep their amounts.
    long long Summe(LONG einAustrittNr, const std::string& ausdruck, const std::string& bedingung = "TRUE")
    {
        std::istringstream zeilen(Rows("SELECT SUM(" + ausdruck +
                                       ") FROM Abrechnung WHERE AufgerolltMonat IS NULL "
                                       "AND EinAustrittNr = " +
                                       N(einAustrittNr) + " AND " + bedingung));
        long long wert = 0;
        zeilen >> wert;
        return wert;
    }

    // The special payments of the year's records and their contributions,
    // month by month.
    std::vector<std::pair<long long, long long>> Sonderzahlungen(LONG einAustrittNr)
    {
        std::vector<std::pair<long long, long long>> sz;
        std::istringstream zeilen(Rows("SELECT BruttoLStSZ, SVSZ FROM Abrechnung WHERE AufgerolltMonat IS NULL AND "
                                       "BruttoLStSZ <> 0 AND EinAustrittNr = " +
                                       N(einAustrittNr) + " ORDER BY Monat"));
        for (long long brutto, sv; zeilen >> brutto >> sv;)
            sz.emplace_back(brutto, sv);
        return sz;
    }
};

// The law's result: the special payments, which stay within the control
// sixth, at 6 % after their contributions and, once, the allowance of
// 620,00; the current pay of each month at its monthly wage tax.
TEST_F(JahressechstelLauf, SpecialPaymentsWithinTheControlSixthEndTheYearAtTheFixedRate)
{
    const std::map<long long, long long> jahre = UnabhaengigeJahre();
    const std::vector<LONG> einAustritte = Belegschaft();
    Jahr(einAustritte);
    if (HasFatalFailure())
        return;
    std::map<long long, long long> lstMonat;  // by salary, of the whole-year employee
    for (size_t i = 0; i < std::size(kFaelle); ++i) {
        const TFall& f = kFaelle[i];
        SCOPED_TRACE(f.pszName);
        const LONG ea = einAustritte[i];
        const int monate = 13 - f.nErsterMonat;
        const auto sz = Sonderzahlungen(ea);
        ASSERT_EQ(sz.size(), 2u);
        // Two twelfths of the salary for each month employed, each payment
        // rounded: the control sixth of the year, or a cent above it.
        const long long kontrollsechstel = (monate * f.nGehalt + 3) / 6;
        const long long darueber = sz[0].first + sz[1].first - kontrollsechstel;
        EXPECT_TRUE(darueber == 0 || darueber == 1 || darueber == -1) << darueber;
        long long fest = 0, freibetrag = 62000;
        for (const auto& [brutto, sv] : sz) {
            fest += std::llround((brutto - sv - freibetrag) * 0.06);
            freibetrag = 0;
        }
        const long long jahr = Summe(ea, "NZ(LStLfd, 0) + NZ(LStSZ, 0) + NZ(LStFest, 0)");
        if (monate == 12) {
            EXPECT_EQ(jahr, jahre.at(f.nGehalt));
            lstMonat.emplace(f.nGehalt, Summe(ea, "LStLfd", "Monat = #1/1/2026#"));
        }
        EXPECT_EQ(Summe(ea, "NZ(BMGLSZTarifLfd, 0)"), std::max(0LL, darueber));
        EXPECT_EQ(Summe(ea, "NZ(LStSZ, 0)"), fest);
        EXPECT_EQ(jahr, monate * lstMonat.at(f.nGehalt) + fest);
    }
}

}  // namespace
