// The annual municipal-tax declarations of a year the automatic payroll
// paid: the list per municipality and month printed from the menu, whose
// every month equals the stored records' bases and their tax to the cent;
// the declaration form's fields (each municipality's year, the rates and
// the sums carried over the continuation sheets), the form KommSt 1 with
// its continuation sheets printed from the menu, and its declaration file.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "document/ExportTaskDialog.h"
#include "forms/WndDBExt.h"
#include "payroll/AutoAbrechnung.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/ui/ListCtrl.h"
#include "reports/DBReportDlg.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/KommStErklaerung.h"
#include "reports/fields/ReportRow.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/reports/PrintedReportFixture.h"
#include "tests/support/PdfTools.h"
#include "tests/support/RecordSeed.h"
#include "values/TypeDate.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {

constexpr WORD kKommSt1 = 65369;

LONGLONG DreiProzent(LONGLONG basis)
{
    return (basis * 3 + 50) / 100;
}

class KommStDeclarationTest : public PrintedReportTest {
protected:
    void SetUp() override
    {
        PrintedReportTest::SetUp();
        // The selections tick rows one by one, a partial choice: the list
        // is not offered again after the run.
        Sql("UPDATE Optionen SET PreviewAgain = 0");
    }
    LONG Gemeinde(const std::string& name)
    {
        return InsertRecord(Db(), DBID_GEMEINDE,
                            {{"Bezeichnung", name},
                             {"PLZ", "6060"},
                             {"GemeindeKennziffer", "70107"},
                             {"GemeindeNummer", "4711"},
                             {"Bundesland", N(LohnCalcTest::BUNDESLAND_TIROL)}});
    }

