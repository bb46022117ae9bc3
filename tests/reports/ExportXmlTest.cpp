// The XML files of the export layouts: a SEPA credit transfer of 1,000
// transfers checked against the ISO 20022 schemas with xmllint, and the
// municipal-tax return with an "&" in a municipality's name.
#include "reports/ExportLayouts.h"
#include "reports/ExportWriter.h"
#include "tests/reports/ExportTestRun.h"
#include "tests/reports/ReportText.h"
#include "tests/support/TempFolder.h"

#include "values/FormatSafe.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

// xmllint's verdict on the file: well-formed, and valid against the schema
// when one is given.
bool XmlLintAccepts(const std::string& path, const std::string& schema = std::string())
{
    // With --noout xmllint prints no document, so the .lint file holds its messages alone.
    std::string command = "xmllint --noout ";
    if (!schema.empty())
        command += "--schema '" + schema + "' ";
    // The quotes keep a path with spaces one shell argument. Both output streams go to a file
    // beside the checked one, so the reason for a rejection can be shown below.
    command += "'" + path + "' > '" + path + ".lint' 2>&1";
    // Zero means that the command ran and xmllint found no error; a shell that can't find xmllint
    // also returns non-zero and counts as a rejection.
    const bool accepted = std::system(command.c_str()) == 0;
    if (!accepted)
        ADD_FAILURE() << ReadFile(path + ".lint").substr(0, 2000);
    return accepted;
}

// Cents as a decimal with a dot and two places, whatever the locale's grouping: 101237 gives
// "1012.37" and 5 gives "0.05". Expects an amount that isn't negative, since quotient and
// remainder would each carry the sign.
std::string Amount(LONGLONG cents)
{
    return FormatSafe("%lld.%02lld", static_cast<long long>(cents / 100), static_cast<long long>(cents % 100));
}

// The parts of a message version that the bank file's provider writes
// around the layout's fields.
struct SepaVersion {
    // Used twice: as the end of the document's namespace and as the file name of the schema, so
    // the two can't drift apart.
    const char* name;
    const char* bicElement;
    // Empty where the execution date stands directly in its element; pain.001.001.09 wants it
    // wrapped in a Dt element.
    const char* dateBegin;
    const char* dateEnd;
};

const SepaVersion kVersions[] = {
    {"pain.001.001.03", "BIC", "", ""},
    {"pain.001.001.09", "BICFI", "<Dt>", "</Dt>"},
};

// 1,000 transfers to employees, with names the schema's character set and
// the XML escaping must both survive.
void AddTransfers(CExportTestRun& run, LONGLONG& total)
{
    const char* const names[] = {"Müller & Söhne", "O'Brien <Sepp>", "Anna \"Nani\" Öztürk", "Łukasz Wójcik",
                                 "Groß Jürgen"};
    total = 0;
    for (LONG i = 1; i <= 1000; ++i) {
        // The remainder is taken before the addition, so amounts stay between 1000.00 and 5499.99.
        // i = 1 gives 101237 cents; at i = 364 the product 450268 wraps to 268 and gives 100268.
        const LONGLONG cents = 100000 + i * 1237 % 450000;
        total += cents;
        // The values stand in the order of the columns that the test names when it creates the
        // run. 10 + i % 90 keeps the check digits at two places, from 10 to 99.
        run.AddRow({std::make_shared<CLong>(1), std::make_shared<CText>(names[i % 5]),
                    std::make_shared<CText>(FormatSafe("AT%02d1200000%011d", 10 + i % 90, i)),
                    std::make_shared<CText>(FormatSafe("Gehalt 01/2024 DN %d", i)), std::make_shared<CMoney>(cents),
                    std::make_shared<CText>("BKAUATWWXXX")});
    }
}

