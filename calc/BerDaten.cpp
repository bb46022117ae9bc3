/*
 * Picks the record of payroll limits, rates and groups that applies to a month and computes from
 * it. SetPeriod stores the record and the matching parameter month in a CBerDaten; the sub-table
 * getters go through Current(), which throws while nothing is positioned, whereas the plain
 * lookups outside the class read g_BerDaten and answer null or 0. Many free functions with a date
 * argument move g_BerDaten and leave it there, so a caller that needs the old position holds a
 * CBerDatenState around them. AddBerDatenParam changes the store that all cursors share, and
 * SetPeriod has to run again before its values are read.
 */
#include "calc/BerDaten.h"

#include "values/MulDiv.h"
#include "values/Type.h"

#include <algorithm>
#include <cstring>
#include <iterator>

std::vector<TBerDatenParamMonat> g_BerDatenParam;
std::uint32_t g_BerDatenParamGeneration = 0;
CBerDaten g_BerDaten;

namespace {

constexpr std::int32_t EMPTY_KEY = EMPTY_LONG;

// The years the period table covers, and the first year in euro, the first
// the calculation takes.
constexpr int kErstesJahr = 1997;
constexpr int kLetztesJahr = 2030;
constexpr int kErstesEuroJahr = 2002;

// Aliquot parts: a month counts 30 days, a year 360; the country factors of
// a child's credit are thousandths.
constexpr int kTageMonat = 30;
constexpr int kTageJahr = 360;
constexpr std::int32_t kFaktorEins = 1000;

// The kinds of a value of their own (the bits are in BerDaten.h).
constexpr std::int32_t kDVAVollversichert = 0;
// Compared as a whole key, not tested as a bit: a kind that merely contains 0x20 among other bits
// does not count as this one.
constexpr std::int32_t kDVAFallweise = 0x20;
constexpr std::int32_t kDVABVA = 10;
constexpr std::int32_t kDVAIntegrationsjahr = 11;  // "freiwilliges Integrationsjahr"
constexpr std::int32_t kDVAAushilfskraefte = 140;

// The groups the calculation adds by itself.
constexpr std::int32_t kGruppeNeugruendung = 900;             // UV and WF reduction of a new business
constexpr std::int32_t kGruppeNeugruendungUVBis2014 = 901;    // UV reduction of a new business up to 2014-06
constexpr std::int32_t kGruppeNeugruendungUV = 905;           // the same from 2014-07
constexpr std::int32_t kGruppeNeugruendungWF = 908;           // WF reduction of a new business
constexpr std::int32_t kGruppeAVMinderungAuf0 = 902;          // low income: AV down to 0 %
constexpr std::int32_t kGruppeAVMinderungAuf1 = 903;          // to 1 %
constexpr std::int32_t kGruppeAVMinderungAuf2 = 904;          // to 2 %
constexpr std::int32_t kGruppeAVMinderungLehrlingAuf0 = 906;  // apprentices: AV down to 0 %
constexpr std::int32_t kGruppeAVMinderungLehrlingAuf1 = 907;  // to 1 %
constexpr std::int32_t kGruppeAUEArbeiter = 911;              // temporary agency work, workers
constexpr std::int32_t kGruppeAUEAngestellte = 912;           // temporary agency work, salaried employees
constexpr std::int32_t kGruppeAufloesungsabgabe = 920;        // termination levy
constexpr std::int32_t kGruppeC14 = 930;                      // marginal employment, 2014-07 to 2014-12
constexpr std::int32_t kGruppePVKuerzung = 940;               // pension-insurance reduction
constexpr std::int32_t kGruppePauschalArbeiter = 68;          // flat rate of marginal employment, workers
constexpr std::int32_t kGruppePauschalAngestellte = 247;      // the same, salaried employees

// The marginal groups that the flat-rate group stands for.
struct TGruppenBereich {
    // Both ends belong to the range: 64 and 67 are inside {64, 67}, while the flat-rate group 68
    // is outside.
    std::int32_t Von, Bis;

