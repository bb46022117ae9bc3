// The Jet SQL the program writes, turned into what the engine runs.
#include "platform/dao/JetSql.h"

#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoEngine.h"
#include "platform/dao/DaoDefs.h"
#include "platform/dao/DaoRecordset.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// Compares translated Jet SQL with the expected engine SQL, and runs statements on a database
// where the effect matters more than the text. The plain translations are rows of a table whose
// two sides go through Norm before they are compared; refusals are matched by Jet error number and
// by the start of the statement in the error text. The later tests create a database in a
// temporary folder, fill it through Execute or CreateQueryDef, and look at affected rows, field
// values, errors or the prepared text.
struct JetCase {
    const char* jet;
    const char* engine;
};

// A literal with a decimal point becomes a whole number of ten-thousandths: 12.3450 gives 123450,
// .5 gives 5000 and 12. gives 120000. One without a point stays as written, so 007 remains 007.
// The largest amount, 922337203685477.5807, lands exactly on the 64-bit maximum. A time without a
// day gets the day 1899-12-30. Text in quotes keeps its content even if it looks like a date; only
// after LIKE do * and ? become % and _.
const JetCase kCases[] = {
    // literals
    {"SELECT * FROM A WHERE Monat = #2024-03-05#", "SELECT * FROM A WHERE Monat = '2024-03-05'"},
    {"SELECT * FROM A WHERE Monat = #3/5/2024#", "SELECT * FROM A WHERE Monat = '2024-03-05'"},
    {"UPDATE A SET T = #2024-03-05 08:15:30#", "UPDATE A SET T = '2024-03-05 08:15:30'"},
    {"UPDATE A SET T = #14:30#", "UPDATE A SET T = '1899-12-30 14:30:00'"},
    {"UPDATE A SET Betrag = 12.3450 WHERE X = -0.0005", "UPDATE A SET Betrag = 123450 WHERE X = -5"},
    {"UPDATE A SET Betrag = 0.0000", "UPDATE A SET Betrag = 0"},
    {"UPDATE A SET Betrag = 922337203685477.5807, B = .5, C = 12.",
     "UPDATE A SET Betrag = 9223372036854775807, B = 5000, C = 120000"},
    {"UPDATE A SET Betrag = 9223372036854775807, N = 007", "UPDATE A SET Betrag = 9223372036854775807, N = 007"},
    {"SELECT T.5, [T].[5] FROM T", "SELECT T.5, [T].[5] FROM T"},
    {"UPDATE A SET T = #29.2.2024#", "UPDATE A SET T = '2024-02-29'"},
    {"SELECT * FROM A WHERE Schreibschutz = TRUE AND Markiert = false",
     "SELECT * FROM A WHERE Schreibschutz = -1 AND Markiert = 0"},
    // NOT gives Jet's -1 where it starts an operand, and stays in its infix forms.
    {"SELECT * FROM A WHERE NOT ausgereiht OR Param0 = TRUE", "SELECT * FROM A WHERE - NOT ausgereiht OR :Param0 = -1"},
    {"UPDATE A SET Aktiv = NOT Aktiv WHERE Nr NOT IN (1) AND X IS NOT NULL AND (NOT Y = 2)",
     "UPDATE A SET Aktiv = - NOT Aktiv WHERE Nr NOT IN (1) AND X IS NOT NULL AND (- NOT Y = 2)"},
    {"UPDATE Lohnart SET Nr = Nr & '1'", "UPDATE Lohnart SET Nr = Nr || '1'"},
    {"SELECT * FROM A WHERE Name = \"O'Brien\"", "SELECT * FROM A WHERE Name = 'O''Brien'"},
    {"SELECT * FROM A WHERE Name LIKE 'Mü*er?'", "SELECT * FROM A WHERE Name LIKE 'Mü%er_'"},
    {"SELECT * FROM A WHERE Ort = '#1/1/2020#'", "SELECT * FROM A WHERE Ort = '#1/1/2020#'"},
    // parameters and functions
    {"SELECT * FROM Abrechnung WHERE Monat = Param0 AND X = param12",
     "SELECT * FROM Abrechnung WHERE Monat = :Param0 AND X = :Param12"},
    {"SELECT LEFT(Nr, 3), RIGHT (Nr, 1) FROM A LEFT JOIN B ON A.x = B.x",
     "SELECT JETLEFT(Nr, 3), JETRIGHT (Nr, 1) FROM A LEFT JOIN B ON A.x = B.x"},
    {"DELETE FROM Schwerarbeit WHERE YEAR(TaetigkeitVon) = '2024' AND DienstnehmerNr = 7",
     "DELETE FROM Schwerarbeit WHERE YEAR(TaetigkeitVon) = 2024 AND DienstnehmerNr = 7"},
    {"SELECT * FROM A WHERE PLZ = '0123'", "SELECT * FROM A WHERE PLZ = '0123'"},
    {"SELECT TOP 1 Nr FROM A ORDER BY Nr DESC;", "SELECT Nr FROM A ORDER BY Nr DESC LIMIT 1"},
    {"SELECT DISTINCTROW Nr, Nr Mod 7 FROM A", "SELECT DISTINCT Nr, Nr % 7 FROM A"},
    // data definition
    {"ALTER TABLE Optionen ADD ExportBankRulebook90 BIT NOT NULL",
     "ALTER TABLE Optionen ADD COLUMN \"ExportBankRulebook90\" BIT INTEGER NOT NULL DEFAULT 0"},
    // Yes/No columns hold FALSE where an INSERT or an added column leaves them out.
    {"CREATE TABLE T(Aktiv YESNO, Gesperrt BIT NOT NULL, Alt BIT DEFAULT -1)",
     "CREATE TABLE T(\"Aktiv\" BIT INTEGER DEFAULT 0, \"Gesperrt\" BIT INTEGER NOT NULL DEFAULT 0, \"Alt\" BIT INTEGER "
     "DEFAULT -1)"},
    {"ALTER TABLE Firma ADD COLUMN UID TEXT(20)", "ALTER TABLE Firma ADD COLUMN \"UID\" TEXT(20) COLLATE DE"},
    {"ALTER TABLE EinAustritt ADD COLUMN WochGPraemProvNetto Money",
     "ALTER TABLE EinAustritt ADD COLUMN \"WochGPraemProvNetto\" MONEY INTEGER"},
    {"ALTER TABLE Betrieb ADD COLUMN BetriebsEinstellung DATE NULL",
     "ALTER TABLE Betrieb ADD COLUMN \"BetriebsEinstellung\" DATETIME TEXT NULL"},
    {"ALTER TABLE Dienstnehmer DROP COLUMN Religion", "ALTER TABLE Dienstnehmer DROP COLUMN Religion"},
    {"CREATE TABLE AbrechnungEx(AbrechnungNr LONG NOT NULL, BMGLLSt26_5b MONEY NULL, TageLSt26_9 INT NULL)",
     "CREATE TABLE AbrechnungEx(\"AbrechnungNr\" LONG INTEGER NOT NULL, \"BMGLLSt26_5b\" MONEY INTEGER NULL, \"TageLSt26_9\" LONG INTEGER NULL)"},
    {"CREATE TABLE T(PK COUNTER,DienstnehmerNr\tLONG, Jahr DATE, Name TEXT, Notiz MEMO)",
     "CREATE TABLE T(\"PK\" INTEGER PRIMARY KEY AUTOINCREMENT, \"DienstnehmerNr\" LONG INTEGER, \"Jahr\" DATETIME TEXT, \"Name\" "
     "TEXT(255) COLLATE DE, \"Notiz\" LONGTEXT COLLATE DE)"},
    // joined update
    {"UPDATE (AutoLohnart INNER JOIN Lohnart ON AutoLohnart.LohnartNr = Lohnart.LohnartNr) INNER JOIN Lohnart AS "
     "LohnartNeu ON LEFT(Lohnart.Nr, 3) = LohnartNeu.Nr SET AutoLohnart.LohnartNr = LohnartNeu.LohnartNr WHERE "
     "LohnartNeu.Schreibschutz AND Lohnart.Nr IN ('1301', '1311')",
     "UPDATE AutoLohnart SET LohnartNr = LohnartNeu.LohnartNr FROM Lohnart, Lohnart AS LohnartNeu WHERE "
     "( AutoLohnart.LohnartNr = Lohnart.LohnartNr) AND ( JETLEFT(Lohnart.Nr, 3) = LohnartNeu.Nr ) AND "
     "( LohnartNeu.Schreibschutz AND Lohnart.Nr IN ('1301', '1311'))"},
    {"UPDATE AutoLohnart INNER JOIN Dienstnehmer ON AutoLohnart.DienstnehmerNr = Dienstnehmer.DienstnehmerNr SET "
     "AutoLohnart.Betrag = Dienstnehmer.Monatsentgelt, Menge = 1 WHERE LohnartNr = 5",
     "UPDATE AutoLohnart SET Betrag = Dienstnehmer.Monatsentgelt, Menge = 1 FROM Dienstnehmer WHERE "
     "( AutoLohnart.DienstnehmerNr = Dienstnehmer.DienstnehmerNr ) AND ( LohnartNr = 5)"},
    // SELECT INTO and DELETE forms
    {"SELECT * INTO Kopie FROM Lohnart WHERE Vorzug", "CREATE TABLE Kopie AS SELECT * FROM Lohnart WHERE Vorzug"},
    {"DELETE * FROM Meldung WHERE MeldungNr = 3", "DELETE FROM Meldung WHERE MeldungNr = 3"},
};

