/*
 * Fills in a new employment period from the employee's earlier ones and checks changed entry and
 * exit dates against payrolls and wage statements already on record. One scan over the stored
 * periods supplies both the period to copy from and the decision on the MVVon date, so
 * DefaultMVVon and InitNewEinAustritt arrive at the same date. The payroll checks only ask the
 * user for confirmation, while the statement check can also refuse outright. Each check returns
 * TRUE when the caller may go on.
 */
#include "dialogs/master/employment/EinAustrittDefaults.h"

#include "db/DBData.h"
#include "db/DBRecordset.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "payroll/Abfrage.h"
#include "payroll/Spalten.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"
#include "values/TypeBool.h"
#include "values/TypeNum.h"

#include <string>

namespace {

constexpr WORD DBID_VCHECKGEMELDETBISDATUM = 65307;
constexpr WORD DBID_VCHECKGEMELDETBISMONATGLEICH = 65306;
// MB_DEFBUTTON2 preselects No, so pressing Enter by habit does not override a warning.
constexpr UINT kDefaultsQuestion = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;

// Days from the exit to the new entry; 0 when the entry is not later.
LONG DaysAfter(const CDateTime& exit, const CDateTime& entry)
{
    return entry > exit ? static_cast<LONG>(entry.GetDaysSince(exit)) : 0;
}

// The payroll records of the period in the order of the index on period
// and month: the last one before the month (bBefore) or the first one from
// the month on. FALSE when there is none (or the records cannot be read).
BOOL FindPayrollMonth(CDBData* pAny, LONG nEinAustrittNr, BOOL bBefore, const CDateTime& month, CDateTime& found)
{
    CDBData payroll(DBID_ABRECHNUNG, pAny->GetDatabase());
    // The loop depends on the sort by Monat. With payrolls for January, February and April and
    // March as the month, looking back ends on February and looking forward stops at April.
    if (!payroll.SetFilter(FormatSafe("EinAustrittNr = %ld", static_cast<long>(nEinAustrittNr)), TRUE, "Monat"))
        return FALSE;
    BOOL bFound = FALSE;
    while (!payroll.IsEOF()) {
        const CDateTime monat = CTypePtr<CSDate>(&payroll, "Monat");
        if (bBefore ? monat < month : !(monat < month)) {
            found = monat;
            bFound = TRUE;
            if (!bBefore)
                return TRUE;
        }
        if (!payroll.MoveNext())
            return FALSE;
    }
    return bFound;
}

BOOL AskPayrollMonth(const CDateTime& month, const char* pszDateRule)
{
    return MessageBoxF(kDefaultsQuestion,
                       "Es existiert eine Abrechnung für %s für diesen Dienstnehmer. Das %s!\n\nSind Sie sicher, dass "
                       "Sie trotzdem fortfahren wollen?",
                       month.FormatMonthName(TRUE).c_str(), pszDateRule) == IDYES;
}

// FALSE stands for a failed read alone. No row gives TRUE with an empty date, which the caller
// takes as nothing reported.
BOOL ReadGemeldetBis(CAbfrage& query, CDateTime& gemeldetBis)
{
    if (!query.Open())
        return FALSE;
    gemeldetBis = CDateTime();
    return query.IsEOF() || query.Lese("GemeldetBis", gemeldetBis);
}

// The stored periods of the employee: the latest by entry, and the latest
// of those that ended at most 365 days before the new entry (EMPTY_LONG
// for none; both when they cannot be read).
void FindEarlierPeriods(CDBData* pAny, LONG nEmployee, const CDateTime& entry, LONG& nLatest, LONG& nRecent)
{
    CDBData periods(DBID_EINAUSTRITT, pAny->GetDatabase());
    nLatest = nRecent = EMPTY_LONG;
    CDateTime latestEntry;
    CDateTime recentEntry;
    if (nEmployee == EMPTY_LONG ||
        !periods.SetFilter(FormatSafe("DienstnehmerNr = %ld", static_cast<long>(nEmployee)), TRUE, "EinAustrittNr"))
        return;
    while (!periods.IsEOF()) {
        const CDateTime eintritt = CTypePtr<CSDate>(&periods, "Eintritt");
        const CTypePtr<CSDate> austritt(&periods, "Austritt");
        // The comparison is strict, so of two periods with the same entry date the one with the
        // lower EinAustrittNr is kept.
        if (nLatest == EMPTY_LONG || eintritt > latestEntry) {
            nLatest = periods.KeyValue();
            latestEntry = eintritt;
        }
        // Open periods do not count as recent. For an exit on 31.12.2022, an entry on 31.12.2023
        // is 365 days later and still counts, one on 1.1.2024 does not. An exit on or after the
        // new entry gives 0 days and counts too.
        if (!austritt.IsEmpty() && DaysAfter(austritt, entry) <= 365 &&
            (nRecent == EMPTY_LONG || eintritt > recentEntry)) {
            nRecent = periods.KeyValue();
            recentEntry = eintritt;
        }
        if (!periods.MoveNext()) {
            // Results from a scan that broke off are dropped, as a later row could have changed
            // them.
            nLatest = nRecent = EMPTY_LONG;
            return;
        }
    }
}

CDateTime MVVonFor(const CDateTime& entry, LONG nRecent)
{
    // With a recent period the date is the entry itself, otherwise one month later: 10.5.2023
    // becomes 10.6.2023.
    CDateTime mvVon = entry;
    if (nRecent == EMPTY_LONG)
        mvVon.AddMonths(1);
    return mvVon;
}

}  // namespace

