// The table of the export layouts against their listing: ids, format flags,
// record kinds, field counts and record lengths.
#include "reports/ExportLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

namespace {

struct RecordShape {
    DWORD nKind;
    DWORD nFields;
};

struct LayoutShape {
    std::vector<WORD> ids;
    WORD nFlags;
    std::vector<RecordShape> records;
    unsigned nRecordLength;  // of the main fields; 0 without
};

const std::vector<LayoutShape> kShapes = {
    {{65464, 65440, 65436, 65435, 65438, 65427, 65272}, 2, {{3, 69}, {4, 45}, {3, 22}}, 0},
    {{65331}, 2, {{3, 99}, {4, 53}, {3, 22}}, 0},
    {{65228}, 2, {{3, 21}, {4, 30}, {3, 2}}, 0},
    {{65280, 65277, 65274, 65275, 65230, 65239}, 2, {{3, 21}, {4, 32}, {3, 2}}, 0},
    {{65273}, 2, {{3, 21}, {4, 38}, {3, 2}}, 0},
    {{65278}, 2, {{3, 21}, {4, 31}, {3, 2}}, 0},
    {{65254}, 4, {{3, 12}, {4, 7}}, 0},
    {{65509}, 1, {{3, 14}, {4, 13}}, 0},
    {{65490}, 1, {{3, 20}, {4, 19}}, 0},
    {{65409, 65408}, 4, {{4, 38}}, 0},
    {{65394}, 4, {{4, 15}}, 0},
    {{65393}, 4, {{4, 17}}, 0},
    {{65364}, 4, {{4, 14}}, 0},
    {{65363}, 4, {{4, 16}}, 0},
    {{65321}, 4, {{3, 14}, {3, 11}, {4, 13}, {3, 3}}, 0},
    {{65320}, 4, {{3, 14}, {3, 11}, {4, 15}, {3, 3}}, 0},
    {{65227}, 4, {{4, 91}}, 0},
    {{65226}, 4, {{3, 91}, {4, 40}}, 0},
    {{65225, 65223, 65224, 65222}, 4, {{4, 1}}, 0},
    {{65369}, 4, {{2, 50}, {4, 19}, {0, 0}, {2, 3}}, 194},
    {{65465}, 4, {{2, 3}, {4, 69}, {0, 0}, {2, 2}}, 913},
    {{65343}, 4, {{2, 41}, {3, 41}}, 484},
    {{65344}, 4, {{1, 0}, {2, 799}, {3, 799}}, 5263},
    // The monthly contribution-basis report and its cancellation.
    {{65202, 65200},
     20,
     {{2, 20},
      {2, 16},
      {5, 17},
      {6, 10},
      {6, 9},
      {6, 11},
      {6, 8},
      {6, 9},
      {7, 16},
      {7, 9},
      {7, 20},
      {7, 16},
      {2, 16},
      {2, 9}},
     0},
    // The casual workers' registrations: header, data record, trailer.
    {{65173, 65213, 65214, 65217, 65218}, 20, {{2, 19}, {1, 0}, {4, 22}, {1, 0}, {2, 8}}, 450},
    {{65414, 65413}, 20, {{2, 19}, {1, 0}, {4, 83}, {1, 0}, {2, 8}}, 1400},
    // The registrations of employment periods: from 2019 the reduced record,
    // before 2019 the full records; the minimum-data and special-payment
    // messages; the employee master for the data-capture program.
    {{65183}, 20, {{2, 19}, {1, 0}, {4, 42}, {1, 0}, {2, 8}}, 768},
    {{65524, 65287}, 20, {{2, 19}, {1, 0}, {4, 83}, {1, 0}, {2, 8}}, 1400},
    {{65525}, 20, {{2, 19}, {1, 0}, {4, 132}, {1, 0}, {2, 8}}, 1400},
    {{65529, 65288, 65468, 65469}, 20, {{2, 19}, {1, 0}, {4, 77}, {1, 0}, {2, 8}}, 1400},
    {{65366, 65365}, 20, {{2, 19}, {1, 0}, {4, 22}, {1, 0}, {2, 8}}, 450},
    {{65439, 65302}, 20, {{2, 19}, {1, 0}, {4, 79}, {1, 0}, {2, 8}}, 1400},
    {{65501}, 20, {{4, 29}}, 0},
    // The contribution statements and their cancellations.
    {{65518, 65516}, 20, {{2, 19}, {1, 0}, {4, 150}, {1, 0}, {2, 8}}, 1300},
    {{65426, 65345}, 20, {{2, 19}, {1, 0}, {4, 151}, {1, 0}, {2, 8}}, 1300},
    // The employee-provision, reduction and service-charge reports and the
    // free employees' contracts.
    {{65424, 65249}, 20, {{2, 19}, {1, 0}, {4, 18}, {1, 0}, {2, 8}}, 250},
    {{65328, 65327}, 20, {{2, 19}, {1, 0}, {4, 32}, {1, 0}, {2, 8}}, 306},
    {{65379}, 20, {{2, 19}, {1, 0}, {4, 14}, {1, 0}, {2, 8}}, 250},
    {{65410, 65329, 65330}, 20, {{2, 19}, {2, 30}, {1, 0}, {4, 44}, {1, 0}, {2, 8}}, 1100},
    // The wage slips: for the social insurance, for the tax office, and both
    // in one file up to 2018 (tax office, workplace, social insurance).
    {{65519, 65418}, 20, {{1, 33}, {3, 19}, {4, 33}, {3, 8}}, 450},
    {{65421, 65417, 65309}, 28, {{2, 20}, {2, 30}, {0, 0}, {4, 155}, {1, 0}, {2, 9}}, 3500},
    {{65419, 65308},
     20,
     {{3, 19}, {3, 30}, {3, 155}, {3, 8}, {0, 28}, {3, 19}, {3, 28}, {3, 8}, {1, 33}, {3, 19}, {4, 33}, {3, 8}},
     3500},
    // The work and earnings confirmations, the workplace addresses, the
    // insurance-number request, the insured address and the heavy-labour
    // report, each with its cancellation where there is one.
    {{65396, 65395}, 20, {{2, 19}, {1, 0}, {4, 115}, {1, 0}, {2, 8}}, 1392},
    {{65241, 65240}, 20, {{2, 19}, {1, 0}, {4, 71}, {1, 0}, {2, 8}}, 1059},
    {{65347, 65346}, 20, {{2, 19}, {1, 0}, {4, 28}, {1, 0}, {2, 8}}, 300},
    {{65174}, 20, {{2, 19}, {1, 0}, {4, 26}, {1, 0}, {2, 8}}, 688},
    {{65192}, 20, {{2, 19}, {1, 0}, {4, 20}, {1, 0}, {2, 8}}, 416},
    {{65334, 65333}, 20, {{2, 19}, {1, 0}, {4, 23}, {1, 0}, {2, 8}}, 800},
};

const EXPORTFIELD& Field(WORD nId, DWORD nRecord, DWORD nField)
{
    const EXPORTLAYOUT* pLayout = FindExportLayout(nId);
    return pLayout->pRecords[nRecord - 1].pFields[nField - 1];
}

TEST(ExportLayouts, EveryLayoutHasTheKindsFieldCountsAndLengthOfItsListing)
{
    std::set<WORD> listed;
    for (const LayoutShape& shape : kShapes) {
        for (WORD nId : shape.ids) {
            listed.insert(nId);
            const EXPORTLAYOUT* pLayout = FindExportLayout(nId);
            ASSERT_NE(pLayout, nullptr) << nId;
            EXPECT_EQ(pLayout->nFormatFlags, shape.nFlags) << nId;
            ASSERT_EQ(pLayout->nRecordCount, shape.records.size()) << nId;
            for (size_t i = 0; i < shape.records.size(); ++i) {
                EXPECT_EQ(pLayout->pRecords[i].nKind, shape.records[i].nKind) << nId << " record " << i + 1;
                EXPECT_EQ(pLayout->pRecords[i].nFieldCount, shape.records[i].nFields) << nId << " record " << i + 1;
            }
            EXPECT_EQ(GetExportRecordLength(pLayout->pMainFields, pLayout->nMainFieldCount), shape.nRecordLength)
                << nId;
        }
    }
    // The 38 layouts that are not messages of the social insurance, the two
    // of the mBGM, the seven of the casual workers' registrations, the
    // thirteen of the registrations of employment periods, the minimum-data
    // and special-payment messages and the employee master, the four of the
    // contribution statements, the eight of the smaller reports to the
    // health insurer, the seven of the wage slips, the ten of the
    // confirmations, workplace and insured addresses, insurance-number
    // requests and heavy-labour reports, and no other.
    EXPECT_EQ(listed.size(), 89u);
    EXPECT_EQ(g_nExportLayouts, 89);
    EXPECT_EQ(FindExportLayout(12345), nullptr);
}

TEST(ExportLayouts, DerivedLayoutsDifferWhereTheListingSays)
{
    // The cost-centre vouchers of RS-Fibu: the thirtieth field.
    EXPECT_EQ(Field(65409, 1, 30).nType, 0u);
    EXPECT_STREQ(Field(65409, 1, 30).pszText, "000000000");
    EXPECT_EQ(Field(65408, 1, 30).nWidth, 9);
    EXPECT_EQ(Field(65408, 1, 30).nType, 5u);
    EXPECT_STREQ(Field(65408, 1, 30).pszText, "KoStRSFiBu");
    // The tax office's transfer: its own reference, the purpose code before
    // the remittance text and its own remittance text.
    EXPECT_STREQ(Field(65278, 2, 4).pszText, "Ordnungsbegriff");
    EXPECT_STREQ(Field(65278, 2, 25).pszText, "<Purp><Cd>TAXS</Cd></Purp>");
    EXPECT_STREQ(Field(65278, 2, 28).pszText, "FAVerwendungszweck");
    EXPECT_STREQ(Field(65280, 2, 12).pszText, "GemeindeSEPABIC");
    EXPECT_STREQ(Field(65280, 2, 29).pszText, "Text2");
    // The cancelled confirmations send the street as stored; the workplace
    // addresses go to the statistics office.
    EXPECT_STREQ(Field(65396, 3, 19).pszText, "StrasseExp");
    EXPECT_STREQ(Field(65395, 3, 19).pszText, "Strasse");
    EXPECT_STREQ(Field(65240, 3, 1).pszText, "76");
    EXPECT_STREQ(Field(65240, 3, 19).pszText, "Strasse");
    EXPECT_STREQ(Field(65346, 3, 1).pszText, "46");
    EXPECT_STREQ(Field(65346, 1, 5).pszText, "ST");
    EXPECT_STREQ(Field(65346, 1, 7).pszText, "AD");
    EXPECT_STREQ(Field(65333, 3, 1).pszText, "66");
    // The municipality's name in the municipal-tax return is an XML text.
    EXPECT_EQ(Field(65369, 2, 9).nType, 26u);
    EXPECT_STREQ(Field(65369, 2, 9).pszText, "GemeindeBezeichnung");
}

TEST(ExportLayouts, ThePayrollAccountHeadingNamesItsValues)
{
    const EXPORTLAYOUT* pLayout = FindExportLayout(65344);
    ASSERT_NE(pLayout, nullptr);
    const EXPORTRECORD& heading = pLayout->pRecords[1];
    const EXPORTRECORD& values = pLayout->pRecords[2];
    std::vector<std::string> names;
    for (DWORD i = 0; i < heading.nFieldCount; ++i) {
        const EXPORTFIELD& h = heading.pFields[i];
        const EXPORTFIELD& v = values.pFields[i];
        if (i % 2 == 1) {
            // A tab between each two.
            EXPECT_STREQ(h.pszText, "\t");
            EXPECT_STREQ(v.pszText, "\t");
            EXPECT_EQ(v.nWidth, 1);
            continue;
        }
        EXPECT_EQ(h.nType, 0u);
        EXPECT_EQ(h.nWidth, EXPORT_WIDTH_VARIABLE);
        EXPECT_NE(v.nType, 0u);
        names.push_back(std::string(v.pszText) + "=" + h.pszText);
    }
    ASSERT_EQ(names.size(), 400u);
    EXPECT_EQ(names[0], "Nr=Nr");
    EXPECT_EQ(names[5], "SVNrExp=SVNr");
    EXPECT_EQ(names[16], "Summe1=SummeLohnart1");
    EXPECT_EQ(names[16 + 7 * 12], "SummeNettoRichtig1=SummeNetto1");
    EXPECT_EQ(names[16 + 10 * 12 + 11], "SummeNetto12=SummeAuszahlungsbetrag12");
    EXPECT_EQ(names[399], "NutzungFirmenKFZ12=NutzungFirmenKFZ12");
}

// The records of the mBGM data file are as long as their fields; a pad
// fills its record to the longest one, the employee record (326).
TEST(ExportLayouts, TheMbgmRecordsHaveTheLengthsOfTheirListing)
{
    const unsigned kLengths[] = {326, 305, 326, 42, 41, 44, 33, 42, 305, 326, 326, 305, 305, 326};
    for (WORD nId : {65202, 65200}) {
        const EXPORTLAYOUT* pLayout = FindExportLayout(nId);
        ASSERT_NE(pLayout, nullptr);
        EXPECT_EQ(GetLongestExportRecord(*pLayout), 326u);
        for (DWORD i = 0; i < pLayout->nRecordCount; ++i) {
            const EXPORTRECORD& record = pLayout->pRecords[i];
            unsigned nLength = GetExportRecordLength(record.pFields, record.nFieldCount);
            if (record.pFields[record.nFieldCount - 1].nType == 28)
                nLength = std::max(nLength, GetLongestExportRecord(*pLayout));
            EXPECT_EQ(nLength, kLengths[i]) << nId << " record " << i + 1;
        }
    }
}

}  // namespace
