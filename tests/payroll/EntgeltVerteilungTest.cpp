// The pay distribution of a casual worker over the records of the month's
// employments, and the employment list it reads, on copies of the
// full-schema database.
#include "db/TableIds.h"
#include "payroll/EntgeltVerteilung.h"

#include "db/DBRowList.h"
#include "db/TypePtr.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/Abfrage.h"
#include "platform/ui/WinUser.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/payroll/LaufTestDb.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Spreads a casual worker's wage lines over the runs of March 2026 and checks what is stored. A
// test enters runs with Einsatz and lines with Zeile, opens the employment list through Liste and
// hands it with m_zeilen to VerteileEntgelt. The outcome is read back by SQL: Verteilung shows the
// lines under the worker's records, Stand gives a text to compare before and after. The runs are
// stored before Liste is called, since the list reads them from the database. Neither SetUp nor
// TearDown empties m_zeilen, so a test that repeats them has to do so itself.
class EntgeltVerteilungTest : public LaufTest {
protected:
    void SetUp() override
    {
        LaufTest::SetUp();
        // Dienstverh 32 is the value the tests below also give to the casual records; their
        // regular records have 0.
        m_dn = m_seed.Dienstnehmer(m_muster.Betrieb, m_muster.Gemeinde,
                                   {{"Nr", "7"},
                                    {"Nachname", "Moser"},
                                    {"Vorname", "Anna"},
                                    {"KassaDGKontoNr", N(m_muster.Kassa)},
                                    {"Beschaeftigungsgruppe", N(LohnCalcTest::GRUPPE_ANGESTELLTER)},
                                    {"SVGruppe", N(LohnCalcTest::GRUPPE_ANGESTELLTER)},
                                    {"Dienstverh", "32"}});
    }
    void TearDown() override
    {
        // The list is open on m_db, so it has to go before the base takes its own state down.
        m_liste.reset();
        LaufTest::TearDown();
        // Liste creates the record objects when this pointer is null. A stale pointer would make
        // it skip that after a repeated SetUp.
        m_pAbr = nullptr;
    }

    // A run of the casual worker; without bis it stays open.
    LONG Einsatz(const std::string& von, const std::string& bis)
    {
        TWerte werte;
        // An empty bis leaves both columns out of the insert, so the run has neither an exit nor
        // an end of pay entitlement.
        if (!bis.empty())
            werte = {{"Austritt", bis}, {"Entgeltanspruch", bis}};
        return m_seed.EinAustritt(m_dn, von, werte);
    }
    // A distribution line as the dialog hands it over.
    void Zeile(const std::string& betrag, const std::string& menge = "", const std::string& satz = "")
    {
        CDBData zeile(DBID_ABRLOHNART, nullptr);
        TWerte werte = {{"LohnartNr", N(m_muster.Gehalt)}};
        // An empty argument leaves its field unset instead of writing a zero. That is why a line
        // with an amount alone shows "-" as its quantity in the results.
        if (!betrag.empty())
            werte.push_back({"Betrag", betrag});
        if (!menge.empty())
            werte.push_back({"Menge", menge});
        if (!satz.empty())
            werte.push_back({"Satz", satz});
        FuelleFelder(&zeile, werte);
        m_zeilen.Append(&zeile);
    }
    // The worker's employment list of March 2026, open as the dialog has it.
    CDBData* Liste()
    {
        if (!m_pAbr)
            ErstelleDatensatzobjekte();
        m_liste = std::make_unique<CDBData>(DBID_VFALLWEISEEINAUSTRITTSTAMM, &m_db);
        // Parameter 0 is the month and parameter 1 the employee; both have to be set before Open
        // runs the query.
        CTypePtr<CSDate>(m_liste.get(), 0) = CDateTime(2026, 3, 1);
        CTypePtr<CKey>(m_liste.get(), 1) = m_dn;
        // EXPECT, not ASSERT, because a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(m_liste->Open()) << Meldungen();
        // The fixture keeps ownership. The pointer holds until the next call of Liste or until
        // TearDown.
        return m_liste.get();
    }
    // The worker's records of the month with their lines: entry, quantity,
    // amount per line, ordered by entry.
    std::string Verteilung()
    {
        // The inner joins leave out runs without a record and records without lines, so such a run
        // shows up here as a missing row, not as an empty one.
        return Rows("SELECT EinAustritt.Eintritt, AbrLohnart.Menge, AbrLohnart.Betrag FROM (AbrLohnart INNER JOIN "
                    "Abrechnung ON AbrLohnart.AbrechnungNr = Abrechnung.AbrechnungNr) INNER JOIN EinAustritt ON "
                    "Abrechnung.EinAustrittNr = EinAustritt.EinAustrittNr WHERE EinAustritt.DienstnehmerNr = " +
                    N(m_dn) + " ORDER BY EinAustritt.Eintritt, AbrLohnart.AbrLohnartNr");
    }
    std::string Stand()
    {
        // The change counter is part of the text, so a run that is given up must not have moved it
        // either.
        return Rows("SELECT AbrechnungNr, EinAustrittNr, Monat, Netto FROM Abrechnung ORDER BY AbrechnungNr") +
               Rows("SELECT AbrechnungNr, LohnartNr, Menge, Betrag FROM AbrLohnart ORDER BY AbrLohnartNr") +
               Rows("SELECT DataCounter FROM MultiUser");
    }

