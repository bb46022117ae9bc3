/*
 * Holds the checks an employee's master data must pass, and helpers that move values between
 * record, database and controls. TRUE lets the caller go on; a doubtful value leads to a question
 * whose Yes also gives TRUE, while a broken firm rule shows an error box and gives FALSE. The
 * period check gathers edited and stored entries in one vector, lets JudgePeriods decide without
 * touching database or screen, and turns the verdict into a message. Moving the focus is left to
 * the caller.
 */
#include "dialogs/master/employee/EmployeeChecks.h"

#include "app/AppChecks.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "payroll/Abfrage.h"
#include "db/TableIds.h"
#include "platform/ui/Host.h"
#include "platform/ui/Wnd.h"
#include "util/Files.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"

#include <cstring>
#include <memory>

namespace {

// No is the default button, so pressing Enter without reading does not accept a faulty value.
constexpr UINT kQuestion = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
constexpr UINT kError = MB_OK | MB_ICONERROR;

// Employment kinds with this bit are casual day-by-day employments.
constexpr LONG kDienstverhFallweise = 0x20;

// Only Yes gives TRUE. The text is passed as an argument, so percent signs in it are harmless.
BOOL AskKeep(const char* pszText)
{
    return MessageBoxF(kQuestion, "%s", pszText) == IDYES;
}

// The date is taken by value, so clearing the time leaves the caller's date as it was.
CDateTime DateOnly(CDateTime date)
{
    date.ClearTime();
    return date;
}

// ---- the period rules -----------------------------------------------------------------

bool IsOpen(const CPeriodEntry& entry)
{
    return entry.end.IsEmpty();
}

// Two entries share a day; an open end runs without end.
bool Collide(const CPeriodEntry& a, const CPeriodEntry& b)
{
    // The comparisons are strict, so a shared border day counts: an entry ending on 10 January
    // collides with one starting on the 10th, but not with one starting on the 11th. An open end
    // drops the test against that end.
    return (IsOpen(b) || !(a.start > b.end)) && (IsOpen(a) || !(b.start > a.end));
}

// The stored rows of a table that belong to the employee, except the one
// with the excluded key, newest first (the order of the table's index on
// the employee): a record object of its own, so that no live record moves.
// FALSE after a database error.
BOOL ReadStoredEntries(WORD nTableId, CDBData* pEmployee, const char* pszKey, const char* pszStart, const char* pszEnd,
                       BYTE nKind, LONG nExcluded, std::vector<CPeriodEntry>& entries)
{
    CDBData rows(nTableId, pEmployee->GetDatabase());
    const LONG nEmployee = pEmployee->KeyValue();
    // An employee without a key yet is matched by IS NULL, since a comparison with a number finds
    // no row whose DienstnehmerNr is null.
    const std::string filter = nEmployee == EMPTY_LONG
                                   ? std::string("DienstnehmerNr IS NULL")
                                   : FormatSafe("DienstnehmerNr = %ld", static_cast<long>(nEmployee));
    if (!rows.SetFilter(filter, TRUE, std::string(pszKey) + " DESC"))
        return FALSE;
    while (!rows.IsEOF()) {
        const LONG nKey = CTypePtr<CKey>(&rows, pszKey);
        // The edited record is already in the vector with its typed dates; its stored version has
        // to stay out, or the entry would collide with itself.
        if (nKey != nExcluded)
            entries.push_back({CTypePtr<CSDate>(&rows, pszStart), CTypePtr<CSDate>(&rows, pszEnd), nKey, nKind});
        if (!rows.MoveNext())
            return FALSE;
    }
    return TRUE;
}

// The key of a record being edited, EMPTY_LONG for a new one.
LONG EditedKey(CDBData* pEdited)
{
    return pEdited ? pEdited->KeyValue() : EMPTY_LONG;
}

}  // namespace

CDateTime GetToday()
{
    // The time of day is left out, so the result compares properly with dates that went through
    // DateOnly.
    const SYSTEMTIME now = GetHost().GetLocalTime();
    return CDateTime(now.wYear, now.wMonth, now.wDay);
}

// ---- names and address ----------------------------------------------------------------

BOOL CheckNachnameChars(const std::string& name)
{
    // The apostrophe is accepted here but not in a first name.
    return CheckNameText(name, " -'", "Nachname", "Leerzeichen, ß, -, '");
}

BOOL CheckVornameChars(const std::string& name)
{
    return CheckNameText(name, " -", "Vorname", "Leerzeichen, ß, -");
}

