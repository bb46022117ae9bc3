// The recordset of a record object: its type from the descriptor's kind and
// the filter, and an edit that starts from the stored row.
#include "db/DBRecordset.h"

#include "db/TypePtr.h"
#include "platform/ui/MessageQueue.h"
#include "tests/db/DBDataTestDb.h"

#include <gtest/gtest.h>

namespace {

class DBRecordsetTest : public DBDataDbTest {
protected:
    void SetUp() override
    {
        DBDataDbTest::SetUp();
        Exec("INSERT INTO Dienstnehmer (Nr, Nachname, Vorname) VALUES ('7', 'Muster', 'Max')");
        Exec("INSERT INTO Lohnart (Nr, Bezeichnung, Schreibschutz) VALUES ('130', 'Urlaubszuschuss', TRUE)");
    }
};

TEST_F(DBRecordsetTest, TypeFollowsTheKindAndTheFilter)
{
    CDBData employee(170, &m_db);
    ASSERT_TRUE(employee.Open());
    EXPECT_EQ(dbOpenTable, employee.GetRecordset()->GetType());
    EXPECT_EQ("Dienstnehmer", employee.GetRecordset()->GetDefaultSQL());
    // A filter needs a dynaset; the next open takes one.
    ASSERT_TRUE(employee.SetFilter("Nachname = 'MUSTER'"));
    EXPECT_EQ(dbOpenDynaset, employee.GetRecordset()->GetType());
    EXPECT_EQ("Max", CTypePtr<CBaseText>(&employee, "Vorname").GetValue());

    // A descriptor that is itself a statement opens it as a snapshot.
    CDBData query(65348, &m_db);
    CTypePtr<CBaseText>(&query, 0)->SetValue("130");
    ASSERT_TRUE(query.Open());
    EXPECT_EQ(dbOpenSnapshot, query.GetRecordset()->GetType());
    EXPECT_FALSE(query.IsEOF());
    EXPECT_NE(EMPTY_LONG, CTypePtr<CKey>(&query, "LohnartNr").GetValue());
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

TEST_F(DBRecordsetTest, EditStartsFromTheValuesAnotherWorkstationStored)
{
    CDBData employee(170, &m_db);
    ASSERT_TRUE(employee.Open());
    ASSERT_TRUE(employee.MoveFirst());
    // The program is back in its message loop while the user looks at the row.
    CMessageQueue::Get().Pump();
    CDBDatabase other;
    ASSERT_TRUE(other.OpenDatabase(m_db.GetName(), kDBDataPassword, FALSE));
    ASSERT_TRUE(other.ExecuteSQL("UPDATE Dienstnehmer SET Vorname = 'Moritz' WHERE Nr = '7'"));
    EXPECT_EQ("Max", CTypePtr<CBaseText>(&employee, "Vorname").GetValue());
    ASSERT_TRUE(employee.Edit());
    EXPECT_TRUE(employee.GetRecordset()->IsEditing());
    EXPECT_EQ("Moritz", CTypePtr<CBaseText>(&employee, "Vorname").GetValue());
    CTypePtr<CBaseText>(&employee, "Nachname")->SetValue("Musterfrau");
    ASSERT_TRUE(employee.Update());
    EXPECT_EQ(1, Count("FROM Dienstnehmer WHERE Nachname = 'Musterfrau' AND Vorname = 'Moritz'"));
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

}  // namespace
