/*
 * Makes employer databases of an earlier schema version by copying the current fixture and running
 * inverse SQL on it from the newest step down, and lets a test play the document over such a file.
 * MakeOldDatabase does its work on a closed file and leaves it closed, so that
 * CTestDocumentFile::OpenDatabase can then open it and run the version check. The other helpers
 * describe a schema in a comparable order, fill a table with rows and read back bytes or the
 * stored version. Wherever a file is opened or compacted here, kFixturePassword is the password.
 */
#include "tests/document/OldDatabase.h"

#include "document/SchemaUpgrade.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/dao/DaoTableDef.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

// What undoes the step to each version (the SQL's data changes of the
// wage-type columns are not undone: the refresh at the current version
// resets them).
struct InverseStep {
    // The version the undone step led to; the statements run when the wanted version is lower than
    // this.
    DWORD nVersion;
    std::vector<const char*> statements;
};

// Newest step first, because MakeOldDatabase runs the entries in array order. On the way to 195,
// for example, the columns of AbrechnungEx must be dropped before the entry for 196 drops the
// table itself; the other way round the ALTER TABLE statements would find no table. A version
// without an entry, such as 213 or 211, is passed over.
const InverseStep kInverseSteps[] = {
    {214,
     {"ALTER TABLE AbrechnungEx DROP COLUMN BMGLLStFreiZukunftssicherung",
      "DELETE FROM Lohnart WHERE Nr IN ('133', '134', '136')"}},
    {212,
     {"ALTER TABLE AbrechnungEx DROP COLUMN BMGLLSt3_1_13b", "ALTER TABLE AbrechnungEx DROP COLUMN BMGLLSt3_1_15b",
      "ALTER TABLE AbrechnungEx DROP COLUMN BMGLLSt3_1_15c", "ALTER TABLE AbrechnungEx DROP COLUMN BMGLLSt3_1_16d",
      "ALTER TABLE AbrechnungEx DROP COLUMN BMGLLSt3_1_17b",
      "ALTER TABLE AbrechnungEx DROP COLUMN BMGLLSt3_1_21Unter20", "ALTER TABLE AbrechnungEx DROP COLUMN BMGLLSt4_1_2",
      "ALTER TABLE AbrechnungEx DROP COLUMN BMGLLSt4_1_3", "ALTER TABLE AbrechnungEx DROP COLUMN BMGLLSt15_2_1",
      "ALTER TABLE AbrechnungEx DROP COLUMN BMGLLSt15_2_2_00", "ALTER TABLE AbrechnungEx DROP COLUMN BMGLLSt15_2_2_15",
      "ALTER TABLE AbrechnungEx DROP COLUMN BMGLLSt15_2_2_20",
      "ALTER TABLE AbrechnungEx DROP COLUMN BMGLLSt15_2_2_Schn", "ALTER TABLE AbrechnungEx DROP COLUMN BMGLLSt15",
      "ALTER TABLE Familienbonus DROP COLUMN ZuschussKB", "ALTER TABLE FamilienbonusJahrTmp DROP COLUMN ZuschussKB",
      "ALTER TABLE FamilienbonusJahrTmp DROP COLUMN ZuschussKBAnzahl", "DELETE FROM Lohnart WHERE Nr = '580'"}},
    {210, {"ALTER TABLE AbrechnungEx DROP COLUMN BMGLLSt3_1_35", "DELETE FROM Lohnart WHERE Nr = '695'"}},
    {209,
     {"ALTER TABLE AbrechnungEx DROP COLUMN SVLfdSZLSt124bZ408", "DELETE FROM Lohnart WHERE Nr IN ('693', '694')"}},
    {208, {"ALTER TABLE Optionen DROP COLUMN ExportBankRulebook90"}},
    {207,
     {"ALTER TABLE EinAustritt DROP COLUMN AEKrankGAktiviert", "ALTER TABLE EinAustritt DROP COLUMN AEWochGAktiviert"}},
    {206,
     {"ALTER TABLE EinAustritt DROP COLUMN WochGPraemProvSZBer",
      "ALTER TABLE EinAustritt DROP COLUMN WochGPraemProvNetto",
      "ALTER TABLE EinAustritt DROP COLUMN WochGPraemProvEnth",
      "ALTER TABLE EinAustritt DROP COLUMN KrankGAusspracheLoesung",
      "ALTER TABLE Dienstnehmer DROP COLUMN PVEntfallDNA", "ALTER TABLE InfoAbrechnung DROP COLUMN PVEntfallDNA"}},
    {205,
     {"ALTER TABLE Firma DROP COLUMN UID", "ALTER TABLE Firma DROP COLUMN FirmenbuchNr",
      "ALTER TABLE Betrieb DROP COLUMN BetriebsEinstellung"}},
    {204, {"DELETE FROM Lohnart WHERE Nr = '692'"}},
    {203,
     {"ALTER TABLE Dienstnehmer ADD COLUMN Familienstand BYTE", "ALTER TABLE Dienstnehmer ADD COLUMN Religion BYTE"}},
    {202,
     {"ALTER TABLE Optionen DROP COLUMN UrlaubKSNichtVerw", "ALTER TABLE Optionen DROP COLUMN KeineIBANPruefungWarn",
      "ALTER TABLE Optionen DROP COLUMN KeineAutoLohnartenWarn", "ALTER TABLE Firma DROP COLUMN DBVerringert2023_2024",
      "ALTER TABLE Firma DROP COLUMN DBVerringert2023_2024_Bestaetigt",
      "ALTER TABLE AbrechnungEx DROP COLUMN BMGLLSt124bZ408", "DELETE FROM Lohnart WHERE Nr = '691'"}},
    {201, {"DELETE FROM Lohnart WHERE Nr = '690'"}},
    {200,
     {"ALTER TABLE EinAustritt DROP COLUMN KrankGSZWeiterUmfang",
      "ALTER TABLE EinAustritt DROP COLUMN KrankGSachbezuegeWeiterUmfang",
      "ALTER TABLE EinAustritt DROP COLUMN WochGSachbezuegeWeiterUmfang",
      "ALTER TABLE EinAustritt DROP COLUMN WochGSZWeiterUmfang", "ALTER TABLE EinAustritt DROP COLUMN KrankGZeitlohn",
      "ALTER TABLE Dienstnehmer ADD COLUMN Turnus BIT", "ALTER TABLE Dienstnehmer ADD COLUMN AKUAngSalzburg BIT",
      "ALTER TABLE InfoAbrechnung ADD COLUMN Turnus BIT"}},
    {197,
     {"ALTER TABLE AbrechnungEx DROP COLUMN TageLSt26_9_OhnePauschale",
      "DELETE FROM Lohnart WHERE Nr IN ('595', '596')"}},
    {196, {"DROP TABLE AbrechnungEx"}},
};

