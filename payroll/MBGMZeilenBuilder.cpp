/*
 * Writes the report rows of one payroll record from its calculation result. BuildMBGMZeilen
 * determines the tariff type, writes the person row and the tariff-block row and then walks the
 * table of bases, handing their positions to the builder. The builder holds the state between
 * these calls: the row counter, the group text and the basis announced by SetBasis, whose own row
 * is written only once a position with amounts turns up. So SetGroupText has to come before the
 * first row, and SetBasis before the AddPosition calls of its basis. Rows are opened by
 * NewRecordRow, filled through the column handles and stored by Update.
 */
#include "payroll/MBGMZeilenBuilder.h"

#include "calc/BerDaten.h"
#include "db/DBData.h"
#include "values/FormatSafe.h"
#include "payroll/MonatsTage.h"
#include "payroll/LiveRecordLookup.h"

#include <algorithm>

namespace {

// Position numbers count from 1 but the array from 0, so number 62 reads index 61. The caller must
// keep to 1..105.
const TLohnCalcPosition& Eintrag(const TLohnCalcResult& result, int nr)
{
    return result.Positionen[nr - 1];
}

// A flag or number counts as set only with a real, non-zero value.
BOOL Gesetzt(const CTypePtr<CByte>& value)
{
    return !value.IsEmpty() && value.GetValue() != 0;
}

// A day of the record's tariff-block change, when it fits the month.
BOOL TagImMonat(const CTypePtr<CByte>& day, int daysInMonth)
{
    return Gesetzt(day) && day.GetValue() <= daysInMonth;
}

// Strips blanks only, not tabs. An empty text, or one of nothing but blanks, gives an empty string
// because both searches then find no position.
std::string Trim(const std::string& text)
{
    const size_t b = text.find_first_not_of(' ');
    const size_t e = text.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
}

// The tariff type: casual employment, marginal employment of less than a
// month, or normal. An empty employment kind is no casual employment.
std::string TarifTyp(const CTypePtr<CKey>& dienstverh, const CTypePtr<CKey>& svGruppe, const TLohnCalcInput& input)
{
    // The casual bit is tested first, so a casual employment is reported as TF even when its group
    // would also make it a marginal one.
    if (!dienstverh.IsEmpty() && (dienstverh.GetValue() & 0x20) != 0)
        return "TF";
    if (IsGeringfuegigGruppe(svGruppe.GetValue(), input.GfgKurzVereinbart != 0, input.Dienstverh))
        return "TK";
    return "TA";
}

std::string Verrechnungsgrundlage(const CTypePtr<CByte>& verrG, const TLohnCalcResult& result)
{
    // A non-zero value entered in the record wins over the one derived from the result.
    if (Gesetzt(verrG))
        return FormatSafe("%i", static_cast<int>(verrG.GetValue()));
    const LONGLONG ab = Eintrag(result, 3).Basis;
    const LONGLONG sz = Eintrag(result, 6).Basis;
    const LONGLONG uu = Eintrag(result, 9).Basis;
    const LONGLONG bv = Eintrag(result, 62).Basis;
    // A basis only among entries 3, 6 and 9 gives 2, one only in entry 62 gives 3; amounts on both
    // sides, or none at all, fall through to 1. With entry 3 at 150000 and the other three at 0
    // the answer is 2.
    if ((ab > 0 || sz > 0 || uu > 0) && bv == 0)
        return "2";
    if (ab == 0 && sz == 0 && uu == 0 && bv > 0)
        return "3";
    return "1";
}

// The supplement codes of the employment group.
std::string GruppeErgaenzung(const TLohnCalcInput& input)
{
    // The marker for an empty value is itself a number, so it is excluded before the 0x40 bit is
    // tested.
    const BOOL leer = input.Dienstverh == EMPTY_LONG;
    if (input.Dienstverh == 140)
        return "E13";
    if (!leer && (input.Dienstverh & 0x40) != 0 && input.SZAnspruch != 0)
        return "E06";
    // Unlike E13 and E06, which stand alone, these two codes can apply together and are then
    // joined to "E01E02".
    std::string erg;
    if (input.DienstnehmerNB != 0)
        erg += "E01";
    if (input.DienstnehmerSW != 0)
        erg += "E02";
    return erg;
}

BOOL WriteDNRow(CDBData* record, CMBGMZeilenBuilder& w, const TLohnCalcResult& result)
{
    CDBData* employee = FindLiveRecord(DBID_DIENSTNEHMER);
    if (!w.NewRecordRow("DN"))
        return FALSE;
    w.Nachname = CTypePtr<CBaseText>(employee, "Nachname").GetValue();
    w.Vorname = CTypePtr<CBaseText>(employee, "Vorname").GetValue();
    w.Verrechnungsgrundlage = Verrechnungsgrundlage(CTypePtr<CByte>(record, "mBGMVerrG"), result);
    return w.GetRows()->Update();
}

BOOL WriteTarifblock(CDBData* record, CMBGMZeilenBuilder& w, const std::string& typ, const CDateTime& month,
                     const TLohnCalcInput& input, const TLohnCalcResult& result, WORD folgemonate)
{
    CDBData* employment = FindLiveRecord(DBID_EINAUSTRITT);
    const CDateTime eintritt = CTypePtr<CSDate>(employment, "Eintritt");
    const CDateTime austritt = CTypePtr<CSDate>(employment, "Austritt");
    const int daysInMonth = LastDayOfMonth(month).m_nDay;
    // An entry outside this month makes the block start on day 1.
    const LONG ersterTag = IsInMonth(eintritt, month) ? eintritt.m_nDay : 1;

    if (!w.NewRecordRow(typ.c_str()))
        return FALSE;
    // Both are emptied first because a branch below may leave one unwritten: TF sets no Bis, and
    // TA sets it only for a change day that fits the month.
    w.Von.SetEmpty();
    w.Bis.SetEmpty();
    if (typ == "TF") {
        w.Von = ersterTag;
    } else if (typ == "TK") {
        w.Von = ersterTag;
        w.Bis = IsInMonth(austritt, month) ? austritt.m_nDay : daysInMonth;
    } else {
        const CTypePtr<CByte> aenderungVon(record, "AenderungVon");
        const CTypePtr<CByte> aenderungBis(record, "AenderungBis");
        // A change day beyond the end of the month is ignored: 30 in a February of 28 days makes
        // Von fall back to the entry day or 1.
        w.Von = TagImMonat(aenderungVon, daysInMonth) ? aenderungVon.GetValue() : ersterTag;
        if (TagImMonat(aenderungBis, daysInMonth))
            w.Bis = aenderungBis.GetValue();
    }
    if (const char* gruppe = GetBeitragsgruppeText(CTypePtr<CKey>(record, "SVGruppe").GetValue(), month, nullptr)) {
        // The cut comes before the trimming, so a text like "B1  xyz" is first shortened to "B1  "
        // and then stored as "B1".
        w.BeschaeftigtenGruppe = Trim(std::string(gruppe).substr(0, 4));
        w.BeschaeftigtenGruppeErg = GruppeErgaenzung(input);
    }
    w.KEoderUE = result.MitUEL != 0 || folgemonate != 0;
    w.LeererTarifblock = Eintrag(result, 3).Basis == 0 && Eintrag(result, 6).Basis == 0 &&
                         Eintrag(result, 9).Basis == 0 && Eintrag(result, 62).Basis == 0;
    return w.GetRows()->Update();
}

}  // namespace