BOOL CheckFieldTextChars(const std::string& text, const char* pszLabel)
{
    const char* pszFault = nullptr;
    if (text.empty()) {
        pszFault = "Das Feld ist leer.";
    } else {
        // The text is split into characters because one character may take several bytes, so a
        // test byte by byte would miss letters such as Ö.
        const std::vector<std::string_view> chars = SplitCharacters(text);
        for (size_t i = 0; i < chars.size() && !pszFault; ++i) {
            const std::string_view c = chars[i];
            // A digit is accepted at any place, so a text that starts with one escapes the test
            // for a capital.
            if (c.size() == 1 && c[0] >= '0' && c[0] <= '9')
                continue;
            const bool wrong = i == 0 ? !IsNameCapital(c) : IsNameLetter(chars[i - 1]) && IsNameCapital(c);
            if (wrong)
                pszFault = "Groß-/Kleinschreibung wurde nicht beachtet";
        }
    }
    if (!pszFault)
        return TRUE;
    return MessageBoxF(kQuestion,
                       "Das Feld \"%s\" enthält folgende(n) Fehler:\n\n%s\nSind Sie sicher, dass Sie den fehlerhaften "
                       "Wert verwenden wollen (dies kann zu Problemen bei der Datenübertragung zur SV bzw. zum FA "
                       "führen)?",
                       pszLabel, pszFault) == IDYES;
}

// ---- birth date, insurance number, tax office -----------------------------------------

BOOL CheckBirthDateNotFuture(const CDateTime& date)
{
    // Without the time of day, a birth date of today does not count as future. An empty date
    // passes.
    if (date.IsEmpty() || !(DateOnly(date) > GetToday()))
        return TRUE;
    return AskKeep("Das Geburtsdatum liegt in der Zukunft!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?");
}

BOOL CheckSVNr(const std::string& number, const CDateTime& birthDate)
{
    if (number.empty())
        return TRUE;
    // Characters are counted, not bytes, so that a letter of several bytes does not distort the
    // length. Wrong length and non-digits are refused outright, while a wrong check digit below
    // can be kept after a question.
    const size_t length = SplitCharacters(number).size();
    if (length != 4 && length != 10) {
        MessageBoxF(kError, "Die SVNr muss entweder 4 oder 10 Stellen haben!");
        return FALSE;
    }
    if (!IsAllDigits(number)) {
        MessageBoxF(kError, "Die SVNr darf nur aus Zahlen bestehen!");
        return FALSE;
    }
    // The date is tried as typed first. For 1 January 1950 a failure leads to two more tries, with
    // day 1 and then day 2 of month 13 of 1950, and one match is enough.
    BOOL bPassed = CheckSVNrCheckDigit(number, birthDate);
    // The insurance gives a 1 January birth date the days 1 and 2 of a
    // thirteenth month when the day is not known.
    if (!bPassed && birthDate.m_nDay == 1 && birthDate.m_nMonth == 1)
        bPassed = CheckSVNrCheckDigit(number, CDateTime(birthDate.m_nYear, 13, 1)) ||
                  CheckSVNrCheckDigit(number, CDateTime(birthDate.m_nYear, 13, 2));
    if (bPassed)
        return TRUE;
    return AskKeep("Die SVNr oder das Geburtsdatum ist fehlerhaft!\n\nSind Sie sicher, dass Sie die fehlerhaften "
                   "Daten verwenden wollen (dies kann zu Problemen bei der Datenübertragung zur SV führen)?");
}

