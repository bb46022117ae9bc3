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

// The length of the IBAN of each country, from the SWIFT IBAN Registry as
// Debian's python3-stdnum 1.18 carries it (stdnum/iban.dat, "generated from
// swift_standards_infopaper_ibanregistry_1.txt"): four characters of country
// and check digits and the BBAN's.
struct IBANLength {
    char szCountry[3];
    unsigned nLength;
};

const IBANLength kIBANLengths[] = {
    {"AD", 24}, {"AE", 23}, {"AL", 28}, {"AT", 20}, {"AZ", 28}, {"BA", 20}, {"BE", 16}, {"BG", 22}, {"BH", 22},
    {"BI", 27}, {"BR", 29}, {"BY", 28}, {"CH", 21}, {"CR", 22}, {"CY", 28}, {"CZ", 24}, {"DE", 22}, {"DJ", 27},
    {"DK", 18}, {"DO", 28}, {"EE", 20}, {"EG", 29}, {"ES", 24}, {"FI", 18}, {"FO", 18}, {"FR", 27}, {"GB", 22},
    {"GE", 22}, {"GI", 23}, {"GL", 18}, {"GR", 27}, {"GT", 28}, {"HR", 21}, {"HU", 28}, {"IE", 22}, {"IL", 23},
    {"IQ", 23}, {"IS", 26}, {"IT", 27}, {"JO", 30}, {"KW", 30}, {"KZ", 20}, {"LB", 28}, {"LC", 32}, {"LI", 21},
    {"LT", 20}, {"LU", 20}, {"LV", 21}, {"LY", 25}, {"MC", 27}, {"MD", 24}, {"ME", 22}, {"MK", 19}, {"MR", 27},
    {"MT", 31}, {"MU", 30}, {"NL", 18}, {"NO", 15}, {"PK", 24}, {"PL", 28}, {"PS", 29}, {"PT", 25}, {"QA", 29},
    {"RO", 24}, {"RS", 22}, {"RU", 33}, {"SA", 24}, {"SC", 31}, {"SD", 18}, {"SE", 24}, {"SI", 19}, {"SK", 24},
    {"SM", 27}, {"ST", 25}, {"SV", 28}, {"TL", 23}, {"TN", 24}, {"TR", 26}, {"UA", 29}, {"VA", 22}, {"VG", 24},
    {"XK", 20},
};

bool IsCapital(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsCapitalOrDigit(char c)
{
    return IsCapital(c) || (c >= '0' && c <= '9');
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

const char* CheckIBANForm(const std::string& iban)
{
    for (const char c : iban)
        if (!IsCapitalOrDigit(c))
            return "unzulässige Zeichen";
    const IBANLength* pCountry = nullptr;
    for (const IBANLength& row : kIBANLengths)
        if (iban.compare(0, 2, row.szCountry) == 0)
            pCountry = &row;
    if (!pCountry)
        return "unbekanntes Land";
    if (iban.size() != pCountry->nLength)
        return "falsche Länge";
    return IsValidIBAN(iban) ? nullptr : "falsche Prüfziffer";
}

const char* CheckBICForm(const std::string& bic)
{
    const bool bLength = bic.size() == 8 || bic.size() == 11;
    bool bForm = bLength;
    for (size_t i = 0; bForm && i < bic.size(); ++i)
        bForm = i < 6 ? IsCapital(bic[i]) : IsCapitalOrDigit(bic[i]);
    // The place: its first character is no "0" or "1", its second no "O".
    if (bForm && (bic[6] == '0' || bic[6] == '1' || bic[7] == 'O'))
        bForm = false;
    return bForm ? nullptr : "unzulässige Form";
}