CMBGMZeilenBuilder::CMBGMZeilenBuilder(CDBData* rows, const CTypePtr<CKey>& keyField)
    : AbrmBGMZeileNr(rows, "AbrmBGMZeileNr"),
      AbrechnungNr(rows, "AbrechnungNr"),
      mBGMMeldungNr(rows, "mBGMMeldungNr"),
      GroupInfo(rows, "GroupInfo"),
      Satzart(rows, "Satzart"),
      Nachname(rows, "Nachname"),
      Vorname(rows, "Vorname"),
      BeschaeftigtenGruppe(rows, "BeschaeftigtenGruppe"),
      BeschaeftigtenGruppeErg(rows, "BeschaeftigtenGruppeErg"),
      Von(rows, "Von"),
      Bis(rows, "Bis"),
      KEoderUE(rows, "KEoderUE"),
      LeererTarifblock(rows, "LeererTarifblock"),
      VerrechbTyp(rows, "VerrechbTyp"),
      VerrechbBetrag(rows, "VerrechbBetrag"),
      VerrechPosTyp(rows, "VerrechPosTyp"),
      VerrechPosProz(rows, "VerrechPosProz"),
      VerrechPosBetrag(rows, "VerrechPosBetrag"),
      Verrechnungsgrundlage(rows, "Verrechnungsgrundlage"),
      mBGMTypAend(rows, "mBGMTypAend"),
      SortId(rows, "SortId"),
      m_pRows(rows),
      m_key(keyField)
{
    const LONG key = m_key.GetValue();
    if (!rows->IsFilteredByValue("AbrechnungNr", key))
        rows->SeekFilter("AbrechnungNr", key);
    if (rows->MoveFirst()) {
        while (!rows->IsEOF()) {
            // Rows without a SortId do not count. With existing numbers 1, 2 and 5 the next new
            // row gets 6; without any rows the counter stays 0 and numbering starts at 1.
            if (!SortId.IsEmpty())
                m_nCounter = std::max(m_nCounter, SortId.GetValue());
            if (!rows->MoveNext())
                break;
        }
    }
    rows->MoveFirst();
}