CDateTime DefaultMVVon(CDBData* pPeriod, const CDateTime& entry)
{
    const CTypePtr<CKey> employee(pPeriod, "DienstnehmerNr");
    LONG nLatest = EMPTY_LONG;
    LONG nRecent = EMPTY_LONG;
    FindEarlierPeriods(pPeriod, employee.IsEmpty() ? EMPTY_LONG : employee.GetValue(), entry, nLatest, nRecent);
    return MVVonFor(entry, nRecent);
}

void InitNewEinAustritt(CDBData* pPeriod, CDBData* pEmployee, const CDateTime& entry)
{
    const CDBRecordset* pRecordset = pPeriod ? pPeriod->GetRecordset() : nullptr;
    // Defaults are written only into a record that is being added, so calling this for a stored
    // period changes nothing.
    if (!pRecordset || !pRecordset->IsAddingNew() || !pEmployee)
        return;
    CDBData latest(DBID_EINAUSTRITT, pPeriod->GetDatabase());
    LONG nLatest = EMPTY_LONG;
    LONG nRecent = EMPTY_LONG;
    FindEarlierPeriods(pPeriod, pEmployee->GetKeyField()->IsEmpty() ? EMPTY_LONG : pEmployee->KeyValue(), entry,
                       nLatest, nRecent);
    const CDateTime mvVon = MVVonFor(entry, nRecent);
    CTypePtr<CSDate>(pPeriod, "MVVon") = mvVon;
    CTypePtr<CSDate>(pPeriod, "Eintritt") = entry;
    // If the latest period cannot be found by its key, the code falls through to the default for a
    // first employment.
    if (nLatest != EMPTY_LONG && latest.SeekKey(nLatest)) {
        for (const char* pszColumn : {"Gesetz", "GesetzText", "VerwandtGrund", "BeteiligtGrund", "GrundAEBestaetigung"})
            FindSpalte(pPeriod, pszColumn)->Assign(*FindSpalte(&latest, pszColumn));
        for (const char* pszFlag : {"Verheiratet", "Verwandt", "Beteiligt"}) {
            const CTypePtr<CBool> from(&latest, pszFlag);
            // An empty flag is written as FALSE, so the new period gets a definite value.
            CTypePtr<CBool>(pPeriod, pszFlag) = from.IsEmpty() ? FALSE : from.GetValue();
        }
        if (!FindSpalte(&latest, "BeteiligtHoehe")->IsEmpty())
            FindSpalte(pPeriod, "BeteiligtHoehe")->Assign(*FindSpalte(&latest, "BeteiligtHoehe"));
        // This value comes from the employee record, not from the earlier period like the fields
        // above.
        FindSpalte(pPeriod, "WochGSZAnspruch")->Assign(*FindSpalte(pEmployee, "SZAnspruch"));
        return;
    }
    const CTypePtr<CByte> angestellter(pEmployee, "Angestellter");
    // Only Angestellter 1 leads to 2; an empty field or any other value leads to 1.
    CTypePtr<CKey>(pPeriod, "Gesetz") = !angestellter.IsEmpty() && angestellter.GetValue() == 1 ? 2 : 1;
}

BOOL CheckEintrittPayroll(CDBData* pAny, LONG nEinAustrittNr, const CDateTime& entry)
{
    // Comparing with the first of the month lets a payroll for the entry month itself pass. For an
    // entry on 15.3. the search looks before 1.3., so a February payroll raises the question.
    CDateTime month = entry;
    month.SetFirstDayOfMonth();
    CDateTime found;
    if (!FindPayrollMonth(pAny, nEinAustrittNr, TRUE, month, found))
        return TRUE;
    return AskPayrollMonth(found, "Eintrittsdatum sollte daher spätestens in diesem Monat liegen");
}

