/*
 * Turns the mBGM rows of a payroll record into texts before and after they are rebuilt, and lets
 * the comparison of the texts decide which rows remain. Vorbereiten must run before Pruefen on the
 * same object: it empties the memory rows, creates the builder Pruefen fills and sets the texts to
 * compare with. Both sides pass through DumpMBGMZeilen, so equal strings stand for equal dumped
 * values in equal order. Where an automatic run keeps the rows, CMBGMVormerkung takes the place of
 * the file between calculations until Schreibe is called.
 */
#include "payroll/MBGMCheck.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/DBRecordset.h"
#include "db/DBRowList.h"
#include "db/TypePtr.h"
#include "payroll/AbrechnungCalc.h"
#include "payroll/AenderungText.h"
#include "payroll/LaufKontext.h"
#include "payroll/LiveRecordLookup.h"
#include "payroll/Spalten.h"
#include "util/AppLog.h"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A dumped row: its sort key and where its text stands in the dump.
struct TMBGMCheckZeile {
    LONG SortId;
    LONG Nr;
    // Counted from the start of the whole text, including what the caller already had in it; the
    // sorting step subtracts that part again.
    size_t Anfang;
    size_t Laenge;
};

// SortId decides and Nr breaks ties: (10, 7) comes before (10, 9), and both before (20, 1).
bool VorZeile(const TMBGMCheckZeile& a, const TMBGMCheckZeile& z)
{
    return std::tie(a.SortId, a.Nr) < std::tie(z.SortId, z.Nr);
}

// The display texts appended without a temporary each: the check dumps every
// row of a record three times a calculation. An empty value shows as nothing.
void Anhaengen(std::string& text, const CTypePtr<CBaseText>& value)
{
    text += '\t';
    text += value->GetValue();
}

// A key shows its number as it is; another number type keeps its own text.
void Anhaengen(std::string& text, const CTypePtr<CKey>& value)
{
    text += '\t';
    if (value.IsEmpty())
        return;
    if (value->GetTypeId() != TYPE_KEY) {
        text += value->FormatDisplay();
        return;
    }
    // A 32-bit key needs at most 11 characters, as in -2147483648, so the buffer suffices.
    // to_chars writes no terminator; the end pointer it returns bounds the append.
    char digits[16];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value.GetValue()).ptr);
}

void Anhaengen(std::string& text, const CTypePtr<CMoney>& value)
{
    text += '\t';
    if (!value.IsEmpty())
        text += value->FormatDisplay();
}

void Anhaengen(std::string& text, const CTypePtr<CBool>& flag)
{
    text += '\t';
    text += flag.GetValue() ? 'J' : 'N';
}

// The field order is part of the comparison and of the change log text. Each field after GroupInfo
// brings its own leading TAB, so an empty one still holds its column and values cannot slide into
// a neighbour's place.
void AnhaengenZeile(std::string& text, CMBGMZeilenBuilder& b, BOOL includeNames)
{
    text += b.GroupInfo->GetValue();
    Anhaengen(text, b.Satzart);
    if (includeNames) {
        Anhaengen(text, b.Nachname);
        Anhaengen(text, b.Vorname);
    }
    Anhaengen(text, b.BeschaeftigtenGruppe);
    Anhaengen(text, b.BeschaeftigtenGruppeErg);
    Anhaengen(text, b.Von);
    Anhaengen(text, b.Bis);
    Anhaengen(text, b.KEoderUE);
    Anhaengen(text, b.LeererTarifblock);
    Anhaengen(text, b.VerrechbTyp);
    Anhaengen(text, b.VerrechbBetrag);
    Anhaengen(text, b.VerrechPosTyp);
    Anhaengen(text, b.VerrechPosProz);
    Anhaengen(text, b.VerrechPosBetrag);
    Anhaengen(text, b.Verrechnungsgrundlage);
}

}  // namespace

std::string FormatMBGMZeile(CMBGMZeilenBuilder& b, BOOL includeNames)
{
    std::string text;
    text.reserve(128);
    AnhaengenZeile(text, b, includeNames);
    return text;
}

