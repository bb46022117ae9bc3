// The fields of the tax wage slip (L16) and of the wage-slip list: marks,
// codes, the wage-slip period, the spouse and the children of the family
// bonus, the computed amounts and the six printed blocks of labelled
// values. A table names each field's rule; the child blocks and the blocks
// of labels and values read further rows of the wage slip.
#include "reports/sv/Lohnzettel.h"
#include "reports/sv/SvFieldFamilies.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "forms/Staat.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldList.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/PersonFields.h"
#include "reports/fields/ReportFieldState.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/SVFieldFormats.h"
#include "values/FormatSafe.h"
#include "values/TypeBool.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

// The wage slips without family-bonus rows.
constexpr WORD kSlipsWithoutChildRows[] = {65308, 65309, 65417, 65419, 65421};

// What a rule sees: the request and its row, the application's options
// (null without one) and the payroll year.
struct CSlipField {
    REPORTFIELDREQUEST* pRequest;
    // The same object as pRequest->pData. A rule that moves through the rows therefore changes
    // what every accessor below reads next, and has to move back unless the move is its purpose.
    CDBData* pData;
    const CQDLohnApp* pApp;
    // Zero when there is no application, as AnswerLohnzettel and FormatFaboKindBlock fill it.
    int nYear;

    std::string Text(const char* pszColumn) const { return ReadText(pData, pszColumn); }
    LONG Long(const char* pszColumn) const { return ReadLong(pData, pszColumn); }
    LONGLONG Money(const char* pszColumn) const { return ReadMoney(pData, pszColumn); }
    CDateTime Date(const char* pszColumn) const { return ReadDate(pData, pszColumn); }
    bool Flag(const char* pszColumn) const { return ReadFlag(pData, pszColumn); }
    bool Empty(const char* pszColumn) const { return IsColumnEmpty(pData, pszColumn); }
    // Answers with text, also with an empty one. An empty reply still counts as answered, whereas
    // returning FALSE leaves the name to the data.
    BOOL Reply(const std::string& text) const { return AnswerText(pRequest, text); }
};

// Day, month and year with leading zeros: 5 March 2018 gives "05.03.2018".
std::string Day(const CDateTime& d)
{
    return FormatSafe("%02u.%02u.%04u", static_cast<unsigned>(d.m_nDay), static_cast<unsigned>(d.m_nMonth),
                      static_cast<unsigned>(d.m_nYear));
}

// The format must take exactly two unsigned values, the day first and then the month. For 5 March
// "%02u.%02u." gives "05.03." and "%02u%02u" gives "0503".
std::string DayMonth(const CDateTime& d, const char* pszFormat)
{
    return FormatSafe(pszFormat, static_cast<unsigned>(d.m_nDay), static_cast<unsigned>(d.m_nMonth));
}

// Starts from the first, which exists in every month, and only then puts in the month's length as
// the day.
CDateTime LastDayOfMonth(int nYear, int nMonth)
{
    CDateTime day(nYear, nMonth, 1);
    day.m_nDay = static_cast<decltype(day.m_nDay)>(day.GetDaysInMonth());
    return day;
}

// ---- the wage-slip period -----------------------------------------------------------------

BOOL AnswerPeriod(const CSlipField& f, BOOL bZeitraumMonat)
{
    // A string_view, so that the comparisons below compare the characters and not the pointers.
    const std::string_view name = f.pRequest->pszFieldName;
    const bool bUEL = f.Flag("IstUELImNaechstenJahr");
    // The payroll year's limits. The period's start is raised to the first one and its end lowered
    // to the second, so a slip does not reach beyond its year on these sides.
    const CDateTime yearStart(f.nYear, 1, 1);
    const CDateTime yearEnd(f.nYear, 12, 31);
    if (name == "Von" || name == "VonForm" || name == "VonExp") {
        // With this mark set the slip shows no start. The end fields treat the mark differently
        // according to the year and the field's name.
        if (bUEL)
            return f.Reply("");
        // An entry before the payroll year, or none at all, counts from 1 January: for 2018, an
        // entry on 15.11.2016 gives "01.01.2018" for Von, "01.01." for VonForm and "0101" for
        // VonExp.
        CDateTime start = f.Date("Eintritt");
        if (start.IsEmpty() || start < yearStart)
            start = yearStart;
        return f.Reply(name == "Von" ? Day(start) : DayMonth(start, name == "VonForm" ? "%02u.%02u." : "%02u%02u"));
    }
    if (name == "Bis" || name == "BisForm" || name == "BisExp" || name == "BisStd") {
        // No exit, or one after the payroll year, ends the slip on 31 December. Only an exit that
        // is kept can be widened to the end of its month, and only for a year before 2006:
        // 10.03.2005 then becomes 31.03.2005.
        CDateTime end = f.Date("Austritt");
        if (end.IsEmpty() || yearEnd < end)
            end = yearEnd;
        else if (bZeitraumMonat && end.m_nYear < 2006)
            end = LastDayOfMonth(end.m_nYear, end.m_nMonth);
        // From 2019 the mark bUEL and the stored period play no part in the end. BisExp gives day
        // and month, the other three names the full date. Without an application the older rules
        // below apply.
        if (f.pApp && f.pApp->IsPeriodFrom2019())
            return f.Reply(name == "BisExp" ? DayMonth(end, "%02u%02u") : Day(end));
        if (name == "BisForm")
            return f.Reply(DayMonth(end, "%02u.%02u."));
        // The export column gets four zeros instead of an empty text when the mark is set, unlike
        // VonExp, which is then empty.
        if (name == "BisExp")
            return f.Reply(bUEL ? "0000" : DayMonth(end, "%02u%02u"));
        // From here only Bis and BisStd are left. Just Bis can switch to the stored start, namely
        // when the exit lies in an earlier year than the stored end.
        CDateTime shown = end;
        if (name == "Bis" && !f.Empty("Austritt") && end.m_nYear < f.Date("Bis").m_nYear)
            shown = f.Date("Von");
        if (bUEL)
            return f.Reply("");
        // An exit in a year before the payroll year overrides the choice above. The month comes
        // from a value of 100 x month plus 1 or 2, so 302 / 100 is 3 and the slip of 2018 ends on
        // 31.03.2018. The clamp keeps the month valid for LastDayOfMonth: 0 becomes January.
        if (end.m_nYear < yearEnd.m_nYear)
            shown = LastDayOfMonth(f.nYear, std::clamp(static_cast<int>(f.Long("MaxBVMaxMonat") / 100), 1, 12));
        return f.Reply(Day(shown));
    }
    // The last digit of the year alone, 8 for 2018.
    if (name == "JahrForm")
        return f.Reply(std::to_string(f.nYear % 10));
    // Names added to kPeriodFields need a branch above, otherwise they end here and are left to
    // the data.
    return FALSE;
}

