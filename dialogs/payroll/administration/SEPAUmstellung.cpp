/*
 * Converts national account data to IBAN and BIC and writes the results back to the tables the
 * accounts came from. LoadBankReturnFile fills the bank's replies, ConvertAllAccounts matches them
 * to the accounts or derives values locally where no reply exists, and SaveIBANBIC stores the rows
 * marked for it. A reply must be loaded before the conversion to have an effect. The BIC and IBAN
 * fields of a row also carry the error texts, so both have to be checked before a value is stored.
 */
#include "dialogs/payroll/administration/SEPAUmstellung.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TypePtr.h"
#include "forms/BIC.h"
#include "forms/IBAN.h"
#include "util/Files.h"
#include "util/MessageBox.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Where the result of a row goes, by its source.
struct CRueckschreiben {
    // Compared exactly with the row's Typ. GL, VE and KE share table 275 and differ only in their
    // columns, so one record can be written by up to three rows.
    const char* pszTyp;
    WORD nTabelle;
    const char* pszIBAN;
    const char* pszBIC;
    const char* pszAktiv;  // set to 1 after the write, or null
    bool bSchluessel;      // false: the one company record
};

// clang-format off
const CRueckschreiben kRueckschreiben[] = {
    {"DN", 170, "SEPAIBAN",             "SEPABIC",             "UeberweisungsTyp",     true},
    {"KK", 209, "SEPAIBAN",             "SEPABIC",             "SEPAAktiv",            true},
    {"GM", 197, "SEPAIBAN",             "SEPABIC",             "SEPAAktiv",            true},
    {"GW", 202, "SEPAIBAN",             "SEPABIC",             "SEPAAktiv",            true},
    {"BA", 161, "SEPAIBAN",             "SEPABIC",             nullptr,                true},
    {"FA", 192, "FASEPAIBAN",           "FASEPABIC",           "FASEPAAktiv",          false},
    {"GL", 275, "GlaeubigerSEPAIBAN",   "GlaeubigerSEPABIC",   "GlaeubigerSEPAAktiv",  true},
    {"VE", 275, "VertreterSEPAIBAN",    "VertreterSEPABIC",    "VertreterSEPAAktiv",   true},
    {"KE", 275, "KostenersatzSEPAIBAN", "KostenersatzSEPABIC", "KostenersatzSEPAAktiv", true},
};
// clang-format on

// The bank's status codes other than CMPT and the IBAN text they leave.
struct CStatus {
    // Compared without regard to case, like the other codes in the return file.
    const char* pszCode;
    const char* pszIBAN;
};

const CStatus kStatus[] = {
    {"AGNX", "BLZ nicht bekannt!"}, {"NDAV", "BLZ nicht verarbeitbar!"}, {"ACNX", "Konto existiert nicht!"},
    {"ACCL", "Konto geschlossen!"}, {"OERR", "Anderer Fehler!"},
};

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char can hold for umlauts.
bool GleichOhneFall(const std::string& a, const char* b)
{
    const std::string other(b);
    if (a.size() != other.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(other[i])))
            return false;
    return true;
}

