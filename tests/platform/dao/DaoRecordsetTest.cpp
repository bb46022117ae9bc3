// Recordsets: the keyed cursor of table-type recordsets with seeks on named
// indexes, dynasets and snapshots with filter, sort, find and bookmarks, and
// the exchange with bound values.
#include "platform/dao/DaoCursor.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoFieldExchange.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/dao/DaoTableDef.h"
#include "platform/dao/DaoWorkspace.h"
#include "tests/support/DaoFields.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <strings.h>

#include <algorithm>
#include <functional>

#include <string>
#include <vector>

// The columns of an open recordset as the tests read them.
struct CDaoRecordsetProbe {
    static std::string ColumnName(const CDaoRecordset& rs, int index)
    {
        return rs.m_cursor->FieldInfos().at(static_cast<size_t>(index)).m_strName;
    }
};

namespace {

// A value into the row being added or edited, by column name.
void SetFieldValue(CDaoRecordset& rs, const std::string& name, const CDaoValue& value)
{
    if (rs.GetEditMode() == dbEditNone)
        throw CDaoException(3020, "Update or CancelUpdate without AddNew or Edit.");
    const int index = rs.FindColumn(name.c_str());
    if (index < 0)
        throw CDaoException(3265, "Item not found in this collection. (" + name + ")");
    rs.MarkColumn(index, value);
}

long JetErrorCode(const std::function<void()>& f)
{
    try {
        f();
    } catch (const CDaoException& e) {
        return e.GetJetError();
    }
    return 0;
}

class DaoRecordsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_folder.File("r.zirbo");
        m_db.Create(m_path);
        CDaoTableDef t(&m_db);
        t.Create("Urlaub");
        t.CreateField(DaoField("UrlaubNr", dbLong, 0, dbAutoIncrField));
        t.CreateField(DaoField("DienstnehmerNr", dbLong, 0));
        t.CreateField(DaoField("Von", dbDate, 0));
        t.CreateField(DaoField("Grund", dbText, 40));
        t.Append();
        CDaoIndexInfo pk;
        pk.m_strName = "PK_Urlaub";
        pk.m_fields = {{"UrlaubNr", FALSE}};
        pk.m_bPrimary = pk.m_bUnique = TRUE;
        t.CreateIndex(pk);
        CDaoIndexInfo filter;
        filter.m_strName = "FILTER_Urlaub_DienstnehmerNr";
        filter.m_fields = {{"DienstnehmerNr", FALSE}, {"Von", TRUE}};
        t.CreateIndex(filter);
        CDaoIndexInfo grund;
        grund.m_strName = "IDX_Urlaub_Grund";
        grund.m_fields = {{"Grund", FALSE}};
        t.CreateIndex(grund);
        // Rows: (employee, from, reason); NULL employee = child of a parent not yet saved.
        const char* rows[] = {
            "1, '2024-07-01', 'Sommer'", "2, '2024-03-01', 'Ostern'", "1, '2024-12-23', 'Weihnachten'",
            "NULL, '2024-05-01', 'neu'", "2, '2024-08-05', 'Sommer'", "1, '2024-02-10', 'Ski'",
        };
        for (const char* r : rows)
            m_db.Execute(std::string("INSERT INTO Urlaub (DienstnehmerNr, Von, Grund) VALUES (") + r + ")");
    }

    // The reasons from the current row on, as far as the key range reaches.
    std::string Walk(CDaoRecordset& rs, const CDaoValue& employee)
    {
        std::string out;
        for (; !rs.IsEOF() && rs.GetFieldValue("DienstnehmerNr") == employee; rs.MoveNext())
            out += rs.GetFieldValue("Grund").AsText() + ",";
        return out;
    }

    CTempFolder m_folder;
    std::string m_path;
    CDaoDatabase m_db;
};

TEST_F(DaoRecordsetTest, SeekOnAFilterIndexWalksOneParentInIndexOrder)
{
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenTable, "Urlaub");
    rs.SetCurrentIndex("FILTER_Urlaub_DienstnehmerNr");
    EXPECT_EQ(rs.GetCurrentIndex(), "FILTER_Urlaub_DienstnehmerNr");
    ASSERT_TRUE(rs.Seek(">=", CDaoValue(1)));
    EXPECT_EQ(Walk(rs, CDaoValue(1)), "Weihnachten,Sommer,Ski,");
    // The row after the range belongs to the next parent.
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Sommer");
    ASSERT_TRUE(rs.Seek(">=", CDaoValue(2)));
    EXPECT_EQ(Walk(rs, CDaoValue(2)), "Sommer,Ostern,");
    EXPECT_TRUE(rs.IsEOF());
    // NULL keys sort first; a seek for NULL finds the unsaved parent's rows.
    ASSERT_TRUE(rs.Seek(">=", CDaoValue()));
    EXPECT_EQ(Walk(rs, CDaoValue()), "neu,");
    // A parent without rows: the seek lands on the next parent or finds nothing.
    ASSERT_TRUE(rs.Seek(">=", CDaoValue(3)) == FALSE);
    EXPECT_FALSE(rs.Seek("=", CDaoValue(3)));
    ASSERT_TRUE(rs.Seek("=", std::vector<CDaoValue>{CDaoValue(1), CDaoValue("2024-07-01")}));
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Sommer");
    rs.MovePrev();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Weihnachten");
    ASSERT_TRUE(rs.Seek("<", CDaoValue(2)));
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Ski");
}

TEST_F(DaoRecordsetTest, TableCursorSeesChangesOnItsNextMove)
{
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenTable, "Urlaub");
    rs.SetCurrentIndex("IDX_Urlaub_Grund");
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "neu");  // German order, case does not count
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Ostern");
    m_db.Execute("INSERT INTO Urlaub (DienstnehmerNr, Von, Grund) VALUES (3, '2024-01-01', 'Pfingsten')");
    m_db.Execute("DELETE FROM Urlaub WHERE Grund = 'Ski'");
    std::string rest;
    for (rs.MoveNext(); !rs.IsEOF(); rs.MoveNext())
        rest += rs.GetFieldValue("Grund").AsText() + ",";
    EXPECT_EQ(rest, "Pfingsten,Sommer,Sommer,Weihnachten,");
    EXPECT_EQ(JetErrorCode([&] { rs.MoveNext(); }), 3021);
    rs.MovePrev();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Weihnachten");
    EXPECT_EQ(rs.GetRecordCount(), 6);
}

// Inside a transaction forward moves keep one read running; it must still see
// what other recordsets write, what an inner rollback undoes, and end with the
// transaction so that other workstations can write again.
TEST_F(DaoRecordsetTest, ForwardWalkInATransactionSeesChangesAndEndsWithIt)
{
    CDaoWorkspace& ws = *m_db.m_pWorkspace;
    ws.BeginTrans();
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenTable, "Urlaub");
    rs.SetCurrentIndex("IDX_Urlaub_Grund");
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "neu");
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Ostern");
    {
        CDaoRecordset other(&m_db);
        other.Open(dbOpenTable, "Urlaub");
        other.AddNew();
        SetFieldValue(other, "Grund", CDaoValue("Pfingsten"));
        other.Update();
        other.SetCurrentIndex("IDX_Urlaub_Grund");
        ASSERT_TRUE(other.Seek("=", CDaoValue("Ski")));
        other.Delete();
    }
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Pfingsten");
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Sommer");

    ws.BeginTrans();
    {
        CDaoRecordset other(&m_db);
        other.Open(dbOpenTable, "Urlaub");
        other.SetCurrentIndex("IDX_Urlaub_Grund");
        ASSERT_TRUE(other.Seek("=", CDaoValue("Weihnachten")));
        other.Delete();
    }
    ws.Rollback();
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Sommer");
    ws.CommitTrans();

    CDaoDatabase second;
    second.Open(m_path);
    second.Execute("UPDATE Urlaub SET Grund = 'Winter' WHERE Grund = 'Weihnachten'");
    std::string rest;
    for (rs.MoveNext(); !rs.IsEOF(); rs.MoveNext())
        rest += rs.GetFieldValue("Grund").AsText() + ",";
    EXPECT_EQ(rest, "Winter,");
    EXPECT_EQ(JetErrorCode([&] { rs.MoveNext(); }), 3021);
    rs.MovePrev();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Winter");
    second.Close();
}

// Outside a transaction too, first and next keep one read running: it holds
// off other workstations' writes until a write or other SQL of our own ends
// it, or the program is back in its message loop. What the walk meets next
// is always what the file holds then.
TEST_F(DaoRecordsetTest, AWalkKeepsOneReadUntilAWriteOtherSqlOrTheLoopEndsIt)
{
    sqlite3* other = nullptr;  // another workstation, which does not wait for locks
    ASSERT_EQ(sqlite3_open(m_path.c_str(), &other), SQLITE_OK);
    // The file's text order, as far as these plain words go.
    sqlite3_create_collation(other, "DE", SQLITE_UTF8, nullptr,
                             [](void*, int n1, const void* a, int n2, const void* b) {
                                 const int c = strncasecmp(static_cast<const char*>(a), static_cast<const char*>(b),
                                                           static_cast<size_t>(std::min(n1, n2)));
                                 return c ? c : n1 - n2;
                             });
    auto otherWrites = [&](const std::string& sql) {
        return sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr);
    };
    auto otherReads = [&](const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(other, sql.c_str(), -1, &stmt, nullptr);
        const std::string value =
            sqlite3_step(stmt) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)) : "";
        sqlite3_finalize(stmt);
        return value;
    };
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenTable, "Urlaub");
    rs.SetCurrentIndex("IDX_Urlaub_Grund");
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Ostern");
    EXPECT_EQ(otherWrites("UPDATE Urlaub SET Grund = 'x' WHERE Grund = 'Ski'"), SQLITE_BUSY);

    // Our own write ends the read and is in the file at once.
    m_db.Execute("UPDATE Urlaub SET Grund = 'Pfingsten' WHERE Grund = 'Ski'");
    EXPECT_EQ(otherReads("SELECT count(*) FROM Urlaub WHERE Grund = 'Pfingsten'"), "1");
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Pfingsten");

    // Other SQL ends it as well.
    CDaoRecordset count(&m_db);
    count.Open(dbOpenSnapshot, "SELECT count(*) AS n FROM Urlaub");
    EXPECT_EQ(otherWrites("UPDATE Urlaub SET Grund = 'Sonne' WHERE Grund = 'Sommer' AND DienstnehmerNr = 2"),
              SQLITE_OK);
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Sommer");
    EXPECT_EQ(otherWrites("UPDATE Urlaub SET Grund = 'x' WHERE Grund = 'neu'"), SQLITE_BUSY);

    // Back in the message loop: the other workstation writes, the walk
    // goes on from its row and sees it.
    DaoReleaseReads();
    EXPECT_EQ(otherWrites("UPDATE Urlaub SET Grund = 'Sonnwende' WHERE Grund = 'Weihnachten'"), SQLITE_OK);
    std::string rest;
    for (rs.MoveNext(); !rs.IsEOF(); rs.MoveNext())
        rest += rs.GetFieldValue("Grund").AsText() + ",";
    EXPECT_EQ(rest, "Sonne,Sonnwende,");
    sqlite3_close(other);
}

