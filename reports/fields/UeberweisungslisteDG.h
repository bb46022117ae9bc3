// The employer's transfer list of the payroll month (report 65389): its
// work table UeberweisungslisteDGTmp, filled inside the transaction of the
// command that prints it, and the data it reads.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <functional>
#include <string>

class CDBData;
class CReportSumList;
struct CFieldContext;

inline constexpr WORD kUeberweisungslisteDGReport = 65389;  // VUeberweisungsListeDG
// The payments to the tax office and to the municipalities, and (with the
// option "PrintGKK") those to the health insurers and the marginally
// employed's yearly ones.
inline constexpr WORD kUeberweisungslisteDGSources[] = {65279, 65387};
inline constexpr WORD kUeberweisungslisteDGInsurerSources[] = {65276, 65248};
// The health insurers the list pays: those the employer assesses itself.
inline constexpr BYTE kUeberweisungslisteDGKassaTyp = 0;

// Computes the month's contribution groups of the insurers the list pays
// and fills the run sums of their statement lists; FALSE after an error.
using CInsurerListsPreparation = std::function<BOOL(CReportSumList& lists)>;

// Empties UeberweisungslisteDGTmp and appends the transfers of the month:
// the tax office (wage tax, DB and DZ of every establishment with the retro
// differences of the year), every municipality (municipal tax with its
// retro difference, the U-Bahn tax of Vienna) and, with the option
// "PrintGKK", every contribution account of the insurers, after
// prepareInsurerLists (in December also the marginally employed's yearly
// amounts). FALSE after an error shown; the caller rolls back.
BOOL FillUeberweisungslisteDG(const CFieldContext& ctx, const CDateTime& month,
                              const CInsurerListsPreparation& prepareInsurerLists);

// Appends one row of the list with the texts and amounts as given.
BOOL AddUeberweisungslisteDGRow(CDBData* pData, std::string Bezeichnung, std::string Bank, std::string BLZ,
                                std::string KontoNr, std::string AuftraggeberBank, std::string AuftraggeberBLZ,
                                std::string AuftraggeberKontoNr, BYTE UeberweisungsTyp, std::string BetragText,
                                LONGLONG Betrag, std::string BetragText2, LONGLONG Betrag2, std::string BetragText3,
                                LONGLONG Betrag3, std::string SummeText, LONGLONG Summe, std::string Kundendaten,
                                std::string Verwendungszweck, std::string ZusatzInformation);
