// The record object: construction from the registry, sharing through the
// list of live records, the sync partner, children, field lookup and texts.
#include "db/DBData.h"

#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "tests/db/DBDataTestDb.h"
#include "values/Type.h"
#include "values/TypeText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

class DBDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BeginRecordTest();
        CDBData::SetSyncTables(DBID_ABRECHNUNG, DBID_ABRECHNUNGEX);
    }
    void TearDown() override { EndRecordTest(); }
};

TEST_F(DBDataTest, PayrollRecordGetsItsPartnerAndThePartnerColumnNames)
{
    auto first = std::make_unique<CDBData>(DBID_ABRECHNUNG, nullptr);
    CDBData* pPartner = first->GetSyncPartner();
    ASSERT_NE(nullptr, pPartner);
    EXPECT_EQ(DBID_ABRECHNUNGEX, pPartner->GetTableId());
    EXPECT_EQ(first.get(), pPartner->GetKeyField()->GetLookupRecord());

    int nSynced = 0;
    for (CType* p = first->GetFirstField(); p; p = first->GetNextField()) {
        if (!p->GetFieldDesc()->bSynced)
            continue;
        ++nSynced;
        EXPECT_NE(0, std::strncmp(p->GetFieldName(), "Sync:", 5));
        EXPECT_NE(nullptr, pPartner->FindField(p->GetFieldName())) << p->GetFieldName();
    }
    EXPECT_EQ(22, nSynced);
    EXPECT_NE(nullptr, first->FindField("BMGLLSt26_5b"));

    // A second payroll record pairs its fields the same way.
    CDBData second(DBID_ABRECHNUNG, nullptr);
    EXPECT_NE(nullptr, second.FindField("BMGLLSt26_5b"));
    EXPECT_NE(first->GetSyncPartner(), second.GetSyncPartner());

    // Without a configured pair there is no partner.
    CDBData::SetSyncTables(DB_NO_ID, DB_NO_ID);
    CDBData third(DBID_ABRECHNUNG, nullptr);
    EXPECT_EQ(nullptr, third.GetSyncPartner());
}

// Pairing and the flag bits live on the records: the registry rows read the
// same before and after, records of one table resolve alike whatever came
// before them, and a record made without a pair sees the rows as compiled.
TEST_F(DBDataTest, RecordsLeaveTheRegistryRowsAsCompiled)
{
    const CDBTableDesc* pAbr = CTableRegistry::Find(DBID_ABRECHNUNG);
    ASSERT_NE(nullptr, pAbr);
    auto sameRows = [pAbr](const std::vector<CDBFieldDesc>& rows) {
        for (WORD i = 0; i < pAbr->nFields; ++i) {
            const CDBFieldDesc& a = pAbr->pFields[i];
            const CDBFieldDesc& b = rows[i];
            if (a.pszName != b.pszName || a.nType != b.nType || a.bSynced != 0 || b.bSynced != 0 ||
                a.pszSharedColumn != nullptr || b.pszSharedColumn != nullptr)
                return false;
        }
        return true;
    };
    const std::vector<CDBFieldDesc> before(pAbr->pFields, pAbr->pFields + pAbr->nFields);

    CDBData::SetSyncTables(DB_NO_ID, DB_NO_ID);
    CDBData unpaired(DBID_ABRECHNUNG, nullptr);
    EXPECT_EQ(nullptr, unpaired.FindField("BMGLLSt26_5b"));
    EXPECT_NE(nullptr, unpaired.FindField("Sync:BMGLLSt26_5b"));

    CDBData::SetSyncTables(DBID_ABRECHNUNG, DBID_ABRECHNUNGEX);
    CDBData first(DBID_ABRECHNUNG, nullptr);
    CDBData second(DBID_ABRECHNUNG, nullptr);
    ASSERT_EQ(first.GetFieldCount(), second.GetFieldCount());
    for (WORD i = 0; i < first.GetFieldCount(); ++i) {
        const CType* pA = first.GetField(i);
        const CType* pB = second.GetField(i);
        EXPECT_EQ(pA->GetFieldDesc(), pB->GetFieldDesc()) << pA->GetFieldName();
        EXPECT_EQ(pA->GetColumnName(0), pB->GetColumnName(0));
    }
    EXPECT_NE(nullptr, first.FindField("BMGLLSt26_5b"));
    EXPECT_EQ(nullptr, first.FindField("Sync:BMGLLSt26_5b"));
    const CType* pFlag = first.FindField("NutzungFirmenKFZ");
    ASSERT_NE(nullptr, pFlag);
    EXPECT_EQ("AbrechnungFlags", pFlag->GetColumnName(0));
    EXPECT_EQ(nullptr, pFlag->GetFieldDesc()->pszSharedColumn);
    EXPECT_TRUE(sameRows(before));

    CDBData::SetSyncTables(DB_NO_ID, DB_NO_ID);
    CDBData later(DBID_ABRECHNUNG, nullptr);
    EXPECT_EQ(nullptr, later.FindField("BMGLLSt26_5b"));
    EXPECT_NE(nullptr, later.FindField("Sync:BMGLLSt26_5b"));
    EXPECT_TRUE(sameRows(before));
}

