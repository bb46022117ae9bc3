// The fields of the monthly contribution-basis report (mBGM), printed
// (65202) and exported (65202, storno 65200). The row is a line of one
// message of VMBGM; the package and message totals come from one pass over
// the data source per run (CMbgmTotals).
#include "app/AppChecks.h"
#include "db/DBData.h"
#include "reports/MbgmTotals.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/PersonFields.h"
#include "reports/fields/ReportFieldState.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/SvFieldFamilies.h"
#include "values/FormatSafe.h"
#include "values/TypeBool.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"


namespace {

// A cancellation kind and the kind it cancels.
struct CCancelKind {
    const char* pszKind;
    const char* pszCancels;
};
// clang-format off
constexpr CCancelKind kCancelKinds[] = {
    {"XF", "TF"},
    {"XK", "TK"},
    {"XA", "TA"},
    {"XB", "VB"},
    {"XP", "VP"},
};

// The record kind of a message's employee record by its group.
struct CGroupKind {
    const char* pszGroup;
    const char* pszKind;
};
// SatzartMBGM compares the row's GroupInfo with these entries for exact equality. A group without
// an entry leaves that field unanswered, so a new group needs a line here first.
constexpr CGroupKind kGroupKinds[] = {
    {"TA", "G1"},
    {"TF", "G3"},
    {"TK", "G5"},
    {"XA", "R1"},
    {"XF", "R3"},
    {"XK", "R5"},
};
// clang-format on

std::string FormatStamp(const CDateTime& when)
{
    // Each part is zero-padded, so 5 March 2021 at 7:04:09 becomes "05.03.2021 07:04:09". The
    // casts match the arguments to the %u conversions.
    return FormatSafe("%02u.%02u.%04u %02u:%02u:%02u", static_cast<unsigned>(when.m_nDay),
                      static_cast<unsigned>(when.m_nMonth), static_cast<unsigned>(when.m_nYear),
                      static_cast<unsigned>(when.m_nHour), static_cast<unsigned>(when.m_nMinute),
                      static_cast<unsigned>(when.m_nSecond));
}

// What a field of the messages needs: the request and its row.
struct CMbgmField {
    // AnswerMBGM tests both pointers before it builds this struct, which is why the field
    // functions use them unchecked. A second caller would have to make the same tests.
    REPORTFIELDREQUEST* pRequest;
    CDBData* pData;

