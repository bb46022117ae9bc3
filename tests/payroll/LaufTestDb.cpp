/*
 * Turns the seeded sample employee into one that an automatic run can calculate, and takes the
 * process-wide registrations down afterwards. SetUp writes the database rows first and then
 * registers the scripted change dialog and the document; TearDown clears both registrations, the
 * queued orders and the marks before the base fixture goes. Further employees get the same
 * equipment as the first: master row, monthly salary entry, employment. Dialog calls end in the
 * script object, which hands back the prepared answers in order.
 */
#include "tests/payroll/LaufTestDb.h"

#include "payroll/AufrollungAuftrag.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/MarkierteZeilen.h"
#include "platform/ui/WinUser.h"
#include "tests/calc/LohnCalcFixture.h"

int CAenderungDlgSkript::Zeige(WORD formTableId, const std::string& aenderung, const std::string& frage, int flag)
{
    // Recorded before the answer is chosen, so calls answered by default are kept as well.
    Aufrufe.push_back({formTableId, aenderung, frage, flag});
    if (Antworten.empty())
        return formTableId == DBID_AENDERUNG_GRUPPEN ? IDOK : IDYES;
    const int antwort = Antworten.front();
    Antworten.pop_front();
    return antwort;
}

void LaufTest::SetUp()
{
    // Tests that run a table of cases set the fixture up again per case.
    m_host.ClearRecords();
    PayrollDbTest::SetUp();
    m_muster = SeedMusterAngestellter(m_seed);
    Firma({{"Centausgleich", "2"}, {"GeringfMonatlich", "N"}, {"GeringfMVMonatlich", "J"}});
    const LONG kassa = m_seed.Zeile(DBID_KASSA, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "1"}});
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE KassaDGKonto SET KassaNr = " + N(kassa)));
    // There is no WHERE clause, so this reaches the employees present now; those added later bring
    // these fields themselves, as in WeitererDienstnehmer.
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET KassaDGKontoNr = " + N(m_muster.Kassa) +
                                ", Beschaeftigungsgruppe = " + N(LohnCalcTest::GRUPPE_ANGESTELLTER) +
                                ", SVGruppe = " + N(LohnCalcTest::GRUPPE_ANGESTELLTER) + ", AutoAbrechnung = -1"));
    GehaltAutomatisch(m_muster.Dienstnehmer);
    // The shared change counter, as every database of the program has it.
    ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO MultiUser (DataCounter) VALUES (0)"));
    // The registrations hold addresses of fixture members, so TearDown must clear them while the
    // members still exist.
    RegisterAenderungDlg(&m_dlg);
    m_doc.m_pDatabase = &m_db;
    RegisterMainDoc(nullptr, &m_doc);
}

void LaufTest::TearDown()
{
    RegisterAenderungDlg(nullptr);
    RegisterMainDoc(nullptr, nullptr);
    // Orders and marks are not members of the fixture; left in place, those of one test would meet
    // the next.
    AufrollungAuftraege().clear();
    VergissMarkierungen();
    PayrollDbTest::TearDown();
}

LONG LaufTest::WeitererDienstnehmer(const std::string& nr, const TWerte& werte)
{
    TWerte alle = {{"Nr", nr},
                   {"Nachname", "Berger"},
                   {"Vorname", "Max" + nr},
                   {"KassaDGKontoNr", N(m_muster.Kassa)},
                   {"Beschaeftigungsgruppe", N(LohnCalcTest::GRUPPE_ANGESTELLTER)},
                   {"SVGruppe", N(LohnCalcTest::GRUPPE_ANGESTELLTER)},
                   {"AutoAbrechnung", "J"}};
    alle.insert(alle.end(), werte.begin(), werte.end());
    const LONG dn = m_seed.Dienstnehmer(m_muster.Betrieb, m_muster.Gemeinde, alle);
    GehaltAutomatisch(dn);
    // The key returned is that of the employment, not of the employee; Auswahl turns it into the
    // selection key of a run.
    return m_seed.EinAustritt(dn, "01.03.2015");
}

void LaufTest::GehaltAutomatisch(LONG dienstnehmerNr, const std::string& betrag)
{
    TWerte alle = {{"DienstnehmerNr", N(dienstnehmerNr)}, {"LohnartNr", N(m_muster.Gehalt)}, {"Betrag", betrag}};
    for (const char* monat : {"Jaenner", "Februar", "Maerz", "April", "Mai", "Juni", "Juli", "August", "September",
                              "Oktober", "November", "Dezember"})
        alle.push_back({monat, "J"});
    m_seed.Zeile(DBID_AUTOLOHNART, alle);
}

std::string LaufTest::Meldungen() const
{
    std::string text;
    for (const auto& m : m_host.Messages())
        text += m.text + "\n";
    return text;
}
