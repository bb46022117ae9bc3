/*
 * Decides whether a cancellation may be saved and brings the employment period it touches into
 * line. CanClose checks the entered dates, then lets CheckEinAustrittPeriods look for an
 * overlapping period, whose key comes back in nPeriod. With a key, CorrectPeriod puts that period
 * through its refusals and questions and only then writes to it; without one, a single question is
 * left. TRUE lets the save go on, FALSE stops it, and a failed write is passed on as FALSE too.
 */
#include "dialogs/master/employment/StornoAvisoAnAbmeldungDlg.h"

#include "calc/LohnCalc.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeChecks.h"
#include "dialogs/master/employment/EinAustrittDefaults.h"
#include "dialogs/master/employment/EmploymentIds.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"
#include "values/TypeBool.h"
#include "values/TypeNum.h"

#include <string>

namespace {

// MB_DEFBUTTON2 puts the default on No, so pressing Enter without reading neither deletes nor
// changes a period.
constexpr UINT kStornoQuestion = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;

// A casual employment lasts at most six calendar days.
constexpr WORD kMaxCasualDaysAfterEntry = 5;

// The text goes in as an argument of "%s", so a percent sign in it is not taken for a format. Any
// answer but IDYES counts as no.
BOOL Ask(const std::string& text)
{
    return MessageBoxF(kStornoQuestion, "%s", text.c_str()) == IDYES;
}

// How a cancellation within a period changes it, by whether it starts on the
// entry day and whether it ends on the exit day.
enum class ECorrection { Delete, MoveEntry, Shorten, Split };

// Holds only for a cancellation that lies within the period, which CorrectPeriod checks first. For
// a period from the 10th to the 14th: 10 to 14 gives Delete, 10 to 11 MoveEntry, 13 to 14 Shorten,
// and 12 to 12 Split.
ECorrection CorrectionFor(BOOL bFromEntry, BOOL bToExit)
{
    if (bFromEntry)
        return bToExit ? ECorrection::Delete : ECorrection::MoveEntry;
    return bToExit ? ECorrection::Shorten : ECorrection::Split;
}

// Supplies the sentence on the correction for the final question. Split leaves the switch and gets
// the text at the end, so each path returns a string; the strings are literals and need no
// freeing.
const char* CorrectionText(ECorrection correction)
{
    switch (correction) {
    case ECorrection::Delete:
        return "Der komplette Ein-/Austritt muss dazu gelöscht werden.";
    case ECorrection::MoveEntry:
        return "Der Entritt des Ein-/Austritts muss dazu verschoben werden.";
    case ECorrection::Shorten:
        return "Der Ein-/Austritt muss dazu gekürzt werden.";
    case ECorrection::Split:
        break;
    }
    return "Der Ein-/Austritt muss dazu in zwei Ein-/Austritte aufgeteilt werden.";
}

// The period after a change of its dates must be reported again.
void ClearExportDates(CDBData* pPeriod)
{
    // Both fields are changed in the record only: the caller must have called Edit before and must
    // call Update after. MindestangabenExportAm is left untouched.
    CTypePtr<CSDate>(pPeriod, "AnmeldungExportAm").SetEmpty();
    CTypePtr<CSDate>(pPeriod, "AbmeldungExportAm").SetEmpty();
}

// The period ends the day before the cancellation (its provisions with it).
void EndBefore(CDBData* pPeriod, const CDateTime& stornoVon)
{
    // Used where the cancellation starts after the entry day, so at least one day remains: with
    // entry on the 10th and a cancellation from the 11th, the period ends on the 10th.
    const CDateTime end = stornoVon.MinusDays(1);
    CTypePtr<CSDate>(pPeriod, "Austritt") = end;
    CTypePtr<CSDate>(pPeriod, "Entgeltanspruch") = end;
    // MVBis is set only where MVVon has a date, so that no provision end appears without a start.
    if (!CTypePtr<CSDate>(pPeriod, "MVVon").IsEmpty())
        CTypePtr<CSDate>(pPeriod, "MVBis") = end;
    ClearExportDates(pPeriod);
}

}  // namespace

CStornoAvisoAnAbmeldungDlg::CStornoAvisoAnAbmeldungDlg(CDBData* pRecord, CWnd* pParent, const CDateTime& birthDate,
                                                       const CDateTime& storedVon, const CDateTime& storedBis)
    : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE),
      m_birthDate(birthDate),
      m_storedVon(storedVon),
      m_storedBis(storedBis)
{
}

