// The annual declaration of the Vienna employer levy for a year the
// automatic payroll paid: an employer with a workshop in Tyrol, a Vienna
// branch and a Vienna store closed in June, employees in two Vienna tax
// accounts, one leaving in May and one exempt. The declaration printed from
// the menu has a page per establishment and account whose every month
// equals the stored records' relations and liable weeks at 2,00 a week; the
// declaration file from the menu "Export" holds one form per group.
#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TableRegistry.h"
#include "db/TypePtr.h"
#include "document/ExportTaskDialog.h"
#include "payroll/AutoAbrechnung.h"
#include "platform/dao/DaoRecordset.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/ReportRow.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/reports/PrintedReportFixture.h"
#include "values/FormatSafe.h"
#include "values/TypeDate.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

constexpr WORD kDeclaration = 65465;
// The record selection of an export.
constexpr UINT kViennaExportSelection = 189;

const char* const kMonths[] = {"Jänner", "Februar", "März",      "April",   "Mai",      "Juni",
                               "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// A month of a group as the stored records give it.
struct Month {
    long long alle = 0, frei = 0, pflichtig = 0, wochen = 0;
};
// Establishment and Vienna municipality; the months 1 to 12.
using Group = std::pair<LONG, LONG>;
using Groups = std::map<Group, std::map<int, Month>>;

class ViennaLevyDeclarationTest : public PrintedReportTest {
protected:
    LONG m_filiale = 0, m_lager = 0, m_wien = 0, m_simmering = 0;

    LONG Vienna(const std::string& name, const std::string& account)
    {
        return InsertRecord(Db(), DBID_GEMEINDE,
                            {{"Bezeichnung", name},
                             {"Bundesland", N(LohnCalcTest::BUNDESLAND_WIEN)},
                             {"GemeindeNummerUBahnSt", account}});
    }
    LONG Employee(const std::string& nr, const std::string& name, LONG betrieb, LONG gemeinde, bool liable)
    {
        return SeedEmployee(nr, {{"Nachname", name},
                                 {"UBahnSt", liable ? "J" : "N"},
                                 {"BetriebNr", N(betrieb)},
                                 {"GemeindeArbeitsstaetteNr", N(gemeinde)}});
    }

    // Huber in the Tyrolean workshop all year; in the Vienna branch Berger
    // all year, Cerny until 15 May, Dvorak exempt all year and Fink from
    // October at the Simmering account; Egger in the Vienna store until it
    // closed on 30 June.
    void PayYear()
    {
        const LONG huber = SeedEmployee("7");
        m_wien = Vienna("Wien", "123456789");
        m_simmering = Vienna("Wien Simmering", "987654321");
        m_filiale = InsertRecord(Db(), DBID_BETRIEB,
                                 {{"Bezeichnung", "Filiale Wien"},
                                  {"Strasse", "Ring 1"},
                                  {"PLZ", "1010"},
                                  {"Ort", "Wien"},
                                  {"Telefon", "01 5321"},
                                  {"GemeindeNr", N(m_wien)}});
        m_lager = InsertRecord(Db(), DBID_BETRIEB,
                               {{"Bezeichnung", "Lager Wien"},
                                {"Strasse", "Lagerstraße 5"},
                                {"PLZ", "1110"},
                                {"Ort", "Wien"},
                                {"BetriebsEinstellung", "30.06.2026"},
                                {"GemeindeNr", N(m_wien)}});
        const LONG berger = Employee("11", "Berger", m_filiale, m_wien, true);
        const LONG cerny = Employee("12", "Cerny", m_filiale, m_wien, true);
        const LONG dvorak = Employee("13", "Dvorak", m_filiale, m_wien, false);
        const LONG egger = Employee("14", "Egger", m_lager, m_simmering, true);
        const LONG fink = Employee("15", "Fink", m_filiale, m_simmering, true);
        Sql("UPDATE EinAustritt SET Austritt = '2026-05-15' WHERE EinAustrittNr = " + N(cerny));
        Sql("UPDATE EinAustritt SET Austritt = '2026-06-30' WHERE EinAustrittNr = " + N(egger));
        Sql("UPDATE EinAustritt SET Eintritt = '2026-10-01' WHERE EinAustrittNr = " + N(fink));
        Sql("UPDATE Firma SET Bezeichnung = 'Muster & Söhne GmbH', Strasse = 'Hauptplatz 3', Ort = 'Innsbruck', "
            "Telefon = '0512 1234', Mail = 'office@muster.at', UID = 'ATU12345678', FirmenbuchNr = 'FN 123456a', "
            "BeraterBezeichnung = 'Steuerberatung Berger', BeraterTelefon = '0512 581234', "
            "BeraterMail = 'kanzlei@berger.at', FANr = '81', FASteuerNr = '1234567', DVRNr = '0123456'");
        ReloadCompany();
        for (int month = 1; month <= 12; ++month) {
            std::vector<LONG> selection;
            for (const auto& [employment, last] :
                 {std::pair{huber, 12}, {berger, 12}, {cerny, 5}, {dvorak, 12}, {egger, 6}})
                if (month <= last)
                    selection.push_back(-(employment + 1));
            if (month >= 10)
                selection.push_back(-(fink + 1));
            SetPeriod(CDateTime(2026, month, 1), CDateTime(2026, month, 1));
            ui.AnswerNextMessageBox(IDYES);
            ASSERT_TRUE(AbrechnenAlle(selection)) << month << Messages();
        }
    }

    // The stored records of Vienna workplaces by establishment, municipality
    // and month: relations, exempt ones, liable ones and their weeks.
    Groups StoredGroups()
    {
        Groups groups;
        CDaoRecordset rs(&Db());
        rs.Open(dbOpenSnapshot, "SELECT A.BetriebNr, A.GemeindeArbeitsstaetteNr, A.Monat, A.UBahnSt, "
                                "A.WochenUBahnSt FROM Abrechnung AS A INNER JOIN Gemeinde AS G ON "
                                "A.GemeindeArbeitsstaetteNr = G.GemeindeNr WHERE G.Bundesland = 8");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            Month& m = groups[{static_cast<LONG>(rs.GetFieldValue(0).AsInt64()),
                               static_cast<LONG>(rs.GetFieldValue(1).AsInt64())}]
                             [std::stoi(rs.GetFieldValue(2).AsText().substr(5, 2))];
            const bool liable = rs.GetFieldValue(3).AsInt64() != 0;
            ++m.alle;
            ++(liable ? m.pflichtig : m.frei);
            m.wochen += liable ? rs.GetFieldValue(4).AsInt64() : 0;
        }
        rs.Close();
        return groups;
    }

    // The Vienna levy is 2,00 a week for each liable employment relation.
    static long long Levy(const Month& m) { return m.wochen * 200; }
};

