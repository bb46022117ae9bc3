// The cursor over the statutory period data.
//
// Payroll law changes its limits, rates and amounts at fixed dates. Nothing
// that calculates holds such values in its own code: it positions the one
// process-wide cursor `g_BerDaten` on the payroll month with `SetPeriod` and
// reads the values of the current period through it. The cursor also points
// into the parameter months expanded from the database table "BerDatenParam",
// which override the municipal-tax rate of single municipalities.
//
// Units are those of the tables (calc/BerDatenZeitraum.h): amounts in
// hundredths of the period's currency, rates in hundredths of a percent.
//
// Failures are thrown as CCalcError with the German message text, which the
// calculation driver catches and shows:
//   - a year outside 1997..2030: "Fehlerhafte Zeitraumangabe!" (the cursor
//     keeps its position);
//   - a year before 2002 when the caller refuses it;
//   - an employment kind unknown in the period (maximum base);
//   - a parameter asked for that the month does not have.
//
// One cursor for the whole program, used on the user-interface thread only.
#pragma once

#include "calc/BerDatenDate.h"
#include "calc/BerDatenZeitraum.h"
#include "platform/base/WinTypes.h"
#include "values/CalcError.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// One month of the parameter store: every key valid in that month.
struct TBerDatenParamMonat {
    CDateTime Monat;  // first day of the month, time 0
    std::unordered_map<std::int32_t, std::int32_t> Werte;
};

// The parameter store, in ascending month order, each month at most once. A
// month's snapshot holds until the next snapshot; months after the last use
// the last one, months before the first use none.
extern std::vector<TBerDatenParamMonat> g_BerDatenParam;
// Raised by every AddBerDatenParam; a cursor repositions when it changed.
extern std::uint32_t g_BerDatenParamGeneration;

class CBerDaten {
public:
    // An unpositioned cursor (the global one starts like this).
    CBerDaten();
    // A local cursor positioned on the date.
    CBerDaten(const CDateTime& date, BOOL refuseBefore2002);

    // Positions on the period record and parameter month of the date; month 0
    // counts as month 1. Repositioning is skipped while date and parameter
    // generation are unchanged.
    void SetPeriod(const CDateTime& date, BOOL refuseBefore2002 = FALSE);
    // Positions on the last record; the parameter month stays.
    void SetLastPeriod();

    BOOL IsPositioned() const { return m_Index != -1; }
    int GetIndex() const { return m_Index; }
    const CDateTime& GetDate() const { return m_Date; }
    const TBerDatenZeitraum* GetZeitraum() const { return m_Zeitraum; }
    CDateTime GetGueltigAb() const;

    // Sub-tables of the current period (an unpositioned cursor throws
    // "Fehlerhafte Zeitraumangabe!").
    const TSVGrenzen& GetSVGrenzen() const { return *Current().SVGrenzen; }
    const TLStParameter& GetLStParameter() const { return *Current().LStParameter; }
    std::span<const TLStTarifstufe> GetLStTarifstufen() const { return Current().LStTarifstufen; }
    const TAbgabensaetze& GetAbgabensaetze() const { return *Current().Abgabensaetze; }
    const TAltersgrenzen& GetAltersgrenzen() const { return *Current().Altersgrenzen; }
    std::span<const TAbfertigungsstufe> GetAbfertigungsstufen() const { return Current().Abfertigungsstufen; }
    const TPfaendungsbetraege& GetPfaendungsbetraege() const { return *Current().Pfaendungsbetraege; }
    std::span<const TZusatzbeitrag> GetZusatzbeitraege() const { return Current().Zusatzbeitraege; }
    std::span<const TDienstverhaeltnisart> GetDienstverhaeltnisarten() const
    {
        return Current().Dienstverhaeltnisarten;
    }
    std::span<const TBeitragsgruppe> GetBeitragsgruppen() const { return Current().Beitragsgruppen; }
    std::span<const TLStTyp> GetLStTypen() const { return Current().LStTypen; }
    std::span<const TPendlerpauschale> GetPendlerpauschalen() const { return Current().Pendlerpauschalen; }
    std::span<const TPendlerAnteil> GetPendlerAnteile() const { return Current().PendlerAnteile; }

    // Garnishment amount i (0..19) halved, truncating.
    std::int64_t GetPfaendungHalfAmount(int i) const;

    // Maximum contribution base for the days (of 30): the monthly maximum;
    // for current pay of a free service contract plus a twelfth of the
    // yearly special-payment maximum.
    std::int64_t GetHoechstbeitragsgrundlage(int days, std::int32_t kindKey, BOOL specialPayment) const;
    // min(days x daily limit, monthly limit).
    std::int64_t GetGeringfuegigkeitsgrenzeTage(int days) const;
    // Unemployment-insurance reduction group of a monthly amount: 902, 903,
    // 904 or 0 (apprentices 906, 907 or 0); the limits are inclusive.
    std::int32_t GetAVMinderungGruppe(std::int64_t amount) const;
    std::int32_t GetAVMinderungGruppeLehrling(std::int64_t amount) const;

