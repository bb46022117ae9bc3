// Moves, seeks and key ranges of the record object on a real database file.
#include "db/DBData.h"

#include "db/DBRecordset.h"
#include "db/StoredSlot.h"
#include "db/TypePtr.h"
#include "tests/db/DBDataTestDb.h"
#include "values/Type.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class DBDataNavigateTest : public DBDataDbTest {
protected:
    void SetUp() override
    {
        DBDataDbTest::SetUp();
        Exec("INSERT INTO Dienstnehmer (Nr, Nachname, Vorname) VALUES ('7', 'Muster', 'Max')");
        Exec("INSERT INTO Dienstnehmer (Nr, Nachname, Vorname) VALUES ('3', 'Huber', 'Eva')");
        Exec("INSERT INTO Dienstnehmer (Nr, Nachname, Vorname) VALUES ('5', 'Öller', 'Uwe')");
        // Dependants of employee 1 out of name order, one of employee 2,
        // none of employee 3, and one without employee.
        Exec("INSERT INTO Angehoeriger (DienstnehmerNr, Nachname, Vorname) VALUES (1, 'Zeller', 'Anna')");
        Exec("INSERT INTO Angehoeriger (DienstnehmerNr, Nachname, Vorname) VALUES (2, 'Huber', 'Eva')");
        Exec("INSERT INTO Angehoeriger (DienstnehmerNr, Nachname, Vorname) VALUES (1, 'Berger', 'Max')");
        Exec("INSERT INTO Angehoeriger (DienstnehmerNr, Nachname, Vorname) VALUES (NULL, 'Frei', 'Ohne')");
        Exec("INSERT INTO Angehoeriger (DienstnehmerNr, Nachname, Vorname) VALUES (1, 'berger', 'Anna')");
    }

    // The names of the rows a MoveFirst / IsEOF / MoveNext loop visits.
    static std::vector<std::string> Walk(CDBData& record)
    {
        std::vector<std::string> names;
        EXPECT_TRUE(record.MoveFirst());
        while (!record.IsEOF()) {
            names.push_back(CTypePtr<CBaseText>(&record, "Nachname").GetValue() + " " +
                            CTypePtr<CBaseText>(&record, "Vorname").GetValue());
            if (!record.MoveNext())
                break;
        }
        return names;
    }
};

