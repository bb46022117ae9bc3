// The groups and sums behind the monthly contribution statement of an
// employer who assesses its own contributions.
//
// The statement form and its data record hold at most 12 group rows per
// list, so the groups of one contribution account are packed into numbered
// lists: an account that fits keeps one list (1, 101, 201, ... in account
// order); the groups of an account that does not are packed driven by its SV
// groups, so that the additional groups of a payroll record stay in the list
// of its SV group. BeitragsnachweisGruppenTmp then carries, per payroll
// record, its list number and per group whether current and special part are
// reported in one row (they are not when the two have opposite signs). The
// month's records are read once, through the indexes of their month columns,
// sorted and packed in memory over indexes of their keys and written in
// blocks of one insert each; the list counts, and the group rows and list
// sums that the insurers' SEPA transfers read, are summed from the same rows.
//
// The sums add what the employer owes beyond the payroll's own
// contributions: Malus of leavers, employee-provision contributions and the
// surcharge on those of marginal leavers, and the cent balancing between
// base x group rate and the contributions summed from the records.
//
// The work tables are emptied by their ids from the program's own registry.
#include "reports/fields/Beitragsgruppen.h"

#include "calc/BerDaten.h"
#include "calc/LohnCalcReport.h"
#include "db/ColumnReaders.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TypePtr.h"
#include "payroll/Spalten.h"
#include "reports/fields/ContributionRates.h"
#include "reports/fields/ReportRow.h"
#include "reports/fields/WorkTable.h"
#include "util/ProgressGuard.h"
#include "values/MulDiv.h"
#include "values/Type.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace {

constexpr WORD DBID_BEITRAGSNACHWEISANTINULLZEILE = 356;
constexpr WORD DBID_BEITRAGSNACHWEISGRUPPENTMP = 65250;
constexpr WORD DBID_BUCHUNGSBELEGTMP2 = 65531;
constexpr WORD DBID_VBEITRAGSNACHWEISZAHLSCHEINSEPA = 65277;
constexpr WORD DBID_VBEITRAGSNACHWEISGRUPPENTMPSORTIERT = 65251;
constexpr WORD DBID_VBEITRAGSNACHWEISTMP1MALUS = 65515;
constexpr WORD DBID_VBEITRAGSNACHWEISMV = 65420;
constexpr WORD DBID_VBEITRAGSNACHWEISGFUNTERJAEHRIG = 65371;
constexpr WORD DBID_VBUCHUNGSBELEGTMP2 = 65506;
constexpr WORD DBID_VBUCHUNGSBELEGTMP3 = 65505;
constexpr WORD DBID_VBUCHUNGSBELEGTMP4 = 65411;
constexpr WORD DBID_VBUCHUNGSBELEGTMP5 = 65386;
constexpr WORD DBID_VBUCHUNGSBELEGTMP6 = 65370;

constexpr size_t kZeilenJeListe = 12;
// An AV-reduction group whose sums keep their sign in the packing.
constexpr LONG kAVGruppeOhneVorzeichenwechsel = 930;

using Eintrag = TBeitragsgruppenEintrag;
using Eintraege = TBeitragsgruppen;

// The group columns of a payroll record, in the order of the work table.
enum GruppenSpalte { SV, AV_LFD, AV_SZ, NG1, NG2, AUE, GRUPPEN };
struct CGruppenSpalte {
    const char* pszQuelle;
    const char* pszZiel;
    const char* pszFlag;
};
// clang-format off
constexpr std::array<CGruppenSpalte, GRUPPEN> kGruppenSpalten = {{
    {"SVGruppe",                  "BGN_SVGruppe",                  "BGN_SVGruppe_GPBY"},
    {"AVKuerzungLfdGruppe",       "BGN_AVKuerzungLfdGruppe",       "BGN_AVKuerzungLfdGruppe_GPBY"},
    {"AVKuerzungSZGruppe",        "BGN_AVKuerzungSZGruppe",        "BGN_AVKuerzungSZGruppe_GPBY"},
    {"NeugruendungSVGruppe1",     "BGN_NeugruendungSVGruppe1",     "BGN_NeugruendungSVGruppe1_GPBY"},
    {"NeugruendungSVGruppe2",     "BGN_NeugruendungSVGruppe2",     "BGN_NeugruendungSVGruppe2_GPBY"},
    {"ArbeitsUeberlassungGruppe", "BGN_ArbeitsUeberlassungGruppe", "BGN_ArbeitsUeberlassungGrp_GPBY"},
}};
// clang-format on

// The kind of employee of a statement group row: salaried, not, or none
// (the rows of the additional groups).
enum Beschaeftigung { ANGESTELLT = -1, NICHT_ANGESTELLT = 0, OHNE_ANGABE = 1 };

// The additional bases that the rows of a list sum of its records reported
// monthly (as VBeitragsnachweisHilfe4), by their column.
constexpr const char* kListenSpalten[] = {"BMGLKU", "BMGLWF", "BMGLLK",       "BMGLSW",
                                          "BMGLIE", "BMGLNB", "ECardGebuehr", "AufloesungsAbgabeBetrag"};
constexpr size_t LISTEN_SUMMEN = std::size(kListenSpalten);

// A row of the sorted month query, with what the statement's group rows
// and list sums sum of its record.
struct CGruppenZeile {
    LONG nKonto = 0, nAbrechnung = 0, nEinAustritt = 0, nDienstnehmer = 0;
    std::array<LONG, GRUPPEN> gruppen{};
    BOOL bGeringfuegig = FALSE, bGeringfMonatlich = FALSE;
    LONGLONG nLfd = 0, nSZ = 0;  // the bases with the sign of the row (replaced: negated)

    // Summed into the group rows: of the month and reported monthly, with
    // the sign of the record (the month's own +1, replaced in it -1, both 0).
    BOOL bSummiert = FALSE;
    // Of the month with its employee-provision part reported monthly.
    BOOL bMVSummiert = FALSE;
    // The month's own or booked into it.
    BOOL bEigenerMonat = FALSE;
    // A marginal employee without monthly employee provision who leaves in
    // the month, of a record of its year not replaced.
    BOOL bGFAustritt = FALSE;
    LONGLONG nVorzeichen = 0;
    BOOL bKassaTyp0 = FALSE;
    LONGLONG nBasisLfd = 0, nBasisSZ = 0, nBruttoLfd = 0, nBruttoSZ = 0;
    std::array<LONGLONG, 2> neuLfd{}, neuSZ{};
    Beschaeftigung beschaeftigung = OHNE_ANGABE;
    BOOL bLehrling = FALSE;
    // The complete contributions, the additional bases (in the order of
    // kListenSpalten), the employee-provision base and contribution.
    LONGLONG nSVComplete = 0;
    std::array<LONGLONG, LISTEN_SUMMEN> listenSummen{};
    LONGLONG nBMGLMV = 0, nMV = 0;
};

// The result columns of the sorted month rows, by position in
// ZeilenSpalten.
enum Spalte {
    KONTO,
    ABRECHNUNG,
    EINAUSTRITT,
    DIENSTNEHMER,
    DIENSTVERH,
    GERINGF_MONATLICH,
    LFD,
    SZ,
    SUMMIERT,
    VORZEICHEN,
    KASSATYP0,
    BASIS_LFD,
    BASIS_SZ,
    BRUTTO_LFD,
    BRUTTO_SZ,
    NEU_LFD1,
    NEU_SZ1,
    NEU_LFD2,
    NEU_SZ2,
    ANGESTELLTER,
    LEHRLING,
    MV_SUMMIERT,
    EIGENER_MONAT,
    GF_AUSTRITT,
    SV_COMPLETE,
    BMGL_MV,
    MV,
    LISTE,                          // then the columns of kListenSpalten
    GRUPPE = LISTE + LISTEN_SUMMEN  // then the group columns in the order of kGruppenSpalten
};
constexpr const char* kZeilenSpalten[LISTE] = {"KassaDGKontoNr", "AbrechnungNr", "EinAustrittNr",
                                               "DienstnehmerNr", "Dienstverh",   "GeringfMonatlich",
                                               "BMGLSVLfd",      "BMGLSVSZ",     "Summiert",
                                               "Vorzeichen",     "KassaTyp0",    "BasisLfd",
                                               "BasisSZ",        "BruttoLfd",    "BruttoSZ",
                                               "NeuLfd1",        "NeuSZ1",       "NeuLfd2",
                                               "NeuSZ2",         "Angestellter", "Lehrling",
                                               "MVSummiert",     "EigenerMonat", "GFAustritt",
                                               "SVComplete",     "BMGLMV",       "MV"};

