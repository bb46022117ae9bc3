// Small helpers of the report tests: amounts as the reports print them,
// the text of a PDF with its runs of blanks made one, and the rows of a
// query as one line of text.
#pragma once

#include "platform/dao/DaoRecordset.h"

#include <string>

// An amount in cents as printed: "1.234,56", "-0,05".
inline std::string Euro(long long cents)
{
    const bool negative = cents < 0;
    const long long value = negative ? -cents : cents;
    std::string whole = std::to_string(value / 100);
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(static_cast<size_t>(i), ".");
    const long long rest = value % 100;
    return (negative ? "-" : "") + whole + "," + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// The text of a PDF with every run of blanks made one blank.
inline std::string OneBlank(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    return out;
}

// The rows of a query, the columns separated by "|" and the rows by " ".
inline std::string QueryRows(CDaoDatabase& db, const std::string& sql)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, sql);
    std::string text;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        for (int i = 0; i < rs.GetFieldCount(); ++i) {
            const CDaoValue v = rs.GetFieldValue(i);
            text += (i ? "|" : "") + (v.IsNull() ? std::string("NULL") : v.AsText());
        }
        text += " ";
    }
    rs.Close();
    return text;
}
