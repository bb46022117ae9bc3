// The mBGM rows of a payroll record (table AbrmBGMZeile): its share of the
// monthly contribution-basis report from 2019 on, written from the
// calculation result.
//
// A record's rows are a person row ("DN"), a tariff-block row (Satzart = the
// tariff type "TA" normal, "TF" casual, "TK" marginal of less than a month)
// and, per contribution basis that has amounts, a basis row ("VB") followed
// by its position rows ("VP"). SortId numbers the rows of a record. Codes
// beginning with "A" (reductions) are written with negative rate and
// amount; rates are in hundredths of a percent.
//
// Every member that writes returns FALSE at the first failing database step
// (the record layer has shown the error); rows written up to then stay.
#pragma once

#include "calc/LohnCalcTypes.h"
#include "db/TypePtr.h"
#include "platform/base/WinTypes.h"

#include <string>

class CDBData;

class CMBGMZeilenBuilder {
public:
    // Restricts the rows to the record whose key the handle reads (unless
    // they are restricted to it already), takes the highest SortId of its
    // existing rows as the row counter and returns to the first row. The
    // existing rows stay.
    CMBGMZeilenBuilder(CDBData* rows, const CTypePtr<CKey>& keyField);
    CMBGMZeilenBuilder(const CMBGMZeilenBuilder&) = delete;
    CMBGMZeilenBuilder& operator=(const CMBGMZeilenBuilder&) = delete;

    CDBData* GetRows() const { return m_pRows; }
    LONG GetRowCounter() const { return m_nCounter; }
    void SetGroupText(const std::string& group) { m_group = group; }

    // A new row with the next SortId.
    BOOL NewRow();
    // A new row of the record (key from the handle, no report yet) with the
    // group text and the row kind.
    BOOL NewRecordRow(const char* satzart);
    // Starts a basis: its amount is the entry's Basis. The code is kept as
    // given and must stay valid until the basis's positions are written.
    void SetBasis(const TLohnCalcPosition& entry, const char* code);
    // Writes the position (after the basis row when this is the basis's
    // first position); nothing when the entry's Basis or Satz is 0.
    BOOL AddPosition(const TLohnCalcPosition& entry, const char* code);
    BOOL AnyPositionWritten() const { return m_bPositionWritten; }

    // The key of the record whose rows these are.
    LONG RecordKey() const { return m_key.GetValue(); }

    // Handles on the columns of the current row.
    CTypePtr<CKey> AbrmBGMZeileNr;
    CTypePtr<CKey> AbrechnungNr;
    CTypePtr<CKey> mBGMMeldungNr;
    CTypePtr<CBaseText> GroupInfo;
    CTypePtr<CBaseText> Satzart;
    CTypePtr<CBaseText> Nachname;
    CTypePtr<CBaseText> Vorname;
    CTypePtr<CBaseText> BeschaeftigtenGruppe;
    CTypePtr<CBaseText> BeschaeftigtenGruppeErg;
    CTypePtr<CKey> Von;
    CTypePtr<CKey> Bis;
    CTypePtr<CBool> KEoderUE;
    CTypePtr<CBool> LeererTarifblock;
    CTypePtr<CBaseText> VerrechbTyp;
    CTypePtr<CMoney> VerrechbBetrag;
    CTypePtr<CBaseText> VerrechPosTyp;
    CTypePtr<CMoney> VerrechPosProz;
    CTypePtr<CMoney> VerrechPosBetrag;
    CTypePtr<CBaseText> Verrechnungsgrundlage;
    CTypePtr<CBaseText> mBGMTypAend;
    CTypePtr<CKey> SortId;

private:
    CDBData* m_pRows;
    CTypePtr<CKey> m_key;
    std::string m_group;
    LONGLONG m_basisBetrag = 0;
    const char* m_pszBasisCode = nullptr;  // a code of the fixed table or of the result
    BOOL m_bBasisWritten = FALSE;
    BOOL m_bPositionWritten = FALSE;
    LONG m_nCounter = 0;
};

// One basis of the report with its positions, in their fixed order; a
// position code of null is written with the code the engine stored in the
// entry. Positions are numbered 1..105 as in the result.
struct TMBGMPosition {
    const char* pszCode;
    int nPosition;
};
struct TMBGMBasis {
    const char* pszBasis;
    int nPosition;  // the entry that carries the basis amount
    BOOL bBis2020;  // only for payroll months before 2021
    TMBGMPosition aPositionen[13];
};
extern const TMBGMBasis g_MBGMBasen[];
extern const int g_nMBGMBasen;

// The record's rows from the result: nothing before 2019 or without an
// employer account of the health-insurance fund (KassaDGKontoNr). Reads the
// employment and the employee as the first live records stand. folgemonate:
// number of following-month results of a split month.
BOOL BuildMBGMZeilen(CDBData* record, CMBGMZeilenBuilder& writer, const CDateTime& month, const TLohnCalcInput& input,
                     const TLohnCalcResult& result, WORD folgemonate);

// Marks every row of the rows object with the type of a tariff change.
BOOL SetMBGMTypAend(CDBData* rows, const std::string& type);

// "TA" "normal", "TF" "fallweise", "TK" "k. 1 Monat"; any other text itself.
std::string GetMBGMTypText(const std::string& type);