    constexpr bool Enthaelt(std::int32_t key) const { return key >= Von && key <= Bis; }
};
constexpr TGruppenBereich kGeringfuegigArbeiter{64, 67};
constexpr TGruppenBereich kGeringfuegigAngestellte{243, 246};

// Group types of the tables from 2019 (0 before).
constexpr std::int32_t kTypVor2019 = 0;
constexpr std::int32_t kTypBeschaeftigungsgruppe = 2;

// Flags of the rate sums.
constexpr std::int32_t kNurAVDN = 0x01;  // AV: the employee rate only
constexpr std::int32_t kOhneUV = 0x02;
constexpr std::int32_t kOhneAV = 0x04;
constexpr std::int32_t kOhneIE = 0x08;          // insolvency-fund exemption
constexpr std::int32_t kOhneUVAushilfe = 0x10;  // temporary staff (employment kind 140)
constexpr std::int32_t kOhnePV = 0x20;

// The seventh additional contribution, "WFW", exists from 2026-01.
constexpr std::size_t kZusatzbeitragWFW = 6;

// The men's pension age of every period from 2012.
constexpr int kPensionsalterMannAb2012 = 65;

int MonthIndex(int year, int month)
{
    // Months become consecutive integers, so that comparing and stepping need no year carry:
    // 2014-07 is 2014 * 12 + 6 = 24174, and FirstOfMonth turns 24174 back into year 2014, month 7.
    return year * 12 + (month - 1);
}

int MonthIndex(const CDateTime& date)
{
    return MonthIndex(BerDatenJahr(date), BerDatenMonat(date));
}

CDateTime FirstOfMonth(int monthIndex)
{
    return CDateTime(monthIndex / 12, monthIndex % 12 + 1, 1, 0, 0, 0, 0);
}

CDateTime FirstOfMonth(int year, int month)
{
    return CDateTime(year, month, 1, 0, 0, 0, 0);
}

CDateTime ToDate(TBerDatenMonat month)
{
    return FirstOfMonth(month.Jahr, month.Monat);
}

// "From D" of the date-bound rules: the current record begins on or after D.
bool Ab(const TBerDatenZeitraum* z, int year, int month)
{
    // The test looks at the start of the record, not at the payroll date. A record starting
    // 2012-07 fails Ab(z, 2013, 1) even when the cursor stands on a date in 2013, so each such
    // rule relies on the tables having a record that begins at its cut-over month. z must not be
    // null.
    return z->GueltigAb.Index() >= MonthIndex(year, month);
}

bool IsKindBit(std::int32_t kindKey, std::int32_t bit)
{
    // The empty key is a marker and not a set of bits, so it is ruled out before the mask is
    // applied.
    return kindKey != EMPTY_KEY && (kindKey & bit) != 0;
}

// The entry with the key in one of a period's tables, or null.
template <class Table>
auto FindByKey(const Table& table, std::int32_t key) -> decltype(&*std::begin(table))
{
    // A linear search; with duplicate keys the first entry wins. The result points at the table's
    // own entry, not at a copy.
    for (const auto& entry : table)
        if (entry.Key == key)
            return &entry;
    return nullptr;
}

const TDienstverhaeltnisart* FindDVAIn(const TBerDatenZeitraum* z, std::int32_t key)
{
    return z ? FindByKey(z->Dienstverhaeltnisarten, key) : nullptr;
}

const TBeitragsgruppe* FindGruppeIn(const TBerDatenZeitraum* z, std::int32_t key)
{
    return z ? FindByKey(z->Beitragsgruppen, key) : nullptr;
}

const TLStTyp* FindLStTypIn(const TBerDatenZeitraum* z, std::int32_t key)
{
    return z ? FindByKey(z->LStTypen, key) : nullptr;
}

const TZusatzbeitrag* FindZusatzbeitrag(const char* name)
{
    const TBerDatenZeitraum* z = g_BerDaten.GetZeitraum();
    if (!z)
        return nullptr;
    // Contributions are found by name, so their order in the record does not matter here; GetRate7
    // and GetRate7DN are the exception and go by position.
    for (const TZusatzbeitrag& b : z->Zusatzbeitraege)
        if (std::strcmp(b.Name, name) == 0)
            return &b;
    return nullptr;
}

std::int32_t Gesamt(const char* name)
{
    const TZusatzbeitrag* b = FindZusatzbeitrag(name);
    // A contribution missing from the period, or an unpositioned cursor, counts as rate 0, so sums
    // over periods without it still work and nothing is thrown.
    return b ? b->Gesamt : 0;
}

std::int32_t DN(const char* name)
{
    const TZusatzbeitrag* b = FindZusatzbeitrag(name);
    return b ? b->DN : 0;
}

// The age variants of groups: the younger and the older employee's group
// share one variant, one before the month of change and another from it (0:
// none).
struct TAltersvariante {
    std::int32_t Juenger, Aelter;
    std::int32_t Vorher, Ab;
    TBerDatenMonat Wechsel;
};

// clang-format off
constexpr TAltersvariante kAltersvarianten[] = {
    {35,  40,  41, 42,  {2003, 6}},
    {217, 227, 228, 230, {2003, 6}},
    {52,  54,  0,  53,  {2004, 1}},
    {239, 241, 0,  240, {2004, 1}},
};
// clang-format on

std::int32_t VariantAt(const TAltersvariante& v, const CDateTime& date)
{
    // The month of change already takes the new variant: key 40 gives 41 in 2003-05 and 42 in
    // 2003-06. Where Vorher is 0 there is no variant yet: key 52 gives 0 in 2003-12 and 53 in
    // 2004-01.
    return MonthIndex(date) >= v.Wechsel.Index() ? v.Ab : v.Vorher;
}

// The age variant that stands for a group at a date, 0 when there is none.
std::int32_t AgeVariant(std::int32_t key, const CDateTime& date)
{
    for (const TAltersvariante& v : kAltersvarianten)
        if (key == v.Juenger || key == v.Aelter)
            return VariantAt(v, date);
    return 0;
}

// The child's share of a credit, through the country factor from 2019 on.
std::int64_t KindAnteil(std::int64_t amount, int index, int countryCount, const std::int32_t* factors)
{
    // index counts children from 1, the factors array from 0. A child beyond countryCount keeps
    // the full amount, as do all children without factors or in records before 2019. With factor
    // 500 an amount of 40000 becomes 40000 * 500 / 1000 = 20000.
    const TBerDatenZeitraum* z = g_BerDaten.GetZeitraum();
    if (z && Ab(z, 2019, 1) && factors && index - 1 < countryCount)
        return MulDivRound64(amount, factors[index - 1], kFaktorEins, 0, 0);
    return amount;
}

}  // namespace

CBerDaten::CBerDaten() = default;

CBerDaten::CBerDaten(const CDateTime& date, BOOL refuseBefore2002)
{
    SetPeriod(date, refuseBefore2002);
}