TEST_F(DBDataTest, EmployeeBuildsItsChildrenAndFindsTheirKeyFields)
{
    CDBData employee(170, nullptr);
    const WORD forms[] = {171, 175, 181, 172, 173, 174};
    const WORD storage[] = {184, 159, 243, 237, 154, 215};
    ASSERT_EQ(6, employee.GetChildCount());
    int i = 0;
    for (CDBData* pChild = employee.GetFirstChild(); pChild; pChild = employee.GetNextChild(), ++i) {
        EXPECT_EQ(forms[i], pChild->GetTableId());
        CDBData* pStorage = CDBData::GetStorageData(pChild);
        EXPECT_EQ(storage[i], pStorage->GetTableId());
        CType* pKey = employee.GetChildKeyField();
        ASSERT_NE(nullptr, pKey) << pStorage->GetTitle();
        EXPECT_STREQ("DienstnehmerNr", pKey->GetFieldName());
        EXPECT_EQ(&employee, pKey->GetLookupRecord());
    }
    EXPECT_EQ(6, i);
    EXPECT_EQ(173, employee.FindChild(173)->GetTableId());
    EXPECT_EQ(nullptr, employee.FindChild(170));
}

TEST_F(DBDataTest, RelatedRecordsAreSharedAndCounted)
{
    CDBData* pBetrieb = nullptr;
    {
        CDBData employee(170, nullptr);
        pBetrieb = employee.GetFieldRelation("BetriebNr");
        ASSERT_NE(nullptr, pBetrieb);
        EXPECT_EQ(163, pBetrieb->GetTableId());
        const short nAfterEmployee = pBetrieb->GetRefCount();
        CDBData* pAgain = CDBData::GetOrCreate(163, nullptr);
        EXPECT_EQ(pBetrieb, pAgain);
        EXPECT_EQ(nAfterEmployee + 1, pBetrieb->GetRefCount());
        CDBData::Release(pAgain);
        EXPECT_EQ(nAfterEmployee, pBetrieb->GetRefCount());
        EXPECT_EQ(pBetrieb, FindDBData(163));
        EXPECT_EQ(nullptr, FindDBData(163, 1));
    }
    // The employee's end released everything it built.
    EXPECT_FALSE(GetDBDataList().Contains(pBetrieb));
}

// The n-th record of a table counts that table's live records in the order
// they were made, with other tables' records between them and after one of
// them has gone.
TEST_F(DBDataTest, TheNthRecordOfATableFollowsTheOrderOfConstruction)
{
    auto first = std::make_unique<CDBData>(163, nullptr);
    CDBData other(DBID_KASSA, nullptr);
    auto second = std::make_unique<CDBData>(163, nullptr);
    CDBData third(163, nullptr);
    EXPECT_EQ(first.get(), FindDBData(163));
    EXPECT_EQ(second.get(), FindDBData(163, 1));
    EXPECT_EQ(&third, FindDBData(163, 2));
    EXPECT_EQ(nullptr, FindDBData(163, 3));
    EXPECT_EQ(&other, FindDBData(DBID_KASSA));

    second.reset();
    EXPECT_EQ(first.get(), FindDBData(163));
    EXPECT_EQ(&third, FindDBData(163, 1));
    EXPECT_EQ(nullptr, FindDBData(163, 2));
    first.reset();
    EXPECT_EQ(&third, FindDBData(163));
    auto fourth = std::make_unique<CDBData>(163, nullptr);
    EXPECT_EQ(fourth.get(), FindDBData(163, 1));
}