// The declaration from the menu: a page per establishment and Vienna
// account in the order of the establishments, the account number under
// the establishment's address, every month's relations (all, exempt,
// liable) and its levy from the stored records to the cent, and the
// group's sums; the Tyrolean workshop is not in it.
TEST_F(ViennaLevyDeclarationTest, EveryMonthOfEachGroupEqualsTheStoredRecords)
{
    PayYear();
    ASSERT_EQ(GetUBahnStWeeklyAt(CDateTime(2026, 1, 1), FALSE), 200);
    const Groups stored = StoredGroups();
    ASSERT_EQ(stored.size(), 3u);
    ASSERT_EQ(stored.at({m_filiale, m_wien}).size(), 12u);
    ASSERT_EQ(stored.at({m_lager, m_simmering}).size(), 6u);
    ASSERT_EQ(stored.at({m_filiale, m_simmering}).size(), 3u);
    // Cerny's May has fewer weeks than Berger's: the months differ.
    EXPECT_EQ(stored.at({m_filiale, m_wien}).at(5).pflichtig, 2);
    EXPECT_EQ(stored.at({m_filiale, m_wien}).at(6).pflichtig, 1);

    AnswerSelectionWithAll(3);
    const std::string file = PrintFromMenu({"D&ruck", "&Jahresauswertungen", "Dienstgeberabgabe - Jahreserklärung..."},
                                           "print-vienna-levy-declaration.pdf", false);
    ASSERT_FALSE(file.empty()) << Messages();
    Screenshot(file, "print-vienna-levy-declaration", 80, 3);
    const std::vector<std::string> pages = PdfPages(file);
    ASSERT_EQ(pages.size(), 3u);

    const std::tuple<Group, const char*, const char*> order[] = {
        {{m_filiale, m_wien}, "Filiale Wien\nRing 1, 1010 Wien\n", "123456789"},
        {{m_filiale, m_simmering}, "Filiale Wien\nRing 1, 1010 Wien\n", "987654321"},
        {{m_lager, m_simmering}, "Lager Wien\nLagerstraße 5, 1110 Wien\n", "987654321"},
    };
    for (size_t i = 0; i < pages.size(); ++i) {
        const auto& [group, address, account] = order[i];
        const std::string& page = pages[i];
        SCOPED_TRACE(address);
        EXPECT_NE(page.find("Dienstgeberabgabe - Jahreserklärung 2026"), std::string::npos) << page;
        EXPECT_NE(page.find(address), std::string::npos) << page;
        EXPECT_NE(page.find(std::string("Abgabenkontonummer: ") + account + "\n"), std::string::npos) << page;
        EXPECT_EQ(page.find("Werkstatt"), std::string::npos) << page;
        // The sums end the group; no note of the program's own follows them.
        EXPECT_EQ(page.find("Aufrollungen"), std::string::npos) << page;
        Month sum;
        long long levy = 0;
        for (const auto& [month, m] : stored.at(group)) {
            const std::string line = std::string(kMonths[month - 1]) + " 2026 " + N(m.alle) + " " + N(m.frei) + " " +
                                     N(m.pflichtig) + " " + Euro(Levy(m)) + "\n";
            EXPECT_NE(page.find(line), std::string::npos) << line << page;
            sum.alle += m.alle;
            sum.frei += m.frei;
            sum.pflichtig += m.pflichtig;
            levy += Levy(m);
        }
        const std::string sums =
            "Summen: " + N(sum.alle) + " " + N(sum.frei) + " " + N(sum.pflichtig) + " " + Euro(levy) + "\n";
        EXPECT_NE(page.find(sums), std::string::npos) << sums << page;
    }
}

