// The full-schema fixture that the tests of later folders open: a copy is a
// complete, writable employer database, independent of other copies.
#include "tests/support/SchemaFixture.h"

#include "platform/ui/HeadlessHost.h"

#include <gtest/gtest.h>

TEST(SchemaFixture, CopiesAreCompleteAndIndependent)
{
    CHeadlessHost host;
    SetHost(&host);
    CTempFolder folder;
    const std::string first = folder.File("a.zirbo");
    const std::string second = folder.File("b.zirbo");
    CopyFullSchemaDatabase(first);
    CopyFullSchemaDatabase(second);

    long count = 0;
    {
        CDBDatabase db;
        ASSERT_TRUE(db.OpenDatabase(first, kFixturePassword, FALSE));
        ASSERT_TRUE(db.ExecuteSQLCount("DELETE FROM FIBUKonto", count));
        EXPECT_EQ(count, 23);
        // Seed rows, relations and saved queries are there.
        ASSERT_TRUE(db.ExecuteSQLCount("UPDATE Kassa SET Ort = Ort", count));
        EXPECT_EQ(count, 9);
        EXPECT_FALSE(db.ExecuteSQL("INSERT INTO Angehoeriger (DienstnehmerNr) VALUES (4711)"));
        db.Close();
    }
    CDBDatabase db;
    ASSERT_TRUE(db.OpenDatabase(second, kFixturePassword, FALSE));
    ASSERT_TRUE(db.ExecuteSQLCount("UPDATE FIBUKonto SET Nr = Nr", count));
    EXPECT_EQ(count, 23);
    db.Close();
    SetHost(nullptr);
}
