#include "tests/support/PdfTools.h"

#include <cstdio>
#include <memory>

std::string CommandOutput(const std::string& command)
{
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe.get())) > 0)
        out.append(buf, n);
    return out;
}

std::string PdfInfo(const std::string& file, const std::string& field)
{
    const std::string info = CommandOutput("pdfinfo '" + file + "'");
    const size_t at = info.find(field + ":");
    if (at == std::string::npos)
        return {};
    const size_t start = info.find_first_not_of(' ', at + field.size() + 1);
    return info.substr(start, info.find('\n', start) - start);
}

std::string PdfBoxes(const std::string& file)
{
    const std::string html = CommandOutput("pdftotext -bbox '" + file + "' -");
    const size_t body = html.find("<doc>");
    return body == std::string::npos ? std::string() : html.substr(body);
}