// A walk leaves each row's values in its statement until they are read.
// Whatever runs before they are read (other SQL, a write, the message loop,
// another walk of the table) they are the row's, read in place or as values,
// and the walk goes on from that row, read or not; inside a transaction too.
// The columns go from NULL to a value and back, the texts from short to long
// and back.
TEST_F(DaoRecordsetTest, AWalksRowIsItsOwnWhateverRunsBeforeItIsRead)
{
    m_db.Execute("CREATE TABLE Wechsel (Nr INTEGER PRIMARY KEY, Zahl INTEGER, Text TEXT, Datum)");
    m_db.Execute("CREATE TABLE Andere (Nr INTEGER PRIMARY KEY, Wert INTEGER)");
    constexpr int kRows = 23;
    auto expected = [](int nr) {
        const char* const dates[] = {"2024-05-06", "kein Datum", "2024-05-06 07:08:09"};
        const auto length = static_cast<size_t>(nr * 11 % 29 + 1);
        return std::vector<CDaoValue>{
            CDaoValue(nr),
            nr % 3 == 0 ? CDaoValue() : CDaoValue(nr * 7),
            nr % 4 == 0 ? CDaoValue() : CDaoValue(std::string(length, static_cast<char>('a' + nr))),
            nr % 5 == 0   ? CDaoValue()
            : nr % 5 == 4 ? CDaoValue(17)
                          : CDaoValue(dates[nr % 5 - 1]),
        };
    };
    auto literal = [](const CDaoValue& v) {
        return v.IsNull() ? std::string("NULL") : v.IsInteger() ? v.AsText() : "'" + v.AsText() + "'";
    };
    for (int nr = 1; nr <= kRows; ++nr) {
        const std::vector<CDaoValue> row = expected(nr);
        m_db.Execute("INSERT INTO Wechsel VALUES (" + literal(row[0]) + ", " + literal(row[1]) + ", " +
                     literal(row[2]) + ", " + literal(row[3]) + ")");
    }
    CDaoRecordset other(&m_db);
    other.Open(dbOpenTable, "Wechsel");
    const struct {
        const char* what;
        std::function<void()> run;
    } between[] = {
        {"nothing", [] {}},
        {"other SQL",
         [&] {
             CDaoRecordset count(&m_db);
             count.Open(dbOpenSnapshot, "SELECT count(*) AS n FROM Wechsel");
         }},
        {"a write", [&] { m_db.Execute("INSERT INTO Andere (Wert) VALUES (1)"); }},
        {"the message loop", [] { DaoReleaseReads(); }},
        {"another walk",
         [&] {
             if (!other.IsEOF())
                 other.MoveNext();
         }},
    };
    CDaoWorkspace& ws = *m_db.m_pWorkspace;
    for (const bool bInTransaction : {false, true}) {
        if (bInTransaction)
            ws.BeginTrans();
        CDaoRecordset rs(&m_db);
        rs.Open(dbOpenTable, "Wechsel");
        int nr = 1;
        for (; !rs.IsEOF(); rs.MoveNext(), ++nr) {
            const auto& step = between[static_cast<size_t>(nr) % std::size(between)];
            step.run();
            if (nr % 7 == 3)
                continue;  // not read at all
            const std::vector<CDaoValue> row = expected(nr);
            const std::string where = std::string(bInTransaction ? "in a transaction, " : "") + "row " +
                                      std::to_string(nr) + " after " + step.what + ", column ";
            const CDaoCell* cells = rs.ColumnCells();
            if (std::string(step.what) == "nothing") {
                ASSERT_NE(cells, nullptr) << where;
            }
            for (size_t column = 0; cells && column < row.size(); ++column)
                ASSERT_EQ(cells[column].Value(), row[column]) << where << column << " in place";
            for (size_t column = 0; column < row.size(); ++column)
                ASSERT_EQ(rs.GetFieldValue(static_cast<int>(column)), row[column]) << where << column;
        }
        EXPECT_EQ(nr, kRows + 1);
        rs.MovePrev();
        EXPECT_EQ(rs.GetFieldValue(2), expected(kRows)[2]);
        if (bInTransaction)
            ws.CommitTrans();
    }
}

// A step past the last row leaves a table's cursor on that row: its values
// are the row's still, and the move back starts from its key.
TEST_F(DaoRecordsetTest, ATableCursorPastItsLastRowStaysOnIt)
{
    CDaoTableCursor cursor(m_db.Engine(), *m_db.Engine().FindTable("Urlaub"));
    cursor.SetIndex("IDX_Urlaub_Grund");
    ASSERT_TRUE(cursor.First());
    int rows = 1;
    while (cursor.Next())
        ++rows;
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(cursor.Bookmark(), 3);
    EXPECT_EQ(cursor.CurrentRow().at(3), CDaoValue("Weihnachten"));
    ASSERT_TRUE(cursor.Prev());
    EXPECT_EQ(cursor.Bookmark(), 5);
    EXPECT_EQ(cursor.CurrentRow().at(3), CDaoValue("Sommer"));
    // Unread, the row's key still leads the move back.
    ASSERT_TRUE(cursor.Next());
    EXPECT_FALSE(cursor.Next());
    ASSERT_TRUE(cursor.Prev());
    EXPECT_EQ(cursor.Bookmark(), 5);
    ASSERT_TRUE(cursor.Refresh());
    EXPECT_EQ(cursor.CurrentRow().at(3), CDaoValue("Sommer"));
}

TEST_F(DaoRecordsetTest, EmptyTableAndMissingIndex)
{
    m_db.Execute("DELETE FROM Urlaub");
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenTable, "Urlaub");
    EXPECT_TRUE(rs.IsBOF() && rs.IsEOF());
    EXPECT_EQ(JetErrorCode([&] { rs.MoveFirst(); }), 3021);
    // The index is taken even when there is no first row to show.
    EXPECT_EQ(JetErrorCode([&] { rs.SetCurrentIndex("PK_Urlaub"); }), 3021);
    EXPECT_EQ(rs.GetCurrentIndex(), "PK_Urlaub");
    EXPECT_EQ(JetErrorCode([&] { rs.SetCurrentIndex("SORT_Urlaub"); }), 3800);
    EXPECT_EQ(JetErrorCode([&] { rs.FindFirst("Grund = 'x'"); }), 3251);
}

TEST_F(DaoRecordsetTest, AddEditDeleteWithBookmarks)
{
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenTable, "Urlaub");
    rs.SetCurrentIndex("PK_Urlaub");
    rs.AddNew();
    SetFieldValue(rs, "DienstnehmerNr", CDaoValue(9));
    SetFieldValue(rs, "Grund", CDaoValue("Kur"));
    rs.Update();
    rs.SetBookmark(rs.GetLastModifiedBookmark());
    EXPECT_EQ(rs.GetFieldValue("UrlaubNr").AsInt64(), 7);
    EXPECT_TRUE(rs.GetFieldValue("Von").IsNull());
    const CDaoBookmark kur = rs.GetBookmark();
    rs.MoveFirst();
    rs.Edit();
    SetFieldValue(rs, "Grund", CDaoValue("Sommerfrische"));
    rs.Update();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Sommerfrische");
    rs.SetBookmark(kur);
    rs.Delete();
    EXPECT_EQ(JetErrorCode([&] { rs.GetFieldValue("Grund"); }), 3167);
    EXPECT_EQ(JetErrorCode([&] { rs.SetBookmark(kur); }), 3167);
    rs.MoveFirst();
    EXPECT_EQ(JetErrorCode([&] { rs.Update(); }), 3020);
    rs.AddNew();
    SetFieldValue(rs, "UrlaubNr", CDaoValue(1));
    EXPECT_EQ(JetErrorCode([&] { rs.Update(); }), 3022);
    rs.CancelUpdate();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Sommerfrische");

    // In a transaction, where a new row is known without reading it back: a
    // refused row keeps its values for another try, and the next new row
    // starts empty.
    m_db.m_pWorkspace->BeginTrans();
    rs.AddNew();
    SetFieldValue(rs, "UrlaubNr", CDaoValue(1));
    SetFieldValue(rs, "Grund", CDaoValue("Reha"));
    EXPECT_EQ(JetErrorCode([&] { rs.Update(); }), 3022);
    SetFieldValue(rs, "UrlaubNr", CDaoValue(20));
    rs.Update();
    rs.SetBookmark(rs.GetLastModifiedBookmark());
    EXPECT_EQ(rs.GetFieldValue("UrlaubNr").AsInt64(), 20);
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Reha");
    rs.AddNew();
    SetFieldValue(rs, "DienstnehmerNr", CDaoValue(9));
    rs.Update();
    rs.SetBookmark(rs.GetLastModifiedBookmark());
    EXPECT_EQ(rs.GetFieldValue("UrlaubNr").AsInt64(), 21);
    EXPECT_TRUE(rs.GetFieldValue("Grund").IsNull());
    m_db.m_pWorkspace->CommitTrans();
}

