/*
 * Converts a CDaoValue by the index of the alternative its variant holds, and builds the two kinds
 * of CDaoException. The case numbers 1 to 3 stand for integer, double and text in the order the
 * variant declares them, so reordering the variant breaks these switches. Index 0, NULL, falls to
 * each default and gives 0 or empty text.
 */
#include "platform/dao/DaoDefs.h"

#include <cstdio>
#include <cstdlib>

std::int64_t CDaoValue::OtherAsInt64() const
{
    switch (m_v.index()) {
    case 2:
        return static_cast<std::int64_t>(std::get<2>(m_v));
    case 3:
        return std::strtoll(std::get<3>(m_v).c_str(), nullptr, 10);
    default:
        return 0;
    }
}

double CDaoValue::AsDouble() const
{
    switch (m_v.index()) {
    case 1:
        return static_cast<double>(std::get<1>(m_v));
    case 2:
        return std::get<2>(m_v);
    case 3:
        return std::strtod(std::get<3>(m_v).c_str(), nullptr);
    default:
        return 0.0;
    }
}

std::string CDaoValue::AsText() const
{
    switch (m_v.index()) {
    case 1:
        return std::to_string(std::get<1>(m_v));
    case 2: {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", std::get<2>(m_v));
        return buf;
    }
    case 3:
        return std::get<3>(m_v);
    default:
        return {};
    }
}

CDaoException::CDaoException(long jetError, std::string description)
    : std::runtime_error(std::to_string(jetError) + ": " + description)
{
    // The low 16 bits of the number go under 0x800A0000: 3022 is 0xBCE, which gives 0x800A0BCE.
    m_scode = static_cast<LONG>(0x800A0000L | (jetError & 0xFFFF));
    CDaoErrorInfo info;
    info.m_lErrorCode = jetError;
    info.m_strSource = "DAO.Database";
    info.m_strDescription = std::move(description);
    m_errorInfo = std::move(info);
}

CDaoException CDaoException::Framework(int afxDaoError)
{
    CDaoException e("AfxDaoError " + std::to_string(afxDaoError));
    e.m_nAfxDaoError = afxDaoError;
    return e;
}
