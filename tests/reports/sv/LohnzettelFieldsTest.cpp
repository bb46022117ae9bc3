// The fields of the tax wage slip that need a rule: the blocks of labels and
// values, the company-car rates, the bonus of the year's law, the period
// before and after 2019, the spouse, and the child blocks that read the
// following rows of the same wage slip.
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldList.h"
#include "reports/fields/FieldContext.h"
#include "reports/sv/Lohnzettel.h"
#include "tests/reports/MainViewFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr WORD kTaxSlips = 65171;

class LohnzettelFieldsTest : public MainViewTest {
protected:
    // The rows of the tax wage slip written here, every other column empty.
    std::unique_ptr<CDBData> Rows(const std::string& sql)
    {
        Db().DropQueryDef("VLohnzettelFA2019");
        EXPECT_TRUE(Db().CreateQueryDef("VLohnzettelFA2019", WithRegisteredColumns(kTaxSlips, sql).c_str()))
            << Messages();
        auto rows = std::make_unique<CDBData>(kTaxSlips, &Db());
        EXPECT_TRUE(rows->Open() && rows->MoveFirst()) << Messages();
        return rows;
    }
    // The provider's answer as text; "-" when it leaves the field to the row.
    std::string Field(CDBData& data, const char* name)
    {
        REPORTFIELDREQUEST request;
        request.pData = &data;
        request.pszFieldName = name;
        request.pszFullFieldName = name;
        if (!AnswerLohnzettel(View().FieldContext(), &request))
            return "-";
        return request.GetValue() ? request.GetValue()->GetDisplayText() : "<none>";
    }
};

// A list of four pairs: one value a line, an empty line after the third; an
// empty value code prints 0,00; a count of 0 or none is no "J"; a label
// that breaks its line gets one more line break in the value column.
TEST_F(LohnzettelFieldsTest, TheValueColumnKeepsTheLinesOfTheLabelColumn)
{
    auto rows = Rows("SELECT 2 AS FamBonKindAnzahl, 0 AS ZuschussKBAnzahl, 123456 AS SummePendlerEuro FROM Firma");
    REPORTFIELDREQUEST request;
    request.pData = rows.get();
    const std::vector<FieldListEntry> list = {
        {"Eins", "GT0:FamBonKindAnzahl"},
        {"Zwei", "GT0:ZuschussKBAnzahl"},
        {"Drei", ""},
        {"Vier\r\n mit Umbruch", "SummePendlerEuro"},
        {"Fünf", "GT0:SummeTageLSt26_9"},
        {"Sechs", "C:N"},
        {"Sieben", "K:FamBonKindAnzahl"},
    };
    std::string values;
    FormatFieldListText(request.pData, list, values);
    EXPECT_EQ(values, "J\r\nN\r\n0,00\r\n\r\n1.234,56\r\n\r\nN\r\nN\r\n\r\n2\r\n");
    std::string labels;
    FormatFieldListLabels(list, labels);
    EXPECT_EQ(labels, "Eins\r\nZwei\r\nDrei\r\n\r\nVier\r\n mit Umbruch\r\nFünf\r\nSechs\r\n\r\nSieben\r\n");
    // Both columns have the same number of lines.
    const auto Lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    EXPECT_EQ(Lines(values), Lines(labels));
}

