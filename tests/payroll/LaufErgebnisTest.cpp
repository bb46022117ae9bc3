// The automatic payroll over an employer of 300 employees of many kinds must
// store exactly what it stored when the figures of tests/payroll/Lauf300.txt
// were taken: every column of every row of every table of the file, after a
// run of February over a third of the employees and a run of March over all
// of them. Each column is compared through a digest of its values in row
// order, so a difference names its table and column. Every record's
// contributions are also those its contribution-basis report lines state;
// a small run of Carinthia and Styria checks the same for the chamber levy
// those states charge on special payments and unpaid leave.
//
// The employees differ by index: salary, entry and exit inside the month with
// pro-rated lines, computed lines (a fixed value, a share of the monthly pay,
// the special payment of the year), marginal employment, a second
// establishment in Vienna, garnishments, holidays, sick leave and sickness
// slips, a second employment of the month, a cost centre taken into the
// remark, and a line of other months only.
//
// Values written as "today" or "now" (the record's date, the change log's
// time) count as one marker. ZIRBO_LAUF300_SCHREIBEN=1 writes the file
// instead of comparing, to record the figures of a new state on purpose.
#include "payroll/AutoAbrechnung.h"

#include "payroll/LiveRecordLookup.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/dao/DaoTableDef.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/payroll/LaufTestDb.h"
#include "tests/support/SchemaFixture.h"
#include "util/Sha1.h"
#include "values/DateTime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {

constexpr int kDienstnehmer = 300;

class LaufErgebnisTest : public LaufTest {
protected:
    struct TLohnarten {
        LONG Zulage = 0;     // a fixed value (StandardFix)
        LONG Prozent = 0;    // 10 % of the monthly pay
        LONG Sonder = 0;     // the special payment of the year
        LONG Werkstatt = 0;  // takes the cost centre's name into the remark
        LONG Kostenstelle = 0;
    };

    TLohnarten Lohnarten()
    {
        TLohnarten l;
        const TWerte laufend = {{"SV", "1"}, {"LSt", "1"},    {"Brutto", "J"}, {"DB", "J"},
                                {"DZ", "J"}, {"KommSt", "J"}, {"J6", "J"},     {"SZAliquot", "1"}};
        auto mit = [](TWerte werte, const TWerte& dazu) {
            werte.insert(werte.end(), dazu.begin(), dazu.end());
            return werte;
        };
        l.Zulage =
            m_seed.Lohnart("210",
                           mit(laufend, {{"Standard", "12"}, {"StandardFix", "150,00"}, {"StandardSatz", "100,00"}}));
        l.Prozent =
            m_seed.Lohnart("220", mit(laufend, {{"Standard", "1"}, {"StandardSatz", "10,00"}, {"Eingabe", "1"}}));
        l.Sonder = m_seed.Lohnart("300", {{"SV", "2"},
                                          {"LSt", "2"},
                                          {"Brutto", "J"},
                                          {"DB", "J"},
                                          {"DZ", "J"},
                                          {"KommSt", "J"},
                                          {"Standard", "13"},
                                          {"StandardSatz", "100,00"}});
        l.Werkstatt = m_seed.Lohnart("400", mit(laufend, {{"KostenstelleUebernehmen", "J"}}));
        l.Kostenstelle = m_seed.Zeile(DBID_KOSTENSTELLE, {{"Nr", "7"}, {"Bezeichnung", "Werkstatt"}});
        return l;
    }

    void Automatisch(LONG dn, LONG lohnart, const TWerte& werte)
    {
        TWerte alle = {{"DienstnehmerNr", N(dn)}, {"LohnartNr", N(lohnart)}};
        for (const char* monat : {"Jaenner", "Februar", "Maerz", "April", "Mai", "Juni", "Juli", "August", "September",
                                  "Oktober", "November", "Dezember"})
            alle.push_back({monat, "J"});
        alle.insert(alle.end(), werte.begin(), werte.end());
        m_seed.Zeile(DBID_AUTOLOHNART, alle);
    }

