/*
 * Runs poppler's command line tools through a shell pipe and cuts the wanted part out of their
 * output; two further helpers format amounts and blanks for comparison with that text.
 */
#include "tests/support/PdfTools.h"

#include <cstdio>
#include <memory>

std::string CommandOutput(const std::string& command)
{
    std::string out;
    // pclose runs on every way out, but its exit status is dropped: callers see just the text,
    // empty when the pipe could not be opened.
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
    // The 1 steps over the colon, so "Pages:   3" gives "3".
    const size_t start = info.find_first_not_of(' ', at + field.size() + 1);
    return info.substr(start, info.find('\n', start) - start);
}

std::string PdfBoxes(const std::string& file)
{
    const std::string html = CommandOutput("pdftotext -bbox '" + file + "' -");
    const size_t body = html.find("<doc>");
    return body == std::string::npos ? std::string() : html.substr(body);
}

std::string EuroText(long long cents)
{
    const bool negative = cents < 0;
    // The sign is taken off first because -50 / 100 is 0 and would lose it.
    const long long value = negative ? -cents : cents;
    std::string whole = std::to_string(value / 100);
    // Dots go in from the right: 1234567 cents make "12345", then "12.345", and the result is
    // "12.345,67".
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(static_cast<size_t>(i), ".");
    const long long rest = value % 100;
    return (negative ? "-" : "") + whole + "," + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string SingleBlanks(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    return out;
}
