#include "payroll/FollowUpServices.h"

#include "document/FollowUpChecks.h"
#include "forms/Finanzamt.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AbrechnungSpeichern.h"
#include "payroll/Dienstverhaeltnis.h"
#include "payroll/LaufKontext.h"
#include "util/ProgressGuard.h"

#include <map>

namespace {

// The records of one recalculation share the look-ups of a payroll run: it
// recalculates the records it is given and, as the automatic payroll, writes
// none of the master tables it reads.
class CNachberechnungsLauf : public CPayrollRecalculation::CRun {
public:
    CNachberechnungsLauf(CDBDatabase* db, size_t abrechnungen) : m_lauf(db, abrechnungen) {}

private:
    CLaufKontext m_lauf;
};

class CAbrechnungNachberechnung : public CPayrollRecalculation {
public:
    std::unique_ptr<CRun> BeginRun(CDBDatabase* pDatabase, size_t nRecords) override
    {
        return std::make_unique<CNachberechnungsLauf>(pDatabase, nRecords);
    }
    BOOL SeekEinAustritt(LONG nEinAustrittNr) override { return ::SeekEinAustritt(nEinAustrittNr, FALSE, CDateTime()); }
    BOOL CalcAndSaveAbrechnung(CProgressGuard& progress) override
    {
        return ::CalcAndSaveAbrechnung(progress, ABRMODUS_UPGRADE, FALSE, FALSE, FALSE);
    }
};

CAbrechnungNachberechnung s_nachberechnung;

// An office of the table, with its account. An office whose account the
// table does not hold counts as unknown: the conversion would otherwise
// offer to overwrite the company's account with an empty one.
const CFinanzamtBank* FindeFinanzamt(long nNr)
{
    const FINANZAMT_ROW* row = FindFinanzamtByNr(nNr);
    if (row == nullptr || row->pszIBAN == nullptr || *row->pszIBAN == '\0' || row->nBLZ == 0 || row->nKontoNr == 0)
        return nullptr;
    static std::map<long, CFinanzamtBank> s_gelesen;
    CFinanzamtBank& bank = s_gelesen[nNr];
    bank.nNr = nNr;
    bank.strBank = row->pszBank ? row->pszBank : "";
    bank.nBLZ = row->nBLZ;
    bank.nKontoNr = row->nKontoNr;
    bank.strBIC = row->pszBIC ? row->pszBIC : "";
    bank.strIBAN = row->pszIBAN;
    return &bank;
}

}  // namespace

void RegisterFollowUpServices()
{
    RegisterPayrollRecalculation(&s_nachberechnung);
    SetFinanzamtLookup(&FindeFinanzamt);
}