    // The employer; the employments of February and of March in query order.
    void Belegschaft(std::vector<LONG>& februar, std::vector<LONG>& maerz)
    {
        for (const char* tabelle : {"AbrLohnart", "AbrmBGMZeile", "AbrechnungEx", "Abrechnung"})
            ASSERT_TRUE(m_db.ExecuteSQL(std::string("DELETE FROM ") + tabelle));
        const TLohnarten l = Lohnarten();
        // The salary counts as current pay for garnishments.
        ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Lohnart SET Pfaendung = 1 WHERE LohnartNr = " + N(m_muster.Gehalt)));
        const LONG wien = m_seed.Betrieb(m_seed.Gemeinde(LohnCalcTest::BUNDESLAND_WIEN));
        const std::string geringfuegig = "20000028";
        maerz.push_back(Auswahl(m_muster.EinAustritt));
        februar.push_back(Auswahl(m_muster.EinAustritt));
        for (int i = 1; i < kDienstnehmer; ++i) {
            const std::string nr = N(i + 1);
            const std::string gehalt = N(1500 + (i * 37) % 2600) + "," + N(10 + i % 90);
            TWerte dn = {{"Nr", nr},
                         {"Nachname", "Berger"},
                         {"Vorname", "Max" + nr},
                         {"KassaDGKontoNr", N(m_muster.Kassa)},
                         {"Beschaeftigungsgruppe", N(LohnCalcTest::GRUPPE_ANGESTELLTER)},
                         {"SVGruppe", N(LohnCalcTest::GRUPPE_ANGESTELLTER)},
                         {"AutoAbrechnung", "J"},
                         {"Monatsentgelt", gehalt},
                         {"SZAnspruch", i % 10 == 0 ? "N" : "J"}};
            const bool marginal = i % 9 == 5;
            if (marginal) {
                dn.push_back({"Dienstverh", "128"});
                dn.push_back({"Beschaeftigungsgruppe", geringfuegig});
                dn.push_back({"SVGruppe", geringfuegig});
            }
            if (i % 11 == 6)
                dn.push_back({"BetriebNr", N(wien)});
            if (i % 4 == 3)
                dn.push_back({"WF", "J"});
            const LONG d = m_seed.Dienstnehmer(m_muster.Betrieb, m_muster.Gemeinde, dn);

            const bool eintrittImMonat = i % 5 == 2;
            const bool austrittImMonat = i % 7 == 4;
            const bool zweites = i % 19 == 9;
            TWerte ea;
            if (austrittImMonat || zweites)
                ea.push_back({"Austritt", zweites ? "10.03.2026" : "20.03.2026"});
            const LONG erste = m_seed.EinAustritt(d, eintrittImMonat ? "16.03.2026" : "01.03.2015", ea);
            maerz.push_back(Auswahl(erste));
            if (!eintrittImMonat && i % 3 == 0)
                februar.push_back(Auswahl(erste));
            if (zweites)
                maerz.push_back(Auswahl(m_seed.EinAustritt(d, "20.03.2026")));

            Automatisch(d, m_muster.Gehalt,
                        {{"Betrag", marginal ? "400,00" : gehalt},
                         {"autoaliquot", eintrittImMonat || austrittImMonat ? "J" : "N"}});
            if (i % 4 == 1 && !marginal)
                Automatisch(d, i % 8 == 1 ? l.Zulage : l.Prozent, {});
            if (i % 31 == 12)  // a line of other months only
                Automatisch(d, l.Zulage, {{"Februar", "N"}, {"Maerz", "N"}});
            if (i % 6 == 3 && !marginal)
                Automatisch(d, l.Sonder, {});
            if (i % 23 == 10 && !marginal)
                Automatisch(d, l.Werkstatt, {{"Betrag", "80,00"}, {"AbrKoStNr", N(l.Kostenstelle)}});
            if (i % 13 == 7)
                m_seed.Pfaendung(d, {{"Betrag", N(500 + i) + ",00"}});
            if (i % 17 == 8) {
                m_seed.Zeile(DBID_URLAUB, {{"DienstnehmerNr", N(d)},
                                           {"Von", "02.03.2026"},
                                           {"Bis", "04.03.2026"},
                                           {"Arbeitstage", "3,00"}});
                m_seed.Zeile(DBID_KRANKENSTAND, {{"DienstnehmerNr", N(d)},
                                                 {"Von", "16.03.2026"},
                                                 {"Bis", "17.03.2026"},
                                                 {"Arbeitstage", "2,00"}});
                m_seed.Zeile(DBID_KSCHEINPRAKT, {{"DienstnehmerNr", N(d)}, {"Datum", "10.03.2026"}});
            }
        }
    }