TEST(ExportXml, ASepaCreditTransferOf1000TransfersIsValidAndItsSumsAreTheTransfers)
{
    const EXPORTLAYOUT* pLayout = FindExportLayout(65228);
    // Fatal on purpose: the layout is dereferenced below.
    ASSERT_NE(pLayout, nullptr);
    for (const SepaVersion& version : kVersions) {
        CTempFolder folder;
        CExportTestRun run({"Nr", "Beguenstigter", "DienstnehmerIBAN", "Text1", "Betrag", "BIC"});
        LONGLONG total = 0;
        AddTransfers(run, total);
        // The provider of the bank files: it counts and sums the rows of the
        // pass for the group header when the pass starts.
        long count = 0;
        LONGLONG sum = 0;
        // Starting again from zero keeps a second pass from doubling the header's figures. The
        // lambda holds count and sum by reference, so they must outlive the writer's run.
        run.computeFieldValue = [&](BOOL bPass) {
            if (bPass) {
                count = 0;
                sum = 0;
                for (size_t i = 0; i < run.GetRowCount(); ++i) {
                    ++count;
                    sum += static_cast<CMoney*>(run.GetColumn(i, "Betrag"))->GetValue();
                }
            }
            return TRUE;
        };
        run.answer = [&](const std::string& name, CExportTestRun& self) -> CType* {
            // A std::string, so that the answers below can join it to literals with +.
            const std::string bic = version.bicElement;
            // Opens Document and CstmrCdtTrfInitn, which the answer for AfterLastTransaction
            // closes. Count and sum must be set by then, or the header would show zeros.
            if (name == "BeforeFirstTransaction")
                return new CText(FormatSafe(
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:%s\">"
                    "<CstmrCdtTrfInitn><GrpHdr><MsgId>ZB20240203090507</MsgId>"
                    "<CreDtTm>2024-02-03T09:05:07</CreDtTm><NbOfTxs>%ld</NbOfTxs><CtrlSum>%s</CtrlSum>"
                    "<InitgPty><Nm>Tischlerei Maier</Nm></InitgPty></GrpHdr>",
                    version.name, count, Amount(sum).c_str()));
            if (name == "AfterLastTransaction")
                return new CText("</CstmrCdtTrfInitn></Document>");
            if (name == "OptSALAHeader")
                return new CText("<CtgyPurp><Cd>SALA</Cd></CtgyPurp>");
            if (name == "ReqdExctnDtBegin")
                return new CText(version.dateBegin);
            if (name == "ReqdExctnDtEnd")
                return new CText(version.dateEnd);
            if (name == "KundenReferenz")
                return new CText("Gehälter 01/2024");
            // Plain text, unlike the answers that carry ready markup: a bare "&" in the file would
            // make xmllint reject it.
            if (name == "FirmaBezeichnung")
                return new CText("Tischlerei Maier & Co");
            if (name == "SEPAIBAN")
                return new CText("AT611904300234573201");
            if (name == "SEPABIC")
                return new CText("<DbtrAgt><FinInstnId><" + bic + ">GIBAATWWXXX</" + bic + "></FinInstnId></DbtrAgt>");
            // Depends on the run's current row, so each transfer gets the BIC of its own payee.
            if (name == "DienstnehmerSWIFTCode")
                return new CText("<CdtrAgt><FinInstnId><" + bic + ">" +
                                 self.GetColumn(self.GetCurrentRow(), "BIC")->FormatDisplay() + "</" + bic +
                                 "></FinInstnId></CdtrAgt>");
            return nullptr;
        };
        // The writer's life ends with the block below, before xmllint and ReadFile open the file.
        const std::string path = folder.File("Bank.xml");
        {
            CExportWriter writer(run, *pLayout, path);
            ASSERT_TRUE(writer.WriteFile(FALSE, FALSE));
        }
        EXPECT_TRUE(XmlLintAccepts(path, std::string(ZIRBO_DATA_DIR) + "/xsd/" + version.name + ".xsd"))
            << version.name;

        // The header's count and sum are those of the fixture, and those of
        // the transfers the file holds.
        const std::string xml = ReadFile(path);
        EXPECT_NE(xml.find("<NbOfTxs>1000</NbOfTxs><CtrlSum>" + Amount(total) + "</CtrlSum>"), std::string::npos);
        // Demands a dot and exactly two decimals; an amount in another form isn't matched and
        // leaves the count short of 1000.
        const std::regex amount("<InstdAmt Ccy=\"EUR\">([0-9]+)\\.([0-9]{2})</InstdAmt>");
        long transfers = 0;
        LONGLONG written = 0;
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), amount); it != std::sregex_iterator(); ++it) {
            ++transfers;
            // Back to cents without floating point: "1012.37" gives 1012 * 100 + 37 = 101237.
            written += std::stoll((*it)[1]) * 100 + std::stoll((*it)[2]);
        }
        EXPECT_EQ(transfers, 1000);
        EXPECT_EQ(written, total);
        // Umlauts are transliterated and special characters escaped, each exactly once.
        EXPECT_NE(xml.find("<Nm>Mueller &amp; Soehne</Nm>"), std::string::npos);
        EXPECT_NE(xml.find("<Nm>O&apos;Brien &lt;Sepp&gt;</Nm>"), std::string::npos);
    }
}

TEST(ExportXml, TheMunicipalTaxReturnIsWellFormedWithAnAmpersandInAName)
{
    const EXPORTLAYOUT* pLayout = FindExportLayout(65369);
    ASSERT_NE(pLayout, nullptr);
    CTempFolder folder;
    CExportTestRun run({"Nr", "GemeindeKennziffer", "GemeindePLZ", "GemeindeBezeichnung", "BMGLJahr", "KommStJahr"});
    run.AddRow({std::make_shared<CLong>(1), std::make_shared<CText>("90001"), std::make_shared<CText>("1010"),
                std::make_shared<CText>("Wien"), std::make_shared<CMoney>(12345600), std::make_shared<CMoney>(370368)});
    run.AddRow({std::make_shared<CLong>(2), std::make_shared<CText>("31235"), std::make_shared<CText>("3100"),
                std::make_shared<CText>("St. Pölten & Umgebung"), std::make_shared<CMoney>(500000),
                std::make_shared<CMoney>(15000)});
    const std::string path = folder.File("Gemeinde.xml");
    {
        CExportWriter writer(run, *pLayout, path);
        ASSERT_TRUE(writer.WriteFile(FALSE, FALSE));
    }
    // No schema is passed, so this checks well-formedness only.
    EXPECT_TRUE(XmlLintAccepts(path));
    const std::string xml = ReadFile(path);
    EXPECT_NE(xml.find("<GEM>St. Poelten &amp; Umgebung</GEM>"), std::string::npos);
    // The second row's 500000 cents, written with a dot and no grouping.
    EXPECT_NE(xml.find("<BMG type='kz'>5000.00</BMG>"), std::string::npos);
    // One opening and one closing part, every record padded to 194 characters.
    EXPECT_EQ(xml.find("<?xml"), 0u);
    // Start of the last record, counted from the end of the file: its 194 characters and the two
    // that follow it.
    const size_t closing = xml.size() - 2 - 194;
    EXPECT_EQ(xml.rfind("</ERKLAERUNG>"), closing);
    // The outer end tag stands in the same record, 40 characters on: 13 for "</ERKLAERUNG>" and 27
    // for what lies between. The search for "</ERKLAERUNG>" can't hit this longer tag, because its
    // ">" has to follow the G.
    EXPECT_EQ(xml.rfind("</ERKLAERUNGS_UEBERMITTLUNG>"), closing + 13 + 27);
}

}  // namespace