BOOL DumpMBGMZeilen(CMBGMZeilenBuilder& b, std::string& text, std::string& type, BOOL bDelete, BOOL includeNames)
{
    CDBData* rows = b.GetRows();
    if (!rows->MoveFirst())
        return FALSE;
    // The rows go onto the end of the text as they are read; only rows read
    // out of their order are put in order afterwards.
    const size_t anfang = text.size();
    std::vector<TMBGMCheckZeile> zeilen;
    bool geordnet = true;
    while (!rows->IsEOF()) {
        type = b.GroupInfo->GetValue();
        // The keys are copied now because the row may be deleted before the sort needs them.
        TMBGMCheckZeile zeile{b.SortId.GetValue(), b.AbrmBGMZeileNr.GetValue(), text.size(), 0};
        AnhaengenZeile(text, b, includeNames);
        text += "\r\n";
        zeile.Laenge = text.size() - zeile.Anfang;
        // Comparing with the direct predecessor is enough: if no row sorts before the one ahead of
        // it, the whole list is in order.
        if (!zeilen.empty() && VorZeile(zeile, zeilen.back()))
            geordnet = false;
        zeilen.push_back(zeile);
        // After a deletion the walk restarts at the first remaining row, otherwise it steps on. A
        // failure cuts the text back to what the caller passed in, but rows already deleted stay
        // deleted.
        if (bDelete ? !rows->Delete() || !rows->MoveFirst() : !rows->MoveNext()) {
            text.resize(anfang);
            return FALSE;
        }
    }
    if (!geordnet) {
        std::stable_sort(zeilen.begin(), zeilen.end(), VorZeile);
        // The copy is needed because the text is cut and refilled from it. With anfang 100, a row
        // at 100 (length 30, SortId 2) and one at 130 (length 20, SortId 1) are appended as 20
        // characters from offset 30, then 30 from offset 0.
        const std::string gelesen = text.substr(anfang);
        text.resize(anfang);
        for (const TMBGMCheckZeile& z : zeilen)
            text.append(gelesen, z.Anfang - anfang, z.Laenge);
    }
    return TRUE;
}

CMBGMVormerkung::CMBGMVormerkung() = default;

CMBGMVormerkung::~CMBGMVormerkung() = default;

// Required before each turn: without it the state stays Durch and no rows are kept. Offen leaves
// the look into the file to the first Haelt.
void CMBGMVormerkung::Beginne()
{
    m_stand = EStand::Offen;
    m_pZeilen = std::make_unique<CDBRowList>();
    m_nGeschrieben = 0;
}

BOOL CMBGMVormerkung::Haelt(CDBData* rows, LONG recordKey)
{
    if (m_stand == EStand::Offen) {
        // Rows of the record in the file would be compared and deleted by
        // the check: then the turn goes through the file.
        const BOOL leer =
            (rows->IsFilteredByValue("AbrechnungNr", recordKey) || rows->SeekFilter("AbrechnungNr", recordKey)) &&
            rows->MoveFirst() && rows->IsEOF();
        // Decided once; later calls in the turn get the same answer. A failed filter or move also
        // counts as not empty and sends the turn through the file.
        m_stand = leer ? EStand::Haelt : EStand::Durch;
    }
    return m_stand == EStand::Haelt;
}

// The count grows by every stored set while only the last set is kept. After calculations storing
// 3 and then 4 rows, 4 are kept and 7 counted, which lets Schreibe account for the 3 replaced
// ones.
void CMBGMVormerkung::Gespeichert(CDBData* rows)
{
    std::unique_ptr<CDBRowList> zeilen = rows->TakeMemoryRows();
    m_nGeschrieben += static_cast<long>(zeilen->GetCount());
    rows->ReuseRows(std::exchange(m_pZeilen, std::move(zeilen)));
}

void CMBGMVormerkung::Geloescht()
{
    // A fresh list, not null, because Zeilen dereferences it. m_nGeschrieben stays, as the dropped
    // rows still count as written.
    m_pZeilen = std::make_unique<CDBRowList>();
}

BOOL CMBGMVormerkung::Schreibe(CDBData* rows, LONG recordKey)
{
    const EStand stand = m_stand;
    // Set before writing, so a second call in the turn stores nothing, whether or not the first
    // succeeded. The list is moved away below and only Beginne makes a new one.
    m_stand = EStand::Durch;
    if (stand != EStand::Haelt)
        return TRUE;
    return SchreibeGehalteneZeilen(rows, std::move(m_pZeilen), m_nGeschrieben, recordKey);
}

CMBGMCheck::CMBGMCheck(CAbrechnungCalc& calc, LONG ohneLohnartNr, BOOL covidBasis)
    : m_calc(calc),
      m_ohneLohnartNr(ohneLohnartNr),
      m_covidBasis(covidBasis),
      m_pRecord(FindLiveRecord(DBID_ABRECHNUNG)),
      m_pRows(FindLiveRecord(DBID_ABRMBGMZEILE)),
      m_bMemory(m_pRows->GetMemoryState() != DBMEM_NONE)
{
}