std::vector<const char*> ZeilenSpalten()
{
    std::vector<const char*> names(std::begin(kZeilenSpalten), std::end(kZeilenSpalten));
    names.insert(names.end(), std::begin(kListenSpalten), std::end(kListenSpalten));
    for (const CGruppenSpalte& spalte : kGruppenSpalten)
        names.push_back(spalte.pszQuelle);
    return names;
}

// The row the reader holds (taken with Fetch).
CGruppenZeile LiesGruppenZeile(const CColumnRow& r)
{
    CGruppenZeile z;
    z.nKonto = r.Key(KONTO);
    z.nAbrechnung = r.Key(ABRECHNUNG);
    z.nEinAustritt = r.Key(EINAUSTRITT);
    z.nDienstnehmer = r.Key(DIENSTNEHMER);
    for (int i = 0; i < GRUPPEN; ++i)
        z.gruppen[i] = r.Key(GRUPPE + i);
    z.bGeringfuegig = (r.Money(DIENSTVERH) & 128) != 0;
    z.bGeringfMonatlich = r.Money(GERINGF_MONATLICH) != 0;
    z.nLfd = r.Money(LFD);
    z.nSZ = r.Money(SZ);

    z.bGFAustritt = r.Money(GF_AUSTRITT) != 0;
    z.bSummiert = r.Money(SUMMIERT) != 0;
    z.bMVSummiert = r.Money(MV_SUMMIERT) != 0;
    if (!z.bSummiert && !z.bMVSummiert)
        return z;
    z.nVorzeichen = r.Money(VORZEICHEN);
    z.bKassaTyp0 = r.Money(KASSATYP0) != 0;
    z.nBMGLMV = r.Money(BMGL_MV);
    z.nMV = r.Money(MV);
    if (!z.bSummiert)
        return z;
    z.bEigenerMonat = r.Money(EIGENER_MONAT) != 0;
    z.nSVComplete = r.Money(SV_COMPLETE);
    for (size_t i = 0; i < LISTEN_SUMMEN; ++i)
        z.listenSummen[i] = r.Money(LISTE + i);
    z.nBasisLfd = r.Money(BASIS_LFD);
    z.nBasisSZ = r.Money(BASIS_SZ);
    z.nBruttoLfd = r.Money(BRUTTO_LFD);
    z.nBruttoSZ = r.Money(BRUTTO_SZ);
    z.neuLfd = {r.Money(NEU_LFD1), r.Money(NEU_LFD2)};
    z.neuSZ = {r.Money(NEU_SZ1), r.Money(NEU_SZ2)};
    z.beschaeftigung = r.IsEmpty(ANGESTELLTER)      ? OHNE_ANGABE
                       : r.Money(ANGESTELLTER) != 0 ? ANGESTELLT
                                                    : NICHT_ANGESTELLT;
    z.bLehrling = r.Money(LEHRLING) != 0;
    return z;
}

// The raw entries of one payroll record, in the order of the packing.
void SammleEintraege(const CGruppenZeile& z, Eintraege& raw)
{
    Eintrag vorlage;
    vorlage.nKonto = z.nKonto;
    vorlage.records = {z.nAbrechnung};
    vorlage.nLfd = z.nLfd;
    vorlage.nSZ = z.nSZ;
    const auto Add = [&raw, &vorlage](LONG gruppe, BOOL bSV, auto&& adjust) {
        if (gruppe == 0)
            return;
        Eintrag e = vorlage;
        e.nGruppe = gruppe;
        e.bSVGruppe = bSV;
        adjust(e);
        raw.push_back(std::move(e));
    };
    const auto Unchanged = [](Eintrag&) {};
    if (!(z.bGeringfuegig && !z.bGeringfMonatlich))
        Add(z.gruppen[SV], TRUE, Unchanged);
    Add(z.gruppen[AV_LFD], FALSE, [&](Eintrag& e) {
        e.nSZ = 0;
        if (z.gruppen[AV_LFD] != kAVGruppeOhneVorzeichenwechsel)
            e.nLfd = -e.nLfd;
    });
    Add(z.gruppen[AV_SZ], FALSE, [&](Eintrag& e) {
        e.nLfd = 0;
        if (z.gruppen[AV_SZ] != kAVGruppeOhneVorzeichenwechsel)
            e.nSZ = -e.nSZ;
    });
    for (int i : {NG1, NG2, AUE})
        Add(z.gruppen[i], FALSE, Unchanged);
}

using KontoAbrechnung = std::pair<LONG, LONG>;

// What the rows of the month read of the packed lists: the list of each
// record's SV group (the first), the first list of each account, and the
// records whose group is split into two rows.
class CListenIndex {
public:
    explicit CListenIndex(const Eintraege& packed)
    {
        for (const Eintrag& e : packed) {
            LONG& erste = m_ersteListe[e.nKonto];
            if (erste == 0 || e.nListe < erste)
                erste = e.nListe;
            for (LONG nAbrechnung : e.records) {
                if (e.bSVGruppe)
                    m_svListe.emplace(KontoAbrechnung(e.nKonto, nAbrechnung), e.nListe);
                if (e.bSplit)
                    m_geteilt.emplace_back(e.nKonto, e.nGruppe, nAbrechnung);
            }
        }
        std::sort(m_geteilt.begin(), m_geteilt.end());
    }

    // The list of the record's SV group; FALSE for a record without one.
    BOOL SVListe(LONG nKonto, LONG nAbrechnung, LONG& nListe) const
    {
        const auto it = m_svListe.find(KontoAbrechnung(nKonto, nAbrechnung));
        if (it == m_svListe.end())
            return FALSE;
        nListe = it->second;
        return TRUE;
    }

    // The first list of an account for a record without an SV group that
    // comes first in its account: the list before it belongs to another
    // account. `fallback` for an account without any list.
    LONG ErsteListe(LONG nKonto, LONG fallback) const
    {
        const auto it = m_ersteListe.find(nKonto);
        return it != m_ersteListe.end() && it->second != 0 ? it->second : fallback;
    }

    BOOL IstGeteilt(LONG nKonto, LONG nGruppe, LONG nAbrechnung) const
    {
        return std::binary_search(m_geteilt.begin(), m_geteilt.end(), std::make_tuple(nKonto, nGruppe, nAbrechnung));
    }

private:
    std::map<KontoAbrechnung, LONG> m_svListe;
    std::unordered_map<LONG, LONG> m_ersteListe;
    std::vector<std::tuple<LONG, LONG, LONG>> m_geteilt;
};

Eintraege SplitBeitragsgruppen(const Eintraege& entries)
{
    Eintraege result;
    result.reserve(entries.size());
    for (const Eintrag& e : entries) {
        if ((e.nLfd >= 0 && e.nSZ >= 0) || (e.nLfd <= 0 && e.nSZ <= 0)) {
            result.push_back(e);
            continue;
        }
        Eintrag lfd = e, sz = e;
        lfd.nSZ = 0;
        sz.nLfd = 0;
        sz.bSplit = TRUE;
        result.push_back(std::move(lfd));
        result.push_back(std::move(sz));
    }
    return result;
}

void FlushBeitragsgruppenListe(Eintraege& pending, LONG nListe, Eintraege& final)
{
    for (Eintrag& e : SplitBeitragsgruppen(pending)) {
        e.nListe = nListe;
        final.push_back(std::move(e));
    }
    pending.clear();
}

// The additional groups (not SV) of the raw entries by the account and
// the payroll record they come from, in their order.
class CZusatzgruppen {
public:
    explicit CZusatzgruppen(const Eintraege& raw) : m_raw(raw)
    {
        for (size_t i = 0; i < raw.size(); ++i)
            if (!raw[i].bSVGruppe && !raw[i].records.empty())
                m_byRecord[KontoAbrechnung(raw[i].nKonto, raw[i].records.front())].push_back(i);
    }