    // The records that do not owe the insurer what their positions of the
    // contribution-basis report state, to the cent: key, owed, reported.
    std::string NichtWieGemeldet()
    {
        const std::string sv = "NZ(A.SVLfd, 0) + NZ(A.SVSZ, 0) + NZ(A.DGASV, 0) + NZ(A.ECardGebuehr, 0)";
        const std::string positionen = "NZ((SELECT SUM(Z.VerrechPosBetrag) FROM AbrmBGMZeile AS Z WHERE "
                                       "Z.AbrechnungNr = A.AbrechnungNr AND Z.Satzart = 'VP'), 0)";
        return Rows("SELECT A.AbrechnungNr, " + sv + ", " + positionen + " FROM Abrechnung AS A WHERE " + sv + " <> " +
                    positionen);
    }

    // Per table and column: the number of rows and the digest of the
    // column's values in row order; the engine's key counters as a table of
    // their own.
    std::map<std::string, std::string> Spaltensummen()
    {
        CDateTime jetzt;
        jetzt.SetNow();
        char heute[32];
        std::snprintf(heute, sizeof heute, "%04d-%02d-%02d", jetzt.m_nYear, jetzt.m_nMonth, jetzt.m_nDay);
        std::map<std::string, std::string> summen;
        std::vector<std::string> tabellen = UserTableNames(m_db);
        for (const std::string& tabelle : tabellen) {
            CDaoRecordset rs(&m_db);
            rs.Open(dbOpenSnapshot, "SELECT * FROM [" + tabelle + "] ORDER BY rowid");
            const int spalten = rs.GetFieldCount();
            std::vector<Sha1Context> ctx(static_cast<size_t>(spalten));
            for (Sha1Context& c : ctx)
                Sha1Init(&c);
            long zeilen = 0;
            for (; !rs.IsEOF(); rs.MoveNext(), ++zeilen) {
                for (int i = 0; i < spalten; ++i) {
                    const CDaoValue v = rs.GetFieldValue(i);
                    std::string text = v.IsNull() ? std::string("\x01") : v.AsText();
                    if (v.IsText() && text.rfind(heute, 0) == 0)
                        text = "<heute>";
                    text += '\x1f';
                    Sha1Update(text.data(), text.size(), &ctx[static_cast<size_t>(i)]);
                }
            }
            CDaoTableDef def(&m_db);
            def.Open(tabelle);
            for (int i = 0; i < spalten; ++i) {
                BYTE digest[20];
                Sha1Final(digest, &ctx[static_cast<size_t>(i)]);
                CDaoFieldInfo info;
                def.GetFieldInfo(i, info);
                summen[tabelle + "." + info.m_strName] = N(zeilen) + " " + Sha1ToHex(digest);
            }
            rs.Close();
        }
        summen["sqlite_sequence"] = Rows("SELECT name, seq FROM sqlite_sequence ORDER BY name");
        return summen;
    }
};

std::string Datei()
{
    return std::string(ZIRBO_SOURCE_DIR) + "/tests/payroll/Lauf300.txt";
}

TEST_F(LaufErgebnisTest, ARunOf300EmployeesStoresColumnByColumnWhatItStoredBefore)
{
    std::vector<LONG> februar, maerz;
    Optionen({{"KScheinStichtag", "15"}});
    ASSERT_TRUE(m_db.BeginTrans());
    Belegschaft(februar, maerz);
    ASSERT_TRUE(m_db.CommitTrans());
    ErstelleDatensatzobjekte();
    m_pApp->SetCurrentPeriod(CDateTime(2026, 2, 1));
    m_host.AnswerMessageBox(IDYES);
    ASSERT_TRUE(AbrechnenAlle(februar)) << Meldungen();
    m_pApp->SetCurrentPeriod(CDateTime(2026, 3, 1));
    m_host.AnswerMessageBox(IDYES);
    ASSERT_TRUE(AbrechnenAlle(maerz)) << Meldungen();
    EXPECT_EQ(Count("FROM Abrechnung"), static_cast<long>(februar.size() + maerz.size()));

    EXPECT_EQ(NichtWieGemeldet(), "");

    std::map<std::string, std::string> summen = Spaltensummen();
    const std::string sequenz = summen["sqlite_sequence"];
    summen.erase("sqlite_sequence");
    if (const char* schreiben = std::getenv("ZIRBO_LAUF300_SCHREIBEN"); schreiben && *schreiben == '1') {
        std::ofstream out(Datei(), std::ios::trunc);
        for (const auto& [spalte, summe] : summen)
            out << spalte << '\t' << summe << '\n';
        std::istringstream zeilen(sequenz);
        for (std::string zeile; std::getline(zeilen, zeile);)
            out << "sqlite_sequence\t" << zeile << '\n';
        GTEST_SKIP() << "written: " << Datei();
    }

    std::ifstream in(Datei());
    ASSERT_TRUE(in) << Datei();
    std::map<std::string, std::string> erwartet;
    std::string erwarteteSequenz;
    for (std::string zeile; std::getline(in, zeile);) {
        const size_t tab = zeile.find('\t');
        if (zeile.compare(0, tab, "sqlite_sequence") == 0)
            erwarteteSequenz += zeile.substr(tab + 1) + "\n";
        else
            erwartet[zeile.substr(0, tab)] = zeile.substr(tab + 1);
    }
    for (const auto& [spalte, summe] : erwartet) {
        const auto it = summen.find(spalte);
        if (it == summen.end())
            ADD_FAILURE() << spalte << " is missing";
        else
            EXPECT_EQ(it->second, summe) << spalte;
    }
    for (const auto& [spalte, summe] : summen)
        EXPECT_TRUE(erwartet.count(spalte)) << spalte << " is new";
    EXPECT_EQ(sequenz, erwarteteSequenz);
}