    // Pseudo groups; with checkDate only where the current record's
    // valid-from month lies in the group's time.
    std::int32_t GetAUEGruppe(std::int32_t salaried, BOOL checkDate) const;
    std::int32_t GetAufloesungsabgabeGruppe(BOOL checkDate) const;
    std::int32_t GetGeringfuegigPauschalGruppe(std::int32_t salaried, BOOL checkDate) const;
    std::int32_t GetPVKuerzungGruppe(BOOL checkDate) const;
    std::int32_t GetC14Gruppe(BOOL checkDate) const;

    // Sole-earner credit of the period; each child's share passes through the
    // country factor (from 2019) of the children whose index is below
    // countryCount when factors are given.
    std::int64_t GetAVABBetrag(int childCount, int countryCount, const std::int32_t* factors) const;

    int GetPensionsalterMann() const;
    int GetPensionsalterFrau(const CDateTime& birthDate) const;
    int GetPensionsalterMonateFrau(const CDateTime& birthDate) const;

    // The DB rate of the period; the reduced rate for periods that begin in
    // 2023 or 2024 while the company has opted for it.
    std::int32_t GetDBRate() const;
    // The company's option "DBVerringert2023_2024", handed down by the
    // application's company cache whenever it loads (FALSE until then).
    static void SetDBVerringert2023_2024(BOOL bReduced);

    // Parameter store.
    void ClearParams();
    void AddBerDatenParam(std::int32_t kind, const CDateTime& from, const CDateTime& to, std::int32_t key,
                          std::int32_t value);
    BOOL HasParam(std::int32_t kind, std::int32_t key) const;
    std::int32_t GetParam(std::int32_t kind, std::int32_t key) const;
    // The municipality's own rate when the parameter month has one, else the
    // period's rate.
    std::int32_t GetKommStRate(std::int32_t key) const;

private:
    friend class CBerDatenState;
    friend struct CBerDatenSuche;
    const TBerDatenZeitraum& Current() const;
    void PositionParamMonth(int monthIndex);
    const TBerDatenParamMonat* GetParamMonth() const;

    int m_Index = -1;
    CDateTime m_Date;
    const TBerDatenZeitraum* m_Zeitraum = nullptr;
    std::size_t m_ParamMonat = 0;  // position in g_BerDatenParam; its size means none
    std::int64_t m_Generation = -1;
};

extern CBerDaten g_BerDaten;

// Saves the position of g_BerDaten; the destructor puts it back when a search
// moved the cursor to another record or date.
class CBerDatenState {
public:
    CBerDatenState();
    ~CBerDatenState();
    CBerDatenState(const CBerDatenState&) = delete;
    CBerDatenState& operator=(const CBerDatenState&) = delete;

private:
    int m_Index;
    CDateTime m_Date;
    const TBerDatenZeitraum* m_Zeitraum;
    std::size_t m_ParamMonat;
};

// Plain lookups in the current period of g_BerDaten; NULL or 0 when the key
// is absent or the index past the end.
const TDienstverhaeltnisart* FindDVA(std::int32_t key);
const TBeitragsgruppe* FindBeitragsgruppe(std::int32_t key);
const TLStTyp* FindLStTyp(std::int32_t key);
const TPendlerpauschale* GetPendlerpauschaleEntry(int i);
const TPendlerAnteil* GetPendlerpauschaleAnteilEntry(int i);
std::int64_t GetPendlerpauschaleBetrag(int i, const CDateTime& date);

// Additional contributions of the current period: total and employee rate.
std::int32_t GetRateKU();
std::int32_t GetRateWF();
std::int32_t GetRateLK();
std::int32_t GetRateSW();
std::int32_t GetRateNB();
std::int32_t GetRateKUDN();
std::int32_t GetRateWFDN();
std::int32_t GetRateLKDN();
std::int32_t GetRateSWDN();
std::int32_t GetRateNBDN();
// 0 when the flags hold 8 (insolvency-fund exemption).
std::int32_t GetRateIE(std::int32_t flags);
std::int32_t GetRateIEDN(std::int32_t flags);
// The seventh entry (from 2026-01), 0 while the record has only six.
std::int32_t GetRate7();
std::int32_t GetRate7DN();
std::int32_t GetRateKUAt(const CDateTime& date);
std::int32_t GetRateWFAt(const CDateTime& date);
std::int32_t GetRateLKAt(const CDateTime& date);
std::int32_t GetRateSWAt(const CDateTime& date);
std::int32_t GetRateIEAt(const CDateTime& date, std::int32_t flags);
std::int32_t GetRateNBAt(const CDateTime& date);

// Child country factor in thousandths; 0 when the record has none for the key.
std::int32_t GetFamilienbonusFaktor(std::int32_t countryKey);