BOOL CheckFANrSteuerNr(const std::string& faNr, const std::string& steuerNr)
{
    const std::string fa = DigitsOnly(faNr, 2);
    if (fa.size() > 2 &&
        !AskKeep("Die FA-Nr. darf maximal 2 numerische Zeichen enthalten!\n\nSind Sie sicher, dass Sie die fehlerhafte "
                 "FA-Nr. verwenden wollen (dies kann zu Problemen bei der Datenübertragung zum FA führen)?"))
        return FALSE;
    const std::string steuer = DigitsOnly(steuerNr, 7);
    if (steuer.size() > 7 &&
        !AskKeep("Die Steuer-Nr. darf maximal 7 numerische Zeichen enthalten!\n\nSind Sie sicher, dass Sie die "
                 "fehlerhafte Steuer-Nr. verwenden wollen (dies kann zu Problemen bei der Datenübertragung zum FA "
                 "führen)?"))
        return FALSE;
    // The check digit: every second of the first eight digits doubled (its
    // digit sum when above 9), the seventh of the tax number completes the
    // sum to a multiple of ten.
    const std::string joined = (fa + steuer).substr(0, 8);
    // Worked through for 12 and 3456782: the first eight digits 1 2 3 4 5 6 7 8 give 1 + 4 + 3 + 8
    // + 5 + 3 + 7 + 7 = 38, since 12 becomes 3 and 16 becomes 7. (100 - 38) % 10 is 2, the last
    // digit of the tax number.
    int sum = 0;
    for (size_t i = 0; i < joined.size(); ++i) {
        int digit = joined[i] - '0';
        if (i % 2 == 1) {
            digit *= 2;
            if (digit > 9)
                digit = digit / 10 + digit % 10;
        }
        sum += digit;
    }
    // Eight digits add at most 9 each, 72 in all, so 100 - sum stays positive. The outer % 10
    // turns a sum such as 40 into 0 and not 10.
    if (steuer[6] - '0' == (100 - sum) % 10)
        return TRUE;
    return AskKeep("Die FA-Nr. oder die Steuer-Nr. sind falsch!\n\nSind Sie sicher, dass Sie die fehlerhaften Daten "
                   "verwenden wollen (dies kann zu Problemen bei der Datenübertragung zum FA führen)?");
}

// ---- employment periods -----------------------------------------------------------------

BOOL CheckAusgereihtWithoutAustritt(BOOL bAusgereiht, CDBData* pPeriods)
{
    if (!bAusgereiht)
        return TRUE;
    // This moves the caller's own record and leaves it at the end after a full pass; a caller that
    // needs its position has to restore it.
    if (!pPeriods || !pPeriods->MoveFirst())
        return FALSE;
    while (!pPeriods->IsEOF()) {
        // The question comes for each period without an end date, and the first answer other than
        // Yes stops the check.
        if (CTypePtr<CSDate>(pPeriods, "Austritt").IsEmpty() &&
            !AskKeep("Der Dienstnehmer ist ausgereiht, obwohl er noch nicht ausgetreten ist!\n\nSind Sie sicher, dass "
                     "Sie trotzdem fortfahren wollen?"))
            return FALSE;
        if (!pPeriods->MoveNext())
            return FALSE;
    }
    return TRUE;
}

// Compares each pair of entries once and returns the first violation found, so the order of the
// vector decides which one is reported. pTarget is meaningful only with the verdict Ok, because it
// may already hold a key when a later pair fails.
EPeriodVerdict JudgePeriods(const CDateTime& birthDate, const std::vector<CPeriodEntry>& entries, BOOL bEditedStorno,
                            LONG* pTarget)
{
    if (pTarget)
        *pTarget = EMPTY_LONG;
    // Counts over all pairs, not just those with the edited storno: one overlap of a storno with a
    // period is tolerated in the whole vector.
    bool bTargetTaken = false;
    for (size_t u = 0; u < entries.size(); ++u) {
        const CPeriodEntry& first = entries[u];
        if (!(first.start > birthDate))
            return first.nKind == CPeriodEntry::PERIOD ? EPeriodVerdict::PeriodBeforeBirth
                                                       : EPeriodVerdict::StornoBeforeBirth;
        for (size_t e = u + 1; e < entries.size(); ++e) {
            const CPeriodEntry& second = entries[e];
            // Two open ends always collide, whatever their kinds, so this test has to come before
            // the overlap tests to give the more precise message.
            if (IsOpen(first) && IsOpen(second))
                return EPeriodVerdict::TwoOpenEnds;
            if (!Collide(first, second))
                continue;
            if (first.nKind == second.nKind)
                return first.nKind == CPeriodEntry::PERIOD ? EPeriodVerdict::PeriodsOverlap
                                                           : EPeriodVerdict::StornosOverlap;
            // Outside the editing of a storno, an overlap between the two kinds is refused.
            if (!bEditedStorno)
                return EPeriodVerdict::PeriodStornoOverlap;
            // Either of the pair may be the period, depending on its place in the vector. A storno
            // from 5 to 10 March inside a period with key 7 sets the target to 7; an overlap with
            // a second period is then refused. A period without a key cannot be a target.
            const CPeriodEntry& period = first.nKind == CPeriodEntry::PERIOD ? first : second;
            if (!pTarget || bTargetTaken || period.nKey == EMPTY_LONG)
                return EPeriodVerdict::StornoOverlapsSeveral;
            *pTarget = period.nKey;
            bTargetTaken = true;
        }
    }
    return EPeriodVerdict::Ok;
}