// ---- the blocks of labelled values ------------------------------------------------------------

using CFieldList = std::vector<FieldListEntry>;

// Each entry pairs a label with the source of its value. AnswerBlock makes the label field and the
// value field from the same list, so both keep the same order. Change an entry as a pair.
const CFieldList kBlock68 = {
    {"Darin enthaltene Bezüge gem. § 68 Abs. 1", "SummeFB68_1"},
    {"Darin enthaltene Bezüge gem. § 68 Abs. 2", "SummeFB68_2"},
};
const CFieldList kBlockSachbezug = {
    {"Darin enthaltene Sachbezüge Kfz", "SummeBMGLLSt15_2_2_All"},
    {"Darin enthaltene Sachbezüge Wohnraum", "SummeBMGLLSt15_2_1"},
    {"Darin enthaltene sonstige Sachbezüge", "SummeBMGLLSt15"},
};
// The entries mix plain columns with sources that carry a prefix before the colon. "C:" marks a
// constant, so the first line's value is N whatever the row holds.
const CFieldList kBlockTop = {
    {"erhöhter VAB wurde berücksichtigt", "C:N"},
    {"Familienbonus Plus wurde berücksichtigt", "GT0:FamBonKindAnzahl"},
    {"Telearbeitstage", "K:SummeTageLSt26_9"},
    {"Anzahl der Kinder für Familienbonus Plus", "K:FamBonKindAnzahl"},
    {"Anzahl der Kinder mit Zuschuss zur Kinderbetreuung", "K:ZuschussKBAnzahl"},
};
const CFieldList kBlock2 = {
    {"Pendlereuro (§ 33 Abs. 5 Z 4)", "SummePendlerEuro"},
    {"Nicht steuerbare Bezüge (§ 26 Z 4) und steuerfreie Bezüge (§ 3 Abs. 1 Z 16b)", "SummeBMGLLSt26_4"},
    {"Übernommene Kosten für Massenverkehrsmittel und Werkverkehr, Anzahl d. Kalendermonate",
     "L:AnzahlMonateWerkverkehr"},
    {"Kostenübernahme gemäß § 26 Z 5 lit.b", "SummeBMGLLSt26_5b"},
    {"Telearbeitspauschale (§ 26 Z 9 lit.a)", "SummeBMGLLSt26_9"},
    {"Höhe des Familienbonus Plus, der tatsächlich steuermindernd gewirkt hat", "SummeFamilienbonusPlus"},
    {"Nach dem Tarif versteuerte sonstige Bezüge (§ 67 Abs. 2, 5 zweiter TS, 6, 10)", "SummeBMGLSZTarifLfd"},
    {"Berücksichtigter Freibetrag gemäß § 63 oder § 103 Abs. 1a", "SummeFreibetragAliquot"},
    {"Bei der Aufrollung berücksichtigte ÖGB-Beiträge", ""},
    {"Arbeitgeberbeiträge an ausländische Pensionskassen (§ 26 Z 7)", "SummeBMGLLSt26_7"},
    {"Eingezahlter Übertragungsbetrag an BV", "SummeMVUebertragungsbetrag"},
};

