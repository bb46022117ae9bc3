// The rules of the garnishment dialogs that need no window: the renumbering
// of ranks ("&Rang akt."), the totals of an employee's garnishments, the
// garnishee's cost reimbursement of the declaration and the completeness of
// a party's bank data. Amounts are hundredths of a euro; empty amounts
// count 0.
#pragma once

#include "platform/base/WinTypes.h"
#include "values/DateTime.h"

#include <string>
#include <utility>

#include <vector>

// One garnishment as the rank renumbering sees it, in the order of the
// employee's garnishment index (open before closed, then rank, date, key).
struct TPfaendungRang {
    LONG rang = 0;               // 0 when empty
    BOOL abgeschlossen = FALSE;  // empty counts as open
};

// The new ranks, one per garnishment: open ranks renumbered without gaps,
// equal ranks kept equal, closed ranks unchanged; an open garnishment after
// a closed one counts on from the closed one's rank.
std::vector<LONG> RenumberPfaendungRaenge(const std::vector<TPfaendungRang>& raenge);

// The amounts of one garnishment that its list and the totals add up.
struct TPfaendungBetraege {
    LONG art = 0;
    LONGLONG betrag = 0;
    LONGLONG kostenersatz = 0;
    LONGLONG summeSpesen = 0;
    LONGLONG summeAbzug = 0;  // negative: deductions among the expenses
    LONGLONG gepfaendet = 0;
};

// The claim of a garnishment: amount, cost reimbursement and expenses less
// the deductions.
LONGLONG PfaendungGesamtbetrag(const TPfaendungBetraege& p);

// The three totals of an employee's garnishments: current maintenance
// (kind 2) counts only its amount towards "laufend"; every other kind its
// claim towards "gesamt" and its garnished amount towards what is open.
struct TPfaendungSummen {
    LONGLONG gesamt = 0;
    LONGLONG offen = 0;
    LONGLONG laufend = 0;
};
TPfaendungSummen SummePfaendungen(const std::vector<TPfaendungBetraege>& pfaendungen);

// The cost reimbursement of the garnishee's declaration for a garnishment
// of that date and cost option (-1: empty): from 2017 35,00 or 25,00 without
// VAT; before, 25,00 or 15,00 with 20 % VAT, added to the amount or taken
// out of it when the amount includes it. Options 2 to 4 reimburse nothing.
struct TKostenersatz {
    LONGLONG kostenersatz = 0;
    LONGLONG steuerAnteil = 0;
};
BOOL IsKostenersatzAb2017(const CDateTime& datum);
TKostenersatz ComputeKostenersatz(const CDateTime& datum, LONG kosten, BOOL inklUSt);
// The two whole-euro amounts the cost options name for that date (higher,
// lower).
std::pair<LONG, LONG> KostenersatzEuro(const CDateTime& datum);

// A party's bank data (creditor, representative or recipient of the cost
// reimbursement).
struct TBankdaten {
    BOOL sepa = FALSE;  // the IBAN kind is chosen
    std::string bank;
    std::string blz;
    std::string kontoNr;
    std::string iban;
    std::string bic;
};
// Bank name, bank code and account number.
BOOL IsKontoVollstaendig(const TBankdaten& b);
// Bank name and IBAN, and the BIC unless a rulebook option is set.
BOOL IsSEPAVollstaendig(const TBankdaten& b, BOOL rulebook);
// Complete for its kind: the IBAN kind by the SEPA data, else the account.
BOOL IsBankverbindungVollstaendig(const TBankdaten& b, BOOL rulebook);
// Both IBAN and BIC filled, or both empty, or a rulebook option set.
BOOL IsIbanBicStimmig(const TBankdaten& b, BOOL rulebook);
