// The checks of employee data that the dialogs run before they save, and
// three small helpers several dialogs share.
//
// Every check shows its own messages and returns TRUE to accept, FALSE to
// refuse; the caller keeps its dialog open and moves the focus. A hard error
// is an error box; a doubtful value is a Yes/No question with No as the
// default, and only Yes accepts it. A database error refuses without a
// message of the check's own (the database layer has shown it). No check
// changes a stored value.
#pragma once

#include "values/DateTime.h"
#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

class CDBData;
class CWnd;

// Today's date by the clock of the host (time of day cleared).
CDateTime GetToday();

// ---- names and address -----------------------------------------------------------------

// The name rule for a surname (blank, hyphen and apostrophe allowed) and a
// first name (blank and hyphen allowed).
BOOL CheckNachnameChars(const std::string& name);
BOOL CheckVornameChars(const std::string& name);
// Street or town: an empty text, or a character after a letter that is a
// capital, or a first character that is not, asks whether to keep it.
BOOL CheckFieldTextChars(const std::string& text, const char* pszLabel);

// ---- birth date, insurance number, tax office -------------------------------------------

// A birth date after today asks whether to keep it.
BOOL CheckBirthDateNotFuture(const CDateTime& date);
// Four or ten digits, with the check digit against the number's own date or,
// for four digits, the birth date (a 1 January also as day 1 or 2 of month
// 13 of its year); a wrong check digit asks.
BOOL CheckSVNr(const std::string& number, const CDateTime& birthDate);
// At most two digits of the office, seven of the tax number, and the check
// digit over both (each doubtful value asks).
BOOL CheckFANrSteuerNr(const std::string& faNr, const std::string& steuerNr);

// ---- employment periods ------------------------------------------------------------------

// Retired although a period of the record (its current rows, as the
// personal-data page lists them) has no exit: asks once per such period.
BOOL CheckAusgereihtWithoutAustritt(BOOL bAusgereiht, CDBData* pPeriods);

// One employment period or minimum-data cancellation for the period rules.
struct CPeriodEntry {
    enum : BYTE { PERIOD = 0, STORNO = 1 };
    CDateTime start;
    CDateTime end;  // empty: the period runs on
    LONG nKey;      // EMPTY_LONG for a row not saved yet
    BYTE nKind;
};

// What the period rules find in a list of entries, the first fault in list
// order.
enum class EPeriodVerdict {
    Ok,
    PeriodBeforeBirth,
    StornoBeforeBirth,
    TwoOpenEnds,
    PeriodsOverlap,
    StornosOverlap,
    StornoOverlapsSeveral,  // a cancellation edited with a target overlaps more than one period
    PeriodStornoOverlap,    // a period and a cancellation overlap, no cancellation being edited
};

// The rules over the entries in their order. With bEditedStorno the one
// overlap of a cancellation with a saved period is allowed when pTarget is
// given, and that period's key is handed back in it.
EPeriodVerdict JudgePeriods(const CDateTime& birthDate, const std::vector<CPeriodEntry>& entries, BOOL bEditedStorno,
                            LONG* pTarget);
// The error text of a verdict (empty for Ok).
const char* PeriodVerdictText(EPeriodVerdict verdict);

// The periods and cancellations of the employee: the period edited in the
// entry/exit dialog (pEditedPeriod) and the cancellation edited in its
// dialog (pEditedStorno) first, when given, then the stored rows of the
// employee except those two. An employee with no stored period (and none
// edited) whose kind of employment is not casual is asked whether to go on
// without an entry date.
BOOL CheckEinAustrittPeriods(CDBData* pEmployee, const CDateTime& birthDate, CDBData* pEditedPeriod,
                             CDBData* pEditedStorno, LONG* pTarget);

// ---- shared helpers -----------------------------------------------------------------------

// The employer-surcharge check boxes 1069 "Zuschlag zum Dienstgeberbeitrag"
// and 2410 "Reduzierter DZ (20 % der BMGL)" and the record's field "DZ"
// (0 none, 1 surcharge, 2 reduced): towards the record with bSave, else
// towards the check boxes. Nothing when a check box is missing.
void TransferDZCheckBoxes(BOOL bSave, CWnd* pDialog, CDBData* pRecord);

// Sets "GatteNr" by "Absetzbetrag" (1: the partner, 2: the youngest child,
// else empty) from the dependants of the employee; the record is the
// employee or a record of one of its employment periods ("EinAustrittNr").
// FALSE when the dependants cannot be read.
BOOL AssignPartnerForAbsetzbetrag(CDBData* pRecord);
