// The record selections of the runs: the plain list (183/189), the month
// range of the yearly reports (296) and the filter of the contribution-basis
// list that hides cancelled messages until "stornierte" is ticked (403).
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/TableIds.h"
#include "forms/NrSelection.h"
#include "forms/WndDBExt.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/ListCtrl.h"

#include <algorithm>
#include <utility>
#include <vector>
#include "reports/DBReportDlg.h"
#include "tests/reports/ReportDbFixture.h"
#include "tests/support/AppDriver.h"
#include "tests/support/RecordSeed.h"

#include <gtest/gtest.h>

namespace {

class ReportDialog : public ReportDbTest {
protected:
    // The accounts to select from: Bank and Kasse.
    void AddAccounts()
    {
        Sql("INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('2800', 'Bank')");
        Sql("INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES ('2700', 'Kasse')");
    }
};

CListCtrl& List(CDialog& d)
{
    return *dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST));
}

TEST_F(ReportDialog, PlainSelectionHandsBackTheTickedKeys)
{
    AddAccounts();
    CDBData data(DBID_FIBUKONTO, &db);
    ASSERT_TRUE(data.Open());
    const int accounts = static_cast<int>(Scalar("SELECT COUNT(*) FROM FIBUKonto"));
    for (const auto& [id, okText] : {std::pair{183, "&Drucken"}, std::pair{189, "&Exportieren"}}) {
        SCOPED_TRACE(id);
        CDBData selectionRecord(static_cast<WORD>(id), nullptr);
        ASSERT_NE(selectionRecord.FindFieldByCtrlId(IDC_DB_LIST), nullptr);
        selectionRecord.FindFieldByCtrlId(IDC_DB_LIST)->SetLookupRecord(&data);
        CNrSelection selection;
        CDBReportDlg dlg(&selectionRecord, &selection, nullptr, "Konten auswählen", "");
        ui.OnDialog(static_cast<UINT>(id), [&, text = std::string(okText)](CDialog& d) {
            EXPECT_EQ(d.GetWindowText(), "Konten auswählen");
            EXPECT_EQ(d.GetDlgItemText(IDOK), text);
            EXPECT_EQ(d.GetDlgItemText(IDC_DB_MARK_ALL), "&Alle");
            EXPECT_EQ(d.GetDlgItemText(IDC_DB_MARK_NONE), "&Keine");
            EXPECT_EQ(List(d).GetItemCount(), accounts);
            // The counter follows every change of the marks.
            const std::string n = std::to_string(accounts);
            EXPECT_EQ(d.GetDlgItemText(IDC_DB_COUNT_LABEL), "ausgewählt:");
            EXPECT_EQ(d.GetDlgItemText(IDC_DB_COUNT_TEXT), "0 von " + n);
            ui.Click(d, IDC_DB_MARK_ALL);
            ui.Pump();
            EXPECT_EQ(d.GetDlgItemText(IDC_DB_COUNT_TEXT), n + " von " + n);
            ui.Click(d, IDC_DB_MARK_NONE);
            ui.Pump();
            EXPECT_EQ(d.GetDlgItemText(IDC_DB_COUNT_TEXT), "0 von " + n);
            ui.Select(d, IDC_DB_LIST, 0);
            ui.Pump();
            EXPECT_EQ(d.GetDlgItemText(IDC_DB_COUNT_TEXT), "1 von " + n);
            ui.PressOK(d);
        });
        EXPECT_EQ(dlg.DoModalEx(), IDOK);
        selectionRecord.FindFieldByCtrlId(IDC_DB_LIST)->SetLookupRecord(nullptr);
        ASSERT_EQ(selection.GetCount(), 1u);
        EXPECT_FALSE(selection.m_bAll);
        // The rows shown, against which a run tells a partial selection.
        EXPECT_EQ(selection.m_nShown, static_cast<UINT>(accounts));
    }
}

