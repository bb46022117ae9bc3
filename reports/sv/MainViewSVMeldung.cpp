// CMainView: the fields of the registrations to the social insurance that
// the casual workers' exports and forms ask for. GetSVMeldungFieldValue
// serves the full registration records and, for the casual workers' runs,
// first merges the rows of one month group into the day table of the run;
// GetFallweiseMeldungFieldValue serves the casual workers' registrations from
// 2019 on. Both answer by field name and leave every other name to the
// query's column of that name.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "db/DBData.h"
#include "forms/Staat.h"
#include "reports/DBExport.h"
#include "reports/DBReport.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportFieldState.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/SVFieldFormats.h"
#include "values/FormatSafe.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace {

BOOL IsOneOf(WORD nId, std::initializer_list<WORD> ids)
{
    return std::find(ids.begin(), ids.end(), nId) != ids.end();
}

// Every value other than 0 counts as set, so the flag columns are read as numbers and never
// compared with 1.
BOOL IsSet(CDBData* pData, const char* pszColumn)
{
    return ReadRowLong(pData, pszColumn) != 0;
}

unsigned U(int nValue)
{
    return static_cast<unsigned>(nValue);
}

std::string Address(CDBData* pData)
{
    return ReadRowText(pData, "PLZ") + " " + ReadRowText(pData, "Ort") + ", " + FormatStrasseExp(pData);
}

LONG CountryKey(CDBData* pData)
{
    return ReadRowKey(pData, "Staat");
}

std::string MonthShort(const CDateTime& period)
{
    return FormatSafe("%02u/%04u", U(period.m_nMonth), U(period.m_nYear));
}

// The fields that the two providers answer alike; FALSE for other names.
BOOL AnswerCommonRegistrationField(REPORTFIELDREQUEST* pRequest, std::string_view name)
{
    CDBData* pData = pRequest->pData;
    if (name == "GeburtsdatumExp6")
        return AnswerText(pRequest, FormatGeburtsdatumExp6(pData, "SVNr", "Geburtsdatum"));
    if (name == "GeburtsdatumRep8_10" || name == "SVNrGeburtsdatumRep8_10")
        return AnswerText(pRequest, FormatDatumPunkt(pData, "SVNr", "Geburtsdatum"));
    if (name == "StaatText") {
        // A row without a country gets an empty text and no lookup in the country table; StaatExp
        // below does the same with the three-letter code.
        const LONG nKey = CountryKey(pData);
        return AnswerText(pRequest, nKey == EMPTY_LONG ? "" : CStaat().FindText(nKey));
    }
    if (name == "StaatExp") {
        const LONG nKey = CountryKey(pData);
        return AnswerText(pRequest, nKey == EMPTY_LONG ? "" : CStaat().FindIso3(nKey));
    }
    if (name == "GesetzText")
        return FormatGesetz(pRequest);
    if (name == "Adresse")
        return AnswerText(pRequest, Address(pData));
    if (name == "StrasseExp")
        return AnswerText(pRequest, FormatStrasseExp(pData));
    // This pair reads one column with opposite tests, so the two boxes of a form cannot agree; a
    // change to one needs the same change in the other.
    if (name == "VollversichertJa")
        return AnswerText(pRequest, SVCross(!IsSet(pData, "Geringf")));
    if (name == "VollversichertNein")
        return AnswerText(pRequest, SVCross(IsSet(pData, "Geringf")));
    if (name == "MonatText")
        return AnswerText(pRequest, ReadRowDate(pData, "Monat").FormatMonthName(TRUE));
    // The month comes from the application's payroll period, for example "03/2018", whereas
    // MonatText above takes its month from the row.
    if (name == "MonatKurz") {
        const CQDLohnApp* pApp = GetQDLohnApp();
        return AnswerText(pRequest, pApp ? MonthShort(pApp->GetPeriod()) : std::string());
    }
    if (name == "SVNrExp")
        return AnswerText(pRequest, CMainView::GetSVNrSerial(pRequest, "SVNr"));
    if (name == "SVNrRep4")
        return AnswerText(pRequest, FormatSVNrOhnePlatzhalter(pData, "SVNr"));
    if (name == "GeburtsdatumExp14")
        return AnswerText(pRequest, FormatSVNrGeburtsdatum14(pData, "SVNr", "Geburtsdatum"));
    return FALSE;
}

// The casual workers' days: entry up to exit of every row of the group.
void MarkDays(std::array<LONG, 31>& days, const CDateTime& entry, const CDateTime& exit)
{
    if (entry.IsEmpty() || exit.IsEmpty() || entry.m_nDay > entry.GetDaysInMonth() ||
        exit.m_nDay > exit.GetDaysInMonth())
        return;
    // Entry on the 5th and exit on the 8th give a span of 3 and mark days 5 to 8, at indexes 4 to
    // 7. An exit on or before the entry gives 0 and marks the entry day alone. The limit of 31 in
    // the loop cuts off a span that runs into the next month.
    const LONG nSpan = exit > entry ? static_cast<LONG>(exit.GetDaysSince(entry)) : 0;
    for (LONG nDay = entry.m_nDay; nDay <= entry.m_nDay + nSpan && nDay <= 31; ++nDay)
        days[static_cast<size_t>(nDay - 1)] = 1;
}

