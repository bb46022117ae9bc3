/*
 * Holds stateless checks and look-ups that combine values, records and questions to the user. The
 * name check splits UTF-8 text into characters, collects the faults in a NameFaults and turns them
 * into one question. The insurance-number functions share the check-digit sum, which
 * BirthDateForSVNr also uses to try out substitute dates. The remaining functions walk a record
 * handed in by the caller, which they leave on another row, or open a record of their own for the
 * length of the call.
 */
#include "app/AppChecks.h"

#include "app/AppDocument.h"
#include "app/LiveRecord.h"
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TableIds.h"
#include "values/FormatSafe.h"
#include "values/TypeNum.h"
#include "db/TypePtr.h"
#include "util/MessageBox.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

constexpr LONG kBundeslandWien = 8;

// ---- names ---------------------------------------------------------------------

// Besides A-Z and a-z.
constexpr std::string_view kLetters = "äöüÄÖÜßáéíóúÁÉÍÓÚàèìòùÀÈÌÒÙ";
constexpr std::string_view kCapitals = "ÄÖÜÁÉÍÓÚÀÈÌÒÙ";

// Looks for the whole byte sequence of c, so a two-byte umlaut matches only as a unit and not by
// one of its bytes.
bool IsOneOf(std::string_view c, std::string_view set)
{
    return set.find(c) != std::string_view::npos;
}

// Each flag stands for a kind of fault, however often it occurs in the name, so the message lists
// every kind once at most.
struct NameFaults {
    bool invalidCharacter = false;
    bool letterMissingBefore = false;
    bool letterMissingAfter = false;
    bool capitalisation = false;

    bool Any() const { return invalidCharacter || letterMissingBefore || letterMissingAfter || capitalisation; }
};

// Judges each character by its neighbours. "Anna-Maria" with "-" allowed has no fault; in
// "Anna--Maria" the first hyphen lacks a letter after it and the second lacks one before it.
NameFaults FindNameFaults(const std::string& name, std::string_view allowed)
{
    NameFaults faults;
    const std::vector<std::string_view> chars = SplitCharacters(name);
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::string_view c = chars[i];
        const bool afterLetter = i > 0 && IsNameLetter(chars[i - 1]);
        const bool beforeLetter = i + 1 < chars.size() && IsNameLetter(chars[i + 1]);
        if (!IsNameLetter(c)) {
            if (!IsOneOf(c, allowed))
                faults.invalidCharacter = true;
            if (!afterLetter)
                faults.letterMissingBefore = true;
            if (!beforeLetter)
                faults.letterMissingAfter = true;
        }
        // After a letter a capital is a fault, so "McDonald" is reported for its D. At the start
        // or after a special character anything but a capital is a fault, which includes a second
        // special character in a row.
        if (afterLetter ? IsNameCapital(c) : !IsNameCapital(c))
            faults.capitalisation = true;
    }
    return faults;
}

std::string FormatNameFaults(const NameFaults& faults, const char* pszAllowedShown)
{
    std::string text;
    if (faults.invalidCharacter)
        text += std::string("-) ungültige Zeichen (erlaubt sind: Buchstaben inkl. Umlaute, ") + pszAllowedShown + ")\n";
    if (faults.letterMissingBefore)
        text += "-) jedem Sonderzeichen muss ein Buchstabe vorangestellt sein\n";
    if (faults.letterMissingAfter)
        text += "-) nach jedem Sonderzeichen muss ein Buchstabe folgen\n";
    if (faults.capitalisation)
        text += "-) am Anfang und nach Sonderzeichen muss ein großer Buchstaben enthalten sein und ansonsten klein "
                "geschrieben werden\n";
    return text;
}

// ---- bookkeeping -----------------------------------------------------------------

// Letters A to Z compare without regard to case; every other byte as it is.
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// ---- social-insurance number ----------------------------------------------------

constexpr int kCheckWeights[9] = {3, 7, 9, 5, 8, 4, 2, 1, 6};

// The two-digit number at pos, -1 when those are not two digits.
int TwoDigits(const std::string& text, size_t pos)
{
    // The length is tested first because IsAllDigits accepts an empty text and substr throws when
    // pos lies beyond the end.
    if (pos + 2 > text.size() || !IsAllDigits(text.substr(pos, 2)))
        return -1;
    return (text[pos] - '0') * 10 + (text[pos + 1] - '0');
}

}  // namespace

std::vector<std::string_view> SplitCharacters(std::string_view text)
{
    std::vector<std::string_view> chars;
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        // Continuation bytes (10xxxxxx) are joined only to a lead byte of 0xC0 or above, so "ä"
        // (C3 A4) becomes one character of two bytes. The views point into the caller's text,
        // which must outlive the result.
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80 &&
               static_cast<unsigned char>(text[i]) >= 0xC0)
            ++n;
        chars.push_back(text.substr(i, n));
        i += n;
    }
    return chars;
}