const char* PeriodVerdictText(EPeriodVerdict verdict)
{
    // No default case, so that a compiler which warns about unhandled enumerators can point out a
    // new verdict without a text.
    switch (verdict) {
    case EPeriodVerdict::Ok:
        return "";
    case EPeriodVerdict::PeriodBeforeBirth:
        return "Das Eintrittsdatum darf nicht vor dem Geburtsdatum liegen! Bitte kontrollieren Sie das Eintrittsdatum "
               "und/oder das Geburtsdatum.";
    case EPeriodVerdict::StornoBeforeBirth:
        return "Das Von-Datum darf nicht vor dem Geburtsdatum liegen! Bitte kontrollieren Sie das Von-Datum und/oder "
               "das Geburtsdatum.";
    case EPeriodVerdict::TwoOpenEnds:
        return "Es existieren zumindest zwei Eintrittsdaten ohne Austrittsdatum! Bitte passen Sie die Eintrittsdaten so "
               "an, dass es nur mehr einen Datensatz mit einem offenen Austrittsdatum gibt.";
    case EPeriodVerdict::PeriodsOverlap:
        return "Die Eintrittsdaten überlagern sich! Bitte korrigieren Sie die Eintrittsdaten, damit es zu keinen "
               "Überschneidungen mit anderen Datensätzen mehr kommt.";
    case EPeriodVerdict::StornosOverlap:
        return "Die Storno-Mindestangabenmeldungsdaten überlagern sich! Bitte korrigieren Sie die "
               "Storno-Mindestangabenmeldungsdaten, damit es zu keinen Überschneidungen mit anderen Datensätzen mehr "
               "kommt.";
    case EPeriodVerdict::StornoOverlapsSeveral:
        return "Die Storno-Mindestangabenmeldungsdaten überlagern sich mit den Eintrittsdaten von mehr als 2 "
               "Ein-/Austritten! Bitte korrigieren Sie die Eintrittsdaten und/oder "
               "Storno-Mindestangabenmeldungsdaten, damit es zu keinen mehrfachen Überschneidungen mit anderen "
               "Datensätzen mehr kommt.";
    case EPeriodVerdict::PeriodStornoOverlap:
        return "Die Eintrittsdaten und/oder Storno-Mindestangabenmeldungsdaten überlagern sich! Bitte korrigieren Sie "
               "die Eintrittsdaten und/oder Storno-Mindestangabenmeldungsdaten, damit es zu keinen Überschneidungen mit "
               "anderen Datensätzen mehr kommt.";
    }
    return "";
}

BOOL CheckEinAustrittPeriods(CDBData* pEmployee, const CDateTime& birthDate, CDBData* pEditedPeriod,
                             CDBData* pEditedStorno, LONG* pTarget)
{
    // Reset before the first early return, so that the caller never finds an old key after a
    // failure.
    if (pTarget)
        *pTarget = EMPTY_LONG;
    if (!pEmployee)
        return FALSE;
    std::vector<CPeriodEntry> entries;
    // Edited entries go in first with the values from their records, which need not be stored yet.
    // A new one carries EMPTY_LONG as its key.
    if (pEditedPeriod)
        entries.push_back({CTypePtr<CSDate>(pEditedPeriod, "Eintritt"), CTypePtr<CSDate>(pEditedPeriod, "Austritt"),
                           EditedKey(pEditedPeriod), CPeriodEntry::PERIOD});
    if (pEditedStorno)
        entries.push_back({CTypePtr<CSDate>(pEditedStorno, "StornoVon"), CTypePtr<CSDate>(pEditedStorno, "StornoBis"),
                           EditedKey(pEditedStorno), CPeriodEntry::STORNO});
    const size_t nEdited = entries.size();
    if (!ReadStoredEntries(DBID_EINAUSTRITT, pEmployee, "EinAustrittNr", "Eintritt", "Austritt", CPeriodEntry::PERIOD,
                           EditedKey(pEditedPeriod), entries))
        return FALSE;
    // Taken before the stornos are read, so it counts stored employment periods only. If it is 0
    // and nothing is being edited, the answer to the question below is the result and JudgePeriods
    // does not run.
    const size_t nPeriods = entries.size() - nEdited;
    if (!ReadStoredEntries(DBID_STORNOAVISOANABMELDUNG, pEmployee, "StornoAvisoAnAbmeldungNr", "StornoVon", "StornoBis",
                           CPeriodEntry::STORNO, EditedKey(pEditedStorno), entries))
        return FALSE;
    // An employment kind not chosen yet counts as no kind: not casual.
    if (nPeriods == 0 && nEdited == 0 && !(CTypePtr<CLong>(pEmployee, "Dienstverh").GetValue() & kDienstverhFallweise))
        return AskKeep("Der Dienstnehmer kann nicht abgerechnet werden, wenn kein Eintrittsdatum eingegeben "
                       "wird!\n\nSind Sie sicher, dass Sie trotzdem fortfahren wollen?");
    const EPeriodVerdict verdict = JudgePeriods(birthDate, entries, pEditedStorno != nullptr, pTarget);
    if (verdict == EPeriodVerdict::Ok)
        return TRUE;
    MessageBoxF(kError, "%s", PeriodVerdictText(verdict));
    return FALSE;
}

