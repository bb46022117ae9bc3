// The field values through a recordset: each family's storage form, and the
// empty values as NULL in both directions.
#include "db/StoredSlot.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoFieldExchange.h"
#include "platform/dao/DaoRecordset.h"
#include "tests/support/TempFolder.h"
#include "values/Type.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

CDBFieldDesc Desc(const char* name, LONG code)
{
    return CDBFieldDesc{name, code, 1, 65535, 65535, 0, 0, nullptr};
}

struct Werte : public CDaoRecordset {
    using CDaoRecordset::CDaoRecordset;
    void DoFieldExchange(CDaoFieldExchange* pFX) override
    {
        for (CType* f : {static_cast<CType*>(&nr), static_cast<CType*>(&tage), static_cast<CType*>(&betrag),
                         static_cast<CType*>(&text), static_cast<CType*>(&datum), static_cast<CType*>(&zeit),
                         static_cast<CType*>(&aktiv)})
            f->DoFieldExchange(pFX);
    }
    CDBFieldDesc dNr = Desc("Nr", TYPE_LONG), dTage = Desc("Tage", TYPE_BYTE), dBetrag = Desc("Betrag", TYPE_MONEY),
                 dText = Desc("Text", TYPE_TEXT30), dDatum = Desc("Datum", TYPE_SDATE),
                 dZeit = Desc("Zeit", TYPE_SDATETIME), dAktiv = Desc("Aktiv", TYPE_BOOL);
    CLong nr{&dNr};
    CByte tage{&dTage};
    CMoney betrag{&dBetrag};
    CText30 text{&dText};
    CSDate datum{&dDatum};
    CSDateTime zeit{&dZeit};
    CBool aktiv{&dAktiv};
};

TEST(TypeExchange, ValuesTravelInTheirStorageFormAndEmptyIsNull)
{
    CTempFolder folder;
    CDaoDatabase db;
    db.Create(folder.File("t.zirbo"));
    db.Execute(
        "CREATE TABLE Werte (Nr LONG, Tage BYTE, Betrag MONEY, Text TEXT(30), Datum DATE, Zeit DATE, Aktiv BIT)");

    Werte rs(&db);
    rs.Open(dbOpenTable, "Werte");
    rs.AddNew();
    rs.nr.SetText("42");
    rs.tage.SetText("3");
    rs.betrag.SetText("1234,5");
    rs.text.SetValue("Österreichische Gesundheitskasse Wien");  // cut to 30 characters on the write
    rs.datum.SetText("5.3.2024");
    rs.zeit.SetValue(CDateTime(2024, 3, 5, 8, 15, 30));
    rs.aktiv.SetText("J");
    rs.Update();
    rs.AddNew();  // all empty
    rs.Update();

    CDaoRecordset raw(&db);
    raw.Open(dbOpenSnapshot, "SELECT * FROM Werte ORDER BY rowid");
    EXPECT_EQ(raw.GetFieldValue("Nr"), CDaoValue(42));
    // The raw integer, as the currency column holds it (its SQL literal is 12.3450).
    EXPECT_EQ(raw.GetFieldValue("Betrag"), CDaoValue(123450LL));
    EXPECT_EQ(raw.GetFieldValue("Text").AsText(), "Österreichische Gesundheitskas");
    EXPECT_EQ(raw.GetFieldValue("Datum").AsText(), "2024-03-05");
    EXPECT_EQ(raw.GetFieldValue("Zeit").AsText(), "2024-03-05 08:15:30");
    EXPECT_EQ(raw.GetFieldValue("Aktiv"), CDaoValue(-1));
    raw.MoveNext();
    for (const char* column : {"Nr", "Tage", "Betrag", "Text", "Datum", "Zeit"})
        EXPECT_TRUE(raw.GetFieldValue(column).IsNull()) << column;
    // A new row's Yes/No column left empty takes its default, as under Jet.
    EXPECT_EQ(raw.GetFieldValue("Aktiv"), CDaoValue(0));
    db.Execute("UPDATE Werte SET Aktiv = NULL WHERE Nr IS NULL");

    rs.MoveFirst();
    EXPECT_EQ(rs.betrag.GetDisplayText(), "1.234,50");
    EXPECT_EQ(rs.datum.GetValue(), CDateTime(2024, 3, 5));
    EXPECT_EQ(rs.zeit.GetValue(), CDateTime(2024, 3, 5, 8, 15, 30));
    EXPECT_EQ(rs.tage.GetValue(), 3);
    rs.MoveNext();
    EXPECT_TRUE(rs.nr.IsEmpty() && rs.tage.IsEmpty() && rs.betrag.IsEmpty() && rs.text.IsEmpty() &&
                rs.datum.IsEmpty() && rs.zeit.IsEmpty() && rs.aktiv.IsEmpty());

    // The SQL texts of the values find the stored values.
    rs.MoveFirst();
    CDaoRecordset lit(&db);
    lit.Open(dbOpenSnapshot, "SELECT count(*) AS n FROM Werte WHERE Betrag = " + rs.betrag.GetSqlText() +
                                 " AND Datum = " + rs.datum.GetSqlText() + " AND Zeit = " + rs.zeit.GetSqlText() +
                                 " AND Aktiv = TRUE AND Nr = " + rs.nr.GetSqlText());
    EXPECT_EQ(lit.GetFieldValue("n"), CDaoValue(1));

    // Any non-zero flag reads as true.
    db.Execute("UPDATE Werte SET Aktiv = 1 WHERE Nr = 42");
    rs.MoveFirst();
    EXPECT_EQ(rs.aktiv.GetValue(), 1);
}