    // One employee paid for March 2026, the municipal-tax base of the
    // record set to 1.000,00; the record's number ("" when not paid).
    std::string PayMarch()
    {
        const LONG ea = SeedEmployee("1", {{"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}});
        SetPeriod(CDateTime(2026, 3, 1), CDateTime(2026, 3, 1));
        ui.AnswerNextMessageBox(IDYES);
        if (!AbrechnenAlle({-(ea + 1)}))
            return "";
        const std::string record = Value("SELECT MAX(AbrechnungNr) FROM Abrechnung");
        Sql("UPDATE Abrechnung SET BMGLKommSt = 100000 WHERE AbrechnungNr = " + record);
        return record;
    }
    // A copy of the record for the municipality with the base in cents.
    void CopyRecord(const std::string& record, LONG gemeinde, LONGLONG basis = 100000)
    {
        const std::string columns = Value("SELECT GROUP_CONCAT(name, ', ') FROM pragma_table_info('Abrechnung') WHERE "
                                          "name NOT IN ('AbrechnungNr', 'GemeindeArbeitsstaetteNr', 'BMGLKommSt')");
        Sql("INSERT INTO Abrechnung (" + columns + ", GemeindeArbeitsstaetteNr, BMGLKommSt) SELECT " + columns + ", " +
            N(gemeinde) + ", " + N(basis) + " FROM Abrechnung WHERE AbrechnungNr = " + record);
    }
    // Copies of the record (base 1.000,00), each for a new municipality
    // "Gemeinde <n>", until `total` municipalities have one.
    void AddMunicipalities(const std::string& record, int total)
    {
        for (int n = std::stoi(Value("SELECT COUNT(DISTINCT GemeindeArbeitsstaetteNr) FROM Abrechnung")); n < total;
             ++n)
            CopyRecord(record, Gemeinde("Gemeinde " + N(n)));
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
    std::string Field(REPORTFIELDREQUEST& request, const char* name) { return FieldText(request, name); }

    // Two employees paid January to December 2026, the second from April
    // and in Hall in Tirol; returns that municipality.
    LONG PayTwoMunicipalities()
    {
        const TRecordValues liable = {{"KommSt", "J"}, {"DB", "J"}, {"DZ", "1"}};
        const LONG innsbruck = SeedEmployee("1", liable);
        const LONG hall = SeedEmployee("2", liable);
        const LONG hallGemeinde = Gemeinde("Hall in Tirol");
        Sql("UPDATE Dienstnehmer SET GemeindeArbeitsstaetteNr = " + N(hallGemeinde) +
            " WHERE DienstnehmerNr = (SELECT DienstnehmerNr FROM EinAustritt WHERE EinAustrittNr = " + N(hall) + ")");
        Sql("UPDATE AutoLohnart SET Betrag = 245050 WHERE DienstnehmerNr = (SELECT DienstnehmerNr FROM EinAustritt "
            "WHERE EinAustrittNr = " +
            N(hall) + ")");
        Sql("UPDATE EinAustritt SET Eintritt = '2026-04-01' WHERE EinAustrittNr = " + N(hall));
        for (int month = 1; month <= 12; ++month) {
            SetPeriod(CDateTime(2026, month, 1), CDateTime(2026, month, 1));
            std::vector<LONG> selection = {-(innsbruck + 1)};
            if (month >= 4)
                selection.push_back(-(hall + 1));
            ui.AnswerNextMessageBox(IDYES);
            EXPECT_TRUE(AbrechnenAlle(selection)) << month << Messages();
        }
        return hallGemeinde;
    }

    // The declaration form printed from the menu into a PDF: the text of
    // each page (pdftotext -layout, runs of blanks made one); the first two
    // pages are kept as screenshots.
    std::vector<std::string> PrintForm(const std::string& name)
    {
        const std::string file = PrintFromMenu({"D&ruck", "&Jahresauswertungen", "Kommunalsteuer - Jahreserklärung..."},
                                               name + ".pdf", false);
        EXPECT_FALSE(file.empty()) << Messages();
        if (file.empty())
            return {};
        Screenshot(file, name, 60, 2);
        const std::vector<std::string> pages = PdfPages(file);
        EXPECT_EQ(std::to_string(pages.size()), PdfInfo(file, "Pages"));
        return pages;
    }

    std::string Print(const std::vector<std::string>& item, const std::string& name)
    {
        // The selection offers the municipalities; all of them are ticked.
        ui.OnDialog(IDD_REPORT_SELECTION, [this](CDialog& d) {
            auto& list = *dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST));
            EXPECT_EQ(list.GetItemCount(), 2);
            ui.Select(d, IDC_DB_LIST, 0);
            for (int i = 0; i < list.GetItemCount(); ++i)
                list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
            ui.Pump();
            ui.PressOK(d);
        });
        return PrintToText(item, name, false);
    }
};

// Two employees in two municipalities paid January to December 2026, the
// second from April: the list prints a page per municipality with every
// month's stored base, the same base after the allowance (the company is
// above it) and 3 % of it, and the year's sums; the declaration form's
// fields give each municipality's year from the same records.
TEST_F(KommStDeclarationTest, TheYearOfEveryMunicipalityEqualsTheStoredRecords)
{
    const LONG hallGemeinde = PayTwoMunicipalities();
    const auto stored = StoredBases();
    ASSERT_EQ(stored.size(), 2u);
    ASSERT_EQ(stored.at(hallGemeinde).size(), 9u);

    const std::string text =
        Print({"D&ruck", "&Jahresauswertungen", "Frühere Ausdrucke", "Kommunalsteuer - Jahreserklärung (bis 2005)..."},
              "print-municipal-tax-list");
    EXPECT_NE(text.find("Kommunalsteuer - Erklärung 2026"), std::string::npos) << text;
    EXPECT_NE(text.find("Hall in Tirol"), std::string::npos) << text;
    static const char* const kMonths[] = {"Jänner", "Februar", "März",      "April",   "Mai",      "Juni",
                                          "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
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
        const LONG gemeinde = ReadKey(&rows, "GemeindeNr");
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
    const std::string record = PayMarch();
    ASSERT_FALSE(record.empty()) << Messages();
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
        AddMunicipalities(record, c.municipalities);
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

    for (const auto& [rate, text] :
         std::vector<std::pair<LONG, std::string>>{{300, "x 3%"}, {250, "x 2,5%"}, {125, "x 1,25%"}, {1000, "x 10%"}})
        EXPECT_EQ(FormatKommStRate(rate), text) << rate;
}

// The declaration form printed from the menu for the year the two
// municipalities were paid: one sheet with the municipality it goes to
// (Hall, the company's municipal-tax seat), the employer with its tax
// number and the adviser; Hall in the first line of the table, every line
// the municipality's year of stored bases and 3 % of each month's base to
// the cent, and the sheet's sum.
TEST_F(KommStDeclarationTest, TheFormPrintsEveryMunicipalitysYearFromTheMenu)
{
    const LONG hallGemeinde = PayTwoMunicipalities();
    Sql("UPDATE Gemeinde SET GemeindeKommSt = -1, Strasse = 'Oberer Stadtplatz 1', Ort = 'Hall in Tirol' "
        "WHERE GemeindeNr = " +
        N(hallGemeinde));
    Sql("UPDATE Gemeinde SET GemeindeKennziffer = '70101', PLZ = '6020' WHERE Bezeichnung = 'Innsbruck'");
    Sql("UPDATE Firma SET FANr = '81', FASteuerNr = '1234567', BeraterBezeichnung = 'Steuerberatung Berger', "
        "BeraterStrasse = 'Museumstraße 5', BeraterPLZ = '6020', BeraterOrt = 'Innsbruck', "
        "BeraterTelefon = '0512 581234'");
    const auto stored = StoredBases();
    ASSERT_EQ(stored.size(), 2u);

    const std::vector<std::string> pages = PrintForm("print-municipal-tax-form");
    ASSERT_EQ(pages.size(), 1u);
    const std::string& page = pages[0];
    for (const char* text :
         {"für das Kalenderjahr 2026", "KommSt 1", "Oberer Stadtplatz 1", "Finanzamtsnummer: 81",
          "Steuernummer: 1234567", "Steuerberatung Berger", "Telefon: 0512 581234", "Anzahl der Beilagen KommSt 1a 0"})
        EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
    EXPECT_NE(page.find(Value("SELECT Bezeichnung FROM Firma")), std::string::npos) << page;

    LONGLONG basisGesamt = 0, steuerGesamt = 0;
    std::map<LONG, size_t> lines;
    for (const auto& [gemeinde, months] : stored) {
        LONGLONG basis = 0, steuer = 0;
        for (const auto& [month, amount] : months) {
            basis += amount;
            steuer += DreiProzent(amount);
        }
        const std::string line = Value("SELECT GemeindeKennziffer || ' ' || PLZ || ' ' || Bezeichnung FROM Gemeinde "
                                       "WHERE GemeindeNr = " +
                                       N(gemeinde)) +
                                 " " + Euro(basis) + " x 3% " + Euro(steuer) + "\n";
        lines[gemeinde] = page.find(line);
        EXPECT_NE(lines[gemeinde], std::string::npos) << line << page;
        basisGesamt += basis;
        steuerGesamt += steuer;
    }
    for (const auto& [gemeinde, at] : lines) {
        if (gemeinde != hallGemeinde) {
            EXPECT_LT(lines[hallGemeinde], at) << "the seat municipality comes first";
        }
    }
    const std::string sum =
        "Summe Blatt 1 (mit Beilagen: Übertrag) " + Euro(basisGesamt) + " x 3% " + Euro(steuerGesamt) + "\n";
    EXPECT_NE(page.find(sum), std::string::npos) << sum << page;
}

// Thirty municipalities of 1.000,00 each: eight lines on the first sheet,
// 21 on the first continuation sheet and the last one on the second; each
// continuation sheet carries the sums of the sheets before and ends with
// the running sum, the last with the grand total.
TEST_F(KommStDeclarationTest, TheContinuationSheetsOfThePrintedFormTakeTwentyOneMunicipalitiesEach)
{
    const std::string record = PayMarch();
    ASSERT_FALSE(record.empty()) << Messages();
    AddMunicipalities(record, 30);

    const std::vector<std::string> pages = PrintForm("print-municipal-tax-form-sheets");
    ASSERT_EQ(pages.size(), 3u);
    const auto Count = [](const std::string& page, const std::string& text) {
        size_t n = 0;
        for (size_t at = page.find(text); at != std::string::npos; at = page.find(text, at + 1))
            ++n;
        return n;
    };
    const std::string line = " 1.000,00 x 3% 30,00\n";
    const struct {
        size_t lines;
        const char* carried;  // nullptr on the first sheet
        const char* sum;
    } sheets[] = {
        {8, nullptr, "Summe Blatt 1 (mit Beilagen: Übertrag) 8.000,00 x 3% 240,00\n"},
        {21, "Übertrag vom vorigen Blatt 8.000,00 240,00\n",
         "Summe / Übertrag (zuletzt Gesamtsumme) 29.000,00 x 3% 870,00\n"},
        {1, "Übertrag vom vorigen Blatt 29.000,00 870,00\n",
         "Summe / Übertrag (zuletzt Gesamtsumme) 30.000,00 x 3% 900,00\n"},
    };
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(Count(pages[i], line), sheets[i].lines) << pages[i];
        if (sheets[i].carried) {
            EXPECT_NE(pages[i].find(sheets[i].carried), std::string::npos) << pages[i];
        }
        EXPECT_NE(pages[i].find(sheets[i].sum), std::string::npos) << pages[i];
    }
    EXPECT_NE(pages[0].find("Anzahl der Beilagen KommSt 1a 2"), std::string::npos) << pages[0];
    EXPECT_NE(pages[2].find("Blatt 3"), std::string::npos) << pages[2];
}

// The declaration file of the year from the menu "Export": refused with its
// message and no file while the company lacks its tax-office or its tax
// number; then one element per municipality with the year's base and tax,
// the totals and the tax number in "Gemeinde.xml".
TEST_F(KommStDeclarationTest, TheDeclarationFileNeedsTheTaxNumbersAndHoldsEveryMunicipality)
{
    const std::string record = PayMarch();
    ASSERT_FALSE(record.empty()) << Messages();
    CopyRecord(record, Gemeinde("Hall in Tirol"), 245050);
    Sql("UPDATE Gemeinde SET GemeindeKennziffer = '70101', PLZ = '6020' WHERE Bezeichnung = 'Innsbruck'");

    const std::vector<std::string> item = {"&Export", "&Gemeinde", "&Kommunalsteuererklärung"};
    ASSERT_TRUE(Driver().IsMenuItemEnabled(item));
    const std::string file = App().GetExportPaths().strGemeindeXml;
    const struct {
        const char* fanr;
        const char* steuernr;
        const char* dvrnr;
        const char* message;
    } refusals[] = {
        {"NULL", "'1234567'", "'0123456'", "da keine FA-Nr in den Firma-Stammdaten eingegeben wurde!"},
        {"'81'", "NULL", "'0123456'", "da keine Steuer-Nr in den Firma-Stammdaten eingegeben wurde!"},
        {"'81'", "'1234567'", "NULL", "da keine DVR-Nr in den Firma-Stammdaten eingegeben wurde!"},
    };
    for (const auto& refusal : refusals) {
        Sql(std::string("UPDATE Firma SET FANr = ") + refusal.fanr + ", FASteuerNr = " + refusal.steuernr +
            ", DVRNr = " + refusal.dvrnr);
        ReloadCompany();
        ui.ClearMessages();
        EXPECT_TRUE(Driver().ChooseMenuItem(item));
        EXPECT_NE(Messages().find(refusal.message), std::string::npos) << Messages();
        EXPECT_FALSE(std::filesystem::exists(file)) << refusal.message;
    }

    Sql("UPDATE Firma SET FANr = '81', FASteuerNr = '1234567', DVRNr = '0123456'");
    ReloadCompany();
    ui.ClearMessages();
    ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_COPY_PATH, false});
    ASSERT_TRUE(Driver().ChooseMenuItem(item));
    ASSERT_TRUE(std::filesystem::exists(file)) << Messages();
    std::ostringstream xml;
    xml << std::ifstream(file, std::ios::binary).rdbuf();
    for (
        const char* element :
        {"<JAHR>2026</JAHR>", "<FASTNR>811234567</FASTNR>", "<GESAMT_BMG type='kz'>3450.50</GESAMT_BMG>",
         "<GESAMT_STEUER type='kz'>103.52</GESAMT_STEUER>",
         "<GD>70101</GD><PLZ>6020</PLZ><GEM>Innsbruck</GEM><BMG type='kz'>1000.00</BMG><STEUER type='kz'>30.00</STEUER>",
         "<GD>70107</GD><PLZ>6060</PLZ><GEM>Hall in Tirol</GEM><BMG type='kz'>2450.50</BMG>"
         "<STEUER type='kz'>73.52</STEUER>"})
        EXPECT_NE(xml.str().find(element), std::string::npos) << element << "\n" << xml.str();
}

}  // namespace