// Brings numbers to a common form for comparison: "00012345" and "12345" both give "12345". Text
// with zeros only, or without digits, gives an empty string.
std::string OhneFuehrendeNullen(const std::string& text)
{
    const std::string digits = DigitsOnly(text);
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

// Longer input is returned uncut, which lets DeriveIBANFromKontoNr recognise an overlong number by
// the total length.
std::string LinksAuffuellen(const std::string& digits, size_t width)
{
    return digits.size() >= width ? digits : std::string(width - digits.size(), '0') + digits;
}

// Keeps empty fields, so positions stay fixed: "a;;b" gives three fields and "a;" gives two. Even
// an empty line gives one field, so the first element always exists.
std::vector<std::string> Felder(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t end = line.find(';', start);
        fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

// Tells a message from a real value, since both share the same two fields. SaveIBANBIC uses it as
// a second barrier beside nUebernehmen.
bool IstFehlertext(const CSEPAAccountRow& row)
{
    return row.BIC == kSEPAUneindeutig || row.BIC == kSEPAUnbekannt || row.BIC == kSEPAImportVonBank ||
           row.IBAN == kSEPAManuell;
}

// The bank's IBAN and BIC of a confirmed account, when both have their
// form; otherwise the row names the reason, and nothing of it is stored.
void TakeConfirmedAccount(const CSEPAAccountRow& antwort, CSEPAAccountRow& row)
{
    // Both checks return null for a valid form and otherwise the reason, which goes into the row's
    // text. If both fail, only the IBAN's reason is shown.
    const char* pszIBAN = CheckIBANForm(antwort.IBAN);
    const char* pszBIC = CheckBICForm(antwort.BIC);
    if (pszIBAN || pszBIC) {
        row.BIC = kSEPAImportVonBank;
        row.IBAN = pszIBAN ? std::string("IBAN der Bank ungültig (") + pszIBAN + ")!"
                           : std::string("BIC der Bank ungültig (") + pszBIC + ")!";
        return;
    }
    row.BIC = antwort.BIC;
    row.IBAN = antwort.IBAN;
    row.nUebernehmen = 1;
}

}  // namespace

// Reads the leading digits after any blanks, so " 12345 x" is searched as 12345. The loop runs
// through all banks even after a hit, because a second hit makes the code ambiguous; a BIC is
// returned only for exactly one, otherwise one of the two error texts.
std::string DeriveBICFromBLZ(const std::string& blz)
{
    size_t pos = blz.find_first_not_of(' ');
    long code = 0;
    for (; pos < blz.size() && std::isdigit(static_cast<unsigned char>(blz[pos])); ++pos)
        code = code * 10 + (blz[pos] - '0');
    CBIC banks;
    int found = 0;
    std::string bic;
    for (int i = 0; i < banks.GetCount(); ++i) {
        if (banks.GetBLZ(i) == code) {
            ++found;
            bic = banks.GetColumnText(i, 0);
        }
    }
    return found == 1 ? bic : found > 1 ? kSEPAUneindeutig : kSEPAUnbekannt;
}

// Builds "AT", two zeros in place of the check digits, five digits of bank code and eleven of
// account number, 20 characters in all. Bank code "1234" and account "567" give
// "AT000123400000000567", for which the check digits are then calculated. A twelve-digit account
// makes 21 characters and yields kSEPAManuell instead.
std::string DeriveIBANFromKontoNr(const std::string& blz, const std::string& kontoNr)
{
    const size_t first = kontoNr.find_first_not_of('0');
    const std::string konto = DigitsOnly(first == std::string::npos ? std::string() : kontoNr.substr(first));
    const std::string iban = "AT00" + LinksAuffuellen(DigitsOnly(blz), 5) + LinksAuffuellen(konto, 11);
    return iban.size() > 20 ? std::string(kSEPAManuell) : CalcIBANCheckDigits(iban);
}

BOOL CSEPAUmstellung::LoadBankReturnFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        MessageBoxF(MB_ICONERROR, "Die Datei '%s' konnte nicht geöffnet werden!", path.c_str());
        return FALSE;
    }
    std::ostringstream content;
    // Inserting an empty buffer also sets the fail state. The peek separates that case from a read
    // error, so an empty file goes on to its own message below.
    if (!(content << file.rdbuf()) && file.peek() != std::char_traits<char>::eof()) {
        MessageBoxF(MB_ICONERROR, "Die Datei '%s' konnte nicht gelesen werden!", path.c_str());
        return FALSE;
    }
    std::vector<std::string> lines;
    std::string line;
    for (char c : content.str()) {
        // Either character ends a line and empty lines are dropped, so the second half of a "\r\n"
        // pair adds nothing and files with any of the usual line ends work.
        if (c == '\r' || c == '\n') {
            if (!line.empty())
                lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    if (lines.empty()) {
        MessageBoxF(MB_ICONERROR, "Die Datei '%s' ist leer! Der Import der Datei wird abgebrochen.", path.c_str());
        return FALSE;
    }
    const std::vector<std::string> kopf = Felder(lines.front());
    // The size is tested first, since the fields up to index 5 are read from here on.
    if (kopf.size() < 6 || !GleichOhneFall(kopf[0], "RTRN")) {
        MessageBoxF(MB_ICONERROR,
                    "Die Datei '%s' ist keine korrekte SEPA-Import-Datei! Der Import der Datei wird abgebrochen.",
                    path.c_str());
        return FALSE;
    }
    m_kopf.assign(kopf.begin(), kopf.begin() + 6);
    if (!GleichOhneFall(kopf[5], "1-1")) {
        MessageBoxF(MB_ICONERROR,
                    "Die Datei '%s' ist eine mehrteile SEPA-Import-Datei! Der Import der Datei wird abgebrochen.",
                    path.c_str());
        return FALSE;
    }
    // Earlier replies are dropped only once the header has been accepted; a new file replaces them
    // and does not add to them.
    m_rueckgabe.clear();
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> f = Felder(lines[i]);
        if (f.size() < 6) {
            MessageBoxF(MB_ICONERROR,
                        "Die Zeile %lu der Datei '%s' entspricht nicht der Spezifikation für eine SEPA-Import-Datei! "
                        "Der Import der Datei wird abgebrochen.",
                        static_cast<unsigned long>(i + 1), path.c_str());
            // Discards the rows already taken, so a file is used completely or not at all.
            m_rueckgabe.clear();
            return FALSE;
        }
        // Typ and Schluessel are not filled, as a reply is matched by bank code and account number
        // alone. Fields after the sixth are ignored.
        CSEPAAccountRow row;
        row.BLZ = f[0];
        row.KontoNr = f[1];
        row.BIC = f[2];
        row.IBAN = f[3];
        row.Feld5 = f[4];
        row.Status = f[5];
        m_rueckgabe.push_back(row);
    }
    return TRUE;
}

