// The annual municipal-tax declarations of a year the automatic payroll
// paid: the list per municipality and month printed from the menu, whose
// every month equals the stored records' bases and their tax to the cent,
// and the declaration form's fields: each municipality's year, the rates
// and the sums carried over the continuation sheets.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "payroll/AutoAbrechnung.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/ListCtrl.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/ReportRow.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/reports/MainViewFixture.h"
#include "tests/reports/ReportText.h"
#include "tests/support/PdfTools.h"
#include "tests/support/RecordSeed.h"
#include "values/TypeDate.h"

#include <filesystem>
#include <map>

namespace {

constexpr WORD kKommSt1 = 65369;

std::string N(long long n)
{
    return std::to_string(n);
}

LONGLONG DreiProzent(LONGLONG basis)
{
    return (basis * 3 + 50) / 100;
}

class KommStDeclarationTest : public MainViewTest {
protected:
    LONG Gemeinde(const std::string& name)
    {
        return InsertRecord(Db(), DBID_GEMEINDE,
                            {{"Bezeichnung", name}, {"PLZ", "6060"}, {"GemeindeKennziffer", "70107"},
                             {"GemeindeNummer", "4711"}, {"Bundesland", N(LohnCalcTest::BUNDESLAND_TIROL)}});
    }

    // The stored municipal-tax bases by municipality and month.
    std::map<LONG, std::map<int, LONGLONG>> StoredBases()
    {
        std::map<LONG, std::map<int, LONGLONG>> bases;
        CDaoRecordset rs(&Db());
        rs.Open(dbOpenSnapshot, "SELECT GemeindeArbeitsstaetteNr, Monat, BMGLKommSt FROM Abrechnung WHERE "
                                "AufgerolltMonat IS NULL");
        for (; !rs.IsEOF(); rs.MoveNext())
            bases[static_cast<LONG>(rs.GetFieldValue(0).AsInt64())]
                 [std::stoi(rs.GetFieldValue(1).AsText().substr(5, 2))] += rs.GetFieldValue(2).AsInt64();
        rs.Close();
        return bases;
    }

    // The text of a field of the current row as the report prints it.
    std::string Field(REPORTFIELDREQUEST& request, const char* name)
    {
        request.pszFieldName = name;
        request.pszFullFieldName = name;
        request.SetValue(nullptr);
        if (!View().GetFieldValue(&request) || !request.GetValue())
            return "-";
        return request.GetValue()->GetDisplayText();
    }

