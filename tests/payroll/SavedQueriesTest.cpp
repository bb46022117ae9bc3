// The saved queries of a file after an automatic payroll: the program
// expands the saved queries a statement names into its WITH clause, and
// lets the engine read a plain selection of one table where it is named
// (NOT MATERIALIZED) instead of computing a copy of all its rows.
#include "payroll/AutoAbrechnung.h"

#include "payroll/LiveRecordLookup.h"
#include "platform/dao/DaoEngine.h"
#include "platform/ui/WinUser.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/payroll/LaufTestDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class SavedQueriesTest : public LaufTest {
protected:
    // The rows of an engine statement with every parameter set to the same
    // value, sorted, one line each; "error: ..." when it cannot run.
    std::string Zeilen(const std::string& sql, const CDaoValue& parameter)
    {
        std::vector<std::string> zeilen;
        try {
            CDaoStatement stmt = m_db.Engine().Prepare(sql);
            stmt.BindParams(std::vector<CDaoValue>(10, parameter));
            while (stmt.Step()) {
                std::string zeile;
                for (int i = 0; i < stmt.ColumnCount(); ++i) {
                    const CDaoValue v = stmt.Column(i);
                    zeile += (v.IsNull() ? "-" : v.AsText()) + "|";
                }
                zeilen.push_back(zeile);
            }
        } catch (const CDaoException& e) {
            return std::string("error: ") + e.what();
        }
        std::sort(zeilen.begin(), zeilen.end());
        std::string text;
        for (const std::string& z : zeilen)
            text += z + "\n";
        return text;
    }
};

// Every occurrence of von in text replaced by nach.
std::string Ersetzt(std::string text, const std::string& von, const std::string& nach)
{
    for (size_t at = 0; (at = text.find(von, at)) != std::string::npos; at += nach.size())
        text.replace(at, von.size(), nach);
    return text;
}

// Every saved query's statement with all the saved queries of its WITH
// clause computed into copies, and with all of them read where they are
// named: the same rows, for parameters set to the run's month and to a key
// of the run. Decides that reading a saved query where it is named never
// changes what a statement gives; the program does so for the plain
// selections of one table, whose copies cost the most.
TEST_F(SavedQueriesTest, EverySavedQueryGivesTheSameRowsWhetherItsSavedQueriesAreCopiedOrNot)
{
    const LONG wien = m_seed.Betrieb(m_seed.Gemeinde(LohnCalcTest::BUNDESLAND_WIEN));
    const LONG inWien = WeitererDienstnehmer("2", {{"BetriebNr", N(wien)}, {"WF", "J"}});
    const LONG inTirol = WeitererDienstnehmer("3");
    m_seed.Lohnart("538", {{"Schreibschutz", "J"}, {"SV", "1"}});
    m_seed.Lohnart("539", {{"Schreibschutz", "J"}, {"SV", "2"}});
    // One who left with pay for holidays not taken: follow-up records.
    const LONG ersatz = m_seed.Lohnart(
        "610", {{"SV", "1"}, {"LSt", "1"}, {"Brutto", "J"}, {"DB", "J"}, {"DZ", "J"}, {"KommSt", "J"}, {"UEL", "J"}});
    const LONG ausgetreten = WeitererDienstnehmer("4");
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE EinAustritt SET Austritt = #3/20/2026#, Entgeltanspruch = #5/15/2026# "
                                "WHERE EinAustrittNr = " +
                                N(ausgetreten)));
    const std::string dn = Rows("SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(ausgetreten));
    m_seed.Zeile(DBID_AUTOLOHNART, {{"DienstnehmerNr", dn.substr(0, dn.size() - 1)},
                                    {"LohnartNr", N(ersatz)},
                                    {"Betrag", "4500,00"},
                                    {"Maerz", "J"}});
    for (const char* tabelle : {"AbrLohnart", "AbrmBGMZeile", "AbrechnungEx", "Abrechnung"})
        ASSERT_TRUE(m_db.ExecuteSQL(std::string("DELETE FROM ") + tabelle));
    ErstelleDatensatzobjekte();
    m_host.AnswerMessageBox(IDYES);
    ASSERT_TRUE(AbrechnenAlle({Auswahl(m_muster.EinAustritt), Auswahl(inWien), Auswahl(inTirol), Auswahl(ausgetreten)}))
        << Meldungen();
    ASSERT_GT(Count("FROM Abrechnung WHERE OrigAbrechnungNrUEL IS NOT NULL"), 0);

    const std::string monat = Rows("SELECT Monat FROM Abrechnung WHERE OrigAbrechnungNrUEL IS NULL");
    const CDaoValue parameter[] = {CDaoValue(monat.substr(0, monat.find('\n'))),
                                   CDaoValue(static_cast<long long>(inWien))};
    CDaoEngine& engine = m_db.Engine();
    int verglichen = 0, mitZeilen = 0;
    for (const auto& [name, sql] : engine.QueryDefs()) {
        if (DaoUpper(sql).rfind("SELECT", 0) != 0)
            continue;  // an action query
        std::string statement;
        try {
            statement = engine.PrepareJet("SELECT * FROM [" + engine.QueryDefName(name) + "]");
        } catch (const CDaoException&) {
            continue;  // a saved query the engine refuses either way
        }
        // Each saved query of the WITH clause once as a copy, once not.
        const std::string wie = Ersetzt(statement, "\" AS NOT MATERIALIZED (", "\" AS (");
        if (wie.rfind("WITH ", 0) != 0)
            continue;
        const std::string kopiert = Ersetzt(wie, "\" AS (", "\" AS MATERIALIZED (");
        const std::string gelesen = Ersetzt(wie, "\" AS (", "\" AS NOT MATERIALIZED (");
        ++verglichen;
        for (const CDaoValue& wert : parameter) {
            const std::string erwartet = Zeilen(kopiert, wert);
            EXPECT_EQ(Zeilen(gelesen, wert), erwartet) << engine.QueryDefName(name);
            mitZeilen += !erwartet.empty() && erwartet.rfind("error: ", 0) != 0;
        }
    }
    // What the comparison rests on: the saved queries that name others, and
    // results with rows.
    EXPECT_GT(verglichen, 200);
    EXPECT_GT(mitZeilen, 100);
}

}  // namespace
