/*
 * Turns columns of a record's current row into the texts that the social-insurance files and forms
 * expect. Birth dates go through DerivedBirthDate, which reads number and stored date together,
 * and then mostly through the DayMonthYear helpers, which turn an empty date into an empty text.
 * FormatGesetz and SetDatumTextValue answer a request directly, while the other public functions
 * return or append text. Nothing is kept from one call to the next, so the calls need no order.
 */
#include "reports/sv/SVFieldFormats.h"

#include "app/AppChecks.h"
#include "forms/ComboLists.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/MeldungReferenz.h"
#include "values/FormatSafe.h"

namespace {

// Fits the "%u" of the format texts. A negative part would come out as a large number, not with a
// minus sign.
unsigned USVFieldFormats(int nValue)
{
    return static_cast<unsigned>(nValue);
}

// The date forms below give the empty text for an empty date, as an empty
// value displays: a file then holds blanks there, not the marker's 99s.
// Every record of a file forms one or two: digit by digit, as "%02u%02u"
// and "%02u" or "%04u" would put them.
std::string DayMonthYear(const CDateTime& date, int nYear, int nYearWidth)
{
    if (date.IsEmpty())
        return std::string();
    std::string text;
    AppendMeldungNumber(text, USVFieldFormats(date.m_nDay), 2);
    AppendMeldungNumber(text, USVFieldFormats(date.m_nMonth), 2);
    // The width is a minimum and cuts nothing: 2026 with width 2 would still put four digits, so
    // the caller shortens the year first.
    AppendMeldungNumber(text, USVFieldFormats(nYear), nYearWidth);
    return text;
}

std::string DayMonthYear2(const CDateTime& date)
{
    // 5 March 2005 gives "050305": the remainder 5 gets its zero back from the width.
    return DayMonthYear(date, date.m_nYear % 100, 2);
}

std::string DayMonthYear4(const CDateTime& date)
{
    return DayMonthYear(date, date.m_nYear, 4);
}

std::string DayMonthYear4Points(const CDateTime& date)
{
    if (date.IsEmpty())
        return std::string();
    return FormatSafe("%02u.%02u.%04u", USVFieldFormats(date.m_nDay), USVFieldFormats(date.m_nMonth),
                      USVFieldFormats(date.m_nYear));
}

// The stored date goes along even when bPreferStored is FALSE. The result can be empty, and the
// callers handle that.
CDateTime DerivedBirthDate(CDBData* pData, const char* pszSVNr, const char* pszGeburtsdatum, BOOL bPreferStored)
{
    return BirthDateForSVNr(ReadText(pData, pszSVNr), ReadDate(pData, pszGeburtsdatum), bPreferStored);
}

}  // namespace

std::string SVCross(bool bTicked)
{
    // One raw byte, not a UTF-8 sequence. PadToWidth still counts it as one character, since its
    // top bits are not those of a continuation byte.
    return bTicked ? std::string(1, static_cast<char>(0xFB)) : std::string();
}

std::string FormatGeburtsdatumExp6(CDBData* pData, const char* pszSVNr, const char* pszGeburtsdatum)
{
    return FormatRowBirthDate6(pData, pszSVNr, pszGeburtsdatum);
}

std::string FormatGeburtsdatumExp8(CDBData* pData, const char* pszSVNr, const char* pszGeburtsdatum, BOOL bPreferStored)
{
    return DayMonthYear4(DerivedBirthDate(pData, pszSVNr, pszGeburtsdatum, bPreferStored));
}

std::string FormatDatumPunkt(CDBData* pData, const char* pszSVNr, const char* pszGeburtsdatum)
{
    const CDateTime derived = DerivedBirthDate(pData, pszSVNr, pszGeburtsdatum, FALSE);
    if (derived.IsEmpty())
        return std::string();
    // Day and month stay those of the derived date; the stored one lends its year at most. Derived
    // 05.03.65 with 01.04.1965 stored gives "05.03.1965"; with 01.04.1966 stored the years
    // disagree and the text is "05.03.65".
    const CDateTime stored = ReadDate(pData, pszGeburtsdatum);
    // An empty stored date (its parts 99) never lends its year.
    if (!stored.IsEmpty() && stored.m_nYear % 100 == derived.m_nYear % 100)
        return FormatSafe("%02u.%02u.%04u", USVFieldFormats(derived.m_nDay), USVFieldFormats(derived.m_nMonth),
                          USVFieldFormats(stored.m_nYear));
    return FormatSafe("%02u.%02u.%02u", USVFieldFormats(derived.m_nDay), USVFieldFormats(derived.m_nMonth),
                      USVFieldFormats(derived.m_nYear % 100));
}

std::string FormatSVNrGeburtsdatum14(CDBData* pData, const char* pszSVNr, const char* pszGeburtsdatum)
{
    // Without the date it carries the form is empty as a whole.
    if (LeftFourOrZeros(ReadText(pData, pszSVNr)) == "0000") {
        // Six zeros and eight date digits make the 14: 5 March 1965 gives "00000005031965".
        const std::string stored = DayMonthYear4(ReadDate(pData, pszGeburtsdatum));
        return stored.empty() ? stored : "000000" + stored;
    }
    // Here the date comes first, with two year digits, and eight zeros fill up to 14:
    // "05036500000000".
    const std::string derived = DayMonthYear2(DerivedBirthDate(pData, pszSVNr, pszGeburtsdatum, FALSE));
    return derived.empty() ? derived : derived + "00000000";
}