// Throws instead of using a gtest assertion, so a failed statement also leaves the calling helper
// at once and no later step runs on a half-changed file.
void Require(BOOL bOk, const std::string& what)
{
    if (!bOk)
        throw std::runtime_error("the older database cannot be made: " + what);
}

}  // namespace

std::string CTestDocumentFile::GetDatabasePassword() const
{
    return kFixturePassword;
}

// Counts only the closing of a database that was open. The failure path of OpenDatabase closes
// m_db directly and so does not add to m_nClosed.
void CTestDocumentFile::CloseDatabase()
{
    if (m_db.IsOpen())
        ++m_nClosed;
    m_db.Close();
}

BOOL CTestDocumentFile::OpenDatabase(BOOL exclusive, long userNr, const char* user, const char* password,
                                     BOOL noQuestion)
{
    // Counts attempts, including those that fail below.
    ++m_nOpened;
    CloseDatabase();
    if (!m_db.OpenDatabase(m_path, kFixturePassword, exclusive))
        return FALSE;
    // The login is asked only after the version check has succeeded, and without m_login anyone
    // gets in. A refusal by either closes the file again, so FALSE means that no database is open.
    if (!CheckDatabaseVersion(*this, FALSE, noQuestion) || (m_login && !m_login(userNr, user, password))) {
        m_db.Close();
        return FALSE;
    }
    return TRUE;
}

