// Writes of the record object on a real database file: the payroll partner,
// the cascades to child tables, memory rows, registry-backed records and the
// record clipboard.
#include "db/DBData.h"

#include "db/DBRowList.h"
#include "db/TableRegistry.h"
#include "db/TypePtr.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Afx.h"
#include "tests/db/DBDataTestDb.h"
#include "values/Type.h"
#include "values/TypeFamily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kSettingsKey = "Software\\Brindelwerk\\zirbo\\Settings";

class DBDataWriteTest : public DBDataDbTest {
protected:
    // The tests compare this value with the primary key column in the file.
    static LONG Key(CDBData& record) { return CTypePtr<CKey>(&record, BYTE(1)).GetValue(); }
    // The employee with the number 1 and his dependants' record, filtered on him.
    static CDBData* AngehoerigeVonEins(CDBData& employee)
    {
        // EXPECT is used because the ASSERT macros need a function returning void. The seek comes
        // before the filter, which narrows the child records to the employee the record stands on.
        EXPECT_TRUE(employee.SeekKey(1));
        EXPECT_TRUE(employee.FilterChildren());
        // Form 173 is a form over table 154, and the storage record behind it is the one that
        // reads and writes Angehoeriger. The employee built it, so the pointer must not be used
        // after the employee is gone.
        return CDBData::GetStorageData(employee.FindChild(173));
    }
    std::string N(LONG n) { return std::to_string(n); }
};

// Writes two payroll rows through one record, then moves, edits and deletes, checking after each
// step that the partner stands on the same key and that its column is reached through the payroll
// record.
TEST_F(DBDataWriteTest, PayrollPartnerTakesTheKeyOnAddAndFollowsEveryMove)
{
    CDBData pay(DBID_ABRECHNUNG, &m_db);
    CDBData* pEx = pay.GetSyncPartner();
    ASSERT_NE(nullptr, pEx);
    ASSERT_TRUE(pay.Open());
    LONG keys[2] = {};
    // The amounts are the raw integers of the money type; the SQL below finds the same digits in
    // the file.
    const LONGLONG amounts[2] = {123450000, 9990000};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(pay.AddNew());
        CTypePtr<CSDate>(&pay, "Monat").SetValue(CDateTime(2025, 3 + i, 1));
        CTypePtr<CMoney>(&pay, "BMGLLSt26_5b").SetValue(amounts[i]);  // a column of AbrechnungEx
        // Only the first row has SVBonus set, so the two rows differ in one bit of the shared
        // column.
        CTypePtr<CBoolEx>(&pay, "SVBonus").SetValue(i == 0);
        CTypePtr<CBoolEx>(&pay, "MVPflichtig").SetValue(TRUE);
        ASSERT_TRUE(pay.Update()) << LastMessage();
        keys[i] = Key(pay);
        // The key is known only after Update. The partner's row must carry the same one, since the
        // key is what joins the two tables.
        ASSERT_NE(EMPTY_LONG, keys[i]);
        EXPECT_EQ(keys[i], Key(*pEx));
    }
    EXPECT_EQ(1, Count("FROM AbrechnungEx WHERE AbrechnungNr=" + N(keys[0]) + " AND BMGLLSt26_5b=123450000"));
    EXPECT_EQ(1, Count("FROM AbrechnungEx WHERE AbrechnungNr=" + N(keys[1]) + " AND BMGLLSt26_5b=9990000"));
    // Bits 2 (SVBonus) and 3 (MVPflichtig) of the shared column.
    EXPECT_EQ(1, Count("FROM Abrechnung WHERE AbrechnungNr=" + N(keys[0]) + " AND AbrechnungFlags=12"));
    // The first row holds 4 + 8 = 12, the second only bit 3, which is 8.
    EXPECT_EQ(1, Count("FROM Abrechnung WHERE AbrechnungNr=" + N(keys[1]) + " AND AbrechnungFlags=8"));

    // Every move brings the partner along and reads its columns.
    ASSERT_TRUE(pay.MoveFirst());
    EXPECT_EQ(keys[0], Key(*pEx));
    EXPECT_EQ(123450000, CTypePtr<CMoney>(&pay, "BMGLLSt26_5b").GetValue());
    EXPECT_TRUE(CTypePtr<CBoolEx>(&pay, "SVBonus").GetValue());
    ASSERT_TRUE(pay.MoveNext());
    EXPECT_EQ(keys[1], Key(*pEx));
    EXPECT_EQ(9990000, CTypePtr<CMoney>(&pay, "BMGLLSt26_5b").GetValue());
    EXPECT_FALSE(CTypePtr<CBoolEx>(&pay, "SVBonus").GetValue());
    ASSERT_TRUE(pay.MovePrev());
    EXPECT_EQ(keys[0], Key(*pEx));
    ASSERT_TRUE(pay.MoveLast());
    EXPECT_EQ(keys[1], Key(*pEx));
    // The record stands on the last row here, so a seek that left the partner behind would still
    // show the second key and its 9990000.
    ASSERT_TRUE(pay.SeekKey(keys[0]));
    EXPECT_EQ(keys[0], Key(*pEx));
    EXPECT_EQ(123450000, CTypePtr<CMoney>(&pay, "BMGLLSt26_5b").GetValue());
    EXPECT_TRUE(CTypePtr<CBoolEx>(&pay, "SVBonus").GetValue());

    // Edit writes the partner's column through the payroll record.
    ASSERT_TRUE(pay.Edit());
    CTypePtr<CMoney>(&pay, "BMGLLSt26_5b").SetValue(7770000);
    CTypePtr<CBoolEx>(&pay, "SVBonus").SetValue(FALSE);
    ASSERT_TRUE(pay.Update()) << LastMessage();
    EXPECT_EQ(1, Count("FROM AbrechnungEx WHERE AbrechnungNr=" + N(keys[0]) + " AND BMGLLSt26_5b=7770000"));
    // Clearing SVBonus takes 4 from 12 and leaves 8: writing one flag must keep the other bits of
    // the column.
    EXPECT_EQ(1, Count("FROM Abrechnung WHERE AbrechnungNr=" + N(keys[0]) + " AND AbrechnungFlags=8"));

    // Delete removes both rows.
    ASSERT_TRUE(pay.SeekKey(keys[1]));
    ASSERT_TRUE(pay.Delete());
    EXPECT_EQ(0, Count("FROM Abrechnung WHERE AbrechnungNr=" + N(keys[1])));
    EXPECT_EQ(0, Count("FROM AbrechnungEx WHERE AbrechnungNr=" + N(keys[1])));
    // The remaining partner row belongs to the first payroll record, so the delete took exactly
    // one row from each table.
    EXPECT_EQ(1, Count("FROM AbrechnungEx"));
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