// The block "L16Text": the bonus's law by the payroll year.
CFieldList Block1(int nYear)
{
    // Only the label changes with the year: 2023 and earlier name Z 408, 2024 names Z 447 and
    // later years Z 478. The amount comes from the same column in every case.
    const char* pszPraemie = nYear <= 2023   ? "Teuerungsprämie gemäß § 124b Z 408"
                             : nYear == 2024 ? "Mitarbeiterprämie gemäß § 124b Z 447"
                                             : "Mitarbeiterprämie gemäß § 124b Z 478";
    // Built on each call because one label depends on the year, while the other lists are fixed.
    // Entries with an empty source keep their label on the form.
    return {
        {"Auslandstätigkeit gemäß § 3 Abs. 1 Z 10", ""},
        {"Mitarbeiterrabatte gemäß § 3 Abs. 1 Z 21", "SummeMARabatt3_1_21"},
        {"Entwicklungshelfer*innen gemäß § 3 Abs. 1 Z 11 lit. b", ""},
        {"Mitarbeitergewinnbeteiligung gemäß § 3 Abs. 1 Z 35", "SummeBMGLLSt3_1_35"},
        {"Zuschuss zur Kinderbetreuung gemäß § 3 Abs. 1 Z 13 lit. b", "SummeBMGLLSt3_1_13b"},
        {"Einbehaltene freiwillige Beiträge gemäß § 16 Abs. 1 Z 3 lit. b", "SummeFreiw16"},
        {"Beiträge zur Zukunftssicherung gemäß § 3 Abs. 1 Z 15 lit. a", "SummeBMGLLStFreiZukunftssicherung"},
        {"Pendlerpauschale gemäß § 16 Abs. 1 Z 6", "SummePendlerpauschaleAliquot"},
        {"Mitarbeiterkapitalbeteiligung gemäß § 3 Abs. 1 Z 15 lit. b", "SummeBMGLLSt3_1_15b"},
        {"Werbungskostenpauschbetrag gemäß § 17 Abs. 6 für Expatriates", ""},
        {"Mitarbeiterbeteiligungsstiftung gemäß § 3 Abs. 1 Z 15 lit. c und d", "SummeBMGLLSt3_1_15c"},
        {"Steuerfreie bzw. mit festen Sätzen versteuerte Bezüge gemäß § 67 Abs. 3 bis 8\r\n (ausgen. § 67 Abs. 5 "
         "zweiter TS) und § 67a Abs. 4 Z 2 vor Abzug der SV-Beiträge",
         "SummeBruttoLSt67_3_8"},
        {"Pauschale Reiseaufwandsentschädigung gemäß § 3 Abs. 1 Z 16c", ""},
        {"Zuschüsse zu Carsharing gemäß § 3 Abs. 1 Z 16d", "SummeBMGLLSt3_1_16d"},
        {pszPraemie, "SummeBMGLLSt124bZ408"},
        {"Gutscheine gemäß § 3 Abs. 1 Z 17 lit. b", "SummeBMGLLSt3_1_17b"},
        {"Sonstige steuerfreie Bezüge", "SummeBMGLLStFreiSonst"},
    };
}

// The company-car rates in use, in the order of the form.
// clang-format off
const std::pair<const char*, const char*> kCarRates[] = {
    {"SummeBMGLLSt15_2_2_00",   "0% "},
    {"SummeBMGLLSt15_2_2_15",   "1,5% "},
    {"SummeBMGLLSt15_2_2_20",   "2% "},
    {"SummeBMGLLSt15_2_2_Schn", "Durchschnittswert "},
};
// clang-format on

// The block "L16KFZTexte": its first value a constant made of the rates.
CFieldList BlockKFZ(const CSlipField& f, std::string& rates)
{
    // Rates with an amount above zero are strung together in table order. Amounts in the 1,5% and
    // 2% columns give "C:1,5% 2% "; with no amount just the prefix remains, an empty constant.
    rates = "C:";
    for (const auto& [column, text] : kCarRates)
        if (f.Money(column) > 0)
            rates += text;
    // The first entry is made from the caller's string, which must outlive the list and stay
    // unchanged while the list is used. AnswerBlock declares it before the list for that reason.
    return {
        {"Sachbezug KFZ", rates.c_str()},
        {"Überl. eines arbeitgebereigenen Kfz für Fahrten Wohnung – Arbeitsstätte, Anz. Kalendermonate (§ 16 Abs. "
         "1 Z 6 lit.b)",
         "L:AnzahlMonateFirmenKFZ"},
        {"Anschaffungskosten Kfz zum 31.12.", "C:"},
        {"Kostenersatz Aufladen E-Kfz", "SummeBMGLLSt4_1_2"},
        {"Anschaffung einer Ladeeinrichtung", "SummeBMGLLSt4_1_3"},
    };
}

// The label field and the value field of each block.
struct CBlockNames {
    // The row's position in kBlocks selects the list in AnswerBlock, so the order of that table
    // and the choice there must be changed together.
    const char* pszText;
    const char* pszValues;
};
// clang-format off
constexpr CBlockNames kBlocks[] = {
    {"L16_68Text",       "L16_68Werte"},
    {"L16SachbezugText", "L16SachbezugWerte"},
    {"L16KFZTexte",      "L16KFZWerte"},
    {"L16TopText",       "L16TopWerte"},
    {"L16Text2",         "L16Werte2"},
    {"L16Text",          "L16Werte"},
};
// clang-format on