BOOL CMBGMZeilenBuilder::NewRow()
{
    if (!m_pRows->AddNew())
        return FALSE;
    // Counted up only after AddNew has succeeded, so a failed attempt uses up no number.
    SortId = ++m_nCounter;
    return TRUE;
}

BOOL CMBGMZeilenBuilder::NewRecordRow(const char* satzart)
{
    if (!NewRow())
        return FALSE;
    AbrechnungNr = m_key.GetValue();
    mBGMMeldungNr.SetEmpty();
    Satzart = std::string(satzart);
    GroupInfo = m_group;
    return TRUE;
}

// Touches no database row. Clearing the flag makes the next AddPosition that has something to
// write put the basis row first, so a basis whose positions are all skipped leaves no row behind.
void CMBGMZeilenBuilder::SetBasis(const TLohnCalcPosition& entry, const char* code)
{
    m_basisBetrag = entry.Basis;
    m_pszBasisCode = code;
    m_bBasisWritten = FALSE;
}

BOOL CMBGMZeilenBuilder::AddPosition(const TLohnCalcPosition& entry, const char* code)
{
    if (entry.Basis == 0 || entry.Satz == 0)
        return TRUE;
    if (!m_bBasisWritten) {
        m_bBasisWritten = TRUE;
        if (!NewRecordRow("VB"))
            return FALSE;
        VerrechbTyp = std::string(m_pszBasisCode ? m_pszBasisCode : "");
        VerrechbBetrag = m_basisBetrag;
        if (!m_pRows->Update())
            return FALSE;
    }
    const std::string posCode = code ? code : "";
    // The sign applies to rate and amount alike: a code beginning with "A" with Satz 300 and
    // Betrag 1500 is stored as -300 and -1500. An empty code counts as positive.
    const LONG sign = !posCode.empty() && posCode[0] == 'A' ? -1 : 1;
    if (!NewRecordRow("VP"))
        return FALSE;
    VerrechPosTyp = posCode;
    VerrechPosProz = static_cast<LONGLONG>(sign) * entry.Satz;
    VerrechPosBetrag = sign * entry.Betrag;
    if (!m_pRows->Update())
        return FALSE;
    m_bPositionWritten = TRUE;
    return TRUE;
}

BOOL BuildMBGMZeilen(CDBData* record, CMBGMZeilenBuilder& writer, const CDateTime& month, const TLohnCalcInput& input,
                     const TLohnCalcResult& result, WORD folgemonate)
{
    // TRUE here means that there is nothing to report, not that rows were written.
    if (month.m_nYear < 2019 || CTypePtr<CKey>(record, "KassaDGKontoNr").IsEmpty())
        return TRUE;
    const std::string typ = TarifTyp(CTypePtr<CKey>(record, "Dienstverh"), CTypePtr<CKey>(record, "SVGruppe"), input);
    // NewRecordRow copies the group text into the row it opens, so it must be set before the
    // person row is written.
    writer.SetGroupText(typ);
    if (!WriteDNRow(record, writer, result) || !WriteTarifblock(record, writer, typ, month, input, result, folgemonate))
        return FALSE;
    for (int b = 0; b < g_nMBGMBasen; ++b) {
        const TMBGMBasis& basis = g_MBGMBasen[b];
        if (basis.bBis2020 && month.m_nYear >= 2021)
            continue;
        const TLohnCalcPosition& basisEintrag = Eintrag(result, basis.nPosition);
        writer.SetBasis(basisEintrag, basis.pszBasis);
        for (const TMBGMPosition& pos : basis.aPositionen) {
            // Number 0 ends a list shorter than the 13 places. It has to be caught before Eintrag,
            // which would turn it into index -1.
            if (pos.nPosition == 0)
                break;
            const TLohnCalcPosition& eintrag = Eintrag(result, pos.nPosition);
            if (!writer.AddPosition(eintrag, pos.pszCode ? pos.pszCode : eintrag.Code))
                return FALSE;
        }
    }
    return TRUE;
}

BOOL SetMBGMTypAend(CDBData* rows, const std::string& type)
{
    // The handle follows the row the object stands on, so one handle serves the whole loop. After
    // a failure the rows already passed keep the new type.
    CTypePtr<CBaseText> typAend(rows, "mBGMTypAend");
    if (!rows->MoveFirst())
        return FALSE;
    while (!rows->IsEOF()) {
        if (!rows->Edit())
            return FALSE;
        typAend = type;
        if (!rows->Update() || !rows->MoveNext())
            return FALSE;
    }
    return TRUE;
}

std::string GetMBGMTypText(const std::string& type)
{
    if (type == "TA")
        return "normal";
    if (type == "TF")
        return "fallweise";
    if (type == "TK")
        return "k. 1 Monat";
    return type;
}