// Compares the mode now with the one noted at construction and acts only on a difference. Rows
// still in memory for a caller that did not use memory mode are dropped, not written.
CMBGMCheck::~CMBGMCheck()
{
    const BOOL bMemory = m_pRows->GetMemoryState() != DBMEM_NONE;
    if (bMemory == m_bMemory)
        return;
    if (m_bMemory)
        m_pRows->LoadToMemory();
    else
        m_pRows->DiscardMemoryRows();
}

LONG CMBGMCheck::RecordKey() const
{
    return CTypePtr<CKey>(m_pRecord, "AbrechnungNr").GetValue();
}

BOOL CMBGMCheck::Vorbereiten()
{
    m_pRows->DiscardMemoryRows();
    CDBRecordset* rs = m_pRecord->GetRecordset();
    const BOOL neu = rs && rs->IsAddingNew();
    // Haelt comes last because it filters the rows object and settles the state for the whole
    // turn; a calculation that skips the check must not trigger that.
    if (CLaufKontext* lauf = CLaufKontext::Aktiv();
        lauf && neu && !m_bMemory && !Skip() && lauf->MBGMZeilen().Haelt(m_pRows, RecordKey())) {
        m_pVormerkung = &lauf->MBGMZeilen();
        // A copy, because the dump below deletes the rows it reads. The kept list must survive for
        // the case that the rebuilt rows turn out unchanged.
        m_pRows->UseMemoryRowsCopy(m_pVormerkung->Zeilen());
    }
    m_pBuilder = std::make_unique<CMBGMZeilenBuilder>(m_pRows, CTypePtr<CKey>(m_pRecord, "AbrechnungNr"));
    if (!m_pVormerkung && !m_pRows->LoadToMemory())
        return FALSE;
    m_bNamen = m_calc.MBGMMitNamen();
    m_alt.clear();
    m_altTyp.clear();
    m_basis.clear();
    m_basisTyp.clear();
    if (!Skip()) {
        // Reading with deletion yields the old text and at the same time leaves the memory rows
        // empty for the rebuild in Pruefen.
        if (!DumpMBGMZeilen(*m_pBuilder, m_alt, m_altTyp, TRUE, m_bNamen))
            return FALSE;
        if (!neu && !LeseBasis())
            return FALSE;
    }
    if (!m_calc.MBGMTextAlt.empty()) {
        m_alt = m_calc.MBGMTextAlt;
        m_basis = m_calc.MBGMTextBasis;
    } else {
        m_calc.MBGMTextAlt = m_alt;
        m_calc.MBGMTextBasis = m_basis;
    }
    return TRUE;
}

// The rows of the base record: up the chain of retro-calculated records to
// the first that has rows.
BOOL CMBGMCheck::LeseBasis()
{
    CDBData* second = FindLiveRecord(DBID_ABRECHNUNG, 1);
    // The second record object is only borrowed: its position is noted here and restored at the
    // end. If it stood on no record, it ends on the one being checked.
    const LONG zurueck = second->IsOnRecord() ? CTypePtr<CKey>(second, "AbrechnungNr").GetValue() : RecordKey();
    if (!second->SeekKey(RecordKey()))
        return FALSE;
    // This handle follows the object's current row, so each SeekKey in the loop changes what the
    // condition tests. If record 30 points to 20 and 20 to 10, and 20 has no rows, the second pass
    // reads those of 10.
    const CTypePtr<CKey> basisNr(second, "AufrollungAbrechnungNr");
    CDBData* basisRows = FindLiveRecord(DBID_ABRMBGMZEILE, 1);
    while (!basisNr.IsEmpty()) {
        const LONG nr = basisNr.GetValue();
        if (!basisRows->SeekFilter("AbrechnungNr", nr) || !basisRows->MoveFirst())
            return FALSE;
        CMBGMZeilenBuilder builder(basisRows, CTypePtr<CKey>(nr));
        if (!DumpMBGMZeilen(builder, m_basis, m_basisTyp, FALSE, m_bNamen))
            return FALSE;
        if (!m_basis.empty())
            break;
        if (!second->SeekKey(nr))
            return FALSE;
    }
    // Without rows of its own the record is measured against its base, tariff type included, so a
    // type change is reported relative to the base record.
    if (m_alt.empty()) {
        m_alt = m_basis;
        m_altTyp = m_basisTyp;
    }
    return second->SeekKey(zurueck);
}

// Works on the file only once the rows object has left memory mode, so the caller discards the
// memory rows first.
BOOL CMBGMCheck::LoescheGespeicherte()
{
    if (!m_pRows->SeekFilter("AbrechnungNr", RecordKey()) || !m_pRows->MoveFirst())
        return FALSE;
    while (!m_pRows->IsEOF()) {
        if (!m_pRows->Delete() || !m_pRows->MoveFirst())
            return FALSE;
    }
    return TRUE;
}