// Edits that change the same columns run one statement: a value emptied by
// the second goes in as NULL, not as what the first wrote there.
TEST_F(DaoRecordsetTest, AnEditThatEmptiesAColumnWritesNullThroughTheStatementOfTheEditBefore)
{
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenTable, "Urlaub");
    rs.SetCurrentIndex("PK_Urlaub");
    rs.MoveFirst();
    rs.Edit();
    SetFieldValue(rs, "DienstnehmerNr", CDaoValue(7));
    SetFieldValue(rs, "Grund", CDaoValue("Kur"));
    rs.Update();
    rs.MoveNext();
    rs.Edit();
    SetFieldValue(rs, "DienstnehmerNr", CDaoValue(8));
    SetFieldValue(rs, "Grund", CDaoValue());
    rs.Update();

    CDaoRecordset file(&m_db);
    file.Open(dbOpenSnapshot, "SELECT DienstnehmerNr, Grund FROM Urlaub WHERE UrlaubNr <= 2 ORDER BY UrlaubNr");
    EXPECT_EQ(file.GetFieldValue("DienstnehmerNr").AsInt64(), 7);
    EXPECT_EQ(file.GetFieldValue("Grund").AsText(), "Kur");
    file.MoveNext();
    EXPECT_EQ(file.GetFieldValue("DienstnehmerNr").AsInt64(), 8);
    EXPECT_TRUE(file.GetFieldValue("Grund").IsNull());
}

// Rows written one after another through the same statements hold the texts
// each was given, long and short, also where the engine converts a text into
// a number, while the values of the row before are already replaced.
TEST_F(DaoRecordsetTest, EachRowWrittenHoldsItsOwnTexts)
{
    const std::string lang(30, 'x');
    const std::vector<std::pair<std::string, std::string>> neu = {
        {"11", "Bildungskarenz " + lang}, {"12", "Kur"}, {"13", lang + " Pflegefreistellung"}, {"14", ""}};
    m_db.m_pWorkspace->BeginTrans();
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenTable, "Urlaub");
    for (const auto& [nummer, grund] : neu) {
        rs.AddNew();
        SetFieldValue(rs, "DienstnehmerNr", CDaoValue(nummer));
        SetFieldValue(rs, "Grund", CDaoValue(grund));
        rs.Update();
    }
    rs.SetCurrentIndex("PK_Urlaub");
    rs.MoveFirst();
    for (const std::string& grund : {"Karenz " + lang, std::string("Ski")}) {
        rs.Edit();
        SetFieldValue(rs, "Grund", CDaoValue(grund));
        rs.Update();
        rs.MoveNext();
    }
    m_db.m_pWorkspace->CommitTrans();

    CDaoRecordset file(&m_db);
    file.Open(dbOpenSnapshot, "SELECT DienstnehmerNr, Grund FROM Urlaub ORDER BY UrlaubNr");
    std::vector<std::pair<CDaoValue, std::string>> gelesen;
    for (; !file.IsEOF(); file.MoveNext())
        gelesen.emplace_back(file.GetFieldValue("DienstnehmerNr"), file.GetFieldValue("Grund").AsText());
    ASSERT_EQ(gelesen.size(), 10u);
    EXPECT_EQ(gelesen[0].second, "Karenz " + lang);
    EXPECT_EQ(gelesen[1].second, "Ski");
    for (size_t i = 0; i < neu.size(); ++i) {
        EXPECT_EQ(gelesen[6 + i].first, CDaoValue(std::stoll(neu[i].first)));
        EXPECT_EQ(gelesen[6 + i].second, neu[i].second);
    }
}

// A new row written through a recordset gets only the values set since
// AddNew; an empty Yes/No column takes FALSE even when it is Required, so a
// record that fills only some columns can be saved.
TEST_F(DaoRecordsetTest, ColumnsLeftEmptyOnAddNewTakeTheirDefault)
{
    m_db.Execute("CREATE TABLE Lohnart (LohnartNr COUNTER, Nr TEXT(10) NOT NULL, ausgereiht BIT NOT NULL, "
                 "Grundlohnart LONG)");
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenTable, "Lohnart");
    rs.AddNew();
    SetFieldValue(rs, "Nr", CDaoValue("100"));
    SetFieldValue(rs, "ausgereiht", CDaoValue());
    rs.Update();
    rs.SetBookmark(rs.GetLastModifiedBookmark());
    EXPECT_EQ(rs.GetFieldValue("ausgereiht").AsInt64(), 0);
    EXPECT_TRUE(rs.GetFieldValue("Grundlohnart").IsNull());
    EXPECT_EQ(rs.GetFieldValue("LohnartNr").AsInt64(), 1);
    rs.AddNew();
    EXPECT_EQ(JetErrorCode([&] { rs.Update(); }), 3314);  // a Required text still needs a value
}

// Skipped AutoNumbers are the keys that rows added and deleted again would
// have used up: the next row takes the key after them, also in a table that
// never had a row; a table that takes keys again after a delete keeps its
// next key, and a rollback takes the skip back.
TEST_F(DaoRecordsetTest, SkippedAutoNumbersAreTheKeysOfRowsAddedAndDeleted)
{
    auto naechster = [this](const std::string& tabelle, const std::string& spalte) {
        m_db.Execute("INSERT INTO " + tabelle + " (" + spalte + ") VALUES (1)");
        CDaoRecordset rs(&m_db);
        rs.Open(dbOpenSnapshot, "SELECT MAX(rowid) AS N FROM " + tabelle);
        return rs.GetFieldValue("N").AsInt64();
    };
    // NextAutoNumber tells the key beforehand, and changes nothing.
    EXPECT_EQ(m_db.NextAutoNumber("Urlaub", 3), 10);
    m_db.SkipAutoNumbers("Urlaub", 3);
    EXPECT_EQ(naechster("Urlaub", "DienstnehmerNr"), 10);
    m_db.Execute("DELETE FROM Urlaub WHERE UrlaubNr = 10");
    EXPECT_EQ(m_db.NextAutoNumber("Urlaub", 2), 13);
    m_db.SkipAutoNumbers("Urlaub", 2);
    EXPECT_EQ(naechster("Urlaub", "DienstnehmerNr"), 13);

    CDaoTableDef neu(&m_db);
    neu.Create("Neu");
    neu.CreateField(DaoField("NeuNr", dbLong, 0, dbAutoIncrField));
    neu.CreateField(DaoField("Wert", dbLong, 0));
    neu.Append();
    EXPECT_EQ(m_db.NextAutoNumber("Neu", 2), 3);
    m_db.SkipAutoNumbers("Neu", 2);
    EXPECT_EQ(naechster("Neu", "Wert"), 3);

    m_db.Execute("CREATE TABLE Ohne (Wert LONG)");
    m_db.Execute("INSERT INTO Ohne (Wert) VALUES (1)");
    EXPECT_EQ(m_db.NextAutoNumber("Ohne", 4), 0);
    m_db.SkipAutoNumbers("Ohne", 4);
    EXPECT_EQ(naechster("Ohne", "Wert"), 2);
    m_db.SkipAutoNumbers("Gibtesnicht", 4);
    EXPECT_EQ(m_db.NextAutoNumber("Gibtesnicht", 4), 0);

    m_db.m_pWorkspace->BeginTrans();
    m_db.SkipAutoNumbers("Urlaub", 5);
    m_db.m_pWorkspace->Rollback();
    EXPECT_EQ(naechster("Urlaub", "DienstnehmerNr"), 14);
}

// A new row read back at once through its bookmark is the row as the file
// holds it, whatever the engine makes of the values (a number into a text
// column, a text that reads as a number into a numeric one, a whole number
// into a real one), of the defaults of the columns left out and of a
// trigger that writes the row again; inside a transaction and outside.
TEST_F(DaoRecordsetTest, ANewRowReadBackIsTheRowAsTheFileHoldsIt)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TABLE Werte (Nr INTEGER PRIMARY KEY AUTOINCREMENT, Zahl LONG INTEGER, "
                           "Text TEXT(20), Datum DATETIME TEXT, Flag BIT INTEGER DEFAULT 0, Wert DOUBLE REAL, Roh, "
                           "Herkunft TEXT DEFAULT 'Import');"
                           "CREATE TABLE Protokoll (Nr INTEGER PRIMARY KEY AUTOINCREMENT, Text TEXT(20), "
                           "Zeit TEXT DEFAULT CURRENT_TIMESTAMP);"
                           "CREATE TABLE Zaehler (Nr INTEGER PRIMARY KEY AUTOINCREMENT, Stand LONG INTEGER);"
                           "CREATE TRIGGER ZaehlerNeu AFTER INSERT ON Zaehler BEGIN "
                           "UPDATE Zaehler SET Stand = Stand + 1 WHERE Nr = NEW.Nr; END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);

    const std::string spalten = "Nr, Zahl, Text, Datum, Flag, Wert, Roh, Herkunft";
    struct TFall {
        const char* pszSpalte;
        CDaoValue wert;
    };
    const TFall faelle[] = {
        {"Zahl", CDaoValue(7)},         {"Zahl", CDaoValue("12")},
        {"Zahl", CDaoValue(" 1.5e3 ")}, {"Zahl", CDaoValue("2026-03-01")},
        {"Zahl", CDaoValue(2.0)},       {"Text", CDaoValue(42)},
        {"Text", CDaoValue("Lohn")},    {"Datum", CDaoValue("2026-03-01")},
        {"Wert", CDaoValue(1.5)},       {"Wert", CDaoValue(3)},
        {"Roh", CDaoValue(5)},          {"Flag", CDaoValue(-1)},
        {"Herkunft", CDaoValue()},
    };
    auto zeile = [&](CDaoRecordset& rs) {
        std::vector<CDaoValue> werte;
        for (const char* name : {"Nr", "Zahl", "Text", "Datum", "Flag", "Wert", "Roh", "Herkunft"})
            werte.push_back(rs.GetFieldValue(name));
        return werte;
    };
    for (const bool transaktion : {true, false}) {
        for (const TFall& f : faelle) {
            SCOPED_TRACE(std::string(f.pszSpalte) + (transaktion ? " in a transaction" : ""));
            if (transaktion)
                m_db.m_pWorkspace->BeginTrans();
            CDaoRecordset rs(&m_db);
            rs.Open(dbOpenTable, "Werte");
            rs.AddNew();
            SetFieldValue(rs, f.pszSpalte, f.wert);
            rs.Update();
            rs.SetBookmark(rs.GetLastModifiedBookmark());
            const std::vector<CDaoValue> gelesen = zeile(rs);
            CDaoRecordset frisch(&m_db);
            frisch.Open(dbOpenSnapshot, "SELECT " + spalten + " FROM Werte WHERE Nr = " + gelesen.front().AsText());
            EXPECT_EQ(gelesen, zeile(frisch));
            if (transaktion)
                m_db.m_pWorkspace->CommitTrans();
        }
    }
    m_db.m_pWorkspace->BeginTrans();
    CDaoRecordset zaehler(&m_db);
    zaehler.Open(dbOpenTable, "Zaehler");
    zaehler.AddNew();
    SetFieldValue(zaehler, "Stand", CDaoValue(1));
    zaehler.Update();
    zaehler.SetBookmark(zaehler.GetLastModifiedBookmark());
    EXPECT_EQ(zaehler.GetFieldValue("Stand").AsInt64(), 2);
    CDaoRecordset protokoll(&m_db);
    protokoll.Open(dbOpenTable, "Protokoll");
    protokoll.AddNew();
    SetFieldValue(protokoll, "Text", CDaoValue("Lauf"));
    protokoll.Update();
    protokoll.SetBookmark(protokoll.GetLastModifiedBookmark());
    EXPECT_EQ(protokoll.GetFieldValue("Zeit").AsText().size(), 19u);
    m_db.m_pWorkspace->CommitTrans();
}