    LONG m_dn = 0;
    CDBRowList m_zeilen;
    std::unique_ptr<CDBData> m_liste;
};

TEST_F(EntgeltVerteilungTest, TheRecordsCarryExactlyTheEnteredLines)
{
    struct TFall {
        const char* pszName;
        std::vector<std::pair<const char*, const char*>> einsaetze;
        const char* pszErwartet;  // per record and line: entry, quantity, amount
    };
    // Shares follow the days of a run. With three days in all, 100,00 becomes 33,33 per day and
    // the last record takes the rest, 33,34; a run of two days gets 66,67. For the line with a
    // rate the quantity 10,00 is split into 3,33, 3,33 and 3,34, and the amount matches the share
    // times 8,500: 3,33 gives 28,31 and 3,34 gives 28,39. Amounts and quantities appear in
    // hundredths.
    const TFall faelle[] = {
        {"three one-day runs",
         {{"02.03.2026", "02.03.2026"}, {"03.03.2026", "03.03.2026"}, {"04.03.2026", "04.03.2026"}},
         "2026-03-02 - 3333\n2026-03-02 333 2831\n"
         "2026-03-03 - 3333\n2026-03-03 333 2831\n"
         "2026-03-04 - 3334\n2026-03-04 334 2839\n"},
        {"runs of one and two days",
         {{"02.03.2026", "02.03.2026"}, {"10.03.2026", "11.03.2026"}},
         "2026-03-02 - 3333\n2026-03-02 333 2831\n"
         "2026-03-10 - 6667\n2026-03-10 667 5670\n"},
        {"one run covering all days: the lines unchanged",
         {{"02.03.2026", "04.03.2026"}},
         "2026-03-02 - 10000\n2026-03-02 1000 8500\n"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        // Gives the case a fresh database. The first TearDown undoes the framework's own SetUp,
        // and the framework's final TearDown undoes the last SetUp made here, so the pairs stay
        // balanced.
        TearDown();
        SetUp();
        m_zeilen.RemoveAll();
        for (const auto& [von, bis] : f.einsaetze)
            Einsatz(von, bis);
        Zeile("100,00");
        Zeile("85,00", "10,00", "8,500");
        ASSERT_TRUE(VerteileEntgelt(Liste(), m_zeilen)) << Meldungen();
        EXPECT_EQ(Verteilung(), f.pszErwartet);
        // Every record calculated and saved as a casual record of March, the
        // change counter moved once.
        EXPECT_EQ(Rows("SELECT COUNT(*), MIN(Version), MIN(TETage), MAX(TETage), MIN(Netto > 0), "
                       "MIN(Monat) = MAX(Monat) FROM Abrechnung INNER JOIN EinAustritt ON Abrechnung.EinAustrittNr = "
                       "EinAustritt.EinAustrittNr WHERE EinAustritt.DienstnehmerNr = " +
                       N(m_dn)),
                  std::to_string(f.einsaetze.size()) + " 37000 0 0 1 1\n");
        EXPECT_EQ(Rows("SELECT DataCounter FROM MultiUser"), "1\n");
        // Each run's exit registration carries the pay of its record.
        EXPECT_EQ(Count("FROM Abrechnung INNER JOIN EinAustritt ON Abrechnung.EinAustrittNr = "
                        "EinAustritt.EinAustrittNr WHERE EinAustritt.DienstnehmerNr = " +
                        N(m_dn) +
                        " AND EinAustritt.GeldbezuegeEnde = Abrechnung.BMGLSVLfdBrutto AND "
                        "Abrechnung.BMGLSVLfdBrutto > 0"),
                  static_cast<long>(f.einsaetze.size()));
    }
}

TEST_F(EntgeltVerteilungTest, TheOldRecordsOfTheRunsAreReplacedAndARollbackKeepsThem)
{
    const LONG erster = Einsatz("02.03.2026", "02.03.2026");
    const LONG zweiter = Einsatz("03.03.2026", "03.03.2026");
    // One run has an old casual record, the other a regular one, so the test shows that both kinds
    // give way to the new records.
    const LONG fallweise = MusterAbrechnung(m_seed, m_muster, "01.03.2026", {{"Dienstverh", "32"}}, erster);
    m_seed.AbrLohnart(fallweise, m_muster.Gehalt, "55,00");
    const LONG normal = MusterAbrechnung(m_seed, m_muster, "01.03.2026", {{"Dienstverh", "0"}}, zweiter);
    m_seed.AbrLohnart(normal, m_muster.Gehalt, "77,00");
    Zeile("100,00");
    const std::string vorher = Stand();

    // Escape during the run: everything as it was, the old records included.
    m_host.SetKeyDown(VK_ESCAPE, true);
    EXPECT_FALSE(VerteileEntgelt(Liste(), m_zeilen));
    // The key has to be released, or the second run below would be cancelled as well.
    m_host.SetKeyDown(VK_ESCAPE, false);
    EXPECT_EQ(Stand(), vorher);

    ASSERT_TRUE(VerteileEntgelt(Liste(), m_zeilen)) << Meldungen();
    EXPECT_EQ(Count("FROM Abrechnung WHERE AbrechnungNr IN (" + N(fallweise) + ", " + N(normal) + ")"), 0);
    EXPECT_EQ(Count("FROM AbrLohnart WHERE AbrechnungNr IN (" + N(fallweise) + ", " + N(normal) + ")"), 0);
    // Two one-day runs share 100,00 equally; the old 55,00 and 77,00 are gone.
    EXPECT_EQ(Verteilung(), "2026-03-02 - 5000\n2026-03-03 - 5000\n");
}

TEST_F(EntgeltVerteilungTest, AShareNoRecordCanTakeStopsTheRunWithAMessage)
{
    // The open run counts with its days but gets no record: its share would
    // be missing from the totals.
    Einsatz("02.03.2026", "02.03.2026");
    Einsatz("03.03.2026", "03.03.2026");
    Einsatz("20.03.2026", "");
    Zeile("100,00");
    Zeile("85,00", "10,00", "8,500");
    const std::string vorher = Stand();
    EXPECT_FALSE(VerteileEntgelt(Liste(), m_zeilen));
    EXPECT_EQ(LastMessage(),
              "Das Entgelt konnte nicht vollständig verteilt werden: Von Zeile 1 der Lohnarten wurde 14,28 statt "
              "100,00 auf die Abrechnungen verteilt! Jeder Ein-/Austritt des Monats braucht einen Austritt und eine "
              "Abrechnung.\n\nEs wurden keine Abrechnungen geändert.");
    EXPECT_EQ(Stand(), vorher);
}

TEST_F(EntgeltVerteilungTest, TheEmploymentListHoldsTheRunsAndCancellationsOfTheMonth)
{
    const LONG frueher = Einsatz("10.02.2026", "10.02.2026");
    // Stored before the run of 2 March but entered later, so the expected order can only come from
    // the entry date and not from the key.
    const LONG erster = Einsatz("05.03.2026", "05.03.2026");
    const LONG zweiter = Einsatz("02.03.2026", "03.03.2026");
    Einsatz("02.04.2026", "02.04.2026");
    const LONG alt = MusterAbrechnung(m_seed, m_muster, "01.03.2026",
                                      {{"Dienstverh", "32"}, {"Brutto", "40,00"}, {"Netto", "30,00"}}, erster);
    // The second casual record of the same run: the list has to show its key, while the sums cover
    // both, 40,00 + 60,00 gross and 30,00 + 50,00 net.
    const LONG neu = MusterAbrechnung(m_seed, m_muster, "01.03.2026",
                                      {{"Dienstverh", "32"}, {"Brutto", "60,00"}, {"Netto", "50,00"}}, erster);
    const LONG normal = MusterAbrechnung(m_seed, m_muster, "01.03.2026", {{"Dienstverh", "0"}}, erster);
    // Stored after the two others and also casual, but it points to the record it recalculates, so
    // it must not appear as the latest one.
    MusterAbrechnung(m_seed, m_muster, "01.03.2026", {{"Dienstverh", "32"}, {"AufrollungAbrechnungNr", N(alt)}},
                     erster);
    // The February run is relevant through a record of March.
    const LONG maerzFuerFebruar = MusterAbrechnung(m_seed, m_muster, "01.03.2026", {{"Dienstverh", "0"}}, frueher);
    const LONG storno = m_seed.Zeile(322, {{"DienstnehmerNr", N(m_dn)},
                                           {"StornoVon", "04.03.2026"},
                                           {"StornoBis", "04.03.2026"},
                                           {"StornoAvisoAnAbExportAm", "06.03.2026"}});
    m_seed.Zeile(322, {{"DienstnehmerNr", N(m_dn)}, {"StornoVon", "04.04.2026"}, {"StornoBis", "04.04.2026"}});
    Einsatz("01.03.2026", "01.03.2026");  // another worker's run must not show
    // Einsatz enters runs for m_dn only, so this one is moved afterwards. The update selects by
    // entry date alone; a run of the tested worker starting on 1 March would be moved too. The
    // date literal has the month first.
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE EinAustritt SET DienstnehmerNr = " + N(m_muster.Dienstnehmer) +
                                " WHERE Eintritt = #03/01/2026#"));

    // One row per run of the month and per cancellation of the month, by
    // entry: the latest casual and the latest regular record of each run
    // (retro-calculations aside), the sums of its casual records.
    CDBData* liste = Liste();
    const CAbfrage zeile(liste);
    std::string text;
    ASSERT_TRUE(liste->MoveFirst());
    while (!liste->IsEOF()) {
        for (const char* spalte : {"ListeNr", "EinAustrittNr", "StornoAvisoAnAbmeldungNr", "Eintritt", "Austritt",
                                   "AbrechnungNr", "Dienstverh", "MindestangabenExportAm", "AbgerechnetAm",
                                   "SummeBrutto", "SummeNetto", "NormalAbrechnungNr"}) {
            std::string wert;
            ASSERT_TRUE(zeile.Lese(spalte, wert)) << spalte;
            // A space follows each value, the last one included, hence the blank before the line
            // breaks in the expected text.
            text += (wert.empty() ? "-" : wert) + " ";
        }
        text += "\n";
        ASSERT_TRUE(liste->MoveNext());
    }
    // In the cancellation's row the first minus belongs to the number: ListeNr is the negative key
    // of the cancellation, while the next column, the employment, is empty. The February run has a
    // regular record but no casual one, so its sums are empty, not zero.
    EXPECT_EQ(text, N(frueher) + " " + N(frueher) + " - 2026-02-10 2026-02-10 - 32 - 2026-03-01 - - " +
                        N(maerzFuerFebruar) + " \n" + N(zweiter) + " " + N(zweiter) +
                        " - 2026-03-02 2026-03-03 - 32 - - - - - \n" + "-" + N(storno) + " - " + N(storno) +
                        " 2026-03-04 2026-03-04 - - 2026-03-06 - - - - \n" + N(erster) + " " + N(erster) +
                        " - 2026-03-05 2026-03-05 " + N(neu) + " 32 - 2026-03-01 10000 8000 " + N(normal) + " \n");
}

}  // namespace