// Two digits a day in rising order and no separator: days 3 and 12 give "0312", a table without
// marks gives an empty text.
std::string DayList(const std::array<LONG, 31>& days)
{
    std::string text;
    for (size_t i = 0; i < days.size(); ++i)
        if (days[i])
            text += FormatSafe("%02d", static_cast<int>(i + 1));
    return text;
}

}  // namespace

// The running report's id, else the running export's; 0 outside a run.
WORD CMainView::GetRunningReportOrExportId() const
{
    if (GetCurrentReport())
        return GetCurrentReport()->GetId();
    return GetCurrentExport() ? GetCurrentExport()->GetId() : 0;
}

// Works in two steps that share the day table in the run's context: a call with bPrepare merges
// the rows of a group into it, and later calls for single fields read it. The preparing call must
// therefore come first for Tage and the numbered day fields. Without a request or data the
// preparation counts as done and a field as not answered.
BOOL CMainView::GetSVMeldungFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bPrepare)
{
    if (!pRequest || !pRequest->pData)
        return bPrepare;
    CReportRunContext* pContext = GetRunContext(pRequest);
    std::array<LONG, 31>* pDays = pContext && pContext->pCounts ? &pContext->pCounts->days : nullptr;
    CDBData* pData = pRequest->pData;
    if (bPrepare)
        return pDays ? MergeRunDays(pData, *pDays) : TRUE;

    const std::string_view name = pRequest->pszFieldName;
    const WORD nRunId = GetRunningReportOrExportId();
    const WORD nExportId = GetCurrentExport() ? GetCurrentExport()->GetId() : 0;
    if (name == "Tage") {
        // Outside a run the table id of the data takes the place of the run's id. Other ids, or a
        // run without a day table, get an empty list.
        const BOOL bDays = IsOneOf(static_cast<WORD>(nRunId ? nRunId : pData->GetTableId()), {65414, 65413, 65366, 65365, 65213, 65214});
        return AnswerText(pRequest, bDays && pDays ? DayList(*pDays) : std::string());
    }
    // Only "Tag" followed by nothing but digits is a day field; other names with that beginning go
    // on to the tests below.
    if (name.size() > 3 && name.substr(0, 3) == "Tag" && name.substr(0, 4) != "Tage" &&
        std::all_of(name.begin() + 3, name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int nDay = std::atoi(std::string(name.substr(3)).c_str());
        // Tag5 reads index 4. A number outside 1 to 31, such as Tag32, or a missing day table is
        // answered with FALSE as its value and not left to a column.
        return Answer(pRequest, new CBool(pDays && nDay >= 1 && nDay <= 31 && (*pDays)[static_cast<size_t>(nDay - 1)] ? TRUE : FALSE));
    }
    if (name == "StornoText") {
        // Only a running report counts here, not an export, unlike nRunId above.
        const WORD nReportId = GetCurrentReport() ? GetCurrentReport()->GetId() : 0;
        const char* pszText = IsOneOf(nReportId, {65213, 65217, 65366})   ? "Mindestangaben-"
                              : IsOneOf(nReportId, {65214, 65218, 65365}) ? "Storno-Mindestangaben-"
                              : nReportId == 65413                        ? "Storno-An- und"
                              : nReportId == 65414                        ? "An- und"
                              : IsOneOf(nReportId, {65468, 65469})        ? "Storno-"
                                                                          : nullptr;
        // For other reports the name still counts as handled, though no text is set here.
        return pszText ? AnswerText(pRequest, pszText) : TRUE;
    }
    if (name == "Austritt") {
        // In these three runs the exit date is blank unless the row asks for it with
        // AustrittAusgeben; all other runs show it as stored.
        const BOOL bHidden = IsOneOf(nRunId, {65529, 65469, 65288}) && !IsSet(pData, "AustrittAusgeben");
        return Answer(pRequest, new CSDate(bHidden ? CDateTime() : ReadRowDate(pData, "Austritt")));
    }
    if (AnswerCommonRegistrationField(pRequest, name) || GetGeschlechtFieldValue(pRequest))
        return TRUE;
    if (name == "BeteiligtGrund")
        return AnswerText(pRequest, IsSet(pData, "Beteiligt") ? ReadRowText(pData, "BeteiligtGrund") : "");
    if (name == "BeteiligtHoehe")
        return AnswerText(pRequest, IsSet(pData, "Beteiligt") ? ReadRowText(pData, "BeteiligtHoehe") : "");
    if (name == "VerwandtGrund")
        return AnswerText(pRequest, IsSet(pData, "Verwandt") ? ReadRowText(pData, "VerwandtGrund") : "");
    if (name == "BonusJa")
        return AnswerText(pRequest, SVCross(IsSet(pData, "SVBonus")));
    if (name == "BonusNein")
        return AnswerText(pRequest, SVCross(!IsSet(pData, "SVBonus")));
    if (name == "Verarbeitung") {
        // Without a running export, as in a printed form, the code is "MA" too; "VM" is left for
        // the exports not listed.
        const BOOL bMinimumData = !nExportId || IsOneOf(nExportId, {65366, 65365, 65213, 65217, 65214, 65218});
        return AnswerText(pRequest, bMinimumData ? "MA" : "VM");
    }
    if (name == "GesetzTextExp")
        return AnswerText(pRequest, ReadRowText(pData, "GesetzText"));
    if (name == "SVGruppe") {
        const CQDLohnApp* pApp = GetQDLohnApp();
        // The payroll period decides which column holds the key, so the query has to supply the
        // one that fits its period.
        const char* pszColumn = pApp && pApp->IsPeriodFrom2019() ? "Beschaeftigungsgruppe" : "SVGruppe";
        const char* pszText = GetBeitragsgruppeTextLatest(ReadRowKey(pData, pszColumn));
        return AnswerText(pRequest, pszText ? pszText : "");
    }
    if (name == "Zugehoerigkeit") {
        const BOOL bApprentice = IsSet(pData, "Lehrling");
        // The managing director is tested first and outranks the other marks: with Lehrling set as
        // well the code is still 16. Otherwise an apprentice gets 2, or 6 when Angestellter is
        // set.
        const LONG nCode = IsSet(pData, "Geschaeftsfuehrer") ? 16
                           : !IsSet(pData, "Angestellter")   ? (bApprentice ? 2 : 1)
                                                             : (bApprentice ? 6 : 5);
        return Answer(pRequest, new CLong(nCode));
    }
    // Verwandt is tested before Verheiratet, so a row with both gets "2".
    if (name == "VerwandtCode")
        return AnswerText(pRequest, IsSet(pData, "Verwandt") ? "2" : IsSet(pData, "Verheiratet") ? "1" : "0");
    if (name == "SachbezuegeCode" || name == "SachbezuegeCodeEnde") {
        const char* pszColumn = name == "SachbezuegeCode" ? "Sachbezuege" : "SachbezuegeEnde";
        return AnswerText(pRequest, IsRowColumnEmpty(pData, pszColumn) ? "0" : "1");
    }
    // A reason other than 0 blanks the text; with 0 the name is left to the column.
    if (name == "GrundText")
        return ReadRowLong(pData, "Grund") != 0 ? AnswerText(pRequest, "") : FALSE;
    // Only a row without an exit gets the fixed "N"; once there is an exit the column's own value
    // applies.
    if (name == "AufloesungsAbgabe")
        return IsRowColumnEmpty(pData, "Austritt") ? AnswerText(pRequest, "N") : FALSE;
    if (name == "EntgeltanspruchMonat") {
        if (!IsOneOf(nExportId, {65366, 65365, 65213, 65214}))
            return Answer(pRequest, new CSDate(ReadRowDate(pData, "Eintritt")));
        // The month of the claim without its day ("00MMYYYY" in the file).
        CDateTime month = ReadRowDate(pData, "EntgeltanspruchMonat");
        if (!month.IsEmpty())
            month.m_nDay = 0;
        return Answer(pRequest, new CSDate(month));
    }
    return FALSE;
}

// Expects the rows ordered by ListeNr, since a group ends at the first row with another number.
// The table is emptied before the check for the end, so no days of the previous group remain when
// there are no rows.
BOOL CMainView::MergeRunDays(CDBData* pData, std::array<LONG, 31>& days)
{
    days.fill(0);
    if (pData->IsEOF())
        return TRUE;
    const LONG nGroup = ReadRowKey(pData, "ListeNr");
    // The end is tested first, because past the last row there is no ListeNr to read.
    while (!pData->IsEOF() && ReadRowKey(pData, "ListeNr") == nGroup) {
        MarkDays(days, ReadRowDate(pData, "Eintritt"), ReadRowDate(pData, "Austritt"));
        if (!pData->MoveNext())
            return FALSE;
    }
    // Back onto the group's last row: the framework's own move reaches the
    // next group.
    return pData->IsEOF() ? pData->MoveLast() : pData->MovePrev();
}

BOOL CMainView::GetFallweiseMeldungFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData || !pRequest->pszFieldName)
        return FALSE;
    if (GetGeschlechtFieldValue(pRequest))
        return TRUE;
    const std::string_view name = pRequest->pszFieldName;
    if (name == "Satzart") {
        const WORD nRunId = GetRunningReportOrExportId();
        // Other runs return FALSE, which leaves the record type to the column.
        return nRunId == 65173 ? AnswerText(pRequest, "32") : nRunId == 65172 ? AnswerText(pRequest, "33") : FALSE;
    }
    if (name == "StornoText") {
        const WORD nReportId = GetCurrentReport() ? GetCurrentReport()->GetId() : 0;
        return nReportId == 65172   ? AnswerText(pRequest, "Storno-An- und")
               : nReportId == 65173 ? AnswerText(pRequest, "An- und")
                                    : TRUE;
    }
    // Fixed here, while GetSVMeldungFieldValue chooses the code by the running export.
    if (name == "Verarbeitung")
        return AnswerText(pRequest, "MA");
    return AnswerCommonRegistrationField(pRequest, name);
}
