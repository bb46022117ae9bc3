// Field handles: the getters' empty rules, raw copies, temporaries and the
// three ways of naming a field.
#include "db/TypePtr.h"

#include "db/DBDataList.h"
#include "tests/db/DBDataTestDb.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Binds typed handles to record fields and checks what they read, write and copy, and which field
// a name or position resolves to. SetUp starts the record environment before it creates a cleared
// record for id 170, and TearDown destroys that record before it ends the environment. The tests
// share this record through m_employee() and create further records of their own where they need
// another table, a copy target or a query.
class TypePtrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BeginRecordTest();
        m_pEmployee = std::make_unique<CDBData>(170, nullptr);
        m_pEmployee->ClearFields();
    }
    void TearDown() override
    {
        m_pEmployee.reset();
        EndRecordTest();
    }

    std::unique_ptr<CDBData> m_pEmployee;
    CDBData& m_employee() { return *m_pEmployee; }
};

TEST_F(TypePtrTest, EmptyFieldsReadAsZeroExceptKeys)
{
    CTypePtr<CKey> key(&m_employee(), "DienstnehmerNr");
    // An empty key does not read as 0, so comparing the value with 0 cannot tell whether the key
    // is set; IsEmpty() or the SQL text NULL can.
    EXPECT_EQ(1246576928, key.GetValue());
    EXPECT_EQ("NULL", key.GetSQLText());
    EXPECT_EQ("", key.GetText());
    CTypePtr<CLong> sort(&m_employee(), "DNSortNr");
    EXPECT_EQ(0, sort.GetValue());
    CTypePtr<CSDate> born(&m_employee(), "Geburtsdatum");
    EXPECT_TRUE(born.GetValue().IsEmpty());
    CTypePtr<CBaseText> name(&m_employee(), "Nachname");
    EXPECT_EQ("", name.GetValue());

    CDBData dependant(154, nullptr);
    dependant.ClearFields();
    CTypePtr<CBool> exempt(&dependant, "Befreit");
    EXPECT_FALSE(exempt.GetValue());
    CTypePtr<CByte> grade(&dependant, "Grad");
    EXPECT_EQ(0, grade.GetValue());

    key.SetValue(42);
    sort = 17;
    EXPECT_EQ(42, static_cast<LONG>(key));
    EXPECT_EQ("42", key.GetSQLText());
    EXPECT_EQ(17, sort.GetValue());
    exempt.SetValue(TRUE);
    EXPECT_TRUE(static_cast<BOOL>(exempt));
}

TEST_F(TypePtrTest, AssigningHandlesCopiesTheRawValue)
{
    CDBData other(170, nullptr);
    other.ClearFields();
    CTypePtr<CKey> target(&other, "BetriebNr");
    target.SetValue(5);
    CTypePtr<CKey> source(&m_employee(), "BetriebNr");  // empty
    target = source;
    EXPECT_TRUE(target.IsEmpty());
    EXPECT_EQ(1246576928, target.GetValue());

    CTypePtr<CSDate> born(&m_employee(), "Geburtsdatum");
    born.SetValue(CDateTime(1980, 2, 29));
    CTypePtr<CSDate> copy(&other, "Geburtsdatum");
    copy = born;
    EXPECT_EQ(born.GetText(), copy.GetText());
    EXPECT_EQ(born.GetSQLText(), copy.GetSQLText());
    // Two empty fields would also agree on both texts, so this line proves that a date really was
    // copied.
    EXPECT_NE("NULL", copy.GetSQLText());
}

TEST_F(TypePtrTest, TemporariesAndPositions)
{
    {
        CTypePtr<CMoney> amount(static_cast<LONGLONG>(1234));
        EXPECT_EQ(nullptr, amount->GetFieldDesc());
        EXPECT_EQ("12,34", amount.GetText());  // two decimals of CMoney
        CTypePtr<CMoney> copy(amount);         // an owned temporary is copied, not shared
        EXPECT_NE(amount.GetField(), copy.GetField());
        EXPECT_EQ(1234, copy.GetValue());
    }
    CTypePtr<CKey> temporaryKey(EMPTY_LONG);
    EXPECT_EQ("NULL", temporaryKey.GetSQLText());

    // A BYTE position counts columns from 1, so 3 names GetField(2); both 0 and 1 name the key
    // field.
    EXPECT_EQ(m_employee().GetField(2), CTypePtr<CLong>(&m_employee(), BYTE(3)).GetField());
    EXPECT_EQ(m_employee().GetKeyField(), CTypePtr<CKey>(&m_employee(), BYTE(0)).GetField());
    EXPECT_EQ(m_employee().GetKeyField(), CTypePtr<CKey>(&m_employee(), BYTE(1)).GetField());

    CDBData query(65527, nullptr);
    // A plain int counts the query's parameters from 0, whereas a BYTE counts columns, so the
    // argument's type decides which field is meant.
    CTypePtr<CSDate> month(&query, 0);
    CTypePtr<CKey> employeeParam(&query, 3);
    // The parameters follow the query's 13 columns.
    EXPECT_EQ(query.GetField(13 + 0), month.GetField());
    EXPECT_EQ(query.GetField(13 + 3), employeeParam.GetField());

    // Names are compared with case, and the handle's type has to fit the field: a text handle on a
    // key field throws as well.
    EXPECT_THROW(CTypePtr<CKey>(&m_employee(), "dienstnehmerNr"), std::logic_error);
    EXPECT_THROW(CTypePtr<CBaseText>(&m_employee(), "DienstnehmerNr"), std::logic_error);
}

}  // namespace
