/*
 * Surrounds each document test with the headless host, a database object and a check that no
 * records stay alive, and turns wage types into comparable text. A test first copies a fixture
 * file, then calls Open, after which Exec and Count work on that one database. The text of a
 * default wage type and that of a stored row list the same columns in the same order, so the two
 * can be compared as plain strings.
 */
#include "tests/document/DocumentTestDb.h"

#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "platform/dao/DaoRecordset.h"

#include <map>
#include <sstream>

namespace {

// Stands for the base wage type's number until every row's number is known.
constexpr char kBasePlaceholder = '\x01';

// The fold writes the values from left to right, each followed by a bar, the last one too: "100"
// and 1 give "100|1|". An empty value keeps its bar, so later columns do not shift.
template <class... Values>
std::string Joined(const Values&... values)
{
    std::ostringstream out;
    ((out << values << '|'), ...);
    return out.str();
}

}  // namespace

void DocumentDbTest::SetUp()
{
    SetHost(&m_host);
    ASSERT_EQ(0, GetDBDataList().GetCount()) << "records of an earlier test are still alive";
}

// Leftover records are first reported, then deleted while the database and the host they may use
// still exist.
void DocumentDbTest::TearDown()
{
    EXPECT_EQ(0, GetDBDataList().GetCount()) << "the test left live records behind";
    // Ends only because a deleted record takes itself off the list; otherwise GetHead would return
    // the same one again.
    while (CDBData* p = GetDBDataList().GetHead())
        delete p;
    m_db.Close();
    SetHost(nullptr);
}

void DocumentDbTest::Open(const std::string& path)
{
    ASSERT_TRUE(m_db.OpenDatabase(path, kFixturePassword, FALSE));
}

void DocumentDbTest::Exec(const std::string& sql)
{
    ASSERT_TRUE(m_db.ExecuteSQL(sql)) << sql << Messages();
}

long DocumentDbTest::Count(const std::string& fromWhere)
{
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenSnapshot, "SELECT count(*) AS n " + fromWhere);
    return static_cast<long>(rs.GetFieldValue("n").AsInt64());
}

std::string DocumentDbTest::Messages() const
{
    std::string text;
    for (const MessageRecord& m : m_host.Messages())
        text += "\n" + m.text;
    return text;
}

// The byte columns are cast to int, as a stream would print them as characters. The last two
// values are fixed texts that a stored row matches only when it is protected and its "Steuer" is
// 0.
std::string DefaultWageTypeText(const DEFAULTLOHNART& r)
{
    const DEFAULTLOHNART* pBase = FindDefaultLohnart(r.nGrundlohnart);
    return Joined(r.pszNr, r.pszBezeichnung, r.bAbzug, int(r.nSV), int(r.nMV), int(r.nLSt), r.bZeitraumMonat,
                  pBase ? pBase->pszNr : "-", r.bBrutto, r.bDB, r.bDZ, r.bKommSt, r.bJ6, r.bSchnitt, r.bGWB, r.bBRU,
                  r.bAKU, r.bUSt, r.bUEL, r.bUELFM, r.bSachbezug, r.bCOV19KeineBasis, int(r.nSZAliquot),
                  int(r.nEingabe), int(r.nAngestellter), int(r.nStandard), r.nStandardFix, r.nStandardSatz, r.bVorzug,
                  r.bautoaliquot, r.bCOV19InnerhalbBruttoGarantie, int(r.nPfaendung), r.nAbrechnungprioritaet,
                  "Schreibschutz", "Steuer 0");
}

// Works in two passes, because a row may be read before its base wage type: the first collects
// texts and numbers by key, the second puts in the base numbers.
std::vector<std::string> LohnartRowTexts(CDBDatabase& db)
{
    CDBData row(DBID_LOHNART, &db);
    std::map<LONG, std::string> numbers;
    std::vector<std::pair<LONG, std::string>> rows;
    // Ends at the last row and also at a failed move; an empty table gives an empty list.
    for (BOOL ok = row.MoveFirst(); ok && !row.IsEOF(); ok = row.MoveNext()) {
        auto b = [&](const char* name) { return CTypePtr<CBool>(&row, name).GetValue() ? 1 : 0; };
        auto n = [&](const char* name) { return int(CTypePtr<CByte>(&row, name).GetValue()); };
        // An empty amount is written as EMPTY_MONEY below, so that it stays distinct from a stored
        // 0.
        CTypePtr<CMoney> fix(&row, "StandardFix");
        const std::string nr = CTypePtr<CBaseText>(&row, "Nr").GetValue();
        numbers[CTypePtr<CKey>(&row, "LohnartNr").GetValue()] = nr;
        rows.emplace_back(CTypePtr<CKey>(&row, "Grundlohnart").GetValue(),
                          Joined(nr, CTypePtr<CBaseText>(&row, "Bezeichnung").GetValue(), b("Abzug"), n("SV"), n("MV"),
                                 n("LSt"), b("ZeitraumMonat"), kBasePlaceholder, b("Brutto"), b("DB"), b("DZ"),
                                 b("KommSt"), b("J6"), b("Schnitt"), b("GWB"), b("BRU"), b("AKU"), b("USt"), b("UEL"),
                                 b("UELFM"), b("Sachbezug"), b("COV19KeineBasis"), n("SZAliquot"), n("Eingabe"),
                                 n("Angestellter"), n("Standard"), fix.IsEmpty() ? EMPTY_MONEY : fix.GetValue(),
                                 CTypePtr<CLong>(&row, "StandardSatz").GetValue(), b("Vorzug"), b("autoaliquot"),
                                 b("COV19InnerhalbBruttoGarantie"), n("Pfaendung"),
                                 CTypePtr<CLong>(&row, "Abrechnungprioritaet").GetValue(),
                                 b("Schreibschutz") ? "Schreibschutz" : "-", "Steuer " + std::to_string(n("Steuer"))));
    }
    std::vector<std::string> texts;
    for (auto& [base, text] : rows) {
        // A base key that no row has becomes "-", the same sign DefaultWageTypeText uses for a
        // missing base.
        const auto found = numbers.find(base);
        text.replace(text.find(kBasePlaceholder), 1, found == numbers.end() ? "-" : found->second);
        texts.push_back(text);
    }
    return texts;
}