// The declaration file from the menu "Export": refused with its message and
// no file while the company lacks its tax-office or DVR number, and when
// the user declines to report the closings; then, after the selection of
// the groups, one form per establishment and Vienna account with the
// group's months and whole levy, the company, the establishment (the store
// closed in June of the year), the adviser and the VAT number without its
// prefix, in "Dienstgeberabgabe.xml".
TEST_F(ViennaLevyDeclarationTest, TheDeclarationFileHoldsOneFormPerGroup)
{
    PayYear();
    const Groups stored = StoredGroups();
    const auto Steuer = [&stored](const Group& group) {
        long long levy = 0;
        for (const auto& [month, m] : stored.at(group))
            levy += Levy(m);
        return FormatSafe("%lld.%02lld", levy / 100, levy % 100);
    };

    const std::vector<std::string> item = {"&Export", "&Gemeinde", "&Dienstgeberabgabe-Erklärung"};
    ASSERT_TRUE(Driver().IsMenuItemEnabled(item));
    const std::string file = App().GetExportPaths().strDienstgeberabgabeXml;
    const struct {
        const char* company;
        int answer;  // of the question on the closings, 0: not asked
        const char* message;
    } refusals[] = {
        {"FANr = NULL", 0, "da keine FA-Nr in den Firma-Stammdaten eingegeben wurde!"},
        {"DVRNr = NULL", 0, "da keine DVR-Nr in den Firma-Stammdaten eingegeben wurde!"},
        {"FANr = '81'", IDNO,
         "Im Rahmen des Exports wird eine etwaige Betriebseinstellung (allfällige "
         "Betriebsschließung) gemeldet"},
    };
    for (const auto& refusal : refusals) {
        Sql("UPDATE Firma SET FANr = '81', DVRNr = '0123456'");
        Sql(std::string("UPDATE Firma SET ") + refusal.company);
        ReloadCompany();
        ui.ClearMessages();
        if (refusal.answer)
            ui.AnswerNextMessageBox(refusal.answer);
        EXPECT_TRUE(Driver().ChooseMenuItem(item));
        EXPECT_NE(Messages().find(refusal.message), std::string::npos) << Messages();
        EXPECT_FALSE(std::filesystem::exists(file)) << refusal.message;
    }

    ui.ClearMessages();
    ui.AnswerNextMessageBox(IDYES);
    AnswerSelectionWithAll(3, kViennaExportSelection);
    ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_COPY_PATH, false});
    ASSERT_TRUE(Driver().ChooseMenuItem(item));
    ASSERT_TRUE(std::filesystem::exists(file)) << Messages();
    EXPECT_EQ(std::system(("xmllint --noout '" + file + "'").c_str()), 0);

    // The records one a line, their padding dropped.
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        lines.push_back(line);
    }
    const std::string company = "<NACHNAME>Muster &amp; Soehne GmbH</NACHNAME><FIRMENBUCHNR>FN 123456a</FIRMENBUCHNR>"
                                "<STRASSE>Hauptplatz 3</STRASSE><ORT>Innsbruck</ORT>";
    const std::string adviser = "<VERTR_NACHNAME>Steuerberatung Berger</VERTR_NACHNAME><VERTR_TELEFON>0512 581234"
                                "</VERTR_TELEFON><VERTR_EMAIL>kanzlei@berger.at</VERTR_EMAIL>";
    const std::string tail = "<EMAIL>office@muster.at</EMAIL><UIDNummer>12345678</UIDNummer></formular>";
    const std::string filiale = "<BETR_STRASSE>Ring 1</BETR_STRASSE><BETR_HAUSNR></BETR_HAUSNR><BETR_PLZ>1010"
                                "</BETR_PLZ><BETR_ORT>Wien</BETR_ORT><BETR_EINSTELLUNG>N</BETR_EINSTELLUNG>"
                                "<BETR_EINST_PERIODE></BETR_EINST_PERIODE>" +
                                adviser + "<TELEFON>01 5321</TELEFON>";
    const auto Head = [](const char* account, int from, int to, const std::string& steuer) {
        return std::string("<formular><ABGABENKTONR>") + account + "</ABGABENKTONR><FASTNR>811234567</FASTNR>" +
               "<JAHR>2026</JAHR><PERVON>" + N(from) + "</PERVON><PERBIS>" + N(to) + "</PERBIS><STEUER>" + steuer +
               "</STEUER>";
    };
    const std::vector<std::string> expected = {
        "<?xml version='1.0' encoding='iso-8859-1'?><abgabe><erklaerung>",
        Head("123456789", 1, 12, Steuer({m_filiale, m_wien})) + company + filiale + tail,
        Head("987654321", 10, 12, Steuer({m_filiale, m_simmering})) + company + filiale + tail,
        Head("987654321", 1, 6, Steuer({m_lager, m_simmering})) + company +
            "<BETR_STRASSE>Lagerstrasse 5</BETR_STRASSE><BETR_HAUSNR></BETR_HAUSNR><BETR_PLZ>1110</BETR_PLZ>"
            "<BETR_ORT>Wien</BETR_ORT><BETR_EINSTELLUNG>J</BETR_EINSTELLUNG><BETR_EINST_PERIODE>202606"
            "</BETR_EINST_PERIODE>" +
            adviser + "<TELEFON>0512 1234</TELEFON>" + tail,
        "</erklaerung></abgabe>",
    };
    EXPECT_EQ(lines, expected);
}