BOOL AnswerBlock(const CSlipField& f)
{
    const char* pszName = f.pRequest->pszFieldName;
    // The name is looked for among the label fields first, and only then among the value fields.
    // Which search succeeds decides below whether labels or values are written.
    const CBlockNames* pBlock = FindFieldName(kBlocks, pszName, &CBlockNames::pszText);
    const bool bText = pBlock != nullptr;
    if (!pBlock)
        pBlock = FindFieldName(kBlocks, pszName, &CBlockNames::pszValues);
    if (!pBlock)
        return FALSE;
    const size_t i = static_cast<size_t>(pBlock - kBlocks);
    std::string rates;
    // Positions 0 to 4 are tested one by one and anything else takes Block1, so a row appended to
    // kBlocks without a test here would get the list of "L16Text". The two lists built on demand
    // are made only when chosen.
    const CFieldList list = i == 0   ? kBlock68
                            : i == 1 ? kBlockSachbezug
                            : i == 2 ? BlockKFZ(f, rates)
                            : i == 3 ? kBlockTop
                            : i == 4 ? kBlock2
                                     : Block1(f.nYear);
    std::string out;
    // Labels need no row, only the list; the values are read from the request's current row.
    if (bText)
        FormatFieldListLabels(list, out);
    else
        FormatFieldListText(f.pRequest->pData, list, out);
    return f.Reply(out);
}

// ---- the children of the family bonus -------------------------------------------------------------

// Moves to the last row of the current wage slip, so that the run's next
// row is the next wage slip's first.
BOOL MoveToLastChildRow(CDBData* pData)
{
    const LONG nSlip = ReadKey(pData, "ListeNr");
    while (TRUE) {
        LONG nNext = EMPTY_LONG;
        BOOL bRow = FALSE;
        // Looks at the next row's key before moving, so the data stop on this slip's last row and
        // never enter the next slip. The field FaboMovenextL16 uses this for its effect and
        // answers with an empty text.
        if (!pData->PeekNextKey("ListeNr", nNext, bRow))
            return FALSE;
        // The end of the data also ends the slip, as success: the current row is then the last
        // one.
        if (!bRow || nNext != nSlip)
            return TRUE;
        if (!pData->MoveNext())
            return FALSE;
    }
}

// The block of the current row: empty without a bonus month.
std::string ChildBlockOfRow(const CSlipField& f)
{
    // Either start month is enough, for the whole bonus or the half. The end months alone do not
    // produce a block.
    return !f.Empty("FamBonGanzAb") || !f.Empty("FamBonHalbAb") ? FormatFaboKindBlock(f.pRequest) : std::string();
}

// The blocks of the rows of the current wage slip from the current row on
// (at most 15), read by moving through them; the data return to the row
// they started from. FALSE when a move fails (the data stay where it left
// them).
BOOL ReadChildBlocks(const CSlipField& f, std::vector<std::string>& blocks)
{
    CDBData* pData = f.pData;
    const LONG nSlip = ReadKey(pData, "ListeNr");
    int nMoved = 0;
    blocks.clear();
    // Each pass stores the current row and then moves on. With 3 rows that makes 3 blocks and 2
    // moves. With 20 rows it makes 15 blocks and 15 moves, so the data stand on row 16 before they
    // go back.
    while (blocks.size() < 15) {
        // A row without a bonus month still takes its place as an empty text, so block n belongs
        // to the n-th row and not to the n-th child with a bonus.
        blocks.push_back(ChildBlockOfRow(f));
        LONG nNext = EMPTY_LONG;
        BOOL bRow = FALSE;
        if (!pData->PeekNextKey("ListeNr", nNext, bRow))
            return FALSE;
        if (!bRow || nNext != nSlip)
            break;
        if (!pData->MoveNext())
            return FALSE;
        // Counted only after a successful move, so the loop below takes back exactly as many steps
        // as were made.
        ++nMoved;
    }
    for (; nMoved > 0; --nMoved)
        if (!pData->MovePrev())
            return FALSE;
    return TRUE;
}

// The block of the n-th row of the wage slip, empty when that row belongs to
// another slip or has no bonus month. An export asks for all fifteen blocks
// on the slip's first row: the run keeps the blocks of that row once read.
BOOL AnswerChildBlock(const CSlipField& f, int n)
{
    // The run's counters hold the blocks between requests. Without them the rows are read anew
    // into the local list for every single block.
    CReportRunContext* pContext = GetRunContext(f.pRequest);
    CReportRunCounts* pCounts = pContext ? pContext->pCounts.get() : nullptr;
    std::vector<std::string> blocks;
    std::vector<std::string>* pBlocks = &blocks;
    if (pCounts) {
        const LONG nSlip = ReadKey(f.pData, "ListeNr");
        const LONG nRow = ReadKey(f.pData, "FamBonKindNummer");
        pBlocks = &pCounts->childBlocks;
        // Both keys must match. The slip alone would not do, because the blocks start at the
        // current row and differ once the data stand on another row of the same slip.
        if (pCounts->nChildBlocksSlip != nSlip || pCounts->nChildBlocksRow != nRow) {
            // Cleared before reading, since ReadChildBlocks empties and refills the stored list.
            // If it fails half-way, the old keys must not vouch for a partial list; they are set
            // again only after success.
            pCounts->nChildBlocksSlip = EMPTY_LONG;
            if (!ReadChildBlocks(f, *pBlocks))
                return FALSE;
            pCounts->nChildBlocksSlip = nSlip;
            pCounts->nChildBlocksRow = nRow;
        }
    } else if (!ReadChildBlocks(f, blocks)) {
        return FALSE;
    }
    // n counts from 1, which AnswerLohnzettel checks before the call. A slip with 3 rows answers
    // blocks 1 to 3 from the list and 4 to 15 with an empty text.
    return f.Reply(static_cast<size_t>(n) <= pBlocks->size() ? (*pBlocks)[static_cast<size_t>(n) - 1] : std::string());
}

