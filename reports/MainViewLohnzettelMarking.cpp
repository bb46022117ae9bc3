// CMainView: the wage slips of a printed or exported run recorded as
// reported when the user says so. A wage slip is a run of rows with the
// same first employment; its payroll records point to one "Meldung" row,
// which fixes the slip's period and carries the dates of its tax and its
// social-insurance report. A storno run empties the dates of its kind and
// releases a slip left without dates. One transaction: a failing step
// leaves nothing of the run marked.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "document/MainDoc.h"
#include "payroll/Spalten.h"
#include "platform/ui/Afx.h"
#include "platform/ui/Host.h"
#include "reports/fields/ReportRow.h"
#include "util/MessageBox.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <algorithm>
#include <vector>

namespace {

// This code only reads the table, so its rows must be in place before the run is marked.
constexpr WORD kTableLohnzettelGruppenTmp = 312;
constexpr UINT kApplicationIcon = 128;
// Stands in the list of slip numbers for a slip that has no row yet; Mark replaces it with the
// real key after the update.
constexpr LONG kNewSlip = -1;

// The parts a run reports, by run id.
struct WAGESLIPRUN {
    // A run id without a row here ends MarkLohnzettelReported before the user is asked anything.
    WORD nId;
    BOOL bTax;  // reports the tax part (tax-only or combined)
    BOOL bSV;   // reports the social-insurance part (SV-only or combined)
    BOOL bStorno;
};
// clang-format off
constexpr WAGESLIPRUN kWageSlipRuns[] = {
    {65519, FALSE, TRUE,  FALSE},
    {65418, FALSE, TRUE,  TRUE},
    {65421, TRUE,  FALSE, FALSE},
    {65171, TRUE,  FALSE, FALSE},
    {65417, TRUE,  FALSE, FALSE},
    {65309, TRUE,  FALSE, TRUE},
    {65419, TRUE,  TRUE,  FALSE},
    {65308, TRUE,  TRUE,  TRUE},
};
// clang-format on

CDateTime LastDayOf(int nYear, int nMonth)
{
    // Starts from day 1, which exists in each month, and then raises the day to the month's
    // length: 2024 and 2 give 29 February 2024.
    CDateTime day(nYear, nMonth, 1);
    day.m_nDay = static_cast<decltype(day.m_nDay)>(day.GetDaysInMonth());
    return day;
}

// ---- the stored slips -------------------------------------------------------------------------

// One wage slip of the run: what its rows say.
struct CWageSlip {
    // The key that separates the slips; MarkAll sets it from the first row of each slip.
    LONG nFirstEmployment = EMPTY_LONG;
    CDateTime start;
    BOOL bHasSV = FALSE;
    BOOL bHasTax = FALSE;
    // Overwritten by each row of the slip, as are endSV and nMaxMonth, so the last row decides.
    // The start and the two part flags come from the first row.
    CDateTime exit;
    CDateTime endSV;
    LONG nMaxMonth = 0;  // 100 x the latest payroll month, plus 1 or 2
};

// Works inside a transaction that the caller has begun: Open, then MarkAll, then Close. It never
// commits or rolls back itself, and after a FALSE some slips may already be changed, so the caller
// has to roll back.
class CWageSlipMarking {
public:
    // The run and the database are kept as references and must outlive this object.
    CWageSlipMarking(const WAGESLIPRUN& run, CDBDatabase& db, const CDateTime& period, const CDateTime& now)
        : m_run(run), m_db(db), m_nYear(period.m_nYear), m_now(now)
    {
    }

    // Stops at the first table that fails to open, so some may be open after a FALSE; the caller
    // calls Close in that case too.
    BOOL Open() { return m_slips.Open() && m_records.Open() && m_employments.Open() && m_groups.Open(); }