void CBerDaten::SetPeriod(const CDateTime& date, BOOL refuseBefore2002)
{
    // Both refusals come before any member is written, so a caller that catches the error still
    // has the cursor on its former record and date.
    const int year = BerDatenJahr(date);
    if (year < kErstesJahr || year > kLetztesJahr)
        throw CCalcError("Fehlerhafte Zeitraumangabe!");
    if (refuseBefore2002 && year < kErstesEuroJahr)
        throw CCalcError("Berechnungen vor 2002 können nicht mehr durchgefürt werden!\n\n"
                         "Verwenden Sie bitte die ATS-Version von qd-lohn!");
    // The generation is part of the test because new parameters can change the parameter month of
    // an unchanged date. A fresh cursor holds generation -1, which no 32-bit counter value equals.
    if (m_Index != -1 && m_Date == date && m_Generation == g_BerDatenParamGeneration)
        return;

    CDateTime d = date;
    if (BerDatenMonat(d) == 0)
        d = CDateTime(year, 1, BerDatenTag(date), 0, 0, 0, 0);
    m_Date = d;
    m_Generation = g_BerDatenParamGeneration;

    // Records and parameter months begin on the first of a month, so the month
    // alone decides.
    const int month = MonthIndex(d);
    std::span<const TBerDatenZeitraum> z = GetBerDatenZeitraeume();
    // Searches from the newest record back to the first one that has already begun. The loop stops
    // at record 0, so a month before the first record's start still gets that record. The records
    // must be in ascending order of GueltigAb.
    int i = static_cast<int>(z.size()) - 1;
    while (i > 0 && z[i].GueltigAb.Index() > month)
        --i;
    m_Index = i;
    m_Zeitraum = &z[i];
    PositionParamMonth(month);
}

void CBerDaten::PositionParamMonth(int month)
{
    // The size of the store is the mark for "no month" and stays in place when every snapshot lies
    // after the wanted month. Otherwise the latest snapshot at or before the month is taken, which
    // is how one snapshot holds until the next.
    m_ParamMonat = g_BerDatenParam.size();
    for (std::size_t i = g_BerDatenParam.size(); i-- > 0;) {
        if (MonthIndex(g_BerDatenParam[i].Monat) <= month) {
            m_ParamMonat = i;
            break;
        }
    }
}

void CBerDaten::SetLastPeriod()
{
    std::span<const TBerDatenZeitraum> z = GetBerDatenZeitraeume();
    // Without records only the date is cleared; index and record pointer keep their values.
    if (z.empty()) {
        m_Date = CDateTime();
        return;
    }
    m_Index = static_cast<int>(z.size()) - 1;
    m_Zeitraum = &z.back();
    m_Date = ToDate(m_Zeitraum->GueltigAb);
}

const TBerDatenZeitraum& CBerDaten::Current() const
{
    // The common gate of the sub-table getters: they dereference the result without a check of
    // their own, so the throw here is what keeps an unpositioned cursor from reading through a
    // null pointer.
    if (!m_Zeitraum)
        throw CCalcError("Fehlerhafte Zeitraumangabe!");
    return *m_Zeitraum;
}

CDateTime CBerDaten::GetGueltigAb() const
{
    return m_Zeitraum ? ToDate(m_Zeitraum->GueltigAb) : CDateTime();
}

namespace {

// Held outside the class, so the option applies to local cursors as well as to g_BerDaten and
// outlives any repositioning.
BOOL g_bDBVerringert2023_2024 = FALSE;

}  // namespace

void CBerDaten::SetDBVerringert2023_2024(BOOL bReduced)
{
    g_bDBVerringert2023_2024 = bReduced ? TRUE : FALSE;
}

std::int32_t CBerDaten::GetDBRate() const
{
    const TAbgabensaetze& rates = GetAbgabensaetze();
    if (g_bDBVerringert2023_2024) {
        // The start of the record decides, with 2023-01-01 included and 2025-01-01 excluded. A
        // record that began in 2024 therefore keeps the reduced rate for as long as it is the
        // current one.
        const CDateTime from = GetGueltigAb();
        if (!(from < CDateTime(2023, 1, 1)) && from < CDateTime(2025, 1, 1))
            return rates.DBReduziert;
    }
    return rates.DB;
}

std::int64_t CBerDaten::GetPfaendungHalfAmount(int i) const
{
    // The division drops the odd hundredth: 12345 gives 6172. A negative i turns into a huge index
    // through the cast, so it cannot pass as a small valid one.
    return GetPfaendungsbetraege().Betrag.at(static_cast<std::size_t>(i)) / 2;
}

std::int64_t CBerDaten::GetHoechstbeitragsgrundlage(int days, std::int32_t kindKey, BOOL specialPayment) const
{
    // The kind must exist in this cursor's period, even when its bits alone would be enough to
    // choose the formula.
    if (!FindDVAIn(&Current(), kindKey))
        throw CCalcError("Dienstverhältnis ist für den aktuellen Abrechnungszeitraum nicht gültig!");
    const TSVGrenzen& sv = GetSVGrenzen();
    std::int64_t value = sv.HBGLMonat;
    // The yearly maximum is added to twelve monthly ones before dividing, so the monthly value is
    // rounded once. With 500000 a month and 1200000 a year this gives 7200000 / 12 = 600000, and
    // 15 days then yield 300000. Days are not capped here: 31 would exceed the monthly value.
    if (!specialPayment && IsKindBit(kindKey, kDVAFreierDienstvertrag))
        value = MulDivRound64(sv.HBGLSZJahr + 12 * sv.HBGLMonat, 1, 12, 0, 0);
    return MulDivRound64(value, days, kTageMonat, 0, 0);
}

std::int64_t CBerDaten::GetGeringfuegigkeitsgrenzeTage(int days) const
{
    const TSVGrenzen& sv = GetSVGrenzen();
    // With a daily limit of 3000 and a monthly one of 40000, 10 days give 30000, but 20 days give
    // 40000 instead of 60000.
    return std::min<std::int64_t>(days * sv.GeringfuegigTag, sv.GeringfuegigMonat);
}

std::int32_t CBerDaten::GetAVMinderungGruppe(std::int64_t amount) const
{
    const TSVGrenzen& sv = GetSVGrenzen();
    // No pay means no reduction group, not the strongest reduction. It also makes a limit of 0 in
    // a period's table ineffective, since only positive amounts reach the comparisons.
    if (amount <= 0)
        return 0;
    // The limits are tried in ascending order and the first that holds decides. With limits
    // 100000, 120000 and 140000, an amount of 100000 gives 902, 100001 gives 903 and 140001 gives
    // 0.
    if (amount <= sv.AVMinderung1)
        return kGruppeAVMinderungAuf0;
    if (amount <= sv.AVMinderung2)
        return kGruppeAVMinderungAuf1;
    if (amount <= sv.AVMinderung3)
        return kGruppeAVMinderungAuf2;
    return 0;
}