// ---- the table of the fields ------------------------------------------------------------------------

using Rule = BOOL (*)(const CSlipField&);

// The computed amounts: the first column, plus or minus the others.
struct CSlipAmount {
    // The name of the field, followed by the columns it is calculated from. Its row number in the
    // table is what FindFieldKind returns in n.
    const char* pszName;
    const char* pszFirst;
    std::initializer_list<const char*> plus;
    std::initializer_list<const char*> minus;
};

// clang-format off
const CSlipAmount kSlipAmounts[] = {
    {"SV",            "SummeSVGesamt",  {}, {"SummeSV_BruttoLStSZUnterJ6", "SummeSV_BruttoLSt67_3_8"}},
    {"Abzuege",       "SummePendlerpauschaleAliquot", {"SummeAushilfskraefte", "SummeFreiw16", "SummeBMGLLSt3_1_13b", "SummeBruttoLSt67_3_8", "SummeBMGLLSt124bZ408", "SummeBMGLLSt3_1_35", "SummeBMGLLStFreiSonst"}, {}},
    {"Bezuege",       "SummeBrutto",    {"SummeSV_BruttoLSt67_3_8", "SummeSV_BruttoLStSZUnterJ6"}, {"SummeFB68", "SummeBruttoLStSZUnterJ6", "SummeLandarbeiterFreibetragAliqt", "SummePendlerpauschaleAliquot", "SummeAushilfskraefte", "SummeFreiw16", "SummeBMGLLSt3_1_13b", "SummeBruttoLSt67_3_8", "SummeBMGLLSt124bZ408", "SummeBMGLLSt3_1_35", "SummeBMGLLStFreiSonst", "SummeSVGesamt"}},
    {"LSt",           "SummeLStGesamt", {}, {"SummeLStFest"}},
    {"SummeBMGLMVFA", "SummeBMGLMV",    {"SummeMVUebertragungsbetrag"}, {}},
};
// clang-format on

BOOL AnswerAmount(const CSlipField& f, const CSlipAmount& amount)
{
    // Summed in whole LONGLONG units, without rounding. For LSt, 5000 in SummeLStGesamt and 600 in
    // SummeLStFest give 4400. The result is not held at zero, so it can be negative.
    LONGLONG sum = f.Money(amount.pszFirst);
    for (const char* column : amount.plus)
        sum += f.Money(column);
    for (const char* column : amount.minus)
        sum -= f.Money(column);
    return AnswerMoney(f.pRequest, sum);
}

// A mark instead of the amount: "J" above zero, and an empty text for zero or a negative sum.
BOOL CarMark(const CSlipField& f, const char* pszColumn)
{
    return f.Reply(f.Money(pszColumn) > 0 ? "J" : "");
}

// Answers Vollzeit and Teilzeit as a pair. LStTyp 3 gives N for both; otherwise part-time gives N
// and J, and all others J and N. The fields VollzeitExp and TeilzeitExp look at the part-time flag
// alone.
BOOL PauschalOrTeilzeit(const CSlipField& f, bool bVollzeit)
{
    const bool bPauschal = f.Long("LStTyp") == 3;
    const bool bTeilzeit = f.Flag("Teilzeit");
    if (bVollzeit)
        return f.Reply(bPauschal || bTeilzeit ? "N" : "J");
    return f.Reply(!bPauschal && bTeilzeit ? "J" : "N");
}

// A spouse field: only with the sole-earner deduction, and only for a
// spouse of whom a number or a birth date is known; without either there is
// no spouse to report, and "0000" would claim one without a number.
BOOL Spouse(const CSlipField& f, std::string (*value)(const CSlipField&))
{
    const bool bKnown = !f.Empty("GatteSVNr") || !f.Empty("GatteGeburtsdatum");
    // The formatter runs only when both conditions hold. In all other cases the field is answered
    // with an empty text and not left to the data.
    return f.Reply(f.Long("Absetzbetrag") == 1 && bKnown ? value(f) : std::string());
}

// Reads the running counts of the report run: the groups or the rows. Without run counters the
// answer is 0.
BOOL RunCount(const CSlipField& f, bool bGroups)
{
    const CReportRunContext* pContext = GetRunContext(f.pRequest);
    const CReportRunCounts* pCounts = pContext ? pContext->pCounts.get() : nullptr;
    return AnswerNumber(f.pRequest, pCounts ? (bGroups ? pCounts->nGroups : pCounts->nRows) : 0);
}

BOOL Praemie(const CSlipField& f, bool b447)
{
    // One column serves both fields, and the year decides which of them carries it. For 2023 the
    // field ending in 408 gets the amount and the one ending in 447 gets 0; from 2024 it is the
    // other way round, so the amount is never given twice.
    const bool bCarries = b447 == (f.nYear >= 2024);
    return AnswerMoney(f.pRequest, bCarries ? f.Money("SummeBMGLLSt124bZ408") : 0);
}

// The rules are lambdas without captures, so they convert to the plain function pointer and find
// all they need in the CSlipField passed to them.
struct CSlipRule {
    const char* pszName;
    Rule rule;
};

