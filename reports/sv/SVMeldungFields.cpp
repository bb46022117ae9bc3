// The registrations to the social insurance: the full registration records
// and their forms, and the casual workers' exports and forms. For the
// casual workers' runs the pass first merges the rows of one month group
// into the day table of the run; the casual workers' registrations from
// 2019 on answer their own few fields and those they share with the full
// ones. Both answer by field name and leave every other name to the query's
// column of that name.
#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "db/DBData.h"
#include "forms/ComboLists.h"
#include "forms/Staat.h"
#include "reports/DBExport.h"
#include "reports/DBReport.h"
#include "reports/DBView.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/PersonFields.h"
#include "reports/fields/ReportFieldState.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/SVFieldFormats.h"
#include "reports/sv/SvFieldFamilies.h"
#include "values/FormatSafe.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

namespace {

BOOL IsOneOf(WORD nId, std::initializer_list<WORD> ids)
{
    return std::find(ids.begin(), ids.end(), nId) != ids.end();
}

unsigned U(int nValue)
{
    return static_cast<unsigned>(nValue);
}

// The running report's id and the running export's; 0 without one.
WORD RunningReportId(const CFieldContext& ctx)
{
    return ctx.view.GetCurrentReport() ? ctx.view.GetCurrentReport()->GetId() : 0;
}

WORD RunningExportId(const CFieldContext& ctx)
{
    return ctx.view.GetCurrentExport() ? ctx.view.GetCurrentExport()->GetId() : 0;
}

// One field request of a registration, with the ids of the running report
// and export and the day table of the run (null without one).
struct CSVFeld {
    const CFieldContext& ctx;
    REPORTFIELDREQUEST* pRequest;
    CDBData* pData;
    WORD nRunId;     // the running report's, else the running export's
    WORD nReportId;  // 0 while no report runs
    WORD nExportId;  // 0 while no export runs
    const std::array<LONG, 31>* pDays;