// Every family of the payroll record's own columns through AddNew, Update,
// a seek of another record object and an Edit: each field of the other
// object holds what the writing object held (texts cut to their width), and
// a new row starts empty.
TEST_F(DBDataWriteTest, EveryFamilyTravelsThroughTheRecordAndBack)
{
    CDBData pay(DBID_ABRECHNUNG, &m_db);
    CDBData other(DBID_ABRECHNUNG, &m_db);
    ASSERT_TRUE(pay.Open());
    ASSERT_TRUE(other.Open());
    // Umlauts and 309 characters in all, so that both the encoding and the cut to the column width
    // are put to the test.
    const std::string kLong = "Wert äöü " + std::string(300, 'x');
    // A value for each field of a column of its own; keys (relations) and
    // every fifth field but the flags keep what they held.
    auto fill = [&](CDBData& record, int nSalt) {
        // Field 0 is the key, which the database assigns, so the loop starts at 1.
        for (int i = 1; i < record.GetFieldCount(); ++i) {
            CType* pField = record.GetField(i);
            if (pField->HasSharedColumn() || pField->GetTypeId() == TYPE_KEY)
                continue;
            // Salt 0 skips fields 5, 10, 15 and salt 1 skips 4, 9, 14. A field left empty by the
            // add thus gets a value in the edit, and one skipped in the edit has to keep the value
            // of the add.
            if ((i + nSalt) % 5 == 0 && !TypeFamily<CBool>(pField))
                continue;  // a Yes/No column left empty would take its default
            const LONG n = i + nSalt;
            // Every third n writes a zero, which the comparison keeps apart from an empty field.
            // Otherwise n = 7 gives the number 7 and n = 203 gives 3. The money factor is 64 bits
            // wide because n = 175 gives -2160493650, which no longer fits in 32 bits. Odd n write
            // the long text and a date without time, for n = 7 the 8 August 2022; even n write
            // digits and a date with time. The day is at most 28 and so exists in every month.
            if (auto* pNum = TypeFamily<CBaseNum>(pField))
                pNum->SetValue(n % 3 == 0 ? 0 : n % 200);
            else if (auto* pMoney = TypeFamily<CBaseMoney>(pField))
                pMoney->SetValue(n % 3 == 0 ? 0 : -12345678LL * n);
            else if (auto* pText = TypeFamily<CBaseText>(pField))
                pText->SetValue(n % 2 ? kLong : std::to_string(n));
            else if (auto* pDate = TypeFamily<CBaseDate>(pField))
                pDate->SetValue(n % 2 ? CDateTime(2020 + n % 5, 1 + n % 12, 1 + n % 28)
                                      : CDateTime(2024, 3, 5, n % 24, n % 60, 30));
            else if (auto* pBool = TypeFamily<CBool>(pField))
                pBool->SetValue(n % 2);
        }
    };
    // What the fields hold before the write, texts cut to their width as
    // the write cuts them.
    auto snapshot = [](CDBData& record) {
        std::vector<std::pair<bool, std::string>> values;
        for (int i = 0; i < record.GetFieldCount(); ++i) {
            // The cut is made on a copy, so the record still hands its uncut text to Update and
            // the write has to do the cutting itself.
            std::unique_ptr<CType> copy(CreateFieldObject(record.GetField(i)->GetFieldDesc()));
            copy->Assign(*record.GetField(i));
            if (auto* pText = TypeFamily<CBaseText>(copy.get()))
                pText->CutToWidth();
            values.emplace_back(copy->IsEmpty(), copy->GetPlainText());
        }
        return values;
    };
    // The record read anew by the other object, and the writing object
    // after its write, hold the values written.
    auto expectWritten = [&](const std::vector<std::pair<bool, std::string>>& written, const char* when) {
        // The second record object seeks the row by key, so its values come from the file and not
        // from the fields of the object that wrote them.
        ASSERT_TRUE(other.SeekKey(Key(pay))) << when;
        int nCompared = 0;
        // The key is left out: it was still empty when the snapshot of the added row was taken.
        for (int i = 1; i < pay.GetFieldCount(); ++i) {
            for (const CDBData* pRecord : {&pay, &other}) {
                const CType* pField = pRecord->GetField(i);
                EXPECT_EQ(written[i].first, pField->IsEmpty()) << when << ' ' << pField->GetFieldName();
                EXPECT_EQ(written[i].second, pField->GetPlainText()) << when << ' ' << pField->GetFieldName();
            }
            nCompared += written[i].first ? 0 : 1;
        }
        // More than 100 fields must have held a value, or the comparison would pass on mostly
        // empty fields and prove little.
        EXPECT_GT(nCompared, 100) << when;
    };

    ASSERT_TRUE(pay.AddNew());
    fill(pay, 0);
    // The snapshot has to be taken before Update, because the fields are compared afterwards with
    // what they held going in.
    const auto added = snapshot(pay);
    ASSERT_TRUE(pay.Update()) << LastMessage();
    expectWritten(added, "added");

    // A new row starts with every field of a column of its own empty.
    ASSERT_TRUE(pay.AddNew());
    for (int i = 0; i < pay.GetFieldCount(); ++i) {
        const CType* pField = pay.GetField(i);
        if (!pField->HasSharedColumn()) {
            EXPECT_TRUE(pField->IsEmpty()) << pField->GetFieldName();
        }
    }
    // The unfinished new row is dropped before the record seeks another one.
    ASSERT_TRUE(pay.CancelUpdate());

    // The other object still stands on the row added above, while pay comes from a cancelled add,
    // so the key is taken from there.
    ASSERT_TRUE(pay.SeekKey(Key(other)));
    ASSERT_TRUE(pay.Edit());
    fill(pay, 1);
    const auto edited = snapshot(pay);
    ASSERT_TRUE(pay.Update()) << LastMessage();
    expectWritten(edited, "edited");
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

// A row without a parent key in any one child table, the last included, gets
// the new parent's key; the rows of the other children keep theirs.
TEST_F(DBDataWriteTest, NewParentFindsARowWithoutKeyInEachOfItsChildTables)
{
    // This row gets key 1 in the fresh copy and is the parent of the child rows that must not
    // change hands.
    Exec("INSERT INTO Dienstnehmer (Nr, Nachname) VALUES ('1', 'Alt')");
    std::vector<std::pair<std::string, std::string>> children;  // table, key column
    {
        // This employee serves only to list the child tables and ends with the block. Names are
        // copied as strings, since the records they come from go with it. GetChildKeyField answers
        // for the child the walk stands on, so it is asked inside the loop.
        CDBData employee(170, &m_db);
        for (CDBData* pChild = employee.GetFirstChild(); pChild; pChild = employee.GetNextChild()) {
            if (CDBData* pStorage = CDBData::GetStorageData(pChild); pStorage && employee.GetChildKeyField())
                children.emplace_back(pStorage->GetTableName(), employee.GetChildKeyField()->GetFieldName());
        }
    }
    ASSERT_GE(children.size(), 3u);
    // Follows the automatic keys. Each pass adds two employees and raises nr twice: the first pass
    // uses keys 2 and 3, the second 4 and 5.
    LONG nr = 1;
    for (const auto& [table, column] : children) {
        SCOPED_TRACE(table);
        ++nr;
        // One row belongs to employee 1 and one has no parent; only the second may be given to the
        // new employee.
        Exec("INSERT INTO " + table + " (" + column + ") VALUES (1)");
        Exec("INSERT INTO " + table + " (" + column + ") VALUES (NULL)");
        CDBData employee(170, &m_db);
        ASSERT_TRUE(m_db.BeginTrans());
        ASSERT_TRUE(employee.AddNew());
        CTypePtr<CBaseText>(&employee, "Nr").SetValue(N(nr));
        ASSERT_TRUE(employee.Update()) << LastMessage();
        ASSERT_EQ(nr, Key(employee));
        // Must follow Update, which is what gives the employee the key to hand on.
        ASSERT_TRUE(employee.UpdateChildKeys()) << LastMessage();
        ASSERT_TRUE(m_db.CommitTrans());
        EXPECT_EQ(1, Count("FROM " + table + " WHERE " + column + "=" + N(nr)));
        EXPECT_EQ(0, Count("FROM " + table + " WHERE " + column + " IS NULL"));
        EXPECT_EQ(1, Count("FROM " + table + " WHERE " + column + "=1"));
        // Without such rows nothing changes.
        ASSERT_TRUE(employee.AddNew());
        // Offset by 100 because Nr is unique and the plain numbers are used by later passes: the
        // first pass writes '102' for the employee with key 3.
        CTypePtr<CBaseText>(&employee, "Nr").SetValue(N(nr + 100));
        ASSERT_TRUE(employee.Update()) << LastMessage();
        ASSERT_TRUE(employee.UpdateChildKeys()) << LastMessage();
        EXPECT_EQ(0, Count("FROM " + table + " WHERE " + column + "=" + N(Key(employee))));
        ++nr;
    }
}

TEST_F(DBDataWriteTest, NewParentGivesItsKeyToNewChildrenAndDeletesTakeTheChildren)
{
    Exec("INSERT INTO Dienstnehmer (Nr, Nachname) VALUES ('1', 'Alt')");
    Exec("INSERT INTO Angehoeriger (DienstnehmerNr, Nachname) VALUES (1, 'Kind von Alt')");
    CDBData employee(170, &m_db);
    ASSERT_TRUE(m_db.BeginTrans());
    ASSERT_TRUE(employee.AddNew());
    CTypePtr<CBaseText>(&employee, "Nachname").SetValue("Neu");
    // Child rows written while the parent is not saved yet.
    Exec("INSERT INTO Angehoeriger (DienstnehmerNr, Nachname) VALUES (NULL, 'Kind von Neu')");
    Exec("INSERT INTO EinAustritt (DienstnehmerNr) VALUES (NULL)");
    ASSERT_TRUE(employee.Update());
    const LONG nKey = Key(employee);
    // Employee 1 exists already, so the new one gets 2; the SQL below relies on that number.
    EXPECT_EQ(2, nKey);
    ASSERT_TRUE(employee.UpdateChildKeys());
    ASSERT_TRUE(m_db.CommitTrans());
    EXPECT_EQ(1, Count("FROM Angehoeriger WHERE DienstnehmerNr=2 AND Nachname='Kind von Neu'"));
    EXPECT_EQ(1, Count("FROM Angehoeriger WHERE DienstnehmerNr=1"));
    EXPECT_EQ(1, Count("FROM EinAustritt WHERE DienstnehmerNr=2"));

    // The employee has six child tables. These rows fill the other four, so that the check after
    // the delete finds something removed in each of them.
    Exec("INSERT INTO Nachricht (DienstnehmerNr) VALUES (2)");
    Exec("INSERT INTO KoStAnteil (DienstnehmerNr) VALUES (2)");
    Exec("INSERT INTO Ruhezeit (DienstnehmerNr) VALUES (2)");
    Exec("INSERT INTO AutoLohnart (DienstnehmerNr) VALUES (2)");
    // The children go first, while the record still stands on the employee they belong to.
    ASSERT_TRUE(employee.DeleteChildren());
    ASSERT_TRUE(employee.Delete());
    for (const char* table : {"Angehoeriger", "EinAustritt", "Nachricht", "KoStAnteil", "Ruhezeit", "AutoLohnart"})
        EXPECT_EQ(0, Count(std::string("FROM ") + table + " WHERE DienstnehmerNr=2")) << table;
    // The dependant of employee 1 shows that the delete kept to one parent.
    EXPECT_EQ(1, Count("FROM Angehoeriger WHERE DienstnehmerNr=1"));
    EXPECT_EQ(1, Count("FROM Dienstnehmer"));
}

TEST_F(DBDataWriteTest, MemoryRowsGetTemporaryKeysAndAreSavedInOneGo)
{
    Exec("INSERT INTO Dienstnehmer (Nr, Nachname) VALUES ('1', 'Eins')");
    Exec("INSERT INTO Dienstnehmer (Nr, Nachname) VALUES ('2', 'Zwei')");
    // The keys are set by hand, with 5 belonging to another employee, so that the rows loaded, the
    // temporary keys and the rows replaced can be told apart below.
    Exec("INSERT INTO Angehoeriger (AngehoerigerNr, DienstnehmerNr, Nachname) VALUES (3, 1, 'Anna')");
    Exec("INSERT INTO Angehoeriger (AngehoerigerNr, DienstnehmerNr, Nachname) VALUES (7, 1, 'Bert')");
    Exec("INSERT INTO Angehoeriger (AngehoerigerNr, DienstnehmerNr, Nachname) VALUES (5, 2, 'Fremd')");
    CDBData employee(170, &m_db);
    CDBData* pDep = AngehoerigeVonEins(employee);
    // Loads what the filter lets through, so FilterChildren has to come first; the row with key 5
    // stays out and the count is 2.
    ASSERT_TRUE(employee.LoadChildrenToMemory());
    ASSERT_EQ(DBMEM_IDLE, pDep->GetMemoryState());
    EXPECT_EQ(2, pDep->GetRecordCount());

    LONG added[2] = {};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(pDep->AddNew());
        EXPECT_EQ(DBMEM_ADDING, pDep->GetMemoryState());
        CTypePtr<CBaseText>(pDep, "Nachname").SetValue(i == 0 ? "Carl" : "Dora");
        // A new memory row does not take over the parent key by itself, so it is set here.
        CTypePtr<CKey>(pDep, "DienstnehmerNr").SetValue(1);
        ASSERT_TRUE(pDep->Update());
        added[i] = Key(*pDep);
    }
    // Temporary keys continue after the highest key, 7: first 8, then 9.
    EXPECT_EQ(8, added[0]);
    EXPECT_EQ(9, added[1]);
    // Edit and delete in memory; nothing reaches the file yet.
    ASSERT_TRUE(pDep->SeekKey(3));
    ASSERT_TRUE(pDep->Edit());
    CTypePtr<CBaseText>(pDep, "Vorname").SetValue("Maria");
    ASSERT_TRUE(pDep->Update());
    ASSERT_TRUE(pDep->SeekKey(7));
    ASSERT_TRUE(pDep->Delete());
    ASSERT_TRUE(pDep->MoveFirst());
    int n = 0;
    for (; !pDep->IsEOF(); ++n)
        pDep->MoveNext();
    // Two rows loaded, two added and one deleted leave 3, 8 and 9.
    EXPECT_EQ(3, n);
    EXPECT_FALSE(pDep->SeekKey(7));
    EXPECT_EQ("Datensatz konnte nicht gefunden werden oder wurde bereits gelöscht (Angehoeriger)!", LastMessage());
    // Still Anna, Bert and Fremd: adding, editing and deleting touched only the rows in memory.
    EXPECT_EQ(3, Count("FROM Angehoeriger"));

    ASSERT_TRUE(m_db.BeginTrans());
    ASSERT_TRUE(employee.SaveChildrenMemoryRows()) << LastMessage();
    ASSERT_TRUE(m_db.CommitTrans());
    // After saving, the record has no memory rows any more and works on the file again.
    EXPECT_EQ(DBMEM_NONE, pDep->GetMemoryState());
    EXPECT_EQ(3, Count("FROM Angehoeriger WHERE DienstnehmerNr=1"));
    EXPECT_EQ(1, Count("FROM Angehoeriger WHERE DienstnehmerNr=1 AND Vorname='Maria'"));
    // Every row of the range was written anew with a key of the database.
    EXPECT_EQ(0, Count("FROM Angehoeriger WHERE AngehoerigerNr IN (3, 7)"));
    // The save replaces only the rows of the filtered parent; the other employee's row keeps its
    // key.
    EXPECT_EQ(1, Count("FROM Angehoeriger WHERE DienstnehmerNr=2 AND AngehoerigerNr=5"));
    // The record stands on the last row written, the newest, with the key
    // the file gave it and its values.
    const std::string last = std::to_string(Key(*pDep));
    EXPECT_EQ(0, Count("FROM Angehoeriger WHERE AngehoerigerNr > " + last));
    EXPECT_EQ(1, Count("FROM Angehoeriger WHERE AngehoerigerNr = " + last + " AND Nachname = 'Dora'"));
    EXPECT_EQ("Dora", CTypePtr<CBaseText>(pDep, "Nachname").GetValue());

    // An empty row list deletes the parent's rows and no others.
    ASSERT_TRUE(employee.FilterChildren());
    ASSERT_TRUE(pDep->LoadToMemory());
    ASSERT_TRUE(pDep->MoveFirst());
    // Each pass deletes the first row and starts over. MoveFirst must also succeed once the last
    // row is gone and leave the record at EOF, which ends the loop.
    while (!pDep->IsEOF()) {
        ASSERT_TRUE(pDep->Delete());
        ASSERT_TRUE(pDep->MoveFirst());
    }
    // Saving an empty list is a delete of the parent's rows, so Fremd is the only row left in the
    // table.
    ASSERT_TRUE(pDep->SaveMemoryRows());
    EXPECT_EQ(0, Count("FROM Angehoeriger WHERE DienstnehmerNr=1"));
    EXPECT_EQ(1, Count("FROM Angehoeriger"));
}