// clang-format off
const CSlipRule kFieldRules[] = {
    {"VAB",                         [](const CSlipField& f) { return Answer(f.pRequest, new CBool(FALSE)); }},
    {"PAB",                         [](const CSlipField& f) { return Answer(f.pRequest, new CBool(FALSE)); }},
    {"ExpSummeSBKFZ00",             [](const CSlipField& f) { return CarMark(f, "SummeBMGLLSt15_2_2_00"); }},
    {"ExpSummeSBKFZ15",             [](const CSlipField& f) { return CarMark(f, "SummeBMGLLSt15_2_2_15"); }},
    {"ExpSummeSBKFZ20",             [](const CSlipField& f) { return CarMark(f, "SummeBMGLLSt15_2_2_20"); }},
    {"ExpSummeSBKFZSchn",           [](const CSlipField& f) { return CarMark(f, "SummeBMGLLSt15_2_2_Schn"); }},
    {"FaboMovenextL16",             [](const CSlipField& f) { return MoveToLastChildRow(f.pData) && f.Reply("") ? TRUE : FALSE; }},
    {"ArtLohnzettel",               [](const CSlipField& f) { return f.Reply("01"); }},
    {"Stellung",                    [](const CSlipField& f) {
        // The order of the tests sets the priority: LStTyp 3 gives "8" even for an apprentice, and
        // an apprentice flagged Angestellter too gets "1". Whoever meets none of the tests gets
        // "2".
        return f.Reply(f.Long("LStTyp") == 3 ? "8" : f.Flag("Lehrling") ? "1" : f.Flag("Angestellter") ? "3" : "2"); }},
    {"FamBonSVNrAndGebDat",         [](const CSlipField& f) {
        // Without a number the whole field stays empty, even if a birth date is present.
        if (f.Empty("FamBonSVNr"))
            return f.Reply("");
        return f.Reply(FormatSVNrOhnePlatzhalter(f.pData, "FamBonSVNr") + " " +
                       FormatDatumPunkt(f.pData, "FamBonSVNr", "FamBonGeburtsdatum")); }},
    {"FamBonBeruecksichtigt",       [](const CSlipField& f) { return f.Reply(f.Long("FamBonKindAnzahl") >= 1 ? "J" : ""); }},
    {"FamBonWohnsitzstaatText",     [](const CSlipField& f) {
        return f.Reply(CStaat().FindText(ReadKey(f.pData, "FamBonWohnsitzstaat"))); }},
    {"SVNrExp",                     [](const CSlipField& f) { return f.Reply(GetSVNrSerial(f.pRequest, "SVNr")); }},
    {"StrasseExp",                  [](const CSlipField& f) {
        return f.Reply(FormatStrasseExp(f.pData)); }},
    {"SVNrRep",                     [](const CSlipField& f) { return f.Reply(FormatSVNrKurz(f.pData, "SVNr", "Geburtsdatum")); }},
    {"Vollzeit",                    [](const CSlipField& f) { return PauschalOrTeilzeit(f, true); }},
    {"Teilzeit",                    [](const CSlipField& f) { return PauschalOrTeilzeit(f, false); }},
    {"AVAB",                        [](const CSlipField& f) { return f.Reply(f.Long("Absetzbetrag") == 1 ? "J" : "N"); }},
    {"AEAB",                        [](const CSlipField& f) { return f.Reply(f.Long("Absetzbetrag") == 2 ? "J" : "N"); }},
    {"GatteSVNrExp",                [](const CSlipField& f) {
        return Spouse(f, [](const CSlipField& s) { return GetSVNrSerial(s.pRequest, "GatteSVNr"); }); }},
    {"GatteSVNrRep",                [](const CSlipField& f) {
        return Spouse(f, [](const CSlipField& s) { return FormatSVNrKurz(s.pData, "GatteSVNr", "GatteGeburtsdatum"); }); }},
    {"GatteGeburtsdatumExp6",       [](const CSlipField& f) {
        return Spouse(f, [](const CSlipField& s) { return FormatGeburtsdatumExp6(s.pData, "GatteSVNr", "GatteGeburtsdatum"); }); }},
    {"GatteGeburtsdatumRealExp8",   [](const CSlipField& f) {
        return Spouse(f, [](const CSlipField& s) { return FormatGeburtsdatumExp8(s.pData, "GatteSVNr", "GatteGeburtsdatum", TRUE); }); }},
    {"GatteGeburtsdatumRep",        [](const CSlipField& f) {
        return Spouse(f, [](const CSlipField& s) {
            // Checked separately, because Spouse also lets through a spouse of whom only the
            // number is known.
            return s.Empty("GatteGeburtsdatum") ? std::string() : Day(s.Date("GatteGeburtsdatum")); }); }},
    {"Anzahl",                      [](const CSlipField& f) { return RunCount(f, false); }},
    {"AnzahlSeparated",             [](const CSlipField& f) { return RunCount(f, true); }},
    {"ExpSummeBMGLLSt124bZ408_408", [](const CSlipField& f) { return Praemie(f, false); }},
    {"ExpSummeBMGLLSt124bZ408_447", [](const CSlipField& f) { return Praemie(f, true); }},
    {"GeburtsdatumExp6",            [](const CSlipField& f) { return f.Reply(FormatGeburtsdatumExp6(f.pData, "SVNr", "Geburtsdatum")); }},
    {"GeburtsdatumRealExp8",        [](const CSlipField& f) { return f.Reply(FormatGeburtsdatumExp8(f.pData, "SVNr", "Geburtsdatum", TRUE)); }},
    {"VollzeitExp",                 [](const CSlipField& f) { return f.Reply(f.Flag("Teilzeit") ? "" : "J"); }},
    {"TeilzeitExp",                 [](const CSlipField& f) { return f.Reply(f.Flag("Teilzeit") ? "J" : ""); }},
    {"AVABExp",                     [](const CSlipField& f) { return f.Reply(f.Long("Absetzbetrag") == 1 ? "J" : ""); }},
    {"AEABExp",                     [](const CSlipField& f) { return f.Reply(f.Long("Absetzbetrag") == 2 ? "J" : ""); }},
};
// clang-format on

