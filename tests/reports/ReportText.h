// Small helpers of the report tests: numbers as text, the content of a
// file, amounts as the reports print them and back in cents, the text of a
// PDF with its runs of blanks made one (both from the PDF tools), and the
// rows of a query as one line of text.
#pragma once

#include "platform/dao/DaoRecordset.h"
#include "tests/support/PdfTools.h"

#include <fstream>
#include <sstream>
#include <string>

// A number as text.
inline std::string N(long long n)
{
    return std::to_string(n);
}

// The whole content of a file ("" when it cannot be read).
inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string Euro(long long cents)
{
    return EuroText(cents);
}

inline std::string OneBlank(const std::string& text)
{
    return SingleBlanks(text);
}

// An amount as the reports print it ("1.234,56", "-98,70") in cents; 0
// for a text without digits.
inline long long Cents(const std::string& amount)
{
    std::string digits;
    for (char c : amount)
        if (c >= '0' && c <= '9')
            digits += c;
    const long long value = digits.empty() ? 0 : std::stoll(digits);
    return !amount.empty() && amount[0] == '-' ? -value : value;
}

// The rows of a query, the columns separated by "|", each row ended by
// `rowEnd`.
inline std::string QueryRows(CDaoDatabase& db, const std::string& sql, const char* rowEnd = " ")
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, sql);
    std::string text;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        for (int i = 0; i < rs.GetFieldCount(); ++i) {
            const CDaoValue v = rs.GetFieldValue(i);
            text += (i ? "|" : "") + (v.IsNull() ? std::string("NULL") : v.AsText());
        }
        text += rowEnd;
    }
    rs.Close();
    return text;
}
