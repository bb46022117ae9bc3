/*
 * Makes the reference text of a sent message, stores it and finds it again.
 * AnswerNewMeldungReferenz reads the clock, builds the text and passes both to the
 * SaveMeldungReferenz that takes a request; that one reads the keys from the request's row and
 * calls the other, which runs the insert. The request is answered after the row is stored.
 * FindMeldungReferenz goes the other way through a stored query and hands on the keys just as it
 * gets them.
 */
#include "reports/sv/MeldungReferenz.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/ReportRow.h"
#include "values/TypeDate.h"

#include <charconv>
#include <string>
#include <utility>
#include <vector>

namespace {

// The query of the stored references, newest first.
constexpr WORD kVMeldungReferenz = 65175;

}  // namespace

// Compares the whole text, case included: "vs" counts as a type with an employment period.
BOOL IsMeldungTypOhneEinAustritt(const std::string& typ)
{
    return typ == "VS" || typ == "AV";
}

BOOL SaveMeldungReferenz(CDBDatabase* pDatabase, LONG nDienstnehmerNr, LONG nEinAustrittNr, const CDateTime& when,
                         const std::string& typ, const std::string& referenz)
{
    if (!pDatabase)
        return FALSE;
    // One statement, prepared once for the run's many messages, where a
    // record object per message would be made and opened each time.
    CDaoValue dienstnehmer;
    // A value left as constructed stores an empty key; without the test the marker EMPTY_LONG
    // would go into the row as a number.
    if (nDienstnehmerNr != EMPTY_LONG)
        dienstnehmer = CDaoValue(static_cast<long>(nDienstnehmerNr));
    CDaoValue einAustritt;
    // The type is tested here too, for callers that come with a period's key and not with a
    // request.
    if (!IsMeldungTypOhneEinAustritt(typ) && nEinAustrittNr != EMPTY_LONG)
        einAustritt = CDaoValue(static_cast<long>(nEinAustrittNr));
    // Param0 to Param4 take the values by position, so the column list and the order of the pushes
    // below change together.
    static const std::string kInsert = "INSERT INTO MeldungReferenz (DienstnehmerNr, EinAustrittNr, Typ, Zeitpunkt, "
                                       "Referenz) VALUES (Param0, Param1, Param2, Param3, Param4)";
    std::vector<CDaoValue> values;
    values.reserve(5);
    values.push_back(std::move(dienstnehmer));
    values.push_back(std::move(einAustritt));
    values.emplace_back(typ);
    values.emplace_back(DateToIsoText(when));
    values.emplace_back(referenz);
    return pDatabase->ExecuteSQL(kInsert, values);
}

BOOL FindMeldungReferenz(CDBDatabase* pDatabase, const std::string& typ, std::string& referenz, LONG nDienstnehmerNr,
                         LONG nEinAustrittNr)
{
    if (!pDatabase)
        return FALSE;
    CDBData query(kVMeldungReferenz, pDatabase);
    CTypePtr<CLong>(&query, 0) = nDienstnehmerNr;
    CTypePtr<CLong>(&query, 1) = nEinAustrittNr;
    CTypePtr<CBaseText>(&query, 2) = typ;
    CTypePtr<CBaseText>(&query, 3).SetEmpty();
    // The query sorts newest first, so its first row is the answer. On failure or without a row,
    // referenz keeps what the caller had in it.
    if (!query.Open() || !query.MoveFirst() || query.IsEOF())
        return FALSE;
    referenz = ReadText(&query, "Referenz");
    return TRUE;
}

// Prefix "AB" and 5 March 2026, 7:08:09 give "AB_2026-03-05T07:08:09". The prefix must not be
// null, as a std::string is built from it.
std::string FormatMeldungReferenz(const char* pszPrefix, const CDateTime& when)
{
    // Every message of a run formats one: digit by digit, as "%04u" and
    // "%02u" would put them.
    std::string text = pszPrefix;
    text += '_';
    AppendMeldungNumber(text, static_cast<unsigned>(when.m_nYear), 4);
    text += '-';
    AppendMeldungNumber(text, when.m_nMonth, 2);
    text += '-';
    AppendMeldungNumber(text, when.m_nDay, 2);
    text += 'T';
    AppendMeldungNumber(text, when.m_nHour, 2);
    text += ':';
    AppendMeldungNumber(text, when.m_nMinute, 2);
    text += ':';
    AppendMeldungNumber(text, when.m_nSecond, 2);
    return text;
}

void AppendMeldungNumber(std::string& text, long long n, int nWidth)
{
    // The longest long long takes 20 characters with its sign, so to_chars cannot run out of room
    // and its error code needs no test. It writes no closing zero byte; the end pointer gives the
    // length.
    char digits[24];
    char* const end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    const char* first = digits;
    // The sign goes out before the zeros: -7 in width 4 has two characters, gets two zeros and
    // becomes "-007".
    if (n < 0)
        text += *first++;
    // The width counts the sign, as printf's does.
    const int nZeros = nWidth - static_cast<int>(end - digits);
    if (nZeros > 0)
        text.append(static_cast<size_t>(nZeros), '0');
    text.append(first, static_cast<size_t>(end - first));
}

BOOL SaveMeldungReferenz(REPORTFIELDREQUEST* pRequest, const CDateTime& when, const std::string& typ,
                         const std::string& referenz)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData)
        return FALSE;
    // The messages of no entry or exit come from rows without one.
    const LONG nEinAustrittNr = IsMeldungTypOhneEinAustritt(typ) ? EMPTY_LONG : ReadKey(pData, "EinAustrittNr");
    return SaveMeldungReferenz(pData->GetDatabase(), ReadKey(pData, "DienstnehmerNr"), nEinAustrittNr, when, typ,
                               referenz);
}

BOOL AnswerNewMeldungReferenz(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, const char* pszPrefix,
                              const std::string& typ)
{
    // One reading serves the text and the stored time, so the two cannot differ by a second.
    const CDateTime now = ctx.clock.Now();
    const long nDienstnehmer = ReadKey(pRequest->pData, "DienstnehmerNr");
    std::string referenz = FormatMeldungReferenz(pszPrefix, now) + '_';
    AppendMeldungNumber(referenz, nDienstnehmer);
    // The order matters: if the insert fails, the request stays unanswered, and no reference goes
    // out that a later lookup could not find.
    return SaveMeldungReferenz(pRequest, now, typ, referenz) && AnswerText(pRequest, referenz);
}