TEST_F(DaoRecordsetTest, DynasetWithFilterSortFindAndRequery)
{
    CDaoRecordset rs(&m_db);
    rs.m_strFilter = "Von >= #3/1/2024# AND DienstnehmerNr IS NOT NULL";
    rs.m_strSort = "Grund DESC, Von";
    rs.Open(dbOpenDynaset, "Urlaub");
    EXPECT_EQ(rs.GetRecordCount(), 4);
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Weihnachten");
    ASSERT_TRUE(rs.FindFirst("Grund = 'SOMMER'"));
    EXPECT_EQ(rs.GetFieldValue("Von").AsText(), "2024-07-01");
    EXPECT_FALSE(rs.FindFirst("Grund = 'Ski'"));                // before March: not in the dynaset
    EXPECT_EQ(rs.GetFieldValue("Von").AsText(), "2024-07-01");  // no match: the row stays
    ASSERT_TRUE(rs.FindFirst("Grund = 'Weihnachten'"));
    EXPECT_EQ(rs.GetFieldValue("Von").AsText(), "2024-12-23");

    rs.Edit();
    SetFieldValue(rs, "Grund", CDaoValue("Urlaub"));
    rs.Update();
    m_db.Execute("INSERT INTO Urlaub (DienstnehmerNr, Von, Grund) VALUES (4, #2024-04-04#, 'Zeitausgleich')");
    EXPECT_EQ(rs.GetRecordCount(), 4);
    rs.Requery();
    EXPECT_EQ(rs.GetRecordCount(), 5);
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Zeitausgleich");
    CDaoRecordset check(&m_db);
    check.Open(dbOpenSnapshot, "SELECT count(*) AS n FROM Urlaub WHERE Grund = 'Urlaub'");
    EXPECT_EQ(check.GetFieldValue("n").AsInt64(), 1);
}

TEST_F(DaoRecordsetTest, SnapshotIsReadOnlyAndQueriesKeepTheirColumns)
{
    m_db.CreateQueryDef("VUrlaubListe", "SELECT UrlaubNr, Grund, YEAR(Von) AS Jahr, MONTH(Von) AS M FROM Urlaub "
                                        "WHERE DienstnehmerNr = Param0 ORDER BY Von");
    CDaoRecordset rs(&m_db);
    rs.SetParamValue(0, CDaoValue(2));
    rs.Open(dbOpenSnapshot, "VUrlaubListe");
    EXPECT_EQ(rs.GetFieldCount(), 4);
    EXPECT_EQ(rs.GetFieldValue("Jahr").AsInt64(), 2024);
    EXPECT_EQ(rs.GetFieldValue("M").AsInt64(), 3);
    EXPECT_EQ(JetErrorCode([&] { rs.Edit(); }), 3027);
    EXPECT_EQ(JetErrorCode([&] { rs.GetFieldValue("Fehlt"); }), 3265);

    // A dynaset on the same query writes through to its table.
    CDaoRecordset dyn(&m_db);
    dyn.SetParamValue(0, CDaoValue(2));
    dyn.Open(dbOpenDynaset, "VUrlaubListe");
    dyn.Edit();
    SetFieldValue(dyn, "Grund", CDaoValue("Fasching"));
    dyn.Update();
    CDaoRecordset t(&m_db);
    t.Open(dbOpenTable, "Urlaub");
    t.SetCurrentIndex("PK_Urlaub");
    ASSERT_TRUE(t.Seek("=", CDaoValue(2)));
    EXPECT_EQ(t.GetFieldValue("Grund").AsText(), "Fasching");
}

TEST_F(DaoRecordsetTest, DynasetRowsShowTheirOwnValuesAfterMovesAndUpdates)
{
    CDaoRecordset rs(&m_db);
    rs.m_strSort = "UrlaubNr";
    rs.Open(dbOpenDynaset, "Urlaub");
    const std::string first = rs.GetFieldValue("Grund").AsText();
    rs.MoveNext();
    const std::string second = rs.GetFieldValue("Grund").AsText();
    ASSERT_NE(first, second);
    rs.Edit();
    SetFieldValue(rs, "Grund", CDaoValue("Kur"));
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Kur");
    rs.CancelUpdate();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), second);
    rs.Edit();
    SetFieldValue(rs, "Grund", CDaoValue("Kur"));
    rs.Update();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Kur");
    rs.MovePrev();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), first);
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Kur");
    rs.Delete();
    EXPECT_EQ(JetErrorCode([&] { rs.GetFieldValue("Grund"); }), 3167);
    rs.MovePrev();
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), first);
}

// A query's rows keep every kind of value as the engine gave it (NULL,
// integer, floating value, empty, long and binary texts), over more rows
// than fit in one block of the cursor's store and a text larger than a
// block, in every order of moves; an edited or added row shows its new
// values while its neighbours keep theirs.
TEST_F(DaoRecordsetTest, QueryRowsKeepTheirValuesThroughMovesBookmarksAndEdits)
{
    CDaoTableDef t(&m_db);
    t.Create("Werte");
    t.CreateField(DaoField("Nr", dbLong, 0, dbAutoIncrField));
    t.CreateField(DaoField("Zahl", dbDouble, 0));
    t.CreateField(DaoField("Text", dbMemo, 0));
    t.Append();
    constexpr int kRows = 3000;
    auto expected = [](int nr) {
        std::vector<CDaoValue> row{CDaoValue(nr), nr % 5 ? CDaoValue(nr * 0.25) : CDaoValue(), CDaoValue()};
        if (nr == 7)
            row[2] = CDaoValue(std::string("a\0b", 3));
        else if (nr == 1500)
            row[2] = CDaoValue(std::string(100000, 'x'));
        else if (nr % 11)
            row[2] = CDaoValue(std::string(static_cast<size_t>(nr % 60), static_cast<char>('a' + nr % 26)));
        return row;
    };
    CDaoRecordset add(&m_db);
    add.Open(dbOpenTable, "Werte");
    m_db.m_pWorkspace->BeginTrans();
    for (int nr = 1; nr <= kRows; ++nr) {
        const std::vector<CDaoValue> row = expected(nr);
        add.AddNew();
        SetFieldValue(add, "Zahl", row[1]);
        SetFieldValue(add, "Text", row[2]);
        add.Update();
    }
    m_db.m_pWorkspace->CommitTrans();
    add.Close();

    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenDynaset, "SELECT Nr, Zahl, Text FROM Werte ORDER BY Nr");
    auto row = [&] {
        return std::vector<CDaoValue>{rs.GetFieldValue("Nr"), rs.GetFieldValue("Zahl"), rs.GetFieldValue("Text")};
    };
    int nr = 1;
    for (; !rs.IsEOF(); rs.MoveNext(), ++nr)
        ASSERT_EQ(row(), expected(nr)) << "forward, row " << nr;
    ASSERT_EQ(nr, kRows + 1);
    rs.MoveLast();
    for (nr = kRows; !rs.IsBOF(); rs.MovePrev(), --nr)
        ASSERT_EQ(row(), expected(nr)) << "back, row " << nr;
    ASSERT_EQ(nr, 0);

    ASSERT_TRUE(rs.FindFirst("Nr = 1500"));
    const CDaoBookmark large = rs.GetBookmark();
    ASSERT_TRUE(rs.FindFirst("Nr = 7"));
    EXPECT_EQ(row(), expected(7));
    rs.SetBookmark(large);
    EXPECT_EQ(row(), expected(1500));

    rs.SetBookmark(large);
    rs.Edit();
    SetFieldValue(rs, "Text", CDaoValue("kurz"));
    SetFieldValue(rs, "Zahl", CDaoValue());
    rs.Update();
    std::vector<CDaoValue> edited = expected(1500);
    edited[1] = CDaoValue();
    edited[2] = CDaoValue("kurz");
    EXPECT_EQ(row(), edited);
    rs.MovePrev();
    EXPECT_EQ(row(), expected(1499));
    rs.MoveNext();
    EXPECT_EQ(row(), edited);
    rs.MoveNext();
    EXPECT_EQ(row(), expected(1501));
    rs.MoveFirst();
    EXPECT_EQ(row(), expected(1));
    rs.SetBookmark(large);
    EXPECT_EQ(row(), edited);

    // A row added stands last; the row shown stays.
    rs.AddNew();
    SetFieldValue(rs, "Text", CDaoValue("neu"));
    rs.Update();
    EXPECT_EQ(row(), edited);
    rs.MoveLast();
    EXPECT_EQ(row(), (std::vector<CDaoValue>{CDaoValue(kRows + 1), CDaoValue(), CDaoValue("neu")}));
    rs.MovePrev();
    EXPECT_EQ(row(), expected(kRows));
}