std::int32_t CBerDaten::GetAVMinderungGruppeLehrling(std::int64_t amount) const
{
    const TSVGrenzen& sv = GetSVGrenzen();
    if (amount <= 0)
        return 0;
    if (amount <= sv.AVMinderungLehrling1)
        return kGruppeAVMinderungLehrlingAuf0;
    if (amount <= sv.AVMinderungLehrling2)
        return kGruppeAVMinderungLehrlingAuf1;
    return 0;
}

std::int32_t CBerDaten::GetAUEGruppe(std::int32_t salaried, BOOL checkDate) const
{
    // The conditional operator binds more weakly than ||, so the whole test chooses between group
    // and 0. Without checkDate, Current() is not evaluated and the call works on an unpositioned
    // cursor too. Values of salaried other than 0 and 1 give no group.
    if (salaried == 0)
        return !checkDate || Ab(&Current(), 2013, 1) ? kGruppeAUEArbeiter : 0;
    if (salaried == 1)
        return !checkDate || Ab(&Current(), 2017, 1) ? kGruppeAUEAngestellte : 0;
    return 0;
}

std::int32_t CBerDaten::GetAufloesungsabgabeGruppe(BOOL checkDate) const
{
    // A half-open span: records starting from 2013-01 up to and including 2019-12 have the group.
    if (checkDate && (!Ab(&Current(), 2013, 1) || Ab(&Current(), 2020, 1)))
        return 0;
    return kGruppeAufloesungsabgabe;
}

std::int32_t CBerDaten::GetGeringfuegigPauschalGruppe(std::int32_t salaried, BOOL checkDate) const
{
    if (checkDate && !Ab(&Current(), 2017, 1))
        return 0;
    // Here any non-zero salaried means the salaried group, unlike GetAUEGruppe, which accepts
    // exactly 1.
    return salaried ? kGruppePauschalAngestellte : kGruppePauschalArbeiter;
}

std::int32_t CBerDaten::GetPVKuerzungGruppe(BOOL checkDate) const
{
    return !checkDate || Ab(&Current(), 2017, 1) ? kGruppePVKuerzung : 0;
}

std::int32_t CBerDaten::GetC14Gruppe(BOOL checkDate) const
{
    // Only records that begin from 2014-07 to 2014-12 qualify; one that began earlier and still
    // runs in that half-year does not.
    if (checkDate && (!Ab(&Current(), 2014, 7) || Ab(&Current(), 2015, 1)))
        return 0;
    return kGruppeC14;
}

std::int64_t CBerDaten::GetAVABBetrag(int childCount, int countryCount, const std::int32_t* factors) const
{
    const TLStParameter& p = GetLStParameter();
    // The table holds increments per child, not totals, and each increment is scaled by its own
    // child's factor. With 0, 40000, 20000 and 25000, four children give 110000. If countryCount
    // is 1 and the first factor is 500, the first increment falls to 20000 and the sum to 90000.
    std::int64_t credit = p.AVABOhneKind;
    if (childCount >= 1)
        credit += KindAnteil(p.AVABEinKind, 1, countryCount, factors);
    if (childCount >= 2)
        credit += KindAnteil(p.AVABZweitesKind, 2, countryCount, factors);
    for (int child = 3; child <= childCount; ++child)
        credit += KindAnteil(p.AVABWeiteresKind, child, countryCount, factors);
    return credit;
}

int CBerDaten::GetPensionsalterMann() const
{
    // For older records the age comes from the period's own age table: entry 1 for men, entries 2
    // and 3 for women's years and months.
    return Ab(&Current(), 2012, 1) ? kPensionsalterMannAb2012 : GetAltersgrenzen().Bytes[1];
}

namespace {

// The women's pension age from 2012 by birth date, in half-year steps: born
// on or after the date, the age in years and months. Years and months are
// one step together, so that a birth early in a year keeps the step of the
// December before.
struct TPensionsalterFrau {
    int GeborenAb;  // yyyymmdd
    int Jahre;
    int Monate;
};

// clang-format off
constexpr TPensionsalterFrau kPensionsalterFrau[] = {
    {0,        60, 0},
    {19631202, 60, 6},
    {19640602, 61, 0},
    {19641202, 61, 6},
    {19650602, 62, 0},
    {19651202, 62, 6},
    {19660602, 63, 0},
    {19661202, 63, 6},
    {19670602, 64, 0},
    {19671202, 64, 6},
    {19680602, 65, 0},
};
// clang-format on

const TPensionsalterFrau& PensionsalterFrau(const CDateTime& birthDate)
{
    // The date becomes one number, so that a plain comparison orders births: 1964-01-15 is
    // 19640115, whose last reached step is 19631202, giving 60 years and 6 months.
    const int geboren = BerDatenJahr(birthDate) * 10000 + BerDatenMonat(birthDate) * 100 + BerDatenTag(birthDate);
    const TPensionsalterFrau* stufe = &kPensionsalterFrau[0];
    // The loop runs on to the last step reached, so the table must stay in ascending order. Its
    // first row begins at 0 and serves every birth before 1963-12-02.
    for (const TPensionsalterFrau& s : kPensionsalterFrau)
        if (geboren >= s.GeborenAb)
            stufe = &s;
    return *stufe;
}

}  // namespace

int CBerDaten::GetPensionsalterFrau(const CDateTime& birthDate) const
{
    // Years and months are separate calls that belong together; both choose between the age table
    // and the birth-date steps by the same 2012 test, so a caller gets a matching pair only for
    // the same cursor position and birth date.
    if (!Ab(&Current(), 2012, 1))
        return GetAltersgrenzen().Bytes[2];
    return PensionsalterFrau(birthDate).Jahre;
}