struct Abfrage : public CDaoRecordset {
    using CDaoRecordset::CDaoRecordset;
    void DoFieldExchange(CDaoFieldExchange* pFX) override
    {
        monat.DoFieldExchange(pFX);
        mindest.DoFieldExchange(pFX);
        nr.DoFieldExchange(pFX);
    }
    CDBFieldDesc dMonat = Desc(nullptr, TYPE_SDATE), dMindest = Desc(nullptr, TYPE_LONG), dNr = Desc("Nr", TYPE_LONG);
    CSDate monat{&dMonat};
    CLong mindest{&dMindest};
    CLong nr{&dNr};
};

TEST(TypeExchange, WithoutAnExchangeATextIsCutAndWithoutALookupRecordTheDisplayTextShows)
{
    CDBFieldDesc dText = Desc("Text", TYPE_TEXT30), dBetrag = Desc("Betrag", TYPE_MONEY);
    CText30 text(&dText);
    text.SetValue("Österreichische Gesundheitskasse Wien");
    text.DoFieldExchange(nullptr);
    EXPECT_EQ(text.GetValue(), "Österreichische Gesundheitskas");

    CMoney betrag(&dBetrag);
    EXPECT_EQ(betrag.GetLookupText(FALSE, TRUE), "");
    betrag.SetText("12,5");
    EXPECT_EQ(betrag.GetLookupText(FALSE, TRUE), betrag.GetDisplayText());
}

TEST(TypeExchange, UnnamedFieldsAreTheQueryParametersInOrder)
{
    CTempFolder folder;
    CDaoDatabase db;
    db.Create(folder.File("p.zirbo"));
    db.Execute("CREATE TABLE Werte (Nr LONG, Datum DATE)");
    db.Execute("INSERT INTO Werte VALUES (1, #2024-03-01#)");
    db.Execute("INSERT INTO Werte VALUES (2, #2024-03-01#)");
    db.Execute("INSERT INTO Werte VALUES (3, #2024-04-01#)");
    db.CreateQueryDef("VWerte", "SELECT Nr FROM Werte WHERE Datum = Param0 AND Nr >= Param1");
    Abfrage rs(&db);
    rs.monat.SetValue(CDateTime(2024, 3, 1));
    rs.mindest.SetValue(2);
    rs.Open(dbOpenSnapshot, "VWerte");
    EXPECT_EQ(rs.GetRecordCount(), 1);
    EXPECT_EQ(rs.nr.GetValue(), 2);
    // An empty parameter is NULL and matches nothing.
    rs.mindest.SetEmpty();
    rs.Requery();
    EXPECT_TRUE(rs.IsEOF());
}

}  // namespace

