// Small helpers of the report tests: amounts as the reports print them,
// the text of a PDF with its runs of blanks made one (both from the PDF
// tools), and the rows of a query as one line of text.
#pragma once

#include "platform/dao/DaoRecordset.h"
#include "tests/support/PdfTools.h"

#include <string>

inline std::string Euro(long long cents)
{
    return EuroText(cents);
}

inline std::string OneBlank(const std::string& text)
{
    return SingleBlanks(text);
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