// Opened in March 2025 the range is 01.2025 to 12.2025; a year and a day is
// allowed (01.01.2024 to 01.01.2025 are 366 days), a day more is refused
// and keeps the dialog open.
TEST_F(ReportDialog, MonthRangeSpansAtMost366Days)
{
    AddAccounts();
    ASSERT_TRUE(app.App().SetCurrentPeriod(CDateTime(2025, 3, 1)));
    CDBData data(DBID_FIBUKONTO, &db);
    ASSERT_TRUE(data.Open());
    CDBData selectionRecord(IDD_REPORT_MONTHRANGE, nullptr);
    selectionRecord.FindFieldByCtrlId(IDC_DB_LIST)->SetLookupRecord(&data);
    CNrSelection selection;
    CDBReportLohnjournalJahrDlg dlg(&selectionRecord, &selection, nullptr, "Lohnjournal", 65481, &data, &data,
                                    [](const CDateTime&, const CDateTime&) { return TRUE; });
    ui.OnDialog(IDD_REPORT_MONTHRANGE, [&](CDialog& d) {
        auto& from = *dynamic_cast<CDateTimeCtrl*>(d.GetDlgItem(IDC_RANGE_FROM));
        auto& to = *dynamic_cast<CDateTimeCtrl*>(d.GetDlgItem(IDC_RANGE_TO));
        EXPECT_EQ(from.GetWindowText(), "01.2025");
        EXPECT_EQ(to.GetWindowText(), "12.2025");
        const SYSTEMTIME first{2024, 1, 0, 1};
        const SYSTEMTIME tooLate{2025, 2, 0, 1};
        const SYSTEMTIME lastAllowed{2025, 1, 0, 1};
        from.Pick(&first);
        to.Pick(&tooLate);
        ui.Select(d, IDC_DB_LIST, 0);
        ui.Pump();
        ui.PressOK(d);
        EXPECT_EQ(ui.LastMessage(), "Der Datumsbereich darf maximal 12 Monate umfassen und das Bis-Datum darf nicht "
                                    "kleiner als das Von-Datum sein!");
        EXPECT_TRUE(d.IsWindowVisible());
        ui.ClearMessages();
        to.Pick(&lastAllowed);
        ui.PressOK(d);
    });
    EXPECT_EQ(dlg.DoModalEx(), IDOK);
    selectionRecord.FindFieldByCtrlId(IDC_DB_LIST)->SetLookupRecord(nullptr);
    EXPECT_TRUE(ui.Messages().empty());
}