    // Merges the additional groups of the driver's records into the target.
    void Collect(const Eintrag& driver, Eintraege& target) const
    {
        Eintraege found;
        for (LONG nAbrechnung : driver.records) {
            const auto it = m_byRecord.find(KontoAbrechnung(driver.nKonto, nAbrechnung));
            if (it != m_byRecord.end())
                for (size_t i : it->second)
                    found.push_back(m_raw[i]);
        }
        MergeBeitragsgruppen(found, target);
    }

private:
    const Eintraege& m_raw;
    std::map<KontoAbrechnung, std::vector<size_t>> m_byRecord;
};

// The first numbering: an account that fits into 12 rows goes to the final
// list with its number (1, 101, 201, ...), any other to the overflow list.
void NummeriereKonten(Eintraege& split, Eintraege& final, Eintraege& overflow)
{
    LONG n = 1;
    size_t first = 0;
    const auto CloseAccount = [&](size_t end) {
        Eintraege& target = n % 100 == 1 ? final : overflow;
        target.insert(target.end(), split.begin() + static_cast<std::ptrdiff_t>(first),
                      split.begin() + static_cast<std::ptrdiff_t>(end));
    };
    size_t inAccount = 0;
    for (size_t i = 0; i < split.size(); ++i) {
        if (i > 0 && split[i].nKonto != split[first].nKonto) {
            CloseAccount(i);
            n = (n / 100) * 100 + 101;
            first = i;
            inAccount = 0;
        }
        if (++inAccount > kZeilenJeListe)
            ++n;
        split[i].nListe = n;
    }
    if (!split.empty())
        CloseAccount(split.size());
}

// The packing of the accounts that do not fit, driven by their SV groups.
void PackeUeberlauf(const Eintraege& raw, const Eintraege& overflow, Eintraege& final)
{
    const CZusatzgruppen zusatz(raw);
    LONG f = 1;
    Eintraege pending;
    BOOL bAccount = FALSE;
    LONG nKonto = 0;
    for (size_t i = 0; i < overflow.size(); ++i) {
        const Eintrag& driver = overflow[i];
        if (!driver.bSVGruppe || driver.bSplit)
            continue;
        if (bAccount && driver.nKonto != nKonto) {
            FlushBeitragsgruppenListe(pending, f, final);
            f = (f / 100) * 100 + 101;
        }
        bAccount = TRUE;
        nKonto = driver.nKonto;

        Eintraege candidates = {driver};
        if (i + 1 < overflow.size() && overflow[i + 1].bSplit)
            candidates.push_back(overflow[i + 1]);
        zusatz.Collect(driver, candidates);

        Eintraege tentative = pending;
        MergeBeitragsgruppen(candidates, tentative);
        if (SplitBeitragsgruppen(tentative).size() <= kZeilenJeListe) {
            pending = std::move(tentative);
            continue;
        }
        if (pending.empty()) {
            FlushBeitragsgruppenListe(candidates, f, final);
            ++f;
        } else {
            FlushBeitragsgruppenListe(pending, f, final);
            ++f;
            MergeBeitragsgruppen(candidates, pending);
        }
    }
    if (!pending.empty())
        FlushBeitragsgruppenListe(pending, f, final);
}

}  // namespace

// ---- the list packing ------------------------------------------------------------------------------------

void MergeBeitragsgruppen(const TBeitragsgruppen& source, TBeitragsgruppen& target)
{
    // The target's entries by account and group (the first of a key); an
    // entry added to is sorted once at the end, a new one only sorted.
    const auto Key = [](const TBeitragsgruppenEintrag& e) { return KontoAbrechnung(e.nKonto, e.nGruppe); };
    std::map<KontoAbrechnung, size_t> index;
    for (size_t i = 0; i < target.size(); ++i)
        index.emplace(Key(target[i]), i);
    const size_t nOld = target.size();
    std::vector<bool> merged(target.size(), false);
    for (const TBeitragsgruppenEintrag& e : source) {
        const auto [it, bNew] = index.emplace(Key(e), target.size());
        if (bNew) {
            target.push_back(e);
            merged.push_back(false);
            continue;
        }
        TBeitragsgruppenEintrag& t = target[it->second];
        t.records.insert(t.records.end(), e.records.begin(), e.records.end());
        t.nLfd += e.nLfd;
        t.nSZ += e.nSZ;
        merged[it->second] = true;
    }
    for (size_t i = 0; i < target.size(); ++i) {
        std::vector<LONG>& records = target[i].records;
        if (merged[i]) {
            std::sort(records.begin(), records.end());
            records.erase(std::unique(records.begin(), records.end()), records.end());
        } else if (i >= nOld) {
            std::sort(records.begin(), records.end());
        }
    }
}

TBeitragsgruppen PackBeitragsgruppen(const TBeitragsgruppen& raw)
{
    TBeitragsgruppen merged;
    MergeBeitragsgruppen(raw, merged);
    TBeitragsgruppen split = SplitBeitragsgruppen(merged);
    TBeitragsgruppen final, overflow;
    NummeriereKonten(split, final, overflow);
    PackeUeberlauf(raw, overflow, final);
    return final;
}

// ---- the groups of the month ---------------------------------------------------------------------------------

namespace {

// The insurer type fixed at 0, as the saved queries of the statement's rows
// fix it, or their parameter, as the AV-reduction rows take it.
const char* const kKassaTyp0 = "COALESCE(A.KassaTyp, K.KassaTyp) = 0";
const char* const kKassaTypParam = "COALESCE(A.KassaTyp, K.KassaTyp) = Param1";
const char* const kEigenerMonat =
    "((A.Monat = Param0 AND A.AufrollungAbrechnungNr IS NULL) OR (A.AufrollungAbrechnungNr IS NOT NULL AND "
    "A.AufrollungMonat = Param0))";
const char* const kErsetzt = "A.AufgerolltMonat = Param0";

std::string ImMonat()
{
    return std::string("(") + kEigenerMonat + " OR " + kErsetzt + ")";
}

std::string Vorzeichen()
{
    return std::string("(CASE WHEN ") + kEigenerMonat + " THEN 1 ELSE 0 END - CASE WHEN " + kErsetzt +
           " THEN 1 ELSE 0 END)";
}

// A record reported monthly (not marginal, or marginal reported monthly);
// and one whose employee-provision part is reported monthly.
const char* const kMonatlich =
    "(NOT ((COALESCE(A.Dienstverh, 0) MOD 256) >= 128) OR COALESCE(A.GeringfMonatlich, 0) <> 0)";
const char* const kMonatlichMV =
    "(NOT ((COALESCE(A.Dienstverh, 0) MOD 256) >= 128) OR COALESCE(A.GeringfMVMonatlich, 0) <> 0)";
// A marginal record without monthly employee provision of the year, not
// replaced, whose employment E ends in the month (the date functions last,
// as only such records reach them).
const char* const kGFAustritt =
    "(COALESCE(A.Dienstverh, 0) MOD 256) >= 128 AND COALESCE(A.GeringfMVMonatlich, 0) = 0 AND A.AufgerolltMonat IS "
    "NULL AND YEAR(A.Monat) = YEAR(Param0) AND E.Austritt >= DATESERIAL(YEAR(Param0), MONTH(Param0), 1) AND "
    "E.Austritt <= DATESERIAL(YEAR(Param0), MONTH(Param0) + 1, 0)";

// A group code that is not 0 or empty.
bool IstGruppe(LONG gruppe)
{
    return gruppe != 0 && gruppe != EMPTY_LONG;
}

// The names, each after the prefix, separated by commas.
std::string Aufzaehlung(const std::vector<std::string>& names, const char* prefix = "")
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + std::string(prefix) + name;
    return text;
}