// A query's row is unpacked when first read: whichever columns a move read
// before (a few of them, all, read in place or none), every read shows the
// row the recordset stands on, and an edit of a row read only in part
// writes back the row's own values.
TEST_F(DaoRecordsetTest, RowsReadInPartShowTheRowTheRecordsetStandsOn)
{
    m_db.Execute("CREATE TABLE Zeilen (Nr INTEGER PRIMARY KEY, Zahl, Text)");
    constexpr int kRows = 40;
    auto expected = [](int nr) {
        // A long text, NULL, a number and a short text take turns in each column.
        auto value = [](int n) {
            switch (n % 4) {
            case 0:
                return CDaoValue(std::string(static_cast<size_t>(40 + n), static_cast<char>('a' + n % 26)));
            case 1:
                return CDaoValue();
            case 2:
                return CDaoValue(n * 7);
            default:
                return CDaoValue(std::to_string(n));
            }
        };
        return std::vector<CDaoValue>{CDaoValue(nr), value(nr), value(nr + 1)};
    };
    for (int nr = 1; nr <= kRows; ++nr) {
        const std::vector<CDaoValue> row = expected(nr);
        auto literal = [](const CDaoValue& v) {
            return v.IsNull() ? std::string("NULL") : v.IsInteger() ? v.AsText() : "'" + v.AsText() + "'";
        };
        m_db.Execute("INSERT INTO Zeilen VALUES (" + std::to_string(nr) + ", " + literal(row[1]) + ", " +
                     literal(row[2]) + ")");
    }
    CDaoRecordset rs(&m_db);
    rs.m_strSort = "Nr";
    rs.Open(dbOpenDynaset, "Zeilen");
    // How a move reads its row: a few columns, in place, all, a few and
    // then all, or not at all.
    enum Read { Some, InPlace, All, SomeThenAll, Nothing };
    const struct {
        Read read;
        std::vector<int> columns;
    } reads[] = {{Nothing, {}},    {Some, {2}}, {InPlace, {0, 1, 2}}, {Some, {0, 2}},
                 {All, {0, 1, 2}}, {Some, {1}}, {InPlace, {2}},       {SomeThenAll, {1}}};
    auto check = [&](int nr, size_t k) {
        const auto& r = reads[k % std::size(reads)];
        const std::vector<CDaoValue> row = expected(nr);
        if (r.read == Some) {
            const CDaoValue* values = rs.ColumnValuesOf(r.columns);
            for (int column : r.columns)
                ASSERT_EQ(values[column], row[static_cast<size_t>(column)]) << "row " << nr << ", column " << column;
        } else if (r.read == InPlace) {
            const CDaoCell* cells = rs.ColumnCells();
            ASSERT_NE(cells, nullptr);
            for (int column : r.columns)
                ASSERT_EQ(cells[column].Value(), row[static_cast<size_t>(column)])
                    << "row " << nr << ", column " << column;
        } else if (r.read == All || r.read == SomeThenAll) {
            if (r.read == SomeThenAll)
                rs.ColumnValuesOf(r.columns);
            for (int column : {0, 1, 2})
                ASSERT_EQ(rs.GetFieldValue(column), row[static_cast<size_t>(column)])
                    << "row " << nr << ", column " << column;
        }
    };
    int nr = 1;
    for (; !rs.IsEOF(); rs.MoveNext(), ++nr)
        check(nr, static_cast<size_t>(nr));
    rs.MoveLast();
    for (nr = kRows; !rs.IsBOF(); rs.MovePrev(), --nr)
        check(nr, static_cast<size_t>(nr * 3));

    auto shows = [&](const std::vector<CDaoValue>& row) {
        return std::vector<CDaoValue>{rs.GetFieldValue(0), rs.GetFieldValue(1), rs.GetFieldValue(2)} == row;
    };
    // An edit of a row of which one column was read keeps the others.
    ASSERT_TRUE(rs.FindFirst("Nr = 12"));
    rs.ColumnValuesOf({0});
    rs.Edit();
    SetFieldValue(rs, "Zahl", CDaoValue(99));
    rs.Update();
    std::vector<CDaoValue> edited = expected(12);
    edited[1] = CDaoValue(99);
    EXPECT_TRUE(shows(edited));
    ASSERT_NE(rs.ColumnCells(), nullptr);
    EXPECT_EQ(rs.ColumnCells()[1].Value(), CDaoValue(99));
    CDaoRecordset stored(&m_db);
    stored.Open(dbOpenSnapshot, "SELECT Text FROM Zeilen WHERE Nr = 12");
    EXPECT_EQ(stored.GetFieldValue(0), expected(12)[2]);
    // A row added while another stands read in part: that row stays.
    ASSERT_TRUE(rs.FindFirst("Nr = 13"));
    rs.ColumnValuesOf({2});
    rs.AddNew();
    SetFieldValue(rs, "Nr", CDaoValue(kRows + 1));
    SetFieldValue(rs, "Text", CDaoValue("neu"));
    rs.Update();
    EXPECT_TRUE(shows(expected(13)));
    rs.MoveLast();
    EXPECT_EQ(rs.ColumnCells()[2].Value(), CDaoValue("neu"));
    EXPECT_TRUE(shows({CDaoValue(kRows + 1), CDaoValue(), CDaoValue("neu")}));
    ASSERT_TRUE(rs.FindFirst("Nr = 12"));
    EXPECT_TRUE(shows(edited));
}

// A recordset that binds its values the way the record objects do.
class BoundUrlaub : public CDaoRecordset {
public:
    using CDaoRecordset::CDaoRecordset;
    using CDaoRecordset::RefreshCurrent;
    void DoFieldExchange(CDaoFieldExchange* pFX) override
    {
        pFX->Column("UrlaubNr", m_key);
        pFX->Column("DienstnehmerNr", m_employee);
        pFX->Column("Grund", m_reason);
    }
    CDaoValue m_key, m_employee, m_reason;
};

TEST_F(DaoRecordsetTest, BoundValuesFollowMovesAndGoIntoUpdates)
{
    BoundUrlaub rs(&m_db);
    rs.Open(dbOpenTable, "Urlaub");
    rs.SetCurrentIndex("PK_Urlaub");
    EXPECT_EQ(rs.m_reason.AsText(), "Sommer");
    rs.MoveNext();
    EXPECT_EQ(rs.m_reason.AsText(), "Ostern");
    rs.AddNew();
    EXPECT_TRUE(rs.m_reason.IsNull());
    rs.m_employee = CDaoValue(5);
    rs.m_reason = CDaoValue("Hochzeit");
    rs.Update();
    rs.SetBookmark(rs.GetLastModifiedBookmark());
    EXPECT_EQ(rs.m_key.AsInt64(), 7);
    EXPECT_EQ(rs.m_reason.AsText(), "Hochzeit");

    // Another connection changes the row; a re-read shows its values.
    CDaoDatabase other;
    other.Open(m_path);
    other.Execute("UPDATE Urlaub SET Grund = 'Geburt' WHERE UrlaubNr = 7");
    rs.Edit();
    EXPECT_EQ(rs.m_reason.AsText(), "Hochzeit");
    rs.RefreshCurrent();
    EXPECT_EQ(rs.m_reason.AsText(), "Geburt");
    rs.m_reason = CDaoValue();
    rs.Update();
    EXPECT_TRUE(rs.GetFieldValue("Grund").IsNull());
}

// A re-read shows the row as the file holds it, whatever happened since the
// row was read: a change through another recordset, SQL of the same
// connection, another connection's change before the transaction began or
// between two transactions, an inner level rolled back, a deletion.
TEST_F(DaoRecordsetTest, AReReadShowsEveryChangeSinceTheRowWasRead)
{
    CDaoWorkspace& ws = *m_db.m_pWorkspace;
    auto grund = [&](CDaoDatabase& db, const char* text) {
        db.Execute(std::string("UPDATE Urlaub SET Grund = '") + text + "' WHERE UrlaubNr = 2");
    };
    auto anderes = [&](const char* text) {
        CDaoDatabase other;
        other.Open(m_path);
        grund(other, text);
    };
    struct TFall {
        const char* pszName;
        std::function<void()> vorher;   // before the row is read
        std::function<void()> nachher;  // after it was read
        const char* pszErwartet;        // nullptr: the row is gone
        std::function<void()> ende;
    };
    const TFall faelle[] = {
        {"another recordset", [&] { ws.BeginTrans(); },
         [&] {
             BoundUrlaub zweites(&m_db);
             zweites.Open(dbOpenTable, "Urlaub");
             zweites.SetCurrentIndex("PK_Urlaub");
             ASSERT_TRUE(zweites.Seek("=", CDaoValue(2)));
             zweites.Edit();
             zweites.m_reason = CDaoValue("Pfingsten");
             zweites.Update();
         },
         "Pfingsten", [&] { ws.CommitTrans(); }},
        {"SQL of the connection", [&] { ws.BeginTrans(); }, [&] { grund(m_db, "Fronleichnam"); }, "Fronleichnam",
         [&] { ws.CommitTrans(); }},
        {"another connection before the transaction", [] {},
         [&] {
             anderes("Allerheiligen");
             ws.BeginTrans();
         },
         "Allerheiligen", [&] { ws.CommitTrans(); }},
        {"another connection between transactions", [&] { ws.BeginTrans(); },
         [&] {
             ws.CommitTrans();
             anderes("Nikolo");
             ws.BeginTrans();
         },
         "Nikolo", [&] { ws.CommitTrans(); }},
        {"an inner level rolled back",
         [&] {
             ws.BeginTrans();
             ws.BeginTrans();
             grund(m_db, "verworfen");
         },
         [&] { ws.Rollback(); }, "Nikolo", [&] { ws.CommitTrans(); }},
        {"a deletion", [&] { ws.BeginTrans(); }, [&] { m_db.Execute("DELETE FROM Urlaub WHERE UrlaubNr = 2"); },
         nullptr, [&] { ws.CommitTrans(); }},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        f.vorher();
        {
            BoundUrlaub rs(&m_db);
            rs.Open(dbOpenTable, "Urlaub");
            rs.SetCurrentIndex("PK_Urlaub");
            ASSERT_TRUE(rs.Seek("=", CDaoValue(2)));
            f.nachher();
            if (f.pszErwartet) {
                rs.RefreshCurrent();
                EXPECT_EQ(rs.m_reason.AsText(), f.pszErwartet);
                rs.Edit();
                EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), f.pszErwartet);
                rs.CancelUpdate();
            } else {
                EXPECT_EQ(JetErrorCode([&] { rs.RefreshCurrent(); }), 3167);
            }
        }
        f.ende();
    }
}

