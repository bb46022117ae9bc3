/*
 * Sets up payroll data by direct SQL and three monthly runs, then drives the export from the menu
 * and cuts the written file into records, whose numbers are read by position.
 */
#include "tests/reports/SVExportFixture.h"

#include "document/ExportTaskDialog.h"
#include "payroll/AutoAbrechnung.h"
#include "tests/reports/PaymentFiles.h"

#include <filesystem>

void SVExportTest::PayAutumn2018(const std::vector<LONG>& employments, int kassaTyp)
{
    Sql("UPDATE Kassa SET KassaTyp = " + N(kassaTyp) + ", KassaNrExp = '11'");
    Sql("UPDATE Dienstnehmer SET SVGruppe = 200, Beschaeftigungsgruppe = NULL");
    Sql("UPDATE Firma SET DVRNr = '0123456', FANr = '81', FASteuerNr = '1234567'");
    ReloadCompany();
    std::vector<LONG> selection;
    for (LONG employment : employments)
        selection.push_back(-(employment + 1));
    for (int month : {9, 10, 11}) {
        SetPeriod(CDateTime(2018, month, 1), CDateTime(2018, month, 1));
        ui.AnswerNextMessageBox(IDYES);
        // A failed month ends only this helper, so the calling test runs on.
        ASSERT_TRUE(AbrechnenAlle(selection)) << Messages();
    }
}

std::vector<std::string> SVExportTest::ExportRecords(const std::vector<std::string>& item)
{
    const std::string path = App().GetGkkdfuTxtPath();
    // Without this, a file left by an earlier export would pass the existence check below.
    std::filesystem::remove(path);
    ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_NONE, false});
    EXPECT_TRUE(Driver().IsMenuItemEnabled(item)) << item.back();
    EXPECT_TRUE(Driver().ChooseMenuItem(item));
    EXPECT_TRUE(std::filesystem::exists(path)) << Messages();
    const std::string all = ReadFile(path);
    std::vector<std::string> records;
    // Only text closed by CRLF counts: "A\r\nB" yields just "A".
    for (size_t start = 0, end; (end = all.find("\r\n", start)) != std::string::npos; start = end + 2)
        records.push_back(all.substr(start, end - start));
    return records;
}

long long Digits(const std::string& record, size_t at, size_t width)
{
    // Leading zeros are dropped, so "00120" gives 120; a field without digits throws.
    return std::stoll(record.substr(at, width));
}