// A row removed from memory rows may be filled again by the next row added:
// the new row holds its own values only, and a row of another table's fields
// is never taken for it.
TEST_F(DBDataWriteTest, ARowAddedAfterARemovalHoldsOnlyItsOwnValues)
{
    Exec("INSERT INTO Dienstnehmer (Nr, Nachname, Vorname) VALUES ('1', 'Eins', 'Erna')");
    // Vorname is filled here so that a value left over from the removed row would show up in the
    // row added after it.
    Exec("INSERT INTO Angehoeriger (DienstnehmerNr, Nachname, Vorname) VALUES (1, 'Anna', 'Maria')");
    CDBData employee(170, &m_db);
    CDBData* pDep = AngehoerigeVonEins(employee);
    ASSERT_TRUE(pDep->LoadToMemory());
    ASSERT_TRUE(pDep->MoveFirst());
    ASSERT_TRUE(pDep->Delete());
    ASSERT_TRUE(pDep->AddNew());
    CTypePtr<CBaseText>(pDep, "Nachname").SetValue("Emil");
    ASSERT_TRUE(pDep->Update());
    ASSERT_TRUE(pDep->MoveFirst());
    EXPECT_EQ("Emil", CTypePtr<CBaseText>(pDep, "Nachname").GetValue());
    EXPECT_TRUE(CTypePtr<CBaseText>(pDep, "Vorname").IsEmpty());
    EXPECT_TRUE(CTypePtr<CKey>(pDep, "DienstnehmerNr").IsEmpty());
    pDep->DiscardMemoryRows();

    CDBRowList rows;
    rows.Append(pDep);
    rows.MoveFirst();
    // The list now has a removed row with the dependant's fields. The employee's fields differ, so
    // the next Append must not fill that row again.
    rows.RemoveCurrent();
    rows.Append(&employee);
    const std::string stored = employee.GetRecordText();
    // Empties the employee's fields, so the text compared below can only come from the row loaded
    // out of the list.
    ASSERT_TRUE(employee.AddNew());
    rows.MoveFirst();
    rows.LoadCurrent(&employee, FALSE);
    EXPECT_EQ(stored, employee.GetRecordText());
    employee.CancelUpdate();
}