// A seek made again finds what the file holds now: the row of the first seek,
// the cursor moved on since, or whatever changed in between.
TEST_F(DaoRecordsetTest, ASeekMadeAgainFindsTheFileAsItIsNow)
{
    CDaoWorkspace& ws = *m_db.m_pWorkspace;
    auto neu = [&](CDaoDatabase& db, const char* grund) {
        db.Execute(std::string("INSERT INTO Urlaub (DienstnehmerNr, Von, Grund) VALUES (1, '2025-01-06', '") + grund +
                   "')");
    };
    struct TFall {
        const char* pszName;
        std::function<void()> vorher;   // before the first seek
        std::function<void()> nachher;  // between the two seeks
        const char* pszErwartet;        // the first row of employee 1 then
        std::function<void()> ende;
    };
    const TFall faelle[] = {
        {"nothing", [&] { ws.BeginTrans(); }, [] {}, "Weihnachten,Sommer,Ski,", [&] { ws.CommitTrans(); }},
        {"another recordset adds a first row", [&] { ws.BeginTrans(); },
         [&] {
             BoundUrlaub zweites(&m_db);
             zweites.Open(dbOpenTable, "Urlaub");
             zweites.AddNew();
             zweites.m_employee = CDaoValue(1);
             zweites.m_reason = CDaoValue("Dreikoenig");
             SetFieldValue(zweites, "Von", CDaoValue("2025-01-06"));
             zweites.Update();
         },
         "Dreikoenig,Weihnachten,Sommer,Ski,", [&] { ws.CommitTrans(); }},
        {"SQL of the connection deletes the row found", [&] { ws.BeginTrans(); },
         [&] { m_db.Execute("DELETE FROM Urlaub WHERE Grund = 'Dreikoenig'"); }, "Weihnachten,Sommer,Ski,",
         [&] { ws.CommitTrans(); }},
        {"an inner level rolled back",
         [&] {
             ws.BeginTrans();
             ws.BeginTrans();
             neu(m_db, "verworfen");
         },
         [&] { ws.Rollback(); }, "Weihnachten,Sommer,Ski,", [&] { ws.CommitTrans(); }},
        {"another connection outside a transaction", [] {},
         [&] {
             DaoReleaseReads();  // as the message loop does
             CDaoDatabase other;
             other.Open(m_path);
             neu(other, "Epiphanie");
         },
         "Epiphanie,Weihnachten,Sommer,Ski,", [] {}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        f.vorher();
        {
            BoundUrlaub rs(&m_db);
            rs.Open(dbOpenTable, "Urlaub");
            rs.SetCurrentIndex("FILTER_Urlaub_DienstnehmerNr");
            ASSERT_TRUE(rs.Seek(">=", CDaoValue(1)));
            rs.MoveNext();
            f.nachher();
            ASSERT_TRUE(rs.Seek(">=", CDaoValue(1)));
            EXPECT_EQ(Walk(rs, CDaoValue(1)), f.pszErwartet);
            EXPECT_FALSE(rs.Seek(">=", CDaoValue(3)));
            EXPECT_FALSE(rs.Seek(">=", CDaoValue(3)));
        }
        f.ende();
    }
}

// A change stamp taken again inside the same transaction is the same only
// while the file is as it was: a read keeps it, every write, rollback or new
// transaction changes it, and outside a transaction there is none.
TEST_F(DaoRecordsetTest, AChangeStampStaysOnlyWhileTheFileIsAsItWas)
{
    CDaoWorkspace& ws = *m_db.m_pWorkspace;
    auto anderes = [&] {
        CDaoDatabase other;
        other.Open(m_path);
        other.Execute("UPDATE Urlaub SET Grund = 'Nikolo' WHERE UrlaubNr = 2");
    };
    struct TFall {
        const char* pszName;
        std::function<void()> vorher;  // inside the transaction, before the first stamp
        std::function<void()> dazwischen;
        bool gleich;
    };
    const auto nichts = [] {};
    const TFall faelle[] = {
        {"a read", nichts, [&] { EXPECT_TRUE(m_db.FindsRowWithParams("SELECT * FROM Urlaub WHERE UrlaubNr = 2", {})); },
         true},
        {"an update of no row", nichts, [&] { m_db.Execute("UPDATE Urlaub SET Grund = 'x' WHERE UrlaubNr = 99"); },
         true},
        {"a write", nichts, [&] { m_db.Execute("UPDATE Urlaub SET Grund = 'Ostern' WHERE UrlaubNr = 2"); }, false},
        {"a write of an inner level, then its rollback",
         [&] {
             ws.BeginTrans();
             m_db.Execute("UPDATE Urlaub SET Grund = 'verworfen' WHERE UrlaubNr = 2");
         },
         [&] { ws.Rollback(); }, false},
        {"another connection between transactions", nichts,
         [&] {
             ws.CommitTrans();
             anderes();
             ws.BeginTrans();
         },
         false},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.pszName);
        ws.BeginTrans();
        f.vorher();
        const CDaoChangeStamp vorher = m_db.GetChangeStamp();
        ASSERT_TRUE(vorher.IsValid());
        f.dazwischen();
        EXPECT_EQ(m_db.GetChangeStamp() == vorher, f.gleich);
        ws.CommitTrans();
    }
    EXPECT_FALSE(m_db.GetChangeStamp().IsValid());
}

// Binds other columns in another order, one name in other case.
class BoundUrlaubAnders : public CDaoRecordset {
public:
    using CDaoRecordset::CDaoRecordset;
    void DoFieldExchange(CDaoFieldExchange* pFX) override
    {
        pFX->Column("grund", m_reason);
        pFX->Column(m_pszSecond, m_second);
    }
    const char* m_pszSecond = "Von";
    CDaoValue m_reason, m_second;
};

TEST_F(DaoRecordsetTest, RecordsetsOfOneTableBindingInOtherOrdersEachGetTheirColumns)
{
    BoundUrlaub first(&m_db);
    BoundUrlaubAnders second(&m_db);
    first.Open(dbOpenTable, "Urlaub");
    second.Open(dbOpenTable, "Urlaub");
    first.SetCurrentIndex("PK_Urlaub");
    second.SetCurrentIndex("PK_Urlaub");
    second.MoveNext();
    for (int i = 0; i < 2; ++i) {
        first.MoveFirst();
        EXPECT_EQ(first.m_key.AsInt64(), 1);
        EXPECT_EQ(first.m_reason.AsText(), "Sommer");
        second.MoveFirst();
        second.MoveNext();
        EXPECT_EQ(second.m_reason.AsText(), "Ostern");
        EXPECT_EQ(second.m_second.AsText(), "2024-03-01");
    }
    // Another name at the same place of the exchange: its own column, or
    // the error of a column the table lacks.
    second.m_pszSecond = "DienstnehmerNr";
    second.MoveNext();
    EXPECT_EQ(second.m_reason.AsText(), "Weihnachten");
    EXPECT_EQ(second.m_second.AsInt64(), 1);
    second.m_pszSecond = "Fehlt";
    EXPECT_EQ(JetErrorCode([&] { second.MoveNext(); }), 3265);
    first.MoveNext();
    EXPECT_EQ(first.m_reason.AsText(), "Ostern");
    EXPECT_EQ(first.m_employee.AsInt64(), 2);
}

TEST_F(DaoRecordsetTest, ASeekInAnotherIndexStaysInTheCurrentOrderAndHeldLoadsWait)
{
    BoundUrlaub rs(&m_db);
    rs.Open(dbOpenTable, "Urlaub");
    rs.SetCurrentIndex("PK_Urlaub");
    ASSERT_TRUE(rs.SeekIn("IDX_Urlaub_Grund", "=", {CDaoValue("Ostern")}));
    EXPECT_EQ(rs.m_key.AsInt64(), 2);
    EXPECT_EQ(rs.GetCurrentIndex(), "PK_Urlaub");
    rs.MoveNext();
    EXPECT_EQ(rs.m_reason.AsText(), "Weihnachten");
    // No match and no such index: the row stays.
    EXPECT_FALSE(rs.SeekIn("IDX_Urlaub_Grund", "=", {CDaoValue("Fasching")}));
    EXPECT_EQ(JetErrorCode([&] { rs.SeekIn("IDX_Fehlt", "=", {CDaoValue(1)}); }), 3800);
    EXPECT_EQ(rs.GetCurrentIndex(), "PK_Urlaub");
    rs.MoveNext();
    EXPECT_EQ(rs.m_reason.AsText(), "neu");

    // Held: moves leave the bound values; the release loads the row reached.
    rs.HoldLoads();
    rs.MoveNext();
    rs.MoveNext();
    EXPECT_EQ(rs.m_reason.AsText(), "neu");
    EXPECT_EQ(rs.GetFieldValue("Grund").AsText(), "Ski");
    rs.ReleaseLoads();
    EXPECT_EQ(rs.m_reason.AsText(), "Ski");
    // Released without a load: the next move loads as always.
    rs.HoldLoads();
    rs.MoveFirst();
    rs.ReleaseLoads(false);
    EXPECT_EQ(rs.m_reason.AsText(), "Ski");
    rs.MoveNext();
    EXPECT_EQ(rs.m_reason.AsText(), "Ostern");
}

