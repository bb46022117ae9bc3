/*
 * Computes year rows from two bounds, storing no list: for 2015 to 2018, row 2 is 2017 and
 * GetCount gives 4.
 */
#include "forms/JahrLoeschenCombo.h"

const char* CJahrLoeschenCombo::GetText(int row)
{
    if (row < 0 || row >= GetCount())
        return nullptr;
    m_strText = std::to_string(GetKey(row));
    return m_strText.c_str();
}

LONG CJahrLoeschenCombo::GetKey(int row)
{
    return row >= 0 && row < GetCount() ? m_nFirstYear + row : -1;
}

int CJahrLoeschenCombo::GetCount()
{
    return m_nLastYear < m_nFirstYear ? 0 : m_nLastYear - m_nFirstYear + 1;
}