// The field objects of memory rows a record is done with (discarded,
// written, replaced by a copy) are filled again by its next rows: each such
// row holds only the values it is given, and a copy is apart from its source.
TEST_F(DBDataWriteTest, RowsDoneWithAreFilledAgainWithOnlyTheNewValues)
{
    Exec("INSERT INTO Dienstnehmer (Nr, Nachname) VALUES ('1', 'Eins')");
    Exec("INSERT INTO Angehoeriger (DienstnehmerNr, Nachname, Vorname) VALUES (1, 'Anna', 'Maria')");
    Exec("INSERT INTO Angehoeriger (DienstnehmerNr, Nachname, Vorname) VALUES (1, 'Bert', 'Hans')");
    CDBData employee(170, &m_db);
    CDBData* pDep = AngehoerigeVonEins(employee);
    // Bound once to the record's own fields and read after each load, so they show whichever row
    // was loaded last.
    const CTypePtr<CBaseText> nachname(pDep, "Nachname"), vorname(pDep, "Vorname");
    // Loading and discarding two rows leaves used field objects holding 'Maria' and 'Hans', which
    // the next rows may fill again.
    ASSERT_TRUE(pDep->LoadToMemory());
    pDep->DiscardMemoryRows();

    pDep->ClearFields();
    CTypePtr<CKey>(pDep, "DienstnehmerNr").SetValue(1);
    CTypePtr<CBaseText>(pDep, "Nachname").SetValue("Emil");
    CDBRowList source;
    source.Append(pDep);
    // The record works on a copy: changing 'Emil' to 'Fritz' below must leave the row in source as
    // it was, which is checked after the write.
    pDep->UseMemoryRowsCopy(source);
    EXPECT_EQ(1, pDep->GetRecordCount());
    ASSERT_TRUE(pDep->MoveFirst());
    EXPECT_EQ("Emil", nachname.GetValue());
    EXPECT_TRUE(vorname.IsEmpty());
    ASSERT_TRUE(pDep->Edit());
    CTypePtr<CBaseText>(pDep, "Nachname").SetValue("Fritz");
    ASSERT_TRUE(pDep->Update());
    ASSERT_TRUE(pDep->AddNew());
    CTypePtr<CKey>(pDep, "DienstnehmerNr").SetValue(1);
    CTypePtr<CBaseText>(pDep, "Nachname").SetValue("Gerd");
    ASSERT_TRUE(pDep->Update());

    ASSERT_TRUE(m_db.BeginTrans());
    // Adds the memory rows to those in the file, where SaveMemoryRows replaces them: the two rows
    // there and the two here make 4.
    ASSERT_TRUE(pDep->AddMemoryRows()) << LastMessage();
    ASSERT_TRUE(m_db.CommitTrans());
    EXPECT_EQ(4, Count("FROM Angehoeriger WHERE DienstnehmerNr=1"));
    // An empty Vorname may be stored as NULL or as an empty text; IFNULL counts both.
    EXPECT_EQ(2, Count("FROM Angehoeriger WHERE Nachname IN ('Fritz', 'Gerd') AND IFNULL(Vorname, '') = ''"));
    source.MoveFirst();
    source.LoadCurrent(pDep, FALSE);
    EXPECT_EQ("Emil", nachname.GetValue());

    // The rows written are filled again by the next load, with the file's values.
    ASSERT_TRUE(employee.FilterChildren());
    ASSERT_TRUE(pDep->LoadToMemory());
    std::string names;
    ASSERT_TRUE(pDep->MoveFirst());
    for (; !pDep->IsEOF(); pDep->MoveNext())
        names += nachname.GetValue() + "/" + vorname.GetValue() + " ";
    // Each row ends with a blank, and nothing follows the slash for Fritz and Gerd, so a first
    // name left over from an earlier row would break the comparison.
    EXPECT_EQ("Anna/Maria Bert/Hans Fritz/ Gerd/ ", names);
}