int CBerDaten::GetPensionsalterMonateFrau(const CDateTime& birthDate) const
{
    if (!Ab(&Current(), 2012, 1))
        return GetAltersgrenzen().Bytes[3];
    return PensionsalterFrau(birthDate).Monate;
}

void CBerDaten::ClearParams()
{
    g_BerDatenParam.clear();
    // The size is now 0, so this cursor has no parameter month. Other cursors may keep a larger
    // position, which GetParamMonth's range check turns into "none".
    m_ParamMonat = g_BerDatenParam.size();
}

void CBerDaten::AddBerDatenParam(std::int32_t kind, const CDateTime& from, const CDateTime& to, std::int32_t key,
                                 std::int32_t value)
{
    // Writes one snapshot per month over the range. For key 7 from 2020-03 to 2020-04 in an empty
    // store, March and April are added with the key, then May without it, and later months use
    // May's snapshot. An empty end date writes the value on through the last snapshot in the
    // store, which then holds for all months after it.
    if (kind == 1) {
        const int first = MonthIndex(from);
        const bool open = to.IsEmpty();
        const int last = open ? 0 : MonthIndex(to);

        // Finds the first snapshot at or after the start month, so that inserting at p keeps the
        // store in ascending order with no month twice.
        std::size_t p = 0;
        while (p < g_BerDatenParam.size() && MonthIndex(g_BerDatenParam[p].Monat) < first)
            ++p;
        for (int m = first;; ++m) {
            bool copied = false;
            // A missing month starts as a copy of the one before, because a snapshot must hold all
            // keys valid in its month; an empty one would end the rates of all other
            // municipalities there.
            if (p >= g_BerDatenParam.size() || MonthIndex(g_BerDatenParam[p].Monat) != m) {
                TBerDatenParamMonat snapshot;
                if (p > 0) {
                    snapshot = g_BerDatenParam[p - 1];
                    copied = true;
                }
                snapshot.Monat = FirstOfMonth(m);
                g_BerDatenParam.insert(g_BerDatenParam.begin() + static_cast<std::ptrdiff_t>(p), std::move(snapshot));
            }
            // A closed range takes one step past its last month to end the value. The key is
            // erased only from a snapshot just copied from the month before; a snapshot that
            // already existed there has its own value, perhaps from another range, and is left
            // alone.
            if (open || m <= last)
                g_BerDatenParam[p].Werte[key] = value;
            else if (copied)
                g_BerDatenParam[p].Werte.erase(key);
            m_ParamMonat = p;
            ++p;
            // An open range fills the gaps month by month until no later snapshot is left; a
            // closed one stops after the month that follows its end.
            if (open ? p >= g_BerDatenParam.size() : m > last)
                break;
        }
        // The positions of the list moved; the next positioning finds the month again.
        m_ParamMonat = g_BerDatenParam.size();
    }
    // Makes the next SetPeriod of any cursor search again even for an unchanged date. Until then
    // this cursor has no parameter month after kind 1 was added, so GetKommStRate answers with the
    // period's rate. Other kinds store nothing but still raise the counter.
    ++g_BerDatenParamGeneration;
}

const TBerDatenParamMonat* CBerDaten::GetParamMonth() const
{
    // The position is checked on every read because the shared store can shrink while a cursor
    // keeps its old position. The pointer is good only until the store next changes.
    return m_ParamMonat < g_BerDatenParam.size() ? &g_BerDatenParam[m_ParamMonat] : nullptr;
}

BOOL CBerDaten::HasParam(std::int32_t kind, std::int32_t key) const
{
    const TBerDatenParamMonat* month = GetParamMonth();
    return month && kind == 1 && month->Werte.count(key) != 0;
}

std::int32_t CBerDaten::GetParam(std::int32_t kind, std::int32_t key) const
{
    const TBerDatenParamMonat* month = GetParamMonth();
    if (!month || kind != 1)
        throw CCalcError("Ungültiger Parameter!");
    auto it = month->Werte.find(key);
    if (it == month->Werte.end())
        throw CCalcError("Ungültiger Parameter!");
    return it->second;
}

std::int32_t CBerDaten::GetKommStRate(std::int32_t key) const
{
    // Presence decides, not the value: a municipality stored with rate 0 gets 0 and not the
    // period's rate. Asking HasParam first also keeps GetParam from throwing.
    return HasParam(1, key) ? GetParam(1, key) : GetAbgabensaetze().KommSt;
}

CBerDatenState::CBerDatenState()
    : m_Index(g_BerDaten.m_Index),
      m_Date(g_BerDaten.m_Date),
      m_Zeitraum(g_BerDaten.m_Zeitraum),
      m_ParamMonat(g_BerDaten.m_ParamMonat)
{
}

CBerDatenState::~CBerDatenState()
{
    // A search ends on the record it started from with the date of another
    // one; the date counts as much as the record.
    if (m_Index != -1 && (g_BerDaten.m_Index != m_Index || !(g_BerDaten.m_Date == m_Date))) {
        // The members are written directly, without SetPeriod, so no range check can throw inside
        // a destructor. The saved parameter position is a plain index, so the store must not be
        // changed during the object's lifetime.
        g_BerDaten.m_Index = m_Index;
        g_BerDaten.m_Date = m_Date;
        g_BerDaten.m_Zeitraum = m_Zeitraum;
        g_BerDaten.m_ParamMonat = m_ParamMonat;
    }
}

// ---------------------------------------------------------------------------
// Lookups in the current period of g_BerDaten

const TDienstverhaeltnisart* FindDVA(std::int32_t key)
{
    return FindDVAIn(g_BerDaten.GetZeitraum(), key);
}

const TBeitragsgruppe* FindBeitragsgruppe(std::int32_t key)
{
    return FindGruppeIn(g_BerDaten.GetZeitraum(), key);
}

