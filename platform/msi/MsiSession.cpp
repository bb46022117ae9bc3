/*
 * Keeps an installation's properties in a map and writes its messages as text lines to a log
 * stream. An action fills the numbered fields of a record and passes it to the session, which has
 * the record expand its own template and prints the result.
 */
#include "platform/msi/MsiSession.h"

#include <algorithm>
#include <cctype>

BOOL CMsiRecord::SetString(unsigned field, const std::string& text)
{
    if (field >= m_fields.size())
        return FALSE;
    m_fields[field] = text;
    return TRUE;
}

std::string CMsiRecord::GetString(unsigned field) const
{
    return field < m_fields.size() ? m_fields[field] : std::string();
}

std::string CMsiRecord::FormatText() const
{
    // The constructor allocates one slot more than the field count, so the template has its own
    // place at index 0.
    const std::string& pattern = m_fields[0];
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t close = pattern[i] == '[' ? pattern.find(']', i + 1) : std::string::npos;
        // Accepts one to nine digits between the brackets, which keeps std::stoul in range; "[]",
        // "[x]" and an unclosed "[" are copied as they stand.
        const bool number = close != std::string::npos && close > i + 1 && close - i <= 10 &&
                            std::all_of(pattern.begin() + static_cast<long>(i) + 1,
                                        pattern.begin() + static_cast<long>(close),
                                        [](unsigned char c) { return std::isdigit(c); });
        if (!number) {
            out += pattern[i];
            continue;
        }
        out += GetString(static_cast<unsigned>(std::stoul(pattern.substr(i + 1, close - i - 1))));
        // Continues after the bracket, so inserted text is not itself expanded.
        i = close;
    }
    return out;
}

int CMsiSession::ProcessMessage(INSTALLMESSAGE kind, const CMsiRecord& record)
{
    if (!m_log)
        return 0;
    std::fprintf(m_log, "%s\n", record.FormatText().c_str());
    // Flushed per line, so that earlier messages are not left in the stream's buffer if the
    // process dies.
    std::fflush(m_log);
    return 1;
}

BOOL CMsiSession::SetProperty(const std::string& name, const std::string& value)
{
    if (name.empty())
        return FALSE;
    m_properties[name] = value;
    return TRUE;
}

std::string CMsiSession::GetProperty(const std::string& name) const
{
    const auto it = m_properties.find(name);
    return it == m_properties.end() ? std::string() : it->second;
}