    // Walks the run's rows slip by slip.
    BOOL MarkAll(CDBData& data)
    {
        // A run without rows counts as a failure, not as an empty success.
        if (!data.MoveFirst() || data.IsEOF())
            return FALSE;
        CWageSlip slip;
        BOOL bFirstRow = TRUE;
        while (!data.IsEOF()) {
            const LONG nEmployment = ReadKey(&data, "FirstEinAustrittNr");
            // A change of the key closes the slip before it, so the rows of one employment must be
            // adjacent. With the keys 7, 7, 9 the third row marks slip 7, and slip 9 is marked
            // after the loop.
            if (!bFirstRow && nEmployment != slip.nFirstEmployment) {
                if (!Mark(slip))
                    return FALSE;
                // Lets the current row, which already belongs to the next slip, start that slip
                // below.
                bFirstRow = TRUE;
            }
            if (bFirstRow) {
                slip = CWageSlip();
                slip.nFirstEmployment = nEmployment;
                const CDateTime entry = ReadDate(&data, "Eintritt");
                // For the year 2020 an entry on 15 March 2020 is kept, while an entry in 2018 or
                // an empty one gives 1 January 2020.
                slip.start = !entry.IsEmpty() && entry.m_nYear == m_nYear ? entry : CDateTime(m_nYear, 1, 1);
                // The tax-only runs' data have no insurer column.
                slip.bHasSV = m_run.bSV && !IsColumnEmpty(&data, "KassaDGKontoNr");
                slip.bHasTax = m_run.bTax && !IsColumnEmpty(&data, "LStTyp");
                bFirstRow = FALSE;
            }
            slip.exit = ReadDate(&data, "Austritt");
            slip.endSV = ReadDate(&data, "BisSV");
            const LONG nMax = ReadKey(&data, "MaxBVMaxMonat");
            // An empty value becomes 0, which AddSlip later raises to month 1.
            slip.nMaxMonth = nMax == EMPTY_LONG ? 0 : nMax;
            if (!data.MoveNext())
                return FALSE;
        }
        // The last slip has no following row that would close it.
        return Mark(slip);
    }

    void Close()
    {
        m_slips.Close();
        m_records.Close();
        m_employments.Close();
        m_groups.Close();
    }

private:
    // Handles one slip in three steps: it collects the payroll records and the stored slips they
    // point to, sets or empties the report dates of those slips, and then leaves the records with
    // one slip at most, deleting the others.
    BOOL Mark(const CWageSlip& slip)
    {
        std::vector<LONG> records;
        std::vector<LONG> numbers;
        std::vector<LONG> deletions;
        BOOL bBeyondYear = FALSE;
        // The payroll records of the slip and the wage slips they point to.
        if (!m_groups.SeekFilter("FirstEinAustrittNr", slip.nFirstEmployment))
            return FALSE;
        for (; !m_groups.IsEOF();) {
            const LONG nRecord = ReadKey(&m_groups, "AbrechnungNr");
            bBeyondYear = ReadFlag(&m_groups, "IstUELImNaechstenJahr");
            if (!m_records.SeekKey(nRecord))
                return FALSE;
            records.push_back(nRecord);
            const LONG nSlip = ReadKey(&m_records, "MeldungNr");
            // Several payroll records can share one slip. Each number is kept once, in the order
            // found, and the first one left becomes the surviving slip.
            if (nSlip != EMPTY_LONG && std::find(numbers.begin(), numbers.end(), nSlip) == numbers.end())
                numbers.push_back(nSlip);
            if (!m_groups.MoveNext())
                return FALSE;
        }
        // A storno never creates a slip; without stored slips it has nothing to do here and
        // succeeds.
        if (numbers.empty() && !m_run.bStorno)
            numbers.push_back(kNewSlip);
        // The report dates of each slip.
        for (LONG& nSlip : numbers) {
            // Both branches leave m_slips with an open edit, a new row or an existing one, which
            // StampDate writes to and Update ends.
            if (nSlip == kNewSlip ? !AddSlip(slip, bBeyondYear) : !(m_slips.SeekKey(nSlip) && m_slips.Edit()))
                return FALSE;
            if (m_run.bTax)
                StampDate("L16FAExportAm", slip.bHasTax);
            if (m_run.bSV)
                StampDate("L16SVExportAm", slip.bHasSV);
            if (!m_slips.Update())
                return FALSE;
            // The loop variable is a reference, so the real key replaces the placeholder in the
            // list before the payroll records are pointed to it.
            if (nSlip == kNewSlip)
                nSlip = m_slips.KeyValue();
            // If both dates were set, the tax storno 65309 leaves the social-insurance date and
            // the slip stays; the combined storno 65308 empties both and the slip goes.
            if (m_run.bStorno && IsColumnEmpty(&m_slips, "L16FAExportAm") && IsColumnEmpty(&m_slips, "L16SVExportAm"))
                deletions.push_back(nSlip);
        }
        // One period keeps one reported wage slip.
        std::erase_if(numbers,
                      [&](LONG n) { return std::find(deletions.begin(), deletions.end(), n) != deletions.end(); });
        // With the slips 12, 15 and 18 left, all records are pointed to 12, and 15 and 18 join the
        // deletions. The check also protects front() and begin() + 1 when the storno has taken
        // every slip.
        if (!numbers.empty()) {
            for (const LONG nRecord : records)
                if (!m_db.ExecuteSQL("UPDATE Abrechnung SET MeldungNr = Param0 WHERE AbrechnungNr = Param1",
                                     {CDaoValue(static_cast<long>(numbers.front())),
                                      CDaoValue(static_cast<long>(nRecord))}))
                    return FALSE;
            deletions.insert(deletions.end(), numbers.begin() + 1, numbers.end());
        }
        // The references are emptied before the row is deleted, so no payroll record keeps the
        // number of a deleted slip.
        for (const LONG nSlip : deletions)
            if (!m_slips.SeekKey(nSlip) ||
                !m_db.ExecuteSQL("UPDATE Abrechnung SET MeldungNr = NULL WHERE MeldungNr = Param0",
                                 {CDaoValue(static_cast<long>(nSlip))}) ||
                !m_slips.Delete())
                return FALSE;
        return TRUE;
    }