// The month's payroll records of the insurer type Param1 (the rows of
// VBeitragsnachweisGruppenTmpSortiert, with bSortiert in its order), each
// found through the index of the column that puts it into the month: the
// month's own, those booked into it, the marginal leavers of the month
// (through their exit) and, with their bases negated, those replaced in it.
// Beside the columns of the packing each row carries what the statement's
// group rows and list sums take of its record: whether it is summed, its
// sign, whether it is of insurer type 0, its bases, contributions and kind
// of employee, and the flags of its list.
std::string GruppenZeilenDesMonats(bool bSortiert)
{
    const std::string monatlichOderMV =
        "(NOT ((COALESCE(A.Dienstverh, 0) MOD 256) >= 128) OR COALESCE(A.GeringfMonatlich, 0) <> 0 OR "
        "COALESCE(A.GeringfMVMonatlich, 0) <> 0)";
    const std::string listenSpalten = Aufzaehlung({std::begin(kListenSpalten), std::end(kListenSpalten)}, "A.");
    const auto Satz = [&](const char* faktor, const std::string& where) {
        return std::string("SELECT A.KassaDGKontoNr, A.AbrechnungNr, A.EinAustrittNr, E.DienstnehmerNr, A.SVGruppe, "
                           "A.AVKuerzungLfdGruppe, A.AVKuerzungSZGruppe, A.NeugruendungSVGruppe1, "
                           "A.NeugruendungSVGruppe2, A.ArbeitsUeberlassungGruppe, A.GeringfMonatlich, "
                           "A.GeringfMVMonatlich, A.Dienstverh, ") +
               faktor + " * A.BMGLSVLfd AS BMGLSVLfd, " + faktor + " * A.BMGLSVSZ AS BMGLSVSZ, CASE WHEN " + ImMonat() +
               " AND " + kMonatlich + " THEN 1 ELSE 0 END AS Summiert, " + Vorzeichen() + " AS Vorzeichen, CASE WHEN " +
               kKassaTyp0 +
               " THEN 1 ELSE 0 END AS KassaTyp0, A.BMGLSVLfd AS BasisLfd, A.BMGLSVSZ AS BasisSZ, A.BMGLSVLfdBrutto AS "
               "BruttoLfd, A.BMGLSVSZBrutto AS BruttoSZ, A.NeugruendungBMGLSVLfd1 AS NeuLfd1, "
               "A.NeugruendungBMGLSVSZ1 AS NeuSZ1, A.NeugruendungBMGLSVLfd2 AS NeuLfd2, A.NeugruendungBMGLSVSZ2 AS "
               "NeuSZ2, A.Angestellter, A.Lehrling, CASE WHEN " +
               ImMonat() + " AND " + kMonatlichMV + " THEN 1 ELSE 0 END AS MVSummiert, CASE WHEN " + kEigenerMonat +
               " THEN 1 ELSE 0 END AS EigenerMonat, CASE WHEN " + kGFAustritt +
               " THEN 1 ELSE 0 END AS GFAustritt, COALESCE(A.SVLfd, 0) + COALESCE(A.SVSZ, 0) + COALESCE(A.DGASV, 0) "
               "+ COALESCE(A.ECardGebuehr, 0) AS SVComplete, COALESCE(A.BMGLMVLfd, 0) + COALESCE(A.BMGLMVSZ, 0) AS "
               "BMGLMV, A.MV, " +
               listenSpalten +
               " FROM ((Abrechnung AS A INNER JOIN EinAustritt AS E ON "
               "A.EinAustrittNr = E.EinAustrittNr) INNER JOIN KassaDGKonto AS KD ON A.KassaDGKontoNr = "
               "KD.KassaDGKontoNr) INNER JOIN Kassa AS K ON KD.KassaNr = K.KassaNr WHERE " +
               kKassaTypParam + " AND " + where;
    };
    return "SELECT R.* FROM (" +
           Satz("1", "A.Monat = Param0 AND A.AufrollungAbrechnungNr IS NULL AND " + monatlichOderMV) + " UNION ALL " +
           Satz("1", "A.AufrollungMonat = Param0 AND A.AufrollungAbrechnungNr IS NOT NULL AND " + monatlichOderMV) +
           " UNION ALL " +
           Satz("1", std::string(kGFAustritt) + " AND NOT (" + kEigenerMonat + " AND " + monatlichOderMV + ")") +
           " UNION ALL " + Satz("-1", std::string(kErsetzt) + " AND " + monatlichOderMV) + ") AS R" +
           (!bSortiert
                ? ""
                : " ORDER BY R.KassaDGKontoNr, IIF(COALESCE(R.AVKuerzungLfdGruppe, 0) <> 0, 0, 1), "
                  "IIF(COALESCE(R.AVKuerzungSZGruppe, 0) <> 0, 0, 1), IIF(COALESCE(R.NeugruendungSVGruppe1, 0) <> 0, 0, 1), "
                  "IIF(COALESCE(R.NeugruendungSVGruppe2, 0) <> 0, 0, 1), R.AVKuerzungLfdGruppe, R.AVKuerzungSZGruppe, "
                  "R.NeugruendungSVGruppe1, R.NeugruendungSVGruppe2, R.ArbeitsUeberlassungGruppe, R.SVGruppe, "
                  "R.AbrechnungNr");
}

// The order of VBeitragsnachweisGruppenTmpSortiert: by account; records with
// an AV-reduction group of the current part, of the special part, with a
// first and with a second new-foundation group before those without (each);
// then by those groups, the agency group and the SV group (an empty group
// first, as the engine sorts it) and by record; rows of one key in the
// order read. The rows stay where they are: their positions are sorted by
// their keys, each key built once.
std::vector<size_t> GruppenZeilenFolge(const std::vector<CGruppenZeile>& zeilen)
{
    const auto Schluessel = [](const CGruppenZeile& z) {
        const auto Ohne = [&z](int i) { return IstGruppe(z.gruppen[i]) ? 0 : 1; };
        const auto Wert = [&z](int i) {
            return z.gruppen[i] == EMPTY_LONG ? std::numeric_limits<LONGLONG>::min() : LONGLONG{z.gruppen[i]};
        };
        return std::make_tuple(z.nKonto, Ohne(AV_LFD), Ohne(AV_SZ), Ohne(NG1), Ohne(NG2), Wert(AV_LFD), Wert(AV_SZ),
                               Wert(NG1), Wert(NG2), Wert(AUE), Wert(SV), z.nAbrechnung);
    };
    using Key = decltype(Schluessel(zeilen.front()));
    std::vector<std::pair<Key, size_t>> keys;
    keys.reserve(zeilen.size());
    for (size_t i = 0; i < zeilen.size(); ++i)
        keys.emplace_back(Schluessel(zeilen[i]), i);
    std::sort(keys.begin(), keys.end());
    std::vector<size_t> folge;
    folge.reserve(keys.size());
    for (const auto& key : keys)
        folge.push_back(key.second);
    return folge;
}

// A group row of the statement (VBeitragsnachweisHilfe2): list, account,
// group (EMPTY_LONG for an SV group left empty), whether the group's parts
// are in one row, the kind of employee and apprentice (of the SV group's
// rows only). The AV-reduction rows are summed apart (bAV), as the
// statement takes them of the insurer type it asks for and the others of
// insurer type 0; the two parts of a row follow each other.
struct CGruppenZeilenSchluessel {
    LONG nListe = 0, nKonto = 0, nGruppe = 0;
    bool bEineZeile = false;
    Beschaeftigung beschaeftigung = OHNE_ANGABE;
    bool bLehrling = false;
    bool bAV = false;
    auto operator<=>(const CGruppenZeilenSchluessel&) const = default;

    // The same row of the statement, of either part.
    bool GleicheZeile(const CGruppenZeilenSchluessel& other) const
    {
        return std::tie(nListe, nKonto, nGruppe, bEineZeile, beschaeftigung, bLehrling) ==
               std::tie(other.nListe, other.nKonto, other.nGruppe, other.bEineZeile, other.beschaeftigung,
                        other.bLehrling);
    }
};
struct CGruppenZeilenSumme {
    LONGLONG nLfd = 0, nSZ = 0, nSVComplete = 0;
};
using CGruppenZeilen = std::map<CGruppenZeilenSchluessel, CGruppenZeilenSumme>;

bool IstEineVon(LONG gruppe, std::initializer_list<LONG> codes)
{
    return std::find(codes.begin(), codes.end(), gruppe) != codes.end();
}

