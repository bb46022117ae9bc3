// What the main view records once a report was printed or an export file
// was closed: the export time of the registrations a file carries (or its
// clearing by the casual workers' cancellation), the printed health-
// insurance vouchers, all or none, and the report's follow-up after a
// direct print. The runs' data queries get fixture texts under their names.
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TypePtr.h"
#include "reports/ReportFieldRequest.h"
#include "tests/reports/MainViewFixture.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"

#include <string>

namespace {

class ReportPrintedTest : public MainViewTest {
protected:
    void UseQuery(const char* pszName, const std::string& sql)
    {
        Db().DropQueryDef(pszName);
        ASSERT_TRUE(Db().CreateQueryDef(pszName, sql.c_str())) << Messages();
    }
    // The hook as the run calls it, on the run's data.
    void Printed(WORD nId, WORD nDataId, int nArgument, BOOL bParams)
    {
        CDBData data(nDataId, &Db());
        if (bParams) {
            CTypePtr<CSDate>(&data, 0) = CDateTime(2026, 3, 1);
            CTypePtr<CBool>(&data, 1) = FALSE;
        }
        ASSERT_TRUE(data.Open()) << Messages();
        REPORTFIELDREQUEST request;
        request.pData = &data;
        View().OnReportPrinted(nId, 0, &request, nArgument, FALSE);
    }
    std::string Stamp(LONG period, const char* column)
    {
        return Value(std::string("SELECT ") + column +
                     " FROM EinAustritt WHERE EinAustrittNr = " + std::to_string(period));
    }
};

TEST_F(ReportPrintedTest, AnExportFileStampsTheRegistrationsItCarries)
{
    // A casual worker's run of the month, and a regular employee.
    const LONG first = SeedEmployee("1", {{"Dienstverh", "32"}});
    const LONG second = SeedEmployee("2");
    Sql("UPDATE EinAustritt SET Eintritt = '2026-03-02', Austritt = '2026-03-03' WHERE EinAustrittNr = " +
        std::to_string(first));

    // Printed: nothing stamped.
    Printed(65414, 65414, 0, TRUE);
    EXPECT_EQ(Stamp(first, "AnmeldungExportAm"), "");
    // The file closed: both stamps of the carried period, none of the other.
    Printed(65414, 65414, 1, TRUE);
    EXPECT_EQ(Stamp(first, "AnmeldungExportAm").size(), 19u) << Stamp(first, "AnmeldungExportAm");
    EXPECT_EQ(Stamp(first, "AbmeldungExportAm"), Stamp(first, "AnmeldungExportAm"));
    EXPECT_EQ(Stamp(second, "AnmeldungExportAm"), "");
    // The cancellation of casual workers' registrations clears them.
    Printed(65172, 65173, 1, TRUE);
    EXPECT_EQ(Stamp(first, "AnmeldungExportAm"), "");
    EXPECT_EQ(Stamp(first, "AbmeldungExportAm"), "");
    EXPECT_TRUE(ui.Host().TaskDialogs().empty());
    EXPECT_EQ(Messages(), "");
}

TEST_F(ReportPrintedTest, APrintedVoucherListMarksItsVouchersAllOrNone)
{
    SeedEmployee("1");
    const std::string dn = Value("SELECT MIN(DienstnehmerNr) FROM Dienstnehmer");
    const LONG practitioner = InsertRecord(Db(), 225, {{"DienstnehmerNr", dn}});
    const LONG dentist = InsertRecord(Db(), 227, {{"DienstnehmerNr", dn}});
    const std::string vouchers =
        "SELECT KScheinPraktNr AS KScheinNr, 0 AS Typ FROM KScheinPrakt UNION ALL SELECT KScheinZahnNr, 1 FROM KScheinZahn";
    const auto Printed = [&](const char* marked) {
        return Value("SELECT COUNT(*) FROM KScheinPrakt WHERE gedruckt <> 0 AND KScheinPraktNr = " +
                     std::to_string(practitioner)) +
                   Value("SELECT COUNT(*) FROM KScheinZahn WHERE gedruckt <> 0 AND KScheinZahnNr = " +
                         std::to_string(dentist)) ==
               marked;
    };
    // A row of a type that names no table: none marked.
    UseQuery("VKrankenschein", vouchers + " UNION ALL SELECT 1, 7 FROM Firma");
    this->Printed(65452, 65487, 0, FALSE);
    EXPECT_TRUE(Printed("00"));
    ui.ClearMessages();
    UseQuery("VKrankenschein", vouchers);
    this->Printed(65452, 65487, 0, FALSE);
    EXPECT_TRUE(Printed("11")) << Messages();
    EXPECT_EQ(Messages(), "");

    // After a direct print of the address list the conversion question
    // follows, as after its preview.
    Sql("UPDATE Firma SET DNAdressumstellungErfolgt = 0");
    ui.AnswerNextTaskDialog({IDCANCEL, 0, false});
    View().OnReportPrinted(65191, 40430, nullptr, 0, FALSE);
    ASSERT_EQ(ui.Host().TaskDialogs().size(), 1u);
    EXPECT_EQ(ui.Host().TaskDialogs()[0].request.mainInstruction, "Aktualisierung des Dienstnehmerstamms");
    EXPECT_EQ(Value("SELECT DNAdressumstellungErfolgt FROM Firma"), "2");
}

}  // namespace