// ---- shared helpers ------------------------------------------------------------------------

void TransferDZCheckBoxes(BOOL bSave, CWnd* pDialog, CDBData* pRecord)
{
    // Both boxes have to exist, otherwise neither record nor controls are touched. DZ holds 0 for
    // off, 1 for on and 2 for on and reduced.
    if (!pDialog || !pDialog->GetDlgItem(IDC_DN_DZ) || !pDialog->GetDlgItem(IDC_DN_DZ_REDUZIERT))
        return;
    CTypePtr<CByte> dz(pRecord, "DZ");
    if (bSave) {
        // The reduced box counts only together with the main one: if it alone is checked, 0 is
        // stored.
        if (pDialog->IsDlgButtonChecked(IDC_DN_DZ) != BST_CHECKED)
            dz = 0;
        else
            dz = pDialog->IsDlgButtonChecked(IDC_DN_DZ_REDUZIERT) == BST_CHECKED ? 2 : 1;
        return;
    }
    pDialog->CheckDlgButton(IDC_DN_DZ, dz.GetValue() != 0 ? BST_CHECKED : BST_UNCHECKED);
    pDialog->CheckDlgButton(IDC_DN_DZ_REDUZIERT, dz.GetValue() == 2 ? BST_CHECKED : BST_UNCHECKED);
}

// Sets GatteNr from the deduction chosen, in the record only; showing the new value is up to the
// caller. The record may be the employee's own or one that leads to the employee through its
// EinAustrittNr.
BOOL AssignPartnerForAbsetzbetrag(CDBData* pRecord)
{
    CDBDatabase* pDatabase = pRecord->GetDatabase();
    CAbfrage query(DBID_VANGEHOERIGERCOUNT, pDatabase);
    // A missing table name is replaced by an empty text, because strcmp must not be given null.
    if (std::strcmp(pRecord->GetTableName() ? pRecord->GetTableName() : "", "Dienstnehmer") == 0) {
        CTypePtr<CKey>(query.Get(), 0) = pRecord->KeyValue();
    } else {
        CDBData period(DBID_EINAUSTRITT, pDatabase);
        CDBData employee(DBID_DIENSTNEHMER, pDatabase);
        // The way to the employee takes two steps: the record's period first, then that period's
        // DienstnehmerNr. The second search runs only if the first one succeeded.
        if (period.SeekKey(CTypePtr<CKey>(pRecord, "EinAustrittNr")) &&
            employee.SeekKey(CTypePtr<CKey>(&period, "DienstnehmerNr")))
            CTypePtr<CKey>(query.Get(), 0) = employee.KeyValue();
    }
    CTypePtr<CKey>(query.Get(), 1) = 0;
    if (!query.Open())
        return FALSE;
    LONG nPartner = EMPTY_LONG;
    LONG nChild = EMPTY_LONG;
    // Without a row both keys keep EMPTY_LONG, so GatteNr ends up empty below.
    if (!query.IsEOF() &&
        (!query.LeseSchluessel("Partner", nPartner) || !query.LeseSchluessel("JuengstesKind", nChild)))
        return FALSE;
    CTypePtr<CKey> gatte(pRecord, "GatteNr");
    switch (CTypePtr<CByte>(pRecord, "Absetzbetrag").GetValue()) {
    case 1:
        gatte = nPartner;
        break;
    case 2:
        gatte = nChild;
        break;
    default:
        gatte.SetEmpty();
        break;
    }
    // A missing partner or child arrives as EMPTY_LONG; the column is then explicitly emptied, so
    // that the empty checks elsewhere recognise it.
    if (gatte.GetValue() == EMPTY_LONG)
        gatte.SetEmpty();
    return TRUE;
}