TEST_F(DBDataNavigateTest, KeyRangeVisitsOneParentsChildRowsInIndexOrder)
{
    CDBData employee(170, &m_db);
    ASSERT_TRUE(employee.Open());
    ASSERT_TRUE(employee.SeekKey(1));
    EXPECT_EQ("Muster", CTypePtr<CBaseText>(&employee, "Nachname").GetValue());
    ASSERT_TRUE(employee.FilterChildren());

    CDBData* pDependants = CDBData::GetStorageData(employee.FindChild(173));
    ASSERT_EQ(154, pDependants->GetTableId());
    EXPECT_TRUE(pDependants->IsFilteredBy("DienstnehmerNr"));
    EXPECT_TRUE(pDependants->IsFilteredByValue("DienstnehmerNr", 1));
    EXPECT_FALSE(pDependants->IsFilteredByValue("DienstnehmerNr", 2));
    // "FILTER_Angehoeriger_DienstnehmerNr" orders by name after the key,
    // without regard to case.
    EXPECT_EQ((std::vector<std::string>{"berger Anna", "Berger Max", "Zeller Anna"}), Walk(*pDependants));
    // The loop stopped on the next parent's row, not at the end of the table.
    EXPECT_EQ(2, CTypePtr<CKey>(pDependants, "DienstnehmerNr").GetValue());

    // A parent without children: end of data at once.
    ASSERT_TRUE(employee.SeekKey(3));
    ASSERT_TRUE(employee.FilterChildren());
    EXPECT_TRUE(pDependants->IsEOF());
    EXPECT_TRUE(Walk(*pDependants).empty());

    // The empty key ranges over the rows without parent.
    ASSERT_TRUE(pDependants->SeekFilter("DienstnehmerNr", EMPTY_LONG));
    EXPECT_EQ((std::vector<std::string>{"Frei Ohne"}), Walk(*pDependants));

    // Clearing ends the range: the whole table again.
    ASSERT_TRUE(pDependants->ClearFilter());
    EXPECT_FALSE(pDependants->IsFilteredBy("DienstnehmerNr"));
    EXPECT_EQ(5u, Walk(*pDependants).size());
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

// A record object finds each field's column once per set of columns: a table
// built again with its columns in another order, reopened, still gives
// every field its own column, reading and writing.
TEST_F(DBDataNavigateTest, FieldsKeepTheirColumnsWhenTheTableComesBackInAnotherOrder)
{
    Exec("INSERT INTO Kostenstelle (Nr, Bezeichnung, ausgereiht) VALUES ('7', 'Werkstatt', -1)");
    CDBData kostenstelle(217, &m_db);
    const CTypePtr<CBaseText> nr(&kostenstelle, "Nr");
    const CTypePtr<CBaseText> bezeichnung(&kostenstelle, "Bezeichnung");
    const CTypePtr<CBool> ausgereiht(&kostenstelle, "ausgereiht");
    ASSERT_TRUE(kostenstelle.MoveFirst());
    EXPECT_EQ(nr.GetValue() + " " + bezeichnung.GetValue(), "7 Werkstatt");

    kostenstelle.Close();
    Exec("DROP TABLE Kostenstelle");
    Exec("CREATE TABLE Kostenstelle (Bezeichnung TEXT(50), ausgereiht BIT, Nr TEXT(10), KostenstelleNr COUNTER)");
    Exec("INSERT INTO Kostenstelle (Nr, Bezeichnung, ausgereiht) VALUES ('8', 'Lager', 0)");
    ASSERT_TRUE(kostenstelle.MoveFirst()) << LastMessage();
    EXPECT_EQ(nr.GetValue() + " " + bezeichnung.GetValue() + " " + std::to_string(ausgereiht.GetValue()), "8 Lager 0");
    ASSERT_TRUE(kostenstelle.AddNew());
    CTypePtr<CBaseText>(&kostenstelle, "Nr") = "9";
    CTypePtr<CBaseText>(&kostenstelle, "Bezeichnung") = "Büro";
    ASSERT_TRUE(kostenstelle.Update()) << LastMessage();
    EXPECT_EQ(Count("FROM Kostenstelle WHERE Nr = '9' AND Bezeichnung = 'Büro'"), 1);
}

TEST_F(DBDataNavigateTest, SortOrderSeeksAndLookupTexts)
{
    CDBData employee(170, &m_db);
    ASSERT_TRUE(employee.SetSortIndex());
    EXPECT_EQ((std::vector<std::string>{"Huber Eva", "Öller Uwe", "Muster Max"}), Walk(employee));
    ASSERT_TRUE(employee.SeekSortText("5"));
    EXPECT_EQ("Öller", CTypePtr<CBaseText>(&employee, "Nachname").GetValue());
    // The seek kept the display order: the next row is the next number.
    ASSERT_TRUE(employee.MoveNext());
    EXPECT_EQ("Muster", CTypePtr<CBaseText>(&employee, "Nachname").GetValue());

    // A seek on a key that is gone: message with the table, index kept.
    ASSERT_TRUE(employee.SeekKey(2));
    EXPECT_FALSE(employee.SeekKey(99));
    EXPECT_EQ("Datensatz konnte nicht gefunden werden oder wurde bereits gelöscht (Dienstnehmer)!", LastMessage());
    EXPECT_EQ("SORT_Dienstnehmer", employee.GetRecordset()->GetCurrentIndex());

    // A dependant shows its employee through the related record.
    CDBData dependant(154, &m_db);
    ASSERT_TRUE(dependant.SeekKey(2));
    EXPECT_EQ("3 Huber Eva", dependant.FindField("DienstnehmerNr")->GetLookupText(FALSE, TRUE));
    EXPECT_EQ("3\tHuber\tEva\t", dependant.FindField("DienstnehmerNr")->GetLookupText(TRUE, TRUE));

    // Navigation state of the first row in display order.
    ASSERT_TRUE(employee.MoveFirst());
    employee.ResetNavState();
    EXPECT_TRUE(employee.HasRecords());
    EXPECT_FALSE(employee.CanMovePrev());
    EXPECT_TRUE(employee.CanMoveNext());
    EXPECT_EQ("Huber", CTypePtr<CBaseText>(&employee, "Nachname").GetValue());
}

TEST_F(DBDataNavigateTest, FiltersAndEmptyTables)
{
    CDBData holidays(248, &m_db);
    EXPECT_TRUE(holidays.MoveFirst());  // empty table
    EXPECT_TRUE(holidays.IsEOF());
    EXPECT_TRUE(holidays.IsBOF());
    holidays.ResetNavState();
    EXPECT_FALSE(holidays.HasRecords());

    CDBData employee(170, &m_db);
    ASSERT_TRUE(employee.SetFilter("Nachname <> 'Huber'"));
    EXPECT_EQ(2u, Walk(employee).size());
    m_host.ClearRecords();
    // A dynaset has no seek by key, and says nothing about it.
    EXPECT_FALSE(employee.SeekKey(1));
    EXPECT_TRUE(m_host.Messages().empty());
    EXPECT_TRUE(employee.FindFirst("Vorname = 'Uwe'"));
    EXPECT_EQ("Öller", CTypePtr<CBaseText>(&employee, "Nachname").GetValue());
    EXPECT_FALSE(employee.FindFirstOrError("Vorname = 'Fritz'"));
    EXPECT_EQ("Datensatz konnte nicht gefunden werden (Vorname = 'Fritz')!", LastMessage());

    // The same filter again only moves to the first row, unless forced.
    Exec("INSERT INTO Dienstnehmer (Nr, Nachname, Vorname) VALUES ('9', 'Neu', 'Nina')");
    ASSERT_TRUE(employee.SetFilter("Nachname <> 'Huber'"));
    EXPECT_EQ(2, employee.GetRecordCount());
    ASSERT_TRUE(employee.SetFilter("Nachname <> 'Huber'", TRUE));
    EXPECT_EQ(3u, Walk(employee).size());

    // Back to the table: seeks work again.
    ASSERT_TRUE(employee.ClearFilter());
    EXPECT_TRUE(employee.SeekKey(4));
    EXPECT_EQ("Neu", CTypePtr<CBaseText>(&employee, "Nachname").GetValue());
}

TEST_F(DBDataNavigateTest, ASeekThroughAnotherIndexShowsTheRowItEndsOn)
{
    CDBData employee(170, &m_db);
    auto name = [&employee] { return CTypePtr<CBaseText>(&employee, "Nachname").GetValue(); };
    ASSERT_TRUE(employee.SetSortIndex());
    // Display order by number: Huber (3), Öller (5), Muster (7); keys 2, 3, 1.
    ASSERT_TRUE(employee.Seek("PK_Dienstnehmer", ">", {2}));
    EXPECT_EQ("Öller", name());
    ASSERT_TRUE(employee.MoveNext());
    EXPECT_EQ("Muster", name());

    // No match: back on the first row of the display order, and showing it.
    EXPECT_FALSE(employee.Seek("PK_Dienstnehmer", ">", {3}));
    EXPECT_EQ("Huber", name());
    EXPECT_EQ("SORT_Dienstnehmer", employee.GetRecordset()->GetCurrentIndex());
    ASSERT_TRUE(employee.SeekKey(1));
    EXPECT_EQ("Muster", name());
    EXPECT_FALSE(employee.SeekKey(99));
    EXPECT_EQ("Huber", name());
    EXPECT_EQ("Datensatz konnte nicht gefunden werden oder wurde bereits gelöscht (Dienstnehmer)!", LastMessage());

    // Seeking in the index the record already walks: a miss stays where it was.
    ASSERT_TRUE(employee.SeekIndex("PK_Dienstnehmer", 3));
    EXPECT_EQ("Öller", name());
    EXPECT_FALSE(employee.SeekKey(99));
    EXPECT_EQ("Öller", name());
    ASSERT_TRUE(employee.SeekKey(2));
    EXPECT_EQ("Huber", name());
    ASSERT_TRUE(employee.MoveNext());
    EXPECT_EQ("Öller", name());

    // A key range on an empty table: selected, at its end, without a word.
    Exec("DELETE FROM Angehoeriger");
    CDBData dependants(154, &m_db);
    m_host.ClearRecords();
    ASSERT_TRUE(dependants.SeekFilter("DienstnehmerNr", 1));
    EXPECT_TRUE(dependants.IsEOF());
    EXPECT_FALSE(dependants.GetSeekFound());
    EXPECT_EQ("FILTER_Angehoeriger_DienstnehmerNr", dependants.GetRecordset()->GetCurrentIndex());
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

// A look at the next row's key leaves the record on its row with its fields
// as they were, in the whole table and in a key range; after the last row
// it sees none.
TEST_F(DBDataNavigateTest, ALookAtTheNextRowLeavesTheRecordOnItsRow)
{
    CDBData dependants(154, &m_db);
    ASSERT_TRUE(dependants.Open());
    const auto walkWithLooks = [&dependants](std::vector<LONG>& keys, std::vector<LONG>& looks) {
        while (!dependants.IsEOF()) {
            const std::string name = CTypePtr<CBaseText>(&dependants, "Vorname").GetValue();
            LONG next = 0;
            BOOL bRow = FALSE;
            ASSERT_TRUE(dependants.PeekNextKey("DienstnehmerNr", next, bRow));
            EXPECT_EQ(name, CTypePtr<CBaseText>(&dependants, "Vorname").GetValue());
            keys.push_back(CTypePtr<CKey>(&dependants, "DienstnehmerNr").GetValue());
            looks.push_back(bRow ? next : -1);
            ASSERT_TRUE(dependants.MoveNext());
        }
    };
    std::vector<LONG> keys, looks;
    ASSERT_TRUE(dependants.MoveFirst());
    walkWithLooks(keys, looks);
    ASSERT_EQ(5u, keys.size());
    std::vector<LONG> expected(keys.begin() + 1, keys.end());
    expected.push_back(-1);
    EXPECT_EQ(expected, looks);

    keys.clear();
    looks.clear();
    ASSERT_TRUE(dependants.SeekFilter("DienstnehmerNr", 1));
    walkWithLooks(keys, looks);
    EXPECT_EQ((std::vector<LONG>{1, 1, 1}), keys);
    EXPECT_EQ((std::vector<LONG>{1, 1, -1}), looks);
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

// The keys of every row are those a walk reads: a table's keyed cursor
// walks its rows, a dynaset reads them where it holds them and leaves the
// record on its row; a row deleted there is left out as the walk leaves
// it out.
TEST_F(DBDataNavigateTest, TheKeysOfEveryRowAreThoseAWalkReads)
{
    CDBData dependants(154, &m_db);
    const auto walkedKeys = [&dependants] {
        std::vector<LONG> keys;
        EXPECT_TRUE(dependants.MoveFirst());
        while (!dependants.IsEOF()) {
            keys.push_back(CTypePtr<CKey>(&dependants, "DienstnehmerNr").GetValue());
            if (!dependants.MoveNext())
                break;
        }
        return keys;
    };
    const auto vorname = [&dependants] { return CTypePtr<CBaseText>(&dependants, "Vorname").GetValue(); };
    std::vector<LONG> keys;
    ASSERT_TRUE(dependants.Open());
    const std::vector<LONG> all = walkedKeys();
    ASSERT_EQ(5u, all.size());
    ASSERT_TRUE(dependants.ReadKeyOfEachRow("DienstnehmerNr", keys));
    EXPECT_EQ(all, keys);

    ASSERT_TRUE(dependants.SetFilter("Nachname <> 'Huber'"));
    const std::vector<LONG> filtered = walkedKeys();
    ASSERT_EQ(4u, filtered.size());
    ASSERT_TRUE(dependants.MoveFirst());
    ASSERT_TRUE(dependants.MoveNext());
    const std::string second = vorname();
    ASSERT_TRUE(dependants.ReadKeyOfEachRow("DienstnehmerNr", keys));
    EXPECT_EQ(filtered, keys);
    EXPECT_EQ(second, vorname());

    ASSERT_TRUE(dependants.Delete());
    const std::vector<LONG> left = walkedKeys();
    ASSERT_EQ(3u, left.size());
    ASSERT_TRUE(dependants.ReadKeyOfEachRow("DienstnehmerNr", keys));
    EXPECT_EQ(left, keys);
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

TEST_F(DBDataNavigateTest, AWalkThatReadsSomeFieldsLoadsThoseAloneUntilItEnds)
{
    CDBData employee(170, &m_db);
    ASSERT_TRUE(employee.Open());
    const std::vector<std::string> rows = Walk(employee);
    ASSERT_EQ(3u, rows.size());
    const CTypePtr<CBaseText> last(&employee, "Nachname"), first(&employee, "Vorname");
    auto name = [&] { return last.GetValue() + " " + first.GetValue(); };

    ASSERT_TRUE(employee.MoveFirst());
    employee.BeginLoadOnly({employee.FindField("Nachname")});
    ASSERT_TRUE(employee.MoveNext());
    // The first name is still the first row's.
    EXPECT_EQ(rows[1].substr(0, rows[1].find(' ')) + rows[0].substr(rows[0].find(' ')), name());
    // The end loads the row the walk stands on whole.
    employee.EndLoadOnly();
    EXPECT_EQ(rows[1], name());
    ASSERT_TRUE(employee.MoveNext());
    EXPECT_EQ(rows[2], name());

    // A walk to the end, then every field again from the first row on.
    ASSERT_TRUE(employee.MoveFirst());
    employee.BeginLoadOnly({});
    while (!employee.IsEOF())
        ASSERT_TRUE(employee.MoveNext());
    employee.EndLoadOnly();
    EXPECT_EQ(rows, Walk(employee));
}

// A walk loads each row into the fields as the row holds it, whatever the
// row before held: a value after NULL and NULL after a value, a long note
// after a short one and back, dates that are no dates or have a time; with
// a write between two moves, and inside a transaction. Each field is held
// against a twin that loads the column's value.
TEST_F(DBDataNavigateTest, AWalksFieldsShowEachRowWhateverTheRowBeforeHeld)
{
    const struct {
        const char* values;
        const char* note;
    } rows[] = {
        {"1, '2025-01-02', '2025-01-09', 5, 'kurz'", "kurz"},
        {"NULL, NULL, NULL, NULL, 'eine viel längere Bemerkung als die erste'",
         "eine viel längere Bemerkung als die erste"},
        {"2, 'kein Datum', '2025-02', 12, NULL", ""},
        {"3, '2025-03-04 07:08:09', '1899-12-30', 0, 'x'", "x"},
        {"NULL, '1899-12-30 08:00:00', NULL, 7, ''", ""},
        {"4, 17, '20250506', '3', 'wieder eine lange Bemerkung zum Urlaub'", "wieder eine lange Bemerkung zum Urlaub"},
        {"5, '2025-06-07', '2025-06-08', NULL, 'kurz'", "kurz"},
    };
    for (const auto& row : rows)
        Exec(std::string("INSERT INTO Urlaub (DienstnehmerNr, Von, Bis, Arbeitstage, Bemerkung) VALUES (") +
             row.values + ")");
    CDBData holidays(248, &m_db);
    ASSERT_TRUE(holidays.Open());
    std::vector<std::pair<CType*, std::unique_ptr<CType>>> fields;
    for (CType* pField = holidays.GetFirstField(); pField; pField = holidays.GetNextField())
        fields.emplace_back(pField, std::unique_ptr<CType>(CreateFieldObject(pField->GetFieldDesc())));
    const CTypePtr<CBaseText> note(&holidays, "Bemerkung");
    const char* const ways[] = {"plain", "a write between moves", "in a transaction"};
    for (size_t way = 0; way < std::size(ways); ++way) {
        if (way == 2) {
            ASSERT_TRUE(m_db.BeginTrans());
        }
        size_t n = 0;
        for (holidays.MoveFirst(); !holidays.IsEOF(); holidays.MoveNext(), ++n) {
            ASSERT_LT(n, std::size(rows));
            if (way > 0 && n % 2 == 1)
                Exec("UPDATE Dienstnehmer SET Vorname = 'Maxi' WHERE Nr = '7'");
            EXPECT_EQ(note.GetValue(), rows[n].note) << ways[way] << ", row " << n;
            for (auto& [pField, pTwin] : fields) {
                const CStoredSlot twin = DBDataStoredSlot(*pTwin);
                DBDataLoadSlot(twin, holidays.GetRecordset()->GetFieldValue(pField->GetFieldName()));
                EXPECT_EQ(pField->IsEmpty(), pTwin->IsEmpty())
                    << ways[way] << ", row " << n << ", " << pField->GetFieldName();
                EXPECT_EQ(DBDataGiveSlot(DBDataStoredSlot(*pField)), DBDataGiveSlot(twin))
                    << ways[way] << ", row " << n << ", " << pField->GetFieldName();
            }
        }
        EXPECT_EQ(n, std::size(rows)) << ways[way];
        if (way == 2) {
            ASSERT_TRUE(m_db.CommitTrans());
        }
    }
}

}  // namespace
