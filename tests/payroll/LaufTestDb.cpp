#include "tests/payroll/LaufTestDb.h"

#include "payroll/AufrollungAuftrag.h"
#include "payroll/MarkierteZeilen.h"
#include "payroll/TableIds.h"
#include "platform/ui/WinUser.h"

int CAenderungDlgSkript::Zeige(WORD formTableId, const std::string& aenderung, const std::string& frage, int flag)
{
    Aufrufe.push_back({formTableId, aenderung, frage, flag});
    if (Antworten.empty())
        return formTableId == DBID_AENDERUNG_GRUPPEN ? IDOK : IDYES;
    const int antwort = Antworten.front();
    Antworten.pop_front();
    return antwort;
}

void LaufTest::SetUp()
{
    PayrollDbTest::SetUp();
    m_muster = SeedMusterAngestellter(m_seed);
    Firma({{"Centausgleich", "2"}, {"GeringfMonatlich", "N"}, {"GeringfMVMonatlich", "J"}});
    const LONG kassa = m_seed.Zeile(DBID_KASSA, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "1"}});
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE KassaDGKonto SET KassaNr = " + N(kassa)));
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET KassaDGKontoNr = " + N(m_muster.Kassa) +
                                ", Beschaeftigungsgruppe = 44, SVGruppe = 35, AutoAbrechnung = -1"));
    GehaltAutomatisch(m_muster.Dienstnehmer);
    RegisterAenderungDlg(&m_dlg);
}

void LaufTest::TearDown()
{
    RegisterAenderungDlg(nullptr);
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
                   {"Beschaeftigungsgruppe", "44"},
                   {"SVGruppe", "35"},
                   {"AutoAbrechnung", "J"}};
    alle.insert(alle.end(), werte.begin(), werte.end());
    const LONG dn = m_seed.Dienstnehmer(m_muster.Betrieb, m_muster.Gemeinde, alle);
    GehaltAutomatisch(dn);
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