TEST_F(DaoRecordsetTest, WorkspaceTransactionSpansRecordsets)
{
    CDaoWorkspace& ws = *m_db.m_pWorkspace;
    ws.BeginTrans();
    {
        CDaoRecordset rs(&m_db);
        rs.Open(dbOpenTable, "Urlaub");
        rs.AddNew();
        SetFieldValue(rs, "Grund", CDaoValue("zurück"));
        rs.Update();
    }
    ws.Rollback();
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenSnapshot, "SELECT count(*) AS n FROM Urlaub");
    EXPECT_EQ(rs.GetFieldValue("n").AsInt64(), 6);
    EXPECT_EQ(JetErrorCode([&] { ws.CommitTrans(); }), 3034);
}

// Another connection still reading keeps the commit from writing; the
// rollback then ends the transaction all the same, and the file is as before.
TEST_F(DaoRecordsetTest, ARollbackAfterARefusedCommitEndsTheTransaction)
{
    CDaoWorkspace other;
    CDaoDatabase reader(&other);
    reader.Open(m_path);
    other.BeginTrans();
    CDaoRecordset read(&reader);
    read.Open(dbOpenTable, "Urlaub");
    read.MoveFirst();

    CDaoWorkspace& ws = *m_db.m_pWorkspace;
    ws.BeginTrans();
    m_db.Execute("DELETE FROM Urlaub");
    EXPECT_NE(JetErrorCode([&] { ws.CommitTrans(); }), 0);
    EXPECT_EQ(JetErrorCode([&] { ws.Rollback(); }), 0);
    EXPECT_EQ(ws.GetTransactionDepth(), 0);
    other.Rollback();
    read.Close();
    m_db.Execute("UPDATE Urlaub SET Grund = Grund");  // no transaction is left open to nest into
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenSnapshot, "SELECT count(*) AS n FROM Urlaub");
    EXPECT_EQ(rs.GetFieldValue("n").AsInt64(), 6);
}

TEST_F(DaoRecordsetTest, CopyIntoAnotherFileBindsThePath)
{
    const std::string target = m_folder.File("Export'; DROP TABLE Urlaub; --.zirbo");
    m_db.CopyIntoFile(target, "Urlaub", "Urlaub");
    m_db.Execute("SELECT * INTO UrlaubKopie IN '" + m_folder.File("b.zirbo") +
                 "' FROM Urlaub WHERE DienstnehmerNr = 1");
    CDaoDatabase copy;
    copy.Open(target);
    CDaoRecordset rs(&copy);
    rs.Open(dbOpenTable, "Urlaub");
    EXPECT_EQ(rs.GetRecordCount(), 6);
    // The Access export's statement form copies the table with its types.
    m_db.Execute("SELECT * INTO Urlaub IN '" + m_folder.File("c.zirbo") + "' FROM Urlaub");
    EXPECT_EQ(m_db.GetRecordsAffected(), 6);
    CDaoDatabase c;
    c.Open(m_folder.File("c.zirbo"));
    CDaoTableDef def(&c);
    def.Open("Urlaub");
    CDaoFieldInfo von;
    def.GetFieldInfo(2, von);
    EXPECT_EQ(von.m_nType, dbDate);
    // Within the file too: the copy's text compares as the original's.
    m_db.Execute("SELECT * INTO UrlaubKopie FROM Urlaub");
    CDaoRecordset same(&m_db);
    same.Open(dbOpenSnapshot, "SELECT count(*) AS n FROM UrlaubKopie WHERE Grund = 'SOMMER'");
    EXPECT_EQ(same.GetFieldValue("n").AsInt64(), 2);
    CDaoDatabase b;
    b.Open(m_folder.File("b.zirbo"));
    CDaoRecordset kopie(&b);
    kopie.Open(dbOpenSnapshot, "UrlaubKopie");
    EXPECT_EQ(kopie.GetRecordCount(), 3);
    EXPECT_TRUE(m_db.HasTableDef("Urlaub"));
}

// Statements are kept for the next use of the same SQL; what they read is
// the file as it is at that use: after a write, after a rollback, and after
// a new column (which drops what was kept).
TEST_F(DaoRecordsetTest, KeptStatementsReadTheFileAsItIsNow)
{
    const std::string sommer = "SELECT Grund FROM Urlaub WHERE DienstnehmerNr = 1 ORDER BY Von";
    auto reasons = [&](int type, const std::string& source) {
        CDaoRecordset rs(&m_db);
        rs.Open(type, source);
        std::string out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out += rs.GetFieldValue("Grund").AsText() + ",";
        return out;
    };
    const std::string before = "Ski,Sommer,Weihnachten,";
    ASSERT_EQ(reasons(dbOpenSnapshot, sommer), before);
    ASSERT_EQ(reasons(dbOpenTable, "Urlaub"), "Sommer,Ostern,Weihnachten,neu,Sommer,Ski,");

    m_db.Execute("INSERT INTO Urlaub (DienstnehmerNr, Von, Grund) VALUES (1, '2024-01-02', 'Neujahr')");
    EXPECT_EQ(reasons(dbOpenSnapshot, sommer), "Neujahr," + before);

    CDaoWorkspace& ws = *m_db.m_pWorkspace;
    ws.BeginTrans();
    m_db.Execute("DELETE FROM Urlaub WHERE Grund = 'Neujahr'");
    m_db.Execute("UPDATE Urlaub SET Grund = 'Herbst' WHERE Grund = 'Sommer'");
    EXPECT_EQ(reasons(dbOpenSnapshot, sommer), "Ski,Herbst,Weihnachten,");
    EXPECT_EQ(reasons(dbOpenTable, "Urlaub"), "Herbst,Ostern,Weihnachten,neu,Herbst,Ski,");
    ws.Rollback();
    EXPECT_EQ(reasons(dbOpenSnapshot, sommer), "Neujahr," + before);
    EXPECT_EQ(reasons(dbOpenTable, "Urlaub"), "Sommer,Ostern,Weihnachten,neu,Sommer,Ski,Neujahr,");

    // A table cursor open across the change keeps the columns it was opened
    // with and still moves; cursors opened after it see the new column.
    CDaoRecordset early(&m_db);
    early.Open(dbOpenTable, "Urlaub");
    const short columnsBefore = early.GetFieldCount();
    m_db.Execute("ALTER TABLE Urlaub ADD COLUMN Notiz TEXT(20)");
    m_db.Execute("UPDATE Urlaub SET Notiz = 'x'");
    CDaoRecordset table(&m_db);
    table.Open(dbOpenTable, "Urlaub");
    EXPECT_EQ(table.GetFieldValue("Notiz").AsText(), "x");
    EXPECT_EQ(table.GetFieldCount(), columnsBefore + 1);
    early.MoveNext();
    EXPECT_EQ(early.GetFieldValue("Grund").AsText(), "Ostern");
    EXPECT_EQ(early.GetFieldCount(), columnsBefore);
    EXPECT_THROW(early.GetFieldValue("Notiz"), CDaoException);
    CDaoRecordset all(&m_db);
    all.Open(dbOpenSnapshot, "SELECT * FROM Urlaub ORDER BY Von");
    EXPECT_EQ(all.GetFieldValue("Notiz").AsText(), "x");
}

// The same statement opened again shows its columns as they are now: after
// a change of the table through this connection and through another one,
// and a query's rows are written through the table of their key each time.
TEST_F(DaoRecordsetTest, TheSameStatementOpenedAgainShowsTheColumnsAsTheyAreNow)
{
    const std::string query = "SELECT * FROM Urlaub WHERE DienstnehmerNr = 2 ORDER BY Von";
    auto names = [&](int type, const std::string& source) {
        CDaoRecordset rs(&m_db);
        rs.Open(type, source);
        std::string out;
        for (short i = 0; i < rs.GetFieldCount(); ++i)
            out += CDaoRecordsetProbe::ColumnName(rs, i) + ",";
        return out;
    };
    const std::string before = "UrlaubNr,DienstnehmerNr,Von,Grund,";
    for (const char* reason : {"Fasching", "Pfingsten"}) {
        EXPECT_EQ(names(dbOpenSnapshot, query), before);
        EXPECT_EQ(names(dbOpenDynaset, "Urlaub"), before);
        CDaoRecordset rs(&m_db);
        rs.Open(dbOpenDynaset, query);
        rs.Edit();
        SetFieldValue(rs, "Grund", CDaoValue(reason));
        rs.Update();
        CDaoRecordset check(&m_db);
        check.Open(dbOpenSnapshot, "SELECT Grund FROM Urlaub WHERE UrlaubNr = 2");
        EXPECT_EQ(check.GetFieldValue("Grund").AsText(), reason);
    }

    m_db.Execute("ALTER TABLE Urlaub ADD COLUMN Notiz TEXT(20)");
    EXPECT_EQ(names(dbOpenSnapshot, query), before + "Notiz,");
    EXPECT_EQ(names(dbOpenDynaset, "Urlaub"), before + "Notiz,");

    // Another connection renames the column: the engine prepares the kept
    // statements again when they next run, which the next open shows.
    {
        CDaoDatabase other;
        other.Open(m_path);
        other.Execute("ALTER TABLE Urlaub RENAME COLUMN Notiz TO Bemerkung");
    }
    names(dbOpenSnapshot, query);
    names(dbOpenDynaset, "Urlaub");
    EXPECT_EQ(names(dbOpenSnapshot, query), before + "Bemerkung,");
    EXPECT_EQ(names(dbOpenDynaset, "Urlaub"), before + "Bemerkung,");
}