std::string FormatSVNrGeburtsdatum18(CDBData* pData, const char* pszSVNr, const char* pszGeburtsdatum)
{
    const std::string number = ReadText(pData, pszSVNr);
    // "1234" with a derived 5 March 1965 becomes "1234050365". A number of another length is set
    // right-aligned in ten places, so an empty one gives ten blanks and the stored date behind it
    // keeps its position.
    const std::string first = number.size() == 4
                                  ? number + DayMonthYear2(DerivedBirthDate(pData, pszSVNr, pszGeburtsdatum, FALSE))
                                  : FormatSafe("%10s", number.c_str());
    return first + DayMonthYear4(ReadDate(pData, pszGeburtsdatum));
}

std::string FormatSVNrKurz(CDBData* pData, const char* pszSVNr, const char* pszGeburtsdatum)
{
    const std::string number = ReadText(pData, pszSVNr);
    // The comparison is with the stored date, not the derived one, which could come from the
    // number itself. "1234050365" with 5 March 1965 stored gives "1234". Without a stored date the
    // right side is empty, nothing matches and the number stays whole, as does one of four
    // characters.
    if (number.size() == 10 && number.substr(4) == DayMonthYear2(ReadDate(pData, pszGeburtsdatum)))
        return number.substr(0, 4);
    return number;
}

std::string FormatSVNrOhnePlatzhalter(CDBData* pData, const char* pszSVNr)
{
    // A number shorter than four characters is taken as it is; substr from 0 is valid even for an
    // empty text.
    const std::string serial = ReadText(pData, pszSVNr).substr(0, 4);
    return serial == "0000" ? std::string() : serial;
}

std::string FormatStreetLine(CDBData* pData, const char* pszStrasse, const char* pszHausnummer,
                             const char* pszStockTuer)
{
    return FormatRowStreetLine(pData, pszStrasse, pszHausnummer, pszStockTuer);
}

std::string FormatStrasseExp(CDBData* pData)
{
    return FormatRowStreetLine(pData);
}

std::string FormatDatumLang(CDBData* pData, const char* pszDate)
{
    return DayMonthYear4Points(ReadDate(pData, pszDate));
}

std::string FormatDateTimeText(const CDateTime& when)
{
    if (when.IsEmpty())
        return std::string();
    return FormatSafe("%02u.%02u.%04u %02u:%02u:%02u", USVFieldFormats(when.m_nDay), USVFieldFormats(when.m_nMonth),
                      USVFieldFormats(when.m_nYear), USVFieldFormats(when.m_nHour), USVFieldFormats(when.m_nMinute),
                      USVFieldFormats(when.m_nSecond));
}

std::string PadToWidth(const std::string& text, size_t nWidth)
{
    // Characters, not bytes: the files' code pages have one byte a character,
    // and a printed form shows characters, so a name with umlauts keeps the
    // positions of what follows it. A cut never splits a character.
    size_t nChars = 0;
    // The number of bytes kept, while nChars counts characters. The loop can stop at a lead byte
    // only, so the last character kept has all its bytes: "Müller" in width 3 ends after four
    // bytes as "Mül".
    size_t nEnd = 0;
    for (; nEnd < text.size(); ++nEnd) {
        if ((static_cast<unsigned char>(text[nEnd]) & 0xC0) == 0x80)
            continue;  // a continuation byte of the character before
        if (nChars == nWidth)
            break;
        ++nChars;
    }
    // nChars does not pass nWidth, so the unsigned difference cannot wrap. "Müller" in width 8
    // counts six characters and gets two blanks, nine bytes in all.
    return text.substr(0, nEnd) + std::string(nWidth - nChars, ' ');
}

void AppendLinesCRLF(const std::vector<std::string>& lines, std::string& out)
{
    // The groups of three start anew with each call: four lines give a blank line after the third,
    // and lines added by a second call count from one again.
    for (size_t i = 0; i < lines.size(); ++i)
        out += lines[i] + ((i + 1) % 3 == 0 ? "\r\n\r\n" : "\r\n");
}

BOOL FormatGesetz(REPORTFIELDREQUEST* pRequest)
{
    const LONG nKey = ReadKey(pRequest->pData, "Gesetz");
    // Returns without calling AnswerText, so the request gets no value; that differs from the
    // empty text below, which is an answer.
    if (nKey == 1 || nKey == 2 || nKey == 12 || nKey == 21)
        return TRUE;
    if (nKey == 99)
        return AnswerText(pRequest, ReadText(pRequest->pData, "GesetzText"));
    // An empty key is not looked up. It and a key for which the list gives null are both answered
    // with the empty text.
    const char* pszText = nKey == EMPTY_LONG ? nullptr : CAnmeldungGesetz().GetTextByKey(nKey);
    return AnswerText(pRequest, pszText ? pszText : "");
}

BOOL SetDatumTextValue(REPORTFIELDREQUEST* pRequest, const char* pszDate, BOOL bPoints)
{
    // An empty date is still answered, with the empty text from either form.
    const CDateTime date = ReadDate(pRequest->pData, pszDate);
    return AnswerText(pRequest, bPoints ? DayMonthYear4Points(date) : DayMonthYear4(date));
}