TEST_F(DBDataWriteTest, ClipboardCopyPastesBackWithChildRows)
{
    AfxSetAppName("zirbo");
    Exec("INSERT INTO Dienstnehmer (Nr, Nachname, Vorname) VALUES ('1', 'Muster', 'Max')");
    Exec("INSERT INTO Angehoeriger (DienstnehmerNr, Nachname, Vorname) VALUES (1, 'Muster', 'Anna')");
    Exec("INSERT INTO Angehoeriger (DienstnehmerNr, Nachname, Vorname) VALUES (1, 'Muster', 'Berta')");
    CDBData employee(170, &m_db);
    ASSERT_TRUE(employee.SeekKey(1));
    // The copy takes along the child rows of this employee, so the children are filtered on him
    // before it.
    ASSERT_TRUE(employee.FilterChildren());
    employee.CopyToClipboard(nullptr, FALSE);
    EXPECT_EQ(employee.GetHeaderText() + "\r\n" + employee.GetRecordText() + "\r\n", *m_host.GetClipboard("text"));
    EXPECT_TRUE(employee.CanPaste(nullptr));
    CDBData dependant(154, &m_db);
    // The data was copied from an employee; a record of another table must refuse it.
    EXPECT_FALSE(dependant.CanPaste(nullptr));

    const std::string data = *m_host.GetClipboard("zirbo");
    std::string changed = data;
    // Flips one bit in the middle and keeps the length, so the data has to be refused for its
    // content. The untouched copy is put back afterwards for the paste.
    changed[changed.size() / 2] ^= 1;
    m_host.SetClipboard("zirbo", changed);
    EXPECT_FALSE(employee.CanPaste(nullptr));
    m_host.SetClipboard("zirbo", data);

    ASSERT_TRUE(m_db.BeginTrans());
    ASSERT_TRUE(employee.AddNew());
    ASSERT_TRUE(employee.PasteFromClipboard(nullptr)) << LastMessage();
    // The pasted row carries the number '1' of its source, which would collide in Update.
    CTypePtr<CBaseText>(&employee, "Nr").SetValue("2");  // the number is unique
    ASSERT_TRUE(employee.Update()) << LastMessage();
    const LONG nKey = Key(employee);
    // The pasted dependants get their parent only here, once Update has given the new employee the
    // key 2.
    ASSERT_TRUE(employee.UpdateChildKeys());
    ASSERT_TRUE(m_db.CommitTrans());
    EXPECT_EQ(2, nKey);
    EXPECT_EQ(1, Count("FROM Dienstnehmer WHERE DienstnehmerNr=2 AND Nachname='Muster' AND Vorname='Max'"));
    EXPECT_EQ(1, Count("FROM Angehoeriger WHERE DienstnehmerNr=2 AND Vorname='Anna'"));
    EXPECT_EQ(1, Count("FROM Angehoeriger WHERE DienstnehmerNr=2 AND Vorname='Berta'"));
    // The source keeps its own two dependants: the paste made new rows and moved none.
    EXPECT_EQ(2, Count("FROM Angehoeriger WHERE DienstnehmerNr=1"));

    // All records as plain text: one values line each.
    employee.ClearFilter();
    employee.CopyToClipboard(nullptr, TRUE);
    const std::string plain = *m_host.GetClipboard("text");
    // One header line and the lines of two employees, each ended by a line break, make 3.
    EXPECT_EQ(3u, static_cast<size_t>(std::count(plain.begin(), plain.end(), '\n')));
}