    // A new wage slip with its period.
    BOOL AddSlip(const CWageSlip& slip, BOOL bBeyondYear)
    {
        // The employment supplies the employee number that the new row needs.
        if (!m_employments.SeekKey(slip.nFirstEmployment))
            return FALSE;
        const LONG nEmployee = ReadKey(&m_employments, "DienstnehmerNr");
        CDateTime end(m_nYear, 12, 31);
        CDateTime endSV = end;
        // An exit before the year takes the end from the latest payroll month: for 2020 a value of
        // 201 gives month 2 and 29 February, and 0 is clamped to January. An exit within the year
        // is the end itself, with its own social-insurance end if there is one. Otherwise both
        // ends stay at 31 December.
        if (!slip.exit.IsEmpty() && slip.exit.m_nYear < m_nYear) {
            end = LastDayOf(m_nYear, std::clamp(static_cast<int>(slip.nMaxMonth / 100), 1, 12));
            endSV = end;
        } else if (!slip.exit.IsEmpty() && slip.exit.m_nYear == m_nYear) {
            end = slip.exit;
            endSV = slip.endSV.IsEmpty() ? slip.exit : slip.endSV;
        }
        // The row is left open on success; Mark still adds the report dates and saves it.
        if (!m_slips.AddNew())
            return FALSE;
        SchreibeZahl(&m_slips, "DienstnehmerNr", nEmployee);
        SchreibeZahl(&m_slips, "FirstEinAustrittNr", slip.nFirstEmployment);
        SchreibeDatum(&m_slips, "Von", slip.start);
        SchreibeDatum(&m_slips, "Jahr", CDateTime(m_nYear, 1, 1));
        SchreibeDatum(&m_slips, "Bis", end);
        SchreibeDatum(&m_slips, "BisSV", endSV);
        SchreibeFlag(&m_slips, "IstUELImNaechstenJahr", bBeyondYear);
        return TRUE;
    }

    // A storno empties the date; a report sets it when it is empty and the
    // slip has the part (a date already set stays).
    void StampDate(const char* pszColumn, BOOL bHasPart)
    {
        // Needs an open edit on m_slips. The storno does not look at bHasPart, so the date goes
        // even if the run's rows lack that part.
        if (m_run.bStorno)
            SetzeLeer(&m_slips, pszColumn);
        else if (IsColumnEmpty(&m_slips, pszColumn) && bHasPart)
            SchreibeDatum(&m_slips, pszColumn, m_now);
    }