    bool Set(const char* pszColumn) const { return ReadFlag(pData, pszColumn); }
    std::string Text(const char* pszColumn) const { return ReadText(pData, pszColumn); }
    BOOL Answer(const std::string& text) const { return AnswerText(pRequest, text); }
    BOOL Cross(bool bTicked) const { return Answer(SVCross(bTicked)); }
    BOOL Date(const CDateTime& date) const { return ::Answer(pRequest, new CSDate(date)); }
};

using CSVFeldAntwort = BOOL (*)(const CSVFeld&);

struct CSVFeldZeile {
    const char* pszName;
    CSVFeldAntwort pfnAnswer;
};

std::string Address(CDBData* pData)
{
    return ReadText(pData, "PLZ") + " " + ReadText(pData, "Ort") + ", " + FormatStrasseExp(pData);
}

BOOL AnswerCountry(const CSVFeld& f, bool bIso3)
{
    const LONG nKey = ReadKey(f.pData, "Staat");
    const char* pszText = nKey == EMPTY_LONG ? "" : bIso3 ? CStaat().FindIso3(nKey) : CStaat().FindText(nKey);
    return f.Answer(pszText ? pszText : "");
}

BOOL AnswerMonthShort(const CSVFeld& f)
{
    if (!f.ctx.pApp)
        return f.Answer("");
    const CDateTime period = f.ctx.Period();
    return f.Answer(FormatSafe("%02u/%04u", U(period.m_nMonth), U(period.m_nYear)));
}

// The fields that the full registrations and the casual workers'
// registrations from 2019 answer alike.
// clang-format off
const CSVFeldZeile kGemeinsameFelder[] = {
    {"GeburtsdatumExp6",        [](const CSVFeld& f) { return f.Answer(FormatGeburtsdatumExp6(f.pData, "SVNr", "Geburtsdatum")); }},
    {"GeburtsdatumRep8_10",     [](const CSVFeld& f) { return f.Answer(FormatDatumPunkt(f.pData, "SVNr", "Geburtsdatum")); }},
    {"StaatText",               [](const CSVFeld& f) { return AnswerCountry(f, false); }},
    {"GesetzText",              [](const CSVFeld& f) { return FormatGesetz(f.pRequest); }},
    {"Adresse",                 [](const CSVFeld& f) { return f.Answer(Address(f.pData)); }},
    {"StrasseExp",              [](const CSVFeld& f) { return f.Answer(FormatStrasseExp(f.pData)); }},
    {"VollversichertJa",        [](const CSVFeld& f) { return f.Cross(!f.Set("Geringf")); }},
    {"VollversichertNein",      [](const CSVFeld& f) { return f.Cross(f.Set("Geringf")); }},
    {"MonatText",               [](const CSVFeld& f) { return f.Answer(ReadDate(f.pData, "Monat").FormatMonthName(TRUE)); }},
    {"MonatKurz",               AnswerMonthShort},
    {"SVNrExp",                 [](const CSVFeld& f) { return f.Answer(GetSVNrSerial(f.pRequest, "SVNr")); }},
    {"SVNrRep4",                [](const CSVFeld& f) { return f.Answer(FormatSVNrOhnePlatzhalter(f.pData, "SVNr")); }},
    {"SVNrGeburtsdatumRep8_10", [](const CSVFeld& f) { return f.Answer(FormatDatumPunkt(f.pData, "SVNr", "Geburtsdatum")); }},
    {"GeburtsdatumExp14",       [](const CSVFeld& f) { return f.Answer(FormatSVNrGeburtsdatum14(f.pData, "SVNr", "Geburtsdatum")); }},
    {"StaatExp",                [](const CSVFeld& f) { return AnswerCountry(f, true); }},
};
// clang-format on

template <size_t N>
BOOL AnswerFromTable(const CSVFeld& f, const CSVFeldZeile (&rows)[N])
{
    const CSVFeldZeile* pRow = FindFieldName(rows, f.pRequest->pszFieldName);
    return pRow && pRow->pfnAnswer(f);
}

// The casual workers' days: entry up to exit of every row of the group.
void MarkDays(std::array<LONG, 31>& days, const CDateTime& entry, const CDateTime& exit)
{
    if (entry.IsEmpty() || exit.IsEmpty() || entry.m_nDay > entry.GetDaysInMonth() ||
        exit.m_nDay > exit.GetDaysInMonth())
        return;
    const LONG nSpan = exit > entry ? static_cast<LONG>(exit.GetDaysSince(entry)) : 0;
    for (LONG nDay = entry.m_nDay; nDay <= entry.m_nDay + nSpan && nDay <= 31; ++nDay)
        days[static_cast<size_t>(nDay - 1)] = 1;
}

BOOL AnswerTage(const CSVFeld& f)
{
    const WORD nId = f.nRunId ? f.nRunId : f.pData->GetTableId();
    std::string text;
    if (f.pDays && IsOneOf(nId, {65414, 65413, 65366, 65365, 65213, 65214}))
        for (size_t i = 0; i < f.pDays->size(); ++i)
            if ((*f.pDays)[i])
                text += FormatSafe("%02d", static_cast<int>(i + 1));
    return f.Answer(text);
}

// "Tag1" to "Tag31": the day is marked; a name that is no such day is not
// answered.
BOOL AnswerTagNummer(const CSVFeld& f)
{
    const std::string_view name = f.pRequest->pszFieldName;
    if (name.size() <= 3 || name.substr(0, 3) != "Tag" || name.substr(0, 4) == "Tage" ||
        !std::all_of(name.begin() + 3, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return FALSE;
    const int nDay = std::atoi(std::string(name.substr(3)).c_str());
    const bool bMarked = f.pDays && nDay >= 1 && nDay <= 31 && (*f.pDays)[static_cast<size_t>(nDay - 1)];
    return ::Answer(f.pRequest, new CBool(bMarked ? TRUE : FALSE));
}

BOOL AnswerStornoText(const CSVFeld& f)
{
    const WORD nId = f.nReportId;
    const char* pszText = IsOneOf(nId, {65213, 65217, 65366})   ? "Mindestangaben-"
                          : IsOneOf(nId, {65214, 65218, 65365}) ? "Storno-Mindestangaben-"
                          : nId == 65413                        ? "Storno-An- und"
                          : nId == 65414                        ? "An- und"
                          : IsOneOf(nId, {65468, 65469})        ? "Storno-"
                                                                : nullptr;
    return pszText ? f.Answer(pszText) : TRUE;
}

// The exit date; the deregistrations leave it out unless it is to be
// reported.
BOOL AnswerAustritt(const CSVFeld& f)
{
    const bool bHidden = IsOneOf(f.nRunId, {65529, 65469, 65288}) && !f.Set("AustrittAusgeben");
    return f.Date(bHidden ? CDateTime() : ReadDate(f.pData, "Austritt"));
}

BOOL AnswerZugehoerigkeit(const CSVFeld& f)
{
    const bool bApprentice = f.Set("Lehrling");
    const LONG nCode = f.Set("Geschaeftsfuehrer") ? 16
                       : !f.Set("Angestellter")   ? (bApprentice ? 2 : 1)
                                                  : (bApprentice ? 6 : 5);
    return ::Answer(f.pRequest, new CLong(nCode));
}

BOOL AnswerSVGruppe(const CSVFeld& f)
{
    const char* pszColumn = f.ctx.pApp && f.ctx.pApp->IsPeriodFrom2019() ? "Beschaeftigungsgruppe" : "SVGruppe";
    const char* pszText = GetBeitragsgruppeTextLatest(ReadKey(f.pData, pszColumn));
    return f.Answer(pszText ? pszText : "");
}

BOOL AnswerEntgeltanspruchMonat(const CSVFeld& f)
{
    if (!IsOneOf(f.nExportId, {65366, 65365, 65213, 65214}))
        return f.Date(ReadDate(f.pData, "Eintritt"));
    // The month of the claim without its day ("00MMYYYY" in the file).
    CDateTime month = ReadDate(f.pData, "EntgeltanspruchMonat");
    if (!month.IsEmpty())
        month.m_nDay = 0;
    return f.Date(month);
}

// The other changes of an Änderungsmeldung: each changed item with its new
// value, followed by ";".
struct CSonstigeAenderung {
    const char* pszFlag;
    std::string (*pfnText)(CDBData* pData);
};
std::string UmlagenSVMeldung(CDBData* pData)
{
    std::string text = ReadFlag(pData, "KU") ? "KU" : "";
    for (const char* pszLevy : {"WF", "LK", "SW", "IE", "NB"})
        if (ReadFlag(pData, pszLevy))
            text += std::string(" ") + pszLevy;
    return text;
}
std::string Gesetz(CDBData* pData)
{
    const LONG nKey = ReadKey(pData, "Gesetz");
    const char* pszText = nKey == EMPTY_LONG ? nullptr : CAnmeldungGesetz().GetTextByKey(nKey);
    return pszText ? pszText : "";
}
// clang-format off
const CSonstigeAenderung kSonstigeAenderungen[] = {
    {"BerufAend",              [](CDBData* p) { return "Beruf - " + ReadText(p, "Beruf"); }},
    {"BeschaeftigungsortAend", [](CDBData* p) { return "Beschäftigungsort - " + ReadText(p, "BetriebOrt"); }},
    {"UmlagenAend",            [](CDBData* p) { return "Umlagen - " + UmlagenSVMeldung(p); }},
    {"GesetzAend",             [](CDBData* p) { return "Gesetzliche Grundlage - " + Gesetz(p); }},
    {"VerwandtAend",           [](CDBData* p) { return "Verwandtschaftsverhältnis - " + (ReadFlag(p, "Verwandt") ? ReadText(p, "VerwandtGrund") : std::string("Nicht verwandt")); }},
    {"BeteiligtAend",          [](CDBData* p) { return "Beteiligung - " + (ReadFlag(p, "Beteiligt") ? ReadText(p, "BeteiligtGrund") : std::string("Nicht beteiligt")); }},
};
// clang-format on

std::string SonstigeAenderungen(CDBData* pData)
{
    std::string text;
    for (const CSonstigeAenderung& change : kSonstigeAenderungen)
        if (ReadFlag(pData, change.pszFlag))
            text += change.pfnText(pData) + ";";
    return text;
}

// The insurer's remarks of the wage-change report: an unpaid leave and its
// range.
bool HasUnbezahltenUrlaub(const CSVFeld& f)
{
    return !ReadDate(f.pData, "UnbUrlaubVon").IsEmpty();
}

std::string UrlaubsZeitraum(CDBData* pData)
{
    const CDateTime von = ReadDate(pData, "UnbUrlaubVon");
    const CDateTime bis = ReadDate(pData, "UnbUrlaubBis");
    // An open end prints as an open range.
    const std::string ende = bis.IsEmpty()
                                 ? std::string()
                                 : FormatSafe("%02u.%02u.%02u", U(bis.m_nDay), U(bis.m_nMonth), U(bis.m_nYear % 100));
    return FormatSafe("%02u.%02u.%02u-", U(von.m_nDay), U(von.m_nMonth), U(von.m_nYear % 100)) + ende;
}

// The fields of the full registrations and their forms, in the order the
// names are tested; "Tag1" to "Tag31" follow "Tage", and the other names
// beginning "Sonstige" or "Kassenvermerk" go on to the later tests.
// clang-format off
const CSVFeldZeile kSVMeldungFelder[] = {
    {"Tage",                 AnswerTage},
    {"StornoText",           AnswerStornoText},
    {"Austritt",             AnswerAustritt},
    {"BeteiligtGrund",       [](const CSVFeld& f) { return f.Answer(f.Set("Beteiligt") ? f.Text("BeteiligtGrund") : ""); }},
    {"BeteiligtHoehe",       [](const CSVFeld& f) { return f.Answer(f.Set("Beteiligt") ? f.Text("BeteiligtHoehe") : ""); }},
    {"VerwandtGrund",        [](const CSVFeld& f) { return f.Answer(f.Set("Verwandt") ? f.Text("VerwandtGrund") : ""); }},
    {"BonusJa",              [](const CSVFeld& f) { return f.Cross(f.Set("SVBonus")); }},
    {"BonusNein",            [](const CSVFeld& f) { return f.Cross(!f.Set("SVBonus")); }},
    {"SonstigeAend",         [](const CSVFeld& f) { return f.Cross(!SonstigeAenderungen(f.pData).empty()); }},
    {"SonstigeAendText",     [](const CSVFeld& f) { return f.Answer(SonstigeAenderungen(f.pData)); }},
    {"Kassenvermerk1",       [](const CSVFeld& f) { return f.Answer(!HasUnbezahltenUrlaub(f) ? "" : f.Set("UnbUrlaubEnde") ? "Ende Unbez. Urlaub" : "Unbezahlter Urlaub"); }},
    {"Kassenvermerk2",       [](const CSVFeld& f) { return f.Answer(HasUnbezahltenUrlaub(f) ? UrlaubsZeitraum(f.pData) : ""); }},
    {"Kassenvermerk3",       [](const CSVFeld& f) { return f.Answer(""); }},
    {"Verarbeitung",         [](const CSVFeld& f) { return f.Answer(!f.nExportId || IsOneOf(f.nExportId, {65366, 65365, 65213, 65217, 65214, 65218}) ? "MA" : "VM"); }},
    {"GesetzTextExp",        [](const CSVFeld& f) { return f.Answer(f.Text("GesetzText")); }},
    {"SVGruppe",             AnswerSVGruppe},
    {"Zugehoerigkeit",       AnswerZugehoerigkeit},
    {"VerwandtCode",         [](const CSVFeld& f) { return f.Answer(f.Set("Verwandt") ? "2" : f.Set("Verheiratet") ? "1" : "0"); }},
    {"SachbezuegeCode",      [](const CSVFeld& f) { return f.Answer(IsColumnEmpty(f.pData, "Sachbezuege") ? "0" : "1"); }},
    {"SachbezuegeCodeEnde",  [](const CSVFeld& f) { return f.Answer(IsColumnEmpty(f.pData, "SachbezuegeEnde") ? "0" : "1"); }},
    {"GrundText",            [](const CSVFeld& f) { return ReadLong(f.pData, "Grund") != 0 ? f.Answer("") : FALSE; }},
    {"AufloesungsAbgabe",    [](const CSVFeld& f) { return IsColumnEmpty(f.pData, "Austritt") ? f.Answer("N") : FALSE; }},
    {"EntgeltanspruchMonat", AnswerEntgeltanspruchMonat},
};
// clang-format on

// The record type of the casual workers' registration (65173) and its
// cancellation (65172), by the running report or export.
BOOL AnswerFallweiseSatzart(const CSVFeld& f)
{
    const WORD nRunId = f.ctx.RunningReportOrExportId();
    return nRunId == 65173 ? f.Answer("32") : nRunId == 65172 ? f.Answer("33") : FALSE;
}

// The title of the printed form, by the running report.
BOOL AnswerFallweiseStornoText(const CSVFeld& f)
{
    const WORD nReportId = RunningReportId(f.ctx);
    return nReportId == 65172 ? f.Answer("Storno-An- und") : nReportId == 65173 ? f.Answer("An- und") : TRUE;
}

// The casual workers' registrations' own fields, before those they share
// with the full registrations.
// clang-format off
const CSVFeldZeile kFallweiseFelder[] = {
    {"Satzart",      AnswerFallweiseSatzart},
    {"StornoText",   AnswerFallweiseStornoText},
    {"Verarbeitung", [](const CSVFeld& f) { return f.Answer("MA"); }},
};
// clang-format on

// Marks the days of the rows of the group at the cursor (entry to exit of
// each) and leaves the cursor on the group's last row.
BOOL MergeRunDays(CDBData* pData, std::array<LONG, 31>& days)
{
    days.fill(0);
    if (pData->IsEOF())
        return TRUE;
    const LONG nGroup = ReadKey(pData, "ListeNr");
    while (!pData->IsEOF() && ReadKey(pData, "ListeNr") == nGroup) {
        MarkDays(days, ReadDate(pData, "Eintritt"), ReadDate(pData, "Austritt"));
        if (!pData->MoveNext())
            return FALSE;
    }
    // Back onto the group's last row: the framework's own move reaches the
    // next group.
    return pData->IsEOF() ? pData->MoveLast() : pData->MovePrev();
}

// The full registrations; mode TRUE prepares the day table of a run group.
BOOL AnswerSVMeldung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, BOOL bPrepare)
{
    if (!pRequest || !pRequest->pData)
        return bPrepare;
    CReportRunContext* pContext = GetRunContext(pRequest);
    std::array<LONG, 31>* pDays = pContext && pContext->pCounts ? &pContext->pCounts->days : nullptr;
    if (bPrepare)
        return pDays ? MergeRunDays(pRequest->pData, *pDays) : TRUE;
    if (!pRequest->pszFieldName)
        return FALSE;
    const CSVFeld f{
        ctx,  pRequest, pRequest->pData, ctx.RunningReportOrExportId(), RunningReportId(ctx), RunningExportId(ctx),
        pDays};
    return AnswerFromTable(f, kSVMeldungFelder) || AnswerTagNummer(f) || AnswerFromTable(f, kGemeinsameFelder) ||
           AnswerGeschlecht(pRequest);
}

// The casual workers' registrations from 2019.
BOOL AnswerFallweiseMeldung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData || !pRequest->pszFieldName)
        return FALSE;
    if (AnswerGeschlecht(pRequest))
        return TRUE;
    const CSVFeld f{ctx, pRequest, pRequest->pData, 0, 0, 0, nullptr};
    return AnswerFromTable(f, kFallweiseFelder) || AnswerFromTable(f, kGemeinsameFelder);
}

}  // namespace

void RegisterSVMeldungFields(CReportRegistry& registry)
{
    // clang-format off
    static const std::vector<CFamilyPassProvider> kPass = {
        {{65172, 65173, 65213, 65214, 65217, 65218, 65414}, AnswerSVMeldung, nullptr, "AnswerSVMeldung"},
    };
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65172, 65173},                                    AnswerFallweiseMeldung, nullptr, "AnswerFallweiseMeldung"},
        {{65213, 65214, 65217, 65218, 65287, 65288, 65302, 65365, 65366, 65381, 65413, 65414, 65439, 65468, 65469,
          65501, 65522, 65523, 65524, 65525, 65529},        nullptr, AnswerSVMeldung,        "AnswerSVMeldung"},
    };
    // clang-format on
    registry.AddPassProviders(kPass);
    registry.AddFieldProviders(kFields);
}
