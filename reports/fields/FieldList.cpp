// The label and value columns of a printed form's block of labelled values.
#include "reports/fields/FieldList.h"

#include "reports/fields/ReportRow.h"

#include <cstring>

namespace {

// One line of pair i, with an empty line after every third.
void AppendLine(std::string& out, const std::string& text, size_t i)
{
    out += text;
    out += "\r\n";
    if ((i + 1) % 3 == 0)
        out += "\r\n";
}

bool HasCodePrefix(const char* pszSpec, const char* pszPrefix)
{
    return std::strncmp(pszSpec, pszPrefix, std::strlen(pszPrefix)) == 0;
}

// The value text of one value code on the request's row.
std::string FieldListValue(CDBData* pData, const char* pszSpec)
{
    if (*pszSpec == '\0')
        return "0,00";
    // A count that is empty (no row of its kind) is no count above 0.
    if (HasCodePrefix(pszSpec, "GT0:") && std::strlen(pszSpec) > 4)
        return ReadLong(pData, pszSpec + 4) > 0 ? "J" : "N";
    if (HasCodePrefix(pszSpec, "K:") || HasCodePrefix(pszSpec, "L:"))
        return ReadText(pData, pszSpec + 2);
    if (HasCodePrefix(pszSpec, "C:"))
        return pszSpec + 2;
    return ReadText(pData, pszSpec);
}

}  // namespace

void FormatFieldListText(CDBData* pData, const std::vector<FieldListEntry>& list, std::string& out)
{
    for (size_t i = 0; i < list.size(); ++i) {
        AppendLine(out, FieldListValue(pData, list[i].second), i);
        // The label's own line break, which its column has in its text.
        if (std::strstr(list[i].first, "\r\n"))
            out += "\r\n";
    }
}

void FormatFieldListLabels(const std::vector<FieldListEntry>& list, std::string& out)
{
    for (size_t i = 0; i < list.size(); ++i)
        AppendLine(out, list[i].first, i);
}
