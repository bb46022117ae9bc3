/*
 * Computes and checks the two check digits of an IBAN. Both public functions rest on one remainder
 * routine: the first builds the digits from it, and the second recomputes them and compares the
 * result with the input. No state is kept between calls, and the input text is left as it was.
 */
#include "dialogs/master/employee/Iban.h"

#include <cctype>

namespace {

// The remainder modulo 97 of the text read as a number, letters as two
// digits each.
int Mod97(const std::string& text)
{
    // The remainder is taken after each character, so a text of any length fits an int: the
    // largest value before the division is 96 * 100 + 35 = 9635. A digit shifts the number by one
    // place and a letter by two, because a letter stands for a two-digit number.
    int rest = 0;
    for (unsigned char c : text) {
        if (std::isdigit(c))
            rest = (rest * 10 + (c - '0')) % 97;
        else if (std::isalpha(c))
            rest = (rest * 100 + (std::toupper(c) - 'A' + 10)) % 97;
    }
    return rest;
}

}  // namespace

std::string CalcIBANCheckDigits(const std::string& iban)
{
    if (iban.size() <= 4)
        return iban;
    // The "00" holds the place of the check digits being sought. For "AT001" the text is "1AT00":
    // the remainder runs 1, 13, 68, 1, 10, so the digits are 98 - 10 = 88 and the result is
    // "AT881". As the remainder lies between 0 and 96, the check value lies between 2 and 98 and
    // fits two places.
    const int check = 98 - Mod97(iban.substr(4) + iban.substr(0, 2) + "00");
    std::string result = iban;
    // Division and remainder keep a leading zero, so a check value of 2 is written as "02".
    result[2] = static_cast<char>('0' + check / 10);
    result[3] = static_cast<char>('0' + check % 10);
    return result;
}

BOOL IsValidIBAN(const std::string& iban)
{
    // The short text must be refused here, because CalcIBANCheckDigits would return it unchanged
    // and the comparison below would then find it equal.
    if (iban.size() <= 4)
        return FALSE;
    const std::string right = CalcIBANCheckDigits(iban);
    // Both texts have the same length, and the recomputed one can differ only at indexes 2 and 3.
    // Digits such as "00", "01" or "99" therefore fail, since the calculation yields only 02 to
    // 98.
    for (size_t i = 0; i < iban.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(iban[i])) != std::toupper(static_cast<unsigned char>(right[i])))
            return FALSE;
    return TRUE;
}