// The text a date column is written as: a date alone, with its time, a time
// alone on the base day, and parts beyond their width written out whole.
TEST(TypeExchange, DatesAreWrittenAsTheirIsoText)
{
    const struct {
        CDateTime date;
        const char* text;
    } cases[] = {
        {CDateTime(2026, 1, 2), "2026-01-02"},
        {CDateTime(2026, 12, 31, 23, 59, 58), "2026-12-31 23:59:58"},
        {CDateTime(2026, 3, 4, 0, 0, 7), "2026-03-04 00:00:07"},
        {CDateTime(0, 0, 0, 8, 5, 9), "1899-12-30 08:05:09"},
        {CDateTime(7, 1, 1), "0007-01-01"},
        {CDateTime(12026, 1, 1), "12026-01-01"},
        {CDateTime(-5, 1, 1), "-005-01-01"},
        {CDateTime(2026, 100, 1), "2026-100-01"},
        {CDateTime(2026, 1, 1, 100, 0, 0), "2026-01-01 100:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateToIsoText(c.date), c.text) << c.text;
}

// A date column's text read back: a date alone, with its time, the base day
// with and without a time, and texts not in the canonical form read part by
// part as far as they go.
TEST(TypeExchange, DatesAreReadFromTheirIsoText)
{
    const struct {
        const char* text;
        CDateTime date;
    } cases[] = {
        {"2026-01-02", CDateTime(2026, 1, 2)},
        {"2026-12-31 23:59:58", CDateTime(2026, 12, 31, 23, 59, 58)},
        {"1899-12-30", CDateTime(0, 0, 0)},
        {"1899-12-30 08:05:09", CDateTime(0, 0, 0, 8, 5, 9)},
        {"0007-01-01", CDateTime(7, 1, 1)},
        {"2026-1-2", CDateTime(2026, 1, 2)},
        {"2026-1-02x", CDateTime(2026, 1, 2)},
        {"2026-01-0x", CDateTime(2026, 1, 0)},
        {"2026-01-02 7:05", CDateTime(2026, 1, 2, 7, 5, 0)},
        {"", CDateTime(0, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateFromIsoText(c.text), c.date) << c.text;
    // Read where it lies in a row, a text ends at its length, not where the
    // row's next value ends.
    const std::string_view row = "2026-01-02 07:05:092026-12-31";
    const struct {
        size_t at, length;
        CDateTime date;
    } parts[] = {
        {0, 13, CDateTime(2026, 1, 2, 7, 0, 0)},
        {0, 10, CDateTime(2026, 1, 2)},
        {0, 7, CDateTime(2026, 1, 0)},
        {19, 10, CDateTime(2026, 12, 31)},
    };
    for (const auto& part : parts)
        EXPECT_EQ(DateFromIsoText(row.substr(part.at, part.length)), part.date) << row.substr(part.at, part.length);
}

// A field loads a value read in place, from a query's packed row or where a
// table walk's statement holds it, as it loads the value made of it: every
// family from every kind of stored value, NULL over a text of the row
// before, and a long text after a short one and back.
TEST(TypeExchange, AFieldLoadsTheSameFromTheRowInPlaceAsFromItsValue)
{
    CTempFolder folder;
    CDaoDatabase db;
    db.Create(folder.File("t.zirbo"));
    db.Execute("CREATE TABLE Roh (Nr INTEGER PRIMARY KEY, W)");
    for (const char* value : {"42", "NULL", "-1", "0", "3.75", "'Text'", "'17'", "NULL", "''", "'2024-05-06'",
                              "'2024-05-06 07:08:09'", "123456789012", "'Österreich'", "NULL", "'1899-12-30'",
                              "'eine Bemerkung, länger als jede davor'", "'kurz'", "'2024-05'", "'20240506'"})
        db.Execute(std::string("INSERT INTO Roh (W) VALUES (") + value + ")");

    CDBFieldDesc dLong = Desc("W", TYPE_LONG), dByte = Desc("W", TYPE_BYTE), dMoney = Desc("W", TYPE_MONEY),
                 dText = Desc("W", TYPE_TEXT30), dDate = Desc("W", TYPE_SDATE), dTime = Desc("W", TYPE_SDATETIME),
                 dBool = Desc("W", TYPE_BOOL);
    CLong long1{&dLong}, long2{&dLong};
    CByte byte1{&dByte}, byte2{&dByte};
    CMoney money1{&dMoney}, money2{&dMoney};
    CText30 text1{&dText}, text2{&dText};
    CSDate date1{&dDate}, date2{&dDate};
    CSDateTime time1{&dTime}, time2{&dTime};
    CBool bool1{&dBool}, bool2{&dBool};
    const struct {
        CType& inPlace;
        CType& fromValue;
        const char* family;
    } fields[] = {
        {long1, long2, "Long"}, {byte1, byte2, "Byte"},          {money1, money2, "Money"}, {text1, text2, "Text"},
        {date1, date2, "Date"}, {time1, time2, "Date and time"}, {bool1, bool2, "Bool"},
    };
    CDaoRecordset query(&db), table(&db);
    query.Open(dbOpenSnapshot, "SELECT W FROM Roh ORDER BY Nr");
    table.Open(dbOpenTable, "Roh");
    for (CDaoRecordset* rows : {&query, &table}) {
        const char* source = rows == &query ? "query" : "table";
        const int column = rows->FindColumn("W");
        for (const auto& field : fields) {
            const CStoredSlot inPlace = DBDataStoredSlot(field.inPlace);
            const CStoredSlot fromValue = DBDataStoredSlot(field.fromValue);
            int row = 1;
            for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext(), ++row) {
                const CDaoCell* cells = rows->ColumnCells();
                ASSERT_NE(cells, nullptr) << source;
                DBDataLoadSlot(inPlace, cells[column]);
                DBDataLoadSlot(fromValue, rows->ColumnValue(column));
                EXPECT_EQ(DBDataGiveSlot(inPlace), DBDataGiveSlot(fromValue))
                    << source << ", " << field.family << ", row " << row;
                EXPECT_EQ(field.inPlace.IsEmpty(), field.fromValue.IsEmpty())
                    << source << ", " << field.family << ", row " << row;
            }
        }
    }
    // A row read into values is read so from then on.
    table.MoveFirst();
    table.ColumnValue(0);
    EXPECT_EQ(table.ColumnCells(), nullptr);
}