class DBDataRegistryTest : public ::testing::Test {
protected:
    static void RestoreRegistry()
    {
        WORD n = 0;
        const CDBTableDesc* pTables = CTableRegistry::GetBuiltIn(n);
        CTableRegistry::Install(pTables, n);
    }

    void SetUp() override
    {
        BeginRecordTest();
        // The last argument lets the test's folder replace a value already set in the environment.
        setenv("ZIRBO_HOME", m_folder.Path().c_str(), 1);
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test body early, possibly with a test's own table still
        // installed, so the built-in registry is put back here as well.
        RestoreRegistry();
        EndRecordTest();
        unsetenv("ZIRBO_HOME");
        SetHost(nullptr);
    }
    CTempFolder m_folder;
};

TEST_F(DBDataRegistryTest, SettingsRoundTripAndBadValuesReadAsEmpty)
{
    CDBData settings(239, nullptr);
    settings.ClearFields();
    CTypePtr<CBool>(&settings, "Return").SetValue(TRUE);
    CTypePtr<CBool>(&settings, "SelListCheckboxModeEnabled").SetValue(FALSE);
    CTypePtr<CBaseText>(&settings, "ConfiguredBackupFile").SetValue("/srv/sicherung/Firma.zirbobackup");
    ASSERT_TRUE(settings.SaveToRegistry());
    std::string text;
    ASSERT_TRUE(CRegistry::GetString(HKEY_CURRENT_USER, kSettingsKey, "Return", text));
    // A yes is stored as the text "J".
    EXPECT_EQ("J", text);
    ASSERT_TRUE(CRegistry::GetString(HKEY_CURRENT_USER, kSettingsKey, "ExportDir", text));
    // ExportDir was never set, yet saving writes it as an empty text, so the value exists in the
    // registry.
    EXPECT_EQ("", text);

    CDBData loaded(239, nullptr);
    ASSERT_TRUE(loaded.LoadFromRegistry());
    EXPECT_EQ(settings.GetRecordText(), loaded.GetRecordText());

    // This text is neither yes nor no. Loading still succeeds and empties only this field, while
    // the others keep their stored values.
    ASSERT_TRUE(CRegistry::SetString(HKEY_CURRENT_USER, kSettingsKey, "Return", "vielleicht"));
    ASSERT_TRUE(loaded.LoadFromRegistry());
    EXPECT_TRUE(loaded.FindField("Return")->IsEmpty());
    EXPECT_EQ("/srv/sicherung/Firma.zirbobackup", CTypePtr<CBaseText>(&loaded, "ConfiguredBackupFile").GetValue());
    EXPECT_FALSE(CTypePtr<CBool>(&loaded, "SelListCheckboxModeEnabled").GetValue());
}

