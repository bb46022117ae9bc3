// What a health insurer is paid for the rows of a contribution account's
// statement lists (the rows of the month's statement, or of the marginal
// employees' year): the one rule of the insurer's payment slips and
// transfer files and of the employer's transfer list, so that the list
// states the transfer the files make.
//
// Before 2019 every group row owes its base at the group's total rate, and
// each list once its additional contributions at their rates, the e-card
// fee, the levy on terminations and the Malus and employee-provision
// contributions of the run's sum list (the marginal employees' year: its
// SummeMV). From 2019 every group row owes the records' complete
// contributions (SummeSVComplete), what the contribution-basis report
// states. In both, each list once the surcharge on the employee-provision
// contributions paid for a year. Money in ten-thousandths; an empty value
// counts 0.
#pragma once

#include "platform/base/WinTypes.h"

class CDBData;
class CDateTime;
struct CReportPairNode;

// The surcharge rate on employee-provision contributions paid for a year,
// hundredths of a per cent, at the period.
LONG KassaZuschlagSatz(const CDateTime& period);

// What the data's current group row owes.
LONGLONG KassaGruppenBetrag(CDBData* pData, const CDateTime& period, BOOL bBefore2019);

// What a statement list owes once beyond its group rows, read on one of its
// rows, and the base of its surcharge. `pNode` is the run's sum-list entry
// of the list (null for the marginal employees' year, or when it has none).
struct CKassaListeZusatz {
    LONGLONG nBetrag = 0;
    LONGLONG nZuschlagBasis = 0;
};
CKassaListeZusatz KassaListeZusatz(CDBData* pData, const CReportPairNode* pNode, bool bMarginal,
                                   const CDateTime& period, BOOL bBefore2019);