// Cancellations ("St_...") and messages cancelled later are hidden while
// the filter is on (the contribution-basis list of messages with the
// first option, or the second option alone); without it every row shows.
// A run's list loads each row's shown fields and key alone (and what the
// filter reads): every row shows its own texts under its own key, from the
// rows of a query as from those of a filtered table, and the record loads
// its rows whole again afterwards.
TEST_F(ReportDialog, TheListShowsEachRowThoughItLoadsTheShownFieldsAlone)
{
    const std::string kassen[] = {
        std::to_string(InsertRecord(db, DBID_KASSA, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "0"}, {"KassaNrExp", "19"}})),
        std::to_string(InsertRecord(db, DBID_KASSA,
                                    {{"Bezeichnung", "BVAEB"}, {"KassaTyp", "0"}, {"KassaNrExp", "07"}})),
    };
    for (int i = 1; i <= 5; ++i)
        InsertRecord(db, DBID_KASSADGKONTO,
                     {{"Bezeichnung", "Konto " + std::to_string(i)},
                      {"DGKontoNr", std::to_string(1000 + 7 * i)},
                      {"KassaNr", kassen[i % 2]}});
    CDBData data(DBID_KASSADGKONTO, &db);
    // A filter opens the table's rows as a query's, which the cursor keeps.
    ASSERT_TRUE(data.Open() && data.SetFilter("KassaDGKontoNr > 0"));
    // What each row shows and its key, read with every field loaded.
    std::vector<std::pair<std::string, LONG>> expected;
    std::vector<LONG> kassa;
    for (BOOL ok = data.MoveFirst(); ok && !data.IsEOF(); ok = data.MoveNext()) {
        std::string text;
        data.GetDisplayText(text, TRUE, FALSE, CTRL_LISTVIEW);
        expected.emplace_back(text, data.KeyValue());
        kassa.push_back(ReadKey(&data, "KassaNr"));
    }
    ASSERT_EQ(expected.size(), 5u);
    CDBData selectionRecord(183, nullptr);
    selectionRecord.FindFieldByCtrlId(IDC_DB_LIST)->SetLookupRecord(&data);
    CNrSelection selection;
    CDBReportDlg dlg(&selectionRecord, &selection, nullptr, "Konten auswählen", "");
    ui.OnDialog(183, [&](CDialog& d) {
        CListCtrl& list = List(d);
        std::vector<std::pair<std::string, LONG>> shown;
        for (int i = 0; i < list.GetItemCount(); ++i)
            shown.emplace_back(list.GetItemText(i, 0) + "\t" + list.GetItemText(i, 1),
                               static_cast<LONG>(list.GetItemData(i)));
        std::sort(shown.begin(), shown.end());
        std::vector<std::pair<std::string, LONG>> wanted = expected;
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(shown, wanted);
        ui.Click(d, IDC_DB_MARK_ALL);
        ui.PressOK(d);
    });
    EXPECT_EQ(dlg.DoModalEx(), IDOK);
    selectionRecord.FindFieldByCtrlId(IDC_DB_LIST)->SetLookupRecord(nullptr);
    // A field the list left alone is the row's own again.
    size_t i = 0;
    for (BOOL ok = data.MoveFirst(); ok && !data.IsEOF(); ok = data.MoveNext(), ++i)
        EXPECT_EQ(ReadKey(&data, "KassaNr"), kassa[i]) << i;
}

TEST_F(ReportDialog, CancelledMessagesAreHiddenByTheFilter)
{
    Sql("INSERT INTO mBGMMeldung (mBGMReferenz, ExportAm) VALUES ('R1', '2025-02-15')");
    Sql("INSERT INTO mBGMMeldung (mBGMReferenz, ExportAm) VALUES ('St_R0', '2025-02-15')");
    Sql("INSERT INTO mBGMMeldung (mBGMReferenz, ExportAm, StorniertAm) VALUES ('R2', '2025-02-15', '2025-03-01')");
    CDBData data(DBID_MBGMMELDUNG, &db);
    ASSERT_TRUE(data.Open());
    CDBData selectionRecord(IDD_REPORT_SELECTION_MBGM, nullptr);
    CNrSelection selection;
    // clang-format off
    const struct {
        BOOL flag1, flag2;
        std::vector<bool> shown;
    } cases[] = {
        {FALSE, TRUE,  {true, false, false}},
        {TRUE,  TRUE,  {true, true, true}},   // the first option acts on the list of messages only
        {FALSE, FALSE, {true, true, true}},
    };
    // clang-format on
    for (const auto& c : cases) {
        CDBReportCheckboxDlg dlg(&selectionRecord, &selection, nullptr, "mBGM", 65200, &data, &data, c.flag1, c.flag2);
        // With every field loaded, and with the fields the filter names
        // alone, as a list's fill loads them.
        std::vector<const CType*> fields;
        ASSERT_TRUE(dlg.GetFilterFields(&data, fields));
        for (const bool bFewFields : {false, true}) {
            if (bFewFields)
                data.BeginLoadOnly(fields);
            std::vector<bool> shown;
            for (BOOL ok = data.MoveFirst(); ok && !data.IsEOF(); ok = data.MoveNext()) {
                std::string text = "Zeile";
                EXPECT_TRUE(dlg.FilterRecord(&data, text));
                shown.push_back(!text.empty());
            }
            if (bFewFields)
                data.EndLoadOnly();
            EXPECT_EQ(shown, c.shown) << c.flag1 << c.flag2 << bFewFields;
        }
    }
}

}  // namespace