// Tables count up from the bottom of the id range and saved queries down
// from the top: a record of either is found by its id alone, and one that
// goes leaves the others of both ends in place.
TEST_F(DBDataTest, RecordsOfTablesAndSavedQueriesAreFoundByTheirOwnIds)
{
    const WORD ids[] = {163, DBID_KASSA, DBID_VERSION, DBID_VCOV19ABRECHNUNGMONATORG};
    std::vector<std::unique_ptr<CDBData>> records;
    for (WORD nId : ids)
        records.push_back(std::make_unique<CDBData>(nId, nullptr));
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].get(), FindDBData(ids[i])) << ids[i];
        EXPECT_EQ(nullptr, FindDBData(ids[i], 1)) << ids[i];
    }
    EXPECT_EQ(nullptr, FindDBData(DBID_VCOV19ABRECHNUNGMONATORG - 1));
    EXPECT_EQ(nullptr, FindDBData(0x7FFF));
    EXPECT_EQ(nullptr, FindDBData(0x8000));

    records[2].reset();
    EXPECT_EQ(nullptr, FindDBData(DBID_VERSION));
    for (size_t i : {0u, 1u, 3u})
        EXPECT_EQ(records[i].get(), FindDBData(ids[i])) << ids[i];
}

// A record its owner deletes while others still share it leaves no field of
// theirs pointing at it; one that no record holds goes without touching theirs.
TEST_F(DBDataTest, ARecordDeletedByItsOwnerLeavesNoFieldPointingAtIt)
{
    auto pBetrieb = std::make_unique<CDBData>(163, nullptr);
    CDBData employee(170, nullptr);
    ASSERT_EQ(pBetrieb.get(), employee.GetFieldRelation("BetriebNr"));
    auto pUnheld = std::make_unique<CDBData>(170, nullptr);
    pUnheld.reset();
    EXPECT_EQ(pBetrieb.get(), employee.GetFieldRelation("BetriebNr"));
    pBetrieb.reset();
    EXPECT_EQ(nullptr, employee.GetFieldRelation("BetriebNr"));
}

TEST_F(DBDataTest, ReleasingAParentHeldOnlyByItsChildrenDeletesThemAll)
{
    CDBData* pEmployee = CDBData::GetOrCreate(170, nullptr);
    // One reference of the caller plus one per child key field.
    EXPECT_EQ(1 + pEmployee->GetChildCount(), pEmployee->GetRefCount());
    EXPECT_GT(GetDBDataList().GetCount(), 7);
    CDBData::Release(pEmployee);
    // The employee, its form records and their storage records are gone,
    // and so is every record they related to.
    EXPECT_EQ(0, GetDBDataList().GetCount());
    // A record that is not on the list is left alone.
    CDBData::Release(pEmployee);
}