BOOL CheckAustrittPayroll(CDBData* pAny, LONG nEinAustrittNr, const CDateTime& exit)
{
    if (exit.IsEmpty())
        return TRUE;
    CDateTime month = exit;
    // The search starts with the month after the exit: for 15.3. it begins at 1.4., so the March
    // payroll is fine and an April one raises the question.
    month.SetFirstDayOfMonth();
    month.AddMonths(1);
    CDateTime found;
    if (!FindPayrollMonth(pAny, nEinAustrittNr, FALSE, month, found))
        return TRUE;
    return AskPayrollMonth(found, "Austrittsdatum sollte daher frühestens in diesem Monat liegen");
}

BOOL CheckLohnzettelAlreadyReported(CDBData* pAny, LONG nDienstnehmerNr, LONG /*nEinAustrittNr*/,
                                    const CDateTime& storedEntry, const CDateTime& entry, const CDateTime& storedExit,
                                    const CDateTime& exit, int& nWhich)
{
    // Tells the caller which date is concerned, 0 for the entry and 1 for the exit.
    nWhich = 0;
    CDateTime reported;
    {
        CAbfrage query(DBID_VCHECKGEMELDETBISDATUM, pAny->GetDatabase());
        CTypePtr<CKey>(query.Get(), 0) = nDienstnehmerNr;
        if (!ReadGemeldetBis(query, reported))
            return FALSE;
    }
    // A period without a stored entry date is taken as being created, which also selects the
    // wording of the messages.
    const BOOL bCreate = storedEntry.IsEmpty();
    // An empty date is earlier than every date: nothing is covered while
    // no statement was reported.
    auto covered = [&reported](const CDateTime& date) {
        return !reported.IsEmpty() && !date.IsEmpty() && date <= reported;
    };
    // Both the old and the new date matter, since moving an entry out of a reported time alters it
    // as much as moving one in. With statements up to 30.4., a change from 1.6. to 1.4. is
    // refused, one from 1.6. to 1.5. is not.
    BOOL bRefused = bCreate ? covered(entry) : (entry != storedEntry && (covered(storedEntry) || covered(entry)));
    if (!bRefused) {
        // Three changes count: an exit set for the first time, one moved, and one removed. With
        // statements up to 31.3., removing an exit of 28.2. is refused, but moving 30.4. to 31.5.
        // passes.
        const BOOL bExitRefused = (storedExit.IsEmpty() && !exit.IsEmpty() && covered(exit)) ||
                                  (!storedExit.IsEmpty() && !exit.IsEmpty() && exit != storedExit &&
                                   (covered(storedExit) || covered(exit))) ||
                                  (!storedExit.IsEmpty() && covered(storedExit) && exit.IsEmpty());
        if (bExitRefused) {
            nWhich = 1;
            bRefused = TRUE;
        }
    }
    if (bRefused) {
        MessageBoxF(
            MB_ICONERROR,
            "Für diesen Dienstnehmer wurde bereits ein Lohnzettel bis zum %s gemeldet!\n\nDa sich die Daten der "
            "Lohnzettel durch das %s Dienstverhältnisses verändern könnten, müssen Sie den oder die bisherigen "
            "Lohnzettel stornieren, bevor Sie dieses Dienstverhältnis %s können.",
            reported.FormatDateLocale().c_str(), bCreate ? "Anlegen eines neuen" : "Ändern des",
            bCreate ? "anlegen" : "ändern");
        return FALSE;
    }
    // The same-month question concerns the entry date, so an existing period with an unchanged
    // entry is finished here.
    if (!bCreate && entry == storedEntry)
        return TRUE;
    nWhich = 0;
    CDateTime sameMonth;
    {
        CAbfrage query(DBID_VCHECKGEMELDETBISMONATGLEICH, pAny->GetDatabase());
        // The parameters are in a different order from the first query: the date comes first, then
        // the employee.
        CTypePtr<CSDate>(query.Get(), 0) = entry;
        CTypePtr<CKey>(query.Get(), 1) = nDienstnehmerNr;
        if (!ReadGemeldetBis(query, sameMonth))
            return FALSE;
    }
    if (sameMonth.IsEmpty())
        return TRUE;
    return MessageBoxF(
               kDefaultsQuestion,
               "Für diesen Dienstnehmer wurde bereits ein Lohnzettel bis zum %s gemeldet!\n\nIm Normalfall "
               "sollten die Daten eines Monats nur mit einem Lohnzettel gemeldet werden. Wir empfehlen daher den "
               "oder die gemeldeten Lohnzettel zu stornieren.\n\nMöchten Sie das Dienstverhältnis trotzdem %s?",
               sameMonth.FormatDateLocale().c_str(), bCreate ? "anlegen" : "ändern") == IDYES;
}
