// The writers of a record's columns by name.
#include "payroll/Spalten.h"

#include "payroll/LiveRecordLookup.h"
#include "tests/payroll/PayrollTestDb.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class SpaltenTest : public PayrollDbTest {};

// A flag is written whether the record keeps it in a column of its own or as
// a bit of a shared column; a column that is no flag, or none of the record,
// is a programming error that names the column.
TEST_F(SpaltenTest, FlagsAreWrittenInEitherFormAndOtherColumnsAreRefused)
{
    const TMusterAngestellter muster = SeedMusterAngestellter(m_seed);
    ErstelleDatensatzobjekte();
    Positioniere(muster.Abrechnung);
    CDBData* abr = FindLiveRecord(DBID_ABRECHNUNG);

    BOOL eigene = FALSE, geteilte = FALSE;
    for (const char* spalte : {"Aufrollungen", "AutomKostenstellen", "SVBonus", "MVAnwartschaft",
                               "AufrollungLStSZ_77_4a", "Neugruendung", "GWBFix", "BRUFix", "DienstnehmerKU"}) {
        CType* field = abr->FindField(spalte);
        ASSERT_NE(field, nullptr) << spalte;
        eigene = eigene || TypeFamily<CBool>(field) != nullptr;
        geteilte = geteilte || TypeFamily<CBoolEx>(field) != nullptr;
        for (BOOL wert : {TRUE, FALSE, TRUE}) {
            SchreibeFlag(abr, spalte, wert);
            EXPECT_EQ(ReadFlag(abr, spalte), wert) << spalte;
        }
    }
    EXPECT_TRUE(eigene && geteilte) << "the columns cover both forms of a flag";

    for (const char* spalte : {"Monat", "Brutto", "KeineSolcheSpalte"}) {
        try {
            SchreibeFlag(abr, spalte, TRUE);
            ADD_FAILURE() << spalte << " was written as a flag";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(spalte), std::string::npos) << e.what();
        }
    }
}

}  // namespace