// Adds what a work-table row of the list gives to the statement's group
// rows, as VBeitragsnachweisHilfe3 spreads a record over its kinds of rows:
// the current part of its SV group with the complete contributions and
// the special part (with the gross bases for the groups reported so), its
// new-foundation and agency groups (insurer type 0 only), and its
// AV-reduction groups of the current and the special part (gross bases
// positive, the others negated).
void SummiereGruppenZeilen(const CGruppenZeile& z, LONG nListe, const std::array<BOOL, GRUPPEN>& eineZeile,
                           CGruppenZeilen& zeilen)
{
    if (!z.bSummiert)
        return;
    const auto Add = [&](LONG gruppe, BOOL bEineZeile, Beschaeftigung b, bool bLehrling, bool bAV, LONGLONG lfd,
                         LONGLONG sz, LONGLONG svComplete) {
        CGruppenZeilenSumme& s = zeilen[{nListe, z.nKonto, gruppe, bEineZeile != FALSE, b, bLehrling, bAV}];
        s.nLfd += z.nVorzeichen * lfd;
        s.nSZ += z.nVorzeichen * sz;
        s.nSVComplete += z.nVorzeichen * svComplete;
    };
    if (z.bKassaTyp0) {
        const bool bBrutto = IstEineVon(z.gruppen[SV], {42, 230, 53, 240});
        const bool bLehrling = z.bLehrling != FALSE;
        Add(z.gruppen[SV], eineZeile[SV], z.beschaeftigung, bLehrling, false, bBrutto ? z.nBruttoLfd : z.nBasisLfd, 0,
            z.nSVComplete);
        Add(z.gruppen[SV], TRUE, z.beschaeftigung, bLehrling, false, 0, bBrutto ? z.nBruttoSZ : z.nBasisSZ, 0);
        for (const int i : {NG1, NG2})
            if (IstGruppe(z.gruppen[i]))
                Add(z.gruppen[i], eineZeile[i], OHNE_ANGABE, false, false, z.neuLfd[i - NG1], z.neuSZ[i - NG1], 0);
        if (IstGruppe(z.gruppen[AUE]))
            Add(z.gruppen[AUE], eineZeile[AUE], OHNE_ANGABE, false, false, z.nBasisLfd, z.nBasisSZ, 0);
    }
    if (IstGruppe(z.gruppen[AV_LFD]))
        Add(z.gruppen[AV_LFD], eineZeile[AV_LFD], OHNE_ANGABE, false, true,
            IstEineVon(z.gruppen[AV_LFD], {68, 247}) ? z.nBruttoLfd : -z.nBasisLfd, 0, 0);
    if (IstGruppe(z.gruppen[AV_SZ]))
        Add(z.gruppen[AV_SZ], eineZeile[AV_SZ], OHNE_ANGABE, false, true, 0,
            IstEineVon(z.gruppen[AV_SZ], {68, 247}) ? z.nBruttoSZ : -z.nBasisSZ, 0);
}

// What a list of an account sums of its work-table rows beside its group
// rows (as VBeitragsnachweisHilfe4 and VBeitragsnachweisHilfe): the
// additional bases of its records of insurer type 0 reported monthly, the
// employee-provision base of those whose provision is (bSummen: it has
// such a record), whether one of them is of the month's own, and whether
// one of its records has an employee-provision part of the month (then the
// sum of those contributions, as VBeitragsnachweisTmp2MVBerechnung) or is a
// marginal leaver of the month without monthly employee provision.
struct CListenSumme {
    bool bSummen = false;
    std::array<LONGLONG, LISTEN_SUMMEN> summen{};
    LONGLONG nBMGLMV = 0, nMV = 0;
    bool bEigenerMonat = false, bMVImMonat = false, bGFAustritt = false;
};
using KontoListe = std::pair<LONG, LONG>;
using CListenSummen = std::map<KontoListe, CListenSumme>;

void SummiereListe(const CGruppenZeile& z, CListenSumme& liste)
{
    liste.bMVImMonat = liste.bMVImMonat || z.bMVSummiert;
    liste.bGFAustritt = liste.bGFAustritt || z.bGFAustritt;
    if (z.bMVSummiert)
        liste.nMV += z.nVorzeichen * z.nMV;
    if (!z.bKassaTyp0 || (!z.bSummiert && !z.bMVSummiert))
        return;
    liste.bSummen = true;
    if (z.bMVSummiert)
        liste.nBMGLMV += z.nVorzeichen * z.nBMGLMV;
    if (!z.bSummiert)
        return;
    liste.bEigenerMonat = liste.bEigenerMonat || z.bEigenerMonat;
    for (size_t i = 0; i < LISTEN_SUMMEN; ++i)
        liste.summen[i] += z.nVorzeichen * z.listenSummen[i];
}

// The rows of the list counts (VBeitragsnachweisAntiNullzeile), by account
// and list: per list of the work table, its statement list number and the
// number of its group rows with a base or without a group.
std::vector<std::vector<CDaoValue>> AntiNullZeilen(const CListenSummen& listen, const CGruppenZeilen& gruppen)
{
    std::map<KontoListe, LONGLONG> counts;
    for (const auto& [liste, summe] : listen)
        counts.emplace(liste, 0);
    for (auto it = gruppen.begin(); it != gruppen.end();) {
        const CGruppenZeilenSchluessel& key = it->first;
        LONGLONG lfd = 0, sz = 0;
        for (; it != gruppen.end() && it->first.GleicheZeile(key); ++it) {
            lfd += it->second.nLfd;
            sz += it->second.nSZ;
        }
        if (lfd != 0 || sz != 0 || key.nGruppe == EMPTY_LONG)
            ++counts[KontoListe(key.nKonto, key.nListe)];
    }
    std::vector<std::vector<CDaoValue>> rows;
    rows.reserve(counts.size());
    for (const auto& [liste, count] : counts)
        rows.push_back({CDaoValue(static_cast<long long>(liste.second) + 10000LL * liste.first), CDaoValue(count)});
    return rows;
}

// The sums of the month that the insurers' SEPA transfers and the
// contribution list read, kept in two temporary tables of the connection
// beside the work tables (no part of the file): the group rows of each list in their two parts, the AV-reduction
// part with the insurer type of its records, and per list of the work
// table its sums and flags (the sums empty for a list without them). The
// fill empties them first and writes them in the caller's transaction.
const char* const kGruppenSummenTmp = "BeitragsnachweisGruppenSummenTmp";
const char* const kListenSummenTmp = "BeitragsnachweisListenSummenTmp";

std::vector<const char*> GruppenSummenSpalten()
{
    return {"TmpListeNr", "KassaDGKontoNr", "SVGruppe",       "BGN_SVGruppe_GPBY", "Angestellter",
            "Lehrling",   "KassaTyp",       "SummeBMGLSVLfd", "SummeBMGLSVSZ",     "SummeSVComplete"};
}

std::vector<std::string> ListenSummenSpalten()
{
    std::vector<std::string> columns = {"TmpListeNr", "KassaDGKontoNr"};
    for (const char* spalte : kListenSpalten)
        columns.push_back(std::string("Summe") + spalte);
    columns.insert(columns.end(), {"SummeBMGLMV", "EigenerMonat", "MVImMonat", "SummeMV", "GFAustritt"});
    return columns;
}

BOOL LeereSepaSummen(CDBDatabase* pDatabase)
{
    const std::vector<const char*> gruppen = GruppenSummenSpalten();
    const std::vector<std::string> listen = ListenSummenSpalten();
    return pDatabase->ExecuteSQL(std::string("CREATE TEMP TABLE IF NOT EXISTS ") + kGruppenSummenTmp + " (" +
                                 Aufzaehlung({gruppen.begin(), gruppen.end()}) + ")") &&
           pDatabase->ExecuteSQL(std::string("CREATE TEMP TABLE IF NOT EXISTS ") + kListenSummenTmp + " (" +
                                 Aufzaehlung(listen) + ")") &&
           pDatabase->ExecuteSQL(std::string("DELETE FROM ") + kGruppenSummenTmp) &&
           pDatabase->ExecuteSQL(std::string("DELETE FROM ") + kListenSummenTmp);
}

CDaoValue Zahl(LONG value)
{
    return value == EMPTY_LONG ? CDaoValue() : CDaoValue(static_cast<long long>(value));
}

CDaoValue Ja(bool b)
{
    return CDaoValue(b ? -1 : 0);
}