// The checks run from the cheap ones on the entered dates to those that need the database, and
// each relies on the ones before it: the comparisons need both dates filled, and the period search
// needs them in order.
BOOL CStornoAvisoAnAbmeldungDlg::CanClose()
{
    CDBData* r = GetRecord();
    const CDateTime von = ReadDate(r, "StornoVon");
    const CDateTime bis = ReadDate(r, "StornoBis");
    if (von.IsEmpty() || bis.IsEmpty()) {
        MessageBoxF(MB_ICONERROR, "Es muss sowohl das Von-Datum als auch das Bis-Datum eingegeben werden!");
        // With both dates missing the focus goes to the Von field.
        GotoControl(von.IsEmpty() ? IDC_STORNO_VON : IDC_STORNO_BIS);
        return FALSE;
    }
    // Equal dates pass, so a single day can be cancelled.
    if (von > bis) {
        MessageBoxF(MB_ICONERROR, "Das Bis-Datum muss nach dem Von-Datum liegen!");
        GotoControl(IDC_STORNO_BIS);
        return FALSE;
    }
    if (!IsSameMonth(von, bis, FALSE)) {
        MessageBoxF(MB_ICONERROR, "Sowohl das Von-Datum als auch das Bis-Datum müssen im gleichen Monat liegen!");
        GotoControl(IDC_STORNO_BIS);
        return FALSE;
    }
    CDBData employee(DBID_DIENSTNEHMER, r->GetDatabase());
    const CTypePtr<CKey> nEmployee(r, "DienstnehmerNr");
    // EMPTY_LONG stands for "no overlapping period"; if the check below leaves it unchanged, there
    // is nothing to correct.
    LONG nPeriod = EMPTY_LONG;
    if (nEmployee.IsEmpty() || !employee.SeekKey(static_cast<LONG>(nEmployee.GetValue())) ||
        !CheckEinAustrittPeriods(&employee, m_birthDate, nullptr, r, &nPeriod))
        return FALSE;
    if (nPeriod == EMPTY_LONG)
        return Ask("Die neu angelegte Storno-Mindestangabemeldung überlappt sich mit keinem Ein-/Austritt.\n\n"
                   "Sind Sie sicher, dass diese Storno-Mindestangabemeldung anlegen wollen?");
    return CorrectPeriod(nPeriod);
}