// Contribution-group rate sums of the current period (0 for an unknown key).
// Flags: 1 AV employee rate only, 2 and 0x10 no UV, 4 no AV, 0x20 no PV.
std::int32_t GetBeitragsgruppeRateDN(std::int32_t key, BOOL second, std::int64_t secondBase, std::int32_t flags);
std::int32_t GetBeitragsgruppeRateGesamt(std::int32_t key, std::int32_t flags);
std::int32_t GetBeitragsgruppeUVRate(std::int32_t key, std::int32_t flags);
std::int32_t GetBeitragsgruppeValue20(std::int32_t key);
std::int32_t GetBeitragsgruppeAVPart(std::int32_t key, std::int32_t flags);
BOOL IsGeringfuegigGruppe(std::int32_t key, BOOL flatRateOption, std::int32_t kindKey);
BOOL IsBeitragsgruppeErlaubt(std::int32_t groupKey, std::int32_t kindKey);

// 1.5 x the monthly marginal limit of the date's period (refuses before 2002).
std::int64_t GetGeringfuegigkeitsgrenze15At(const CDateTime& date);
std::int32_t GetNeugruendungUVGruppe(const CDateTime& date);
std::int32_t GetNeugruendungGruppe();
std::int32_t GetNeugruendungWFGruppe();

// Bits of an employment kind's key: a free service contract and a marginal
// employment.
inline constexpr std::int32_t kDVAFreierDienstvertrag = 0x40;
inline constexpr std::int32_t kDVAGeringfuegig = 0x80;

void GetDVAInfo(std::int32_t kindKey, const CDateTime& date, BOOL freeFlag, std::int32_t& kindCode, std::int32_t& f20,
                std::int32_t& since2016, std::int32_t& f24, std::int32_t& f28, std::int32_t& f32, std::int32_t& f36,
                std::int32_t& isFree);
void GetDVAEnableFlags(std::int32_t kindKey, std::int32_t& first, std::int32_t& second);
void GetBeitragsgruppeBefreiungen(const CDateTime& date, std::int32_t kindKey, std::int32_t unused, BOOL exemptFlag,
                                  std::int32_t groupKey, std::int32_t& o1, std::int32_t& o2, std::int32_t& o3,
                                  std::int32_t& o4, std::int32_t& o5, std::int32_t& o6);

// The group of the date's period, or its age variant (35/40 -> 41 or 42,
// 217/227 -> 228 or 230, 52/54 -> 53, 239/241 -> 240) when asked.
const TBeitragsgruppe* GetBeitragsgruppeEntryAt(std::int32_t key, BOOL useAgeVariant, const CDateTime& date);
// With useFlatRate the marginal groups 64-67 give 68 and 243-246 give 247.
const TBeitragsgruppe* GetBeitragsgruppeEntryAt2(std::int32_t key, BOOL useFlatRate, const CDateTime& date);
// Back from an age variant to the group it stands for (older or younger).
const TBeitragsgruppe* GetBeitragsgruppeForAge(std::int32_t key, const CDateTime& date, BOOL older);

// Commuter allowance of a step for the days (of 30), scaled by the share.
std::int64_t GetPendlerpauschaleAliquot(int step, int share, const CDateTime& date, int days);
// Commuter euro: km x yearly amount per km of the step, for the days of 360.
std::int64_t GetPendlereuroAliquot(int step, int share, std::int32_t km, const CDateTime& date, int days);
std::int64_t AliquotTage30(std::int64_t amount, int days);
std::int64_t AliquotTage360(std::int64_t amount, int days);

// Texts from the latest period that knows the key (searching backwards from
// the last record); NULL when no period knows it. The cursor is put back.
const char* GetDVATextLatest(std::int32_t key);
const char* GetDVATextLatest2(std::int32_t key);
const char* GetBeitragsgruppeTextLatest(std::int32_t key);
const char* GetLStTypTextLatest(std::int32_t key);
const char* GetLStTypTextLatest2(std::int32_t key);
const char* GetPendlerpauschaleTextLatest(int index);
const char* GetPendlerpauschaleAnteilTextLatest(int index);
// Text of the group in the date's period or the latest earlier one; outRate
// (when given) receives KV total + UV + PV total + AV total.
const char* GetBeitragsgruppeText(std::int32_t key, const CDateTime& date, std::int32_t* outRate);

// Group filter of the contribution-group list (see CSVGruppe).
const TBeitragsgruppe* FindBeitragsgruppeFiltered(std::int32_t key, BOOL requireUsable, BOOL allowDerived,
                                                  std::int32_t salaried, std::int32_t category,
                                                  std::int32_t attribute17, BOOL noFilter);

// Employee category for reports, NULL when none applies.
const char* GetDNKategorieText(const CDateTime& date, std::int32_t kindKey, std::int32_t apprentice,
                               const CDateTime& birthDate, std::int32_t disabilityDegree);