// Adds the rows to the temporary table with one prepared INSERT.
BOOL AddTmpRows(CDBDatabase* pDatabase, const char* pszTable, const std::vector<std::string>& columns,
                const std::vector<std::vector<CDaoValue>>& rows)
{
    if (rows.empty())
        return TRUE;
    std::string params;
    for (size_t i = 0; i < columns.size(); ++i)
        params += (i == 0 ? "Param" : ", Param") + std::to_string(i);
    return pDatabase->ExecuteSQLRows(std::string("INSERT INTO ") + pszTable + " (" + Aufzaehlung(columns) +
                                         ") VALUES (" + params + ")",
                                     rows);
}

BOOL SchreibeSepaSummen(CDBDatabase* pDatabase, BYTE kassaTyp, const CListenSummen& listen,
                        const CGruppenZeilen& gruppen)
{
    std::vector<std::vector<CDaoValue>> rows;
    rows.reserve(gruppen.size());
    for (const auto& [key, summe] : gruppen)
        rows.push_back({Zahl(key.nListe), Zahl(key.nKonto), Zahl(key.nGruppe), Ja(key.bEineZeile),
                        key.beschaeftigung == OHNE_ANGABE ? CDaoValue() : CDaoValue(key.beschaeftigung),
                        Ja(key.bLehrling), key.bAV ? CDaoValue(kassaTyp) : CDaoValue(), CDaoValue(summe.nLfd),
                        CDaoValue(summe.nSZ), CDaoValue(summe.nSVComplete)});
    const std::vector<const char*> gruppenSpalten = GruppenSummenSpalten();
    if (!AddTmpRows(pDatabase, kGruppenSummenTmp, {gruppenSpalten.begin(), gruppenSpalten.end()}, rows))
        return FALSE;
    rows.clear();
    for (const auto& [konto, liste] : listen) {
        std::vector<CDaoValue>& row = rows.emplace_back();
        row = {Zahl(konto.second), Zahl(konto.first)};
        const auto Summe = [&liste](LONGLONG summe) { return liste.bSummen ? CDaoValue(summe) : CDaoValue(); };
        for (const LONGLONG summe : liste.summen)
            row.push_back(Summe(summe));
        row.insert(row.end(), {Summe(liste.nBMGLMV), Summe(liste.bEigenerMonat ? 1 : 0), Ja(liste.bMVImMonat),
                               CDaoValue(liste.nMV), Ja(liste.bGFAustritt)});
    }
    return AddTmpRows(pDatabase, kListenSummenTmp, ListenSummenSpalten(), rows);
}

// The rows of the insurers' SEPA transfers (VBeitragsnachweisZahlscheinSEPA)
// of the month and insurer type (Param1) of the work tables, in the saved
// query's order (the rows of one list and group by their kind flags, as its
// groups come), from the sums that CalcBeitragsgrundlagenGruppen kept of
// the work tables it filled: per list of an account paid by SEPA transfer,
// its group rows with a base, a contribution or without a group beside the
// list's additional bases. A list has rows when its records give group rows
// and additional bases and one is of the month's own, or when one of its
// records has an employee-provision part of the month or is a marginal
// leaver of the month without monthly employee provision
// (VBeitragsnachweisHilfe).
std::string KassaSepaZeilen()
{
    std::vector<std::string> summen;
    for (const char* spalte : kListenSpalten)
        summen.push_back(std::string("Summe") + spalte);
    return "SELECT D.KassaDGKontoNr AS KassaDGKontoNr, D.TmpListeNr + 10000 * D.KassaDGKontoNr AS ListeNr, "
           "D.TmpListeNr AS ExListeNr, D.KassaDGKontoNr AS ExKassaDGKontoNr, G.SVGruppe, G.Angestellter, G.Lehrling, "
           "G.SummeBMGLSVLfd, G.SummeBMGLSVSZ, G.SummeBMGLSV, G.SummeSVComplete, " +
           Aufzaehlung(summen, "D.") +
           ", KD.DGKontoNr, K.KassaNrExp, K.Bezeichnung AS KassaBezeichnung, K.Bank AS KassaBank, K.SEPABIC AS "
           "KassaBIC, K.SEPAIBAN AS KassaIBAN, B.Bezeichnung AS Bank, B.SEPABIC AS SEPABIC, B.SEPAIBAN AS SEPAIBAN, "
           "F1.Bezeichnung AS FirmaBezeichnung, F1.Strasse AS FirmaStrasse, F1.PLZ AS FirmaPLZ, F1.Ort AS FirmaOrt, 1 "
           "AS UeberweisungsTyp FROM ((((" +
           kListenSummenTmp +
           " AS D INNER JOIN KassaDGKonto AS KD ON D.KassaDGKontoNr = KD.KassaDGKontoNr) INNER JOIN Kassa AS K ON "
           "KD.KassaNr = K.KassaNr) INNER JOIN BeitragsnachweisAntiNullZeile AS N ON D.TmpListeNr + 10000 * "
           "D.KassaDGKontoNr = N.TmpListeNr) LEFT JOIN (SELECT TmpListeNr, KassaDGKontoNr, SVGruppe, "
           "BGN_SVGruppe_GPBY, Angestellter, Lehrling, SUM(SummeBMGLSVLfd) AS SummeBMGLSVLfd, SUM(SummeBMGLSVSZ) AS "
           "SummeBMGLSVSZ, SUM(SummeBMGLSVLfd + SummeBMGLSVSZ) AS SummeBMGLSV, SUM(SummeSVComplete) AS "
           "SummeSVComplete FROM " +
           kGruppenSummenTmp +
           " WHERE KassaTyp IS NULL OR KassaTyp = Param1 GROUP BY TmpListeNr, KassaDGKontoNr, SVGruppe, "
           "BGN_SVGruppe_GPBY, Angestellter, Lehrling) AS G ON (D.TmpListeNr = G.TmpListeNr AND D.KassaDGKontoNr = "
           "G.KassaDGKontoNr)) LEFT JOIN BankKonto AS B ON K.BankKontoNr = B.BankKontoNr, Firma AS F0, Firma AS F1 "
           "WHERE COALESCE(K.SEPAAktiv, 0) <> 0 AND ((G.KassaDGKontoNr IS NOT NULL AND COALESCE(D.EigenerMonat, 0) "
           "<> 0) OR D.MVImMonat <> 0 OR D.GFAustritt <> 0) AND (COALESCE(G.SummeBMGLSVSZ, 0) <> 0 OR "
           "COALESCE(G.SummeBMGLSVLfd, 0) <> 0 OR COALESCE(G.SummeSVComplete, 0) <> 0 OR G.SVGruppe IS NULL OR "
           "(COALESCE(D.SummeBMGLMV, 0) <> 0 AND COALESCE(N.CountRow, 0) = 0)) ORDER BY D.KassaDGKontoNr, "
           "D.TmpListeNr, G.SVGruppe, G.BGN_SVGruppe_GPBY, G.Angestellter, G.Lehrling";
}

// The rows of a query over the work table of the employments that end in
// the month (Param0), in its order: read from those employments, through the
// index of their exit, to their records E, A and the records' work-table rows
// T (then the further joins), not from every row of the work table; KD the
// records' accounts.
std::string AustrittImMonat(const char* pszColumns, const char* pszJoins, const char* pszWhere)
{
    std::string from = "((EinAustritt AS E CROSS JOIN Abrechnung AS A ON A.EinAustrittNr = E.EinAustrittNr) CROSS "
                       "JOIN BeitragsnachweisGruppenTmp AS T ON T.AbrechnungNr = A.AbrechnungNr)";
    if (*pszJoins)
        from = "(" + from + " " + pszJoins + ")";
    return std::string("SELECT ") + pszColumns + " FROM " + from +
           " LEFT JOIN KassaDGKonto AS KD ON A.KassaDGKontoNr = KD.KassaDGKontoNr WHERE E.Austritt >= "
           "DATESERIAL(YEAR(Param0), MONTH(Param0), 1) AND E.Austritt <= DATESERIAL(YEAR(Param0), MONTH(Param0) + 1, "
           "0) AND " +
           pszWhere + " ORDER BY T.TmpListeNr, T.KassaDGKontoNr, A.AbrechnungNr";
}

