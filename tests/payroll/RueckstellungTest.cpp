// The provisions basis of the employees under options 1 to 5 of RSBMGL.
#include "payroll/Rueckstellung.h"

#include "payroll/LiveRecordLookup.h"
#include "platform/ui/WinUser.h"
#include "tests/payroll/LaufTestDb.h"

#include <gtest/gtest.h>

namespace {

class RueckstellungTest : public LaufTest {};

TEST_F(RueckstellungTest, TheBasisUnderEachOption)
{
    struct TFall {
        const char* pszOption;
        const char* pszErwartet;  // AbfMonatsentgelt AbfSonderzahlung AbfMonatsentgeltSchnitt
        const char* pszMeldung;
    };
    // Monthly pay 2500,00; records January to March 2026 with 3000,00,
    // 3000,00 and 3300,00 of gross pay; balance-sheet date 31 January, so
    // every average but the empty one covers all three. A commission of 100,00
    // counts into the average of the provisions.
    const TFall faelle[] = {
        {"1", "250000 41666 301666\n", nullptr},
        {"2", "330000 55000 395000\n", nullptr},
        {"3", "310000 51666 371666\n", nullptr},
        {"4", "100000 16666 126666\n",
         "Bei folgenden Dienstnehmern ist keine Anzahl der Monate für den Schnitt angegeben; ihre Bemessungsgrundlage "
         "für die Rückstellungen bleibt unverändert:\n\nHuber Anna (Nr. 1)"},
        {"5", "77500 12916 100416\n", nullptr},
        {"", "100000 16666 126666\n", nullptr},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::string("option '") + f.pszOption + "'");
        TearDown();
        SetUp();
        Optionen({{"RSBMGL", f.pszOption}, {"Bilanzstichtag", "31.01.2026"}, {"KScheinStichtag", "15"}});
        ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET Monatsentgelt = 250000, AbfMonatsentgelt = 100000, "
                                    "AbfProvision = 10000, Schnitt1 = 3, Schnitt2 = 0, Schnitt3 = 12"));
        ASSERT_TRUE(m_db.ExecuteSQL("UPDATE AbrLohnart SET Betrag = 330000"));
        for (const char* monat : {"01.01.2026", "01.02.2026"})
            m_seed.AbrLohnart(MusterAbrechnung(m_seed, m_muster, monat), m_muster.Gehalt, "3000,00");
        ErstelleDatensatzobjekte();
        m_host.AnswerMessageBox(IDYES);
        RecalcRueckstellungBMGL();
        EXPECT_EQ(Rows("SELECT AbfMonatsentgelt, AbfSonderzahlung, AbfMonatsentgeltSchnitt FROM Dienstnehmer"),
                  f.pszErwartet);
        const std::string erwartet = std::string(f.pszMeldung ? std::string(f.pszMeldung) + "\n" : "") +
                                     "Die Bemessungsgrundlage für die Rückstellungen wurde bei allen Dienstnehmern neu "
                                     "berechnet!\n";
        EXPECT_EQ(Meldungen().substr(Meldungen().find('\n') + 1), erwartet);
    }
}

}  // namespace
