// The Jet functions the program's queries use, as the engine runs them.
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoRecordset.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Pairs an SQL expression with the value it must give. The test selects each expression through a
// snapshot on a newly created database and compares the single column returned.
struct Case {
    const char* expr;
    CDaoValue expected;
};

TEST(DaoFunctions, JetFunctionsGiveJetResults)
{
    // Dates out of range roll over: month 13 of 2024 is January 2025, day 0 of March is 29
    // February. DATEDIFF with 'm' counts month boundaries, so 15 January to 1 March gives 2.
    // Decimal literals come back as whole numbers scaled by 10000: 12.3451 is 123451.
    const Case cases[] = {
        {"DATESERIAL(2024, 3, 1)", CDaoValue("2024-03-01")},
        {"DATESERIAL(2024, 13, 1)", CDaoValue("2025-01-01")},
        {"DATESERIAL(2024, 3, 0)", CDaoValue("2024-02-29")},
        {"DATESERIAL(2024, 0, 1)", CDaoValue("2023-12-01")},
        {"DATESERIAL(YEAR(#2023-07-15#), 1, 1)", CDaoValue("2023-01-01")},
        {"YEAR('2024-03-05 08:00:00')", CDaoValue(2024)},
        {"MONTH(#3/5/2024#)", CDaoValue(3)},
        {"DAY(#2024-03-05#)", CDaoValue(5)},
        {"YEAR(NULL)", CDaoValue()},
        {"IIF(1 > 2, 'a', 'b')", CDaoValue("b")},
        {"IIF(NULL, 'a', 'b')", CDaoValue("b")},
        {"NZ(NULL, 5)", CDaoValue(5)},
        {"NZ(NULL)", CDaoValue(0)},
        {"NZ(7, 5)", CDaoValue(7)},
        {"LEFT('Österreich', 3)", CDaoValue("Öst")},
        {"RIGHT('Lohnart', 3)", CDaoValue("art")},
        {"MID('Lohnart', 3, 2)", CDaoValue("hn")},
        {"MID('Lohnart', 5)", CDaoValue("art")},
        {"LEN('Jänner')", CDaoValue(6)},
        {"UCASE('jänner')", CDaoValue("JÄNNER")},
        {"LCASE('ÖGK')", CDaoValue("ögk")},
        {"'Lohn' & 'art'", CDaoValue("Lohnart")},
        {"DATEADD('m', 1, #2024-01-31#)", CDaoValue("2024-02-29")},
        {"DATEADD('d', -1, #2024-03-01#)", CDaoValue("2024-02-29")},
        {"DATEDIFF('m', #2024-01-15#, #2024-03-01#)", CDaoValue(2)},
        {"CLNG('42')", CDaoValue(42)},
        {"12.3450 + 0.0001", CDaoValue(123451)},
        {"YEAR(DATE()) >= 2026 AND LEN(NOW()) = 19", CDaoValue(1)},
    };
    CTempFolder folder;
    CDaoDatabase db;
    // The expressions name no table, so an empty file is enough.
    db.Create(folder.File("f.zirbo"));
    for (const Case& c : cases) {
        CDaoRecordset rs(&db);
        // The alias gives every expression the same column name to read.
        rs.Open(dbOpenSnapshot, std::string("SELECT ") + c.expr + " AS v");
        // EXPECT lets later cases run after a mismatch; the message names the expression, as all
        // cases share this line.
        EXPECT_EQ(rs.GetFieldValue("v"), c.expected) << c.expr << " gave " << rs.GetFieldValue("v").AsText();
    }
}

}  // namespace