// The fields that the wage slips without family-bonus rows leave empty.
BOOL AnswerWithoutChildren(const CSlipField& f)
{
    const std::string_view name = f.pRequest->pszFieldName;
    // Asked before the normal rules, so on these slips FaboMovenextL16 does not move the data and
    // the child blocks read no further rows.
    if (name == "FamBonBeruecksichtigt" || name == "FamBonKindAnzahl" || name == "FaboMovenextL16" ||
        name.starts_with("FaboKindBlock"))
        return f.Reply("");
    // An amount field, so it answers the number 0 where the marks and blocks answer an empty text.
    if (name == "SummeFamilienbonusPlus")
        return AnswerNumber(f.pRequest, 0);
    return FALSE;
}

// What answers a field the provider knows: its rule, one of the blocks, a
// child block, the period, the sex, one of the computed amounts, or none
// but for the wage slips without family-bonus rows (kNone: a field the
// provider does not know).
enum class EFieldKind { kNone, kRule, kBlock, kChildBlock, kPeriod, kGeschlecht, kAmount, kWithoutChildrenOnly };
// The result of the name search, small enough to be stored as two integers in the lookup. For
// kinds that need no number n is 0.
struct CFieldKind {
    EFieldKind kind;
    int n;  // the rule's row, the child block's or the amount's number
};

// The names of a kind whose rows carry nothing else, and the child blocks
// with their numbers.
struct CSlipName {
    // The member is called pszName like the one in the other tables, which are searched without
    // naming a member. Only kBlocks, with two names a row, has to say which one is meant.
    const char* pszName;
};
struct CSlipChildBlock {
    const char* pszName;
    int n;
};

// clang-format off
const CSlipName kPeriodFields[] = {{"Von"}, {"VonForm"}, {"VonExp"}, {"Bis"}, {"BisForm"}, {"BisExp"}, {"BisStd"}, {"JahrForm"}};
const CSlipName kGeschlechtFields[] = {{"GeschlechtText"}, {"GeschlechtExp"}, {"Weiblich"}, {"Maennlich"},
                                       {"Divers"}, {"WeiblichExp"}, {"MaennlichExp"}, {"DiversExp"}};
// Names that matter only to the slips without child rows. On the other slips AnswerLohnzettel
// returns FALSE for them and the row's own column is used.
const CSlipName kWithoutChildrenFields[] = {{"FamBonKindAnzahl"}, {"SummeFamilienbonusPlus"}};
// The numbers are the row positions passed to AnswerChildBlock, from 1 to the 15 that
// ReadChildBlocks reads at most.
const CSlipChildBlock kChildBlockFields[] = {
    {"FaboKindBlock1", 1},   {"FaboKindBlock2", 2},   {"FaboKindBlock3", 3},   {"FaboKindBlock4", 4},
    {"FaboKindBlock5", 5},   {"FaboKindBlock6", 6},   {"FaboKindBlock7", 7},   {"FaboKindBlock8", 8},
    {"FaboKindBlock9", 9},   {"FaboKindBlock10", 10}, {"FaboKindBlock11", 11}, {"FaboKindBlock12", 12},
    {"FaboKindBlock13", 13}, {"FaboKindBlock14", 14}, {"FaboKindBlock15", 15},
};
// clang-format on

// What answers the field of this name; kind kNone for a field of the row's
// own, which is left to the data at once.
CFieldKind FindFieldKind(const char* pszName)
{
    // Returns the position in the table, which AnswerLohnzettel uses as an index without checking
    // it again. It therefore has to index the same table there.
    if (const CSlipRule* pRule = FindFieldName(kFieldRules, pszName))
        return {EFieldKind::kRule, static_cast<int>(pRule - kFieldRules)};
    if (const CSlipChildBlock* pChild = FindFieldName(kChildBlockFields, pszName))
        return {EFieldKind::kChildBlock, pChild->n};
    if (FindFieldName(kBlocks, pszName, &CBlockNames::pszText) ||
        FindFieldName(kBlocks, pszName, &CBlockNames::pszValues))
        return {EFieldKind::kBlock, 0};
    if (FindFieldName(kPeriodFields, pszName))
        return {EFieldKind::kPeriod, 0};
    if (FindFieldName(kGeschlechtFields, pszName))
        return {EFieldKind::kGeschlecht, 0};
    if (const CSlipAmount* pAmount = FindFieldName(kSlipAmounts, pszName))
        return {EFieldKind::kAmount, static_cast<int>(pAmount - kSlipAmounts)};
    if (FindFieldName(kWithoutChildrenFields, pszName))
        return {EFieldKind::kWithoutChildrenOnly, 0};
    // Catches names with the prefix but without a table row, such as FaboKindBlock16. Slips
    // without child rows answer them with an empty text; elsewhere the number 0 fails the range
    // check and the name is left to the data.
    if (std::string_view(pszName).starts_with("FaboKindBlock"))
        return {EFieldKind::kChildBlock, 0};
    return {EFieldKind::kNone, 0};
}