// The Malus rows of the month (VBeitragsnachweisTmp1Malus).
std::string MalusZeilen()
{
    return AustrittImMonat("T.TmpListeNr, T.KassaDGKontoNr AS ListeNr, A.BetriebNr, KD.KassaNr, A.AbrechnungNr, "
                           "E.Eintritt, E.Austritt, D.Geburtsdatum, D.Geschlecht, E.BMGLMalus, A.Angestellter",
                           "INNER JOIN Dienstnehmer AS D ON E.DienstnehmerNr = D.DienstnehmerNr",
                           "COALESCE(E.SVMalus, 0) <> 0 AND A.Monat = Param0 AND A.AufrollungAbrechnungNr IS NULL");
}

// The employee-provision contributions of the month's records of the work
// table reported monthly (VBeitragsnachweisTmp2MVBerechnung) summed per list,
// in its order of lists, from the sums that CalcBeitragsgrundlagenGruppen
// kept of the work tables it filled: each record summed once with its sign,
// as the stored query gives its rows of both signs.
std::string MVZeilen()
{
    return std::string("SELECT TmpListeNr, KassaDGKontoNr AS ListeNr, SummeMV AS MV FROM ") + kListenSummenTmp +
           " WHERE MVImMonat <> 0 ORDER BY TmpListeNr, KassaDGKontoNr";
}

// The employee-provision rows of the marginal leavers of the month
// (VBeitragsnachweisTmp3GFUnterjaehrig).
std::string GFUnterjaehrigZeilen()
{
    return AustrittImMonat("T.TmpListeNr, T.KassaDGKontoNr, T.KassaDGKontoNr AS ListeNr, A.BetriebNr, KD.KassaNr, "
                           "A.AbrechnungNr, A.Angestellter, COALESCE(A.MV, 0) AS MV",
                           "",
                           "YEAR(A.Monat) = YEAR(Param0) AND A.AufgerolltMonat IS NULL AND (COALESCE(A.Dienstverh, 0) "
                           "MOD 256) >= 128 AND COALESCE(A.GeringfMVMonatlich, 0) = 0");
}

// The columns of BeitragsnachweisGruppenTmp in the order of a row's values.
std::vector<const char*> GruppenTmpSpalten()
{
    std::vector<const char*> columns = {"TmpListeNr", "KassaDGKontoNr", "DienstnehmerNr", "AbrechnungNr", "EintrittNr"};
    for (const CGruppenSpalte& s : kGruppenSpalten) {
        columns.push_back(s.pszZiel);
        columns.push_back(s.pszFlag);
    }
    return columns;
}

}  // namespace

BOOL CalcBeitragsgrundlagenGruppen(CDBDatabase* pDatabase, BYTE kassaTyp, const CDateTime& period)
{
    if (!pDatabase)
        return FALSE;
    if (!EmptyWorkTable(pDatabase, DBID_BEITRAGSNACHWEISGRUPPENTMP) || !LeereSepaSummen(pDatabase))
        return FALSE;
    CDBData rows(DBID_VBEITRAGSNACHWEISGRUPPENTMPSORTIERT, pDatabase);
    // The rows are sorted here: the engine would sort them with all their
    // columns.
    rows.SetSource(GruppenZeilenDesMonats(false));
    CTypePtr<CSDate>(&rows, 0) = period;
    CTypePtr<CULong>(&rows, 1) = kassaTyp;
    if (!rows.Open() || !rows.MoveFirst())
        return FALSE;
    if (rows.IsEOF())
        return TRUE;

    std::vector<CGruppenZeile> zeilen;
    CColumnRow leser(rows, ZeilenSpalten());
    while (!rows.IsEOF()) {
        leser.Fetch();
        zeilen.push_back(LiesGruppenZeile(leser));
        if (!rows.MoveNext())
            return FALSE;
    }
    rows.Close();
    const std::vector<size_t> folge = GruppenZeilenFolge(zeilen);
    TBeitragsgruppen raw;
    for (const size_t i : folge)
        SammleEintraege(zeilen[i], raw);
    const CListenIndex index(PackBeitragsgruppen(raw));

    std::vector<std::vector<CDaoValue>> values;
    values.reserve(zeilen.size());
    CListenSummen listen;
    CGruppenZeilen gruppenZeilen;
    LONG nListe = 1;
    LONG nKonto = EMPTY_LONG;
    for (const size_t nZeile : folge) {
        const CGruppenZeile& z = zeilen[nZeile];
        if (!index.SVListe(z.nKonto, z.nAbrechnung, nListe) && z.nKonto != nKonto)
            nListe = index.ErsteListe(z.nKonto, nListe);
        nKonto = z.nKonto;
        SummiereListe(z, listen[KontoListe(z.nKonto, nListe)]);
        std::vector<CDaoValue>& row = values.emplace_back();
        row.reserve(5 + 2 * GRUPPEN);
        row.insert(row.end(),
                   {Zahl(nListe), Zahl(z.nKonto), Zahl(z.nDienstnehmer), Zahl(z.nAbrechnung), Zahl(z.nEinAustritt)});
        std::array<BOOL, GRUPPEN> eineZeile{};
        for (int i = 0; i < GRUPPEN; ++i) {
            const LONG gruppe = z.gruppen[i];
            // The SV group column takes no empty value: a record without a
            // group is written with group 0.
            row.push_back(Zahl(i == SV && gruppe == EMPTY_LONG ? 0 : gruppe));
            BOOL bOneRow = gruppe == 0 || !index.IstGeteilt(z.nKonto, gruppe, z.nAbrechnung);
            if (i == AV_LFD || ((i == NG1 || i == NG2 || i == AUE) && z.nSZ == 0))
                bOneRow = TRUE;
            eineZeile[i] = bOneRow;
            row.emplace_back(bOneRow ? -1 : 0);
        }
        SummiereGruppenZeilen(z, nListe, eineZeile, gruppenZeilen);
    }
    if (!AddWorkRows(pDatabase, DBID_BEITRAGSNACHWEISGRUPPENTMP, GruppenTmpSpalten(), values) ||
        !SchreibeSepaSummen(pDatabase, kassaTyp, listen, gruppenZeilen))
        return FALSE;

    if (!EmptyWorkTable(pDatabase, DBID_BEITRAGSNACHWEISANTINULLZEILE))
        return FALSE;
    return AddWorkRows(pDatabase, DBID_BEITRAGSNACHWEISANTINULLZEILE, {"TmpListeNr", "CountRow"},
                       AntiNullZeilen(listen, gruppenZeilen));
}

std::string BeitragsnachweisQuelle(WORD nDataId)
{
    switch (nDataId) {
    case DBID_VBEITRAGSNACHWEISGRUPPENTMPSORTIERT:
        return GruppenZeilenDesMonats(true);
    case DBID_VBEITRAGSNACHWEISZAHLSCHEINSEPA:
        return KassaSepaZeilen();
    case DBID_VBEITRAGSNACHWEISTMP1MALUS:
        return MalusZeilen();
    case DBID_VBEITRAGSNACHWEISMV:
        return MVZeilen();
    case DBID_VBEITRAGSNACHWEISGFUNTERJAEHRIG:
        return GFUnterjaehrigZeilen();
    default:
        return std::string();
    }
}

// ---- the sums of the month -----------------------------------------------------------------------------------

namespace {

// The work table BuchungsbelegTmp2 of one run.
class CSummenTabelle {
public:
    explicit CSummenTabelle(CDBDatabase* pDatabase) : m_table(DBID_BUCHUNGSBELEGTMP2, pDatabase) {}
    BOOL Open() { return m_table.Open(); }

    // A row of a payroll record (BetriebNr and AbrechnungNr from the row).
    BOOL Add(CDBData* pRow, BYTE typ, LONGLONG betrag)
    {
        return Write(ReadKey(pRow, "BetriebNr"), ReadKey(pRow, "KassaNr"), ReadKey(pRow, "AbrechnungNr"),
                     ReadLong(pRow, "Angestellter") != 0, typ, betrag);
    }
    // A cent-balancing row of an insurer.
    BOOL AddBalance(LONG kassa, LONGLONG betrag) { return Write(EMPTY_LONG, kassa, 0, FALSE, 0, betrag); }