BOOL CMBGMCheck::Pruefen(const CDateTime& month, const TLohnCalcInput& input, const TLohnCalcResult& result,
                         WORD folgemonate)
{
    CAppLog& log = GetAppLog();
    const long key = RecordKey();
    // Nothing was dumped or deleted in this case; the destructor restores the caller's mode.
    if (Skip()) {
        log.Info("mBGM-Check (%ld): Skip", key);
        return TRUE;
    }
    if (!BuildMBGMZeilen(m_pRecord, *m_pBuilder, month, input, result, folgemonate))
        return FALSE;
    std::string neu, neuTyp;
    if (!DumpMBGMZeilen(*m_pBuilder, neu, neuTyp, FALSE, m_bNamen))
        return FALSE;
    if (m_pVormerkung && folgemonate != 0) {
        // The follow-up records write rows of their own: what is kept goes
        // into the file first, and the turn goes on through the file.
        std::unique_ptr<CDBRowList> gebaut = m_pRows->TakeMemoryRows();
        // Schreibe uses the same rows object, so the rebuilt rows are taken out before it and put
        // back after it.
        if (!m_pVormerkung->Schreibe(m_pRows, EMPTY_LONG))
            return FALSE;
        m_pRows->UseMemoryRows(std::move(gebaut));
        // From here on the branches below treat the calculation like one outside a run.
        m_pVormerkung = nullptr;
    }

    // Tested before the old text: when that was taken over from the base, both match, and this
    // branch must win.
    if (neu == m_basis) {
        log.Info("mBGM-Check (%ld): Keine Änderung zum Original -> Zeilen löschen", key);
        m_pRows->DiscardMemoryRows();
        if (m_pVormerkung) {
            m_pVormerkung->Geloescht();
            return TRUE;
        }
        return LoescheGespeicherte() && (!m_bMemory || m_pRows->LoadToMemory());
    }
    // Kept rows need no action here, since only their copy was emptied and refilled.
    if (neu == m_alt) {
        log.Info("mBGM-Check (%ld): Keine Änderung zur Bisherigen mBGM -> Cache/Zeilen zurücksetzen", key);
        m_pRows->DiscardMemoryRows();
        return !m_bMemory || m_pRows->LoadToMemory();
    }

    log.Info("mBGM-Check (%ld): Änderung festgestellt, neue Zeilen", key);
    log.Info("DoBerechnung: %s -> %s", m_altTyp.c_str(), neuTyp.c_str());
    // An empty old type means there were no earlier rows, which is not reported as a change of
    // type.
    if (!m_altTyp.empty() && m_altTyp != neuTyp) {
        AppendLine(m_calc.AenderungText,
                   "mBGM-Typ\t" + GetMBGMTypText(m_altTyp) + "\t" + GetMBGMTypText(neuTyp) + "\t");
        if (!SetMBGMTypAend(m_pRows, m_altTyp))
            return FALSE;
    }
    // A write that fails ends the calculation like every other database
    // failure, so the caller rolls back instead of saving a record whose
    // rows or change log are missing.
    if (m_pVormerkung)
        m_pVormerkung->Gespeichert(m_pRows);
    else if (!m_bMemory && !m_pRows->SaveMemoryRows())
        return FALSE;
    // A record without a key has nothing to file the change under, so only the trace shows its new
    // text.
    if (key != EMPTY_LONG) {
        CDBData* changelog = FindLiveRecord(DBID_MBGMCHANGELOG);
        if (!changelog->AddNew())
            return FALSE;
        CDateTime jetzt;
        jetzt.SetNow();
        CTypePtr<CKey>(changelog, "AbrechnungNr") = key;
        CTypePtr<CKey>(changelog, "DienstnehmerNr") = ReadKey(FindLiveRecord(DBID_DIENSTNEHMER), "DienstnehmerNr");
        CTypePtr<CKey>(changelog, "EinAustrittNr") = ReadKey(FindLiveRecord(DBID_EINAUSTRITT), "EinAustrittNr");
        CTypePtr<CBaseText>(changelog, "Alt") = m_alt;
        CTypePtr<CBaseText>(changelog, "Neu") = neu;
        CTypePtr<CSDate>(changelog, "Monat") = month;
        CTypePtr<CSDateTime>(changelog, "Zeitpunkt") = jetzt;
        if (!changelog->Update())
            return FALSE;
        log.Info(" Alt: %s", m_alt.c_str());
    }
    log.Info(" Neu: %s", neu.c_str());
    return TRUE;
}
