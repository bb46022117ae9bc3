// The data queries of the registrations on the full-schema file: each opens
// with the payroll month, and every value its export record writes is a
// column of the query unless the registration providers or the common
// fields answer it.
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "reports/ExportLayouts.h"
#include "tests/support/AppDatabaseTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The names the registration providers and the common fields answer.
const std::set<std::string> kAnswered = {
    // the common fields
    "&N", "ExportKassaNr", "HerstellerDVRNr", "Firma", "ReferenzNummerSV",
    // the reduced record's provider
    "Satzart", "Referenz", "ReferenzUrspr", "GeburtsdatumExp14", "SVNrExp", "GeburtsdatumExp6", "ADAT", "RDAT",
    "BDAT", "BBER", "GERF", "FRDV", "BVJN", "EBSV", "Grund", "GrundText", "KEAB", "KEBI", "UEAB", "UEBI", "BVAB",
    "BVEN",
    // the full records' provider
    "GeschlechtExp", "StaatExp", "StrasseExp", "SVGruppe", "Zugehoerigkeit", "GesetzTextExp", "VerwandtCode",
    "SachbezuegeCode", "SachbezuegeCodeEnde", "Austritt", "AufloesungsAbgabe", "EntgeltanspruchMonat", "Tage",
};

class RegistrationQueriesTest : public CAppDatabaseTest {};

TEST_F(RegistrationQueriesTest, EveryValueOfTheRecordsIsAColumnOrAnswered)
{
    struct Case {
        WORD nData;
        WORD nLayout;
        int nParameters;
    };
    const Case cases[] = {
        {65190, 65183, 1}, {65186, 65183, 1}, {65188, 65183, 1}, {65189, 65183, 1}, {65187, 65183, 1},
        {65524, 65524, 1}, {65287, 65287, 1}, {65525, 65525, 1}, {65529, 65529, 1}, {65288, 65288, 1},
        {65524, 65468, 1}, {65529, 65469, 1}, {65366, 65366, 1}, {65501, 65501, 0}, {65439, 65439, 2},
        {65302, 65302, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nData) + " " + std::to_string(c.nLayout));
        CDBData query(c.nData, &db);
        ASSERT_EQ(query.GetUnnamedFieldCount(), c.nParameters);
        if (c.nParameters)
            CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 3, 1);
        EXPECT_TRUE(query.Open()) << ui.LastMessage();
        EXPECT_EQ(std::string(query.GetKeyField() ? query.GetKeyField()->GetFieldName() : ""), "ListeNr");
        const EXPORTLAYOUT* pLayout = FindExportLayout(c.nLayout);
        ASSERT_NE(pLayout, nullptr);
        for (DWORD r = 0; r < pLayout->nRecordCount; ++r) {
            const EXPORTRECORD& record = pLayout->pRecords[r];
            if (record.nKind != 4)
                continue;
            for (DWORD i = 0; i < record.nFieldCount; ++i) {
                const EXPORTFIELD& field = record.pFields[i];
                if (field.nType == 0 || !field.pszText || !*field.pszText || kAnswered.count(field.pszText))
                    continue;
                EXPECT_NE(query.FindField(field.pszText), nullptr) << field.pszText;
            }
        }
    }
}

}  // namespace