// Works on its own copy of the period, read by key. The refusals come first, then the questions,
// and nothing is written until all of them are passed, so a No leaves the period as it was.
BOOL CStornoAvisoAnAbmeldungDlg::CorrectPeriod(LONG nPeriod)
{
    CDBData* r = GetRecord();
    const CDateTime von = ReadDate(r, "StornoVon");
    const CDateTime bis = ReadDate(r, "StornoBis");
    CDBData period(DBID_EINAUSTRITT, r->GetDatabase());
    CDBData payrolls(DBID_ABRECHNUNG, r->GetDatabase());
    // What cannot be looked up is left as it is.
    if (!period.SeekKey(nPeriod) || !payrolls.SetFilter(FormatSafe("EinAustrittNr = %ld", static_cast<long>(nPeriod))))
        return TRUE;
    const CDateTime eintritt = ReadDate(&period, "Eintritt");
    const CDateTime austritt = ReadDate(&period, "Austritt");
    // Entry on the 10th and exit on the 15th pass, as 10 + 5 is not before 15; an exit on the 16th
    // is refused. An open period is refused before its empty exit is used in the comparisons and
    // corrections below.
    if (austritt.IsEmpty() || !IsSameMonth(eintritt, austritt, FALSE) ||
        eintritt.PlusDays(kMaxCasualDaysAfterEntry) < austritt) {
        MessageBoxF(MB_ICONERROR,
                    "Die neu angelegte Storno-Mindestangabemeldung überlappt sich mit einem Ein-/Austritt, der nicht "
                    "den Kriterien für eine fallweise Beschäftigung entspricht.\n\nBitte passen Sie den oder die "
                    "betroffenen Ein-/Austritt(e) manuell an, bevor Sie diese Storno-Mindestangabemeldung anlegen!");
        return FALSE;
    }
    // The filter keeps only payrolls of this period, so any row at all means it has been settled
    // and its dates must not change beneath the payroll.
    if (!payrolls.IsEOF()) {
        MessageBoxF(MB_ICONERROR,
                    "Die neu angelegte Storno-Mindestangabemeldung überlappt sich mit einem Ein-/Austritt für den eine "
                    "Abrechnung angelegt wurde.\n\nBitte löschen Sie die Abrechnung, bevor Sie eine "
                    "Storno-Mindestangabemeldung für diesen Ein-/Ausritt anlegen!");
        return FALSE;
    }
    // Only days of the period can be taken out of it: a cancellation that
    // reaches beyond it would leave an exit before the entry.
    if (von < eintritt || austritt < bis) {
        MessageBoxF(MB_ICONERROR,
                    "Die Storno-Mindestangabemeldung (von %s bis %s) reicht über den Ein-/Austritt (Eintritt %s bis "
                    "Austritt %s) hinaus.\n\nBitte geben Sie nur Tage dieses Ein-/Austritts an!",
                    von.FormatDate().c_str(), bis.FormatDate().c_str(), eintritt.FormatDate().c_str(),
                    austritt.FormatDate().c_str());
        // If the cancellation reaches beyond both ends, the focus goes to the Von field.
        GotoControl(von < eintritt ? IDC_STORNO_VON : IDC_STORNO_BIS);
        return FALSE;
    }
    // An empty export date means there is no exported registration to cancel; this is only
    // questioned, not refused.
    if (CTypePtr<CSDate>(&period, "MindestangabenExportAm").IsEmpty() &&
        !Ask("Die neu angelegte Storno-Mindestangabemeldung überlappt sich mit einem Ein-/Austritt, für den noch "
             "keine Mindestangabenmeldung exportiert wurde.\n\nSind Sie sicher, dass diese "
             "Storno-Mindestangabemeldung anlegen wollen?"))
        return FALSE;
    // The check above has ensured that both dates lie within the period, so comparing for equality
    // is enough to tell the four cases apart.
    const ECorrection correction = CorrectionFor(eintritt == von, austritt == bis);
    if (!Ask(FormatSafe("Die neu anzulegende Storno-Mindestangabemeldung (von %s bis %s) überlappt sich mit einem "
                        "Ein-/Austritt (Eintritt %s bis Austritt %s). %s\n\nSind Sie sicher, dass diese "
                        "Storno-Mindestangabemeldung anlegen wollen und %s automatisch korrigieren wollen?",
                        von.FormatDate().c_str(), bis.FormatDate().c_str(), eintritt.FormatDate().c_str(),
                        austritt.FormatDate().c_str(), CorrectionText(correction),
                        correction == ECorrection::Split ? "die Ein-/Austritte" : "den Ein-/Austritt")))
        return FALSE;
    switch (correction) {
    case ECorrection::Delete:
        return period.Delete();
    case ECorrection::MoveEntry: {
        if (!period.Edit())
            return FALSE;
        // Cancelling the 10th and 11th of a period from the 10th to the 14th moves the entry to
        // the 12th. As the cancellation ends before the exit here, the new entry is never later
        // than the exit.
        const CDateTime entry = bis.PlusDays(1);
        CTypePtr<CSDate>(&period, "Eintritt") = entry;
        if (!CTypePtr<CSDate>(&period, "MVVon").IsEmpty())
            CTypePtr<CSDate>(&period, "MVVon") = entry;
        ClearExportDates(&period);
        return period.Update();
    }
    case ECorrection::Shorten:
        if (!period.Edit())
            return FALSE;
        EndBefore(&period, von);
        return period.Update();
    case ECorrection::Split:
        break;
    }
    // Splitting takes two records: the existing one keeps the days before the cancellation, a new
    // one takes those after it. Cancelling the 12th of a period from the 10th to the 14th leaves
    // 10 to 11 and adds 13 to 14.
    const LONG nEmployee = static_cast<LONG>(CTypePtr<CKey>(&period, "DienstnehmerNr").GetValue());
    if (!period.Edit())
        return FALSE;
    EndBefore(&period, von);
    if (!period.Update())
        return FALSE;
    CDBData employee(DBID_DIENSTNEHMER, r->GetDatabase());
    CDBData rest(DBID_EINAUSTRITT, r->GetDatabase());
    if (!employee.SeekKey(nEmployee) || !rest.AddNew())
        return FALSE;
    // The defaults are filled in first, with the day after the cancellation as entry; the
    // assignments below come later so that their values stand over any default.
    InitNewEinAustritt(&rest, &employee, bis.PlusDays(1));
    CTypePtr<CKey>(&rest, "DienstnehmerNr") = nEmployee;
    CTypePtr<CKey>(&rest, "Grund") = 4;
    CTypePtr<CBool>(&rest, "AufloesungsAbgabe") = FALSE;
    // The exit read at the start is used here, because EndBefore has since overwritten the field
    // in the first record.
    CTypePtr<CSDate>(&rest, "Austritt") = austritt;
    CTypePtr<CSDate>(&rest, "Entgeltanspruch") = austritt;
    // Provisions paid from the entry end with the exit, as in the first part.
    if (!CTypePtr<CSDate>(&rest, "MVVon").IsEmpty())
        CTypePtr<CSDate>(&rest, "MVBis") = austritt;
    return rest.Update();
}
