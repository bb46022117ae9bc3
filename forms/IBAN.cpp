#include "forms/IBAN.h"



namespace {

// The remainder modulo 97 of the decimal number that the BBAN, the country
// code and "00" spell: a digit stays, a letter A to Z becomes 10 to 35,
// anything else is skipped.
int Mod97(const std::string& text)
{
    int remainder = 0;
    auto take = [&remainder](int digit) { remainder = (remainder * 10 + digit) % 97; };
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            take(c - '0');
        } else if (c >= 'A' && c <= 'Z') {
            const int value = c - 'A' + 10;
            take(value / 10);
            take(value % 10);
        }
    }
    return remainder;
}

std::string UpperAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

std::string CalcIBANCheckDigits(const std::string& iban)
{
    if (iban.size() <= 4)
        return iban;
    const std::string country = iban.substr(0, 2);
    const std::string bban = iban.substr(4);
    const int check = 98 - Mod97(UpperAscii(bban + country + "00"));
    const char digits[] = {static_cast<char>('0' + check / 10), static_cast<char>('0' + check % 10), '\0'};
    return country + digits + bban;
}

BOOL IsValidIBAN(const std::string& iban)
{
    return iban.size() > 4 && UpperAscii(iban) == UpperAscii(CalcIBANCheckDigits(iban));
}