// FindFieldKind of the request's name, searched once for the name.
CFieldKind FindFieldKindOnce(const CFieldContext& ctx, const REPORTFIELDREQUEST* pRequest)
{
    // Held by reference, so the result written below is still there at the next request for the
    // name.
    CFieldNameLookup& lookup = ctx.NameLookup(pRequest);
    if (lookup.nSlipKind == kNameNotLookedUp) {
        const CFieldKind kind = FindFieldKind(pRequest->pszFieldName);
        // kNone is stored too, so a name that this provider does not know is also searched for
        // only once.
        lookup.nSlipKind = static_cast<int>(kind.kind);
        lookup.nSlip = kind.n;
    }
    return {static_cast<EFieldKind>(lookup.nSlipKind), lookup.nSlip};
}

}  // namespace

std::string FormatFaboKindBlock(REPORTFIELDREQUEST* pRequest)
{
    // Only the row is read here, so neither the application nor the year is needed.
    const CSlipField f{pRequest, pRequest->pData, nullptr, 0};
    // A blank stands for "no", so that the mark keeps its one position in the fixed-width block.
    const auto Mark = [&f](const char* pszColumn) { return std::string(f.Flag(pszColumn) ? "J" : " "); };
    // Always two characters: month 3 gives "03", an empty column two blanks.
    const auto Month = [&f](const char* pszColumn) {
        return f.Empty(pszColumn) ? std::string("  ") : FormatSafe("%02ld", static_cast<long>(f.Long(pszColumn)));
    };
    // The order and the widths are the layout: 30 + 30 + 3 + 1 + 18 + three marks + four months of
    // 2 make 93 characters. A part of another width would shift everything after it.
    std::string block = PadToWidth(f.Text("FamBonNachname"), 30) + PadToWidth(f.Text("FamBonVorname"), 30) +
                        PadToWidth(CStaat().FindCode(ReadKey(f.pData, "FamBonWohnsitzstaat")), 3) +
                        Mark("FamBonWohnsitzstaatWechsel") +
                        PadToWidth(FormatSVNrGeburtsdatum18(f.pData, "FamBonSVNr", "FamBonGeburtsdatum"), 18) +
                        Mark("FamBeih") + Mark("FamBeihPartner") + Mark("FamUnterhaltszahler") + Month("FamBonGanzAb") +
                        Month("FamBonGanzBis") + Month("FamBonHalbAb") + Month("FamBonHalbBis");
    // Fills the 93 characters with 30 more to reach the block's full length.
    return PadToWidth(block, 123);
}

BOOL AnswerLohnzettel(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    const CFieldKind kind = FindFieldKindOnce(ctx, pRequest);
    // Leaves before the slip field is built, as most of a row's own columns need nothing from this
    // provider.
    if (kind.kind == EFieldKind::kNone)
        return FALSE;
    const CSlipField f{pRequest, pRequest->pData, ctx.pApp, ctx.pApp ? ctx.pApp->GetPeriod().m_nYear : 0};
    const WORD nRun = ctx.RunId();
    // Must come before the switch: some names handled there, such as FamBonBeruecksichtigt, also
    // have a normal rule that these slips must not use.
    if (std::find(std::begin(kSlipsWithoutChildRows), std::end(kSlipsWithoutChildRows), nRun) !=
            std::end(kSlipsWithoutChildRows) &&
        AnswerWithoutChildren(f))
        return TRUE;
    switch (kind.kind) {
    case EFieldKind::kBlock:
        return AnswerBlock(f);
    case EFieldKind::kChildBlock:
        // The range check comes first and keeps the number 0 of an unlisted block name away from
        // AnswerChildBlock, which subtracts 1 to get its index.
        return kind.n >= 1 && kind.n <= 15 && AnswerChildBlock(f, kind.n);
    case EFieldKind::kRule:
        return kFieldRules[kind.n].rule(f);
    case EFieldKind::kPeriod:
        // The flag for whole months is read here and passed on; it matters only for the end of the
        // period.
        return AnswerPeriod(f, f.Flag("ZeitraumMonat"));
    case EFieldKind::kGeschlecht:
        return AnswerGeschlecht(pRequest);
    case EFieldKind::kAmount:
        return AnswerAmount(f, kSlipAmounts[kind.n]);
    case EFieldKind::kWithoutChildrenOnly:
    case EFieldKind::kNone:
        break;
    }
    // Reached by the names that only the slips without child rows answer, when another slip asks
    // for them.
    return FALSE;
}

void RegisterLohnzettelFields(CReportRegistry& registry)
{
    // Runs 65308 and 65419 also appear in kSlipsWithoutChildRows but not here. They are registered
    // with AnswerLohnzettelBGN, which asks AnswerLohnzettel first, so changes to the rules above
    // reach the combined slips as well.
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65309, 65417, 65421, 65493}, AnswerLohnzettel, nullptr, "AnswerLohnzettel"}};
    registry.AddFieldProviders(kFields);
}