void MakeOldDatabase(const std::string& path, DWORD nVersion)
{
    CopyNewEmployerDatabase(path);
    CDBDatabase db;
    Require(db.OpenDatabase(path, kFixturePassword, TRUE), "open");
    // Comes before the steps so that no index, relation or saved query still refers to a column or
    // table they remove. The transaction spans everything up to CommitTrans.
    Require(db.BeginTrans() && db.DropIndexes(), "drop the extras");
    for (const InverseStep& step : kInverseSteps) {
        // The step to the wanted version itself stays. For 210 the entries 214 and 212 are undone
        // and 210 and below are kept; for 215 no step is undone, but the indexes are still
        // dropped.
        if (step.nVersion <= nVersion)
            continue;
        for (const char* sql : step.statements)
            Require(db.ExecuteSQL(sql), sql);
    }
    Require(db.ExecuteSQL("UPDATE Version SET Version = " + std::to_string(nVersion)), "version");
    Require(db.CommitTrans(), "commit");
    // Compact works on the path, so the exclusive connection has to be gone first.
    db.Close();
    Require(CDBDatabase::Compact(path, kFixturePassword), "compact");
}

std::string DescribeSchemaSorted(CDaoDatabase& db)
{
    // Tables in name order, the lines of each table sorted; relations and
    // queries are sorted already.
    std::istringstream in(DescribeSchema(db));
    // The map yields the tables in the order of their header lines, whatever order DescribeSchema
    // lists them in.
    std::map<std::string, std::vector<std::string>> tables;
    std::vector<std::string> rest;
    std::string line;
    std::string table;
    while (std::getline(in, line)) {
        if (line.rfind("T ", 0) == 0) {
            table = line;
            // Creates the entry even when no indented line follows, so a table without details
            // still shows up in the result.
            tables[table];
        } else if (line.rfind("  ", 0) == 0) {
            // An indented line belongs to the last header read.
            tables[table].push_back(line);
        } else {
            rest.push_back(line);
        }
    }
    std::string out;
    for (auto& [name, lines] : tables) {
        std::sort(lines.begin(), lines.end());
        out += name + "\n";
        for (const std::string& l : lines)
            out += l + "\n";
    }
    for (const std::string& l : rest)
        out += l + "\n";
    return out;
}

// Walks the fields of the table, not the given values, so a name in values that matches no field
// is silently ignored. The values go into the SQL as they are; a text must bring its own quotes,
// as in 'Anna'. A failed insert ends only this function, not the calling test.
void InsertRow(CDBDatabase& db, const std::string& table, const std::map<std::string, std::string>& values)
{
    CDaoTableDef def(&db);
    def.Open(table);
    std::string columns, literals;
    for (short i = 0; i < def.GetFieldCount(); ++i) {
        CDaoFieldInfo field;
        def.GetFieldInfo(i, field);
        // A given value wins; an optional or auto-increment field without one is left out of the
        // statement.
        std::string literal;
        if (const auto it = values.find(field.m_strName); it != values.end())
            literal = it->second;
        else if (!field.m_bRequired || (field.m_lAttributes & dbAutoIncrField))
            continue;
        else
            literal = field.m_nType == dbText || field.m_nType == dbMemo ? "''"
                      : field.m_nType == dbDate                          ? "#1/1/2019#"
                                                                         : "0";
        columns += (columns.empty() ? "" : ", ") + field.m_strName;
        literals += (literals.empty() ? "" : ", ") + literal;
    }
    const std::string sql = "INSERT INTO " + table + " (" + columns + ") VALUES (" + literals + ")";
    ASSERT_TRUE(db.ExecuteSQL(sql)) << sql;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Also gives -1 when the file cannot be opened with the fixture password.
long ReadVersion(const std::string& path)
{
    CDBDatabase db;
    if (!db.OpenDatabase(path, kFixturePassword, FALSE))
        return -1;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, "SELECT Version FROM Version");
    const long version = rs.IsEOF() ? -1 : static_cast<long>(rs.GetFieldValue("Version").AsInt64());
    rs.Close();
    db.Close();
    return version;
}