    BOOL Write(LONG betrieb, LONG kassa, LONG abrechnung, BOOL angestellter, BYTE typ, LONGLONG betrag)
    {
        if (!m_table.AddNew())
            return FALSE;
        SchreibeZahl(&m_table, "BetriebNr", betrieb);
        SchreibeZahl(&m_table, "KassaNr", kassa);
        SchreibeZahl(&m_table, "AbrechnungNr", abrechnung);
        SchreibeZahl(&m_table, "Angestellter", angestellter ? 1 : 0);
        SchreibeZahl(&m_table, "Typ", typ);
        SchreibeGeld(&m_table, "Betrag", betrag);
        return m_table.Update();
    }

private:
    CDBData m_table;
};

BOOL OpenMonth(CDBData& rows, const CDateTime& period, BOOL bKassaTyp)
{
    CTypePtr<CSDate>(&rows, 0) = period;
    if (bKassaTyp)
        CTypePtr<CULong>(&rows, 1) = 0;
    return rows.Open() && rows.MoveFirst();
}

// Employee-provision contributions with the surcharge of each
// establishment, carried on its last payroll record: the rows of the query
// are in the order of the establishments.
BOOL AddMVMitZuschlag(CDBDatabase* pDatabase, WORD nQueryId, const CDateTime& period, LONG zuschlagSatz,
                      CSummenTabelle& table)
{
    CDBData rows(nQueryId, pDatabase);
    if (!OpenMonth(rows, period, FALSE))
        return FALSE;
    struct {
        LONG betrieb = 0, kassa = 0, abrechnung = 0;
        BOOL angestellter = FALSE;
        LONGLONG summe = 0;
        BOOL bAny = FALSE;
    } last;
    const auto Zuschlag = [&]() {
        if (!last.bAny)
            return TRUE;
        return table.Write(last.betrieb, last.kassa, last.abrechnung, last.angestellter, 1,
                           MulDivRound64(last.summe, zuschlagSatz, 10000));
    };
    while (!rows.IsEOF()) {
        const LONG betrieb = ReadKey(&rows, "BetriebNr");
        if (last.bAny && betrieb != last.betrieb) {
            if (!Zuschlag())
                return FALSE;
            last.summe = 0;
        }
        const LONGLONG mv = ReadMoney(&rows, "MV");
        if (!table.Add(&rows, 1, mv))
            return FALSE;
        last.betrieb = betrieb;
        last.kassa = ReadKey(&rows, "KassaNr");
        last.abrechnung = ReadKey(&rows, "AbrechnungNr");
        last.angestellter = ReadLong(&rows, "Angestellter") != 0;
        last.summe += mv;
        last.bAny = TRUE;
        if (!rows.MoveNext())
            return FALSE;
    }
    return Zuschlag();
}

// Base x group rate against the contributions of the records, per
// statement group row; the additional contributions once per list.
BOOL AddCentausgleich(CDBDatabase* pDatabase, const CDateTime& period, CSummenTabelle& table)
{
    CDBData rows(DBID_VBUCHUNGSBELEGTMP2, pDatabase);
    if (!OpenMonth(rows, period, TRUE))
        return FALSE;
    BOOL bFirst = TRUE;
    LONG liste = 0;
    while (!rows.IsEOF()) {
        LONGLONG differenz =
            Percent64(ReadMoney(&rows, "SummeBMGLSV"), GruppenSatz(ReadKey(&rows, "SVGruppe"), period)) -
            ReadMoney(&rows, "SummeSV");
        const LONG tmpListe = ReadLong(&rows, "TmpListeNr");
        if (bFirst || tmpListe != liste) {
            for (const CUmlage& u : kUmlagen)
                differenz += Percent64(ReadMoney(&rows, u.pszBasis), u.pRate(period)) - ReadMoney(&rows, u.pszBetrag);
        }
        bFirst = FALSE;
        liste = tmpListe;
        if (!table.AddBalance(ReadKey(&rows, "KassaNr"), differenz) || !rows.MoveNext())
            return FALSE;
    }
    return TRUE;
}

// December: the contributions of the marginal employees' yearly statement,
// per record, with a balancing row per account and group where base x rate
// of the sum differs from the sum of the records' amounts.
BOOL AddGeringfuegigeJahr(CDBDatabase* pDatabase, const CDateTime& period, CSummenTabelle& table)
{
    CDBData rows(DBID_VBUCHUNGSBELEGTMP3, pDatabase);
    if (!OpenMonth(rows, period, FALSE))
        return FALSE;
    LONGLONG s1 = 0, s2 = 0;
    while (!rows.IsEOF()) {
        const LONG liste = ReadKey(&rows, "ListeNr");
        const LONG gruppe = ReadKey(&rows, "SVGruppe");
        const LONG kassa = ReadKey(&rows, "KassaNr");
        const LONG rate = GruppenSatz(gruppe, period);
        const LONGLONG basis = ReadMoney(&rows, "BMGLSV");
        const LONGLONG beitrag = Percent64(basis, rate);
        s1 += beitrag;
        s2 += basis;
        if (!table.Add(&rows, 0, beitrag) || !rows.MoveNext())
            return FALSE;
        if (rows.IsEOF() || ReadKey(&rows, "ListeNr") != liste || ReadKey(&rows, "SVGruppe") != gruppe) {
            const LONGLONG d = Percent64(s2, rate) - s1;
            if (d != 0 && !table.AddBalance(kassa, d))
                return FALSE;
            s1 = s2 = 0;
        }
    }
    return TRUE;
}

}  // namespace

BOOL CalcBeitragsnachweisSummen(CDBDatabase* pDatabase, const CDateTime& period)
{
    if (!pDatabase)
        return FALSE;
    if (period.m_nYear >= 2019)
        return EmptyWorkTable(pDatabase, DBID_BUCHUNGSBELEGTMP2);
    if (!CalcBeitragsgrundlagenGruppen(pDatabase, 0, period))
        return FALSE;

    const std::string monat = period.FormatMonthName(TRUE);
    CProgressGuard guard(nullptr, TRUE);
    guard.SetStatusText("Berechne Malus (%s) ...", monat.c_str());
    if (!EmptyWorkTable(pDatabase, DBID_BUCHUNGSBELEGTMP2))
        return FALSE;
    CSummenTabelle table(pDatabase);
    if (!table.Open())
        return FALSE;

    CDBData malus(DBID_VBEITRAGSNACHWEISTMP1MALUS, pDatabase);
    malus.SetSource(BeitragsnachweisQuelle(DBID_VBEITRAGSNACHWEISTMP1MALUS));
    if (!OpenMonth(malus, period, FALSE))
        return FALSE;
    while (!malus.IsEOF()) {
        const LONGLONG betrag = CalcAltersabhaengigerBetrag(ReadDate(&malus, "Eintritt"), ReadDate(&malus, "Austritt"),
                                                            ReadDate(&malus, "Geburtsdatum"),
                                                            static_cast<BYTE>(ReadLong(&malus, "Geschlecht")),
                                                            ReadMoney(&malus, "BMGLMalus"));
        if (!table.Add(&malus, 0, betrag) || !malus.MoveNext())
            return FALSE;
    }

    guard.SetStatusText("Berechne BV (%s) ...", monat.c_str());
    CDBData mv(DBID_VBUCHUNGSBELEGTMP4, pDatabase);
    if (!OpenMonth(mv, period, FALSE))
        return FALSE;
    while (!mv.IsEOF()) {
        if (!table.Add(&mv, 1, ReadMoney(&mv, "MV")) || !mv.MoveNext())
            return FALSE;
    }
    // The surcharge rate of the period in hundredths of a per cent.
    const LONG zuschlagSatz = CBerDaten(period, FALSE).GetSVGrenzen().Rate8;
    if (!AddMVMitZuschlag(pDatabase, DBID_VBUCHUNGSBELEGTMP6, period, zuschlagSatz, table))
        return FALSE;

    guard.SetStatusText("Berechne Centausgleich für Beitragsnachweisung (%s) ...", monat.c_str());
    if (!AddCentausgleich(pDatabase, period, table))
        return FALSE;

    if (period.m_nMonth == 12) {
        guard.SetStatusText("Berechne Beitragsnachweisung für 'Geringfügig Beschäftigte' (%s) ...", monat.c_str());
        if (!AddGeringfuegigeJahr(pDatabase, period, table) ||
            !AddMVMitZuschlag(pDatabase, DBID_VBUCHUNGSBELEGTMP5, period, zuschlagSatz, table))
            return FALSE;
    }
    return TRUE;
}
