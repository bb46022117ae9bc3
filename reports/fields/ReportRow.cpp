/*
 * Turns the address and birth date columns of a report row into print texts. The row functions
 * read the columns and leave the joining to others; an empty text means there is nothing to print.
 */
#include "reports/fields/ReportRow.h"

#include "app/AppChecks.h"
#include "values/FormatSafe.h"

std::string FormatStreetLine(const std::string& street, const std::string& number, const std::string& door)
{
    std::string text = street + " " + number + (door.empty() ? "" : "/") + door;
    // One pass over double blanks, as a blank street or number leaves them.
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips the first blank of a pair and keeps the second without comparing it to what
        // follows, so three blanks in a row become two.
        if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ')
            ++i;
        line += text[i];
    }
    const size_t first = line.find_first_not_of(' ');
    // An empty street, number and door leave a single blank; substr would throw on npos.
    if (first == std::string::npos)
        return std::string();
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

std::string FormatRowStreetLine(CDBData* pData, const char* pszStrasse, const char* pszHausnummer,
                                const char* pszStockTuer)
{
    return FormatStreetLine(ReadText(pData, pszStrasse), ReadText(pData, pszHausnummer), ReadText(pData, pszStockTuer));
}

std::string FormatRowBirthDate6(CDBData* pData, const char* pszSVNr, const char* pszGeburtsdatum)
{
    const CDateTime date = BirthDateForSVNr(ReadText(pData, pszSVNr), ReadDate(pData, pszGeburtsdatum), FALSE);
    if (date.IsEmpty())
        return std::string();
    // 5 March 1985 gives "050385".
    return FormatSafe("%02u%02u%02u", static_cast<unsigned>(date.m_nDay), static_cast<unsigned>(date.m_nMonth),
                      static_cast<unsigned>(date.m_nYear % 100));
}
