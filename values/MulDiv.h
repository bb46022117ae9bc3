// Checked fixed-point arithmetic on amounts and rates.
//
// Amounts are 64-bit integers in units of 10^-decimals of their field type;
// rates are integers in hundredths (10000 is 100 %). MulDivRound64 computes
// value × numerator ÷ denominator and rounds the result to a multiple of
// 10^digits raw units by one of three modes:
//   ROUND_COMMERCIAL (0)  to the nearest multiple, halves away from zero;
//   ROUND_DOWN       (1)  toward zero, the remainder is dropped;
//   ROUND_UP         (2)  away from zero whenever a remainder is left.
//
// Errors are thrown as CCalcError (values/CalcError.h) with the message text:
// g_szDivisionByZero for a denominator of 0 and g_szOverflow when the
// product, the unit 10^digits, the divisor (denominator × unit) or the result
// (quotient × unit) does not fit. Calculating callers catch it and show the
// text with the error icon; the NoThrow forms return 0 instead.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"
#include "values/CalcError.h"

inline constexpr const char* g_szDivisionByZero = "Division durch 0!";
inline constexpr const char* g_szOverflow = "Überlauf bei Berechnung!";

enum : BYTE {
    ROUND_COMMERCIAL = 0,
    ROUND_DOWN = 1,
    ROUND_UP = 2,
};

LONGLONG MulDivRound64(LONGLONG value, LONGLONG numerator, LONGLONG denominator, BYTE digits = 0,
                       BYTE mode = ROUND_COMMERCIAL);
LONGLONG Round64(LONGLONG value, BYTE digits, BYTE mode = ROUND_COMMERCIAL);
// percent in hundredths: Percent64(100000, 2000) is 20 % of 1000,00.
LONGLONG Percent64(LONGLONG value, LONG percent);
// The base amount of an amount that contains the percentage.
LONGLONG RemovePercent64(LONGLONG value, LONG percent);
// Euro to Schilling at the fixed rate 13,7603.
LONGLONG EuroToSchilling64(LONGLONG value);
LONGLONG MulDivRound64NoThrow(LONGLONG value, LONGLONG numerator, LONGLONG denominator, BYTE digits = 0,
                              BYTE mode = ROUND_COMMERCIAL);
LONGLONG Percent64NoThrow(LONGLONG value, LONG percent);
LONGLONG Abs64(LONGLONG value);

// The 32-bit forms for integer quantities, built on the platform's rounding
// multiply-divide: with digits 0 every mode returns its rounding to the
// nearest integer; with digits above 0 modes 1 and 2 cut or raise that
// rounded quotient to the multiple. Overflow (a divisor of 0 included)
// throws g_szOverflow.
int MulDivRound(int number, int numerator, int denominator, BYTE digits = 0, BYTE mode = ROUND_COMMERCIAL);
int RoundInt(int value, BYTE digits, BYTE mode = ROUND_COMMERCIAL);
int PercentInt(int value, int percent);

// The 8-bit sum of the bytes of a text (check byte of the clipboard format).
BYTE SumChars(const char* pszText);
