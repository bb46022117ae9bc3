// The one-time checks after a database opened. Each offers or performs a
// correction of data that older program versions left behind and records in
// the company row ("Firma") what the user decided or that the correction is
// done, so that it stays quiet on later opens:
//   CheckTaxOfficeAccounts      the new bank accounts of the tax offices
//                               (payroll periods before April 2014),
//   CheckAddressSplit           the review of the street, house number and
//                               flat that an upgrade split apart,
//   CorrectHousingContributions the housing contribution of the payroll
//                               records from 2019 on, recalculated once.
// They work on the live record objects of the open document. TRUE lets the
// open go on; FALSE ends it early with the database open and usable, and the
// remaining checks wait for the next open.
#pragma once

#include "platform/base/WinTypes.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CDBData;
class CDBDatabase;
class CProgressGuard;

// A tax office's bank account as the built-in tax-office table has it.
struct CFinanzamtBank {
    long nNr = 0;
    std::string strBank;
    long nBLZ = 0;
    long nKontoNr = 0;
    std::string strBIC;
    std::string strIBAN;
};

// The lookup of a tax office by its number; null when there is none.
using FindFinanzamtFn = const CFinanzamtBank* (*)(long nNr);
// Registers the built-in tax-office table (null: none, every office is
// unknown).
void SetFinanzamtLookup(FindFinanzamtFn pfnFind);

// The payroll calculation the housing-contribution correction needs: the
// payroll layer implements it and registers it.
class CPayrollRecalculation {
public:
    // What the payroll keeps for all the records of one recalculation (the
    // look-ups they share), from BeginRun until it is destroyed, which must
    // be before the transaction of the recalculation ends.
    class CRun {
    public:
        virtual ~CRun() = default;
    };

    virtual ~CPayrollRecalculation() = default;
    // The start of a recalculation of that many records in one transaction
    // of the database; null when the payroll keeps nothing for it.
    virtual std::unique_ptr<CRun> BeginRun(CDBDatabase* pDatabase, size_t nRecords) = 0;
    // Positions the employment, employee and dependants' records on the
    // employment of a payroll record.
    virtual BOOL SeekEinAustritt(LONG nEinAustrittNr) = 0;
    // Recalculates and saves the current row of the live payroll record,
    // showing which record it calculates in the status bar of the progress.
    virtual BOOL CalcAndSaveAbrechnung(CProgressGuard& progress) = 0;
};
void RegisterPayrollRecalculation(CPayrollRecalculation* pRecalculation);

// One payroll record of the housing-contribution correction.
struct CWFKorrektur {
    LONG nAbrechnungNr = 0;
    LONGLONG nWF = 0;
    LONGLONG nBMGLWF = 0;
    LONGLONG nSVGesamt = 0;
    LONGLONG nEinbehalteneSV = 0;
    BOOL bChanged = FALSE;
};

BOOL CheckTaxOfficeAccounts();
BOOL CheckAddressSplit();
BOOL CorrectHousingContributions();
// Writes one list of the correction into the payroll records from 2019 on:
// in compare mode the records whose stored values differ, otherwise the
// changed entries.
BOOL CompareHousingContributions(const std::vector<CWFKorrektur>& list, CDBData* pAbrechnung, CProgressGuard& progress,
                                 BOOL bCompareMode);
