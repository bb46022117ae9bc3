// The check of a payroll record's mBGM rows around one calculation.
//
// Each calculation rebuilds the record's rows. Before it, the rows as they
// stand become the old text O (and the rows are taken out of the memory
// rows); for a retro-calculation record the rows of its base record (the
// record it belongs to, or the first of the chain that has rows) become the
// base text G, and O when the record has none of its own. The first
// calculation through a calc object fixes O and G for all later ones
// (MBGMTextAlt, MBGMTextBasis). After the calculation the rebuilt rows N
// decide:
// - N equal to G: the record's own rows go, the base record's stand;
// - N different from O: the new rows are written (unless the caller keeps
//   the rows in memory), the change goes into MBGMChangelog and a change of
//   the tariff type into the change text;
// - N equal to O: the rebuilt rows are dropped, the stored ones stay.
// All row changes happen in memory rows and reach the database only at these
// points. The object puts the rows object back into the memory mode it found
// on every path, when it is destroyed.
//
// The record objects are the first live ones of Abrechnung (the record, in
// add or edit mode), EinAustritt, Dienstnehmer, AbrmBGMZeile and
// MBGMChangelog, and the second ones of Abrechnung and AbrmBGMZeile. Each
// member returns FALSE on a database failure (the record layer has shown
// it). Traces go to the program log.
#pragma once

#include "calc/LohnCalcTypes.h"
#include "payroll/MBGMZeilenBuilder.h"
#include "platform/base/WinTypes.h"

#include <memory>
#include <string>

class CAbrechnungCalc;
class CDBData;

// The text of the builder's current row: its values joined by TAB.
std::string FormatMBGMZeile(CMBGMZeilenBuilder& builder, BOOL includeNames);

// The texts of all rows, each followed by "\r\n", sorted by SortId and then
// by row key (an empty SortId sorts last); type is the GroupInfo of the last
// row read and stays when there are none. With bDelete the rows are removed
// as they are read.
BOOL DumpMBGMZeilen(CMBGMZeilenBuilder& builder, std::string& text, std::string& type, BOOL bDelete,
                    BOOL includeNames);

class CMBGMCheck {
public:
    // ohneLohnartNr and covidBasis as the calculation was asked: a
    // calculation that leaves a line out or runs on the short-time basis
    // does not touch the rows.
    CMBGMCheck(CAbrechnungCalc& calc, LONG ohneLohnartNr, BOOL covidBasis);
    ~CMBGMCheck();
    CMBGMCheck(const CMBGMCheck&) = delete;
    CMBGMCheck& operator=(const CMBGMCheck&) = delete;

    BOOL Vorbereiten();
    BOOL Pruefen(const CDateTime& month, const TLohnCalcInput& input, const TLohnCalcResult& result,
                 WORD folgemonate);

    const std::string& GetAlt() const { return m_alt; }
    const std::string& GetBasis() const { return m_basis; }

private:
    BOOL Skip() const { return m_ohneLohnartNr != -1 || m_covidBasis; }
    LONG RecordKey() const;
    BOOL LeseBasis();
    BOOL LoescheGespeicherte();
    void Protokolliere();

    CAbrechnungCalc& m_calc;
    LONG m_ohneLohnartNr;
    BOOL m_covidBasis;
    CDBData* m_pRecord;
    CDBData* m_pRows;
    BOOL m_bMemory = FALSE;
    BOOL m_bNamen = FALSE;
    std::unique_ptr<CMBGMZeilenBuilder> m_pBuilder;
    std::string m_alt, m_altTyp, m_basis, m_basisTyp;
};