// The first reply with the same bank code and account number decides, compared without leading
// zeros. nUebernehmen is reset first and set again only by a confirmed account with a valid IBAN
// and BIC, so a locally derived result is shown but not marked for storing here.
void CSEPAUmstellung::ConvertAccount(CSEPAAccountRow& row) const
{
    row.nUebernehmen = 0;
    const std::string blz = OhneFuehrendeNullen(row.BLZ);
    const std::string konto = OhneFuehrendeNullen(row.KontoNr);
    for (const CSEPAAccountRow& antwort : m_rueckgabe) {
        if (OhneFuehrendeNullen(antwort.BLZ) != blz || OhneFuehrendeNullen(antwort.KontoNr) != konto)
            continue;
        if (GleichOhneFall(antwort.Status, "CMPT")) {
            TakeConfirmedAccount(antwort, row);
            return;
        }
        row.BIC = kSEPAImportVonBank;
        for (const CStatus& status : kStatus)
            if (GleichOhneFall(antwort.Status, status.pszCode))
                row.IBAN = status.pszIBAN;
        // A refusal by the bank is final: the account is not derived locally after it.
        return;
    }
    // The bank code must lead to exactly one bank before an IBAN is calculated; otherwise the IBAN
    // field asks for manual work.
    row.BIC = DeriveBICFromBLZ(row.BLZ);
    row.IBAN = row.BIC == kSEPAUnbekannt || row.BIC == kSEPAUneindeutig ? std::string(kSEPAManuell)
                                                                        : DeriveIBANFromKontoNr(row.BLZ, row.KontoNr);
}

// Recalculates every row from its bank code and account number, so it can be repeated after
// another file is loaded, but it also resets each nUebernehmen mark.
BOOL CSEPAUmstellung::ConvertAllAccounts()
{
    for (CSEPAAccountRow& row : m_konten)
        ConvertAccount(row);
    return TRUE;
}

// Writes the marked rows in one transaction: the first failing record rolls everything back and
// returns FALSE. Rows without a mark, with an error text or with a Typ outside the table are
// skipped and not counted.
BOOL CSEPAUmstellung::SaveIBANBIC(CDBDatabase* pDatabase)
{
    if (!pDatabase || !pDatabase->BeginTrans()) {
        MessageBoxF(MB_ICONERROR, "Fehler beim Starten der Transaktion!");
        return FALSE;
    }
    long anzahl = 0;
    for (const CSEPAAccountRow& row : m_konten) {
        if (!row.nUebernehmen || IstFehlertext(row))
            continue;
        const CRueckschreiben* pZiel = nullptr;
        for (const CRueckschreiben& ziel : kRueckschreiben)
            if (row.Typ == ziel.pszTyp)
                pZiel = &ziel;
        if (!pZiel)
            continue;
        CDBData quelle(pZiel->nTabelle, pDatabase);
        // Company data has no key to seek, so its first record is taken; an empty table counts as
        // a failure.
        const BOOL bPositioniert = quelle.Open() &&
                                   (pZiel->bSchluessel ? quelle.SeekKey(std::atol(row.Schluessel.c_str()))
                                                       : quelle.MoveFirst() && !quelle.IsEOF());
        if (!bPositioniert || !quelle.Edit()) {
            MessageBoxF(MB_ICONERROR, "Fehler beim Aktualisieren des Datensatzes!");
            pDatabase->Rollback();
            return FALSE;
        }
        CTypePtr<CBaseText>(&quelle, pZiel->pszBIC) = row.BIC;
        CTypePtr<CBaseText>(&quelle, pZiel->pszIBAN) = row.IBAN;
        if (pZiel->pszAktiv) {
            // The column may be a flag or a number, depending on the table, hence the two casts. A
            // field of another type is left alone.
            CType* pAktiv = quelle.FindField(pZiel->pszAktiv);
            if (auto* pFlag = dynamic_cast<CBool*>(pAktiv))
                pFlag->SetValue(1);
            else if (auto* pZahl = dynamic_cast<CBaseNum*>(pAktiv))
                pZahl->SetValue(1);
        }
        if (!quelle.Update()) {
            quelle.CancelUpdate();
            MessageBoxF(MB_ICONERROR, "Fehler beim Aktualisieren des Datensatzes!");
            pDatabase->Rollback();
            return FALSE;
        }
        // Counts rows, not records: a GL and a VE row for the same record count as two.
        ++anzahl;
    }
    if (!pDatabase->CommitTrans()) {
        MessageBoxF(MB_ICONERROR, "Fehler beim Abschließen der Transaktion!");
        pDatabase->Rollback();
        return FALSE;
    }
    MessageBoxF(MB_ICONINFORMATION, "IBAN/BIC für %ld Einträge erfolgreich übernommen!", anzahl);
    return TRUE;
}

// Returns an empty string when the prompt is not confirmed, which the caller has to test before
// loading.
std::string AskSEPAImportFileName(CWnd* pParent)
{
    std::string folder;
    std::string name;
    if (!PromptFileName(pParent, TRUE, "Kontodaten aus Text-Datei importieren", "csv",
                        "CSV-Datei (*.csv)|*.csv|Text-Datei (*.txt)|*.txt|Alle Dateien (*.*)|*.*|", folder, name,
                        FALSE))
        return std::string();
    return folder + name;
}