const TLStTyp* FindLStTyp(std::int32_t key)
{
    return FindLStTypIn(g_BerDaten.GetZeitraum(), key);
}

const TPendlerpauschale* GetPendlerpauschaleEntry(int i)
{
    const TBerDatenZeitraum* z = g_BerDaten.GetZeitraum();
    // The sign is tested before the cast, since a negative index would otherwise become a large
    // unsigned number.
    if (!z || i < 0 || static_cast<std::size_t>(i) >= z->Pendlerpauschalen.size())
        return nullptr;
    return &z->Pendlerpauschalen[static_cast<std::size_t>(i)];
}

const TPendlerAnteil* GetPendlerpauschaleAnteilEntry(int i)
{
    const TBerDatenZeitraum* z = g_BerDaten.GetZeitraum();
    if (!z || i < 0 || static_cast<std::size_t>(i) >= z->PendlerAnteile.size())
        return nullptr;
    return &z->PendlerAnteile[static_cast<std::size_t>(i)];
}

std::int64_t GetPendlerpauschaleBetrag(int i, const CDateTime& date)
{
    // The cursor remains on this date afterwards, and later plain lookups read that period. The
    // same holds for the rate functions ending in At.
    g_BerDaten.SetPeriod(date, FALSE);
    const TPendlerpauschale* p = GetPendlerpauschaleEntry(i);
    return p ? p->Betrag : 0;
}

std::int32_t GetRateKU()
{
    return Gesamt("KU");
}
std::int32_t GetRateWF()
{
    return Gesamt("WF");
}
std::int32_t GetRateLK()
{
    return Gesamt("LK");
}
std::int32_t GetRateSW()
{
    return Gesamt("SW");
}
std::int32_t GetRateNB()
{
    return Gesamt("NB");
}
std::int32_t GetRateKUDN()
{
    return DN("KU");
}
std::int32_t GetRateWFDN()
{
    return DN("WF");
}
std::int32_t GetRateLKDN()
{
    return DN("LK");
}
std::int32_t GetRateSWDN()
{
    return DN("SW");
}
std::int32_t GetRateNBDN()
{
    return DN("NB");
}

std::int32_t GetRateIE(std::int32_t flags)
{
    return (flags & kOhneIE) ? 0 : Gesamt("IE");
}

std::int32_t GetRateIEDN(std::int32_t flags)
{
    return (flags & kOhneIE) ? 0 : DN("IE");
}

std::int32_t GetRate7()
{
    const TBerDatenZeitraum* z = g_BerDaten.GetZeitraum();
    // The size check comes first because shorter records have no entry at this position.
    return z && z->Zusatzbeitraege.size() > kZusatzbeitragWFW ? z->Zusatzbeitraege[kZusatzbeitragWFW].Gesamt : 0;
}

std::int32_t GetRate7DN()
{
    const TBerDatenZeitraum* z = g_BerDaten.GetZeitraum();
    return z && z->Zusatzbeitraege.size() > kZusatzbeitragWFW ? z->Zusatzbeitraege[kZusatzbeitragWFW].DN : 0;
}

std::int32_t GetRateKUAt(const CDateTime& date)
{
    g_BerDaten.SetPeriod(date, FALSE);
    return GetRateKU();
}

std::int32_t GetRateWFAt(const CDateTime& date)
{
    g_BerDaten.SetPeriod(date, FALSE);
    return GetRateWF();
}

std::int32_t GetRateLKAt(const CDateTime& date)
{
    g_BerDaten.SetPeriod(date, FALSE);
    return GetRateLK();
}

std::int32_t GetRateSWAt(const CDateTime& date)
{
    g_BerDaten.SetPeriod(date, FALSE);
    return GetRateSW();
}

std::int32_t GetRateIEAt(const CDateTime& date, std::int32_t flags)
{
    g_BerDaten.SetPeriod(date, FALSE);
    return GetRateIE(flags);
}

std::int32_t GetRateNBAt(const CDateTime& date)
{
    g_BerDaten.SetPeriod(date, FALSE);
    return GetRateNB();
}

std::int32_t GetFamilienbonusFaktor(std::int32_t countryKey)
{
    const TBerDatenZeitraum* z = g_BerDaten.GetZeitraum();
    if (!z)
        return 0;
    for (const TFamilienbonusFaktor& f : z->FamilienbonusFaktoren)
        if (f.Staat == countryKey)
            return f.Faktor;
    // An unknown country yields 0, not the neutral 1000. Passed on as a factor to GetAVABBetrag,
    // it would cancel the child's share, so the caller has to tell the two apart.
    return 0;
}

std::int32_t GetBeitragsgruppeRateDN(std::int32_t key, BOOL second, std::int64_t secondBase, std::int32_t flags)
{
    const TBeitragsgruppe* g = FindBeitragsgruppe(key);
    if (!g)
        return 0;
    // With a second base of 0 such a group drops the KV part, and the flags are not consulted. For
    // KV 400, PV 1000 and AV 300, this path gives 1300, the normal one 1700, or 1400 with flag 4.
    if (second && secondBase == 0 && g->IsAlternativAnteil())
        return g->AVDN + g->PVDN;
    return g->KVDN + ((flags & kOhnePV) ? 0 : g->PVDN) + ((flags & kOhneAV) ? 0 : g->AVDN);
}

std::int32_t GetBeitragsgruppeAVPart(std::int32_t key, std::int32_t flags)
{
    const TBeitragsgruppe* g = FindBeitragsgruppe(key);
    // Flag 4 is checked before flag 1, so no AV wins when both are set.
    if (!g || (flags & kOhneAV))
        return 0;
    return (flags & kNurAVDN) ? g->AVDN : g->AVGesamt;
}