    const WAGESLIPRUN& m_run;
    CDBDatabase& m_db;
    int m_nYear;
    // Taken once by the caller, so all slips of a run carry the same time.
    CDateTime m_now;
    // The tables take the address of m_db while being initialised, so m_db must stay declared
    // above them.
    CDBData m_slips{DBID_MELDUNG, &m_db};
    CDBData m_records{DBID_ABRECHNUNG_MELDUNG, &m_db};
    CDBData m_employments{DBID_EINAUSTRITT, &m_db};
    CDBData m_groups{kTableLohnzettelGruppenTmp, &m_db};
};

}  // namespace

void CMainView::MarkLohnzettelReported(WORD nId, BOOL bExport, CDBData* pData)
{
    const auto* pRun = std::find_if(std::begin(kWageSlipRuns), std::end(kWageSlipRuns),
                                    [nId](const WAGESLIPRUN& run) { return run.nId == nId; });
    const CQDLohnApp* pApp = GetQDLohnApp();
    // Checked before the dialog, so the user is not asked about a run that cannot be marked.
    if (pRun == std::end(kWageSlipRuns) || !pData || !pApp)
        return;
    const std::string slips = pRun->bStorno ? "Storno-Lohnzettel" : "Lohnzettel";
    const std::string participle = bExport ? "exportierten" : "gedruckten";
    const std::string mark = pRun->bStorno ? "als storniert markieren" : "als gemeldet markieren";
    const BOOL bAfter2018 = pApp->GetPeriod().m_nYear > 2018;
    TaskDialogDesc dialog;
    dialog.mainIcon = kApplicationIcon;
    dialog.windowTitle = slips + (bExport ? " exportieren" : " drucken");
    // An export asks "Möchten Sie die Lohnzettel als gemeldet markieren?"; a printout puts
    // "gedruckten" before the noun.
    dialog.mainInstruction =
        "Möchten Sie die " + (bExport ? std::string() : participle + " ") + slips + " " + mark + "?";
    dialog.buttons = {{IDOK, "Ja, die " + participle + " " + slips + " " + mark},
                      {IDCANCEL, "Nein, die " + participle + " " + slips + " nicht " + mark}};
    dialog.commandLinks = true;
    dialog.footer = bAfter2018 ? "Es wird empfohlen, dass Lohnzettel sofort bei der Meldung an die Krankenkasse als "
                                 "gemeldet gekennzeichnet werden."
                               : "Es wird empfohlen, dass Lohnzettel sofort bei der Meldung an die Krankenkasse als "
                                 "gemeldet gekennzeichnet werden. Hierdurch wird der Zeitraum für einen Lohnzettel "
                                 "fixiert und kann durch neue Dienstverhältnisse nicht irrtümlich verändert werden.";
    dialog.allowCancel = true;
    dialog.width = 250;
    // Any answer but the first button leaves the data untouched. The question comes before
    // BeginTrans, so no transaction stays open while the user decides.
    if (GetHost().TaskDialog(AfxGetMainWnd(), dialog).button != IDOK)
        return;

    CDBDatabase* pDatabase = pData->GetDatabase();
    if (!pDatabase || !pDatabase->BeginTrans())
        return;
    CDateTime now;
    now.SetNow();
    CWageSlipMarking marking(*pRun, *pDatabase, pApp->GetPeriod(), now);
    // MarkAll runs only if all tables opened; either failure undoes the slips already marked.
    if (!marking.Open() || !marking.MarkAll(*pData)) {
        marking.Close();
        pDatabase->Rollback();
        return;
    }
    marking.Close();
    if (!pDatabase->CommitTrans())
        return;
    // Reached only after a successful commit: an export for 2019 or later shows the reminder, a
    // printout or a storno does not.
    if (bExport && !pRun->bStorno && bAfter2018)
        MessageBoxF(MB_ICONINFORMATION,
                    "Laut § 34 Abs. 6 ASVG muss die Adresse der Arbeitsstätte bis Ende Februar des folgenden "
                    "Kalenderjahres gemeldet werden.\n\nFalls dieser Export noch nicht durchgeführt wurde, führen "
                    "Sie diesen bitte nach der erfolgreichen ELDA-Übertragung der Lohnzettel (L16) durch.");
}
