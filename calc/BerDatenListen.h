// Lookup lists over the statutory data of a payroll month: employment kinds,
// the contribution groups an employee of a kind may have, wage-tax kinds,
// commuter-allowance steps and shares. Each positions g_BerDaten on its date
// when it is built and reads its rows from the period on which the cursor
// stands when a row is fetched; the lists are read only by stepping through
// them (GetFirst, GetNext).
#pragma once

#include "calc/BerDaten.h"
#include "values/ComboData.h"

// Employment kinds, key and long text; with filter 1 only those shown in the
// filtered list.
class CDVA : public CComboData {
public:
    CDVA(const CDateTime& date, int filter);
    const char* GetNext(LONG& key) override;

private:
    int m_Filter;
};

// The groups that the employment kind allows and the group filter accepts,
// key and text.
class CSVGruppe : public CComboData {
public:
    CSVGruppe(const CDateTime& date, BOOL requireUsable, BOOL allowDerived, LONG kindKey, LONG salaried, LONG category,
              LONG attribute17, BOOL noFilter);
    const char* GetFirst(LONG& key) override;
    const char* GetNext(LONG& key) override;

private:
    BOOL m_RequireUsable;
    BOOL m_AllowDerived;
    LONG m_KindKey;
    LONG m_Salaried;
    LONG m_Category;
    LONG m_Attribute17;
    BOOL m_NoFilter;
};

// Wage-tax kinds, key and long text.
class CLStTyp : public CComboData {
public:
    explicit CLStTyp(const CDateTime& date);
    const char* GetNext(LONG& key) override;
};

// Commuter-allowance steps; the key is the step (0 to 7).
class CPendlerpauschale : public CComboData {
public:
    explicit CPendlerpauschale(const CDateTime& date);
    const char* GetNext(LONG& key) override;
};

// Commuter-allowance shares; the key is the share's index (0 to 2).
class CPendlerpauschaleAnteil : public CComboData {
public:
    explicit CPendlerpauschaleAnteil(const CDateTime& date);
    const char* GetNext(LONG& key) override;
};
