// The years offered by the deletion of past years: from the first to the
// last year, each with the year as key and as text.
#pragma once

#include "values/ComboData.h"

#include <string>

class CJahrLoeschenCombo : public CComboData {
public:
    CJahrLoeschenCombo(WORD nFirstYear, WORD nLastYear) : m_nFirstYear(nFirstYear), m_nLastYear(nLastYear) {}

    // The year as text ("%ld"); the text lives in the object until the next
    // call. Null outside the years.
    const char* GetText(int row) override;
    LONG GetKey(int row) override;
    // Last year minus first year plus 1; none when the last year lies before
    // the first.
    int GetCount() override;

private:
    WORD m_nFirstYear;
    WORD m_nLastYear;
    std::string m_strText;
};