TEST_F(DBDataRegistryTest, MachineSectionAndPrinterSettings)
{
    // Static, so that the rows outlive the test body if a failed ASSERT leaves it while they are
    // installed.
    static CDBFieldDesc fields[] = {{"Zahl", 8, 1, 65535, 65535, 0, 0, nullptr}};
    // The prefix "HK_LM:" selects the machine's key and the rest of the name, "Test", becomes the
    // section.
    static const CDBTableDesc tables[] = {{500, "HK_LM:Test", 0, 0, 0, fields, 1, nullptr, 0, nullptr, 0, nullptr, 0}};
    CTableRegistry::Install(tables, 1);
    {
        // The record lives in a block of its own, so it is gone before its table is taken out of
        // the registry.
        CDBData machine(500, nullptr);
        std::string section;
        EXPECT_EQ(HKEY_LOCAL_MACHINE, machine.GetRegistryKey(section));
        EXPECT_EQ("Test", section);
        CTypePtr<CLong>(&machine, "Zahl").SetValue(4711);
        ASSERT_TRUE(machine.SaveToRegistry());
    }
    std::string text;
    ASSERT_TRUE(CRegistry::GetString(HKEY_LOCAL_MACHINE, "Software\\Brindelwerk\\zirbo\\Test", "Zahl", text));
    EXPECT_EQ("4711", text);
    // The value must not turn up under the user's key as well.
    EXPECT_FALSE(CRegistry::GetString(HKEY_CURRENT_USER, "Software\\Brindelwerk\\zirbo\\Test", "Zahl", text));
    RestoreRegistry();

    CDBData printer(244, nullptr);
    std::string section;
    // A name without the prefix goes to the current user, with the whole name as the section.
    EXPECT_EQ(HKEY_CURRENT_USER, printer.GetRegistryKey(section));
    EXPECT_EQ("PrinterSettings", section);
    printer.ClearFields();
    printer.GetField(0)->SetText("1,5");
    ASSERT_TRUE(printer.SaveToRegistry());
    // A second record reads the settings, so the comparison rests on what was stored and not on
    // the fields that were saved.
    CDBData again(244, nullptr);
    ASSERT_TRUE(again.LoadFromRegistry());
    EXPECT_EQ(printer.GetRecordText(), again.GetRecordText());
}

}  // namespace
