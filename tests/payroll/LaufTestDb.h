// The fixture of the payroll runs: a Tyrolean salaried employee whose
// master data make a complete basis (fund account, employment group,
// contribution group), the salary 3000,00 as automatic wage type of every
// month, the company row, the document that holds the database, and a
// change dialog that answers as scripted and
// keeps what it was shown.
#pragma once

#include "payroll/AenderungDlg.h"
#include "tests/payroll/PayrollTestDb.h"
#include "tests/support/FakeDocument.h"

#include <deque>
#include <string>
#include <vector>

class CAenderungDlgSkript : public CAenderungDlgAnzeige {
public:
    int Zeige(WORD formTableId, const std::string& aenderung, const std::string& frage, int flag) override;

    std::deque<int> Antworten;  // empty: IDYES (form 254) or IDOK (form 266)
    struct TAufruf {
        WORD Form;
        std::string Aenderung;
        std::string Frage;
        int Flag;
    };
    std::vector<TAufruf> Aufrufe;
};

class LaufTest : public PayrollDbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A further employee of the pattern with its employment (entry
    // 01.03.2015) and salary entry; the key of the employment.
    LONG WeitererDienstnehmer(const std::string& nr, const TWerte& werte = {});
    // The salary as automatic wage type of the employee in every month.
    void GehaltAutomatisch(LONG dienstnehmerNr, const std::string& betrag = "3000,00");
    // The VAbrechnung key of an employment without a record.
    static LONG Auswahl(LONG einAustrittNr) { return -(einAustrittNr + 1); }
    // The texts of the message boxes shown, one per line.
    std::string Meldungen() const;
    static std::string N(LONG n) { return std::to_string(n); }

    TMusterAngestellter m_muster;
    CAenderungDlgSkript m_dlg;
    // The open document: the database, the status bar.
    CFakeDocument m_doc;
};
