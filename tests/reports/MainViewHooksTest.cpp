// The hooks of the main view that the report and export runs ask: the
// data, layouts and selection lists of an id, the passes and records an
// export leaves out for a row, and what follows the end of a report.
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/DBDatabase.h"
#include "db/TableRegistry.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/ExportLayout.h"
#include "reports/ExportLayouts.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportLayout.h"
#include "reports/data/MainViewIdMaps.h"
#include "reports/data/ReportDialogTemplates.h"
#include "tests/reports/MainViewFixture.h"

#include <set>
#include <utility>

namespace {

using MainViewHooksTest = MainViewTest;

TEST_F(MainViewHooksTest, IdsMapToTheirDataLayoutsAndSelectionLists)
{
    struct Case {
        WORD id;
        WORD data;
        WORD exportLayout;
        WORD reportLayout;
        WORD secondary;  // asked with the default 4711
        WORD printSelection;
        WORD exportSelection;
    };
    // clang-format off
    const Case cases[] = {
        // An id that no table names keeps itself and gets the narrow lists.
        {65238, 65238, 65238, 65238, 4711,  183, 189},
        {65329, 65410, 65329, 65410, 4711,  183, 189},
        {65188, 65188, 65183, 65188, 4711,  183, 189},
        {65200, 65202, 65200, 65200, 65201, 403, 404},
        {65171, 65171, 65421, 65171, 65449, 314, 315},
        {65311, 65311, 65311, 65311, 65310, 296, 189},
        {65475, 65476, 65475, 65476, 4711,  314, 315},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(View().GetDataId(c.id), c.data);
        EXPECT_EQ(View().GetExportLayoutId(c.id), c.exportLayout);
        EXPECT_EQ(View().GetReportLayoutId(c.id), c.reportLayout);
        EXPECT_EQ(View().GetSecondaryDataId(c.id, 4711), c.secondary);
        EXPECT_EQ(View().GetReportSelectionId(c.id), c.printSelection);
        EXPECT_EQ(View().GetExportSelectionId(c.id), c.exportSelection);
    }

    // Every id the maps name leads to data the registry knows, to a report
    // or an export layout and to selection lists with a template; every
    // layout a map points to exists. Two ids have no layout: the sickness
    // vouchers' print (65452 with its layout 65487) has no command, and
    // 65168 is a data row of no run.
    const std::set<WORD> withoutLayout = {65168, 65452, 65487};
    RegisterReportDialogTemplates();
    const auto layoutExists = [](WORD report, WORD exported) {
        return FindReportLayout(GetReportDefinition(), report) != nullptr || FindExportLayout(exported) != nullptr;
    };
    std::set<WORD> ids;
    for (const std::vector<CIdMapRow>* map :
         {&g_DataIdMap, &g_ExportLayoutIdMap, &g_ReportLayoutIdMap, &g_SecondaryDataIdMap, &g_DateRangeSelectionMap})
        for (const CIdMapRow& row : *map)
            ids.insert(row.ids.begin(), row.ids.end());
    for (const CSelectionDialogRow& row : g_SelectionDialogs)
        ids.insert(row.ids.begin(), row.ids.end());
    for (WORD id : ids) {
        SCOPED_TRACE(id);
        EXPECT_NE(CTableRegistry::Find(View().GetDataId(id)), nullptr);
        const WORD secondary = View().GetSecondaryDataId(id, 0);
        EXPECT_TRUE(secondary == 0 || CTableRegistry::Find(secondary)) << secondary;
        EXPECT_TRUE(withoutLayout.count(id) ||
                    layoutExists(View().GetReportLayoutId(id), View().GetExportLayoutId(id)));
        EXPECT_NE(FindDialogTemplate(View().GetReportSelectionId(id)), nullptr);
        EXPECT_NE(FindDialogTemplate(View().GetExportSelectionId(id)), nullptr);
    }
    for (const CIdMapRow& row : g_ReportLayoutIdMap)
        EXPECT_TRUE(withoutLayout.count(row.nMappedId) || layoutExists(row.nMappedId, row.nMappedId)) << row.nMappedId;
    for (const CIdMapRow& row : g_ExportLayoutIdMap)
        EXPECT_NE(FindExportLayout(row.nMappedId), nullptr) << row.nMappedId;
}

// The wage slip with contribution bases leaves out the passes of the record
// codes 40, 42, 45 and 46 for an employee without the health insurer's
// employer account, and writes them for every other.
TEST_F(MainViewHooksTest, TheWageSlipLeavesOutTheContributionPassesWithoutEmployerAccount)
{
    Db().DropQueryDef("VLohnzettelGesamt");
    ASSERT_TRUE(Db().CreateQueryDef(
        "VLohnzettelGesamt", WithRegisteredColumns(DBID_VLOHNZETTELGESAMT,
                                                   "SELECT 1 AS Nr, NULL AS KassaDGKontoNr, Param0 AS P0, Param1 AS P1 "
                                                   "FROM Firma UNION ALL SELECT 2, 4711, Param0, Param1 FROM Firma "
                                                   "ORDER BY 1")
                                 .c_str()));
    CDBData slips(DBID_VLOHNZETTELGESAMT, &Db());
    ASSERT_TRUE(slips.Open());
    REPORTFIELDREQUEST request;
    request.pData = &slips;
    struct Case {
        const char* name;
        EXPORTFIELD first;
        DWORD kind;
        bool withoutAccount;  // left out for the row without account
    };
    const Case cases[] = {
        {"40", {2, 0, "40"}, 0, true},
        {"42", {2, 0, "42"}, 1, true},
        {"45", {2, 0, "45"}, 0, true},
        {"46", {2, 0, "46"}, 0, true},
        {"41", {2, 0, "41"}, 0, false},
        {"4", {2, 0, "4"}, 0, false},
        {"40 as a value", {2, 1, "40"}, 0, false},
        {"40 of width 3", {3, 0, "40"}, 0, false},
        {"40 in a record of kind 3", {2, 0, "40"}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EXPORTRECORD separator{c.kind, &c.first, 1};
        ASSERT_TRUE(slips.MoveFirst());
        EXPECT_EQ(View().GetFieldOverride(&request, &separator) != FALSE, c.withoutAccount);
        ASSERT_TRUE(slips.MoveNext());
        EXPECT_FALSE(View().GetFieldOverride(&request, &separator));
    }
    const EXPORTRECORD withoutFields{0, nullptr, 0};
    ASSERT_TRUE(slips.MoveFirst());
    EXPECT_FALSE(View().GetFieldOverride(&request, &withoutFields));
    EXPECT_FALSE(View().SkipItem(&request));
}

TEST_F(MainViewHooksTest, TheCostCentreVoucherSkipsRowsWithoutCostCentre)
{
    Db().DropQueryDef("VKostenstellenbelegFirmaOrlando");
    ASSERT_TRUE(Db().CreateQueryDef("VKostenstellenbelegFirmaOrlando",
                                    "SELECT '1' AS ListeNr, '1' AS Nr, 'a' AS Bezeichnung, NULL AS KoStNr, NULL AS "
                                    "KoStBezeichnung, 1 AS Soll, NULL AS Haben, '' AS MFKontoNr FROM Firma UNION ALL "
                                    "SELECT '2', '2', 'b', '', NULL, 1, NULL, '' FROM Firma UNION ALL SELECT '3', '3', "
                                    "'c', 'K1', 'k', 1, NULL, '' FROM Firma ORDER BY 1"));
    CDBData vouchers(DBID_VKOSTENSTELLENBELEGFIRMAORLANDO, &Db());
    ASSERT_TRUE(vouchers.Open());
    REPORTFIELDREQUEST request;
    request.pData = &vouchers;
    std::string skipped;
    for (BOOL on = vouchers.MoveFirst(); on && !vouchers.IsEOF(); on = vouchers.MoveNext())
        skipped += View().SkipItem(&request) ? "J" : "N";
    EXPECT_EQ(skipped, "JJN");
}

// The employees' payment slips hold one transfer each: every record ends
// its group, so that the next slip takes the other half of the sheet. The
// transfer list and the cover sheet of the same transfers go on in their
// groups.
TEST_F(MainViewHooksTest, EveryEmployeePaymentSlipEndsItsGroup)
{
    const std::pair<WORD, BYTE> cases[] = {{65461, 1}, {65282, 1}, {65228, 0}, {65520, 0}};
    for (const auto& [id, groupBreak] : cases) {
        SCOPED_TRACE(id);
        CDBData data(id, &Db());
        ASSERT_EQ(data.GetTableId(), id);
        REPORTFIELDREQUEST request;
        request.pData = &data;
        request.nGroupBreak = 0;
        EXPECT_TRUE(View().OnReportRecordEnd(&request));
        EXPECT_EQ(request.nGroupBreak, groupBreak);
    }
}

// A report's end posts the follow-up command to the main window: the
// conversion dialogs after their control lists, and the command of a run
// over the records not ticked yet. Print pressed in the preview posts
// nothing.
TEST_F(MainViewHooksTest, TheEndOfAReportPostsItsFollowUpCommand)
{
    std::vector<UINT> posted;
    // 40990, a command of no menu, stands for any command the view itself
    // does not take.
    ASSERT_FALSE(View().HasCommandHandler(40990));
    for (UINT id : {41748u, 41752u, 40990u, 40546u})
        Frame().HandleCommand(id, 0, [&posted, id] { posted.push_back(id); });
    struct Case {
        const char* name;
        WORD report;
        WORD command;
        int argument;
        BOOL again;
        std::vector<UINT> posted;
    };
    const Case cases[] = {
        {"SEPA control list", 65283, 41748, 0, FALSE, {41748}},
        {"SEPA control list printed", 65283, 41748, 1, FALSE, {}},
        {"mBGM control list", 65197, 41752, 0, FALSE, {41752}},
        {"address list", 65191, 40546, 0, TRUE, {}},
        {"report again", 65200, 40990, 0, TRUE, {40990}},
        {"report, all ticked", 65200, 40990, 0, FALSE, {}},
        {"report printed", 65200, 40990, 1, TRUE, {}},
        {"no command", 65476, 0, 0, TRUE, {}},
        {"no command, as the framework also writes it", 65476, 0xFFFF, 0, TRUE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        posted.clear();
        // The view takes the conversions itself: their dialogs open again.
        if ((c.command == 41752 || c.command == 41748) && !c.posted.empty())
            ui.OnDialog(c.command == 41752 ? 332 : 323, [&posted, this, id = c.command](CDialog& d) {
                posted.push_back(id);
                ui.PressCancel(d);
            });
        View().OnReportFinished(c.report, c.command, nullptr, c.argument, c.again);
        EXPECT_TRUE(posted.empty());  // posted, not sent
        Driver().Pump();
        EXPECT_EQ(posted, c.posted);
    }
}

TEST_F(MainViewHooksTest, AnExportGoesToItsKindsFileInTheDatabasesExportFolder)
{
    std::string path, protocol;
    BOOL bAppend = FALSE, bConfirm = FALSE, bProtocol = FALSE, bAllowEmpty = TRUE;
    ASSERT_TRUE(View().GetExportTarget(1, path, protocol, bAppend, bConfirm, bProtocol, bAllowEmpty));
    EXPECT_EQ(path, App().GetBankXmlPath());
    EXPECT_EQ(protocol, App().GetProtokollPath());
    EXPECT_FALSE(path.empty());
    EXPECT_TRUE(bConfirm && bProtocol && !bAppend && !bAllowEmpty);
    // A kind whose file the user names refuses while none was named.
    EXPECT_FALSE(View().GetExportTarget(7, path, protocol, bAppend, bConfirm, bProtocol, bAllowEmpty));
    EXPECT_NE(Messages().find("Fehlende Datei- bzw. Pfad-Angabe für diesen Export!"), std::string::npos);
}

}  // namespace