// Blanks do not matter to the engine: compare with runs collapsed.
std::string Norm(const std::string& s)
{
    // Built in one pass: "( a  = 1 )" comes out as "(a = 1)". Quotes are not looked at, so a
    // differing number of blanks inside a text literal goes unnoticed in every comparison made
    // through here. Line breaks are kept as they are.
    std::string out;
    for (char c : s) {
        if (c == ' ' || c == '\t') {
            // A blank is kept only behind something other than a blank or an opening bracket,
            // which also drops blanks at the start.
            if (!out.empty() && out.back() != ' ' && out.back() != '(')
                out += ' ';
            continue;
        }
        // One pop_back is enough, since runs have already shrunk to a single blank when the
        // closing bracket arrives.
        if (c == ')' && !out.empty() && out.back() == ' ')
            out.pop_back();
        out += c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

TEST(JetSql, TranslatesTheJetForms)
{
    // EXPECT lets the remaining rows run after a mismatch, and the Jet text appended to the
    // message tells which row it was.
    for (const JetCase& c : kCases) {
        EXPECT_EQ(Norm(TranslateJetSql(c.jet)), Norm(c.engine)) << c.jet;
    }
}

TEST(JetSql, SelectIntoAnotherFileCarriesThePathOutsideTheSql)
{
    // The path contains a quote, a semicolon and a comment start, so pasted into the SQL it could
    // end the literal and begin a second statement. It has to come back as a value of its own,
    // with the doubled quote of the Jet text reduced to one.
    const CJetTranslation t =
        TranslateJetStatement("SELECT * INTO Lohnart IN 'C:\\x''; DROP TABLE y; --.mdb' FROM Lohnart");
    EXPECT_EQ(t.attachPath, "C:\\x'; DROP TABLE y; --.mdb");
    // The target is addressed through the schema name jetext, and nothing of the path appears in
    // the statement.
    EXPECT_EQ(Norm(t.sql), "CREATE TABLE jetext.Lohnart AS SELECT * FROM Lohnart");
    EXPECT_TRUE(t.createsTable);
}

TEST(JetSql, TextDriverStatementsAreRefused)
{
    // Written as try and catch because the error number is checked too; FAIL ends the test if no
    // exception comes.
    try {
        TranslateJetStatement("SELECT * INTO ImportTabelle FROM [a.txt] IN '' [TEXT;Database=/tmp/x]");
        FAIL() << "no error";
    } catch (const CDaoException& e) {
        EXPECT_EQ(e.GetJetError(), 3170);
    }
    // The opposite direction, writing to the text driver instead of reading from it. Here only the
    // exception type is checked.
    EXPECT_THROW(TranslateJetStatement("SELECT * INTO [a.txt] IN '' [TEXT;Database=/tmp] FROM Lohnart"), CDaoException);
}

// Statements the translation refuses: each is a Jet error of the 3000 range
// that shows where the statement starts; none may read past its end.
TEST(JetSql, MalformedStatementsAreSyntaxErrors)
{
    using namespace std::string_view_literals;
    // The error number follows the kind of statement or fault: 3293 for ALTER TABLE, 3141 for
    // SELECT INTO, 3292 for CREATE TABLE, 3075 inside expressions and 3142 for text after the
    // semicolon. The jet member is a string_view because the last row has a NUL in its middle; a
    // const char* would end there and the row would look like a valid UPDATE. Among the amounts,
    // 922337203685477.58075 is only half a ten-thousandth above the largest one that is accepted.
    const struct {
        std::string_view jet;
        long error;
    } cases[] = {
        {"ALTER TABLE T ADD", 3293},
        {"ALTER TABLE T ADD COLUMN", 3293},
        {"ALTER TABLE T ADD COLUMN   ", 3293},
        {"ALTER TABLE T DROP", 3293},
        {"ALTER TABLE", 3293},
        {"ALTER TABLE T ADD (X LONG)", 3293},
        {"SELECT * INTO", 3141},
        {"SELECT * INTO  ", 3141},
        {"SELECT * INTO FROM Lohnart", 3141},
        {"CREATE TABLE T(, X LONG)", 3292},
        {"CREATE TABLE T(X TEXT(99999999999999999999))", 3292},
        // numbers that are none, and currency beyond the 64-bit range
        {"UPDATE A SET X = 1..5", 3075},
        {"UPDATE A SET X = ..5", 3075},
        {"UPDATE A SET X = T..5", 3075},
        {"UPDATE A SET X = 1.2.3", 3075},
        {"UPDATE A SET X = 1.5E3", 3075},
        {"UPDATE A SET Betrag = 99999999999999999999.5", 3075},
        {"UPDATE A SET Betrag = 922337203685477.99999", 3075},
        {"UPDATE A SET Betrag = 922337203685477.58075", 3075},
        {"UPDATE A SET Betrag = 99999999999999999999", 3075},
        {"UPDATE A SET Betrag = 9223372036854775808", 3075},
        // dates that name no day, texts and names without their end
        {"SELECT * FROM A WHERE D = #2/30/2024#", 3075},
        {"SELECT * FROM A WHERE D = #99999999999-1-1#", 3075},
        {"SELECT * FROM A WHERE D = #24:00#", 3075},
        {"SELECT * FROM A WHERE D = ##", 3075},
        {"SELECT * FROM A WHERE Name = 'offen", 3075},
        {"SELECT * FROM [Lohnart", 3075},
        // one statement only, and no NUL that would end it early
        {"UPDATE A SET X = 1; DELETE FROM A", 3142},
        {"UPDATE A SET X = 1\0 WHERE Nr = 1"sv, 3075},
    };
    for (const auto& c : cases) {
        try {
            // Built from the view with its full length, so the embedded NUL reaches the
            // translation.
            TranslateJetStatement(std::string(c.jet));
            ADD_FAILURE() << "no error: " << c.jet;
        } catch (const CDaoException& e) {
            EXPECT_EQ(e.GetJetError(), c.error) << c.jet;
            // Thirteen characters cover "ALTER TABLE T" or "SELECT * INTO"; substr returns a
            // shorter statement such as "ALTER TABLE" whole.
            const std::string start = std::string(c.jet).substr(0, 13);
            EXPECT_NE(std::string(e.what()).find(start), std::string::npos) << e.what();
        }
    }
    // The counterpart of the 3142 row: semicolons and blanks with nothing behind them are
    // accepted, and LIMIT must be placed before them.
    EXPECT_EQ(Norm(TranslateJetSql("SELECT TOP 1 Nr FROM A;  ;")), "SELECT Nr FROM A LIMIT 1");
}

// "--" starts a comment in the engine's SQL and "/*" a comment that may run
// to the end: neither may come out of two Jet tokens that touch.
TEST(JetSql, NeverWritesTheStartOfAComment)
{
    const JetCase cases[] = {
        {"UPDATE A SET X = X--1", "UPDATE A SET X = X- -1"},
        {"UPDATE A SET Betrag = Betrag--12.3400", "UPDATE A SET Betrag = Betrag- -123400"},
        {"UPDATE A SET X = 0-TRUE WHERE Nr = 1", "UPDATE A SET X = 0- -1 WHERE Nr = 1"},
        {"UPDATE A SET X = 2/*3 WHERE Nr = 1", "UPDATE A SET X = 2/ *3 WHERE Nr = 1"},
        {"SELECT * FROM A WHERE Name = '--/*' AND [a--b] = 1", "SELECT * FROM A WHERE Name = '--/*' AND [a--b] = 1"},
    };
    // Compared without Norm, so the blanks must match exactly.
    for (const JetCase& c : cases)
        EXPECT_EQ(TranslateJetSql(c.jet), c.engine) << c.jet;

    // Run on a file: the WHERE clause stays part of the statement.
    CTempFolder folder;
    CDaoDatabase db;
    db.Create(folder.File("k.zirbo"));
    db.Execute("CREATE TABLE A (Nr LONG, X LONG, Betrag MONEY)");
    // Both rows start with the same values, so an UPDATE that loses its WHERE clause shows up as a
    // change in the wrong row.
    db.Execute("INSERT INTO A (Nr, X, Betrag) VALUES (1, 5, 0)");
    db.Execute("INSERT INTO A (Nr, X, Betrag) VALUES (2, 5, 0)");
    // Computes 0 - -1 = 1. Read as a comment, "--1 WHERE Nr = 1" would vanish and leave SET X = 0
    // for both rows.
    db.Execute("UPDATE A SET X = 0-TRUE WHERE Nr = 1");
    // A lost WHERE clause would give 2 here.
    EXPECT_EQ(db.GetRecordsAffected(), 1);
    // Computes 0 - -123400 = 123400 for the second row only.
    db.Execute("UPDATE A SET Betrag = Betrag--12.3400 WHERE Nr = 2");
    EXPECT_EQ(db.GetRecordsAffected(), 1);
    CDaoRecordset rs(&db);
    // The order by Nr matters: the checks below take the first row as Nr 1 and the next as Nr 2.
    rs.Open(dbOpenSnapshot, "SELECT Nr, X, Betrag FROM A ORDER BY Nr");
    EXPECT_EQ(rs.GetFieldValue("X").AsInt64(), 1);
    // Still 0, as the change of Betrag was meant for Nr 2.
    EXPECT_EQ(rs.GetFieldValue("Betrag").AsInt64(), 0);
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue("X").AsInt64(), 5);
    // The field returns the stored number of ten-thousandths, so 12.34 reads as 123400.
    EXPECT_EQ(rs.GetFieldValue("Betrag").AsInt64(), 123400);
}

// A saved query is translated whenever a statement names it: a damaged one
// in the file is an error of the statement, not a crash.
TEST(JetSql, ADamagedSavedQueryIsAnErrorOfTheStatementThatNamesIt)
{
    // Declared before the database and therefore destroyed after it, so the folder object outlives
    // the open file.
    CTempFolder folder;
    CDaoDatabase db;
    db.Create(folder.File("q.zirbo"));
    db.Execute("CREATE TABLE A (Nr LONG)");
    // Storing the damaged text must succeed: an exception here would fail the test, as the error
    // is expected only when a statement uses the query.
    db.CreateQueryDef("QKaputt", "SELECT * INTO");
    db.CreateQueryDef("QAuchKaputt", "ALTER TABLE T ADD COLUMN");
    // One statement names its query directly as the source, the other inside a subquery, so the
    // nested name has to be resolved as well.
    for (const char* sql : {"SELECT * FROM QKaputt", "SELECT * FROM A WHERE Nr IN (SELECT Nr FROM QAuchKaputt)"}) {
        // A new recordset for each statement, so that nothing of a failed Open carries over to the
        // next.
        CDaoRecordset rs(&db);
        try {
            rs.Open(dbOpenSnapshot, sql);
            ADD_FAILURE() << "no error: " << sql;
        } catch (const CDaoException& e) {
            // Only the range is fixed, from 3000 to 3999; the exact number is left open.
            EXPECT_GE(e.GetJetError(), 3000) << sql;
            EXPECT_LT(e.GetJetError(), 4000) << sql;
        }
    }
}

// A saved query that only selects rows of one table is read where a
// statement names it (NOT MATERIALIZED); one with a join, a group, a sum,
// distinct rows, TOP, a subquery or another saved query as its source keeps
// the engine's way.
TEST(JetSql, OnlyAPlainSelectionOfOneTableIsReadWhereItIsNamed)
{
    CTempFolder folder;
    CDaoDatabase db;
    db.Create(folder.File("w.zirbo"));
    db.Execute("CREATE TABLE A (Nr LONG, Monat DATETIME, Betrag MONEY)");
    db.Execute("CREATE TABLE B (Nr LONG)");
    // The plain member is the expected answer. QMonat shows that a condition, a parameter and
    // ORDER BY do not prevent it, QKlammer the same for brackets and an alias. QAufAbfrage would
    // be plain by its own form, but it reads from QMonat, which is a saved query and not a table.
    const struct {
        const char* name;
        const char* sql;
        bool plain;
    } kCases[] = {
        {"QMonat", "SELECT * FROM A WHERE Monat = Param0 ORDER BY Nr", true},
        {"QKlammer", "SELECT [A].Nr FROM [A] AS X", true},
        {"QJoin", "SELECT A.Nr FROM A INNER JOIN B ON A.Nr = B.Nr", false},
        {"QKomma", "SELECT A.Nr FROM A, B", false},
        {"QSumme", "SELECT Nr, SUM(Betrag) AS S FROM A GROUP BY Nr", false},
        {"QAnzahl", "SELECT COUNT(*) AS N FROM A", false},
        {"QDistinct", "SELECT DISTINCT Nr FROM A", false},
        {"QTop", "SELECT TOP 1 Nr FROM A", false},
        {"QUnter", "SELECT Nr FROM A WHERE Nr IN (SELECT Nr FROM B)", false},
        {"QUnion", "SELECT Nr FROM A UNION SELECT Nr FROM B", false},
        {"QAufAbfrage", "SELECT * FROM QMonat WHERE Nr > 1", false},
    };
    // All queries are stored before the first one is prepared, so the statements below see the
    // complete set.
    for (const auto& c : kCases)
        db.CreateQueryDef(c.name, c.sql);
    for (const auto& c : kCases) {
        // PrepareJet returns the SQL text, so nothing has to be run and Param0 needs no value.
        const std::string statement = db.Engine().PrepareJet(std::string("SELECT * FROM ") + c.name);
        // The search includes the query's own name, for instance "QMonat" AS NOT MATERIALIZED (,
        // so that the marking of another query in the same statement does not count for this one.
        const std::string head = std::string("\"") + c.name + "\" AS NOT MATERIALIZED (";
        // Checks both directions: the marking must be there for plain queries and must be absent
        // for the others.
        EXPECT_EQ(statement.find(head) != std::string::npos, c.plain) << statement;
    }
}

}  // namespace