// The stored employee relates to the cash office's account rows, these to
// the cash office, whose child (a form over the rows) relates to the rows
// again: a ring entered from the rows' side. It goes with the last holder
// outside it, and never takes with it a record that a caller constructed.
TEST_F(DBDataTest, ARingOfRelatedRecordsGoesWithItsLastHolderOutside)
{
    const WORD nStoredEmployee = 219;
    const auto ringIsWhole = [](CDBData* pKassa) {
        ASSERT_TRUE(GetDBDataList().Contains(pKassa));
        ASSERT_NE(nullptr, pKassa->GetFirstChild());
        CDBData* pRows = CDBData::GetStorageData(pKassa->GetFirstChild());
        EXPECT_EQ(DBID_KASSADGKONTO, pRows->GetTableId());
        bool bRelatesToKassa = false;
        for (CType* pField = pRows->GetFirstField(); pField; pField = pRows->GetNextField())
            bRelatesToKassa = bRelatesToKassa || pField->GetLookupRecord() == pKassa;
        EXPECT_TRUE(bRelatesToKassa);
    };
    // No holder outside: nothing outlives the employee.
    {
        CDBData employee(nStoredEmployee, nullptr);
    }
    EXPECT_EQ(0, GetDBDataList().GetCount());

    // Held through GetOrCreate: the ring stays whole until released.
    CDBData* pKassa = nullptr;
    {
        CDBData employee(nStoredEmployee, nullptr);
        pKassa = CDBData::GetOrCreate(DBID_KASSA, nullptr);
        ASSERT_EQ(pKassa, FindDBData(DBID_KASSA));
    }
    ringIsWhole(pKassa);
    CDBData::Release(pKassa);
    EXPECT_EQ(0, GetDBDataList().GetCount());

    // Constructed by a caller: a release by the records sharing it never
    // deletes it, and its owner's delete takes the ring with it.
    for (WORD nOwned : {DBID_KASSA, DBID_KASSADGKONTO}) {
        auto pOwned = std::make_unique<CDBData>(nOwned, nullptr);
        {
            CDBData employee(nStoredEmployee, nullptr);
        }
        ringIsWhole(FindDBData(DBID_KASSA));
        ASSERT_TRUE(GetDBDataList().Contains(pOwned.get())) << nOwned;
        pOwned.reset();
        EXPECT_EQ(0, GetDBDataList().GetCount()) << nOwned;
    }
}

// A throwaway record of payroll lines made while no payroll record lives
// builds a shared payroll record (and its forms over the lines) for its
// relation: they go with it, and the next payroll record finds its lines.
TEST_F(DBDataTest, AThrowawayRecordOfPayrollLinesTakesItsPayrollRecordAlong)
{
    {
        CDBData lines(DBID_ABRLOHNART, nullptr);
        ASSERT_NE(nullptr, lines.GetFieldRelation("AbrechnungNr"));
    }
    EXPECT_EQ(0, GetDBDataList().GetCount());

    CDBData payroll(DBID_ABRECHNUNG, nullptr);
    CDBData* pForm = payroll.FindChild(65534);
    ASSERT_NE(nullptr, pForm);
    CDBData* pLines = CDBData::GetStorageData(pForm);
    EXPECT_EQ(DBID_ABRLOHNART, pLines->GetTableId());
    EXPECT_EQ(&payroll, pLines->GetFieldRelation("AbrechnungNr"));
}

TEST_F(DBDataTest, RecordDeletedByItsOwnerWhileSharedLeavesNoDanglingPointer)
{
    auto pBetrieb = std::make_unique<CDBData>(163, nullptr);
    CDBData employee(170, nullptr);
    ASSERT_EQ(pBetrieb.get(), employee.GetFieldRelation("BetriebNr"));
    EXPECT_GE(pBetrieb->GetRefCount(), 2);
    pBetrieb.reset();
    EXPECT_EQ(nullptr, employee.GetFieldRelation("BetriebNr"));
    employee.ClearFields();
    employee.FindField("BetriebNr")->SetText("4");
    EXPECT_EQ("4", employee.FindField("BetriebNr")->GetLookupText(FALSE, TRUE));
}

TEST_F(DBDataTest, TitlesAndTableWalk)
{
    CDBData query(65527, nullptr);
    EXPECT_EQ("VAbrechnung (ID=-9/65527)", query.GetTitle());
    CDBData login(251, nullptr);
    EXPECT_EQ("ID=251/251", login.GetTitle());
    EXPECT_EQ(nullptr, query.GetRecordset());
    EXPECT_EQ(5, query.GetUnnamedFieldCount());
    // The parameters follow the query's 13 columns.
    EXPECT_EQ(query.GetField(13 + 3), query.GetUnnamedField(3));

    WORD nFirst = CDBData::GetFirstTableId();
    int n = 1;
    while (CDBData::GetNextTableId() != DB_NO_ID)
        ++n;
    EXPECT_EQ(CTableRegistry::GetCount(), n);
    EXPECT_EQ(nFirst, CDBData::GetNextTableId());
}