bool IsNameLetter(std::string_view c)
{
    return (c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z'))) ||
           (c.size() > 1 && IsOneOf(c, kLetters));
}

bool IsNameCapital(std::string_view c)
{
    return (c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z') || (c.size() > 1 && IsOneOf(c, kCapitals));
}

BOOL CheckNameText(const std::string& name, const char* pszAllowed, const char* pszFieldName,
                   const char* pszAllowedShown)
{
    const CQDLohnApp* app = GetQDLohnApp();
    if (app && app->IsNameCheckDisabled())
        return TRUE;
    // A null list of allowed characters is replaced by an empty one, since a string_view must not
    // be built from a null pointer. Without an application object the check still runs.
    const NameFaults faults = FindNameFaults(name, pszAllowed ? pszAllowed : "");
    if (!faults.Any())
        return TRUE;
    return MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                       "Der %s enthält folgende(n) Fehler:\n\n%s\nSind Sie sicher, dass Sie den fehlerhaften Namen "
                       "verwenden wollen (dies kann zu Problemen bei der Datenübertragung zur SV bzw. zum FA "
                       "führen)?",
                       pszFieldName, FormatNameFaults(faults, pszAllowedShown ? pszAllowedShown : "").c_str()) == IDYES;
}

BOOL IsAllDigits(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

BOOL CheckSVNrCheckDigit(const std::string& number, const CDateTime& date)
{
    std::string digits = number;
    // Both forms are brought to the same nine digits without the check digit. For four digits,
    // ddmmyy takes the place of the check digit; for ten, the check digit is cut out. A date part
    // wider than two digits makes the text too long and fails the size test below.
    if (digits.size() == 4)
        digits.replace(3, 1,
                       FormatSafe("%02u%02u%02u", static_cast<unsigned>(date.m_nDay),
                                  static_cast<unsigned>(date.m_nMonth), static_cast<unsigned>(date.m_nYear % 100)));
    else if (digits.size() == 10)
        digits.erase(3, 1);
    else
        return FALSE;
    // Only digits weigh; a letter among them is no number at all.
    if (digits.size() != 9 || !IsAllDigits(digits) || !IsAllDigits(number))
        return FALSE;
    unsigned sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += static_cast<unsigned>(kCheckWeights[i] * (digits[static_cast<size_t>(i)] - '0'));
    // Example: "1237" with 1 January 1980 gives 123010180, the weighted sum 3+14+27+0+8+0+2+8+0 =
    // 62, and 62 % 11 = 7, which matches the fourth digit.
    const unsigned check = sum % 11;
    // number[3] is not among the weighed digits; it is known to be a digit because the whole
    // number was tested as well.
    return check < 10 && static_cast<unsigned>(number[3] - '0') == check;
}

CDateTime BirthDateForSVNr(const std::string& number, const CDateTime& date, BOOL bUseDate)
{
    if (bUseDate && !date.IsEmpty())
        return date;
    if (number.size() == 10) {
        const int day = TwoDigits(number, 4);
        const int month = TwoDigits(number, 6);
        const int year = TwoDigits(number, 8);
        if (day < 0 || month < 0 || year < 0)
            return date;
        return CDateTime(year, month, day);
    }
    if (number.size() == 4) {
        // The real date is tried first, so a number that fits 1 January keeps it.
        if (CheckSVNrCheckDigit(number, date) || date.m_nMonth != 1 || date.m_nDay != 1)
            return date;
        // Example for 1 January 1980: "1237" fits the date itself, "1234" fits only 011380 (sum
        // 70, remainder 4) and gives day 1 of month 13, and "1231" fits only 021380 (sum 78,
        // remainder 1) and gives day 2.
        for (int day : {1, 2}) {
            const CDateTime substitute(date.m_nYear, 13, day);
            if (CheckSVNrCheckDigit(number, substitute))
                return substitute;
        }
    }
    return date;
}

std::string LeftFourOrZeros(const std::string& text)
{
    return text.size() < 4 ? std::string("0000") : text.substr(0, 4);
}

BOOL CheckCostCentreShares(CDBData* record)
{
    if (!record || !record->MoveFirst())
        return FALSE;
    // The shares are added as whole hundredths of a percent, so the comparison is exact: 3333 +
    // 3333 + 3334 = 10000 passes, three times 3333 = 9999 does not.
    LONG sum = 0;
    bool anyRow = false;
    while (!record->IsEOF()) {
        anyRow = true;
        sum += CTypePtr<CPercent>(record, "AnteilSatz").GetValue();
        if (!record->MoveNext())
            return FALSE;
    }
    // A record without rows has the sum 0 and passes only through anyRow.
    if (!anyRow || sum == 10000)
        return TRUE;
    MessageBoxF(MB_ICONERROR, "Die Summe der Kostenstellen-Anteile ergibt nicht %s %% (sondern %s %%)!",
                CUDec(10000).GetDisplayText().c_str(), CUDec(sum).GetDisplayText().c_str());
    return FALSE;
}

BOOL CheckEingetretenInMonth(long einAustrittNr, const CDateTime& date)
{
    // The two parameters are set by position and before Open. The values of the result are not
    // read: one row is enough to show the employment.
    CDBData query(DBID_VCHECKKRANKENSCHEIN, GetMainDatabase());
    CTypePtr<CKey>(&query, 0).SetValue(einAustrittNr);
    CTypePtr<CSDate>(&query, 1).SetValue(date);
    if (!query.Open())
        return FALSE;
    const BOOL employed = !query.IsEOF();
    // Closed before the question, so the query does not stay open while the user decides.
    query.Close();
    if (employed)
        return TRUE;
    return MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                       "Der Dienstnehmer war im %s nicht eingetreten!\n\nSind Sie sicher, dass Sie trotzdem "
                       "fortfahren wollen?",
                       date.FormatQuarter().c_str()) == IDYES;
}

BOOL GetGemeindeBundesland(long gemeindeNr, long& bundesland)
{
    CLiveRecord gemeinde(DBID_GEMEINDE);
    if (!gemeinde || !gemeinde->SeekKey(gemeindeNr))
        return FALSE;
    bundesland = CTypePtr<CKey>(gemeinde.Get(), "Bundesland").GetValue();
    return TRUE;
}

BOOL GetBetriebBundesland(long betriebNr, long& bundesland)
{
    // The inner block ends the life of the establishment record before the municipality record is
    // opened. bundesland is written only when both look-ups succeed.
    long gemeindeNr = 0;
    {
        CLiveRecord betrieb(DBID_BETRIEB);
        if (!betrieb || !betrieb->SeekKey(betriebNr))
            return FALSE;
        gemeindeNr = CTypePtr<CKey>(betrieb.Get(), "GemeindeNr").GetValue();
    }
    return GetGemeindeBundesland(gemeindeNr, bundesland);
}

// The return value says whether the look-up worked, inWien what it found; on FALSE inWien keeps
// its old value.
BOOL IsBetriebInWien(long betriebNr, BOOL& inWien)
{
    long bundesland = 0;
    if (!GetBetriebBundesland(betriebNr, bundesland))
        return FALSE;
    inWien = bundesland == kBundeslandWien;
    return TRUE;
}

// Searches row by row and stops at the first match. A failed open or move gives 0 too, so 0 does
// not prove that the account is missing.
long FindCentausgleichAccount()
{
    CLiveRecord konto(DBID_FIBUKONTO);
    if (!konto || !konto->MoveFirst())
        return 0;
    while (!konto->IsEOF()) {
        if (EqualsIgnoringCase(CTypePtr<CBaseText>(konto.Get(), "Bezeichnung").GetValue(), "Centausgleich"))
            return CTypePtr<CKey>(konto.Get(), "FIBUKontoNr").GetValue();
        if (!konto->MoveNext())
            return 0;
    }
    return 0;
}

BOOL CalcWorkingDays(DWORD& sum, CDBData* record, const CDateTime& from, const CDateTime& to)
{
    sum = 0;
    if (!record || !record->MoveFirst())
        return FALSE;
    while (!record->IsEOF()) {
        const CDateTime von = CTypePtr<CSDate>(record, "Von").GetValue();
        const CTypePtr<CLong> tage(record, "Arbeitstage");
        // Both bounds are inclusive. A row counts with all its days by its start alone: one from
        // 30 January into February belongs wholly to January.
        if ((from.IsEmpty() || !(von < from)) && (to.IsEmpty() || !(von > to)) && !tage.IsEmpty())
            sum += static_cast<DWORD>(tage.GetValue());
        if (!record->MoveNext())
            return FALSE;
    }
    return TRUE;
}

BOOL CalcWorkingDaysForPeriod(DWORD& sum, CDBData* record, const CDateTime& date)
{
    const CDateTime from(date.m_nYear, date.m_nMonth, 1);
    // The last day is asked of the first of the month, so February 2024 runs from 1 to 29.
    const CDateTime to(date.m_nYear, date.m_nMonth, from.GetDaysInMonth());
    return CalcWorkingDays(sum, record, from, to);
}