// The fields of one group read row by row: twelve months of 10 liable
// weeks at 2,00, a retro-calculation of March made in April counting its
// new record in April and the replaced one there with -1; the whole levy
// from the first row leaves the data on the group's last row; the closing
// date of the establishment decides "J" or "N" and the closing month; an
// establishment without a telephone number gives the company's.
TEST_F(ViennaLevyDeclarationTest, TheFieldsOfAGroupCountTheMonthsInWhichTheRecordsWereMade)
{
    const LONG wien = Vienna("Wien", "123456789");
    const LONG filiale = InsertRecord(Db(), DBID_BETRIEB, {{"Bezeichnung", "Filiale Wien"}, {"GemeindeNr", N(wien)}});
    const LONG berger = Employee("11", "Berger", filiale, wien, true);
    Sql("UPDATE Firma SET UID = 'ATU12345678', Telefon = '0512 1234'");
    PayMonths({berger}, 1, 1);
    const std::string record = Value("SELECT MAX(AbrechnungNr) FROM Abrechnung");
    for (int month = 2; month <= 12; ++month)
        CopyRecordToMonth(record, month);
    Sql("UPDATE Abrechnung SET WochenUBahnSt = 10, UBahnSt = -1");
    std::string columns;
    for (const CDBStoredColumn& column : CTableRegistry::GetStoredColumns(*CTableRegistry::Find(DBID_ABRECHNUNG)))
        if (!column.bAutoIncrement && column.strName != "AufrollungMonat" &&
            column.strName != "AufrollungAbrechnungNr" && column.strName != "WochenUBahnSt")
            columns += ", " + column.strName;
    Sql("INSERT INTO Abrechnung (AufrollungMonat, AufrollungAbrechnungNr, WochenUBahnSt" + columns +
        ") SELECT '2026-04-01', AbrechnungNr, 11" + columns + " FROM Abrechnung WHERE Monat = '2026-03-01'");
    Sql("UPDATE Abrechnung SET AufgerolltMonat = '2026-04-01' WHERE Monat = '2026-03-01' AND "
        "AufrollungAbrechnungNr IS NULL");

    const struct {
        const char* closed;
        const char* telefon;
        const char* einstellung;
        const char* endeMonat;
        const char* answeredTelefon;
    } closings[] = {{"NULL", "NULL", "N", "", "0512 1234"},
                    {"'2026-03-15'", "'01 5321'", "J", "202603", "01 5321"},
                    {"'2025-11-30'", "NULL", "N", "", "0512 1234"}};
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.closed);
        Sql(std::string("UPDATE Betrieb SET BetriebsEinstellung = ") + closing.closed +
            ", Telefon = " + closing.telefon + " WHERE BetriebNr = " + N(filiale));
        CDBData rows(kDeclaration, &Db());
        CTypePtr<CSDate>(&rows, 0) = CDateTime(2026, 12, 1);
        ASSERT_TRUE(rows.Open() && rows.MoveFirst());
        REPORTFIELDREQUEST request;
        request.pData = &rows;
        const auto Field = [this, &request](const char* name) { return FieldText(request, name); };
        EXPECT_EQ(Field("BetrEinstellung"), closing.einstellung);
        EXPECT_EQ(Field("BetriebsEndeMonat"), closing.endeMonat);
        EXPECT_EQ(Field("BetriebOrFirma_Telefon"), closing.answeredTelefon);
        EXPECT_EQ(Field("FirmaUID"), "12345678");
        EXPECT_EQ(Field("MinMonat"), "1");
        EXPECT_EQ(Field("MaxMonat"), "12");
        std::vector<std::string> months;
        for (BOOL ok = TRUE; ok && !rows.IsEOF(); ok = rows.MoveNext())
            months.push_back(Field("MonatText") + " " + ReadText(&rows, "AnzahlAlle") + " " + Field("BetragMonat"));
        ASSERT_EQ(months.size(), 12u);
        EXPECT_EQ(months[2], "März 2026 1 20,00");
        EXPECT_EQ(months[3], "April 2026 1 22,00");
        ASSERT_TRUE(rows.MoveFirst());
        EXPECT_EQ(Field("SummeBetrag"), "242,00");
        EXPECT_EQ(ReadDate(&rows, "Monat").m_nMonth, 12);
        ASSERT_TRUE(rows.MoveNext());
        EXPECT_TRUE(rows.IsEOF());
    }
}

}  // namespace
