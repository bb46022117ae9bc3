// A social-insurance file's text without the clock of the run that wrote
// it, so that two runs' files compare: the time stamps of the package and
// message references (digits only, YYYYMMDDThhmmss) and the creation date
// and time of every file header (record "00").
#pragma once

#include <regex>
#include <string>

inline std::string SvFileWithoutClock(const std::string& file)
{
    std::string text = std::regex_replace(file, std::regex("\\d{8}T\\d{6}"), "YYYYMMDDThhmmss");
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        if (text.compare(at, 2, "00") == 0 && end != std::string::npos && end - at >= 44)
            text.replace(at + 30, 14, "DDMMYYYYhhmmss");
        at = end == std::string::npos ? text.size() : end + 2;
    }
    return text;
}
