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
class CDBRowList;
class CMBGMVormerkung;

// The text of the builder's current row: its values joined by TAB.
std::string FormatMBGMZeile(CMBGMZeilenBuilder& builder, BOOL includeNames);

// The texts of all rows, each followed by "\r\n", sorted by SortId and then
// by row key (an empty SortId sorts last); type is the GroupInfo of the last
// row read and stays when there are none. With bDelete the rows are removed
// as they are read.
BOOL DumpMBGMZeilen(CMBGMZeilenBuilder& builder, std::string& text, std::string& type, BOOL bDelete, BOOL includeNames);

// The rows the checks would have stored for the record an automatic run is
// adding, kept in memory until the record is saved.
//
// Each calculation of a new record rebuilds its rows and, when they changed,
// stores them in place of the ones it found; the run calculates every new
// record at least twice, so the rows of all but the last calculation were
// written only to be read back and deleted. Here the checks of one turn of
// the run compare against the rows kept in memory, and Schreibe stores the
// last ones when the record has been saved, with the record's key, which a
// check's rows would have received from the record right after. The file
// ends as the checks would have left it, row keys included: the rows written
// and deleted on the way still use up their AutoNumbers.
//
// A turn keeps its rows here only while the file has no rows of the new
// record and nothing else writes mBGM rows: a calculation that builds
// follow-up records (which write their own rows) first stores what is kept
// and the rest of the turn writes through as outside a run.
class CMBGMVormerkung {
public:
    CMBGMVormerkung();
    ~CMBGMVormerkung();
    CMBGMVormerkung(const CMBGMVormerkung&) = delete;
    CMBGMVormerkung& operator=(const CMBGMVormerkung&) = delete;

    // A new turn: nothing kept, nothing stored.
    void Beginne();
    // Stores the rows kept, with the record's key (EMPTY_LONG while it has
    // none, as a check stores them), and ends keeping them for this turn.
    // FALSE after a database failure (shown by the record layer).
    BOOL Schreibe(CDBData* rows, LONG recordKey);

    // For the check of a calculation of the record being added: whether it
    // keeps its rows here. The first call of a turn looks whether the file
    // holds rows of the record; then the rows object is filtered on it.
    BOOL Haelt(CDBData* rows, LONG recordKey);
    // The rows as stored.
    const CDBRowList& Zeilen() const { return *m_pZeilen; }
    // The check stored the memory rows of the rows object (taken from it,
    // which leaves memory mode) in place of the kept ones, whose field
    // objects the rows object fills again next; or deleted the kept ones.
    void Gespeichert(CDBData* rows);
    void Geloescht();

private:
    enum class EStand { Offen, Haelt, Durch };
    EStand m_stand = EStand::Durch;
    std::unique_ptr<CDBRowList> m_pZeilen;
    long m_nGeschrieben = 0;  // rows stored in this turn, deleted ones included
};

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
    BOOL Pruefen(const CDateTime& month, const TLohnCalcInput& input, const TLohnCalcResult& result, WORD folgemonate);

    const std::string& GetAlt() const { return m_alt; }
    const std::string& GetBasis() const { return m_basis; }

private:
    BOOL Skip() const { return m_ohneLohnartNr != -1 || m_covidBasis; }
    LONG RecordKey() const;
    BOOL LeseBasis();
    BOOL LoescheGespeicherte();
    BOOL VorbereitenAusVormerkung();
    void Protokolliere();

    CAbrechnungCalc& m_calc;
    LONG m_ohneLohnartNr;
    BOOL m_covidBasis;
    CDBData* m_pRecord;
    CDBData* m_pRows;
    BOOL m_bMemory = FALSE;
    BOOL m_bNamen = FALSE;
    CMBGMVormerkung* m_pVormerkung = nullptr;  // the rows are kept by the run
    std::unique_ptr<CMBGMZeilenBuilder> m_pBuilder;
    std::string m_alt, m_altTyp, m_basis, m_basisTyp;
};