// The company-car rates in use, in the order of the form; the bonus under
// the law of the payroll year; the top block without children.
TEST_F(LohnzettelFieldsTest, TheBlocksFollowTheRatesAndTheYear)
{
    auto rows = Rows("SELECT 1 AS ListeNr, 1000 AS SummeBMGLLSt15_2_2_20, 500 AS SummeBMGLLSt15_2_2_15, "
                     "12345 AS SummeBMGLLSt124bZ408 FROM Firma");
    EXPECT_EQ(Field(*rows, "L16KFZWerte").substr(0, 10), "1,5% 2% \r\n");
    EXPECT_EQ(Field(*rows, "ExpSummeSBKFZ15"), "J");
    EXPECT_EQ(Field(*rows, "ExpSummeSBKFZ00"), "");
    EXPECT_EQ(Field(*rows, "L16TopWerte"), "N\r\nN\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(Field(*rows, "FamBonBeruecksichtigt"), "");
    const struct {
        int year;
        const char* label;
        const char* z408;
        const char* z447;
    } years[] = {
        {2023, "Teuerungsprämie gemäß § 124b Z 408", "123,45", "0,00"},
        {2024, "Mitarbeiterprämie gemäß § 124b Z 447", "0,00", "123,45"},
        {2026, "Mitarbeiterprämie gemäß § 124b Z 478", "0,00", "123,45"},
    };
    for (const auto& y : years) {
        SetPeriod(CDateTime(y.year, 12, 1), CDateTime(y.year, 12, 1));
        EXPECT_NE(Field(*rows, "L16Text").find(y.label), std::string::npos) << y.year;
        EXPECT_EQ(Field(*rows, "ExpSummeBMGLLSt124bZ408_408"), y.z408) << y.year;
        EXPECT_EQ(Field(*rows, "ExpSummeBMGLLSt124bZ408_447"), y.z447) << y.year;
    }
}

// The period: from the entry (1 January for an earlier one) to the exit
// (31 December when open); a slip of pay entitlement after the exit year
// has no start; before 2019 its end is "0000" in the file.
TEST_F(LohnzettelFieldsTest, ThePeriodOfTheSlip)
{
    auto rows =
        Rows("SELECT 1 AS ListeNr, '2015-03-01' AS Eintritt, '2026-06-15' AS Austritt, 0 AS IstUELImNaechstenJahr "
             "FROM Firma UNION ALL SELECT 2, '2026-04-01', NULL, 0 FROM Firma "
             "UNION ALL SELECT 3, '2026-01-01', '2026-01-01', -1 FROM Firma ORDER BY 1");
    SetPeriod(CDateTime(2026, 12, 1), CDateTime(2026, 12, 1));
    EXPECT_EQ(Field(*rows, "Von"), "01.01.2026");
    EXPECT_EQ(Field(*rows, "VonExp"), "0101");
    EXPECT_EQ(Field(*rows, "Bis"), "15.06.2026");
    EXPECT_EQ(Field(*rows, "BisExp"), "1506");
    EXPECT_EQ(Field(*rows, "JahrForm"), "6");
    ASSERT_TRUE(rows->MoveNext());
    EXPECT_EQ(Field(*rows, "VonForm"), "01.04.");
    EXPECT_EQ(Field(*rows, "BisStd"), "31.12.2026");
    ASSERT_TRUE(rows->MoveNext());
    EXPECT_EQ(Field(*rows, "Von"), "");
    EXPECT_EQ(Field(*rows, "BisExp"), "0101");
    SetPeriod(CDateTime(2018, 12, 1), CDateTime(2018, 12, 1));
    EXPECT_EQ(Field(*rows, "BisExp"), "0000");
    EXPECT_EQ(Field(*rows, "Bis"), "");
}

// Sole earner or single parent: the spouse only with the sole earner's
// deduction; the codes of the employment.
TEST_F(LohnzettelFieldsTest, TheSpouseAndTheCodesOfTheEmployment)
{
    auto rows = Rows("SELECT 1 AS ListeNr, 1 AS Absetzbetrag, '1234150385' AS GatteSVNr, '1985-03-15' AS "
                     "GatteGeburtsdatum, 0 AS LStTyp, 1 AS Lehrling, 0 AS Teilzeit FROM Firma UNION ALL "
                     "SELECT 2, 2, '1234150385', '1985-03-15', 3, 0, -1 FROM Firma ORDER BY 1");
    const struct {
        const char* field;
        const char* sole;
        const char* single;
    } cases[] = {
        {"AVAB", "J", "N"},
        {"AEAB", "N", "J"},
        {"AVABExp", "J", ""},
        {"GatteSVNrExp", "1234", ""},
        {"GatteSVNrRep", "1234", ""},
        {"GatteGeburtsdatumExp6", "150385", ""},
        {"GatteGeburtsdatumRealExp8", "15031985", ""},
        {"GatteGeburtsdatumRep", "15.03.1985", ""},
        {"Stellung", "1", "8"},
        {"Vollzeit", "J", "N"},
        {"Teilzeit", "N", "N"},
        {"TeilzeitExp", "", "J"},
        {"VAB", "N", "N"},
        {"ArtLohnzettel", "01", "01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Field(*rows, c.field), c.sole) << c.field;
    ASSERT_TRUE(rows->MoveNext());
    for (const auto& c : cases)
        EXPECT_EQ(Field(*rows, c.field), c.single) << c.field;
}

// Three children on the first slip: the blocks of the first three rows,
// the fourth empty, the data back on the row they started from; the move to
// the next slip leaves the data on the slip's last row.
TEST_F(LohnzettelFieldsTest, TheChildBlocksReadTheRowsOfTheirSlip)
{
    auto rows =
        Rows("SELECT 1 AS ListeNr, 'Huber' AS FamBonNachname, 'Paul' AS FamBonVorname, 1 AS FamBonWohnsitzstaat, "
             "0 AS FamBonWohnsitzstaatWechsel, -1 AS FamBeih, 0 AS FamBeihPartner, 0 AS FamUnterhaltszahler, "
             "1 AS FamBonGanzAb, 12 AS FamBonGanzBis, NULL AS FamBonHalbAb, NULL AS FamBonHalbBis, "
             "'1234' AS FamBonSVNr, '2015-04-10' AS FamBonGeburtsdatum, 1 AS K FROM Firma "
             "UNION ALL SELECT 1, 'Huber', 'Lena', 2, -1, -1, 0, 0, NULL, NULL, 3, 12, NULL, '2018-08-22', 2 "
             "FROM Firma UNION ALL SELECT 1, 'Huber', 'Emil', 1, 0, 0, -1, -1, 1, 6, NULL, NULL, NULL, "
             "'2020-01-05', 3 FROM Firma UNION ALL SELECT 2, 'Berger', 'Ida', 1, 0, -1, 0, 0, 1, 12, NULL, "
             "NULL, NULL, '2019-02-02', 4 FROM Firma ORDER BY 1, K");
    EXPECT_EQ(Field(*rows, "FaboKindBlock1"), std::string("Huber") + std::string(25, ' ') + "Paul" +
                                                  std::string(26, ' ') + "A  " + " " + "1234100415" + "10042015" +
                                                  "J  " + "0112    " + std::string(30, ' '));
    EXPECT_EQ(Field(*rows, "FaboKindBlock2").substr(60, 33), "D  J          22082018J      0312");
    EXPECT_EQ(Field(*rows, "FaboKindBlock3").substr(30, 4), "Emil");
    EXPECT_EQ(Field(*rows, "FaboKindBlock4"), "");
    EXPECT_EQ(Field(*rows, "FamBonVorname"), "-");  // the column, on the first row still
    EXPECT_EQ(rows->FindField("FamBonVorname")->GetDisplayText(), "Paul");
    EXPECT_EQ(Field(*rows, "FaboMovenextL16"), "");
    EXPECT_EQ(rows->FindField("FamBonVorname")->GetDisplayText(), "Emil");
    ASSERT_TRUE(rows->MoveNext());
    EXPECT_EQ(Field(*rows, "FaboKindBlock2"), "");
}

// The field road of the combined slip through one name buffer, as a run
// asks it: the common fields first, then the tax slip's, its own, the
// workplace's and the social-insurance slip's; a name none lists goes to
// the row. The second round, which takes the tables' rows found in the
// first, answers alike.
TEST_F(LohnzettelFieldsTest, TheRoadAsksTheTablesInTheirOrderEveryTime)
{
    auto rows = Rows("SELECT 1 AS ListeNr, 'Muster' AS Nachname, 'Eva' AS Vorname, 64 AS Dienstverh, 0 AS LStTyp, "
                     "-1 AS Lehrling, 0 AS Geringfuegig, -1 AS Angestellter FROM Firma");
    const struct {
        const char* field;
        const char* answer;
    } cases[] = {
        {"Name", "Muster Eva"}, {"ArtLohnzettel", "01"}, {"Frei", "J"},     {"Verarbeitung", "BG"},
        {"Stellung", "1"},      {"KeinFeld", "-"},       {"Nachname", "-"}, {"ArbeiterAngestellter", "5"},
    };
    REPORTFIELDREQUEST request;
    request.pData = rows.get();
    std::string name;
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) {
            name = c.field;
            request.pszFieldName = request.pszFullFieldName = name.c_str();
            request.RetireValue();
            std::string answer = "-";
            if (AnswerField(View().FieldContext(), &request))
                answer = request.GetValue() ? request.GetValue()->GetDisplayText() : "<none>";
            EXPECT_EQ(answer, c.answer) << c.field << " in round " << round;
        }
}

}  // namespace