std::int32_t GetBeitragsgruppeUVRate(std::int32_t key, std::int32_t flags)
{
    const TBeitragsgruppe* g = FindBeitragsgruppe(key);
    if (!g || (flags & (kOhneUV | kOhneUVAushilfe)))
        return 0;
    return g->UV;
}

std::int32_t GetBeitragsgruppeRateGesamt(std::int32_t key, std::int32_t flags)
{
    const TBeitragsgruppe* g = FindBeitragsgruppe(key);
    if (!g)
        return 0;
    return g->KVGesamt + g->PVGesamt + GetBeitragsgruppeAVPart(key, flags) + GetBeitragsgruppeUVRate(key, flags);
}

std::int32_t GetBeitragsgruppeValue20(std::int32_t key)
{
    const TBeitragsgruppe* g = FindBeitragsgruppe(key);
    return g ? g->PVGesamt : 0;
}

BOOL IsGeringfuegigGruppe(std::int32_t key, BOOL flatRateOption, std::int32_t kindKey)
{
    // Kind 140 contains the bit 0x80 (128 + 12), so it counts as marginal even without the
    // flat-rate option. Other kinds with the bit need the option; failing that, the group key
    // decides.
    if (IsKindBit(kindKey, kDVAGeringfuegig) && (flatRateOption || kindKey == kDVAAushilfskraefte))
        return TRUE;
    return kGeringfuegigArbeiter.Enthaelt(key) || kGeringfuegigAngestellte.Enthaelt(key);
}

BOOL IsBeitragsgruppeErlaubt(std::int32_t groupKey, std::int32_t kindKey)
{
    const TDienstverhaeltnisart* d = FindDVA(kindKey);
    if (!d)
        return FALSE;
    for (std::int32_t key : d->Gruppen) {
        // A 0 ends the list early, so later slots are ignored and group 0 itself is not allowed
        // for any kind.
        if (key == 0)
            break;
        if (key == groupKey)
            return TRUE;
    }
    return FALSE;
}

std::int64_t GetGeringfuegigkeitsgrenze15At(const CDateTime& date)
{
    // Years before 2002 make this call throw. With a whole-month limit of 40000 the result is
    // 60000.
    g_BerDaten.SetPeriod(date, TRUE);
    // One and a half times the limit of a whole month.
    return MulDivRound64(g_BerDaten.GetGeringfuegigkeitsgrenzeTage(kTageMonat), 15, 10, 0, 0);
}

std::int32_t GetNeugruendungUVGruppe(const CDateTime& date)
{
    // Goes by the date itself and not by a record's start, and leaves the cursor alone: 2014-06-30
    // gives 901, 2014-07-01 gives 905.
    return MonthIndex(date) < MonthIndex(2014, 7) ? kGruppeNeugruendungUVBis2014 : kGruppeNeugruendungUV;
}

std::int32_t GetNeugruendungGruppe()
{
    return kGruppeNeugruendung;
}

std::int32_t GetNeugruendungWFGruppe()
{
    return kGruppeNeugruendungWF;
}

void GetDVAInfo(std::int32_t kindKey, const CDateTime& date, BOOL freeFlag, std::int32_t& kindCode, std::int32_t& f20,
                std::int32_t& since2016, std::int32_t& f24, std::int32_t& f28, std::int32_t& f32, std::int32_t& f36,
                std::int32_t& isFree)
{
    g_BerDaten.SetPeriod(date, FALSE);
    // These are the answers for a kind the period does not know. since2016, f28 and isFree are not
    // written in that case, so the caller has to preset them.
    kindCode = 2;
    f20 = f24 = f32 = f36 = 0;
    const TDienstverhaeltnisart* d = FindDVA(kindKey);
    if (!d)
        return;
    kindCode = d->Art;
    f20 = d->Seit2016;
    // The year of the date decides here, not the start of the record, so the result can change
    // inside one record.
    since2016 = d->Seit2016 && BerDatenJahr(date) >= 2016 ? 1 : 0;
    f24 = freeFlag ? 0 : d->Flag3;
    f28 = d->Geringfuegig;
    f32 = freeFlag ? 0 : d->Flag5;
    f36 = d->Flag6;
    isFree = IsKindBit(kindKey, kDVAFreierDienstvertrag) ? 1 : 0;
}

void GetDVAEnableFlags(std::int32_t kindKey, std::int32_t& first, std::int32_t& second)
{
    first = second = 1;
    // Kinds 10 and 11 switch off the first flag only; second is 1 for every kind.
    if (kindKey == kDVABVA || kindKey == kDVAIntegrationsjahr)
        first = 0;
}

void GetBeitragsgruppeBefreiungen(const CDateTime& date, std::int32_t kindKey, std::int32_t /*unused*/, BOOL exemptFlag,
                                  std::int32_t groupKey, std::int32_t& o1, std::int32_t& o2, std::int32_t& o3,
                                  std::int32_t& o4, std::int32_t& o5, std::int32_t& o6)
{
    // Every early return below relies on these zeros: an unknown group leaves all six at 0, and o4
    // and o6 keep 0 on every path.
    o1 = o2 = o3 = o4 = o5 = o6 = 0;
    g_BerDaten.SetPeriod(date, FALSE);
    const TBeitragsgruppe* g = FindBeitragsgruppe(groupKey);
    if (!g)
        return;
    const std::int32_t notExempt = g->IsBefreiung() ? 0 : 1;
    // Groups of this type carry their exemptions in fields 24 to 26: a set field clears its
    // output. Kind 140 gets o1 even when field 24 is set. The key ranges further down are not used
    // for them.
    if (g->Typ == kTypBeschaeftigungsgruppe) {
        o5 = notExempt;
        o1 = !g->Feld(24) || kindKey == kDVAAushilfskraefte ? 1 : 0;
        o2 = g->Feld(25) ? 0 : 1;
        o3 = g->Feld(26) ? 0 : 1;
        return;
    }
    if (g->Typ != kTypVor2019 || (groupKey >= 1000 && groupKey <= 1005))
        return;
    // Kind 10 gets o5 even for an exempt group, unlike the later rules, which ask notExempt first.
    if (kindKey == kDVABVA)
        o5 = o1 = o2 = 1;
    if (kindKey == kDVAAushilfskraefte)
        o1 = 1;
    if (BerDatenJahr(date) >= 2008 && IsKindBit(kindKey, kDVAFreierDienstvertrag)) {
        o1 = 1;
        if (notExempt)
            o5 = 1;
    }
    // Only the exact kinds 0 and 0x20 go on to the rules by group key; for all others, and with
    // exemptFlag, the outputs set so far are final.
    if ((kindKey != kDVAVollversichert && kindKey != kDVAFallweise) || exemptFlag)
        return;
    if (notExempt)
        o5 = 1;
    // For kind 0 and a group that is not exempt, group 61 ends with o5 and o3, group 57 with o5
    // and o1, and group 35 with o5, o1 and o2. The order matters, as each return keeps the outputs
    // below it at 0.
    if (groupKey == 3 || (groupKey >= 60 && groupKey <= 63)) {
        o3 = 1;
        return;
    }
    o1 = 1;
    if (groupKey >= 56 && groupKey <= 59)
        return;
    o2 = 1;
}