    // An empty text still counts as an answer, since the result is TRUE either way. FALSE is left
    // for fields that could not be answered.
    BOOL Text(const std::string& text) const
    {
        pRequest->SetValue(new CText(text));
        return TRUE;
    }
    // The record kind of a tariff block: the empty block's, else the
    // block's with contributions.
    BOOL TarifblockKind(const char* pszLeer, const char* pszVoll) const
    {
        // For SatzartTarifblock the pair is "T4" and "T1": a row with LeererTarifblock set gives
        // "T4", any other row "T1".
        return Text(ReadFlag(pData, "LeererTarifblock") ? pszLeer : pszVoll);
    }
};

// The column is tested before it is read, so a row without a month prints nothing instead of the
// label followed by a meaningless date.
BOOL AufrollungMonatRep(const CMbgmField& f)
{
    if (IsColumnEmpty(f.pData, "AufrollungMonat"))
        return f.Text("");
    const CDateTime month = ReadDate(f.pData, "AufrollungMonat");
    return f.Text(FormatSafe("Aufrollung per: %02u.%02u.%04u", static_cast<unsigned>(month.m_nDay),
                             static_cast<unsigned>(month.m_nMonth), static_cast<unsigned>(month.m_nYear)));
}

// The comma needs both flags: both give "KE/UE, leer", one gives its own word alone, and none
// gives an empty text.
BOOL OptionenMbgmFields(const CMbgmField& f)
{
    const BOOL bKE = ReadFlag(f.pData, "KEoderUE");
    const BOOL bLeer = ReadFlag(f.pData, "LeererTarifblock");
    return f.Text(FormatSafe("%s%s%s", bKE ? "KE/UE" : "", bKE && bLeer ? ", " : "", bLeer ? "leer" : ""));
}

// The export date decides whether anything is printed. A row without ExportAm gives an empty text
// even when StorniertAm is filled; with both, the cancellation follows after a comma.
BOOL StorniertAmExportiertAm(const CMbgmField& f)
{
    if (IsColumnEmpty(f.pData, "ExportAm"))
        return f.Text("");
    std::string text = "exportiert: " + FormatStamp(ReadDate(f.pData, "ExportAm"));
    if (!IsColumnEmpty(f.pData, "StorniertAm"))
        text += ", storniert: " + FormatStamp(ReadDate(f.pData, "StorniertAm"));
    return f.Text(text);
}

BOOL SelbstVorschr(const CMbgmField& f)
{
    const LONG nTyp = ReadLong(f.pData, "KassaTyp");
    if (nTyp == 0)
        return f.Text("PS");
    if (nTyp == 1)
        return f.Text("PV");
    // Other values of KassaTyp count as handled, but no value is set on the request.
    return TRUE;
}

BOOL SatzartRep(const CMbgmField& f)
{
    const std::string satzart = ReadText(f.pData, "Satzart");
    if (satzart.empty())
        return TRUE;
    // A cancellation is shown by the kind it cancels: "XF" prints "St. (TF)". Kinds missing from
    // the table fall through and print as stored.
    for (const CCancelKind& kind : kCancelKinds)
        if (satzart == kind.pszKind)
            return f.Text(FormatSafe("St. (%s)", kind.pszCancels));
    return f.Text(satzart);
}

// The totals of the run's rows, counted once per run (a request outside a
// run counts them for the one field).
template <class Answer>
BOOL WithTotals(const CMbgmField& f, Answer answer)
{
    CReportRunContext* pContext = GetRunContext(f.pRequest);
    CMbgmTotals single;
    // The run's shared totals are used when there are any. Otherwise the local object serves, and
    // it ends with this call, so an answer function must not keep a reference to it.
    CMbgmTotals& totals = pContext && pContext->pMbgm ? *pContext->pMbgm : single;
    // Counting has to succeed before the answer function looks anything up; if it fails, the field
    // stays unanswered.
    if (!totals.Count(f.pData))
        return FALSE;
    return answer(totals);
}

// The employee records of the row's package.
BOOL AnzahlMBGM(const CMbgmField& f)
{
    return WithTotals(f, [&](const CMbgmTotals& totals) {
        // The package reference is read after the count, so this relies on the cursor standing on
        // the request's row when Count returns. The bookmark in SummeVSUM and the columns in
        // SummeGSUM depend on the same thing.
        f.pRequest->SetValue(new CLong(totals.Messages(ReadText(f.pData, "Paketreferenzwert"))));
        return TRUE;
    });
}

// The positions that follow the row up to the next employee record.
BOOL SummeVSUM(const CMbgmField& f)
{
    return WithTotals(f, [&](const CMbgmTotals& totals) {
        long long here = 0;
        LONGLONG nSum = 0;
        // The bookmark identifies the current row for the totals. If it can't be had, or the
        // totals have no sum for it, no value is set and the field fails instead of showing zero.
        if (!f.pData->GetBookmark(here) || !totals.PositionsAfter(here, nSum))
            return FALSE;
        f.pRequest->SetValue(new CMoney(nSum));
        return TRUE;
    });
}

// The positions of the row's package, negative for a cancellation.
BOOL SummeGSUM(const CMbgmField& f)
{
    return WithTotals(f, [&](const CMbgmTotals& totals) {
        // The sign comes from the current row's Storno flag, not from the export id: a package sum
        // of 12345 goes out as -12345 when the flag is set.
        const LONGLONG nSign = ReadFlag(f.pData, "Storno") ? -1 : 1;
        f.pRequest->SetValue(new CMoney(nSign * totals.Positions(ReadText(f.pData, "Paketreferenzwert"))));
        return TRUE;
    });
}

BOOL SatzartMBGM(const CMbgmField& f)
{
    const std::string group = ReadText(f.pData, "GroupInfo");
    for (const CGroupKind& kind : kGroupKinds)
        if (group == kind.pszGroup)
            return f.Text(kind.pszKind);
    // Unlike SatzartRep, an unknown group is not passed through as text.
    return FALSE;
}

BOOL GeburtsdatumExp6(const CMbgmField& f)
{
    // The date is worked out from the insurance number together with the stored birth date, so it
    // need not equal the Geburtsdatum column.
    const CDateTime birth = BirthDateForSVNr(ReadText(f.pData, "SVNr"), ReadDate(f.pData, "Geburtsdatum"), FALSE);
    if (birth.IsEmpty())
        return f.Text("");
    // Day, month and two-digit year without separators: 7 April 1985 gives "070485". The century
    // is lost.
    return f.Text(FormatSafe("%02u%02u%02u", static_cast<unsigned>(birth.m_nDay), static_cast<unsigned>(birth.m_nMonth),
                             static_cast<unsigned>(birth.m_nYear % 100)));
}

// The column of the field's own name, as text.
BOOL OwnColumn(const CMbgmField& f)
{
    // The field name doubles as the column name, so renaming such an entry in kMbgmFields also
    // changes which column is read.
    return f.Text(ReadText(f.pData, f.pRequest->pszFieldName));
}

struct CMbgmFieldRow {
    const char* pszName;
    // A plain function pointer takes the named functions and the lambdas alike, provided the
    // lambdas capture nothing. Whatever a field needs must therefore come through CMbgmField.
    BOOL (*pfn)(const CMbgmField&);
};

// clang-format off
const CMbgmFieldRow kMbgmFields[] = {
    {"Verarbeitung",               [](const CMbgmField& f) { return f.Text("MB"); }},
    {"NameGesamt",                 [](const CMbgmField& f) {
        return f.Text(FormatSafe("%s %s", ReadText(f.pData, "Nachname").c_str(), ReadText(f.pData, "Vorname").c_str())); }},
    {"AufrollungMonatRep",         AufrollungMonatRep},
    {"Optionen",                   OptionenMbgmFields},
    {"StorniertAmExportiertAm",    StorniertAmExportiertAm},
    {"MBGM_SelbstVorschr",         SelbstVorschr},
    {"mBGMReferenzRep",            [](const CMbgmField& f) {
        // A ListeNr of 1 or more hides the stored reference behind the placeholder; 0 or less
        // prints it.
        return f.Text(ReadLong(f.pData, "ListeNr") >= 1 ? "(noch nicht exportiert)" : ReadText(f.pData, "mBGMReferenz")); }},
    {"mBGMReferenzExp",            [](const CMbgmField& f) {
        const std::string referenz = ReadText(f.pData, "mBGMReferenz");
        // For a cancellation, a stored reference "A1" is sent as "St-A1", while
        // mBGMReferenzUrsprExp sends the plain "A1". For other rows this field sends "A1" and that
        // one stays empty.
        return f.Text(ReadFlag(f.pData, "Storno") ? "St-" + referenz : referenz); }},
    {"mBGMReferenzUrsprExp",       [](const CMbgmField& f) {
        return f.Text(ReadFlag(f.pData, "Storno") ? ReadText(f.pData, "mBGMReferenz") : std::string()); }},
    {"SatzartRep",                 SatzartRep},
    {"AnzahlMBGM",                 AnzahlMBGM},
    {"SummeVSUM",                  SummeVSUM},
    {"SummeGSUM",                  SummeGSUM},
    {"SatzartMBGM",                SatzartMBGM},
    {"SatzartTarifblock",          [](const CMbgmField& f) { return f.TarifblockKind("T4", "T1"); }},
    {"SatzartTarifblockFW",        [](const CMbgmField& f) { return f.TarifblockKind("T5", "T2"); }},
    {"SatzartTarifblockKuerzer1M", [](const CMbgmField& f) { return f.TarifblockKind("T6", "T3"); }},
    {"SVNrExp",                    [](const CMbgmField& f) { return f.Text(GetSVNrSerial(f.pRequest, "SVNr")); }},
    {"GeburtsdatumExp6",           GeburtsdatumExp6},
    {"KEoderUEExp",                [](const CMbgmField& f) { return f.Text(ReadFlag(f.pData, "KEoderUE") ? "J" : " "); }},
    {"SatzartVerrechnungbasis",    [](const CMbgmField& f) { return f.Text("BS"); }},
    {"SatzartVerrechnungposition", [](const CMbgmField& f) { return f.Text("V1"); }},
    {"KassaNrExp",                 OwnColumn},
    {"Paketreferenzwert",          OwnColumn},
    {"Paketkennung",               OwnColumn},
    {"DGKontoNr",                  OwnColumn},
    {"GeringfJaehrlich",           [](const CMbgmField& f) { return f.Text(ReadFlag(f.pData, "GeringfJaehrlich") ? "J" : "N"); }},
};
// clang-format on

BOOL AnswerMBGM(const CFieldContext&, REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData || !pRequest->pszFieldName)
        return FALSE;
    const CMbgmFieldRow* pRow = FindFieldName(kMbgmFields, pRequest->pszFieldName);
    // A name that is not in the table gives FALSE, as does a missing request, row source or name.
    return pRow ? pRow->pfn(CMbgmField{pRequest, pData}) : FALSE;
}

}  // namespace

void RegisterMbgmFields(CReportRegistry& registry)
{
    // Both ids share one provider, which ignores the id; cancellations differ only through the
    // row's own columns, such as Storno. Being static, the list is built once and outlives the
    // call.
    static const std::vector<CFamilyFieldProvider> kFields = {{{65200, 65202}, AnswerMBGM, nullptr, "AnswerMBGM"}};
    registry.AddFieldProviders(kFields);
}