// In Carinthia the chamber levy (LK) is charged on special payments as well,
// and in Carinthia and Styria on unpaid leave; the report states it in its
// own lines (Z10 of the bases SZ and UU), and each record owes it as stated.
TEST_F(LaufErgebnisTest, TheChamberLevyOnSpecialPaymentsAndUnpaidLeaveIsOwedAsReported)
{
    ASSERT_TRUE(m_db.BeginTrans());
    const LONG sonder =
        m_seed.Lohnart("300", {{"SV", "2"}, {"LSt", "2"}, {"Brutto", "J"}, {"DB", "J"}, {"DZ", "J"}, {"KommSt", "J"}});
    const LONG urlaub = m_seed.Lohnart("500", {{"SV", "3"}, {"LSt", "0"}});
    std::vector<LONG> maerz;
    for (const auto& [bundesland, nr] : {std::pair<LONG, const char*>{1, "2"}, {5, "3"}}) {
        const LONG gemeinde = m_seed.Gemeinde(bundesland);
        const LONG d = m_seed.Dienstnehmer(m_seed.Betrieb(gemeinde), gemeinde,
                                           {{"Nr", nr},
                                            {"KassaDGKontoNr", N(m_muster.Kassa)},
                                            {"Beschaeftigungsgruppe", N(LohnCalcTest::GRUPPE_ANGESTELLTER)},
                                            {"SVGruppe", N(LohnCalcTest::GRUPPE_ANGESTELLTER)},
                                            {"AutoAbrechnung", "J"},
                                            {"SZAnspruch", "J"},
                                            {"LK", "J"}});
        maerz.push_back(Auswahl(m_seed.EinAustritt(d, "01.03.2015")));
        Automatisch(d, m_muster.Gehalt, {{"Betrag", "3000,00"}});
        Automatisch(d, sonder, {{"Betrag", "3000,00"}});
        Automatisch(d, urlaub, {{"Betrag", "500,00"}});
    }
    ASSERT_TRUE(m_db.CommitTrans());
    ErstelleDatensatzobjekte();
    m_pApp->SetCurrentPeriod(CDateTime(2026, 3, 1));
    m_host.AnswerMessageBox(IDYES);
    ASSERT_TRUE(AbrechnenAlle(maerz)) << Meldungen();

    // 0.75 % of 3000,00 and of 500,00 in Carinthia, of 500,00 in Styria.
    EXPECT_EQ(Rows("SELECT D.Nr, Z.VerrechPosBetrag FROM AbrmBGMZeile AS Z, Abrechnung AS A, EinAustritt AS E, "
                   "Dienstnehmer AS D WHERE Z.AbrechnungNr = A.AbrechnungNr AND A.EinAustrittNr = E.EinAustrittNr AND "
                   "E.DienstnehmerNr = D.DienstnehmerNr AND Z.VerrechPosTyp = 'Z10' ORDER BY D.Nr, Z.SortId"),
              "2 2250\n2 375\n3 375\n");
    EXPECT_EQ(NichtWieGemeldet(), "");
}

}  // namespace