// A saved query is read as it stands now, opened by name and used inside
// another statement: after it was replaced, and after a rollback took the
// replacement back.
TEST_F(DaoRecordsetTest, SavedQueriesAreReadAsTheyStandNow)
{
    auto first = [&](const std::string& source) {
        CDaoRecordset rs(&m_db);
        rs.Open(dbOpenSnapshot, source);
        return rs.IsEOF() ? std::string("-") : rs.GetFieldValue("Grund").AsText();
    };
    const std::string inside = "SELECT Grund FROM QGrund ORDER BY Grund";
    m_db.CreateQueryDef("QGrund", "SELECT Grund FROM Urlaub WHERE Grund = 'Ski'");
    EXPECT_EQ(first("QGrund"), "Ski");
    EXPECT_EQ(first(inside), "Ski");

    m_db.DeleteQueryDef("QGrund");
    m_db.CreateQueryDef("QGrund", "SELECT Grund FROM Urlaub WHERE Grund = 'Ostern'");
    EXPECT_EQ(first("QGrund"), "Ostern");
    EXPECT_EQ(first(inside), "Ostern");

    CDaoWorkspace& ws = *m_db.m_pWorkspace;
    ws.BeginTrans();
    m_db.DeleteQueryDef("QGrund");
    m_db.CreateQueryDef("QGrund", "SELECT Grund FROM Urlaub WHERE Grund = 'Weihnachten'");
    EXPECT_EQ(first(inside), "Weihnachten");
    ws.Rollback();
    EXPECT_EQ(first("QGrund"), "Ostern");
    EXPECT_EQ(first(inside), "Ostern");
}

// Two walks in the same order at once each have a statement of their own,
// also when the first takes the one a closed walk left.
TEST_F(DaoRecordsetTest, TwoWalksInTheSameOrderKeepTheirOwnPlace)
{
    {
        CDaoRecordset done(&m_db);
        done.Open(dbOpenTable, "Urlaub");
        done.MoveFirst();
        done.MoveNext();
    }
    CDaoRecordset a(&m_db), b(&m_db);
    a.Open(dbOpenTable, "Urlaub");
    b.Open(dbOpenTable, "Urlaub");
    std::string out;
    for (; !a.IsEOF(); a.MoveNext()) {
        out += a.GetFieldValue("Grund").AsText() + "/";
        if (!b.IsEOF()) {
            out += b.GetFieldValue("Grund").AsText() + ",";
            b.MoveNext();
            if (!b.IsEOF())
                b.MoveNext();
        }
    }
    EXPECT_EQ(out, "Sommer/Sommer,Ostern/Weihnachten,Weihnachten/Sommer,neu/Sommer/Ski/");
}

// A SELECT with values tells whether it finds a row, and never runs
// another kind of statement.
TEST_F(DaoRecordsetTest, FindsRowTellsWhetherTheSelectHasARow)
{
    const std::string sql = "SELECT UrlaubNr FROM Urlaub WHERE DienstnehmerNr = Param0";
    EXPECT_TRUE(m_db.FindsRowWithParams(sql, {CDaoValue(1)}));
    EXPECT_FALSE(m_db.FindsRowWithParams(sql, {CDaoValue(99)}));
    EXPECT_FALSE(m_db.FindsRowWithParams(sql, {CDaoValue()}));
    // A row written just before is found.
    const std::string offen = "SELECT UrlaubNr FROM Urlaub WHERE Grund = 'offen'";
    EXPECT_FALSE(m_db.FindsRowWithParams(offen, {}));
    m_db.Execute("INSERT INTO Urlaub (DienstnehmerNr, Von, Grund) VALUES (NULL, '2024-05-01', 'offen')");
    EXPECT_TRUE(m_db.FindsRowWithParams(offen, {}));
    for (const char* write : {"UPDATE Urlaub SET Grund = 'x' WHERE DienstnehmerNr = Param0",
                              "DELETE FROM Urlaub WHERE DienstnehmerNr = Param0"}) {
        try {
            m_db.FindsRowWithParams(write, {CDaoValue(1)});
            ADD_FAILURE() << write;
        } catch (const CDaoException& e) {
            EXPECT_EQ(e.GetJetError(), 3129) << write;
        }
    }
    EXPECT_TRUE(m_db.FindsRowWithParams(sql, {CDaoValue(1)}));
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenSnapshot, "SELECT COUNT(*) AS n FROM Urlaub WHERE Grund = 'x'");
    EXPECT_EQ(rs.GetFieldValue("n").AsInt64(), 0);
}

// One statement for many rows of values: each row in its order, the rows
// affected added up; a row that fails stops the rest and leaves the rows
// before it written.
TEST_F(DaoRecordsetTest, ParametersRowsRunTheStatementOncePerRow)
{
    m_db.ExecuteWithParamsRows("INSERT INTO Urlaub (DienstnehmerNr, Von, Grund) VALUES (Param0, Param1, Param2)",
                               {{CDaoValue(3), CDaoValue("2024-01-02"), CDaoValue("a")},
                                {CDaoValue(), CDaoValue(), CDaoValue("b")},
                                {CDaoValue(3), CDaoValue("2024-01-04"), CDaoValue("c")}});
    EXPECT_EQ(m_db.GetRecordsAffected(), 3);
    m_db.ExecuteWithParamsRows("UPDATE Urlaub SET Grund = Grund & '+' WHERE DienstnehmerNr = Param0",
                               {{CDaoValue(1)}, {CDaoValue(3)}, {CDaoValue(99)}});
    EXPECT_EQ(m_db.GetRecordsAffected(), 5);
    try {
        m_db.ExecuteWithParamsRows("INSERT INTO Urlaub (UrlaubNr, Grund) VALUES (Param0, Param1)",
                                   {{CDaoValue(50), CDaoValue("d")},
                                    {CDaoValue(1), CDaoValue("doppelt")},
                                    {CDaoValue(51), CDaoValue("e")}});
        ADD_FAILURE() << "a key twice";
    } catch (const CDaoException&) {
    }
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenSnapshot, "SELECT UrlaubNr, DienstnehmerNr, Grund FROM Urlaub WHERE UrlaubNr > 6 ORDER BY UrlaubNr");
    std::string out;
    for (; !rs.IsEOF(); rs.MoveNext())
        out += rs.GetFieldValue("UrlaubNr").AsText() + ":" + rs.GetFieldValue("DienstnehmerNr").AsText() + ":" +
               rs.GetFieldValue("Grund").AsText() + ",";
    EXPECT_EQ(out, "7:3:a+,8::b,9:3:c+,50::d,");
}

// One text with Param0, Param1 runs for every set of values; many texts run
// once each push out the oldest kept statements, and nothing goes wrong.
TEST_F(DaoRecordsetTest, ParametersRunOneTextWithOtherValues)
{
    const std::string sql = "UPDATE Urlaub SET Grund = Param1 WHERE DienstnehmerNr = Param0";
    m_db.ExecuteWithParams(sql, {CDaoValue(1), CDaoValue("eins")});
    EXPECT_EQ(m_db.GetRecordsAffected(), 3);
    m_db.ExecuteWithParams(sql, {CDaoValue(2), CDaoValue("zwei")});
    EXPECT_EQ(m_db.GetRecordsAffected(), 2);
    m_db.ExecuteWithParams(sql, {CDaoValue(), CDaoValue("nie")});
    EXPECT_EQ(m_db.GetRecordsAffected(), 0);
    for (int i = 0; i < 600; ++i)
        m_db.Execute("UPDATE Urlaub SET Von = Von WHERE UrlaubNr = " + std::to_string(i));
    m_db.ExecuteWithParams(sql, {CDaoValue(2), CDaoValue("wieder")});
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenSnapshot, "SELECT Grund FROM Urlaub ORDER BY UrlaubNr");
    std::string out;
    for (; !rs.IsEOF(); rs.MoveNext())
        out += rs.GetFieldValue("Grund").AsText() + ",";
    EXPECT_EQ(out, "eins,wieder,eins,neu,wieder,eins,");
}

// The text run last with values stays prepared for the next run of the same
// text: a run that failed leaves it ready, and after its table was made
// anew with other columns, or the file was closed and opened again, it runs
// on the table as it is then.
TEST_F(DaoRecordsetTest, ATextRunAgainRunsOnTheTableAsItIsThen)
{
    const std::string sql = "INSERT INTO Notiz (Nr, Text) VALUES (Param0, Param1)";
    m_db.Execute("CREATE TABLE Notiz (Nr LONG PRIMARY KEY, Text TEXT(20))");
    m_db.ExecuteWithParams(sql, {CDaoValue(1), CDaoValue("eins")});
    EXPECT_THROW(m_db.ExecuteWithParams(sql, {CDaoValue(1), CDaoValue("doppelt")}), CDaoException);
    m_db.ExecuteWithParams(sql, {CDaoValue(2), CDaoValue("zwei")});
    EXPECT_EQ(m_db.GetRecordsAffected(), 1);
    m_db.Execute("DROP TABLE Notiz");
    m_db.Execute("CREATE TABLE Notiz (Art TEXT(5) DEFAULT 'neu', Text TEXT(20), Nr LONG PRIMARY KEY)");
    m_db.ExecuteWithParams(sql, {CDaoValue(3), CDaoValue("drei")});
    m_db.Close();
    m_db.Open(m_path);
    m_db.ExecuteWithParams(sql, {CDaoValue(4), CDaoValue("vier")});
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenSnapshot, "SELECT Nr, Text, Art FROM Notiz ORDER BY Nr");
    std::string out;
    for (; !rs.IsEOF(); rs.MoveNext())
        out += rs.GetFieldValue("Nr").AsText() + ":" + rs.GetFieldValue("Text").AsText() + ":" +
               rs.GetFieldValue("Art").AsText() + ",";
    EXPECT_EQ(out, "3:drei:neu,4:vier:neu,");
}

}  // namespace
