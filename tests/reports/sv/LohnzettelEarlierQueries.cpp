// The earlier forms of the reworked wage-slip queries and their comparison.
#include "tests/reports/sv/LohnzettelEarlierQueries.h"

#include "db/DBDatabase.h"
#include "platform/dao/DaoEngine.h"

#include <algorithm>
#include <vector>

namespace {

// Checks rewritten saved queries against their earlier SQL by running both on the same database
// and comparing the rows as text. Each entry pairs the name of a saved query with its earlier
// text; the comparison stores that text under a second name, reads both queries with the same two
// parameters and turns each result into sorted lines. Equal lists add nothing to the report, and
// unequal ones add the query's name and the rows found on one side alone. Both reads rely on the
// work table LohnzettelGruppenTmp as the last run left it, so a run has to come first.
struct CEarlierForm {
    const char* pszName;
    // Other saved queries are named here without the suffix: the earlier
    // VLohnzettelFA3Gruppendetails joins the present VLohnzettelFA4AbrechnungMitGruppen. Each
    // comparison therefore exchanges the text of one query alone.
    const char* pszSql;
};

// clang-format off
const CEarlierForm kEarlierForms[] = {
    {"VLohnzettelSelectHilfe1",
     "SELECT G.FirstEinAustrittNr AS ListeNr, D.DienstnehmerNr AS DienstnehmerNr, D.Nr AS Nr, D.Nachname AS Nachna"
     "me, D.Vorname AS Vorname, MM.Von AS MeldungVon, MM.MaxBis AS MaxBis, MM.L16FAExportAm AS L16ExportFA, MM.L16"
     "SVExportAm AS L16ExportSV, IIF(MM.Von IS NULL, MIN(E.Eintritt), MM.Von) AS Eintritt, IIF(MM.Von IS NULL, MAX"
     "(IIF(YEAR(E.Entgeltanspruch) = YEAR(Param0) AND YEAR(G.LastAustritt) = YEAR(Param0), IIF(E.Entgeltanspruch >"
     " G.LastAustritt, E.Entgeltanspruch, G.LastAustritt), IIF(YEAR(E.Entgeltanspruch) = YEAR(Param0), E.Entgeltan"
     "spruch, IIF(YEAR(G.LastAustritt) = YEAR(Param0), G.LastAustritt, DATESERIAL(2100, 12, 31))))), MM.MaxBis) AS"
     " Austritt, IIF(MM.Von IS NULL AND SUM(IIF(G.LastAustritt IS NULL, 1, 0)) > 0, 1, 0) AS AustrittNull FROM ((("
     "Abrechnung AS A INNER JOIN LohnzettelGruppenTmp AS G ON A.AbrechnungNr = G.AbrechnungNr) INNER JOIN Dienstne"
     "hmer AS D ON G.DienstnehmerNr = D.DienstnehmerNr) INNER JOIN EinAustritt AS E ON G.EinAustrittNr = E.EinAust"
     "rittNr) LEFT JOIN VMeldungMaxBis AS MM ON G.MeldungNr = MM.MeldungNr WHERE A.Monat >= DATESERIAL(YEAR(Param0"
     "), 1, 1) AND A.Monat <= DATESERIAL(YEAR(Param0), 12, 31) AND A.AufgerolltMonat IS NULL AND (A.LStTyp IS NOT "
     "NULL OR A.KassaDGKontoNr IS NOT NULL) GROUP BY G.FirstEinAustrittNr, D.DienstnehmerNr, D.Nr, D.Nachname, D.V"
     "orname, MM.Von, MM.MaxBis, MM.L16FAExportAm, MM.L16SVExportAm HAVING NZ(SUM(A.BruttoGesamt), 0) > 0 OR YEAR("
     "Param0) < 2019"},
    {"VLohnzettelFA21Summen",
     "SELECT S.*, W.AnzahlMonateWerkverkehr AS AnzahlMonateWerkverkehr, K.AnzahlMonateFirmenKFZ AS AnzahlMonateFir"
     "menKFZ FROM (VLohnzettelFA21SummenHlp AS S LEFT JOIN VLohnzettelFA21CountWerkverkehr AS W ON S.FirstEinAustr"
     "ittNr = W.FirstEinAustrittNr AND S.DienstnehmerNr = W.DienstnehmerNr) LEFT JOIN VLohnzettelFA21CountFirmenKF"
     "Z AS K ON S.FirstEinAustrittNr = K.FirstEinAustrittNr AND S.DienstnehmerNr = K.DienstnehmerNr"},
    {"VLohnzettelFA3Gruppendetails",
     "SELECT G.DienstnehmerNr AS DienstnehmerNr, G.FirstEinAustrittNr AS FirstEinAustrittNr, L.GatteNr AS GatteNr,"
     " L.Absetzbetrag AS Absetzbetrag, L.Teilzeit AS Teilzeit, L.Angestellter AS Angestellter, L.Lehrling AS Lehrl"
     "ing, L.LStTyp AS LStTyp, L.ZeitraumMonat AS ZeitraumMonat, L.BetriebNr AS BetriebNr, SUM(IIF(A.AbrechnungNr "
     "= F4.MaxAbrechnungNr, NZ(A.BGLSVSZ, 0) - IIF(YEAR(E.Eintritt) = YEAR(Param0), NZ(A.VDBruttoSVSZ, 0), 0), 0))"
     " AS BGLSVSZ FROM (((Abrechnung AS A INNER JOIN LohnzettelGruppenTmp AS G ON A.AbrechnungNr = G.AbrechnungNr)"
     " INNER JOIN VLohnzettelFA4AbrechnungMitGruppen AS F4 ON A.EinAustrittNr = F4.EinAustrittNr) INNER JOIN EinAu"
     "stritt AS E ON A.EinAustrittNr = E.EinAustrittNr) LEFT JOIN Abrechnung AS L ON L.AbrechnungNr = G.MaxAbrechn"
     "ungNr WHERE A.Monat >= DATESERIAL(YEAR(Param0), 1, 1) AND A.Monat <= DATESERIAL(YEAR(Param0), 12, 31) AND A."
     "AufgerolltMonat IS NULL GROUP BY G.DienstnehmerNr, G.FirstEinAustrittNr, L.GatteNr, L.Absetzbetrag, L.Teilze"
     "it, L.Angestellter, L.Lehrling, L.LStTyp, L.ZeitraumMonat, L.BetriebNr HAVING Param1 = 0 OR Param1 = G.First"
     "EinAustrittNr"},
    {"VLohnzettelFA4AbrechnungMitGruppen",
     "SELECT A.EinAustrittNr AS EinAustrittNr, MAX(A.AbrechnungNr) AS MaxAbrechnungNr FROM (Abrechnung AS A INNER "
     "JOIN LohnzettelGruppenTmp AS G ON A.AbrechnungNr = G.AbrechnungNr) INNER JOIN VLohnzettelFA5GruppenMaxMonat "
     "AS M ON A.EinAustrittNr = M.EinAustrittNr AND A.Monat = M.MaxMonat WHERE A.Monat >= DATESERIAL(YEAR(Param0),"
     " 1, 1) AND A.Monat <= DATESERIAL(YEAR(Param0), 12, 31) AND A.AufgerolltMonat IS NULL AND (A.LStTyp IS NOT NU"
     "LL) GROUP BY A.EinAustrittNr"},
    {"VLohnzettelFA5GruppenMaxMonat",
     "SELECT A.EinAustrittNr AS EinAustrittNr, MAX(A.Monat) AS MaxMonat FROM Abrechnung AS A INNER JOIN Lohnzettel"
     "GruppenTmp AS G ON A.AbrechnungNr = G.AbrechnungNr WHERE A.Monat >= DATESERIAL(YEAR(Param0), 1, 1) AND A.Mon"
     "at <= DATESERIAL(YEAR(Param0), 12, 31) AND A.AufgerolltMonat IS NULL AND (A.LStTyp IS NOT NULL) GROUP BY A.E"
     "inAustrittNr"},
};
// clang-format on

// The rows of a saved query, sorted, one line each; every value with its
// kind, so that an empty value, 0 and "0" stay apart.
std::vector<std::string> Rows(CDBDatabase& db, const std::string& query, const std::string& period, long slip)
{
    std::vector<std::string> rows;
    CDaoEngine& engine = db.Engine();
    CDaoStatement stmt = engine.Prepare(engine.PrepareJet("SELECT * FROM " + query));
    // The order is Param0, then Param1. The earlier forms take just the year of Param0, so
    // "2026-12-01" selects the records from 1 January to 31 December 2026. VLohnzettelSelectHilfe1
    // does not name Param1 and gives every slip whatever number is passed.
    stmt.BindParams({CDaoValue(period), CDaoValue(slip)});
    while (stmt.Step()) {
        std::string row;
        for (int i = 0; i < stmt.ColumnCount(); ++i) {
            const CDaoValue v = stmt.Column(i);
            // NULL becomes "(leer)", the integer 0 "i:0" and the text "0" "t:0". A column that
            // changes from integer to real counts as different even if the number is equal. The
            // inner parentheses are needed because + binds tighter than ?:.
            row += v.IsNull() ? "(leer)" : (v.IsInteger() ? "i:" : v.IsReal() ? "r:" : "t:") + v.AsText();
            // Column names are not part of the line, so columns are compared by position: a
            // changed order shows up, a changed name does not.
            row += "|";
        }
        rows.push_back(row);
    }
    // The caller compares the lists position by position, and a query without ORDER BY promises no
    // order. Duplicate rows are kept, so their number counts too.
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace

std::string LohnzettelQueriesUnlikeEarlierForms(CDBDatabase& db, const std::string& period, long slip)
{
    std::string differences;
    for (const CEarlierForm& form : kEarlierForms) {
        const std::string earlier = std::string(form.pszName) + "Frueher";
        // Later calls on the same file find the query and skip its creation; a text edited in
        // kEarlierForms does not reach a file that already holds the old one. A failed creation
        // ends the call and drops the differences collected so far, but the returned text is still
        // not empty.
        if (!db.Engine().QueryDefs().count(DaoUpper(earlier)) && !db.CreateQueryDef(earlier.c_str(), form.pszSql))
            return earlier + " cannot be created\n";
        const std::vector<std::string> now = Rows(db, form.pszName, period, slip);
        const std::vector<std::string> before = Rows(db, earlier, period, slip);
        if (now == before)
            continue;
        // Written before any detail, so the result is not empty even when the lines below add
        // nothing: a, a, b against a, b, b has the same rows and the same count.
        differences += std::string(form.pszName) + ":\n";
        for (const std::string& row : before)
            if (std::find(now.begin(), now.end(), row) == now.end())
                differences += "  earlier only: " + row + "\n";
        for (const std::string& row : now)
            if (std::find(before.begin(), before.end(), row) == before.end())
                differences += "  now only: " + row + "\n";
        // The searches above ignore how often a row occurs. With a, a, b earlier and a, b now,
        // neither lists a row, and only this line tells the difference: 3 rows earlier, 2 now.
        if (now.size() != before.size())
            differences +=
                "  " + std::to_string(before.size()) + " rows earlier, " + std::to_string(now.size()) + " now\n";
    }
    return differences;
}
