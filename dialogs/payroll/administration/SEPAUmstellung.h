// The conversion of legacy Austrian bank details (bank code and account
// number) into IBAN and BIC: derived by the program from the built-in bank
// table, or taken from the bank's return file of its conversion service,
// and written back into the master data in one transaction. Rows whose BIC
// or IBAN holds one of the failure texts are never written. An account the
// bank confirmed is taken only with an IBAN and a BIC of their forms
// (forms/IBAN.h); otherwise its row says which of the two is wrong and why.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

class CDBDatabase;
class CWnd;

// The failure texts of the derivations and of the import.
inline constexpr const char* kSEPAUnbekannt = "Unbekannt!";
inline constexpr const char* kSEPAUneindeutig = "Uneindeutig!";
inline constexpr const char* kSEPAImportVonBank = "Import von Bank";
inline constexpr const char* kSEPAManuell = "Fehler! Bitte manuell umstellen!";

// The BIC of the bank code in the built-in bank table: "Unbekannt!" when it
// is not there, "Uneindeutig!" when it is there more than once.
std::string DeriveBICFromBLZ(const std::string& blz);
// The Austrian IBAN of a legacy account, or "Fehler! Bitte manuell
// umstellen!" when bank code and account number do not fit.
std::string DeriveIBANFromKontoNr(const std::string& blz, const std::string& kontoNr);

// One account: a row of the bank's return file or a row to convert.
struct CSEPAAccountRow {
    std::string BLZ;
    std::string KontoNr;
    std::string BIC;
    std::string IBAN;
    std::string Feld5;
    std::string Status;
    std::string Typ;         // the source ("DN", "KK", ... "KE")
    std::string Schluessel;  // the source row's key as text
    int nUebernehmen = 0;    // 1: write this row back
};

class CSEPAUmstellung {
public:
    // Reads the bank's return file; FALSE after its error box.
    BOOL LoadBankReturnFile(const std::string& path);
    void ClearReturnRows() { m_rueckgabe.clear(); }
    // BIC, IBAN and apply flag of the row: the bank's answer for the
    // account when the return file has it, else the derived values.
    void ConvertAccount(CSEPAAccountRow& row) const;
    BOOL ConvertAllAccounts();
    // Writes the rows to convert back into their source records in one
    // transaction; reports the count, or the failure (rolled back, FALSE).
    BOOL SaveIBANBIC(CDBDatabase* pDatabase);

    std::vector<CSEPAAccountRow>& Konten() { return m_konten; }

private:
    std::vector<std::string> m_kopf;
    std::vector<CSEPAAccountRow> m_rueckgabe;
    std::vector<CSEPAAccountRow> m_konten;
};

// The open-file dialog for the bank's return file; the path, or empty.
std::string AskSEPAImportFileName(CWnd* pParent);
