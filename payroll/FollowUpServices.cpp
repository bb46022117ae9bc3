#include "payroll/FollowUpServices.h"

#include "document/FollowUpChecks.h"
#include "forms/Finanzamt.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AbrechnungSpeichern.h"
#include "payroll/Dienstverhaeltnis.h"
#include "util/ProgressGuard.h"

#include <map>

namespace {

class CAbrechnungNachberechnung : public CPayrollRecalculation {
public:
    BOOL SeekEinAustritt(LONG nEinAustrittNr) override
    {
        return ::SeekEinAustritt(nEinAustrittNr, FALSE, CDateTime());
    }
    BOOL CalcAndSaveAbrechnung() override
    {
        CProgressGuard guard;
        return ::CalcAndSaveAbrechnung(guard, ABRMODUS_UPGRADE, FALSE, FALSE, FALSE);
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

void UnregisterFollowUpServices()
{
    RegisterPayrollRecalculation(nullptr);
    SetFinanzamtLookup(nullptr);
}