TEST_F(DBDataTest, FieldLookupIsExactAndDisplayTextsJoinTheDisplayFields)
{
    CDBData employee(170, nullptr);
    EXPECT_NE(nullptr, employee.FindField("Nachname"));
    EXPECT_EQ(nullptr, employee.FindField("nachname"));
    EXPECT_EQ(employee.FindField("Nachname"), employee.FindFieldByCtrlId(1138));
    EXPECT_EQ(employee.GetField(0), employee.GetKeyField());
    // One buffer asked with other names in turn: each time the field of the
    // name it holds now, or none.
    char name[16] = "Nachname";
    CType* pLastName = employee.FindField(name);
    ASSERT_NE(nullptr, pLastName);
    std::strcpy(name, "Vorname");
    EXPECT_NE(pLastName, employee.FindField(name));
    EXPECT_STREQ("Vorname", employee.FindField(name)->GetFieldName());
    std::strcpy(name, "Fehlt");
    EXPECT_EQ(nullptr, employee.FindField(name));
    std::strcpy(name, "Nachname");
    EXPECT_EQ(pLastName, employee.FindField(name));

    // Names asked for from addresses a multiple of 4096 apart share their
    // places among the fields found last: each still finds its own field,
    // also after one of the texts has changed to another name.
    std::vector<char> texts(3 * 4096);
    const char* names[] = {"Nachname", "Vorname", "Geburtsdatum"};
    for (size_t i = 0; i < 3; ++i)
        std::strcpy(&texts[i * 4096], names[i]);
    for (int round = 0; round < 2; ++round) {
        for (size_t i : {0u, 1u, 0u, 2u, 1u, 2u, 0u}) {
            CType* pField = employee.FindField(&texts[i * 4096]);
            ASSERT_NE(nullptr, pField) << names[i];
            EXPECT_STREQ(names[i], pField->GetFieldName());
            EXPECT_EQ(employee.FindField(names[i]), pField);
        }
        std::strcpy(&texts[1 * 4096], "Nachname");
        EXPECT_STREQ("Nachname", employee.FindField(&texts[1 * 4096])->GetFieldName());
        std::strcpy(&texts[1 * 4096], "Fehlt");
        EXPECT_EQ(nullptr, employee.FindField(&texts[1 * 4096]));
        std::strcpy(&texts[1 * 4096], "Vorname");
    }

    // Display fields of the employee: Nr, Nachname, Vorname, Geburtsdatum.
    employee.ClearFields();
    employee.FindField("Nr")->SetText("Muster");
    employee.FindField("Vorname")->SetText("Max");
    std::string text;
    employee.GetDisplayText(text, TRUE, TRUE);
    EXPECT_EQ("Muster\t\tMax\t", text);
    employee.GetDisplayText(text, FALSE, FALSE);
    EXPECT_EQ("Muster/Max", text);
    employee.GetDisplayText(text, FALSE, TRUE);
    EXPECT_EQ("Muster Max", text);

    EXPECT_FALSE(employee.AreFieldsValid());  // Nachname is required
    employee.FindField("Nachname")->SetText("Huber");
}

TEST_F(DBDataTest, HeaderAndRecordTextAndCopyKeepTheAutoNumberKey)
{
    CDBData a(248, nullptr);
    CDBData b(248, nullptr);
    a.ClearFields();
    b.ClearFields();
    a.GetKeyField()->SetText("5");
    b.GetKeyField()->SetText("9");
    a.GetField(2)->SetText("3.2.2025");
    b.CopyFieldValues(&a);
    EXPECT_EQ("9", b.GetKeyField()->GetPlainText());
    EXPECT_EQ(a.GetField(2)->GetPlainText(), b.GetField(2)->GetPlainText());
    const std::string header = a.GetHeaderText();
    EXPECT_EQ(std::string(a.GetField(0)->GetFieldName()) + "\t" + a.GetField(1)->GetFieldName(),
              header.substr(0, header.find('\t', header.find('\t') + 1)));
    EXPECT_EQ("5\t\t03.02.2025", a.GetRecordText().substr(0, 13));
}

}  // namespace