const TBeitragsgruppe* GetBeitragsgruppeEntryAt(std::int32_t key, BOOL useAgeVariant, const CDateTime& date)
{
    g_BerDaten.SetPeriod(date, FALSE);
    const TBeitragsgruppe* g = FindBeitragsgruppe(key);
    if (!g || !useAgeVariant)
        return g;
    // The base group must exist in the period before a variant is looked for, and it is also the
    // fallback when the period lacks the variant. Group 217 gives 228 on 2003-05-31 and 230 a day
    // later.
    const std::int32_t variant = AgeVariant(key, date);
    const TBeitragsgruppe* v = variant ? FindBeitragsgruppe(variant) : nullptr;
    return v ? v : g;
}

const TBeitragsgruppe* GetBeitragsgruppeEntryAt2(std::int32_t key, BOOL useFlatRate, const CDateTime& date)
{
    g_BerDaten.SetPeriod(date, FALSE);
    const TBeitragsgruppe* g = FindBeitragsgruppe(key);
    if (!g || !useFlatRate)
        return g;
    std::int32_t flat = 0;
    if (kGeringfuegigArbeiter.Enthaelt(key))
        flat = kGruppePauschalArbeiter;
    else if (kGeringfuegigAngestellte.Enthaelt(key))
        flat = kGruppePauschalAngestellte;
    // A period without the flat-rate group keeps the marginal group itself, so a known key does
    // not turn into null.
    const TBeitragsgruppe* v = flat ? FindBeitragsgruppe(flat) : nullptr;
    return v ? v : g;
}

const TBeitragsgruppe* GetBeitragsgruppeForAge(std::int32_t key, const CDateTime& date, BOOL older)
{
    g_BerDaten.SetPeriod(date, FALSE);
    const TBeitragsgruppe* g = FindBeitragsgruppe(key);
    if (!g || !g->IsAbgeleitet())
        return g;
    for (const TAltersvariante& v : kAltersvarianten) {
        // Only the variant in force at the date leads back: in 2003-07 group 42 gives 40 for the
        // older and 35 for the younger employee, while 41 matches no row and is returned as it is.
        if (VariantAt(v, date) == key) {
            const TBeitragsgruppe* chosen = FindBeitragsgruppe(older ? v.Aelter : v.Juenger);
            return chosen ? chosen : g;
        }
    }
    return g;
}

std::int64_t GetPendlerpauschaleAliquot(int step, int share, const CDateTime& date, int days)
{
    g_BerDaten.SetPeriod(date, FALSE);
    const TPendlerpauschale* p = GetPendlerpauschaleEntry(step);
    if (!p)
        return 0;
    const TPendlerAnteil* a = GetPendlerpauschaleAnteilEntry(share);
    // An unknown share counts as 3/3, the full allowance. Share and days go into one fraction, so
    // there is one rounding: 6000 at 2/3 for 15 days is 6000 * 30 / 90 = 2000. Days above 30 count
    // as 30.
    const std::int64_t num = a ? a->Zaehler : 3, den = a ? a->Nenner : 3;
    return MulDivRound64(p->Betrag, num * std::min(days, kTageMonat), den * kTageMonat, 0, 0);
}

std::int64_t GetPendlereuroAliquot(int step, int share, std::int32_t km, const CDateTime& date, int days)
{
    g_BerDaten.SetPeriod(date, FALSE);
    const TPendlerpauschale* p = GetPendlerpauschaleEntry(step);
    if (!p)
        return 0;
    const TPendlerAnteil* a = GetPendlerpauschaleAnteilEntry(share);
    const std::int64_t num = a ? a->Zaehler : 3, den = a ? a->Nenner : 3;
    // The amount per km is yearly, hence 360 in the denominator, while the days stay capped at one
    // month. For 18 km at 200, full share and 30 days: 3600 * 90 / 1080 = 300, a twelfth of the
    // year.
    return MulDivRound64(km * p->EuroProKm, num * std::min(days, kTageMonat), den * kTageJahr, 0, 0);
}

std::int64_t AliquotTage30(std::int64_t amount, int days)
{
    // The cap lets a 31-day month yield the whole amount and no more; there is no lower bound for
    // days.
    return MulDivRound64(amount, std::min(days, kTageMonat), kTageMonat, 0, 0);
}

std::int64_t AliquotTage360(std::int64_t amount, int days)
{
    // Takes a yearly amount and gives at most one month's part: 36000 for 31 days counts as 30
    // days, so 36000 * 30 / 360 = 3000.
    return MulDivRound64(amount, std::min(days, kTageMonat), kTageJahr, 0, 0);
}
