// Checks and domain look-ups that the application layer offers to the
// dialogs and the payroll code: the spelling of person names, the check
// digit and birth-date part of the social-insurance number, the cost-centre
// shares, the employment in a quarter, the federal state of a municipality
// or establishment, the rounding-difference account, and the working days of
// vacation or sick-leave rows in a period.
#pragma once

#include "values/DateTime.h"
#include "platform/base/WinTypes.h"

#include <string>
#include <string_view>
#include <vector>

class CDBData;

// ---- names -------------------------------------------------------------------

// The characters of a UTF-8 text, each as its bytes; a stray continuation
// byte counts as a character of its own.
std::vector<std::string_view> SplitCharacters(std::string_view text);
// Letters of names and addresses: a to z, A to Z and the umlauts, ß and the
// accented vowels; capitals: A to Z and the capital umlauts and accented
// vowels. Every other character is a special character.
bool IsNameLetter(std::string_view c);
bool IsNameCapital(std::string_view c);

// Checks the spelling of a person's name: letters (umlauts, ß and the accented
// vowels included) and the allowed special characters (pszAllowed, e.g.
// " -'"); a letter before and after every special character; a capital at the
// start and after a special character, small letters elsewhere. On a fault
// asks whether to keep the name ("Der <field> enthält folgende(n) Fehler: ...",
// No as default). TRUE when the name passes, the user keeps it or the check is
// disabled (CQDLohnApp::IsNameCheckDisabled).
BOOL CheckNameText(const std::string& name, const char* pszAllowed, const char* pszFieldName,
                   const char* pszAllowedShown);

// ---- social-insurance number -------------------------------------------------
//
// The number has ten digits: a three-digit sequence number, the check digit,
// and the birth date as day, month and two-digit year; or four digits
// (sequence number and check digit) beside a separate birth date.

// TRUE when every character is a digit (also for the empty text).
BOOL IsAllDigits(const std::string& text);

// The check digit: the nine digits of the sequence number and the birth date
// (ddmmyy, from the number or, for a four-digit number, from the date) weighed
// 3, 7, 9, 5, 8, 4, 2, 1, 6, summed modulo 11; a remainder of 10 never
// matches. FALSE for any other length and for a number that is not all
// digits.
BOOL CheckSVNrCheckDigit(const std::string& number, const CDateTime& date);

// The birth date as the number gives it. With bUseDate and a date, the date.
// A ten-digit number gives day, month and year of its last six digits: the
// year has two digits and no century, and the month may be 13 or above (the
// insurance gives such numbers when the real birth date is taken), so this
// value is not a calendar date: only its parts may be formatted, and it must
// not be used for date arithmetic (IsValid() is FALSE for it). A four-digit
// number gives the date, except that for a 1 January that fails the check the
// same year with month 13 and day 1 or 2 is given when that passes. Any other
// number gives the date.
CDateTime BirthDateForSVNr(const std::string& number, const CDateTime& date, BOOL bUseDate);

// The first four characters, "0000" for a shorter text.
std::string LeftFourOrZeros(const std::string& text);

// ---- cost centres ---------------------------------------------------------------

// TRUE when the record (cost-centre shares "KoStAnteil" or "AbrKoStAnteil")
// has no row or its "AnteilSatz" values add up to 100,00 %; otherwise shows
// "Die Summe der Kostenstellen-Anteile ergibt nicht 100,00 % (sondern ... %)!"
// and returns FALSE. FALSE when a move fails.
BOOL CheckCostCentreShares(CDBData* record);

// ---- employment -------------------------------------------------------------------

// TRUE when the employment runs in the quarter of the date, or when the user
// goes on after "Der Dienstnehmer war im <n>. Quartal <year> nicht
// eingetreten! ..."; FALSE when the user declines or the query
// "VCheckKrankenschein" cannot be opened.
BOOL CheckEingetretenInMonth(long einAustrittNr, const CDateTime& date);

// ---- federal states -------------------------------------------------------------

// The federal-state code (0..8, 8 = Vienna) of the municipality, the empty-key
// marker when it has none; FALSE when the municipality is not found.
BOOL GetGemeindeBundesland(long gemeindeNr, long& bundesland);
// The federal state of the establishment's municipality; FALSE when the
// establishment or its municipality is not found.
BOOL GetBetriebBundesland(long betriebNr, long& bundesland);
// Whether the establishment lies in Vienna; FALSE when it is not found.
BOOL IsBetriebInWien(long betriebNr, BOOL& inWien);

// ---- bookkeeping ------------------------------------------------------------------

// The key of the first bookkeeping account called "Centausgleich" (in any
// case), the empty-key marker when its key is empty; 0 when there is none.
long FindCentausgleichAccount();

// ---- working days -------------------------------------------------------------------

// The sum of "Arbeitstage" (raw, two decimals; empty counts as 0) of the rows
// of a vacation or sick-leave record whose "Von" lies between from and to
// (an empty bound is open). FALSE when a move fails; the sum so far stays.
BOOL CalcWorkingDays(DWORD& sum, CDBData* record, const CDateTime& from, const CDateTime& to);
// The same for the calendar month of the date.
BOOL CalcWorkingDaysForPeriod(DWORD& sum, CDBData* record, const CDateTime& date);