    std::string Print(const std::vector<std::string>& item, const std::string& name)
    {
        Sql("UPDATE Optionen SET Preview = 0, PreviewAgain = 0");
        App().LoadOptions();
        EXPECT_TRUE(Driver().IsMenuItemEnabled(item)) << item.back();
        const std::string file = Driver().DataFolder() + "/" + name + ".pdf";
        CPrintDialogData data;
        data.bPrintToFile = true;
        data.printerName = "PDF";
        ui.Host().AnswerPrintDialog(data);
        ui.Host().AnswerFileDialog(file);
        // The selection offers the municipalities; all of them are ticked.
        ui.OnDialog(183, [this](CDialog& d) {
            auto& list = *dynamic_cast<CListCtrl*>(d.GetDlgItem(1040));
            EXPECT_EQ(list.GetItemCount(), 2);
            ui.Select(d, 1040, 0);
            for (int i = 0; i < list.GetItemCount(); ++i)
                list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
            ui.Pump();
            ui.PressOK(d);
        });
        EXPECT_TRUE(Driver().ChooseMenuItem(item));
        Driver().Pump();
        EXPECT_TRUE(std::filesystem::exists(file)) << Messages();
        const std::filesystem::path shots = std::filesystem::path(ZIRBO_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        CommandOutput("pdftoppm -png -r 80 -f 1 -l 1 -singlefile '" + file + "' '" + (shots / name).string() + "'");
        return OneBlank(CommandOutput("pdftotext -layout '" + file + "' -"));
    }
};

}  // namespace

// Two employees in two municipalities paid January to December 2026, the
// second from April: the list prints a page per municipality with every
// month's stored base, the same base after the allowance (the company is
// above it) and 3 % of it, and the year's sums; the declaration form's
// fields give each municipality's year from the same records.
TEST_F(KommStDeclarationTest, TheYearOfEveryMunicipalityEqualsTheStoredRecords)
{
    const TRecordValues liable = {{"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}};
    const LONG innsbruck = SeedEmployee("1", liable);
    const LONG hall = SeedEmployee("2", liable);
    const LONG hallGemeinde = Gemeinde("Hall in Tirol");
    Sql("UPDATE Dienstnehmer SET GemeindeArbeitsstaetteNr = " + N(hallGemeinde) +
        " WHERE DienstnehmerNr = (SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(hall) + ")");
    Sql("UPDATE AutoLohnart SET Betrag = 245050 WHERE DienstnehmerNr = (SELECT DienstnehmerNr FROM EinAustritt "
        "WHERE EinAustrittNr = " + N(hall) + ")");
    Sql("UPDATE EinAustritt SET Eintritt = '2026-04-01' WHERE EinAustrittNr = " + N(hall));
    for (int month = 1; month <= 12; ++month) {
        SetPeriod(CDateTime(2026, month, 1), CDateTime(2026, month, 1));
        std::vector<LONG> selection = {-(innsbruck + 1)};
        if (month >= 4)
            selection.push_back(-(hall + 1));
        ui.AnswerNextMessageBox(IDYES);
        ASSERT_TRUE(AbrechnenAlle(selection)) << month << Messages();
    }
    const auto stored = StoredBases();
    ASSERT_EQ(stored.size(), 2u);
    ASSERT_EQ(stored.at(hallGemeinde).size(), 9u);

    const std::string text = Print({"D&ruck", "&Jahresauswertungen", "Frühere Ausdrucke",
                                    "Kommunalsteuer - Jahreserklärung (bis 2005)..."},
                                   "print-municipal-tax-list");
    EXPECT_NE(text.find("Kommunalsteuer - Erklärung 2026"), std::string::npos) << text;
    EXPECT_NE(text.find("Hall in Tirol"), std::string::npos) << text;
    static const char* const kMonths[] = {"Jänner", "Februar", "März", "April", "Mai", "Juni", "Juli",
                                          "August", "September", "Oktober", "November", "Dezember"};
    for (const auto& [gemeinde, months] : stored) {
        LONGLONG basis = 0, steuer = 0;
        for (const auto& [month, amount] : months) {
            const std::string line = std::string(kMonths[month - 1]) + " 2026 " + Euro(amount) + " " + Euro(amount) +
                                     " " + Euro(DreiProzent(amount)) + "\n";
            EXPECT_NE(text.find(line), std::string::npos) << gemeinde << ": " << line << text;
            basis += amount;
            steuer += DreiProzent(amount);
        }
        const std::string sums = "Summen: " + Euro(basis) + " " + Euro(basis) + " " + Euro(steuer) + "\n";
        EXPECT_NE(text.find(sums), std::string::npos) << sums << text;
    }

    // The declaration form: a row per municipality with its year.
    CDBData rows(kKommSt1, &Db());
    CTypePtr<CSDate>(&rows, 0) = CDateTime(2026, 12, 1);
    ASSERT_TRUE(rows.Open() && rows.MoveFirst());
    REPORTFIELDREQUEST request;
    request.pData = &rows;
    ASSERT_TRUE(View().PrepareReportData(&request)) << Messages();
    ASSERT_TRUE(View().GetReportFieldValue(&request));
    EXPECT_EQ(Field(request, "AnzahlBeilagen"), "0");
    EXPECT_EQ(Field(request, "SteuersatzGesamt"), "x 3%");
    EXPECT_EQ(Field(request, "JahrText"), "2026");
    int municipalities = 0;
    LONGLONG basisGesamt = 0, steuerGesamt = 0;
    for (; !rows.IsEOF(); rows.MoveNext(), ++municipalities) {
        const LONG gemeinde = ReadRowKey(&rows, "GemeindeNr");
        EXPECT_EQ(Field(request, "GemeindeKennziffer"), "-");  // printed from the row
        LONGLONG basis = 0, steuer = 0;
        for (const auto& [month, amount] : stored.at(gemeinde)) {
            basis += amount;
            steuer += DreiProzent(amount);
        }
        EXPECT_EQ(Field(request, "BMGLJahr"), Euro(basis)) << gemeinde;
        EXPECT_EQ(Field(request, "KommStJahr"), Euro(steuer)) << gemeinde;
        EXPECT_EQ(Field(request, "Steuersatz"), "x 3%");
        basisGesamt += basis;
        steuerGesamt += steuer;
    }
    EXPECT_EQ(municipalities, 2);
    EXPECT_EQ(Field(request, "LfdSummeBMGL"), Euro(basisGesamt));
    EXPECT_EQ(Field(request, "LfdSummeKommSt"), Euro(steuerGesamt));
    EXPECT_EQ(Field(request, "GesamtKommStExport"), Euro(steuerGesamt));
    View().ReleaseReportData(&request);
}

// 8, 9 and 30 municipalities: no, one and two continuation sheets; each
// sheet's running sum (and the next sheet's carried sum) is that of the
// municipalities before, the last the grand total, and a further request
// gives 0. A rate in hundredths of a per cent prints as the form has it.
TEST_F(KommStDeclarationTest, TheContinuationSheetsCarryTheSumsOfTheSheetsBefore)
{
    const LONG ea = SeedEmployee("1", {{"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}});
    SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
    ui.AnswerNextMessageBox(IDYES);
    ASSERT_TRUE(AbrechnenAlle({-(ea + 1)})) << Messages();
    const std::string record = Value("SELECT MAX(AbrechnungNr) FROM Abrechnung");
    Sql("UPDATE Abrechnung SET BMGLKommSt = 100000 WHERE AbrechnungNr = " + record);
    const std::string columns = Value("SELECT GROUP_CONCAT(name, ', ') FROM pragma_table_info('Abrechnung') WHERE "
                                      "name NOT IN ('AbrechnungNr', 'GemeindeArbeitsstaetteNr')");
    int count = 1;
    const struct {
        int municipalities;
        const char* sheets;
        std::vector<std::string> running;
    } cases[] = {
        {8, "0", {"8.000,00", "0,00"}},
        {9, "1", {"8.000,00", "9.000,00", "0,00"}},
        {30, "2", {"8.000,00", "29.000,00", "30.000,00", "0,00"}},
    };
    for (const auto& c : cases) {
        for (; count < c.municipalities; ++count)
            Sql("INSERT INTO Abrechnung (" + columns + ", GemeindeArbeitsstaetteNr) SELECT " + columns + ", " +
                N(Gemeinde("Gemeinde " + N(count))) + " FROM Abrechnung WHERE AbrechnungNr = " + record);
        CDBData rows(kKommSt1, &Db());
        CTypePtr<CSDate>(&rows, 0) = CDateTime(2026, 3, 1);
        ASSERT_TRUE(rows.Open() && rows.MoveFirst());
        REPORTFIELDREQUEST request;
        request.pData = &rows;
        ASSERT_TRUE(View().PrepareReportData(&request)) << Messages();
        ASSERT_TRUE(View().GetReportFieldValue(&request));
        EXPECT_EQ(Field(request, "AnzahlBeilagen"), c.sheets) << c.municipalities;
        std::vector<std::string> running;
        for (size_t i = 0; i < c.running.size(); ++i)
            running.push_back(Field(request, "LfdSummeBMGL"));
        EXPECT_EQ(running, c.running) << c.municipalities;
        EXPECT_EQ(Field(request, "GesamtBMGL"), c.running[c.running.size() - 2]);
        View().ReleaseReportData(&request);
    }

    for (const auto& [rate, text] : std::vector<std::pair<LONG, std::string>>{
             {300, "x 3%"}, {250, "x 2,5%"}, {125, "x 1,25%"}, {1000, "x 10%"}})
        EXPECT_EQ(CMainView::FormatKommStRate(rate), text) << rate;
}
