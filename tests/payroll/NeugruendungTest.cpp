// Relief periods of a newly founded business and the messages of the check.
#include "payroll/Neugruendung.h"

#include "values/Type.h"

#include <gtest/gtest.h>

namespace {

const CDateTime gruendung(2020, 3, 15);
const CDateTime ohneDatum;

// Both cases share the founding date and so period 1, 15.03.2020 to 28.02.2021, in which the
// founding month counts as the first of twelve. Period 2 starts with the first hiring and counts
// its month in the same way, but ends no later than 28.02.2023.
TEST(Neugruendung, PeriodsOfABusinessFoundedOnTheFifteenthOfMarch2020)
{
    struct TFall {
        CDateTime Einstellung;
        CDateTime P2Start, P2Ende;
    } faelle[] = {
        {CDateTime(2022, 6, 10), CDateTime(2022, 6, 10), CDateTime(2023, 2, 28)},  // cut by the window's end
        {CDateTime(2021, 1, 10), CDateTime(2021, 1, 10), CDateTime(2021, 12, 31)},
    };
    // The hiring on 10.01.2021 gives twelve calendar months up to 31.12.2021. Counted alike, the
    // one on 10.06.2022 would run to 31.05.2023, so the limit cuts it at 28.02.2023.
    for (const TFall& f : faelle) {
        CDateTime pruef, p1s, p1e, p2s, p2e, f0, w;
        GetNeugruendungZeitraeume(CDateTime(2022, 7, 1), gruendung, f.Einstellung, CDateTime(2021, 2, 1), pruef, p1s,
                                  p1e, p2s, p2e, &f0, &w);
        // The check date is the later of payroll month and entry: 01.07.2022 lies after
        // 01.02.2021, so the month stands.
        EXPECT_EQ(pruef, CDateTime(2022, 7, 1));
        EXPECT_EQ(p1s, gruendung);
        EXPECT_EQ(p1e, CDateTime(2021, 2, 28));
        EXPECT_EQ(w, CDateTime(2023, 2, 28));
        EXPECT_EQ(f0, gruendung);
        EXPECT_EQ(p2s, f.P2Start);
        EXPECT_EQ(p2e, f.P2Ende);
    }
    // A first hiring before the founding gives no periods.
    CDateTime pruef, p1s, p1e, p2s, p2e, w;
    // The hiring is one day before the founding. This call also leaves out the optional output
    // with nullptr.
    GetNeugruendungZeitraeume(CDateTime(2020, 4, 1), gruendung, CDateTime(2020, 3, 14), CDateTime(2020, 4, 20), pruef,
                              p1s, p1e, p2s, p2e, nullptr, &w);
    // The check date is set although the periods stay empty: the entry on 20.04.2020 is later than
    // the first of the month.
    EXPECT_EQ(pruef, CDateTime(2020, 4, 20));
    EXPECT_TRUE(p1s.IsEmpty() && p1e.IsEmpty() && p2s.IsEmpty() && p2e.IsEmpty() && w.IsEmpty());
    // So does an empty founding date or first hiring, and nothing is
    // computed from the empty date's parts.
    for (const auto& [founding, hiring] :
         {std::pair{CDateTime(), CDateTime(2020, 6, 1)}, std::pair{gruendung, CDateTime()}}) {
        CDateTime f0;
        // One pair lacks the founding date, the other the hiring. Month and entry are empty in
        // both, and the call still has to return with empty periods.
        GetNeugruendungZeitraeume(CDateTime(), founding, hiring, CDateTime(), pruef, p1s, p1e, p2s, p2e, &f0, &w);
        EXPECT_TRUE(p1s.IsEmpty() && p1e.IsEmpty() && p2s.IsEmpty() && p2e.IsEmpty() && w.IsEmpty() && f0.IsEmpty());
    }
}

// Kind 2 is measured against period 1 (15.03.2020 to 28.02.2021), kind 3 against period 2
// (01.06.2020 to 31.05.2021). The date compared is the later of month and entry, so in the
// founding month an entry on 15 March gets the relief, while entries on 2 March or in 2019 give a
// date before the founding.
TEST(Neugruendung, ReliefAppliesWhenTheCheckDateLiesInThePeriodOfTheKind)
{
    const CDateTime h(2020, 6, 1);
    struct TFall {
        const char* pszName;
        CDateTime Monat;
        CDateTime Eintritt;
        LONG Art;
        BOOL Erwartet;
    } faelle[] = {
        {"founding month, entered before", CDateTime(2020, 3, 1), CDateTime(2019, 1, 1), 2, FALSE},
        {"founding month, entered on the founding day", CDateTime(2020, 3, 1), CDateTime(2020, 3, 15), 2, TRUE},
        {"founding month, entered before the founding day", CDateTime(2020, 3, 1), CDateTime(2020, 3, 2), 2, FALSE},
        {"last month of period 1", CDateTime(2021, 2, 1), CDateTime(2020, 3, 15), 2, TRUE},
        {"after period 1", CDateTime(2021, 3, 1), CDateTime(2020, 3, 15), 2, FALSE},
        {"period 2", CDateTime(2021, 5, 1), CDateTime(2020, 6, 1), 3, TRUE},
        {"after period 2", CDateTime(2021, 6, 1), CDateTime(2020, 6, 1), 3, FALSE},
        {"no relief", CDateTime(2020, 7, 1), CDateTime(2020, 6, 1), 1, FALSE},
        {"empty kind", CDateTime(2020, 7, 1), CDateTime(2020, 6, 1), EMPTY_LONG, FALSE},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        EXPECT_EQ(IsNeugruendungBeguenstigt(f.Monat, TRUE, gruendung, h, f.Eintritt, f.Art), f.Erwartet);
    }
    // Month, entry and kind would qualify for period 1; the FALSE alone refuses the relief.
    EXPECT_FALSE(IsNeugruendungBeguenstigt(CDateTime(2020, 7, 1), FALSE, gruendung, h, CDateTime(2020, 6, 1), 2));
}

// The cases go from the founding flag to the two dates, their order and then the kind. The last
// argument decides whether a missing founding flag is reported at all and which wording a missing
// date gets.
TEST(Neugruendung, CheckMessages)
{
    const CDateTime h(2020, 6, 1);
    const CDateTime monat(2020, 7, 1);
    const CDateTime eintritt(2020, 6, 1);
    EXPECT_EQ(CheckNeugruendung(monat, FALSE, gruendung, h, eintritt, 2, TRUE), "");
    EXPECT_EQ(CheckNeugruendung(monat, FALSE, gruendung, h, eintritt, 2, FALSE),
              "Um die Begünstigungen für das Neuförderungsgesetz aktivieren zu können, müssen Sie im Betriebe-Stamm "
              "die Neugründung für den Betrieb dieses Dienstnehmers aktivieren.");
    EXPECT_EQ(CheckNeugruendung(monat, TRUE, ohneDatum, h, eintritt, 2, TRUE),
              "Um die automatische Prüfung der Begünstigung für das Neuförderungsgesetz nutzen zu können, müssen Sie "
              "im Betriebe-Stamm Werte für 'Gründungsdatum' und für 'Einstellung erster Dienstnehmer' für den Betrieb "
              "dieses Dienstnehmers eingeben.");
    EXPECT_EQ(CheckNeugruendung(monat, TRUE, gruendung, ohneDatum, eintritt, 2, FALSE),
              "Um die Begünstigungen für das Neuförderungsgesetz aktivieren zu können, müssen Sie im Betriebe-Stamm "
              "Werte für 'Gründungsdatum' und für 'Einstellung erster Dienstnehmer' für den Betrieb dieses "
              "Dienstnehmers eingeben.");
    EXPECT_EQ(CheckNeugruendung(monat, TRUE, gruendung, CDateTime(2020, 3, 14), eintritt, 2, TRUE),
              "Die Einstellung von Dienstnehmern ist erst nach der Gründung des Betriebes zulässig! Bitte korrigieren "
              "Sie im Sie im Betriebe-Stamm die Werte für 'Gründungsdatum' und für 'Einstellung erster Dienstnehmer' "
              "für den Betrieb dieses Dienstnehmers.");
    const std::string zeitraumSetzen =
        "Um die Begünstigungen für das Neuförderungsgesetz aktivieren zu können, müssen Sie im Dienstnehmer-Stamm "
        "einen Neuförderungs-Zeitraum für diesen Dienstnehmer setzen.";
    // July 2020 lies in both relief periods, so kind 1 and an empty kind ask for a setting.
    EXPECT_EQ(CheckNeugruendung(monat, TRUE, gruendung, h, eintritt, 1, TRUE), zeitraumSetzen);
    EXPECT_EQ(CheckNeugruendung(monat, TRUE, gruendung, h, eintritt, EMPTY_LONG, TRUE), zeitraumSetzen);
    // By July 2021 both periods are over, the second since 31.05.2021, so kind 1 gives nothing to
    // report.
    EXPECT_EQ(CheckNeugruendung(CDateTime(2021, 7, 1), TRUE, gruendung, h, eintritt, 1, TRUE), "");
    EXPECT_EQ(CheckNeugruendung(monat, TRUE, gruendung, h, eintritt, 2, TRUE), "");

    const std::string nur2012 =
        "Der Zeitraum 'Zeitraum mit Beschränkung der DN-Anzahl' kann nur für Betriebe verwendet werden, welche nach "
        "dem 31.12.2011 gegründet wurden. Bitte passen Sie Sie im Dienstnehmer-Stamm den Neuförderungs-Zeitraum für "
        "diesen Dienstnehmer entsprechend an.";
    // July 2012 lies in period 2 for both foundings, so the founding day alone decides: 31.12.2011
    // rejects kind 3, 01.01.2012 accepts it.
    EXPECT_EQ(CheckNeugruendung(CDateTime(2012, 7, 1), TRUE, CDateTime(2011, 12, 31), CDateTime(2012, 1, 5),
                                CDateTime(2012, 1, 5), 3, TRUE),
              nur2012);
    EXPECT_EQ(CheckNeugruendung(CDateTime(2012, 7, 1), TRUE, CDateTime(2012, 1, 1), CDateTime(2012, 1, 5),
                                CDateTime(2012, 1, 5), 3, TRUE),
              "");
}

}  // namespace
